#pragma once

#include <cstdint>
#include <string>

#include "model/app_state.h"
#include "model/frame_state.h"

namespace brelio {

// One row of a caption table: a menu item (or pop-up, or separator) with its text in
// both scripts. The tables are constant: `checked` and `enabled` hold a row's resting
// state, and whoever shows a row checked or greyed works that out from the game's state
// (MarkOfItem for the check marks).
struct MenuCaption {
  std::int32_t commandId;   // command id, or kPopupMark / kSeparatorMark
  const wchar_t* kanaText;  // caption in hiragana (KanaKanji 0)
  const wchar_t* kanjiText; // caption in kanji (KanaKanji 1)
  const wchar_t* accelSuffix;  // appended in the frame's menu, e.g. L" (&1)"
  std::int32_t checked;     // 0 in the static data
  std::int32_t enabled;     // 1 in the static data, 0 for separators
  std::int32_t bitmapId;    // 142 on the kana/kanji and question-font rows, else 0
};

// A caption table: its rows and how many there are.
struct CaptionTable {
  const MenuCaption* rows = nullptr;
  int rowCount = 0;
};

constexpr int kMenuBarRowCount = 11;
constexpr int kPopupCount = 11;
constexpr int kTilePopup = 9;
constexpr int kHelpPopup = 10;

// The pop-ups of the menu bar in menu order: row 0 file, row g + 1 the pop-up of
// game group g, row 9 the tile game, row 10 help.
extern const MenuCaption MenuBarCaptions[kMenuBarRowCount];
// The pop-ups themselves, in menu order.
extern const MenuCaption FileCaptions[13];
extern const MenuCaption SixChoice1Captions[13];
extern const MenuCaption Memory1Captions[6];
extern const MenuCaption SixChoice2Captions[13];
extern const MenuCaption Memory2Captions[6];
extern const MenuCaption SixChoice3Captions[13];
extern const MenuCaption Memory3Captions[6];
extern const MenuCaption SixChoice4Captions[13];
extern const MenuCaption Memory4Captions[6];
extern const MenuCaption TileCaptions[6];
extern const MenuCaption HelpCaptions[7];

// The menu bar's own table.
CaptionTable MenuBarTable();
// The table of pop-up `popup` (0 to 10, menu order); an empty table outside that range.
CaptionTable PopupCaptions(int popup);
// The pop-up that offers the sets of game group `group` (0 to 8).
inline int PopupOfGroup(int group) { return group + 1; }
// Row of set `set` in its group's pop-up: six-choice pop-ups have a separator between
// set 5 and set 6.
int RowOfSet(int group, int set);
// The row of set `set` of group `group`; nullptr when the group or the set does not exist.
const MenuCaption* SetCaptionRow(int group, int set);

// The program's title in either script.
inline constexpr const wchar_t* kTitleKana = L"ぶれりおよじじゅくご";
inline constexpr const wchar_t* kTitleKanji = L"ぶれりお四字熟語";
const wchar_t* TitleText(const AppState& app);

// The row's text in the current script, without and with its mnemonic suffix.
const wchar_t* ScriptText(const MenuCaption& row, const AppState& app);
std::wstring CaptionText(const MenuCaption& row, const AppState& app);

// The part of a set caption that names the set: from its first line feed that has more
// text after it (the line feed included); the whole caption when there is none.
const wchar_t* SetCaptionTail(const wchar_t* caption);

// The caption of game group `group` on the menu bar and the part of its set `set`'s
// caption that names the set (SetCaptionTail), in the current script; empty when the group
// or the set does not exist.
std::wstring GroupCaption(const AppState& app, int group);
std::wstring SetCaption(const AppState& app, int group, int set);

// The frame's title for the current game: "title ; group caption ; set caption tail",
// with the captions' line feeds.
std::wstring FrameTitle(const AppState& app, const FrameState& frame);

// A text for a one-line place (a label, a window's title bar): every line feed becomes a
// blank.
std::wstring OnOneLine(std::wstring text);

// The frame's title as the window shows it: on one line, at most 511 characters.
std::wstring FrameWindowTitle(const AppState& app, const FrameState& frame);

}  // namespace brelio
