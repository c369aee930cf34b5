#pragma once

#include <string>

#include "model/app_state.h"

namespace brelio {

// The ranking dialog's title line: the group's menu-bar caption, " : ", and the set's
// caption from its first line feed on (line feeds kept), in the current script.
std::wstring RankingTitleLine(const AppState& app, int group, int set);

}  // namespace brelio
