#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>

#include "dialogs/message_dialog.h"
#include "model/command_ids.h"
#include "support/dialog_snapshot.h"
#include "support/game_with_watched_sound.h"
#include "tiles/tile_solver.h"

namespace brelio {
namespace {

using testing::RunningGame;

// Lets the program run on its own until `done` holds or `milliseconds` have passed.
bool RunUntil(const std::function<bool()>& done, int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    testing::LetTheDisplayCatchUp(20);
  }
  return true;
}

// The tool bar's start button.
void PressTileStart(CMainFrame& frame) {
  wxCommandEvent command(wxEVT_MENU, ToWxId(ID_TILE_START));
  command.SetEventObject(&frame);
  frame.ProcessWindowEvent(command);
}

// A press and a release of the left button inside the laid-out cell (or the slot).
void ClickTileAt(CChildView& board, const TileLayout& layout, int target) {
  const Rect& r = target == kParkingSlot ? layout.m_rcOutside : layout.m_rcTileCells[static_cast<std::size_t>(target)];
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(r.left + r.Width() / 3, r.top + r.Height() / 3));
    event.SetEventObject(&board);
    board.ProcessWindowEvent(event);
  }
}

// What the screen shows a few pixels inside a drawn cell, clear of its bevel: the
// picture's cyan ground.
wxColour CellGround(CChildView& board, const Rect& cell) {
  return testing::ScreenColourAt(board, wxPoint(cell.left + 7, cell.top + 7));
}

const wxColour kCyan(0, 255, 255);

// The picture is made for the board's height on the screen, not for a board still being
// built, which would leave it a few pixels high and blurred when stretched.
void ExpectAPictureForTheBoardsHeight(const TileGame& tiles) {
  ASSERT_NE(tiles.Picture(), nullptr);
  EXPECT_GT(tiles.Picture()->GetSize().height, tiles.Layout().m_rcTileBoard.Height() / 2);
}

// Whether the frame offers command `id` now, as its tool bar and menus would show it.
bool Offered(CMainFrame& frame, int id) {
  wxUpdateUIEvent update(ToWxId(id));
  frame.ProcessWindowEvent(update);
  return update.GetEnabled();
}

class TileGameGui : public testing::GameWithWatchedSound {
 protected:
  TileGame& Tiles() { return Frame().Session().Tiles(); }
  // The layout the tile board has in `state` at the board's size now.
  TileLayout LayoutNow(int state) {
    const wxSize client = Board().GetClientSize();
    return LayoutTileBoard({client.x, client.y}, Tiles().Picture()->GetSize(), state);
  }
  // Clicks land where the cells and the slot are drawn.
  void ExpectClicksWhereTheBoardIsDrawn() {
    const TileLayout& layout = Tiles().Layout();
    for (int cell = 0; cell < kTileCells; ++cell) {
      EXPECT_EQ(layout.m_rcTileCells[static_cast<std::size_t>(cell)], DrawnCell(layout.m_rcTileBoard, cell)) << cell;
    }
    EXPECT_EQ(layout.m_rcOutside, DrawnCell(layout.m_rcTileBoard, 0).Offset(-layout.m_nTileCellWidth, 0));
  }
};

