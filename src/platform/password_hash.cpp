/*
 * Wraps OpenSSL's PBKDF2, constant-time comparison and secure random generator behind std::string
 * byte buffers. Each failure comes back as an empty string or false, never as an error code.
 */
#include "platform/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace brelio {

std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  // OpenSSL takes every length as int, so sizes above INT_MAX are refused here rather than cut
  // short by the casts below, and so is a count of fewer than one iteration.
  if (iterations < 1 || password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) return {};
  std::string key(length, '\0');
  const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                   iterations, EVP_sha256(), static_cast<int>(length),
                                   reinterpret_cast<unsigned char*>(key.data()));
  // PKCS5_PBKDF2_HMAC reports success only as 1, and any other result discards the partly written
  // key.
  return ok == 1 ? key : std::string();
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  // The size test comes first because CRYPTO_memcmp compares a fixed count of bytes; only the
  // content comparison takes constant time, not a difference in length.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (count > INT_MAX ||
      RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    return {};
  }
  return bytes;
}

}  // namespace brelio
