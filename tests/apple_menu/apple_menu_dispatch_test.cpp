/*
 * Feeds scripted pointer, tool-bar and closing events to an AppleMenu on a 1000 × 700 board and
 * compares what each event returns, written as a short word, with the expected list. Board owns
 * the app state, the frame state and the menu, and its Run sends each event to the matching menu
 * call with a source that refuses only ID_SOLVE_TILES. Each case gets a fresh Board, so no press,
 * page or open state carries from one case into the next. The tests also check whether the menu is
 * left open, which page it shows and which button is still pressed.
 */
#include "apple_menu/apple_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/command_ids.h"

namespace brelio {
namespace {

// On a 1000 × 700 board the buttons are 141 pixels square, 180 apart, from (159, 99).
Point Centre(int cell) { return {159 + 70 + (cell % 4) * 180, 99 + 70 + (cell / 4) * 180}; }
// The cases show the back arrow's half-disc hit at (100, 170) and missed at (20, 170); (20, 20)
// lies outside the panel, and (500, 50) is inside it but on no button.
constexpr Point kArrowRightHalf{100, 170};
constexpr Point kArrowLeftHalf{20, 170};  // outside the panel, and not drawn
constexpr Point kOutsidePanel{20, 20};
constexpr Point kInPanelOnNoButton{500, 50};

// The kind letter picks the menu call in Board::Run; only 'D', 'M' and 'U' use the point.
struct Event {
  char kind;  // 'D' button down, 'M' move, 'U' button up, 'A' red apple, 'G' green apple,
              // 'C' a command of the frame or the board closing the menu first
  Point point{};
};
// These wrap a point as a down, move or up event; the three constants need no point.
Event Down(Point p) { return {'D', p}; }
Event Move(Point p) { return {'M', p}; }
Event Up(Point p) { return {'U', p}; }
const Event kRedApple{'A'};
const Event kGreenApple{'G'};
const Event kCommandFirst{'C'};

// Swallow becomes "-", and a command is "run <id>", with " open" appended when the menu stays
// open.
std::string Describe(const MenuOutcome& outcome) {
  switch (outcome.action) {
    case MenuAction::PassOn: return "game";
    case MenuAction::Swallow: return "-";
    case MenuAction::Press: return "press " + std::to_string(outcome.button);
    case MenuAction::Release: return "release " + std::to_string(outcome.button);
    case MenuAction::Open: return "open";
    case MenuAction::Close: return "close";
    case MenuAction::Page: return "page";
    case MenuAction::Command:
      return "run " + std::to_string(outcome.commandId) + (outcome.menuStaysOpen ? " open" : "");
  }
  // This is reached only if the action lies outside the listed enumerators.
  return "?";
}

// The outcomes hold one entry per event, in order; pageAfter is checked only when openAfter is
// true.
struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<std::string> outcomes;
  bool openAfter;
  int pageAfter;
};

// A 1000 × 700 board in group 3, outside a tile game, with its menu.
struct Board {
  // Centre's arithmetic is valid only at this client size: cell 5 is column 1, row 1, so (159 + 70
  // + 180, 99 + 70 + 180) = (409, 349).
  Board() {
    frame.Choose(3, 0);
    menu.SetClientSize({1000, 700});
  }

  // The vector equality also fails on a wrong count, because there is exactly one string per
  // event.
  std::vector<std::string> Run(const std::vector<Event>& events) {
    std::vector<std::string> outcomes;
    // Outside a tile game the game does not take the helper.
    const AppleMenuSource source{app, frame, [](int id) { return id != ID_SOLVE_TILES; }};
    for (const Event& e : events) {
      MenuOutcome outcome;
      switch (e.kind) {
        case 'D': outcome = menu.OnButtonDown(e.point, source); break;
        case 'M': outcome = menu.OnPointerMove(e.point, source); break;
        case 'U': outcome = menu.OnButtonUp(e.point, source); break;
        case 'A': outcome = menu.ToggleTopPage(); break;
        // The green apple opens the page of the frame's current group, here group 3.
        case 'G': outcome = menu.ToggleGroupPage(frame.Group()); break;
        // This mirrors a frame or board command that closes the menu before it runs.
        case 'C': outcome = menu.Close(); break;
      }
      outcomes.push_back(Describe(outcome));
    }
    return outcomes;
  }