TEST_F(TileGameGui, ATileSetShowsThePictureStartsSolvesAndTheHelperFinishes) {
  SendMenuCommand(Frame(), 32893);  // tile set 1
  RunningGame::Pump();
  ASSERT_EQ(Frame().Session().Frame().Group(), kTileGroup);
  ASSERT_FALSE(Tiles().NeedsSetUp());
  ExpectAPictureForTheBoardsHeight(Tiles());
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileWaiting);
  EXPECT_NE(Frame().GetTitle().Find(L"タイル"), wxNOT_FOUND) << Frame().GetTitle();
  EXPECT_EQ(Frame().Session().Questions().File(), L"kw_level1.txt");
  // The whole picture stands in the middle: every cell shows the picture's ground.
  const TileLayout waiting = Tiles().Layout();
  for (int cell : {0, 3, 4, 7}) {
    EXPECT_EQ(CellGround(Board(), waiting.m_rcTileCells[static_cast<std::size_t>(cell)]), kCyan) << cell;
  }
  testing::SnapshotIfAsked(Frame(), "tile_waiting");

  // Start: the picture slides right, is shuffled and revealed cell by cell.
  PressTileStart(Frame());
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileStarting);
  ASSERT_TRUE(RunUntil([&] { return Tiles().Reveal().m_nRevealCell > 0; }, 5000));
  EXPECT_GT(Tiles().Layout().m_rcTileBoard.left, waiting.m_rcTileBoard.left) << "slid to the right";
  EXPECT_FALSE(IsInOrder(Tiles().Board())) << "shuffled";
  ASSERT_TRUE(RunUntil([&] { return Tiles().Board().m_nTileState == kTilePlaying; }, 8000));
  const TileLayout playing = Tiles().Layout();
  EXPECT_EQ(playing.m_rcOutside.right, playing.m_rcTileBoard.left);
  testing::SnapshotIfAsked(Frame(), "tile_shuffled");

  // Clicks: an upper-row tile takes tile 1 out into the slot, which then shows it.
  ClickTileAt(Board(), playing, 2);
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileTakenOut);
  EXPECT_EQ(FirstBlank(Tiles().Board()), 2);
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(CellGround(Board(), playing.m_rcOutside), kCyan);
  testing::SnapshotIfAsked(Frame(), "tile_taken_out");
  // A click beside the blank's row and column changes nothing.
  const TileBoard before = Tiles().Board();
  ClickTileAt(Board(), playing, 5);
  EXPECT_EQ(Tiles().Board(), before);

  // The helper: its clicks come every half second through the board's own click
  // handling; the player's are refused meanwhile.
  SendMenuCommand(Frame(), ID_SOLVE_TILES);
  ASSERT_TRUE(Tiles().SolverActive());
  ClickTileAt(Board(), playing, 6);
  EXPECT_EQ(Tiles().Board(), before);
  const std::size_t clicks = Tiles().SolverMoves().size();
  CMyMessage* shown = nullptr;
  wxString caption, button;
  testing::Poller watch(100, [&] {
    shown = testing::FindOpenDialog<CMyMessage>();
    if (shown == nullptr) return false;
    caption = shown->GetTitle();
    button = shown->OkButton()->GetLabel();
    EXPECT_TRUE(IsInOrder(Tiles().Board())) << "solved before the helper leaves";
    testing::SnapshotIfAsked(*shown, "tile_helper_message");
    return true;
  });
  ASSERT_TRUE(RunUntil([&] { return !Tiles().SolverActive(); }, static_cast<int>(clicks) * 500 + 8000));
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(caption, L"オタスケマン退場");
  EXPECT_EQ(button, L"オタスケマン退場");
  EXPECT_TRUE(IsInOrder(Tiles().Board()));
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileWaiting);
  for (const auto& file : watching->played) EXPECT_NE(file, kFanfare) << "the helper's solution is silent";
  // The waiting picture stands in the middle again, on the screen too.
  EXPECT_EQ(Tiles().Layout(), waiting);
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(CellGround(Board(), waiting.m_rcTileCells[0]), kCyan);
  testing::SnapshotIfAsked(Frame(), "tile_after_the_helper");
}

