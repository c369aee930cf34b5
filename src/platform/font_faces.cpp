/*
 * Maps the Windows Japanese face names, full-width or ASCII, onto installed Noto CJK faces, and
 * turns cell heights into em sizes.
 */
#include "platform/font_faces.h"

#include <cstdlib>

namespace brelio {

std::wstring InstalledFaceFor(const std::wstring& faceName) {
  if (faceName == L"ＭＳ ゴシック" || faceName == L"MS Gothic") return L"Noto Sans Mono CJK JP";
  // An empty face name falls to the proportional gothic.
  if (faceName == L"ＭＳ Ｐゴシック" || faceName == L"MS PGothic" || faceName.empty()) return L"Noto Sans CJK JP";
  if (faceName == L"ＭＳ 明朝" || faceName == L"ＭＳ Ｐ明朝") return L"Noto Serif CJK JP";
  return faceName;
}

double EmSizeForCellHeight(int cellHeight) { return std::abs(cellHeight); }

}  // namespace brelio
