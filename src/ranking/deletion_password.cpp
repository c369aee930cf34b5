/*
 * Stores and checks the ranking-deletion password as salted PBKDF2-HMAC-SHA256 text.
 * SetDeletionPassword folds and validates the password, draws a fresh salt, hashes it and writes
 * the result. CheckDeletionPassword reads the setting, falling back to the built-in hash.
 * MatchesStoredPassword parses the stored text, derives a hash from the folded input with the
 * stored salt and iteration count, and compares the two.
 */
#include "ranking/deletion_password.h"

#include <vector>

#include "platform/password_hash.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace brelio {

// The program's own password, hashed with its salt.
const wchar_t* const kDefaultDeletionPasswordHash =
    L"pbkdf2-sha256$100000$8b48e7c205f3904b7a5bd8c8bdc1ce31$"
    L"3a479ccc9e5c4edfa91978d21d8469d2dd52e190b86a75928d516da95b57c764";

namespace {

constexpr std::wstring_view kScheme = L"pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// Ten times the game's own count: each try of a password then takes a second at most,
// and a damaged or hostile setting that asks for more is refused.
constexpr int kMaxIterations = 10 * kDeletionPasswordIterations;

// Each byte gives two lowercase digits, high half first, so the byte 0x3A becomes "3a". The cast
// to unsigned keeps bytes above 0x7F from indexing below zero.
std::wstring ToHex(std::string_view bytes) {
  constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring hex;
  for (char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    hex += kDigits[value >> 4];
    hex += kDigits[value & 0xF];
  }
  return hex;
}

// Either case is accepted, so "0aF1" gives the bytes 0x0A and 0xF1. Empty or odd-length text
// fails.
bool FromHex(std::wstring_view hex, std::string& bytes) {
  auto value = [](wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
  };
  if (hex.empty() || hex.size() % 2 != 0) return false;
  bytes.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = value(hex[i]), low = value(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high * 16 + low);
  }
  return true;
}

std::string Derive(std::wstring_view password, std::string_view salt, int iterations) {
  return Pbkdf2HmacSha256(WideToUtf8(password), salt, iterations, kHashBytes);
}

}  // namespace

std::optional<StoredPassword> ParseStoredPassword(std::wstring_view stored) {
  std::vector<std::wstring_view> fields;
  // The text is split at every '$', and empty pieces are kept. A stray or trailing '$' therefore
  // changes the field count, and the form is rejected.
  for (std::size_t start = 0;;) {
    std::size_t end = stored.find(L'$', start);
    fields.push_back(stored.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  if (fields.size() != 4 || fields[0] != kScheme) return std::nullopt;
  std::optional<int> iterations = ParseWholeNumber(fields[1]);
  // Zero, negative and too large counts are refused before any hashing is spent on them.
  if (!iterations || *iterations < 1 || *iterations > kMaxIterations) return std::nullopt;
  StoredPassword parsed;
  parsed.iterations = *iterations;
  // Only the hash length is fixed (32 bytes, 64 hex digits). The salt may be any non-empty,
  // even-length hex.
  if (!FromHex(fields[2], parsed.salt) || !FromHex(fields[3], parsed.hash) || parsed.hash.size() != kHashBytes) {
    return std::nullopt;
  }
  return parsed;
}

std::wstring FoldPasswordInput(std::wstring_view input) {
  std::wstring folded(input);
  for (wchar_t& c : folded) {
    // Only ASCII is folded, so "abcDEFg" becomes "ABCDEFG".
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return folded;
}

bool IsValidDeletionPassword(std::wstring_view password) {
  if (password.size() != 7) return false;
  for (wchar_t c : password)
    if (c < L'A' || c > L'Z') return false;
  return true;
}

std::wstring HashDeletionPassword(std::wstring_view password, std::string_view salt, int iterations) {
  return std::wstring(kScheme) + L"$" + std::to_wstring(iterations) + L"$" + ToHex(salt) + L"$" +
         ToHex(Derive(password, salt, iterations));
}

bool MatchesStoredPassword(std::wstring_view stored, std::wstring_view input) {
  const std::optional<StoredPassword> parsed = ParseStoredPassword(stored);
  if (!parsed) return false;
  // The input is folded in the same way as a stored password was before hashing, so typing in
  // lowercase still matches.
  const std::string hash = Derive(FoldPasswordInput(input), parsed->salt, parsed->iterations);
  // The time taken tells nothing about how near a miss was.
  return hash.size() == kHashBytes && EqualInConstantTime(hash, parsed->hash);
}

bool CheckDeletionPassword(const Config& settings, std::wstring_view input) {
  // An empty entry parses as a single field and so matches nothing. Only an absent entry falls
  // back to the built-in hash.
  return MatchesStoredPassword(
      settings.GetString(kDeletionPasswordSection, kDeletionPasswordEntry, kDefaultDeletionPasswordHash), input);
}

bool SetDeletionPassword(Config& settings, std::wstring_view password) {
  std::wstring folded = FoldPasswordInput(password);
  if (!IsValidDeletionPassword(folded)) return false;
  const std::string salt = SecureRandomBytes(kSaltBytes);
  // A short salt refuses the change rather than storing a weaker hash. Flush runs only after the
  // write succeeds.
  if (salt.size() != kSaltBytes) return false;
  return settings.WriteString(kDeletionPasswordSection, kDeletionPasswordEntry, HashDeletionPassword(folded, salt)) &&
         settings.Flush();
}

}  // namespace brelio
