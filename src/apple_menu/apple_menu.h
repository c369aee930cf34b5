#pragma once

// The on-board menu's own state (whether it is open, the page it shows, the pressed
// button and where it lies on the board) and the board's mouse dispatch while the menu
// is open. Each event changes that state and says what the board has to do about it;
// nothing here draws or runs a command. While the menu is closed every event goes on to
// the game.

#include "apple_menu/apple_menu_layout.h"
#include "apple_menu/apple_menu_pages.h"
#include "platform/geometry.h"

namespace brelio {

enum class MenuAction {
  PassOn,   // the menu is closed: the event goes to the game on the board
  Swallow,  // the menu took the event and nothing changes
  Press,    // draw `button` pressed
  Release,  // draw `button` raised again: the pointer left it
  Open,     // the menu opened at its page: repaint the board
  Close,    // the menu closed: repaint the board
  Page,     // the menu shows another page: repaint the board
  Command,  // run `commandId`; the menu closed first unless `menuStaysOpen`
};

struct MenuOutcome {
  MenuAction action = MenuAction::Swallow;
  int button = -1;
  int commandId = 0;
  bool menuStaysOpen = false;
  friend bool operator==(const MenuOutcome&, const MenuOutcome&) = default;
};

class AppleMenu {
 public:
  // The board's size changed.
  void SetClientSize(Size client) { m_layout = LayoutAppleMenu(client); }
  const AppleMenuLayout& Layout() const { return m_layout; }

  bool IsOpen() const { return m_bMenuPanel; }
  int Page() const { return m_nMenuPage; }
  int PressedButton() const { return m_nPressedButton; }
  // The buttons of the page shown, laid out at the board's size.
  AppleMenuButtons Buttons(const AppleMenuSource& source) const;

  // The red apple of the tool bar: opens the top page, or closes the menu.
  MenuOutcome ToggleTopPage();
  // The green apple: opens the page of game group `group`, or closes the menu.
  MenuOutcome ToggleGroupPage(int group);
  // The one way the menu closes, whatever closes it (a release outside the panel, a
  // command chosen in it, the tool bar, or a command of the frame or the board that acts
  // on the board): no button stays pressed and the next opening starts afresh. Swallow
  // when it was closed already.
  MenuOutcome Close();

  // The left button went down, the pointer moved, the left button came up, at a client
  // point.
  MenuOutcome OnButtonDown(Point point, const AppleMenuSource& source);
  MenuOutcome OnPointerMove(Point point, const AppleMenuSource& source);
  MenuOutcome OnButtonUp(Point point, const AppleMenuSource& source);

 private:
  MenuOutcome Toggle(int page);
  // The first grid button whose rectangle holds the point, edges included; -1 for none.
  int GridButtonAt(const AppleMenuButtons& buttons, Point point) const;

  bool m_bMenuPanel = false;
  AppleMenuLayout m_layout;
  int m_nMenuPage = kTopMenuPage;
  int m_nPressedButton = -1;
};

}  // namespace brelio
