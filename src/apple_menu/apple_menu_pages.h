#pragma once

// The pages of the on-board menu and the buttons each shows. The top page offers one
// button per pop-up of the menu bar; every other page offers one pop-up's commands. The
// captions come from the caption tables; what is checked and what is enabled comes from
// the game's state each time the page is shown.

#include <array>
#include <functional>
#include <vector>

#include "model/app_state.h"
#include "apple_menu/apple_menu_layout.h"
#include "model/frame_state.h"
#include "model/menu_captions.h"
#include "platform/geometry.h"

namespace brelio {

constexpr int kTopMenuPage = 0;
// The group of the top page; its checked row shows the current group in red.
constexpr int kTopPageGroup = 999;
// The group of a page that offers no question sets.
constexpr int kNoPageGroup = -1;
// The index of the back arrow after the twelve grid buttons.
constexpr int kBackArrowButton = kMenuGridButtons;

struct AppleMenuPage {
  int pageId;
  const MenuCaption* rows;
  int rowCount;
  int group;
};

inline constexpr std::array<AppleMenuPage, 12> AppleMenuPages = {{
    {0, MenuBarCaptions, kMenuBarRowCount, kTopPageGroup},
    {1000, FileCaptions, 13, kNoPageGroup},
    {2000, SixChoice1Captions, 13, 0},
    {3000, Memory1Captions, 6, 1},
    {4000, SixChoice2Captions, 13, 2},
    {5000, Memory2Captions, 6, 3},
    {6000, SixChoice3Captions, 13, 4},
    {7000, Memory3Captions, 6, 5},
    {8000, SixChoice4Captions, 13, 6},
    {9000, Memory4Captions, 6, 7},
    {10000, TileCaptions, 6, kTileGroup},
    {11000, HelpCaptions, 7, kNoPageGroup},
}};

// The page with that id; nullptr when there is none.
const AppleMenuPage* FindAppleMenuPage(int pageId);
// The page that button `index` of the top page opens.
constexpr int PageOfTopButton(int index) { return (index + 1) * 1000; }
// The page that offers the sets of game group `group`.
constexpr int PageOfGroup(int group) { return (group + 2) * 1000; }

// What the pages read of the running game.
struct AppleMenuSource {
  const AppState& app;
  const FrameState& frame;
  // Whether a command can be chosen now: the answer the menu bar's items are greyed by,
  // so a button is grey exactly when its menu item is.
  std::function<bool(int commandId)> commandEnabled = [](int) { return true; };
};

struct RowMarks {
  int checked = 0;
  int enabled = 0;
  friend bool operator==(const RowMarks&, const RowMarks&) = default;
};

// What each row of `page` shows now: on the top page the current group's row is
// checked; elsewhere the remembered set of the page's group and the options that are on
// (voice, script, status bar, dictionary entry and choice) are checked. The top page's
// rows are always enabled, the separators never, and every command row as the source's
// `commandEnabled` says.
std::vector<RowMarks> SyncAppleMenuChecks(const AppleMenuPage& page, const AppleMenuSource& source);

struct AppleMenuButton {
  const wchar_t* text = nullptr;  // the caption in the current script; line feeds break it
  int commandId = 0;              // 0 in an empty cell
  Rect rect;                      // the raised face; the shadow square of an empty cell
  int checked = 0;
  int enabled = 0;
  int bitmapId = 0;               // a caption of one line is moved down for it
};

struct AppleMenuButtons {
  // The twelve grid buttons row by row, then the back arrow.
  std::array<AppleMenuButton, kMenuGridButtons + 1> button{};
  int count = 0;  // grid buttons filled from the page's rows
};

// The buttons of page `pageId` at `layout`: the page's rows in order, separators
// skipped, fill the grid; the cells left over are empty. The back arrow is enabled on
// every page but the top page. An unknown page has empty cells only.
AppleMenuButtons FillAppleMenuButtons(int pageId, const AppleMenuSource& source, const AppleMenuLayout& layout);

}  // namespace brelio
