#pragma once

#include <optional>
#include <vector>

#include "model/app_state.h"
#include "model/frame_state.h"
#include "platform/canvas.h"

namespace brelio {

// A question-set or tile-set command: the game group it belongs to and its set.
struct SetCommand {
  int group = 0;
  int set = 0;
  friend bool operator==(const SetCommand&, const SetCommand&) = default;
};

// The group and set of a set command; nothing for any other id.
std::optional<SetCommand> FindSetCommand(int commandId);
// The command id of set `set` of group `group`; 0 when there is no such set.
int SetCommandId(int group, int set);
inline bool IsSetCommand(int commandId) { return FindSetCommand(commandId).has_value(); }
inline bool IsTileSetCommand(int commandId) {
  auto command = FindSetCommand(commandId);
  return command && command->group == kTileGroup;
}
// The 72 question-set ids followed by the 4 tile-set ids, in menu order.
const std::vector<int>& AllSetCommandIds();

// Makes the command's group current and remembers its set there. What starts next
// follows from the group: a six-choice quiz (even groups), a memory game (odd groups 1
// to 7) or the tile game with the stored set (group 8).
std::optional<SetCommand> ApplySetCommand(FrameState& frame, int commandId);

// The set command that resumes the remembered game of the current group at start-up;
// 0 when the remembered group and set name no game.
int ResumeCommandId(const FrameState& frame);

// How a menu item shows its state. GTK cannot put a picture on a check item, so the
// frame keeps plain items and swaps their picture by this model.
struct ItemMark {
  bool checked = false;
  std::optional<Picture> picture;  // shown beside the item's caption; none shows nothing
  friend bool operator==(const ItemMark&, const ItemMark&) = default;
};

// The mark of one command item: the remembered set of every group is checked with a red
// apple in the current group and a green apple elsewhere; the voice, dictionary and
// status-bar options carry a green apple while on; the kana/kanji item shows 漢 while
// kanji is shown and ひ otherwise. Every other item has no mark.
ItemMark MarkOfItem(int commandId, const AppState& app, const FrameState& frame);

struct MenuItemMark {
  int commandId = 0;
  ItemMark mark;
};
// The marks of every command item of the eleven pop-ups, in menu order.
std::vector<MenuItemMark> MenuMarks(const AppState& app, const FrameState& frame);

}  // namespace brelio
