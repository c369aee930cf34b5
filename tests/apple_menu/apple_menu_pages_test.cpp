#include "apple_menu/apple_menu_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/command_ids.h"

namespace brelio {
namespace {

struct Game {
  AppState app;
  FrameState frame;
  // The commands the game does not take now.
  std::vector<int> refused;
  AppleMenuSource Source() const {
    return {app, frame, [this](int id) { return std::find(refused.begin(), refused.end(), id) == refused.end(); }};
  }
};

const AppleMenuLayout kLayout = LayoutAppleMenu({1000, 700});

std::vector<int> Ids(const AppleMenuButtons& buttons) {
  std::vector<int> ids;
  for (int i = 0; i < buttons.count; ++i) ids.push_back(buttons.button[i].commandId);
  return ids;
}

TEST(AppleMenuPages, OfferThePopupsOfTheMenuBarWithoutSeparators) {
  Game game;
  struct Case {
    int page;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {0, std::vector<int>(11, kPopupMark)},
      {1000, {ID_RANKING, ID_SMALL_SCREEN, ID_VOICE, ID_KANA_KANJI, ID_QUESTION_FONT, ID_VIEW_STATUS_BAR, ID_APP_EXIT}},
      {2000, {32783, 32784, 32785, 32786, 32787, 32788, 32789, 32790, 32791, 32792, 32793, 32794}},
      {3000, {32798, 32799, 32800, 32801, 32802, 32803}},
      {9000, {32881, 32882, 32883, 32884, 32885, 32886}},
      {10000, {ID_TILE_SET_1, ID_TILE_SET_2, ID_TILE_SET_3, ID_TILE_SET_4, ID_SOLVE_TILES}},
      {11000, {ID_MANUAL, ID_DICT_MENU, ID_DICT_KOJIEN, ID_DICT_DAIJIRIN, ID_APP_ABOUT}},
      {1500, {}},
  };
  for (const Case& c : cases) {
    const AppleMenuButtons buttons = FillAppleMenuButtons(c.page, game.Source(), kLayout);
    EXPECT_EQ(Ids(buttons), c.ids) << "page " << c.page;
    for (int cell = buttons.count; cell < kMenuGridButtons; ++cell) {
      const AppleMenuButton& empty = buttons.button[cell];
      EXPECT_EQ(empty.commandId, 0);
      EXPECT_EQ(empty.enabled, 0);
      EXPECT_EQ(empty.text, nullptr);
      EXPECT_EQ(empty.rect, kLayout.ShadowSquare(cell)) << "an empty cell is its black square";
    }
    EXPECT_EQ(buttons.button[kBackArrowButton].enabled, c.page == kTopMenuPage ? 0 : 1) << c.page;
  }
  EXPECT_EQ(FindAppleMenuPage(1500), nullptr);
}

TEST(AppleMenuPages, CaptionTheButtonsInTheCurrentScript) {
  Game game;
  struct Case {
    int kanaKanji;
    int page;
    int cell;
    const wchar_t* text;
  };
  const Case cases[] = {
      {1, 0, 1, L"問題集１\n六択"},
      {0, 0, 1, L"ろくたく\nもんだい\nしゅう１"},
      {1, 0, 9, L"タイルゲーム"},
      {1, 1000, 3, L"ひらかな\n漢字表示"},
      {0, 1000, 3, L"ひらかな\nかんじひょうじ"},
      {1, 1000, 6, L"ぶれりお\n四字熟語\n終了"},
      {0, 1000, 6, L"しゅうりょう"},
      {1, 2000, 6, L"六択 \n古今○○"},  // the set after the separator
      {0, 5000, 2, L"すいじゃく \nがでん\nいんすい"},
      {1, 11000, 4, L"バージョン\n情報と更新"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(game.app.SetScript(c.kanaKanji));
    const AppleMenuButtons buttons = FillAppleMenuButtons(c.page, game.Source(), kLayout);
    EXPECT_EQ(std::wstring(buttons.button[c.cell].text), c.text) << c.page << "/" << c.cell;
    EXPECT_EQ(buttons.button[c.cell].rect, kLayout.RaisedFace(c.cell));
  }
  const AppleMenuButtons file = FillAppleMenuButtons(1000, game.Source(), kLayout);
  EXPECT_EQ(file.button[3].bitmapId, 142);
  EXPECT_EQ(file.button[4].bitmapId, 142);
  EXPECT_EQ(file.button[2].bitmapId, 0);
}

// What each button shows checked and enabled, from the game's state.
TEST(SyncAppleMenuChecks, FollowTheGameState) {
  Game game;
  const std::array<int, kGroupCount> sets = {7, 2, 0, 5, 0, 0, 0, 0, 1};
  for (int group = 0; group < kGroupCount; ++group) ASSERT_TRUE(game.frame.RememberSet(group, sets[group]));
  ASSERT_TRUE(game.frame.Choose(3, 5));
  game.frame.SetVoice(false);
  game.frame.SetDictMenu(true);
  ASSERT_TRUE(game.frame.ChooseDictionary(1));
  ASSERT_TRUE(game.app.SetScript(0));
  game.frame.SetStatusBarShown(false);
  game.refused = {ID_SOLVE_TILES};  // as outside a tile game

  struct Case {
    int page;
    int cell;
    RowMarks marks;
  };
  const Case cases[] = {
      {0, 4, {1, 1}},      // the row of the current group 3
      {0, 3, {0, 1}},
      {0, 0, {0, 1}},      // テキスト never
      {0, 10, {0, 1}},     // ヘルプ never
      {1000, 0, {0, 1}},   // ranking
      {1000, 2, {0, 1}},   // voice off
      {1000, 3, {0, 1}},   // hiragana shown
      {1000, 5, {0, 1}},   // status bar hidden
      {2000, 7, {1, 1}},   // group 0 remembers set 7, the eighth button
      {2000, 6, {0, 1}},
      {3000, 2, {1, 1}},
      {5000, 5, {1, 1}},   // the current group's set
      {10000, 1, {1, 1}},  // tile set 2
      {10000, 4, {0, 0}},  // the helper, which the game does not take
      {11000, 1, {1, 1}},  // dictionary entry shown
      {11000, 2, {0, 1}},  // 広辞苑
      {11000, 3, {1, 1}},  // 大辞林
  };
  for (const Case& c : cases) {
    const AppleMenuButton button = FillAppleMenuButtons(c.page, game.Source(), kLayout).button[c.cell];
    EXPECT_EQ((RowMarks{button.checked, button.enabled}), c.marks) << c.page << "/" << c.cell;
  }

  game.frame.SetVoice(true);
  ASSERT_TRUE(game.app.SetScript(1));
  game.frame.SetStatusBarShown(true);
  const AppleMenuButtons file = FillAppleMenuButtons(1000, game.Source(), kLayout);
  EXPECT_EQ(file.button[2].checked, 1);
  EXPECT_EQ(file.button[3].checked, 1);
  EXPECT_EQ(file.button[5].checked, 1);
}

// A command button is grey exactly when the game does not take its command, as its
// menu-bar item is; the top page's buttons and the back arrow ask nothing.
TEST(SyncAppleMenuChecks, GreyTheCommandsTheGameDoesNotTake) {
  Game game;
  game.refused = {ID_RANKING, ID_SOLVE_TILES, ID_TILE_START, ID_HINT_ALL};  // as in the tile game
  struct Case {
    int page;
    int cell;
    int enabled;
  };
  const Case cases[] = {
      {1000, 0, 0},   // ランキング
      {1000, 1, 1},   // こぶり画面
      {10000, 4, 0},  // the helper
      {10000, 0, 1},  // タイルゲーム 問題集１
      {0, 0, 1},      // テキスト opens its page all the same
  };
  for (const Case& c : cases) {
    const AppleMenuButtons buttons = FillAppleMenuButtons(c.page, game.Source(), kLayout);
    EXPECT_EQ(buttons.button[c.cell].enabled, c.enabled) << c.page << "/" << c.cell;
    EXPECT_EQ(buttons.button[kBackArrowButton].enabled, c.page == kTopMenuPage ? 0 : 1);
  }
  game.refused.clear();
  EXPECT_EQ(FillAppleMenuButtons(1000, game.Source(), kLayout).button[0].enabled, 1);
  EXPECT_EQ(FillAppleMenuButtons(10000, game.Source(), kLayout).button[4].enabled, 1);
}

}  // namespace
}  // namespace brelio
