/*
 * Looks pages up in the fixed page table and turns a page's rows into grid buttons.
 * SyncAppleMenuChecks gives one mark pair per row, separators included. FillAppleMenuButtons then
 * reads those marks by row index while placing only the non-separator rows into consecutive cells.
 */
#include "apple_menu/apple_menu_pages.h"

#include <algorithm>

#include "model/command_ids.h"
#include "model/set_commands.h"

namespace brelio {

const AppleMenuPage* FindAppleMenuPage(int pageId) {
  auto page = std::find_if(AppleMenuPages.begin(), AppleMenuPages.end(),
                           [pageId](const AppleMenuPage& p) { return p.pageId == pageId; });
  return page == AppleMenuPages.end() ? nullptr : &*page;
}

std::vector<RowMarks> SyncAppleMenuChecks(const AppleMenuPage& page, const AppleMenuSource& source) {
  std::vector<RowMarks> marks;
  for (int row = 0; row < page.rowCount; ++row) {
    const int id = page.rows[row].commandId;
    if (id == kSeparatorMark) {
      // A separator still gets an entry, so the marks stay indexed by row.
      marks.push_back({0, 0});
    } else if (page.pageId == kTopMenuPage) {
      // Rows 1 to 9 stand for groups 0 to 8; the file and help rows never match.
      marks.push_back({source.frame.Group() == row - 1 ? 1 : 0, 1});
    } else {
      // The menu bar's own marks and greying: the remembered set of each group, the
      // options, and the commands the game does not take now.
      const bool checked = MarkOfItem(id, source.app, source.frame).checked;
      marks.push_back({checked ? 1 : 0, source.commandEnabled(id) ? 1 : 0});
    }
  }
  return marks;
}

AppleMenuButtons FillAppleMenuButtons(int pageId, const AppleMenuSource& source, const AppleMenuLayout& layout) {
  AppleMenuButtons buttons;
  // Every cell starts with its shadow square, so the cells a page leaves unfilled keep that
  // rectangle and commandId 0.
  for (int cell = 0; cell < kMenuGridButtons; ++cell) buttons.button[cell].rect = layout.ShadowSquare(cell);
  AppleMenuButton& arrow = buttons.button[kBackArrowButton];
  arrow.rect = layout.BackArrow();
  arrow.enabled = pageId == kTopMenuPage ? 0 : 1;

  const AppleMenuPage* page = FindAppleMenuPage(pageId);
  // An unknown page leaves the grid empty, with the arrow enabled unless the id is the top page's.
  if (page == nullptr) return buttons;
  const std::vector<RowMarks> marks = SyncAppleMenuChecks(*page, source);
  // The count guard stops at twelve buttons; any further rows are never shown.
  for (int row = 0; row < page->rowCount && buttons.count < kMenuGridButtons; ++row) {
    const MenuCaption& caption = page->rows[row];
    if (caption.commandId == kSeparatorMark) continue;
    AppleMenuButton& button = buttons.button[buttons.count];
    button.text = ScriptText(caption, source.app);
    button.commandId = caption.commandId;
    // The face goes in the next free cell, not the row's index, so skipped separators leave no
    // gaps between buttons.
    button.rect = layout.RaisedFace(buttons.count);
    button.checked = marks[static_cast<std::size_t>(row)].checked;
    button.enabled = marks[static_cast<std::size_t>(row)].enabled;
    button.bitmapId = caption.bitmapId;
    ++buttons.count;
  }
  return buttons;
}

}  // namespace brelio
