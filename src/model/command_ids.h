#pragma once

// Command ids of the menus, the tool bar and the on-board menu.
namespace brelio {

constexpr int ID_VOICE = 32796;
constexpr int ID_RANKING = 32804;
constexpr int ID_KANA_KANJI = 32808;
constexpr int ID_LOOKUP_MEANING = 32810;
constexpr int ID_APPLE_MENU = 32827;
constexpr int ID_HINT_ALL = 32828;
constexpr int ID_HINT_ONE_BY_ONE = 32829;
constexpr int ID_HINT_ALWAYS = 32830;
constexpr int ID_MODE_MENU = 32831;
constexpr int ID_SMALL_SCREEN = 32832;
constexpr int ID_DICT_MENU = 32888;
constexpr int ID_DICT_KOJIEN = 32889;
constexpr int ID_DICT_DAIJIRIN = 32890;
constexpr int ID_QUESTION_FONT = 32891;
constexpr int ID_MANUAL = 32892;
constexpr int ID_TILE_SET_1 = 32893;
constexpr int ID_TILE_START = 32894;
constexpr int ID_TILE_SET_2 = 32896;
constexpr int ID_TILE_SET_3 = 32897;
constexpr int ID_TILE_SET_4 = 32899;
constexpr int ID_SOLVE_TILES = 32900;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Marks of the caption tables for rows that are not commands.
constexpr int kPopupMark = 0x10;
constexpr int kSeparatorMark = 0x20;

// wx allows window and menu ids only below 0x7FFF, and every command id of the game
// lies above it: the windows use the command id less 0x8000, which keeps them distinct.
constexpr int kWxIdBase = 0x8000;
constexpr int ToWxId(int commandId) { return commandId - kWxIdBase; }
constexpr int FromWxId(int wxId) { return wxId + kWxIdBase; }

}  // namespace brelio
