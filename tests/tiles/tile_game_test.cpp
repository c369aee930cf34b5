#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_canvas.h"
#include "support/fakes.h"
#include "tiles/tile_game.h"
#include "tiles/tile_solver.h"

namespace brelio {
namespace {

using testing::ClockedTimers;
using testing::FakeMessageBoxes;
using testing::FakeSound;

struct Message {
  std::wstring text;
  int milliseconds;
  int at;
};

class FakeTileView : public TileGameView {
 public:
  explicit FakeTileView(const ClockedTimers& timers) : timers_(timers) {}
  Size ClientSize() const override { return client; }
  bool HasItsSize() const override { return client.width != 0; }
  Canvas& BackBuffer() override { return buffer; }
  void ShowRect(const Rect&) override { ++shown; }
  void RedrawBoard() override { ++redraws; }
  void UpdateCaption() override { ++captions; }
  void ShowMessage(const std::wstring& text, int milliseconds) override {
    messages.push_back({text, milliseconds, timers_.now});
  }
  Colour Background() const override { return 0xF0F0F0; }

  Size client{800, 600};
  RecordingCanvas buffer{{800, 600}};
  int shown = 0;
  int redraws = 0;
  int captions = 0;
  std::vector<Message> messages;

 private:
  const ClockedTimers& timers_;
};

TileIdiom Idiom(int question) {
  const wchar_t base = static_cast<wchar_t>(0x4E00 + 4 * question);
  return {base, static_cast<wchar_t>(base + 1), static_cast<wchar_t>(base + 2), static_cast<wchar_t>(base + 3)};
}

class TileGameTest : public ::testing::Test {
 protected:
  TileGameTest() {
    random.Seed(1234);
    game.AttachBoard(view, timers, boxes);
    game.ResetTileBoard();
  }

  void SetUpGame() { ASSERT_TRUE(game.NewGame(0, Idiom, L"ＭＳ ゴシック").has_value()); }

  // Runs the timers until none is left or `limit` ms have passed.
  void Run(int limit = 600000) {
    while (timers.now <= limit && timers.FireNext([&](int id) { game.OnTimer(id); })) {
    }
  }

  // Starts and runs the slide, the shuffle and the reveal to the playing board.
  void StartAndReveal() {
    SetUpGame();
    game.OnTileStart();
    Run();
    ASSERT_EQ(game.Board().m_nTileState, kTilePlaying);
  }

  Point CellPoint(int cell) const {
    const Rect& r = game.Layout().m_rcTileCells[static_cast<std::size_t>(cell)];
    return {r.left + 5, r.top + 5};
  }
  Point SlotPoint() const { return {game.Layout().m_rcOutside.left + 5, game.Layout().m_rcOutside.top + 5}; }

