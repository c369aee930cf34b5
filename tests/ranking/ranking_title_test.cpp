/*
 * Tests RankingTitleLine, which joins the group caption, the mode and the set caption's tail with
 * newlines, in kanji for script 1 and kana for script 0. OnOneLine turns those newlines into
 * spaces. HasRanking is true for every group but the tile group and false for -1.
 */
#include <gtest/gtest.h>

#include "ranking/ranking_title.h"

#include "model/frame_state.h"
#include "model/menu_captions.h"
#include "model/ranking_table.h"

namespace brelio {
namespace {

TEST(RankingTitle, GroupCaptionAndTheSetCaptionsTail) {
  AppState kanji;
  ASSERT_TRUE(kanji.SetScript(1));
  AppState kana;
  ASSERT_TRUE(kana.SetScript(0));
  EXPECT_EQ(RankingTitleLine(kanji, 0, 7), L"問題集１\n六択 : \n青天○○");  // behind the separator row
  EXPECT_EQ(RankingTitleLine(kanji, 1, 2), L"問題集１\n神経衰弱 : \n小春日和");
  EXPECT_EQ(RankingTitleLine(kanji, 6, 5), L"問題集４\n六択 : \n〇〇万象");
  EXPECT_EQ(RankingTitleLine(kana, 3, 3), L"しんけい\nすいじゃく\nもんだい\nしゅう２ : \nしこうさくご");
  EXPECT_EQ(OnOneLine(L"問題集１\n六択 : \n青天○○"), L"問題集１ 六択 :  青天○○");
}

TEST(RankingTitle, OnlyCardGroupsHaveARanking) {
  for (int group = 0; group < kGroupCount; ++group) EXPECT_EQ(HasRanking(group), group != kTileGroup) << group;
  EXPECT_FALSE(HasRanking(-1));
}

}  // namespace
}  // namespace brelio
