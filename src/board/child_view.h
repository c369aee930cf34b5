#pragma once

// The board window: the one client window of the main frame. It owns the game's board
// state (the question set, the card game) and one back buffer of its client size, into
// which every picture of the board is drawn; the window shows that buffer.

#include <wx/menu.h>
#include <wx/window.h>

#include <array>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "board/card_game.h"
#include "board/card_layout.h"
#include "board/question_set.h"
#include "frame/frame_state.h"
#include "frame/game_request.h"
#include "platform/cairo_canvas.h"
#include "platform/config.h"
#include "platform/sound.h"
#include "platform/wx_services.h"

namespace brelio {

class CChildView : public wxWindow, public CardGameView, public GameRequestTarget {
 public:
  // Builds the board's start state; the window itself is made by Create(). `frame` is
  // the frame's state, which the board reads whenever it needs it and never copies.
  CChildView(AppState& app, Sound& sound, const FrameState& frame, const Config& settings);
  ~CChildView() override;

  // Creates the window as the frame's client pane.
  bool Create(wxWindow* parent);

  // The board's game state.
  CardGame& Game() { return game_; }
  QuestionSet& Questions() { return questions_; }
  void SetGameEndDialogs(GameEndDialogs& dialogs) { dialogs_ = &dialogs; }

  // Paints the whole board into `canvas`.
  void PaintBoard(Canvas& canvas);
  // Repaints the whole board at once (the back buffer, then the window).
  void RedrawBoard() override;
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

  // GameRequestTarget: REQ_SPEAK reads a text aloud; other codes are ignored.
  int OnGameRequest(int code, std::intptr_t param) override;

  // The board's back buffer (what the window shows); drawing into it and calling
  // ShowRect makes the change visible.
  Canvas& BackBuffer();
  void ShowRect(const Rect& rect);

  const FontSpec& QuestionFont() const { return m_lfQuestion; }
  void SetQuestionFont(const FontSpec& font) { m_lfQuestion = font; }
  Colour BackgroundColour() const { return m_crBackground; }
  const CardLayout& Layout() const { return layout_; }
  int m_bNeedTilePicture = 1;

 private:
  void InitQuestionFont();
  void LayoutCards();
  void DrawCards(Canvas& canvas);
  void DrawCardOn(Canvas& canvas, int card);
  void DrawProgressOn(Canvas& canvas);
  // Whether a face-up card carries the red half mark.
  bool ShowsHalfMark(int card) const;
  void EnsureBackBuffer();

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
  void OnUpdateHint(wxUpdateUIEvent& event);
  void OnUpdateRanking(wxUpdateUIEvent& event);

  AppState& app_;
  Sound& sound_;
  const FrameState& frame_;
  const Config& settings_;
  GameEndDialogs* dialogs_ = &NoGameEndDialogs();
  // Forwards the game's end-of-game requests to whatever dialogs are installed now.
  class DialogsProxy : public GameEndDialogs {
   public:
    explicit DialogsProxy(CChildView& view) : view_(view) {}
    int ShowPointsDialog(int score, bool qualifies) override;
    void ShowRankingDialog(int group, int set, int score) override;

   private:
    CChildView& view_;
  } dialogsProxy_{*this};

  std::wstring questionFolder_;
  QuestionSet questions_;
  WxTimers timers_;
  CardGame game_;
  CardLayout layout_;
  FontSpec m_lfQuestion;
  Colour m_crBackground = 0;
  wxMenu m_menuLookup;
  std::unique_ptr<CairoCanvas> buffer_;

  // The tile game's memory of the idiom pairs it showed, per tile set.
  std::array<std::array<int, 10>, 4> tileHistory_{};
  std::array<int, 4> tileHistoryPosition_{};
  bool tilePictureMade_ = false;
};

}  // namespace brelio
