/*
 * Drives TileGame through whole games with fakes in place of the window, sound, message boxes and
 * timers. ClockedTimers stands in for real time: Run, Tick and RunTo fire due timers in order and
 * jump the clock, so each test can check the exact millisecond at which the start's slide, shuffle
 * and reveal, the solved board's fanfare and slide back, or the helper's replay happen.
 * FakeTileView counts redraws and captions and keeps each message with the clock time it was
 * shown. The fixture seeds the random source, chooses the tile group, attaches the fakes and
 * resets the board before every test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "support/fakes.h"
#include "tiles/tile_drawing.h"
#include "tiles/tile_game.h"
#include "tiles/tile_solver.h"

namespace brelio {
namespace {

using testing::ClockedTimers;
using testing::FakeMessageBoxes;
using testing::FakeSound;

// `at` is the ClockedTimers time when the game showed the message, so a test can check when it
// came as well as its text.
struct Message {
  std::wstring text;
  int milliseconds;
  int at;
};

class FakeTileView : public TileGameView {
 public:
  explicit FakeTileView(const ClockedTimers& timers) : timers_(timers) {}
  Size ClientSize() const override { return client; }
  // A zero width counts as no size yet; NewGame then puts its setup off until SetUp is called.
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
  // The view holds a reference to the fixture's timers, which stays valid because `timers` is
  // declared before `view` and so is built first and destroyed last.
  const ClockedTimers& timers_;
};

// Each question gets four consecutive code points from U+4E00 up, so no two questions share a
// character: question 2 gives U+4E08 to U+4E0B.
TileIdiom Idiom(int question) {
  const wchar_t base = static_cast<wchar_t>(0x4E00 + 4 * question);
  return {base, static_cast<wchar_t>(base + 1), static_cast<wchar_t>(base + 2), static_cast<wchar_t>(base + 3)};
}

class TileGameTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so `game` already holds its app, frame, menu, sound
  // and random when this body runs.
  TileGameTest() {
    // A fixed seed makes the random draws repeat from run to run.
    random.Seed(1234);
    frame.Choose(kTileGroup, 0);
    game.AttachBoard(view, timers, boxes);
    game.ResetTileBoard();
  }

  // With the view at 800 by 600, NewGame sets up at once and returns a value; a failed ASSERT
  // inside a helper returns only from the helper, not from the test.
  void SetUpGame() { ASSERT_TRUE(game.NewGame(0, Idiom, L"ＭＳ ゴシック").has_value()); }

  // Runs the timers until none is left or `limit` ms have passed.
  void Run(int limit = 600000) {
    // The clock is checked only before each firing, so a timer due past `limit` still fires once
    // before the loop stops.
    while (timers.now <= limit && timers.FireNext([&](int id) { game.OnTimer(id); })) {
    }
  }
  // Fires the next timer.
  void Tick() { timers.FireNext([&](int id) { game.OnTimer(id); }); }
  // Runs the timers until the clock has reached `moment`.
  void RunTo(int moment) {
    // Likewise the timer that carries the clock past `moment` fires, so the clock ends at the
    // first due time not before `moment`; at moment 0 nothing fires.
    while (timers.now < moment && timers.FireNext([&](int id) { game.OnTimer(id); })) {
    }
  }

  // Needs a picture for its size, so it works only after setup.
  TileLayout LayoutFor(int state) const { return LayoutTileBoard(view.client, game.Picture()->GetSize(), state); }
  // Clicks land where the cells and the slot are drawn.
  void ExpectClicksWhereTheBoardIsDrawn() const {
    const TileLayout& layout = game.Layout();
    for (int cell = 0; cell < kTileCells; ++cell) {
      // DrawnCell is where DrawTileBoard puts a cell, so a mismatch would make a click hit another
      // tile than the one the player sees.
      EXPECT_EQ(layout.m_rcTileCells[static_cast<std::size_t>(cell)], DrawnCell(layout.m_rcTileBoard, cell)) << cell;
    }
    // The slot is cell 0's drawn rectangle moved one cell width to the left.
    EXPECT_EQ(layout.m_rcOutside, DrawnCell(layout.m_rcTileBoard, 0).Offset(-layout.m_nTileCellWidth, 0));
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
    // Five pixels in from the top-left corner, inside the cell on any layout whose cells are
    // larger than that.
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
  AppleMenu menu;
  // Declared last, so everything it refers to is built before it and destroyed after it.
  TileGame game{app, frame, menu, sound, random};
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
  // The picture begins with the first character of the question the pick chose.
  EXPECT_EQ(pick.chars[0], Idiom(pick.first)[0]);
  EXPECT_EQ(game.Board(), ResetTileBoard());
  EXPECT_EQ(game.Layout(), LayoutTileBoard({800, 600}, {720, 360}, kTileWaiting));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TileGameTest, IdiomsThatCannotBeMadeDistinctReportAProgramError) {
  // Every question gives the same four characters, so no two can be told apart.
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
  // Twelve firings: the computing tick, then eleven frames, the last of which starts the reveal
  // timer.
  EXPECT_EQ(timers.now, 110 + 11 * 55);
  EXPECT_EQ(game.Layout().m_rcTileBoard.left, LayoutTileBoard({800, 600}, {720, 360}, kTileTakenOut).m_rcTileBoard.left);
  EXPECT_NE(game.Layout().m_rcTileBoard.left, waitingLeft);
  EXPECT_FALSE(IsInOrder(game.Board())) << "shuffled at the end of the slide";
  EXPECT_EQ(timers.DueAt(kRevealTimer), timers.now + 330);
  // The reveal: 72 frames 55 ms apart, then a last tick that ends it.
  Run();
  // 110 + 605 + 330 + 3960 = 5005 ms from the start to play.
  EXPECT_EQ(timers.now, 110 + 11 * 55 + 330 + 72 * 55);
  EXPECT_EQ(game.Board().m_nTileState, kTilePlaying);
  EXPECT_EQ(game.Layout(), LayoutTileBoard({800, 600}, {720, 360}, kTilePlaying));
}

TEST_F(TileGameTest, AClickOnTheWaitingPictureStartsLikeTheCommand) {
  SetUpGame();
  // A click at the client's corner misses the picture, so nothing starts.
  game.ClickTile({0, 0}, false);
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  game.ClickTile(CellPoint(6), false);
  EXPECT_EQ(game.Board().m_nTileState, kTileStarting);
  EXPECT_EQ(timers.DueAt(kTileTimer), 110);
}

// From the start to play: a computing tick at 110 ms, eleven slide frames 55 ms apart,
// 330 ms before the reveal, then 72 reveal frames 55 ms apart.
constexpr int kStartLength = 110 + 11 * 55 + 330 + 72 * 55;

TEST_F(TileGameTest, WhileThePictureSlidesAndTurnsOverThePlayersClicksAndCommandsAreNotTaken) {
  struct Action {
    const char* name;
    std::function<void()> act;
  };
  const Action actions[] = {
      {"a click on an upper tile", [&] { game.ClickTile(CellPoint(2), false); }},
      {"a click on the slot", [&] { game.ClickTile(SlotPoint(), false); }},
      {"the start command", [&] { game.OnTileStart(); }},
      {"the helper", [&] { game.OnSolveTiles(); }},
  };
  // At once (the second click of a double click), during the slide, before the reveal and
  // during it.
  for (int moment : {0, 300, 800, 2000}) {
    // With the slide ending at 715 ms and the reveal starting at 1045, the moments 300, 800 and
    // 2000 fall in the slide, the pause and the reveal.
    for (const Action& action : actions) {
      SCOPED_TRACE(std::string(action.name) + " at " + std::to_string(moment) + " ms");
      // Every round sets up a fresh game on the same fixture, and its clock keeps running, so
      // times are measured from `start`.
      SetUpGame();
      const int start = timers.now;
      game.ClickTile(CellPoint(5), false);
      ASSERT_TRUE(game.Starting());
      RunTo(start + moment);
      EXPECT_FALSE(game.CanStart());
      EXPECT_FALSE(game.CanSolve());
      ExpectClicksWhereTheBoardIsDrawn();
      action.act();
      EXPECT_TRUE(game.Starting());
      EXPECT_FALSE(game.SolverActive());
      Run();
      // The full 5005 ms, so the action neither cut the start short nor began it again.
      EXPECT_EQ(timers.now, start + kStartLength) << "the start went its way undisturbed";
      EXPECT_EQ(game.Board().m_nTileState, kTilePlaying);
      EXPECT_EQ(FirstBlank(game.Board()), -1) << "tile 1 still in";
      EXPECT_FALSE(IsInOrder(game.Board())) << "shuffled";
      EXPECT_EQ(game.Layout(), LayoutFor(kTilePlaying));
    }
  }
}

TEST_F(TileGameTest, AResizeLaysThePictureOnItsWayOutAgain) {
  SetUpGame();
  const TileLayout waiting = game.Layout();
  game.OnTileStart();
  // 110 + 4 × 55 = 330 ms, the fourth slide frame, partway along.
  RunTo(110 + 4 * 55);
  const TileLayout playing = LayoutFor(kTilePlaying);
  // `share` is how far along the slide the board is, from 0 at the waiting place to 1 at the
  // playing place.
  const double share = double(game.Layout().m_rcTileBoard.left - waiting.m_rcTileBoard.left) /
                       (playing.m_rcTileBoard.left - waiting.m_rcTileBoard.left);
  ASSERT_GT(share, 0.2);
  ASSERT_LT(share, 0.8);

  // During the slide: the picture keeps its share of the way in the new layout.
  view.client = {1000, 500};
  game.LayoutTileBoard();
  const TileLayout newWaiting = LayoutFor(kTileWaiting), newPlaying = LayoutFor(kTilePlaying);
  EXPECT_NEAR(game.Layout().m_rcTileBoard.left,
              newWaiting.m_rcTileBoard.left + share * (newPlaying.m_rcTileBoard.left - newWaiting.m_rcTileBoard.left), 1);
  // Only the horizontal place is blended; the top and the cell width already follow the playing
  // layout.
  EXPECT_EQ(game.Layout().m_rcTileBoard.top, newPlaying.m_rcTileBoard.top);
  EXPECT_EQ(game.Layout().m_nTileCellWidth, newPlaying.m_nTileCellWidth);
  ExpectClicksWhereTheBoardIsDrawn();
  // It goes on to the new end of the slide, where the reveal turns it over.
  while (!timers.IsRunning(kRevealTimer)) Tick();
  EXPECT_EQ(game.Layout(), newPlaying);

  // During the reveal: it goes on in the new layout.
  while (game.Reveal().m_nRevealCell < 3) Tick();
  view.client = {640, 480};
  game.LayoutTileBoard();
  // During the reveal the board already stands at its playing place, so the new layout is the
  // playing one at once.
  EXPECT_EQ(game.Layout(), LayoutFor(kTilePlaying));
  Run();
  EXPECT_EQ(game.Board().m_nTileState, kTilePlaying);
  EXPECT_EQ(game.Layout(), LayoutFor(kTilePlaying));
}

TEST_F(TileGameTest, ARepaintDuringTheRevealShowsTheCellsStillToComeAsTheyWere) {
  SetUpGame();
  game.OnTileStart();
  while (game.Reveal().m_nRevealCell < 2 || game.Reveal().m_nRevealFrame < 5) Tick();
  const TileBoard shuffled = game.Board();
  RecordingCanvas canvas{{800, 600}};
  // Paints the whole board onto a fresh canvas, as for a repaint.
  game.Paint(canvas);
  // The picture cell that each cell shows, from the parts of the picture copied into it.
  std::array<int, kTileCells> shown{};
  shown.fill(0);
  const Size picture = game.Picture()->GetSize();
  for (const RecordedFigure& figure : canvas.DrawnFigures()) {
    if (figure.kind != FigureKind::StretchBlit) continue;
    for (int cell = 0; cell < kTileCells; ++cell) {
      // Copies are matched to board cells by destination rectangle and to picture cells by source
      // rectangle; `shown` holds the picture cell plus one, the tile number, and 0 where no copy
      // landed.
      if (figure.rect != DrawnCell(game.Layout().m_rcTileBoard, cell)) continue;
      for (int k = 0; k < kTileCells; ++k) {
        if (figure.sourceRect == PictureCell(picture, k)) shown[static_cast<std::size_t>(cell)] = k + 1;
      }
    }
  }
  // Cells 0 and 1 are turned, cell 2 shows its fifth frame, the others the picture in order.
  EXPECT_EQ(shown, (std::array<int, kTileCells>{shuffled.m_tileBoard[0], shuffled.m_tileBoard[1], 5, 4, 5, 6, 7, 8}));
}

TEST_F(TileGameTest, ANewGameDuringTheRevealStopsIt) {
  SetUpGame();
  game.OnTileStart();
  while (game.Reveal().m_nRevealCell < 3) timers.FireNext([&](int id) { game.OnTimer(id); });
  // Resetting and setting up again, as a new game does, must also stop the reveal's timer and
  // clear its counters.
  game.ResetTileBoard();
  SetUpGame();
  EXPECT_FALSE(timers.IsRunning(kRevealTimer));
  EXPECT_EQ(game.Reveal().m_nRevealCell, 0);
  EXPECT_EQ(game.Reveal().m_nRevealFrame, 0);
  Run();
  // With the reveal timer gone nothing moves the board on, so it stays waiting and in order.
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_TRUE(IsInOrder(game.Board()));
}

TEST_F(TileGameTest, ThePlayerSolvesItFanfareSlideBackAndMessage) {
  StartAndReveal();
  // Play the board to its end with shortest clicks, as a player would click.
  for (int target : ShortestClicks(game.Board())) {
    // Each cell or slot from ShortestClicks becomes a point inside it, so the clicks pass through
    // the layout's hit testing as a player's do.
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  ASSERT_EQ(game.Board().m_nTileState, kTileSolved);
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0].file, L"Eomede.wav");
  EXPECT_EQ(sound.played[0].flags, kSoundAsync | kSoundNoDefault);
  const int solvedAt = timers.now;
  // The slide back starts 800 ms after the solving click.
  EXPECT_EQ(timers.DueAt(kTileTimer), solvedAt + 800);
  Run();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, L"よくできました");
  EXPECT_EQ(view.messages[0].milliseconds, 10000);
  // Back in the middle: the left edge centres the board in the 800-pixel client.
  EXPECT_EQ(game.Layout().m_rcTileBoard.left, (800 - game.Layout().m_rcTileBoard.Width()) / 2);
  EXPECT_EQ(game.Board().m_nTileState, kTileSolved);
  EXPECT_FALSE(game.CanStart());
  // A solved board ignores clicks.
  game.ClickTile(CellPoint(0), false);
  EXPECT_TRUE(IsInOrder(game.Board()));
}

TEST_F(TileGameTest, SoundOffSolvesSilently) {
  frame.SetVoice(false);
  StartAndReveal();
  for (int target : ShortestClicks(game.Board())) {
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  EXPECT_EQ(game.Board().m_nTileState, kTileSolved);
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(TileGameTest, TheHelperReplaysEveryHalfSecondToASolvedBoardThenLeaves) {
  ASSERT_TRUE(app.SetScript(0));
  StartAndReveal();
  ASSERT_TRUE(game.CanSolve());
  game.OnSolveTiles();
  const int calledAt = timers.now;
  // The plan's length fixes the timing, one replayed click every 500 ms.
  const std::size_t steps = game.SolverMoves().size();
  // The player's clicks are refused while the replay runs, and so is a new start, whose
  // shuffle would leave the plan behind.
  const TileBoard before = game.Board();
  game.ClickTile(CellPoint(0), false);
  EXPECT_FALSE(game.CanStart());
  game.OnTileStart();
  EXPECT_EQ(game.Board(), before);
  // Every replayed click but the last one; a resize halfway lays the board out again,
  // and the clicks after it land on the new layout.
  for (std::size_t i = 0; i + 1 < steps; ++i) {
    // Halfway through the plan the client changes size, and the later clicks must hit the cells of
    // the new layout.
    if (i == steps / 2) {
      view.client = {700, 520};
      game.LayoutTileBoard();
    }
    Tick();
  }
  // The first replayed click comes 500 ms after the call, so steps - 1 ticks end at calledAt +
  // (steps - 1) × 500; a plan of 9 clicks reaches 4000 ms.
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
  EXPECT_EQ(game.Layout(), LayoutFor(kTileWaiting)) << "the waiting picture stands in the middle";
}

TEST_F(TileGameTest, AReplayedClickWaitsWhileTheMenuIsOpen) {
  StartAndReveal();
  game.OnSolveTiles();
  menu.ToggleTopPage();
  const TileBoard before = game.Board();
  // Five firings with the menu open leave the board and the step unchanged while the timer keeps
  // running, so the replay goes on once the menu closes.
  for (int i = 0; i < 5; ++i) timers.FireNext([&](int id) { game.OnTimer(id); });
  EXPECT_EQ(game.Board(), before);
  EXPECT_EQ(game.SolverStep(), 0);
  EXPECT_TRUE(timers.IsRunning(kTileTimer));
  menu.Close();
  Run();
  EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
  EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(TileGameTest, TheHelperOnASolvedBoardLeavesTheWaitingPictureInTheMiddle) {
  // Called before the picture slides back, and halfway back.
  for (int after : {0, 800 + 4 * 55}) {
    SCOPED_TRACE(after);
    // The fixture lives through both rounds, so the first round's message is cleared.
    view.messages.clear();
    StartAndReveal();
    for (int target : ShortestClicks(game.Board())) {
      game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
    }
    // An `after` of 0 calls the helper before the slide back starts; 800 + 4 × 55 = 1020 ms is
    // four frames into it.
    RunTo(timers.now + after);
    ASSERT_TRUE(game.CanSolve());
    game.OnSolveTiles();
    // On a solved board the plan is two clicks: take tile 1 out at cell 0, then put it back
    // through the slot.
    EXPECT_EQ(game.SolverMoves(), (std::vector<int>{0, kParkingSlot}));
    Run();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, L"オタスケマン退場");
    EXPECT_EQ(game.Board().m_nTileState, kTileWaiting);
    EXPECT_TRUE(IsInOrder(game.Board()));
    EXPECT_EQ(game.Layout(), LayoutFor(kTileWaiting));
  }
}

TEST_F(TileGameTest, AResizeDuringTheSlideBackEndsItInTheNewMiddle) {
  StartAndReveal();
  for (int target : ShortestClicks(game.Board())) {
    game.ClickTile(target == kParkingSlot ? SlotPoint() : CellPoint(target), false);
  }
  RunTo(timers.now + 800 + 4 * 55);
  const int left = game.Layout().m_rcTileBoard.left;
  // The board stands between the playing and waiting places, so the slide back is under way.
  ASSERT_LT(left, LayoutFor(kTilePlaying).m_rcTileBoard.left);
  ASSERT_GT(left, LayoutFor(kTileWaiting).m_rcTileBoard.left);
  view.client = {1000, 700};
  game.LayoutTileBoard();
  // After the resize it is still between the two places of the new layout, not snapped to either
  // end.
  EXPECT_LT(game.Layout().m_rcTileBoard.left, LayoutFor(kTilePlaying).m_rcTileBoard.left);
  EXPECT_GT(game.Layout().m_rcTileBoard.left, LayoutFor(kTileWaiting).m_rcTileBoard.left);
  Run();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, L"よくできました");
  // Once the slide ends, the board stands in the new waiting place.
  EXPECT_EQ(game.Layout(), LayoutFor(kTileWaiting));
}

}  // namespace
}  // namespace brelio
