#pragma once

#include <vector>

namespace brelio {

// The commands the on-board menu may forward to the frame, to run exactly as the menu
// bar would: the 72 question sets, the 4 tile sets, the solver, the voice, script,
// small-screen, dictionary, font and manual options, about, exit and the status bar.
// The ranking (handled by the on-board menu itself), the dictionary look-up and the
// tool-bar-only commands are not among them.
bool IsRoutedBoardCommand(int commandId);
const std::vector<int>& RoutedBoardCommandIds();

}  // namespace brelio
