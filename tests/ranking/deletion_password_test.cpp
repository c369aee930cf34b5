/*
 * Tests the deletion password check. With no stored entry, a built-in password is accepted, with
 * ASCII letters matched in either case. A stored entry must parse as a pbkdf2-sha256 record of
 * rounds, salt and hash separated by '$'; if it does not parse, nothing is accepted. Setting a new
 * password writes such a record with a fresh salt at 100000 rounds.
 */
#include <gtest/gtest.h>

#include "ranking/deletion_password.h"

namespace brelio {
namespace {

// Only ASCII case is folded. A trailing space, fullwidth letters, one letter too few, another word
// of the same length and the empty string are all refused.
TEST(DeletionPassword, BuiltInPasswordFoldsOnlyAsciiLetters) {
  MemoryConfig unset;
  const struct {
    const wchar_t* typed;
    bool accepted;
  } cases[] = {
      {L"TSUBAKI", true},   {L"tsubaki", true},  {L"TsUbAkI", true},
      {L"TSUBAKI ", false}, {L"", false},        {L"ＴＳＵＢＡＫＩ", false},
      {L"TSUBAK", false},   {L"ABCDEFG", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckDeletionPassword(unset, c.typed), c.accepted) << c.typed;
}

TEST(DeletionPassword, EmptyOrMalformedSettingLetsNothingThrough) {
  // Each damaged entry changes one part of the real default. "pbkdf2-sha256$" is 14 characters
  // long, so find(L'$', 14) lands on the '$' after the round count. The substr then keeps salt and
  // hash while the round count is swapped for 0 or an overflowing number.
  std::wstring good = kDefaultDeletionPasswordHash;
  const std::wstring damaged[] = {
      L"",
      L"TSUBAKI",
      good.substr(0, good.size() - 2),                  // hash too short
      L"sha1" + good.substr(good.find(L'$')),           // unknown scheme
      L"pbkdf2-sha256$0" + good.substr(good.find(L'$', 14)),
      L"pbkdf2-sha256$99999999999" + good.substr(good.find(L'$', 14)),
      good + L"$",
      good.substr(0, good.size() - 1) + L"g",
  };
  for (const auto& stored : damaged) {
    MemoryConfig settings;
    settings.WriteString(kDeletionPasswordSection, kDeletionPasswordEntry, stored);
    // A stored entry that is present but unreadable gives no fallback to the built-in password.
    EXPECT_FALSE(CheckDeletionPassword(settings, L"TSUBAKI")) << stored;
  }
}

TEST(DeletionPassword, ASettingThatAsksForTooManyRoundsIsRefusedUnhashed) {
  // A true hash of the built-in password, but at two million rounds: two seconds or more
  // of a frozen window for every try.
  MemoryConfig settings;
  settings.WriteString(kDeletionPasswordSection, kDeletionPasswordEntry,
                       L"pbkdf2-sha256$2000000$8b48e7c205f3904b7a5bd8c8bdc1ce31$"
                       L"c5104f30c09ef8b404b18b08b3b008e8c30a88918776ce5b1e45b62124314ce2");
  EXPECT_FALSE(CheckDeletionPassword(settings, L"TSUBAKI"));

  // Parsing checks only the form, not whether the hash matches, so 64 zero digits can fill the
  // hash field. The two parses below put the round limit at exactly 1000000.
  const std::wstring rest = L"$8b48e7c205f3904b7a5bd8c8bdc1ce31$" + std::wstring(64, L'0');
  EXPECT_TRUE(ParseStoredPassword(L"pbkdf2-sha256$1000000" + rest).has_value());
  EXPECT_FALSE(ParseStoredPassword(L"pbkdf2-sha256$1000001" + rest).has_value());
}

TEST(DeletionPassword, OwnerSetsANewPasswordStoredOnlyAsASaltedHash) {
  MemoryConfig settings;
  for (const wchar_t* invalid : {L"ABCDEF", L"ABCDEFGH", L"ABC1EFG", L"ＡＢＣＤＥＦＧ"}) {
    EXPECT_FALSE(SetDeletionPassword(settings, invalid)) << invalid;
  }
  // The refused passwords have six letters, eight letters, a digit or fullwidth letters. None of
  // them wrote anything.
  EXPECT_TRUE(settings.WriteOrder().empty());

  ASSERT_TRUE(SetDeletionPassword(settings, L"kumoTSU"));
  std::wstring stored = settings.GetString(kDeletionPasswordSection, kDeletionPasswordEntry, L"");
  // rfind at position 0 returning 0 is a starts-with test.
  EXPECT_EQ(stored.rfind(L"pbkdf2-sha256$100000$", 0), 0u);
  EXPECT_EQ(stored.find(L"KUMOTSU"), std::wstring::npos);
  // The password was set as "kumoTSU" and is checked here in lower case, so the check folds case.
  EXPECT_TRUE(CheckDeletionPassword(settings, L"kumotsu"));
  EXPECT_FALSE(CheckDeletionPassword(settings, L"TSUBAKI"));

  MemoryConfig other;
  ASSERT_TRUE(SetDeletionPassword(other, L"KUMOTSU"));
  // The two records differ because each gets its own fresh salt.
  EXPECT_NE(other.GetString(kDeletionPasswordSection, kDeletionPasswordEntry, L""), stored) << "fresh salt each time";
}

TEST(DeletionPassword, StoredFormIsReproducibleFromItsSalt) {
  // Hashing the built-in password with these 16 salt bytes gives the default record exactly, so
  // the stored form depends only on password and salt.
  EXPECT_EQ(HashDeletionPassword(L"TSUBAKI", "\x8b\x48\xe7\xc2\x05\xf3\x90\x4b\x7a\x5b\xd8\xc8\xbd\xc1\xce\x31"),
            kDefaultDeletionPasswordHash);
}

}  // namespace
}  // namespace brelio
