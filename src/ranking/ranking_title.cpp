#include "ranking/ranking_title.h"

#include "model/menu_captions.h"

namespace brelio {

std::wstring RankingTitleLine(const AppState& app, int group, int set) {
  std::wstring groupCaption;
  std::wstring setCaption;
  if (group >= 0 && group < kGroupCount) {
    groupCaption = ScriptText(MenuBarCaptions[PopupOfGroup(group)], app);
    if (const MenuCaption* row = SetCaptionRow(group, set)) setCaption = SetCaptionTail(ScriptText(*row, app));
  }
  return groupCaption + L" : " + setCaption;
}

}  // namespace brelio
