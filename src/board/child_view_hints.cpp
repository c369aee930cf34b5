// The board's hint commands and its timer: the hints run on the card game, the board
// redraws the cards they turn and keeps their timer going.

#include "board/child_view.h"
#include "model/command_ids.h"

namespace brelio {

void CChildView::OnHint(wxCommandEvent& event) {
  if (!session_.HintsOffered()) return;
  if (session_.CloseMenu()) RedrawBoard();
  ApplyHintStep(session_.StartHint(FromWxId(event.GetId())));
}

void CChildView::ApplyHintStep(const HintStep& step) {
  for (int card : step.redraw) RedrawCard(card);
  if (step.redrawBoard) RedrawBoard();
  if (step.nextTick > 0) timers_.Start(kBoardTimer, step.nextTick);
}

void CChildView::OnTimer(int id) { ApplyHintStep(session_.BoardTimerTick(id)); }

}  // namespace brelio