  ClockedTimers timers;
  FakeSound sound;
  CrtRandom random;
  FakeMessageBoxes boxes;
  FakeTileView view{timers};
  AppState app;
  FrameState frame;
  TileGame game{app, frame, sound, random};
};

TEST_F(TileGameTest, WaitsForAWidthBeforeItSetsUp) {
  view.client = {0, 0};
  EXPECT_FALSE(game.NewGame(2, Idiom, L"face").has_value());
  EXPECT_TRUE(game.NeedsSetUp());
  EXPECT_EQ(game.Picture(), nullptr);
  view.client = {800, 600};
  TilePick pick = game.SetUp(2, Idiom, L"face");
  EXPECT_FALSE(game.NeedsSetUp());
  ASSERT_NE(game.Picture(), nullptr);
  // The recording canvas measures a character as a square of the font's height: 540 / 3.
  EXPECT_EQ(game.Picture()->GetSize(), (Size{4 * 180, 2 * 180}));
  EXPECT_EQ(pick.chars[0], Idiom(pick.first)[0]);
  EXPECT_EQ(game.Board(), ResetTileBoard());
  EXPECT_EQ(game.Layout(), LayoutTileBoard({800, 600}, {720, 360}, kTileWaiting));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TileGameTest, IdiomsThatCannotBeMadeDistinctReportAProgramError) {
  ASSERT_TRUE(game.NewGame(1, [](int) { return TileIdiom{L'一', L'二', L'三', L'四'}; }, L"face").has_value());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, L"program error");
  EXPECT_EQ(boxes.shown[0].caption, L"");
  EXPECT_NE(game.Picture(), nullptr) << "the game goes on with the last pair";
}

TEST_F(TileGameTest, StartSlidesShufflesAndRevealsOnTheTimersPeriods) {
  SetUpGame();
  const int waitingLeft = game.Layout().m_rcTileBoard.left;
  game.OnTileStart();
  EXPECT_EQ(game.Board().m_nTileState, kTileStarting);
  EXPECT_EQ(timers.DueAt(kTileTimer), 110);
  // The slide: a computing tick at 110 ms, then eleven frames 55 ms apart.
  while (!timers.IsRunning(kRevealTimer)) timers.FireNext([&](int id) { game.OnTimer(id); });
  EXPECT_EQ(timers.now, 110 + 11 * 55);
  EXPECT_EQ(game.Layout().m_rcTileBoard.left, LayoutTileBoard({800, 600}, {720, 360}, kTileTakenOut).m_rcTileBoard.left);
  EXPECT_NE(game.Layout().m_rcTileBoard.left, waitingLeft);
  EXPECT_FALSE(IsInOrder(game.Board())) << "shuffled at the end of the slide";
  EXPECT_EQ(timers.DueAt(kRevealTimer), timers.now + 330);
  // The reveal: 72 frames 55 ms apart, then a last tick that ends it.
  Run();
  EXPECT_EQ(timers.now, 110 + 11 * 55 + 330 + 72 * 55);
  EXPECT_EQ(game.Board().m_nTileState, kTilePlaying);
  EXPECT_EQ(game.Layout(), LayoutTileBoard({800, 600}, {720, 360}, kTilePlaying));
}

TEST_F(TileGameTest, AClickOnTheWaitingPictureStartsLikeTheCommand) {
  SetUpGame();
  game.ClickTile({0, 0}, false);
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  game.ClickTile(CellPoint(6), false);
  EXPECT_EQ(game.Board().m_nTileState, kTileStarting);
  EXPECT_EQ(timers.DueAt(kTileTimer), 110);
}

TEST_F(TileGameTest, ATakeOutDuringTheSlideEndsTheStart) {
  SetUpGame();
  game.OnTileStart();
  timers.FireNext([&](int id) { game.OnTimer(id); });
  timers.FireNext([&](int id) { game.OnTimer(id); });
  game.ClickTile(CellPoint(2), false);
  EXPECT_EQ(game.Board().m_nTileState, kTileTakenOut);
  Run();
  EXPECT_FALSE(timers.IsRunning(kRevealTimer));
  EXPECT_EQ(game.Board().m_tileBoard, (std::array<int, kTileCells>{2, 3, 0, 4, 5, 6, 7, 8})) << "never shuffled";
}

TEST_F(TileGameTest, ANewGameDuringTheRevealStopsIt) {
  SetUpGame();
  game.OnTileStart();
  while (game.Reveal().m_nRevealCell < 3) timers.FireNext([&](int id) { game.OnTimer(id); });
  game.ResetTileBoard();
  SetUpGame();
  EXPECT_FALSE(timers.IsRunning(kRevealTimer));
  EXPECT_EQ(game.Reveal().m_nRevealCell, 0);
  EXPECT_EQ(game.Reveal().m_nRevealFrame, 0);
  Run();
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_TRUE(IsInOrder(game.Board()));
}

TEST_F(TileGameTest, ThePlayerSolvesItFanfareSlideBackAndMessage) {
  StartAndReveal();
  // Play the board to its end with shortest clicks, as a player would click.
  for (int target : ShortestClicks(game.Board())) {
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  ASSERT_EQ(game.Board().m_nTileState, kTileSolved);
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0].file, L"Eomede.wav");
  EXPECT_EQ(sound.played[0].flags, kSoundAsync | kSoundNoDefault);
  const int solvedAt = timers.now;
  EXPECT_EQ(timers.DueAt(kTileTimer), solvedAt + 800);
  Run();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, L"よくできました");
  EXPECT_EQ(view.messages[0].milliseconds, 10000);
  EXPECT_EQ(game.Layout().m_rcTileBoard.left, (800 - game.Layout().m_rcTileBoard.Width()) / 2);
  EXPECT_EQ(game.Board().m_nTileState, kTileSolved);
  EXPECT_FALSE(game.CanStart());
  // A solved board ignores clicks.
  game.ClickTile(CellPoint(0), false);
  EXPECT_TRUE(IsInOrder(game.Board()));
}

TEST_F(TileGameTest, SoundOffSolvesSilently) {
  frame.m_bVoice = 0;
  StartAndReveal();
  for (int target : ShortestClicks(game.Board())) {
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  EXPECT_EQ(game.Board().m_nTileState, kTileSolved);
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(TileGameTest, TheHelperReplaysEveryHalfSecondToASolvedBoardThenLeaves) {
  app.KanaKanji = 0;
  StartAndReveal();
  ASSERT_TRUE(game.CanSolve());
  game.OnSolveTiles();
  const int calledAt = timers.now;
  const std::size_t steps = game.SolverMoves().size();
  // The player's clicks are refused while the replay runs.
  const TileBoard before = game.Board();
  game.ClickTile(CellPoint(0), false);
  EXPECT_EQ(game.Board(), before);
  // Every replayed click but the last one.
  for (std::size_t i = 0; i + 1 < steps; ++i) timers.FireNext([&](int id) { game.OnTimer(id); });
  EXPECT_EQ(timers.now, calledAt + static_cast<int>(steps - 1) * 500);
  timers.FireNext([&](int id) { game.OnTimer(id); });
  EXPECT_TRUE(IsInOrder(game.Board()));
  EXPECT_TRUE(sound.played.empty()) << "no fanfare for the helper";
  Run();
  ASSERT_EQ(view.messages.size(), 1u) << "the helper's leaving comes first, then nothing else";
  EXPECT_EQ(view.messages[0].text, L"オタスケマンたいじょう");
  EXPECT_EQ(view.messages[0].milliseconds, 2000);
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_FALSE(game.SolverActive());
}

TEST_F(TileGameTest, AReplayedClickWaitsWhileTheMenuIsOpen) {
  StartAndReveal();
  game.OnSolveTiles();
  app.MenuPanel = 1;
  const TileBoard before = game.Board();
  for (int i = 0; i < 5; ++i) timers.FireNext([&](int id) { game.OnTimer(id); });
  EXPECT_EQ(game.Board(), before);
  EXPECT_EQ(game.SolverStep(), 0);
  EXPECT_TRUE(timers.IsRunning(kTileTimer));
  app.MenuPanel = 0;
  Run();
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(TileGameTest, TheHelperOnASolvedBoardLeavesTheWaitingPicture) {
  StartAndReveal();
  for (int target : ShortestClicks(game.Board())) {
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  game.OnSolveTiles();
  EXPECT_EQ(game.SolverMoves(), (std::vector<int>{0, kParkingSlot}));
  Run();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, L"オタスケマン退場");
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_TRUE(IsInOrder(game.Board()));
}

}  // namespace
}  // namespace brelio
