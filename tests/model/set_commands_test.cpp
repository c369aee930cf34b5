/*
 * Checks how command ids map to group and set pairs, how ApplySetCommand records a choice in
 * FrameState, and the marks that MenuMarks and MarkOfItem give each item. FrameState keeps the
 * current group and a remembered set for each group. The current group's remembered set gets a red
 * apple, each other group's remembered set gets a green one, and option items show their own on or
 * off state. ResumeCommandId returns the id that start-up reissues from that state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/command_ids.h"
#include "model/menu_captions.h"
#include "model/set_commands.h"

namespace brelio {
namespace {

// Marks are compared as whole ItemMark values: no mark, a red-apple check, or a green-apple check.
constexpr ItemMark kNoMark{};
constexpr ItemMark kRed{true, Picture::CheckRedApple};
constexpr ItemMark kGreen{true, Picture::CheckGreenApple};

std::map<int, ItemMark> MarksById(const AppState& app, const FrameState& frame) {
  std::map<int, ItemMark> byId;
  // A later duplicate id would overwrite an earlier one. An id missing from the list reads back
  // through operator[] as ItemMark{}, which equals kNoMark.
  for (const auto& item : MenuMarks(app, frame)) byId[item.commandId] = item.mark;
  return byId;
}

TEST(SetCommands, IdsMapToGroupAndSetAndBack) {
  struct Case {
    int id;
    SetCommand command;
  };
  // Ordinary groups take consecutive ids from their first set and alternate between 12 and 6 sets;
  // the tile group's four sets use scattered ids.
  const Case cases[] = {
      {32783, {0, 0}}, {32794, {0, 11}}, {32798, {1, 0}}, {32803, {1, 5}}, {32833, {2, 0}},
      {32844, {2, 11}}, {32845, {3, 0}}, {32850, {3, 5}}, {32851, {4, 0}}, {32862, {4, 11}},
      {32863, {5, 0}}, {32868, {5, 5}}, {32869, {6, 0}}, {32880, {6, 11}}, {32881, {7, 0}},
      {32886, {7, 5}}, {32893, {8, 0}}, {32896, {8, 1}}, {32897, {8, 2}}, {32899, {8, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindSetCommand(c.id), c.command) << c.id;
    EXPECT_EQ(SetCommandId(c.command.group, c.command.set), c.id);
  }
  // Ids just outside the ranges, the gaps between tile ids, and 0 map to no set.
  for (int id : {32782, 32795, 32796, 32797, 32804, 32887, 32894, 32895, 32898, 32900, 0}) {
    EXPECT_FALSE(FindSetCommand(id).has_value()) << id;
  }
  // SetCommandId returns 0 for a set past the group's end, an unknown group, or a negative set.
  EXPECT_EQ(SetCommandId(0, 12), 0);
  EXPECT_EQ(SetCommandId(1, 6), 0);
  EXPECT_EQ(SetCommandId(8, 4), 0);
  EXPECT_EQ(SetCommandId(9, 0), 0);
  EXPECT_EQ(SetCommandId(2, -1), 0);

  // The 76 set ids are exactly the set items of the menus.
  const auto& all = AllSetCommandIds();
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 76u);
  for (int g = 0; g < kGroupCount; ++g) {
    CaptionTable table = PopupCaptions(PopupOfGroup(g));
    for (int r = 0; r < table.rowCount; ++r) {
      // Apart from separators and the tile solver, every item in a group's pop-up must be one of
      // that group's sets.
      if (table.rows[r].commandId == kSeparatorMark || table.rows[r].commandId == ID_SOLVE_TILES) continue;
      EXPECT_EQ(FindSetCommand(table.rows[r].commandId)->group, g);
    }
  }
}

TEST(SetCommands, ChoosingASetRemembersItAndMarksEveryGroup) {
  AppState app;
  FrameState frame;  // a first start: every group remembers set 0
  // 32790 is group 0, set 7, and 32846 is group 3, set 1. The second command makes group 3 current
  // while group 0 still remembers set 7.
  ASSERT_TRUE(ApplySetCommand(frame, 32790));
  ASSERT_TRUE(ApplySetCommand(frame, 32846));
  EXPECT_EQ(frame.Group(), 3);
  EXPECT_EQ(frame.SelectedSet(0), 7);
  EXPECT_EQ(frame.SelectedSet(3), 1);

  auto marks = MarksById(app, frame);
  EXPECT_EQ(marks[32790], kGreen);   // pop-up 1, set 7 ("六択 \n青天○○")
  EXPECT_EQ(marks[32783], kNoMark);  // its set 0 is no longer remembered
  EXPECT_EQ(marks[32846], kRed);     // pop-up 4, set 1, the current group
  EXPECT_EQ(marks[32845], kNoMark);
  // Groups never chosen keep set 0 and show it in green.
  for (int g : {1, 2, 4, 5, 6, 7, 8}) {
    EXPECT_EQ(marks[SetCommandId(g, 0)], kGreen) << g;
    EXPECT_EQ(marks[SetCommandId(g, 1)], kNoMark) << g;
  }

  // Choosing in group 0 again moves the red mark there and turns group 3's set green.
  ApplySetCommand(frame, 32794);
  EXPECT_EQ(MarkOfItem(32794, app, frame), kRed);
  EXPECT_EQ(MarkOfItem(32846, app, frame), kGreen);
}

TEST(SetCommands, TileSetMakesTheTileGroupCurrent) {
  AppState app;
  FrameState frame;
  // ApplySetCommand returns the SetCommand it applied, or nothing for any other id.
  auto command = ApplySetCommand(frame, ID_TILE_SET_4);
  ASSERT_TRUE(command);
  EXPECT_EQ(*command, (SetCommand{8, 3}));
  EXPECT_EQ(frame.Group(), 8);
  EXPECT_EQ(frame.SelectedSet(8), 3);
  auto marks = MarksById(app, frame);
  EXPECT_EQ(marks[ID_TILE_SET_4], kRed);
  EXPECT_EQ(marks[ID_TILE_SET_1], kNoMark);
  for (int g = 0; g < kTileGroup; ++g) EXPECT_EQ(marks[SetCommandId(g, 0)], kGreen) << g;
  // The solver item carries no mark, even while the tile group is current.
  EXPECT_EQ(marks[ID_SOLVE_TILES], kNoMark);

  // Other ids change nothing.
  FrameState before = frame;
  // A refused id returns nothing and leaves the current group and every remembered set unchanged.
  EXPECT_FALSE(ApplySetCommand(frame, ID_TILE_START));
  EXPECT_EQ(frame.Group(), before.Group());
  EXPECT_EQ(frame.SelectedSets(), before.SelectedSets());
}

// A group and set that name no game are never remembered, so the game resumed at
// start-up is always one that exists: a fresh start's, when nothing else was chosen.
TEST(SetCommands, ResumeReissuesOnlyAValidRememberedSet) {
  struct Case {
    int group, set;
    bool chosen;
    int expected;
  };
  // A refused choice leaves the fresh state, so resume reissues 32798, which is group 1, set 0;
  // accepted choices reissue their own id.
  const Case cases[] = {{3, 5, true, 32850},   {3, 7, false, 32798},  {8, 2, true, ID_TILE_SET_3},
                        {8, 4, false, 32798},  {0, 11, true, 32794},  {1, 0, true, 32798},
                        {9, 0, false, 32798},  {-1, 0, false, 32798}, {2, -1, false, 32798}};
  for (const auto& c : cases) {
    FrameState frame;
    EXPECT_EQ(frame.Choose(c.group, c.set), c.chosen) << c.group << "/" << c.set;
    EXPECT_EQ(ResumeCommandId(frame), c.expected) << c.group << "/" << c.set;
  }
}

TEST(SetCommands, OptionItemsShowTheirOwnMarks) {
  AppState app;
  FrameState frame;
  auto on = MarksById(app, frame);  // voice on, entry shown, 広辞苑, kanji, status bar shown
  EXPECT_EQ(on[ID_VOICE], kGreen);
  EXPECT_EQ(on[ID_DICT_MENU], kGreen);
  EXPECT_EQ(on[ID_DICT_KOJIEN], kGreen);
  EXPECT_EQ(on[ID_DICT_DAIJIRIN], kNoMark);
  EXPECT_EQ(on[ID_VIEW_STATUS_BAR], kGreen);
  // The script item is checked with the kanji picture in kanji script, and unchecked with the kana
  // picture in kana script.
  EXPECT_EQ(on[ID_KANA_KANJI], (ItemMark{true, Picture::KanjiMark}));
  // These commands act without keeping a state, so they carry no mark.
  for (int id : {ID_RANKING, ID_SMALL_SCREEN, ID_QUESTION_FONT, ID_APP_EXIT, ID_MANUAL, ID_APP_ABOUT}) {
    EXPECT_EQ(on[id], kNoMark) << id;
  }

  ASSERT_TRUE(app.SetScript(0));
  frame.SetVoice(false);
  frame.SetDictMenu(false);
  ASSERT_TRUE(frame.ChooseDictionary(1));
  frame.SetStatusBarShown(false);
  auto off = MarksById(app, frame);
  EXPECT_EQ(off[ID_VOICE], kNoMark);
  EXPECT_EQ(off[ID_DICT_MENU], kNoMark);
  EXPECT_EQ(off[ID_DICT_KOJIEN], kNoMark);
  EXPECT_EQ(off[ID_DICT_DAIJIRIN], kGreen);
  EXPECT_EQ(off[ID_VIEW_STATUS_BAR], kNoMark);
  EXPECT_EQ(off[ID_KANA_KANJI], (ItemMark{false, Picture::KanaMark}));
  // 89 distinct ids, one for each command item in the pop-ups.
  EXPECT_EQ(off.size(), 89u);  // every command item of the pop-ups
}

}  // namespace
}  // namespace brelio