// A real double click through the display on the waiting picture: the first click
// starts the game, the second one falls on the sliding picture and is not taken.
TEST_F(TileGameGui, ADoubleClickOnTheWaitingPictureStartsItOnceAndItEndsShuffledInItsPlace) {
  SendMenuCommand(Frame(), 32896);  // tile set 2
  RunningGame::Pump();
  Frame().Raise();
  testing::LetTheDisplayCatchUp(300);
  const Rect cell = Tiles().Layout().m_rcTileCells[1];
  wxUIActionSimulator mouse;
  mouse.MouseMove(Board().ClientToScreen(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
  testing::LetTheDisplayCatchUp(100);
  mouse.MouseDblClick();
  testing::LetTheDisplayCatchUp(100);
  EXPECT_TRUE(Tiles().Starting());
  ASSERT_TRUE(RunUntil([&] { return Tiles().Board().m_nTileState != kTileStarting; }, 8000));
  EXPECT_EQ(Tiles().Board().m_nTileState, kTilePlaying) << "no tile was taken out";
  EXPECT_EQ(FirstBlank(Tiles().Board()), -1);
  EXPECT_FALSE(IsInOrder(Tiles().Board()));
  const TileLayout playing = LayoutNow(kTilePlaying);
  EXPECT_EQ(Tiles().Layout(), playing);
  ExpectClicksWhereTheBoardIsDrawn();
  // On the screen: every cell shows its tile on the picture's ground, and the slot, whole
  // beside the grid, is empty.
  testing::LetTheDisplayCatchUp();
  for (int i = 0; i < kTileCells; ++i) {
    EXPECT_EQ(CellGround(Board(), playing.m_rcTileCells[static_cast<std::size_t>(i)]), kCyan) << i;
  }
  const Rect& slot = playing.m_rcOutside;
  EXPECT_GE(slot.left, 0);
  EXPECT_NE(CellGround(Board(), slot), kCyan);
  testing::SnapshotIfAsked(Frame(), "tile_after_a_double_click");
}

TEST_F(TileGameGui, WhileThePictureSlidesAndTurnsOverTheStartTheHelperAndTheHintsAreOff) {
  SendMenuCommand(Frame(), 32896);
  RunningGame::Pump();
  EXPECT_TRUE(Offered(Frame(), ID_TILE_START));
  EXPECT_TRUE(Offered(Frame(), ID_HINT_ALL));
  PressTileStart(Frame());
  int checks = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Through the slide and into the reveal.
        EXPECT_FALSE(Offered(Frame(), ID_TILE_START));
        EXPECT_FALSE(Offered(Frame(), ID_SOLVE_TILES));
        for (int hint : {ID_HINT_ALL, ID_HINT_ONE_BY_ONE, ID_HINT_ALWAYS}) EXPECT_FALSE(Offered(Frame(), hint));
        ++checks;
        return Tiles().Reveal().m_nRevealCell >= 3;
      },
      6000));
  EXPECT_GT(checks, 20);
  // Sent all the same (the on-board menu forwards commands too), they are refused.
  for (int command : {ID_SOLVE_TILES, ID_HINT_ALL, ID_TILE_START}) SendMenuCommand(Frame(), command);
  EXPECT_TRUE(Tiles().Starting());
  EXPECT_FALSE(Tiles().SolverActive());
  EXPECT_EQ(Frame().Session().Cards().ActiveHintMode(), kHintNone);
  ASSERT_TRUE(RunUntil([&] { return !Tiles().Starting(); }, 6000));
  EXPECT_EQ(Tiles().Board().m_nTileState, kTilePlaying);
  EXPECT_FALSE(IsInOrder(Tiles().Board()));
  EXPECT_TRUE(Offered(Frame(), ID_TILE_START));
  EXPECT_TRUE(Offered(Frame(), ID_SOLVE_TILES));
  EXPECT_TRUE(Offered(Frame(), ID_HINT_ALL));
}

TEST_F(TileGameGui, AResizeDuringTheSlideLaysTheMovingPictureOutAtTheNewSize) {
  SendMenuCommand(Frame(), 32893);
  RunningGame::Pump();
  const TileLayout waiting = Tiles().Layout();
  PressTileStart(Frame());
  ASSERT_TRUE(RunUntil([&] { return Tiles().Layout().m_rcTileBoard.left > waiting.m_rcTileBoard.left; }, 3000));
  const wxSize before = Board().GetClientSize();
  Frame().SetSize(Frame().GetSize() - wxSize(240, 120));
  ASSERT_TRUE(RunUntil([&] { return Board().GetClientSize() != before; }, 3000));
  ExpectClicksWhereTheBoardIsDrawn();
  // The reveal turns the picture over where it plays at the new size.
  ASSERT_TRUE(RunUntil([&] { return Tiles().Reveal().m_nRevealCell >= 1; }, 5000));
  const TileLayout playing = LayoutNow(kTilePlaying);
  EXPECT_EQ(Tiles().Layout(), playing);
  testing::LetTheDisplayCatchUp();
  // Cell 3, not turned over yet, shows the picture whole inside the board.
  EXPECT_LT(playing.m_rcTileCells[3].right, Board().GetClientSize().x);
  EXPECT_EQ(CellGround(Board(), playing.m_rcTileCells[3]), kCyan);
  testing::SnapshotIfAsked(Frame(), "tile_resized_while_starting");
  ASSERT_TRUE(RunUntil([&] { return Tiles().Board().m_nTileState == kTilePlaying; }, 8000));
  EXPECT_EQ(Tiles().Layout(), LayoutNow(kTilePlaying));
}

