/*
 * Joins a menu group's caption and the tail of a set's caption row, both in the app's script, with
 * " : ", and turns line breaks into spaces.
 */
#include "dialogs/ranking_title.h"

#include <algorithm>

#include "frame/menu_captions.h"

namespace brelio {

std::wstring RankingTitleLine(const AppState& app, int group, int set) {
  std::wstring groupCaption;
  std::wstring setCaption;
  // A group out of range leaves both captions empty, and a set with no row leaves only the set
  // caption empty; either way the result is still joined.
  if (group >= 0 && group < kGroupCount) {
    groupCaption = ScriptText(MenuBarCaptions[PopupOfGroup(group)], app);
    if (const MenuCaption* row = SetCaptionRow(group, set)) setCaption = SetCaptionTail(ScriptText(*row, app));
  }
  return groupCaption + L" : " + setCaption;
}

std::wstring OnOneLine(std::wstring text) {
  std::replace(text.begin(), text.end(), L'\n', L' ');
  return text;
}

}  // namespace brelio
