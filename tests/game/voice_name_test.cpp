/*
 * Checks VoiceFileName, which names the voice file of one half of a card from the record id, F or
 * B, and that half's reading. It returns nullopt when the id or the reading contains a slash of
 * either kind or "..", so the name cannot point outside the question folder.
 */
#include <gtest/gtest.h>

#include "game/card_voice.h"

namespace brelio {
namespace {

TEST(VoiceName, NamesTheHalfFromIdAndReading) {
  QuestionRecord r{0, L"L1-03", L"日進", L"月歩", L"にっしん", L"げっぽ"};
  // Half 0 takes the F mark and the first reading; half 1 takes the B mark and the second reading.
  EXPECT_EQ(VoiceFileName(r, 0), L"L1-03F_にっしん.wav");
  EXPECT_EQ(VoiceFileName(r, 1), L"L1-03B_げっぽ.wav");
}

TEST(VoiceName, RefusesNamesThatLeaveTheFolder) {
  // Covers both slash kinds and "..", whether alone or inside a longer string such as x..y, in the
  // id and in the reading.
  const struct {
    const wchar_t* id;
    const wchar_t* reading;
  } unsafe[] = {{L"a/b", L"よみ"}, {L"a\\b", L"よみ"}, {L"..", L"よみ"}, {L"x..y", L"よみ"},
                {L"L1", L"../../x"}, {L"L1", L"/etc/x"}, {L"L1", L"..\\x"}};
  for (const auto& c : unsafe) {
    // The same reading is put in both halves, so each case is checked for half 0 and half 1.
    QuestionRecord r{0, c.id, L"日進", L"月歩", c.reading, c.reading};
    EXPECT_EQ(VoiceFileName(r, 0), std::nullopt) << testing::PrintToString(c.id) << testing::PrintToString(c.reading);
    EXPECT_EQ(VoiceFileName(r, 1), std::nullopt);
  }
}

}  // namespace
}  // namespace brelio
