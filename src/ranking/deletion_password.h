#pragma once

// The password that guards the deletion of a question set's ranking: seven capital
// letters A-Z. The settings hold only a salted, slow hash of it,
//   "pbkdf2-sha256$<iterations>$<salt in hex>$<hash in hex>",
// in the entry "DeletionPassword" of the section "Mydata". While that entry is absent
// the built-in hash applies; an empty or malformed entry lets no password through.

#include <optional>
#include <string>
#include <string_view>

#include "platform/config.h"

namespace brelio {

constexpr const wchar_t* kDeletionPasswordSection = L"Mydata";
constexpr const wchar_t* kDeletionPasswordEntry = L"DeletionPassword";
constexpr int kDeletionPasswordIterations = 100000;
// The built-in value of the setting.
extern const wchar_t* const kDefaultDeletionPasswordHash;

// The typed text as it is compared: ASCII letters a-z become capitals, nothing else
// changes (full-width letters stay as they are).
std::wstring FoldPasswordInput(std::wstring_view input);

// Seven capital letters A-Z.
bool IsValidDeletionPassword(std::wstring_view password);

// The stored form of `password` with the given salt bytes.
std::wstring HashDeletionPassword(std::wstring_view password, std::string_view salt,
                                  int iterations = kDeletionPasswordIterations);

// The parts of a stored form.
struct StoredPassword {
  int iterations = 0;
  std::string salt;
  std::string hash;
};

// Nothing when the stored form is malformed: another scheme, an iteration count outside
// 1 to ten times the game's own, a salt or hash that is not hex, a hash of the wrong length.
std::optional<StoredPassword> ParseStoredPassword(std::wstring_view stored);

// Whether `input`, folded, matches the stored form; a malformed stored form matches nothing.
bool MatchesStoredPassword(std::wstring_view stored, std::wstring_view input);

// Whether `input` is the configured deletion password.
bool CheckDeletionPassword(const Config& settings, std::wstring_view input);

// Stores a new password (folded first; it must then be seven capitals) with a fresh
// random salt and flushes the settings. False when the password is not valid or the
// settings could not be written.
bool SetDeletionPassword(Config& settings, std::wstring_view password);

}  // namespace brelio
