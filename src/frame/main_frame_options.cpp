// The main frame's window placement, its settings between runs and its view options:
// the voice switch, the small screen, the question font and the manual.
#include <wx/display.h>
#include <wx/statusbr.h>

#include "frame/main_frame.h"
#include "frame/settings_keys.h"

namespace brelio {

void CMainFrame::ActivateFrame() {
  if (m_bFirstActivate == 1) {
    m_bFirstActivate = 0;
    std::optional<WindowPlacement> placement = LoadPlacement(settings_);
    if (!placement) {
      SizeToWorkArea();
    } else {
      Rect area = WorkArea();
      normalRect_ = placement->normal;
      SetSize(area.left + normalRect_.left, area.top + normalRect_.top, normalRect_.Width(), normalRect_.Height());
      switch (StartShowOf(*placement)) {
        case StartShow::MinimizedNoActivate:
          if (placement->maximized) Maximize(true);
          Iconize(true);
          break;
        case StartShow::Maximized:
          Maximize(true);
          break;
        case StartShow::Normal:
          break;
      }
    }
  }
  RebuildMenuCaptions();
  RefreshMenuMarks();
  Show(true);
}

Rect CMainFrame::WorkArea() const {
  int index = wxDisplay::GetFromWindow(this);
  wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
  return {area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
}

void CMainFrame::SizeToWorkArea() {
  Rect area = WorkArea();
  Rect target = brelio::SizeToWorkArea({area.Width(), area.Height()});
  if (IsMaximized()) Maximize(false);
  if (IsIconized()) Iconize(false);
  normalRect_ = target;
  SetSize(area.left + target.left, area.top + target.top, target.Width(), target.Height());
}

WindowPlacement CMainFrame::CurrentPlacement() const {
  WindowPlacement placement;
  placement.minimized = IsIconized();
  placement.maximized = !placement.minimized && IsMaximized();
  placement.normal = normalRect_;
  return placement;
}

void CMainFrame::OnMove(wxMoveEvent& event) {
  if (!IsMaximized() && !IsIconized() && IsShown()) {
    Rect area = WorkArea();
    wxRect rect = GetRect();
    normalRect_ = {rect.x - area.left, rect.y - area.top, rect.x - area.left + rect.width,
                   rect.y - area.top + rect.height};
  }
  event.Skip();
}

void CMainFrame::OnVoice(wxCommandEvent&) {
  CloseBoardMenu();
  int on = state_.m_bVoice == 1 ? 0 : 1;
  state_.m_bVoice = on;
  m_wndView->Game().m_bSoundOn = on;
  RefreshMenuMarks();
}

void CMainFrame::OnSmallScreen(wxCommandEvent&) {
  CloseBoardMenu();
  SizeToWorkArea();
}

void CMainFrame::OnQuestionFont(wxCommandEvent&) { CloseBoardMenu(); }

void CMainFrame::OnManual(wxCommandEvent&) { CloseBoardMenu(); }

void CMainFrame::SaveOnDestroy() {
  if (saved_) return;
  saved_ = true;
  settings_.WriteInt(kBarSection, kStatusBarValue, GetStatusBar() != nullptr && GetStatusBar()->IsShown() ? 1 : 0);
  SaveSteps steps;
  steps.saveRanking = [] {};
  steps.stopSound = [this] { sound_.Stop(); };
  SaveSettings(settings_, app_, state_, m_wndView->QuestionFont(), CurrentPlacement(), steps);
}

}  // namespace brelio
