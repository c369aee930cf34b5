#pragma once

// Salted, slow password hashing on the system's cryptography library, for keeping a
// password as a hash instead of the password itself.

#include <cstddef>
#include <string>
#include <string_view>

namespace brelio {

// PBKDF2 with HMAC-SHA-256: the derived key of `length` bytes; empty on failure.
std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// Whether two byte strings are equal, taking the same time whichever byte differs.
bool EqualInConstantTime(std::string_view a, std::string_view b);

// `count` bytes from the system's secure random source; empty on failure.
std::string SecureRandomBytes(std::size_t count);

}  // namespace brelio
