#pragma once

// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256, for storing a password as a salted,
// slow hash instead of the password itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brelio {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  void Update(const std::uint8_t* data, std::size_t size);
  void Update(std::string_view bytes) { Update(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()); }
  Sha256Digest Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes hashed so far
};

Sha256Digest Sha256Of(std::string_view bytes);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);
// The derived key of `length` bytes.
std::vector<std::uint8_t> Pbkdf2HmacSha256(std::string_view password, std::string_view salt, int iterations,
                                           std::size_t length);

}  // namespace brelio
