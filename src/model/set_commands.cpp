/*
 * Maps set command ids to a game group and set and back, applies a chosen set to the frame, and
 * works out each menu item's check mark and picture from the app and frame state. FindSetCommand
 * and SetCommandId are inverses: each card group's ids form a consecutive range from its first id,
 * and the tile group's ids are listed one by one. MenuMarks walks every pop-up's caption table and
 * asks MarkOfItem for each command row.
 */
#include "model/set_commands.h"

#include <array>

#include "model/command_ids.h"
#include "model/menu_captions.h"

namespace brelio {

namespace {

// First command id of the card groups' sets; each group's sets follow one another.
constexpr std::array<int, 8> kFirstSetId = {32783, 32798, 32833, 32845, 32851, 32863, 32869, 32881};
// The tile sets' ids are not consecutive.
constexpr std::array<int, 4> kTileSetIds = {ID_TILE_SET_1, ID_TILE_SET_2, ID_TILE_SET_3, ID_TILE_SET_4};

ItemMark OptionMark(bool on) {
  // An option that is off has no picture, so its item shows nothing beside the caption.
  ItemMark mark{on, std::nullopt};
  if (on) mark.picture = Picture::CheckGreenApple;
  return mark;
}

}  // namespace

std::optional<SetCommand> FindSetCommand(int commandId) {
  for (int group = 0; group < kTileGroup; ++group) {
    // The first group whose range holds the id wins; for example, 32802 minus 32798 gives set 4 of
    // group 1 when group 0 has fewer than 20 sets.
    const int set = commandId - kFirstSetId[static_cast<std::size_t>(group)];
    if (set >= 0 && set < SetCountOfGroup(group)) return SetCommand{group, set};
  }
  for (std::size_t set = 0; set < kTileSetIds.size(); ++set) {
    if (kTileSetIds[set] == commandId) return SetCommand{kTileGroup, static_cast<int>(set)};
  }
  return std::nullopt;
}

int SetCommandId(int group, int set) {
  // The set is checked against its group's count first, so it is a valid index below.
  if (set < 0 || set >= SetCountOfGroup(group)) return 0;
  if (group == kTileGroup) return kTileSetIds[static_cast<std::size_t>(set)];
  return kFirstSetId[static_cast<std::size_t>(group)] + set;
}

const std::vector<int>& AllSetCommandIds() {
  // Built on the first call and kept in a function-local static; later calls return the same
  // vector.
  static const std::vector<int> ids = [] {
    std::vector<int> all;
    for (int group = 0; group < kGroupCount; ++group) {
      for (int set = 0; set < SetCountOfGroup(group); ++set) all.push_back(SetCommandId(group, set));
    }
    return all;
  }();
  return ids;
}

std::optional<SetCommand> ApplySetCommand(FrameState& frame, int commandId) {
  auto command = FindSetCommand(commandId);
  // When Choose refuses the group and set, the result is the same as for an id that is not a set
  // command.
  if (!command || !frame.Choose(command->group, command->set)) return std::nullopt;
  return command;
}

// This is 0 when the remembered set is outside its group, because SetCommandId returns 0 then.
int ResumeCommandId(const FrameState& frame) { return SetCommandId(frame.Group(), frame.CurrentSet()); }

ItemMark MarkOfItem(int commandId, const AppState& app, const FrameState& frame) {
  if (auto command = FindSetCommand(commandId)) {
    // Only the item's own group is compared, so every pop-up shows its remembered set;
    // the apple's colour tells whether that group is the one being played.
    if (frame.SelectedSet(command->group) != command->set) return {};
    return {true, command->group == frame.Group() ? Picture::CheckRedApple : Picture::CheckGreenApple};
  }
  switch (commandId) {
    case ID_VOICE: return OptionMark(frame.Voice());
    case ID_DICT_MENU: return OptionMark(frame.DictMenu());
    // The two dictionary items are exclusive, and only the one matching the stored dictionary is
    // checked.
    case ID_DICT_KOJIEN: return OptionMark(frame.Dictionary() == 0);
    case ID_DICT_DAIJIRIN: return OptionMark(frame.Dictionary() == 1);
    case ID_VIEW_STATUS_BAR: return OptionMark(frame.StatusBarShown());
    case ID_KANA_KANJI: {
      const bool kanji = app.KanaKanji() == 1;
      // Unlike the other options, this item always carries a picture, so both scripts show a mark.
      return {kanji, kanji ? Picture::KanjiMark : Picture::KanaMark};
    }
    default: return {};
  }
}

std::vector<MenuItemMark> MenuMarks(const AppState& app, const FrameState& frame) {
  std::vector<MenuItemMark> marks;
  for (int popup = 0; popup < kPopupCount; ++popup) {
    CaptionTable table = PopupCaptions(popup);
    for (int row = 0; row < table.rowCount; ++row) {
      const int id = table.rows[row].commandId;
      // Separator and pop-up rows hold marker ids rather than commands, so they get no entry.
      if (id == kSeparatorMark || id == kPopupMark) continue;
      marks.push_back({id, MarkOfItem(id, app, frame)});
    }
  }
  return marks;
}

}  // namespace brelio
