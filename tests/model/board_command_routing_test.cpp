/*
 * Checks the fixed list of command ids that are routed to the board, and PromptOf, which gives
 * each command its status bar text and tool tip. RoutedBoardCommandIds must hold 88 distinct ids,
 * and IsRoutedBoardCommand must agree with that list for the sample ids tried on each side.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/board_command_routing.h"
#include "model/prompt_texts.h"

namespace brelio {
namespace {

TEST(BoardCommandRouting, AcceptsExactlyTheEightyEightCommands) {
  const auto& ids = RoutedBoardCommandIds();
  EXPECT_EQ(ids.size(), 88u);
  // Building a set catches duplicates: 88 entries must also be 88 distinct values.
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 88u);
  for (int id : {32783, 32794, 32798, 32803, 32833, 32886, 32893, 32896, 32897, 32899, 32900, 32796, 32808, 32832,
                 32888, 32889, 32890, 32891, 32892, 57664, 57665, 59393}) {
    EXPECT_TRUE(IsRoutedBoardCommand(id)) << id;
  }
  // Neighbouring ids, 0 and -1 must all be refused.
  for (int id : {32804, 32810, 32827, 32828, 32829, 32830, 32831, 32894, 32795, 32797, 32887, 0, -1}) {
    EXPECT_FALSE(IsRoutedBoardCommand(id)) << id;
  }
}

TEST(PromptTexts, SplitAtTheLineFeedExceptForExit) {
  EXPECT_EQ(PromptOf(32894).statusText, L"タイルゲームを開始します");
  EXPECT_EQ(PromptOf(32894).toolTip, L"タイルゲーム開始");
  EXPECT_EQ(PromptOf(32892).statusText, L"操作説明書を開きます");
  // This prompt has no tool tip part, so its tool tip is empty.
  EXPECT_EQ(PromptOf(32892).toolTip, L"");
  // Here the backslash and the word after it stay inside the status text, and no tool tip is split
  // off.
  EXPECT_EQ(PromptOf(57665).statusText, L"アプリケーションを終了し、ファイルの保存を指示\\終了");
  EXPECT_EQ(PromptOf(57665).toolTip, L"");
  // An id with no prompt gives an empty status text.
  EXPECT_EQ(PromptOf(32783).statusText, L"");
}

}  // namespace
}  // namespace brelio
