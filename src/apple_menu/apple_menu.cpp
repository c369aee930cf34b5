#include "apple_menu/apple_menu.h"

#include "model/command_ids.h"

namespace brelio {

namespace {

MenuOutcome Outcome(MenuAction action, int button = -1) { return {action, button, 0, false}; }

}  // namespace

AppleMenuButtons AppleMenu::Buttons(const AppleMenuSource& source) const {
  return FillAppleMenuButtons(m_nMenuPage, source, m_layout);
}

MenuOutcome AppleMenu::Toggle(int page) {
  if (IsOpen()) return Close();
  m_bMenuPanel = true;
  m_nMenuPage = page;
  m_nPressedButton = -1;
  return Outcome(MenuAction::Open);
}

MenuOutcome AppleMenu::ToggleTopPage() { return Toggle(kTopMenuPage); }

MenuOutcome AppleMenu::ToggleGroupPage(int group) { return Toggle(PageOfGroup(group)); }

MenuOutcome AppleMenu::Close() {
  if (!IsOpen()) return Outcome(MenuAction::Swallow);
  m_bMenuPanel = false;
  m_nMenuPage = kTopMenuPage;
  m_nPressedButton = -1;
  return Outcome(MenuAction::Close);
}

int AppleMenu::GridButtonAt(const AppleMenuButtons& buttons, Point point) const {
  for (int i = 0; i < kMenuGridButtons; ++i) {
    if (buttons.button[i].rect.HoldsWithEdges(point)) return i;
  }
  return -1;
}

MenuOutcome AppleMenu::OnButtonDown(Point point, const AppleMenuSource& source) {
  if (!IsOpen()) return Outcome(MenuAction::PassOn);
  const AppleMenuButtons buttons = Buttons(source);
  const int hit = GridButtonAt(buttons, point);
  if (hit >= 0) {
    // A grey button, or an empty cell, takes the click and does nothing with it.
    if (buttons.button[hit].enabled == 0) return Outcome(MenuAction::Swallow);
    m_nPressedButton = hit;
    return Outcome(MenuAction::Press, hit);
  }
  if (m_nMenuPage != kTopMenuPage && buttons.button[kBackArrowButton].rect.HoldsWithEdges(point)) {
    m_nPressedButton = kBackArrowButton;
    return Outcome(MenuAction::Press, kBackArrowButton);
  }
  return Outcome(MenuAction::Swallow);
}

MenuOutcome AppleMenu::OnPointerMove(Point point, const AppleMenuSource& source) {
  if (!IsOpen() || m_nPressedButton == -1) return Outcome(MenuAction::PassOn);
  const AppleMenuButtons buttons = Buttons(source);
  int hit = -1;
  for (int i = 0; i < buttons.count; ++i) {
    Rect rect = buttons.button[i].rect;
    // The pressed button is drawn sunk onto its shadow: that is where the pointer is.
    if (i == m_nPressedButton) rect = rect.Offset(rect.Width() / 20, rect.Width() / 20);
    if (!rect.HoldsWithEdges(point)) continue;
    if (buttons.button[i].enabled == 0) return Outcome(MenuAction::Swallow);
    hit = i;
    break;
  }
  if (hit == -1) {
    // Only the arrow's right half is drawn: the half-disc.
    const Rect& arrow = buttons.button[kBackArrowButton].rect;
    if (arrow.HoldsWithEdges(point) && point.x >= (arrow.left + arrow.right) / 2) hit = kBackArrowButton;
  }
  if (hit == m_nPressedButton) return Outcome(MenuAction::Swallow);
  const int released = m_nPressedButton;
  m_nPressedButton = -1;
  return Outcome(MenuAction::Release, released);
}

MenuOutcome AppleMenu::OnButtonUp(Point point, const AppleMenuSource& source) {
  if (!IsOpen()) return Outcome(MenuAction::PassOn);
  // A release ends the press whatever it does, so a release that comes without a press
  // of its own (the second half of a fast double click) never runs a command again.
  const int pressed = m_nPressedButton;
  m_nPressedButton = -1;
  if (!m_layout.panel.HoldsWithEdges(point)) return Close();
  const MenuOutcome nothing = pressed >= 0 ? Outcome(MenuAction::Release, pressed) : Outcome(MenuAction::Swallow);
  const AppleMenuButtons buttons = Buttons(source);
  const int hit = GridButtonAt(buttons, point);
  if (hit >= 0) {
    const AppleMenuButton& button = buttons.button[hit];
    if (button.enabled == 0 || button.commandId == 0 || hit != pressed) return nothing;
    if (m_nMenuPage == kTopMenuPage) {
      m_nMenuPage = PageOfTopButton(hit);
      return Outcome(MenuAction::Page);
    }
    // The script switch keeps the menu open: the frame shows it again in the other script.
    const bool staysOpen = button.commandId == ID_KANA_KANJI;
    if (!staysOpen) Close();
    return {MenuAction::Command, -1, button.commandId, staysOpen};
  }
  if (m_nMenuPage != kTopMenuPage && pressed == kBackArrowButton &&
      buttons.button[kBackArrowButton].rect.HoldsWithEdges(point)) {
    m_nMenuPage = kTopMenuPage;
    return Outcome(MenuAction::Page);
  }
  return nothing;
}

}  // namespace brelio
