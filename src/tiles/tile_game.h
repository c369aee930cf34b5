#pragma once

// The tile game on the board: the board value and its layout, the picture, the slide to
// the right, the shuffle and the reveal, the player's clicks, the solved board's slide
// back and message, and the replay of the helper's plan. It runs on the board's two
// one-shot timers and draws into the board's back buffer through its view; it knows
// nothing of windows.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apple_menu/apple_menu.h"
#include "model/app_state.h"
#include "model/frame_state.h"
#include "platform/canvas.h"
#include "platform/crt_random.h"
#include "platform/message_box.h"
#include "platform/null_canvas.h"
#include "platform/sound.h"
#include "platform/timers.h"
#include "tiles/tile_board.h"
#include "tiles/tile_idioms.h"
#include "tiles/tile_layout.h"
#include "tiles/tile_motion.h"

namespace brelio {

// The board's timers: timer 1 runs the slides and the replay (and, in the card groups,
// the hints); timer 2 runs the reveal.
constexpr int kTileTimer = 1;
constexpr int kRevealTimer = 2;
constexpr int kReplayDelay = 500;
constexpr int kSolvedMessageTime = 10000;
constexpr int kHelperLeavesTime = 2000;
constexpr const wchar_t* kFanfare = L"Eomede.wav";
constexpr const wchar_t* kSolvedMessage = L"よくできました";
constexpr const wchar_t* kProgramError = L"program error";
// The helper's leaving, in hiragana and in kanji.
const wchar_t* HelperLeavesMessage(int kanaKanji);

// What the tile game asks of the board window.
class TileGameView {
 public:
  virtual ~TileGameView() = default;
  virtual Size ClientSize() const = 0;
  // Whether the board stands on the screen at its size yet: until then the game leaves
  // its set-up for later, since the picture is made for the board's height.
  virtual bool HasItsSize() const = 0;
  // The board's back buffer, and showing a changed part of it at once.
  virtual Canvas& BackBuffer() = 0;
  virtual void ShowRect(const Rect& rect) = 0;
  // Paints the whole board afresh.
  virtual void RedrawBoard() = 0;
  // Sets the frame's title for the current group and set.
  virtual void UpdateCaption() = 0;
  // The self-closing message dialog over the board; returns when it has closed.
  virtual void ShowMessage(const std::wstring& text, int milliseconds) = 0;
  // The board's background colour, which the tile board is drawn on.
  virtual Colour Background() const = 0;
};

// The tile game of the running game. The board that shows it attaches itself (its
// drawing, its timers, its message boxes); until it does, the game draws nothing, runs
// no timer and asks nothing.
class TileGame {
 public:
  // `app` tells the script of the texts, `frame` whether sounds are on, and `menu`
  // whether the on-board menu is open (a replayed click waits for it to close).
  TileGame(const AppState& app, const FrameState& frame, const AppleMenu& menu, Sound& sound, CrtRandom& random);
  ~TileGame();
  TileGame(const TileGame&) = delete;
  TileGame& operator=(const TileGame&) = delete;

  void AttachBoard(TileGameView& view, Timers& timers, MessageBoxes& messages);
  // Forgets the board (it is going away).
  void Detach();

  // Tiles in goal order, waiting; the helper's replay stops.
  void ResetTileBoard();
  // A new game of tile set `set` (0 to 3): resets the board, stops a running slide,
  // reveal or replay, titles the frame, sets the game up unless the board is not on the
  // screen at its size yet (SetUp is then left for later) and repaints the board. Returns
  // the questions chosen, for the caller to keep their records.
  std::optional<TilePick> NewGame(int set, const std::function<TileIdiom(int)>& idiomOf,
                                  const std::wstring& faceName);
  // Chooses the idioms, renders their picture and lays the board out, waiting.
  TilePick SetUp(int set, const std::function<TileIdiom(int)>& idiomOf, const std::wstring& faceName);
  bool NeedsSetUp() const { return m_bNeedTilePicture; }
  // The picture again in another face (the question font changed).
  void RenderPicture(const std::wstring& faceName);
  // Lays the board out for the client size now; nothing before the first set-up. A
  // picture on its way (the slide to the right or back to the middle) keeps the share of
  // its way it had gone, and goes on toward its end in the new layout.
  void LayoutTileBoard();
  // The tile board over the whole grid: the tile branch of the board's painting.
  void Paint(Canvas& canvas);