TEST_F(TileGameGui, APlayerWhoSolvesHearsTheFanfareAndTheBearSaysWellDone) {
  SendMenuCommand(Frame(), 32899);  // tile set 4
  RunningGame::Pump();
  PressTileStart(Frame());
  ASSERT_TRUE(RunUntil([&] { return Tiles().Board().m_nTileState == kTilePlaying; }, 8000));
  for (int target : ShortestClicks(Tiles().Board())) ClickTileAt(Board(), Tiles().Layout(), target);
  ASSERT_EQ(Tiles().Board().m_nTileState, kTileSolved);
  ASSERT_FALSE(watching->played.empty());
  EXPECT_EQ(watching->played.back(), kFanfare);
  // The picture slides back to the middle, then the message; the player closes it.
  wxString caption;
  testing::Poller closeIt(100, [&] {
    CMyMessage* shown = testing::FindOpenDialog<CMyMessage>();
    if (shown == nullptr) return false;
    caption = shown->GetTitle();
    testing::SnapshotIfAsked(Frame(), "tile_solved");
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    press.SetEventObject(shown->OkButton());
    shown->OkButton()->ProcessWindowEvent(press);
    return true;
  });
  ASSERT_TRUE(RunUntil([&] { return caption == L"よくできました"; }, 6000));
  const Rect grid = Tiles().Layout().m_rcTileBoard;
  EXPECT_EQ(grid.left, (Board().GetClientSize().GetWidth() - grid.Width()) / 2);
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileSolved);
}

TEST_F(TileGameGui, ARestartInTheTileGroupShowsTheWaitingPicture) {
  SendMenuCommand(Frame(), 32897);  // tile set 3
  RunningGame::Pump();
  game->Restart();
  ASSERT_NE(game->frame, nullptr);
  EXPECT_EQ(Frame().Session().Frame().Group(), kTileGroup);
  EXPECT_EQ(Frame().Session().Frame().CurrentSet(), 2);
  // Resumed before the board had a size: the picture is made once it has one.
  ASSERT_TRUE(RunUntil([&] { return !Tiles().NeedsSetUp(); }, 3000));
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(Frame().Session().Questions().File(), L"kw_level3.txt");
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileWaiting);
  ExpectAPictureForTheBoardsHeight(Tiles());
  EXPECT_EQ(CellGround(Board(), Tiles().Layout().m_rcTileCells[5]), kCyan);
  testing::SnapshotIfAsked(Frame(), "tile_restart_waiting");
}

TEST_F(TileGameGui, ResizingLaysTheTileBoardOutAgain) {
  SendMenuCommand(Frame(), 32893);
  RunningGame::Pump();
  const TileLayout before = Tiles().Layout();
  Frame().SetSize(Frame().GetSize() - wxSize(200, 100));
  ASSERT_TRUE(RunUntil([&] { return !(Tiles().Layout() == before); }, 3000));
  const wxSize client = Board().GetClientSize();
  EXPECT_EQ(Tiles().Layout(), LayoutTileBoard({client.x, client.y}, Tiles().Picture()->GetSize(), kTileWaiting));
}

TEST_F(TileGameGui, ANewTileSetDuringTheRevealStopsIt) {
  SendMenuCommand(Frame(), 32893);
  RunningGame::Pump();
  PressTileStart(Frame());
  ASSERT_TRUE(RunUntil([&] { return Tiles().Reveal().m_nRevealCell >= 2; }, 6000));
  SendMenuCommand(Frame(), 32896);  // tile set 2
  testing::LetTheDisplayCatchUp(1200);
  EXPECT_EQ(Tiles().Board().m_nTileState, kTileWaiting);
  EXPECT_TRUE(IsInOrder(Tiles().Board()));
  EXPECT_EQ(Tiles().Reveal().m_nRevealCell, 0);
}

}  // namespace
}  // namespace brelio
