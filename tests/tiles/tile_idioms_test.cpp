/*
 * Tests for ChooseTileIdioms, which picks two question indices for a round and records them in a
 * TileHistory. Each test seeds a CrtRandom and uses Draws with the same seed to predict the
 * indices the choice will draw, in order. The tests expect a draw already held in m_recentPairs to
 * be rejected, and a pair whose idioms share a character to be drawn again. After a hundred tries
 * the choice gives up and keeps the last pair. The history stores ten indices and counts rounds in
 * m_nRecentPairCount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tiles/tile_idioms.h"

namespace brelio {
namespace {

// Four characters of their own for every question.
TileIdiom Distinct(int question) {
  // Each question owns four consecutive code units, four above the previous question's, so no two
  // questions share a character; question 2 starts eight above question 0.
  const wchar_t base = static_cast<wchar_t>(0x4E00 + 4 * question);
  return {base, static_cast<wchar_t>(base + 1), static_cast<wchar_t>(base + 2), static_cast<wchar_t>(base + 3)};
}

// The draws a generator seeded with `seed` makes, reduced as the choice reduces them.
std::vector<int> Draws(std::uint32_t seed, int count) {
  CrtRandom random;
  random.Seed(seed);
  std::vector<int> draws;
  // The draws are reduced to a question index the same way the choice reduces them, so entry i is
  // the i-th index the choice draws from a generator with the same seed.
  for (int i = 0; i < count; ++i) draws.push_back(random.Below(kTileQuestions));
  return draws;
}

TEST(TileIdioms, TakesTheFirstTwoNewDistinctDraws) {
  const std::vector<int> d = Draws(4242, 2);
  // The test only means something when the seed's first two draws differ, so a colliding seed
  // fails here instead of misleading below.
  ASSERT_NE(d[0], d[1]);
  CrtRandom random;
  random.Seed(4242);
  TileHistory history;
  TilePick pick = ChooseTileIdioms(history, random, Distinct);
  EXPECT_EQ(pick.first, d[0]);
  EXPECT_EQ(pick.second, d[1]);
  EXPECT_FALSE(pick.gaveUp);
  EXPECT_EQ(pick.chars[0], Distinct(d[0])[0]);
  // The first idiom fills chars 0 to 3 and the second fills 4 to 7, so index 7 is the second
  // idiom's last character.
  EXPECT_EQ(pick.chars[7], Distinct(d[1])[3]);
  EXPECT_EQ(history.m_recentPairs[0], d[0]);
  EXPECT_EQ(history.m_recentPairs[1], d[1]);
  EXPECT_EQ(history.m_nRecentPairCount, 1);
}

TEST(TileIdioms, ARememberedSecondIndexStartsOverWithANewFirst) {
  const std::vector<int> d = Draws(777, 4);
  // The test needs d[1] to occur only once among the four draws, so the restarted pair cannot run
  // into it again.
  ASSERT_EQ(std::count(d.begin(), d.end(), d[1]), 1);
  CrtRandom random;
  random.Seed(777);
  TileHistory history;
  history.m_recentPairs[9] = d[1];  // the second draw is not new: draws 2 and 3 make the pair
  TilePick pick = ChooseTileIdioms(history, random, Distinct);
  EXPECT_EQ(pick.first, d[2]);
  EXPECT_EQ(pick.second, d[3]);
}

TEST(TileIdioms, ARememberedFirstIndexIsDrawnAgainAlone) {
  const std::vector<int> d = Draws(31337, 3);
  ASSERT_NE(d[0], d[1]);
  ASSERT_NE(d[1], d[2]);
  CrtRandom random;
  random.Seed(31337);
  TileHistory history;
  // Only the rejected first draw is replaced, so d[1] becomes the first index and d[2] the second.
  history.m_recentPairs[4] = d[0];
  TilePick pick = ChooseTileIdioms(history, random, Distinct);
  EXPECT_EQ(pick.first, d[1]);
  EXPECT_EQ(pick.second, d[2]);
}

TEST(TileIdioms, FivePairsInARowNeverRepeatAnIdiomAndTheSixthReusesSlotZero) {
  CrtRandom random;
  random.Seed(1);
  TileHistory history;
  std::vector<int> shown;
  for (int round = 0; round < 6; ++round) {
    TilePick pick = ChooseTileIdioms(history, random, Distinct);
    // The ten history slots hold five pairs, so each pick is checked against only the last ten
    // indices shown.
    const std::size_t from = shown.size() > 10 ? shown.size() - 10 : 0;
    for (std::size_t i = from; i < shown.size(); ++i) {
      EXPECT_NE(pick.first, shown[i]);
      EXPECT_NE(pick.second, shown[i]);
    }
    EXPECT_NE(pick.first, pick.second);
    shown.push_back(pick.first);
    shown.push_back(pick.second);
  }
  EXPECT_EQ(history.m_nRecentPairCount, 6);
  // The sixth round writes to slots 0 and 1 again, overwriting round one, while slot 9 still holds
  // round five's second index.
  EXPECT_EQ(history.m_recentPairs[0], shown[10]);
  EXPECT_EQ(history.m_recentPairs[1], shown[11]);
  EXPECT_EQ(history.m_recentPairs[9], shown[9]);
}

TEST(TileIdioms, SharedCharactersAreDrawnAgain) {
  // Every even question shares one character with every other even question.
  auto idiomOf = [](int question) {
    TileIdiom idiom = Distinct(question);
    // With this change, any two even questions share a character, so a pair made of two of them
    // must be drawn again.
    if (question % 2 == 0) idiom[2] = L'一';
    return idiom;
  };
  CrtRandom random;
  random.Seed(99);
  for (int round = 0; round < 30; ++round) {
    TileHistory history;
    TilePick pick = ChooseTileIdioms(history, random, idiomOf);
    EXPECT_FALSE(pick.gaveUp);
    EXPECT_FALSE(pick.first % 2 == 0 && pick.second % 2 == 0);
  }
}

TEST(TileIdioms, GivesUpAfterAHundredTriesAndKeepsTheLastPair) {
  // A question file without texts: every character is 0.
  CrtRandom random;
  random.Seed(5);
  TileHistory history;
  // Every idiom here is identical, so each pair shares characters and no try can succeed.
  TilePick pick = ChooseTileIdioms(history, random, [](int) { return TileIdiom{}; });
  EXPECT_TRUE(pick.gaveUp);
  EXPECT_NE(pick.first, pick.second);
  EXPECT_EQ(history.m_recentPairs[0], pick.first);
  EXPECT_EQ(history.m_recentPairs[1], pick.second);
  EXPECT_EQ(history.m_nRecentPairCount, 1);
}

}  // namespace
}  // namespace brelio
