#include "game/game_session.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace brelio {
namespace {

TEST(GameSession, SeedsItsGeneratorOnceFromTheClockAndStartsWithAnEmptyRanking) {
  testing::FakeClock clock;
  clock.now.second = 42;
  clock.now.millisecond = 137;
  testing::FakeSound sound;
  GameSession session(L"/opt/brelio/", clock, sound);

  CrtRandom expected;
  expected.Seed(42 * 100 + 137);
  EXPECT_EQ(session.Random().State(), expected.State());
  EXPECT_EQ(session.Random().Next(), expected.Next());
  for (const auto& group : session.Ranking())
    for (const auto& set : group)
      for (const RankRecord& place : set) EXPECT_EQ(place, RankRecord{});
  EXPECT_EQ(session.App().ProgramFolder, L"/opt/brelio/");
  EXPECT_EQ(session.Questions().Folder(), L"/opt/brelio/BrelioMZururir/");
  EXPECT_EQ(session.App().KanaKanji, 1);
  EXPECT_EQ(session.Frame().m_nGroup, 1);
  EXPECT_EQ(session.Cards().Phase(), kPhaseIdle);
}

TEST(GameSession, QuestionFolderIsCutAtItsLongestPath) {
  EXPECT_EQ(QuestionFolderOf(std::wstring(300, L'a')).size(), 259u);
  EXPECT_EQ(QuestionFolderOf(L"/p/"), L"/p/BrelioMZururir/");
}

}  // namespace
}  // namespace brelio
