#pragma once

#include <string>

namespace brelio {

// The game names its fonts by their Windows face names ("ＭＳ ゴシック", "ＭＳ Ｐゴシック")
// and stores them so. Here they are drawn with an installed Japanese face of the same
// kind; any other name is passed on for the font system to match.
std::wstring InstalledFaceFor(const std::wstring& faceName);

// The em size (pixels) that gives a character cell `cellHeight` pixels high: the game
// sizes fonts by their cell height, as the fixed-pitch Japanese faces it was made for
// have an em as high as their cell.
double EmSizeForCellHeight(int cellHeight);

}  // namespace brelio