  AppState app;
  FrameState frame;
  AppleMenu menu;
};

TEST(AppleMenuDispatch, FollowsTheMouseAndTheToolBar) {
  const Case cases[] = {
      {"a closed menu passes everything to the game",
       {Down(Centre(0)), Move(Centre(1)), Up(Centre(1))}, {"game", "game", "game"}, false, 0},
      {"the red apple opens the top page and closes it again", {kRedApple, kRedApple}, {"open", "close"}, false, 0},
      {"the green apple opens the current group's page", {kGreenApple}, {"open"}, true, 5000},
      {"a top-page button opens its pop-up's page",
       {kRedApple, Down(Centre(0)), Up(Centre(0))}, {"open", "press 0", "page"}, true, 1000},
      {"a command closes the menu before it runs",
       {kRedApple, Down(Centre(0)), Up(Centre(0)), Down(Centre(0)), Up(Centre(0))},
       {"open", "press 0", "page", "press 0", "run 32804"}, false, 0},
      {"the voice switch closes the menu",
       {kRedApple, Down(Centre(0)), Up(Centre(0)), Down(Centre(2)), Up(Centre(2))},
       {"open", "press 0", "page", "press 2", "run 32796"}, false, 0},
      {"the script switch keeps the menu open, and a release without its own press does not repeat it",
       {kRedApple, Down(Centre(0)), Up(Centre(0)), Down(Centre(3)), Up(Centre(3)), Up(Centre(3))},
       {"open", "press 0", "page", "press 3", "run 32808 open", "-"}, true, 1000},
      {"pressing A, sliding onto B and releasing there does nothing",
       {kRedApple, Down(Centre(1)), Move(Centre(2)), Up(Centre(2))}, {"open", "press 1", "release 1", "-"}, true, 0},
      {"the pressed button is still hit where it is drawn sunk",
       {kRedApple, Down(Centre(1)), Move({Centre(1).x + 70 + 7, Centre(1).y + 70 + 7}), Up(Centre(1))},
       {"open", "press 1", "-", "page"}, true, 2000},
      {"a release outside the panel closes the menu, pressed button or not",
       {kRedApple, Down(Centre(5)), Up(kOutsidePanel)}, {"open", "press 5", "close"}, false, 0},
      {"a release inside the panel on no button does nothing but let the press go",
       {kRedApple, Down(Centre(5)), Up(kInPanelOnNoButton)}, {"open", "press 5", "release 5"}, true, 0},
      {"an empty cell swallows the click",
       {kRedApple, Down(Centre(0)), Up(Centre(0)), Down(Centre(8)), Up(Centre(8))},
       {"open", "press 0", "page", "-", "-"}, true, 1000},
      {"the helper is grey outside a tile game and refuses the click",
       {kRedApple, Down(Centre(9)), Up(Centre(9)), Down(Centre(4)), Up(Centre(4))},
       {"open", "press 9", "page", "-", "-"}, true, 10000},
      {"sliding onto a grey button keeps the press; releasing there lets it go",
       {kRedApple, Down(Centre(9)), Up(Centre(9)), Down(Centre(0)), Move(Centre(4)), Up(Centre(4))},
       {"open", "press 9", "page", "press 0", "-", "release 0"}, true, 10000},
      {"there is no back arrow on the top page", {kRedApple, Down(kArrowRightHalf), Up(kArrowRightHalf)},
       {"open", "-", "-"}, true, 0},
      {"the back arrow returns to the top page",
       {kGreenApple, Down(kArrowRightHalf), Up(kArrowRightHalf)}, {"open", "press 12", "page"}, true, 0},
      {"the back arrow is let go when the pointer leaves its half-disc",
       {kGreenApple, Down(kArrowRightHalf), Move(kArrowLeftHalf), Up(kArrowRightHalf)},
       {"open", "press 12", "release 12", "-"}, true, 5000},
      {"a set of another group runs its command",
       {kRedApple, Down(Centre(1)), Up(Centre(1)), Down(Centre(7)), Up(Centre(7))},
       {"open", "press 1", "page", "press 7", "run 32790"}, false, 0},
      {"moving without a pressed button goes to the game", {kRedApple, Move(Centre(0))}, {"open", "game"}, true, 0},
  };
  // A new Board per case keeps an earlier case's press or page from changing the result.
  for (const Case& c : cases) {
    Board board;
    EXPECT_EQ(board.Run(c.events), c.outcomes) << c.name;
    EXPECT_EQ(board.menu.IsOpen(), c.openAfter) << c.name;
    // The page of a closed menu is checked in EveryWayOfClosingLeavesTheSameMenu instead.
    if (c.openAfter) {
      EXPECT_EQ(board.menu.Page(), c.pageAfter) << c.name;
    }
  }
}

TEST(AppleMenuDispatch, ACommandOfTheFrameClosesTheMenuOnlyWhenItIsOpen) {
  Board board;
  // Close on a menu that is already closed swallows the event and reports no "close".
  EXPECT_EQ(Describe(board.menu.Close()), "-");
  board.menu.ToggleTopPage();
  EXPECT_EQ(Describe(board.menu.Close()), "close");
  EXPECT_FALSE(board.menu.IsOpen());
}

// However the menu closes, it leaves the same menu behind: closed, no button pressed,
// and the top page for whatever opens it next without naming a page.
TEST(AppleMenuDispatch, EveryWayOfClosingLeavesTheSameMenu) {
  struct CloseCase {
    const char* name;
    std::vector<Event> events;
    std::string last;
  };
  // Every case opens the group page and presses cell 4 first, so each way of closing has a held
  // press to clear.
  const CloseCase cases[] = {
      {"a release outside the panel", {kGreenApple, Down(Centre(4)), Up(kOutsidePanel)}, "close"},
      {"a command chosen in it", {kGreenApple, Down(Centre(4)), Up(Centre(4))}, "run 32849"},
      {"the red apple", {kGreenApple, Down(Centre(4)), kRedApple}, "close"},
      {"the green apple", {kGreenApple, Down(Centre(4)), kGreenApple}, "close"},
      {"a command of the frame or the board", {kGreenApple, Down(Centre(4)), kCommandFirst}, "close"},
  };
  for (const CloseCase& c : cases) {
    Board board;
    EXPECT_EQ(board.Run(c.events).back(), c.last) << c.name;
    EXPECT_FALSE(board.menu.IsOpen()) << c.name;
    // -1 means no button is held.
    EXPECT_EQ(board.menu.PressedButton(), -1) << c.name;
    EXPECT_EQ(board.menu.Page(), kTopMenuPage) << c.name;
    // Nothing of the closed menu's press lingers: the game gets the pointer again.
    EXPECT_EQ(board.Run({Move(Centre(4)), Up(Centre(4))}), (std::vector<std::string>{"game", "game"})) << c.name;
  }
}

// Growing the client size to 1920 × 1080 moves the buttons. A press at the top-left corner of
// button 2's raised face, taken from the menu's own Layout, must still hit button 2, so
// hit-testing follows the new size rather than the old geometry.
TEST(AppleMenuDispatch, HitsTheButtonsWhereTheBoardNowLies) {
  Board board;
  board.menu.ToggleTopPage();
  board.menu.SetClientSize({1920, 1080});
  const Rect face = board.menu.Layout().RaisedFace(2);
  EXPECT_EQ(board.Run({Down({face.left, face.top})}), std::vector<std::string>{"press 2"});
}

}  // namespace
}  // namespace brelio
