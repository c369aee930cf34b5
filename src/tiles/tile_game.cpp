/*
 * Runs the tile game over an attached board view. NewGame and SetUp choose two idioms, render
 * their picture and lay out a waiting board; a start then slides the grid right on timer 1,
 * shuffles the board and turns the cells over on timer 2 before play begins. Clicks change the
 * board value and redraw only the cells they touched, and a solving click slides the grid back and
 * shows a message. The helper plans every move at once and replays them as clicks on timer 1, and
 * OnTimer gives that replay priority over any slide.
 */
#include "tiles/tile_game.h"

#include <algorithm>

#include "tiles/tile_drawing.h"
#include "tiles/tile_shuffle.h"
#include "tiles/tile_solver.h"

namespace brelio {

// Any value other than 0 selects the second text.
const wchar_t* HelperLeavesMessage(int kanaKanji) {
  return kanaKanji == 0 ? L"オタスケマンたいじょう" : L"オタスケマン退場";
}

// view_, timers_ and messages_ start at the do-nothing unattached_ member, so calls before
// AttachBoard draw, time and show nothing.
TileGame::TileGame(const AppState& app, const FrameState& frame, const AppleMenu& menu, Sound& sound,
                   CrtRandom& random)
    : app_(app), frame_(frame), menu_(menu), sound_(sound), random_(random) {}

TileGame::~TileGame() = default;

void TileGame::AttachBoard(TileGameView& view, Timers& timers, MessageBoxes& messages) {
  view_ = &view;
  timers_ = &timers;
  messages_ = &messages;
}

// Pointing back at unattached_ rather than at null keeps every later call well defined once the
// board is gone.
void TileGame::Detach() {
  view_ = &unattached_;
  timers_ = &unattached_;
  messages_ = &unattached_;
}

void TileGame::ResetTileBoard() {
  // Clearing both solver flags ends a replay, since OnTimer only replays while m_bSolverActive is
  // set.
  m_bSolverRunning = false;
  m_bSolverActive = false;
  m_board = brelio::ResetTileBoard();
  m_shownBeforeShuffle.reset();
}

std::optional<TilePick> TileGame::NewGame(int set, const std::function<TileIdiom(int)>& idiomOf,
                                          const std::wstring& faceName) {
  ResetTileBoard();
  // A reveal still running would go on turning cells of the new picture and end by
  // setting a game in progress on an unshuffled board.
  timers_->Stop(kTileTimer);
  timers_->Stop(kRevealTimer);
  m_reveal = {};
  view_->UpdateCaption();
  std::optional<TilePick> pick;
  // pick stays empty when the view has not got its size yet; nothing is then chosen or rendered.
  if (view_->HasItsSize()) pick = SetUp(set, idiomOf, faceName);
  view_->RedrawBoard();
  return pick;
}

TilePick TileGame::SetUp(int set, const std::function<TileIdiom(int)>& idiomOf, const std::wstring& faceName) {
  // Cleared first because RenderPicture and LayoutTileBoard both return at once while it is set.
  m_bNeedTilePicture = false;
  m_board.m_nTileState = kTileWaiting;
  // set is clamped to 0..kTileSets - 1, so an out-of-range set shares the nearest end's history;
  // for example, set 7 uses set 3's.
  m_pick = ChooseTileIdioms(m_recentPairs[static_cast<std::size_t>(std::clamp(set, 0, kTileSets - 1))], random_, idiomOf);
  // The pick is used after the message anyway: the last pair drawn, with its repeated characters,
  // goes into the picture.
  if (m_pick.gaveUp) messages_->Show(kProgramError, L"", kMbOk);
  RenderPicture(faceName);
  ResetTileBoard();
  LayoutTileBoard();
  return m_pick;
}

void TileGame::RenderPicture(const std::wstring& faceName) {
  const Size client = view_->ClientSize();
  // No picture is made while the client is 0 wide, as with unattached_, which reports an empty
  // size.
  if (client.width == 0 || m_bNeedTilePicture) return;
  m_imgTiles.reset();
  m_imgTiles = RenderTilePicture(view_->BackBuffer(), m_pick.chars, faceName, client.height);
}

Size TileGame::PictureSize() const { return m_imgTiles ? m_imgTiles->GetSize() : Size{}; }

void TileGame::LayoutTileBoard() {
  if (m_bNeedTilePicture) return;
  const Size client = view_->ClientSize(), picture = PictureSize();
  const int state = m_board.m_nTileState;
  // Only the two moving states need the slide carried over; every other state lays out at its
  // resting place.
  if (state != kTileStarting && state != kTileSolved) {
    m_layout = brelio::LayoutTileBoard(client, picture, state);
    return;
  }
  // The picture slides to the right when starting, and back to the middle once solved.
  const TileLayout from = brelio::LayoutTileBoard(client, picture, state == kTileStarting ? m_nSlideFrom : kTilePlaying);
  const TileLayout to = brelio::LayoutTileBoard(client, picture, state == kTileStarting ? kTilePlaying : kTileWaiting);
  // RetargetSlide maps the old left edge to the same share of the new way, and the from layout is
  // shifted by the difference so cells and slot stay with the grid.
  const int left = RetargetSlide(m_slide, m_layout.m_rcTileBoard.left, from.m_rcTileBoard.left, to.m_rcTileBoard.left);
  m_layout = MovedTileLayout(from, left - from.m_rcTileBoard.left);
}

void TileGame::Paint(Canvas& canvas) {
  if (m_bNeedTilePicture) return;
  // A repaint during the reveal shows the cells still to be turned as they were.
  const TileBoard shown = m_board.m_nTileState == kTileStarting && m_shownBeforeShuffle
                              ? RevealShown(*m_shownBeforeShuffle, m_board, m_reveal)
                              : m_board;
  DrawTileBoard(canvas, {shown, m_layout, m_imgTiles.get(), view_->Background()}, 0, kTileCells - 1);
}

Rect TileGame::GridWithSlot() const {
  const Rect& grid = m_layout.m_rcTileBoard;
  // Reaching one cell width to the left covers the parking slot, which LayoutTileBoard places just
  // left of the grid.
  return {grid.left - m_layout.m_nTileCellWidth, grid.top, grid.right, grid.bottom};
}

void TileGame::DrawCells(int first, int last) {
  DrawTileBoard(view_->BackBuffer(), {m_board, m_layout, m_imgTiles.get(), view_->Background()}, first, last);
  view_->ShowRect(GridWithSlot());
}

bool TileGame::CanStart() const {
  const int state = m_board.m_nTileState;
  return frame_.Group() == kTileGroup && state != kTileStarting && state != kTileSolved && !m_bSolverActive;
}

bool TileGame::CanSolve() const {
  const int state = m_board.m_nTileState;
  return frame_.Group() == kTileGroup && state != kTileWaiting && state != kTileStarting;
}

void TileGame::OnTileStart() {
  if (CanStart()) Start();
}

void TileGame::Start() {
  // Both counters are cleared so the first SlideTick works out a fresh target and the reveal
  // starts again at cell 0.
  m_reveal = {};
  m_slide.m_nSlideTick = 0;
  // Kept so that a resize during the slide lays out from the state the slide set out from.
  m_nSlideFrom = m_board.m_nTileState;
  m_board.m_nTileState = kTileStarting;
  timers_->Start(kTileTimer, kSlideFirstDelay);
}

void TileGame::ClickTile(Point point, bool replayed) {
  const int state = m_board.m_nTileState;
  if (state == kTileSolved) return;
  const int target = TileClickTarget(m_layout, point, state);
  if (state == kTileWaiting) {
    // Any cell of the waiting picture starts the game; a miss does nothing.
    if (target >= 0) Start();
    return;
  }
  // While the helper runs, only its own replayed clicks get through.
  if (m_bSolverRunning && !replayed) return;
  const TileClick click = Click(m_board, target);
  switch (click.kind) {
    case TileClick::PutBack:
      if (click.solved) {
        // The fanfare plays only for a solve by the player, with sounds on.
        if (frame_.Voice() && !m_bSolverActive) sound_.Play(kFanfare, kSoundAsync | kSoundNoDefault);
        m_bSolverRunning = false;
        // After a helper's solve m_bSolverActive is still set, so this tick goes to ReplayTick
        // rather than to the slide back; tick 0 makes a slide's first tick work out its target.
        timers_->Start(kTileTimer, kSlideBackDelay);
        m_slide.m_nSlideTick = 0;
      }
      view_->RedrawBoard();
      break;
    case TileClick::TakeOut:
    case TileClick::Slide:
      DrawCells(click.first, click.last);
      break;
    default:
      break;
  }
}

void TileGame::OnSolveTiles() {
  if (!CanSolve()) return;
  // The whole plan is made now from the current board; each tick then replays one move.
  m_solverMoves = Plan(m_board);
  m_nSolverStep = 0;
  m_bSolverRunning = true;
  m_bSolverActive = true;
  timers_->Start(kTileTimer, kReplayDelay);
}

void TileGame::OnTimer(int id) {
  // Each timer is stopped on its tick, and a handler restarts it only when it needs another tick.
  timers_->Stop(id);
  if (id == kRevealTimer) {
    RevealTick();
    return;
  }
  if (id != kTileTimer) return;
  // The replay comes first: whatever else ran on timer 1 gives way to it.
  if (m_bSolverActive) {
    ReplayTick();
  } else if (m_board.m_nTileState == kTileSolved) {
    SlideTick(false);
  } else if (m_board.m_nTileState == kTileStarting) {
    SlideTick(true);
  }
}

void TileGame::SlideTick(bool toRight) {
  // The first tick of the slide back repaints the solved board before anything moves.
  if (!toRight && m_slide.m_nSlideTick == 0) view_->RedrawBoard();
  bool ended = false;
  Rect grid = m_layout.m_rcTileBoard;
  if (brelio::SlideTick(m_slide, grid, view_->ClientSize().width, toRight, ended)) {
    // The layout is shifted by the grid's own dx, so hit tests match what is drawn.
    m_layout = MovedTileLayout(m_layout, grid.left - m_layout.m_rcTileBoard.left);
    view_->RedrawBoard();
  }
  if (!ended) {
    timers_->Start(kTileTimer, kSlideFrameDelay);
  } else if (toRight) {
    // The board as it was shown is kept, so a repaint during the reveal can show the unturned
    // cells unchanged.
    m_shownBeforeShuffle = m_board;
    ShuffleTiles(m_board, random_);
    timers_->Start(kRevealTimer, kRevealFirstDelay);
  } else {
    view_->RedrawBoard();
    // ShowMessage returns only once the dialog has closed, so m_bSolverActive, and with it the
    // refusal of Start, lasts until then.
    view_->ShowMessage(kSolvedMessage, kSolvedMessageTime);
    m_bSolverActive = false;
  }
}

void TileGame::RevealTick() {
  const RevealFrame frame = brelio::RevealTick(m_reveal, m_board);
  if (!frame.finished) {
    DrawRevealTile(view_->BackBuffer(), {m_board, m_layout, m_imgTiles.get(), view_->Background()}, frame.cell,
                   frame.pictureCell);
    view_->ShowRect(DrawnCell(m_layout.m_rcTileBoard, frame.cell));
    timers_->Start(kRevealTimer, kRevealFrameDelay);
    return;
  }
  m_bSolverRunning = false;
  m_bSolverActive = false;
  // Play begins only here, after the last cell has turned; the layout is then redone for playing,
  // which centres grid and slot together.
  m_board.m_nTileState = kTilePlaying;
  m_shownBeforeShuffle.reset();
  m_slide.m_nSlideTick = 0;
  LayoutTileBoard();
  view_->RedrawBoard();
}

void TileGame::ReplayTick() {
  // A replayed click never goes into the on-board menu: it waits until the menu closes.
  if (menu_.IsOpen()) {
    // The step is not advanced, so the same click is tried again after another delay.
    timers_->Start(kTileTimer, kReplayDelay);
    return;
  }
  if (m_nSolverStep < static_cast<int>(m_solverMoves.size())) {
    SolverClick(m_solverMoves[static_cast<std::size_t>(m_nSolverStep)]);
    ++m_nSolverStep;
    timers_->Start(kTileTimer, kReplayDelay);
    return;
  }
  // After the last move the board goes back to waiting, whether or not the plan solved it.
  view_->ShowMessage(HelperLeavesMessage(app_.KanaKanji()), kHelperLeavesTime);
  m_bSolverActive = false;
  m_board.m_nTileState = kTileWaiting;
  // The waiting picture stands in the middle, wherever the game left the board.
  LayoutTileBoard();
  view_->RedrawBoard();
}

void TileGame::SolverClick(int target) {
  Point point;
  // A target that ReplayPoint rejects is skipped, and ReplayTick still counts the step.
  if (ReplayPoint(m_layout, target, point)) ClickTile(point, true);
}

}  // namespace brelio
