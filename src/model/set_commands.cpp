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
  ItemMark mark{on, std::nullopt};
  if (on) mark.picture = Picture::CheckGreenApple;
  return mark;
}

}  // namespace

std::optional<SetCommand> FindSetCommand(int commandId) {
  for (int group = 0; group < kTileGroup; ++group) {
    const int set = commandId - kFirstSetId[static_cast<std::size_t>(group)];
    if (set >= 0 && set < SetCountOfGroup(group)) return SetCommand{group, set};
  }
  for (std::size_t set = 0; set < kTileSetIds.size(); ++set) {
    if (kTileSetIds[set] == commandId) return SetCommand{kTileGroup, static_cast<int>(set)};
  }
  return std::nullopt;
}

int SetCommandId(int group, int set) {
  if (set < 0 || set >= SetCountOfGroup(group)) return 0;
  if (group == kTileGroup) return kTileSetIds[static_cast<std::size_t>(set)];
  return kFirstSetId[static_cast<std::size_t>(group)] + set;
}

const std::vector<int>& AllSetCommandIds() {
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
  if (!command) return std::nullopt;
  frame.m_nGroup = command->group;
  frame.m_nSelectedSet[static_cast<std::size_t>(command->group)] = command->set;
  return command;
}

int ResumeCommandId(const FrameState& frame) {
  if (frame.m_nGroup < 0 || frame.m_nGroup >= kGroupCount) return 0;
  return SetCommandId(frame.m_nGroup, frame.CurrentSet());
}

ItemMark MarkOfItem(int commandId, const AppState& app, const FrameState& frame, bool statusBarShown) {
  if (auto command = FindSetCommand(commandId)) {
    // Only the item's own group is compared, so every pop-up shows its remembered set;
    // the apple's colour tells whether that group is the one being played.
    if (frame.m_nSelectedSet[static_cast<std::size_t>(command->group)] != command->set) return {};
    return {true, command->group == frame.m_nGroup ? Picture::CheckRedApple : Picture::CheckGreenApple};
  }
  switch (commandId) {
    case ID_VOICE: return OptionMark(frame.m_bVoice != 0);
    case ID_DICT_MENU: return OptionMark(frame.m_bDictMenu != 0);
    case ID_DICT_KOJIEN: return OptionMark(frame.m_nDictionary == 0);
    case ID_DICT_DAIJIRIN: return OptionMark(frame.m_nDictionary == 1);
    case ID_VIEW_STATUS_BAR: return OptionMark(statusBarShown);
    case ID_KANA_KANJI: {
      const bool kanji = app.KanaKanji == 1;
      return {kanji, kanji ? Picture::KanjiMark : Picture::KanaMark};
    }
    default: return {};
  }
}

std::vector<MenuItemMark> MenuMarks(const AppState& app, const FrameState& frame, bool statusBarShown) {
  std::vector<MenuItemMark> marks;
  for (int popup = 0; popup < kPopupCount; ++popup) {
    CaptionTable table = PopupCaptions(popup);
    for (int row = 0; row < table.rowCount; ++row) {
      const int id = table.rows[row].commandId;
      if (id == kSeparatorMark || id == kPopupMark) continue;
      marks.push_back({id, MarkOfItem(id, app, frame, statusBarShown)});
    }
  }
  return marks;
}

}  // namespace brelio
