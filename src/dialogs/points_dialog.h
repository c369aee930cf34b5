#pragma once

// The points dialog at the end of a card game: it counts the number up to the score,
// then offers OK, and for a score that enters the ranking says so and has the frame draw
// a court card over the board.

#include "dialogs/game_dialog.h"
#include "game/points_counter.h"
#include "model/app_state.h"
#include "model/game_request.h"
#include "platform/timers.h"

class wxButton;
class wxStaticText;

namespace brelio {

class CMyPoints : public GameDialog {
 public:
  static constexpr int kTimerId = 2;

  // `board` is the window the dialog is centred over; `frame` draws the court card.
  // With `timers` null the dialog runs its own wx timer; tests pass fakes and call OnTimer.
  CMyPoints(wxWindow* board, GameRequestTarget& frame, const AppState& app, int score, bool qualifies,
            Timers* timers = nullptr);
  // One tick of the count.
  void OnTimer(int id) override;
  // Esc, the close box: stops the count and ends the dialog with Cancel.
  void OnCancel() override;

  const PointsCounter& Counter() const { return counter_; }
  wxStaticText* Heading() const { return m_stHeading; }
  wxStaticText* Number() const { return m_stNumber; }
  wxButton* OkButton() const { return m_btnOk; }

 private:
  void BuildControls();

  GameRequestTarget& frame_;
  const AppState& app_;
  PointsCounter counter_;
  wxFont m_fontNumber;
  wxFont m_fontLabel;
  wxButton* m_btnOk = nullptr;
  wxStaticText* m_stHeading = nullptr;
  wxStaticText* m_stNumber = nullptr;
  wxStaticText* m_stUnit = nullptr;
};

// Runs the points dialog modally over `board` and returns kIdOk or kIdCancel.
int ShowPointsDialog(wxWindow* board, GameRequestTarget& frame, const AppState& app, int score, bool qualifies);

}  // namespace brelio
