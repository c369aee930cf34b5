/*
 * Joins the group's caption and the set's caption into the ranking dialog's title.
 */
#include "ranking/ranking_title.h"

#include "model/menu_captions.h"

namespace brelio {

std::wstring RankingTitleLine(const AppState& app, int group, int set) {
  return GroupCaption(app, group) + L" : " + SetCaption(app, group, set);
}

}  // namespace brelio
