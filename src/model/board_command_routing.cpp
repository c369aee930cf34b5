/*
 * Builds the list of commands that the on-board menu forwards, and tests whether a command is in
 * it.
 */
#include "model/board_command_routing.h"

#include <algorithm>

#include "model/command_ids.h"
#include "model/set_commands.h"

namespace brelio {

const std::vector<int>& RoutedBoardCommandIds() {
  // The list is built on the first call only and shared after that: the set commands come first,
  // then the options in this order.
  static const std::vector<int> ids = [] {
    std::vector<int> all = AllSetCommandIds();
    for (int id : {ID_SOLVE_TILES, ID_VOICE, ID_KANA_KANJI, ID_SMALL_SCREEN, ID_DICT_MENU, ID_DICT_KOJIEN,
                   ID_DICT_DAIJIRIN, ID_QUESTION_FONT, ID_MANUAL, ID_APP_ABOUT, ID_APP_EXIT, ID_VIEW_STATUS_BAR}) {
      all.push_back(id);
    }
    return all;
  }();
  return ids;
}

bool IsRoutedBoardCommand(int commandId) {
  const auto& ids = RoutedBoardCommandIds();
  return std::find(ids.begin(), ids.end(), commandId) != ids.end();
}

}  // namespace brelio
