// The board's on-board menu: the tool-bar buttons that open and close it, what its
// answers to the mouse ask of the window, and the commands chosen in it.

#include "board/child_view.h"
#include "dialogs/ranking_dialog.h"
#include "model/command_ids.h"

namespace brelio {

void CChildView::ApplyMenuOutcome(const MenuOutcome& outcome) {
  switch (outcome.action) {
    case MenuAction::PassOn:
    case MenuAction::Swallow:
      return;
    case MenuAction::Press:
    case MenuAction::Release: {
      // One cell copied from a picture made when the menu was painted: nothing redraws.
      const AppleMenu& menu = session_.Menu();
      const Rect changed = DrawAppleMenuButton(BackBuffer(), outcome.button, outcome.action == MenuAction::Press,
                                               menu.Layout(), menu.Page(), menuDrawing_);
      if (!changed.IsEmpty()) ShowRect(changed);
      return;
    }
    case MenuAction::Open:
    case MenuAction::Close:
    case MenuAction::Page:
      RedrawBoard();
      return;
    case MenuAction::Command:
      if (!outcome.menuStaysOpen) RedrawBoard();
      ExecuteAppleMenuCommand(outcome.commandId);
      return;
  }
}

void CChildView::ExecuteAppleMenuCommand(int commandId) {
  if (commandId == ID_RANKING) {
    ShowRanking();
    return;
  }
  // The frame runs it as its menu bar would, before this returns.
  if (auto* frame = dynamic_cast<GameRequestTarget*>(GetParent())) SendMenuCommand(*frame, commandId);
}

void CChildView::ShowRanking() {
  // Refused where its items are grey: the tile game keeps no ranking.
  if (!session_.CommandEnabled(ID_RANKING)) return;
  if (session_.CloseMenu()) RedrawBoard();
  ShowRankingDialog(this, *this, session_, settings_, frame_.Group(), frame_.CurrentSet(), false, 0);
}

void CChildView::OnRanking(wxCommandEvent&) { ShowRanking(); }

void CChildView::OnAppleMenu(wxCommandEvent&) { ApplyMenuOutcome(session_.ToggleMenu()); }

void CChildView::OnModeMenu(wxCommandEvent&) { ApplyMenuOutcome(session_.ToggleGroupMenu()); }

}  // namespace brelio
