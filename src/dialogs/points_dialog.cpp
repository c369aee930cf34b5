/*
 * Builds the points dialog and drives its count with one one-shot timer. PointsCounter decides, on
 * each tick, whether the shown number changed, how long to wait before the next tick and whether
 * the count has finished. The OK button is laid out from the start but kept hidden until the count
 * ends. A qualifying score then also changes the heading and sends the frame its court card
 * request.
 */
#include "dialogs/points_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "platform/message_box.h"

namespace brelio {

CMyPoints::CMyPoints(wxWindow* board, GameRequestTarget& frame, const AppState& app, int score, bool qualifies,
                     Timers* timers)
    : GameDialog(board, PointsCaption(app.KanaKanji()), kTimerId, timers),
      frame_(frame),
      app_(app),
      counter_(score, qualifies) {
  SetFont(JapaneseDialogFont());
  m_fontNumber = EnlargedFont(GetFont(), 8);
  m_fontLabel = EnlargedFont(GetFont(), 2);
  BuildControls();
  CentreOverBoard(*this, board);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndWith(wxID_OK); }, wxID_OK);

  // The first delay comes from the counter, and each later one from its tick.
  StartTimer(counter_.Start());
}

void CMyPoints::BuildControls() {
  m_stHeading = new wxStaticText(this, 1009, PointsHeading(app_.KanaKanji(), false), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL);
  m_stHeading->SetFont(m_fontLabel);

  m_stNumber = new wxStaticText(this, 1010, counter_.NumberText(), wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  m_stNumber->SetFont(m_fontNumber);
  // Wide enough for "---" and for every value up to the score, so the number never
  // moves while it counts.
  wxSize widest = m_stNumber->GetTextExtent("---");
  // One '8' for each digit of the target: a target of 1234 measures "8888".
  wxSize digits = m_stNumber->GetTextExtent(wxString(wxString::Format("%d", counter_.Target()).length(), '8'));
  widest.IncTo(digits);
  m_stNumber->SetMinSize(widest);

  m_stUnit = new wxStaticText(this, 1011, kPointsUnit);
  m_stUnit->SetFont(m_fontLabel);

  m_btnOk = new wxButton(this, wxID_OK, "OK");
  m_btnOk->SetFont(m_fontLabel);
  GrowToAtLeast(*m_btnOk, DialogUnits(*this, 50, 14, 2, 2));
  m_btnOk->SetDefault();
  m_btnOk->Hide();

  auto* numberRow = new wxBoxSizer(wxHORIZONTAL);
  // A spacer as wide as the unit label balances the row, so the number sits centred across the
  // dialog.
  numberRow->AddSpacer(m_stUnit->GetBestSize().x);
  numberRow->Add(m_stNumber, wxSizerFlags(1).Center());
  numberRow->Add(m_stUnit, wxSizerFlags().Bottom());

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(DialogUnits(*this, 186, 134));
  column->Add(m_stHeading, wxSizerFlags().Expand().Border(wxALL, DialogUnits(*this, 7, 7).y));
  column->Add(numberRow, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, DialogUnits(*this, 10, 0).x));
  // Space for the hidden button is reserved, so showing it later does not resize the dialog.
  column->Add(m_btnOk, wxSizerFlags().Center().Border(wxALL, DialogUnits(*this, 7, 7).y).ReserveSpaceEvenIfHidden());
  SetSizerAndFit(column);
}

void CMyPoints::OnTimer(int id) {
  if (id != kTimerId) return;
  PointsCounter::Tick tick = counter_.OnTick();
  if (tick.numberChanged) m_stNumber->SetLabelText(counter_.NumberText());
  if (tick.finished) {
    // TimerFired is not called in this class, so the id is still marked running; StopTimer clears
    // the mark and stops the timer.
    StopTimer();
    m_btnOk->Show();
    Layout();
    if (counter_.Qualifies()) {
      m_stHeading->SetLabelText(PointsHeading(app_.KanaKanji(), true));
      // Sent only once the count has finished, and only for a qualifying score.
      SendCourtCardRequest(frame_);
    }
    return;
  }
  // When the delay is not positive, no next tick is scheduled.
  if (tick.nextDelay > 0) StartTimer(tick.nextDelay);
}

void CMyPoints::OnCancel() {
  // Stops the count so that no tick touches the controls after the dialog has ended.
  StopTimer();
  EndWith(wxID_CANCEL);
}

int ShowPointsDialog(wxWindow* board, GameRequestTarget& frame, const AppState& app, int score, bool qualifies) {
  CMyPoints dialog(board, frame, app, score, qualifies);
  return dialog.ShowModal() == wxID_OK ? kIdOk : kIdCancel;
}

}  // namespace brelio
