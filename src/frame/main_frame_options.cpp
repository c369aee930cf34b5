// The main frame's window placement, its settings between runs and its view options:
// the voice switch, the small screen, the question font and the manual.
#include <wx/display.h>
#include <wx/fontdlg.h>
#include <wx/statusbr.h>

#include <functional>

#include "frame/main_frame.h"
#include "ranking/ranking_file.h"
#include "model/settings_keys.h"
#include "platform/frame_limits.h"
#include "platform/message_box.h"
#include "platform/toolkit_start.h"
#include "platform/wx_fonts.h"

namespace brelio {

void CMainFrame::ActivateFrame() {
  // The captions come first: the menu bar's width is part of the window's smallest size,
  // which its placement needs.
  RebuildMenuCaptions();
  RefreshMenuMarks();
  bool activate = true;
  if (m_bFirstActivate) {
    m_bFirstActivate = false;
    StartShow show = StartShow::Normal;
    bool restoreToMaximized = false;
    std::optional<WindowPlacement> placement = LoadPlacement(settings_);
    const Rect area = WorkArea();
    std::optional<Rect> stored;
    if (placement && FitsOnScreens(placement->normal, {area.left, area.top}, Screens())) {
      stored = placement->normal;
      show = StartShowOf(*placement);
      restoreToMaximized = placement->maximized;
    }
    normalRect_ = NormalRectOnWorkArea(stored);
    activate = show != StartShow::MinimizedNoActivate;
    PlaceAtNormalRect();
    // A window manager places a new window where it likes, and a window first shown
    // maximised or minimised has no normal size to come back to. So once the window is
    // managed and its real place known, it is put at its normal rectangle (now that the
    // manager's frame around it counts in its smallest size), and only after that request
    // has gone out does it change its state.
    RunOnceMapped(*this, [this, show, restoreToMaximized, stored] {
      CallAfter([this, show, restoreToMaximized, stored] {
        normalRect_ = NormalRectOnWorkArea(stored);
        PlaceAtNormalRect();
        CallAfter([this, show, restoreToMaximized] {
          if (show == StartShow::Maximized || restoreToMaximized) Maximize(true);
          if (show == StartShow::MinimizedNoActivate) Iconize(true);
        });
      });
    });
  }
  SizeBeforeFirstShow(*this);
  if (activate) Show(true);
  else ShowWithoutActivating();
}

Rect CMainFrame::NormalRectOnWorkArea(const std::optional<Rect>& stored) {
  const Rect area = WorkArea();
  const Size workArea{area.Width(), area.Height()};
  const Size smallest = SmallestFrameSize(*this, workArea.width);
  return stored ? GrowToSmallest(*stored, smallest, workArea) : brelio::SizeToWorkArea(workArea, smallest);
}

void CMainFrame::FitToMenuBar() {
  const Rect fitted = NormalRectOnWorkArea(normalRect_);
  if (fitted == normalRect_) return;
  normalRect_ = fitted;
  if (IsShown() && !IsMaximized() && !IsIconized()) PlaceAtNormalRect();
}

void CMainFrame::PlaceAtNormalRect() {
  Rect area = WorkArea();
  SetSize(area.left + normalRect_.left, area.top + normalRect_.top, normalRect_.Width(), normalRect_.Height());
}

Rect CMainFrame::WorkArea() const {
  int index = wxDisplay::GetFromWindow(this);
  wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
  return {area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
}

std::vector<ScreenArea> CMainFrame::Screens() {
  std::vector<ScreenArea> screens;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxDisplay display(i);
    const wxRect bounds = display.GetGeometry();
    const wxRect area = display.GetClientArea();
    screens.push_back({{bounds.GetLeft(), bounds.GetTop(), bounds.GetRight() + 1, bounds.GetBottom() + 1},
                       {area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1}});
  }
  return screens;
}

void CMainFrame::SizeToWorkArea() {
  normalRect_ = NormalRectOnWorkArea(std::nullopt);
  if (IsMaximized() || IsIconized()) {
    // The window frame changes with the state: size the window once it is back.
    Maximize(false);
    Iconize(false);
    CallAfter([this] {
      normalRect_ = NormalRectOnWorkArea(std::nullopt);
      PlaceAtNormalRect();
    });
  }
  PlaceAtNormalRect();
}

WindowPlacement CMainFrame::CurrentPlacement() const {
  WindowPlacement placement;
  placement.minimized = IsIconized();
  placement.maximized = !placement.minimized && IsMaximized();
  placement.normal = normalRect_;
  return placement;
}

void CMainFrame::RememberNormalRect() {
  if (IsMaximized() || IsIconized() || !IsShown()) return;
  Rect area = WorkArea();
  wxRect rect = GetRect();
  normalRect_ = {rect.x - area.left, rect.y - area.top, rect.x - area.left + rect.width,
                 rect.y - area.top + rect.height};
}

void CMainFrame::OnMove(wxMoveEvent& event) {
  RememberNormalRect();
  event.Skip();
}

void CMainFrame::OnVoice(wxCommandEvent&) {
  CloseBoardMenu();
  session_.ToggleVoice();
  RefreshMenuMarks();
}

void CMainFrame::OnSmallScreen(wxCommandEvent&) {
  CloseBoardMenu();
  SizeToWorkArea();
}

void CMainFrame::OnQuestionFont(wxCommandEvent&) {
  CloseBoardMenu();
  const FontSpec current = session_.QuestionFont();
  wxFontData data;
  data.SetInitialFont(ToWxFont(current));
  data.EnableEffects(false);
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return;
  session_.SetQuestionFont(FromWxFont(ChosenFont(dialog), current));
  m_wndView->RedrawBoard();
}

void CMainFrame::OnManual(wxCommandEvent&) {
  CloseBoardMenu();
  const std::wstring path = ManualPath(session_.App().ProgramFolder());
  if (!shell_->Open(path)) AppMessageBoxes().Show(ManualNotFoundText(path), kManualNoticeCaption, kMbOk);
}

void CMainFrame::SaveOnDestroy() {
  if (saved_) return;
  saved_ = true;
  settings_.WriteInt(kBarSection, kStatusBarValue, session_.Frame().StatusBarShown() ? 1 : 0);
  SaveSteps steps;
  steps.saveRanking = [this] { SaveRanking(session_.Ranking(), RankingFilePath(), AppMessageBoxes()); };
  steps.stopSound = [this] { sound_.Stop(); };
  SaveSettings(settings_, session_.SettingsToStore(), session_.App().RankingChanged(), CurrentPlacement(), steps);
}

}  // namespace brelio
