// The main frame's menu bar: its structure and captions from the caption tables, the
// kana/kanji switch, and the pictures that mark the checked items.
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "model/command_ids.h"
#include "frame/main_frame.h"
#include "model/menu_captions.h"
#include "model/prompt_texts.h"
#include "model/set_commands.h"
#include "platform/wx_pictures.h"

namespace brelio {

namespace {

wxString Label(const MenuCaption& row, const AppState& app) { return wxString(CaptionText(row, app)); }

}  // namespace

void CMainFrame::BuildMenuBar() {
  auto* menuBar = new wxMenuBar();
  CaptionTable bar = MenuBarTable();
  for (int popup = 0; popup < bar.rowCount; ++popup) {
    auto* menu = new wxMenu();
    CaptionTable table = PopupCaptions(popup);
    for (int row = 0; row < table.rowCount; ++row) {
      const MenuCaption& caption = table.rows[row];
      if (caption.commandId == kSeparatorMark) {
        menu->AppendSeparator();
      } else {
        // Multi-line captions must be set when the item is made: a label that changes
        // its line count later is shown cut off.
        menu->Append(ToWxId(caption.commandId), Label(caption, session_.App()),
                     wxString(PromptOf(caption.commandId).statusText));
      }
    }
    menuBar->Append(menu, Label(bar.rows[popup], session_.App()));
  }
  SetMenuBar(menuBar);
}

void CMainFrame::RebuildMenuCaptions() {
  wxMenuBar* menuBar = GetMenuBar();
  if (menuBar == nullptr) return;
  CaptionTable bar = MenuBarTable();
  for (int popup = 0; popup < bar.rowCount && popup < static_cast<int>(menuBar->GetMenuCount()); ++popup) {
    menuBar->SetMenuLabel(static_cast<size_t>(popup), Label(bar.rows[popup], session_.App()));
    wxMenu* menu = menuBar->GetMenu(static_cast<size_t>(popup));
    CaptionTable table = PopupCaptions(popup);
    for (int row = 0; row < table.rowCount && row < static_cast<int>(menu->GetMenuItemCount()); ++row) {
      const MenuCaption& caption = table.rows[row];
      wxMenuItem* item = menu->FindItemByPosition(static_cast<size_t>(row));
      if (caption.commandId == kSeparatorMark || item == nullptr || item->IsSeparator()) continue;
      item->SetItemLabel(Label(caption, session_.App()));
    }
  }
  menuBar->Refresh();
}

void CMainFrame::SetItemPicture(int commandId, std::optional<Picture> picture) {
  auto known = itemPictures_.find(commandId);
  if (known != itemPictures_.end() && known->second == picture) return;
  wxMenuBar* menuBar = GetMenuBar();
  if (menuBar == nullptr) return;
  wxMenu* menu = nullptr;
  wxMenuItem* item = menuBar->FindItem(ToWxId(commandId), &menu);
  if (item == nullptr || menu == nullptr) return;
  // GTK shows a new picture only on an item that is inserted anew.
  size_t position = 0;
  for (; position < menu->GetMenuItemCount(); ++position) {
    if (menu->FindItemByPosition(position) == item) break;
  }
  menu->Remove(item);
  item->SetBitmap(picture ? PictureBitmap(*picture) : wxNullBitmap);
  menu->Insert(position, item);
  itemPictures_[commandId] = picture;
}

void CMainFrame::RefreshMenuMarks() {
  for (const MenuItemMark& item : MenuMarks(session_.App(), session_.Frame())) {
    SetItemPicture(item.commandId, item.mark.picture);
  }
}

void CMainFrame::UpdateItemMark(wxUpdateUIEvent& event) {
  const int commandId = FromWxId(event.GetId());
  SetItemPicture(commandId, MarkOfItem(commandId, session_.App(), session_.Frame()).picture);
}

void CMainFrame::OnKanaKanji(wxCommandEvent&) {
  session_.ToggleScript();
  RebuildMenuCaptions();
  RefreshMenuMarks();
  FitToMenuBar();
  m_wndView->UpdateCaption();
  // The switch leaves the on-board menu open: it is shown again in the other script.
  if (session_.Menu().IsOpen()) m_wndView->RedrawBoard();
}

}  // namespace brelio
