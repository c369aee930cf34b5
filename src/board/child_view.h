#pragma once

// The board window: the one client window of the main frame. It shows and drives the
// running game, whose state (the question set, the card and tile games, the on-board
// menu) the game session keeps, and it owns one back buffer of its client size, into
// which every picture of the board is drawn; the window shows that buffer.

#include <wx/menu.h>
#include <wx/window.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "apple_menu/apple_menu_painter.h"
#include "game/card_game.h"
#include "game/game_session.h"
#include "model/game_request.h"
#include "platform/cairo_canvas.h"
#include "platform/config.h"
#include "platform/sound.h"
#include "platform/wx_services.h"

namespace brelio {

class CChildView : public wxWindow, public CardGameView, public TileGameView, public GameRequestTarget {
 public:
  // Makes the board window as `parent`'s client pane, with its start state over the
  // running game, which it then shows and drives.
  CChildView(wxWindow* parent, GameSession& session, const Config& settings);
  ~CChildView() override;

  // False when the window system could not make the board's window: such a board shows
  // nothing and is not attached to the game.
  bool HasWindow() const { return GetHandle() != nullptr; }

  // The running game's card game.
  CardGame& Game() { return game_; }

  // Paints the whole board into `canvas`.
  void PaintBoard(Canvas& canvas);
  // Repaints the whole board at once (the back buffer, then the window).
  void RedrawBoard() override;

  // TileGameView: the tile game draws into the back buffer too.
  Size ClientSize() const override;
  bool HasItsSize() const override;
  void ShowMessage(const std::wstring& text, int milliseconds) override;
  Colour Background() const override { return m_crBackground; }
  // Draws a court card chosen at random over the board; it stays until the board is
  // next redrawn.
  void DrawCourtCard();

  // CardGameView: each draws into the back buffer and shows the change at once, so that
  // a card turned before a synchronous sound is on the screen while the sound plays.
  void DrawCard(int card) override;
  void RedrawCard(int card) override;
  void EraseCard(int card) override;
  void DrawCardBack(int card, bool pressed) override;
  void DrawProgress() override;
  void UpdateCaption() override;

  // GameRequestTarget: a speak request reads its text aloud; others are ignored.
  int OnGameRequest(const GameRequest& request) override;

  // The board's back buffer (what the window shows); drawing into it and calling
  // ShowRect makes the change visible.
  Canvas& BackBuffer() override;
  void ShowRect(const Rect& rect) override;

  Colour BackgroundColour() const { return m_crBackground; }
  // Runs `action` once, when the board's first paint is on its way to the screen: work
  // that the first picture does not need waits for it.
  void AfterFirstPaint(std::function<void()> action) { afterFirstPaint_ = std::move(action); }

 private:
  void DrawCards(Canvas& canvas);
  void DrawCardOn(Canvas& canvas, int card);
  void DrawProgressOn(Canvas& canvas);
  // Makes the back buffer at the client size and paints it, unless it has that size
  // already; true when it was painted.
  bool EnsureBackBuffer();
  // The tile game is set up when the board first has a size to show it in, never while
  // painting: its set-up may show a message box.
  void SetUpTileGameLater();

  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLButtonDown(wxMouseEvent& event);
  void OnLButtonUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnTimer(int id);
  void OnRanking(wxCommandEvent& event);
  void OnAppleMenu(wxCommandEvent& event);
  void OnModeMenu(wxCommandEvent& event);
  void OnHint(wxCommandEvent& event);
  // Greys the board's own commands (the ranking, the hints) as the game takes them.
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnRButtonDown(wxMouseEvent& event);
  // The dictionary pop-up with its one item labelled `label`, at client point `point`.
  void ShowLookupMenu(const std::wstring& label, wxPoint point);
  int LookupMenuHeight();

  // --- the on-board menu (child_view_menu.cpp) ---------------------------------------
  // Does what the menu's answer to an event asks: press feedback, a repaint, a command.
  void ApplyMenuOutcome(const MenuOutcome& outcome);
  // A command chosen in the menu: the ranking here, every other one through the frame.
  void ExecuteAppleMenuCommand(int commandId);
  void ShowRanking();

  // --- the hints (child_view_hints.cpp) -------------------------------------------------
  // Redraws what a hint changed and arms timer 1 for its next step.
  void ApplyHintStep(const HintStep& step);

  GameSession& session_;
  const FrameState& frame_;
  const Config& settings_;
  CardGame& game_;
  WxTimers timers_;
  Colour m_crBackground = 0;
  wxMenu m_menuLookup;
  std::unique_ptr<CairoCanvas> buffer_;
  TileGame& tiles_;
  bool tileSetUpQueued_ = false;
  AppleMenuDrawing menuDrawing_;
  std::function<void()> afterFirstPaint_;
};

}  // namespace brelio