  // The start command (tool-bar button): refused unless CanStart.
  void OnTileStart();
  // In the tile group, unless the picture is sliding and turning over already, the board
  // is solved, or the helper's replay runs (a new shuffle would leave its plan behind).
  bool CanStart() const;
  // Whether the picture is on its way to the game: sliding, shuffled, turning over.
  bool Starting() const { return m_board.m_nTileState == kTileStarting; }
  // A left-button release at `point`; `replayed` marks the helper's own clicks, the only
  // ones taken while its replay runs. A click on the waiting picture starts the game;
  // clicks on a picture that is starting are not taken.
  void ClickTile(Point point, bool replayed);
  // The helper: plans at once and replays one click every 500 ms. Refused unless CanSolve.
  void OnSolveTiles();
  // In the tile group, once play has begun: not on the waiting picture, and not while the
  // picture slides and turns over, whose board is not yet the one played.
  bool CanSolve() const;
  // A tick of timer 1 or 2 in the tile group.
  void OnTimer(int id);

  const TileBoard& Board() const { return m_board; }
  const TileLayout& Layout() const { return m_layout; }
  const Canvas* Picture() const { return m_imgTiles.get(); }
  // The two questions the picture shows: idiom 0 (upper row) and idiom 1.
  const TilePick& PictureIdioms() const { return m_pick; }
  bool SolverRunning() const { return m_bSolverRunning; }
  bool SolverActive() const { return m_bSolverActive; }
  const std::vector<int>& SolverMoves() const { return m_solverMoves; }
  int SolverStep() const { return m_nSolverStep; }
  const TileReveal& Reveal() const { return m_reveal; }

 private:
  void Start();
  void SlideTick(bool toRight);
  void RevealTick();
  void ReplayTick();
  void SolverClick(int target);
  void DrawCells(int first, int last);
  Rect GridWithSlot() const;
  Size PictureSize() const;

  // Draws nothing, runs no timer and shows nothing while no board is attached.
  class Unattached : public TileGameView, public Timers, public MessageBoxes {
   public:
    Size ClientSize() const override { return {}; }
    bool HasItsSize() const override { return false; }
    Canvas& BackBuffer() override { return nowhere_; }
    void ShowRect(const Rect&) override {}
    void RedrawBoard() override {}
    void UpdateCaption() override {}
    void ShowMessage(const std::wstring&, int) override {}
    Colour Background() const override { return 0; }
    void Start(int, int) override {}
    void Stop(int) override {}
    bool IsRunning(int) const override { return false; }
    int Show(const std::wstring&, const std::wstring&, unsigned) override { return kIdOk; }

   private:
    NullCanvas nowhere_;
  };

  const AppState& app_;
  const FrameState& frame_;
  const AppleMenu& menu_;
  Sound& sound_;
  CrtRandom& random_;
  Unattached unattached_;
  TileGameView* view_ = &unattached_;
  Timers* timers_ = &unattached_;
  MessageBoxes* messages_ = &unattached_;
  TileBoard m_board;
  TileLayout m_layout;
  std::unique_ptr<Canvas> m_imgTiles;
  TilePick m_pick;
  std::array<TileHistory, kTileSets> m_recentPairs{};
  bool m_bNeedTilePicture = true;
  TileSlide m_slide;
  int m_nSlideFrom = kTileWaiting;  // the state whose layout the slide to the right set out from
  TileReveal m_reveal;
  // The board as it was shown before the shuffle, while the reveal turns it over.
  std::optional<TileBoard> m_shownBeforeShuffle;
  bool m_bSolverRunning = false;  // the player's clicks are refused
  bool m_bSolverActive = false;   // timer 1 replays the plan
  std::vector<int> m_solverMoves;
  int m_nSolverStep = 0;
};

}  // namespace brelio
