#include "model/settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwctype>
#include <vector>

#include "platform/whole_number.h"

namespace brelio {

namespace {

// Defaults: the values a fresh frame and board start with.
constexpr int kDefaultGroup = 1;
constexpr int kDefaultVoice = 1;
constexpr int kDefaultKanaKanji = 1;
constexpr int kDefaultDictBits = 1;  // entry shown, 広辞苑
constexpr int kDefaultWeight = 400;
constexpr int kMaxWeight = 1000;
constexpr int kDataNumberCount = 14;

// The fourteen numbers of "data": each read where the previous one's blanks end; numbers
// missing at the end read as 0.
std::array<long long, kDataNumberCount> ReadDataNumbers(const std::wstring& text) {
  std::array<long long, kDataNumberCount> numbers{};
  std::size_t pos = 0;
  for (auto& number : numbers) {
    if (pos >= text.size()) break;
    // A number too large for int is held at its limit, outside every range below.
    number = ReadLeadingNumber(std::wstring_view(text).substr(pos)).value;
    pos = text.find(L' ', pos);
    if (pos == std::wstring::npos) break;
    while (pos < text.size() && text[pos] == L' ') ++pos;
  }
  return numbers;
}

int InRangeOr(long long value, int low, int high, int fallback) {
  return value >= low && value <= high ? static_cast<int>(value) : fallback;
}

std::wstring TruncatedFaceName(const std::wstring& name) { return name.substr(0, kMaxFaceNameLength); }

}  // namespace

FontSpec DefaultQuestionFont() {
  FontSpec font;
  font.height = 18;
  font.weight = kDefaultWeight;
  font.italic = false;
  font.underline = false;
  font.faceName = L"ＭＳ ゴシック";
  return font;
}

StoredSettings LoadSettings(const Config& config, StoredSettings held) {
  StoredSettings settings = std::move(held);
  const std::wstring data = config.GetString(kDataSection, kDataValue, L"");
  if (!data.empty()) {
    const auto n = ReadDataNumbers(data);
    settings.group = InRangeOr(n[0], 0, kGroupCount - 1, kDefaultGroup);
    settings.voice = InRangeOr(n[1], 0, 1, kDefaultVoice) == 1;
    settings.kanaKanji = InRangeOr(n[2], 0, 1, kDefaultKanaKanji);
    const int dictBits = InRangeOr(n[3], 0, 3, kDefaultDictBits);
    settings.dictMenu = (dictBits & 1) == 1;
    settings.dictionary = dictBits >> 1;
    settings.questionFont.weight = InRangeOr(n[4], 0, kMaxWeight, kDefaultWeight);
    for (int group = 0; group < kGroupCount; ++group) {
      // A set outside its group would index past the group's question and tile tables.
      settings.selectedSets[static_cast<std::size_t>(group)] =
          InRangeOr(n[static_cast<std::size_t>(5 + group)], 0, SetCountOfGroup(group) - 1, 0);
    }
  }
  if (settings.group < 0 || settings.group >= kGroupCount) settings.group = kDefaultGroup;

  const std::wstring faceName = config.GetString(kDataSection, kFontNameValue, L"");
  if (!faceName.empty()) settings.questionFont.faceName = TruncatedFaceName(faceName);
  return settings;
}

std::wstring FormatRect(const Rect& rect) {
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"%04d %04d %04d %04d", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

std::optional<Rect> ParseRect(const std::wstring& text) {
  // Read as blank-separated numbers rather than at fixed columns, so a coordinate of five
  // characters (a far-left monitor, a very wide desktop) does not shift the others.
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && std::iswspace(text[pos])) ++pos;
    if (pos == text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !std::iswspace(text[end])) ++end;
    std::optional<int> value = ParseWholeNumber(std::wstring_view(text).substr(pos, end - pos));
    if (numbers.size() == 4 || !value) return std::nullopt;
    numbers.push_back(*value);
    pos = end;
  }
  if (numbers.size() != 4) return std::nullopt;
  return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<WindowPlacement> LoadPlacement(const Config& config) {
  const std::wstring text = config.GetString(kWindowSection, kRectValue, L"");
  if (text.empty()) return std::nullopt;
  auto normal = ParseRect(text);
  // A damaged or empty rectangle would give a window without a size.
  if (!normal || normal->IsEmpty()) return std::nullopt;
  WindowPlacement placement;
  placement.normal = *normal;
  placement.minimized = InRangeOr(config.GetInt(kWindowSection, kIconValue, 0), 0, 1, 0) == 1;
  placement.maximized = InRangeOr(config.GetInt(kWindowSection, kMaxValue, 0), 0, 1, 0) == 1;
  return placement;
}

bool FitsOnScreens(const Rect& normal, Point origin, const std::vector<ScreenArea>& screens) {
  // In 64 bits: a damaged file may hold any four integers.
  const long long left = static_cast<long long>(origin.x) + normal.left;
  const long long top = static_cast<long long>(origin.y) + normal.top;
  const long long right = static_cast<long long>(origin.x) + normal.right;
  const long long bottom = static_cast<long long>(origin.y) + normal.bottom;
  long long widest = 0;
  long long tallest = 0;
  bool overlaps = false;
  for (const ScreenArea& screen : screens) {
    widest = std::max(widest, static_cast<long long>(screen.bounds.right) - screen.bounds.left);
    tallest = std::max(tallest, static_cast<long long>(screen.bounds.bottom) - screen.bounds.top);
    const Rect& area = screen.workArea;
    overlaps = overlaps || (left < area.right && right > area.left && top < area.bottom && bottom > area.top);
  }
  return overlaps && right > left && bottom > top && right - left <= widest && bottom - top <= tallest;
}

StartShow StartShowOf(const WindowPlacement& placement) {
  if (placement.minimized) return StartShow::MinimizedNoActivate;
  return placement.maximized ? StartShow::Maximized : StartShow::Normal;
}

std::wstring FormatSettingsData(const StoredSettings& settings) {
  std::wstring text = std::to_wstring(settings.group) + L' ' + std::to_wstring(settings.voice ? 1 : 0) + L' ' +
                      std::to_wstring(settings.kanaKanji) + L' ' +
                      std::to_wstring((settings.dictionary * 2) | (settings.dictMenu ? 1 : 0)) + L' ' +
                      std::to_wstring(settings.questionFont.weight);
  for (int set : settings.selectedSets) text += L' ' + std::to_wstring(set);
  return text;
}

void SaveSettings(Config& config, const StoredSettings& settings, bool rankingChanged,
                  const WindowPlacement& placement, const SaveSteps& steps) {
  if (rankingChanged && steps.saveRanking) steps.saveRanking();
  if (steps.stopSound) steps.stopSound();
  config.WriteString(kWindowSection, kRectValue, FormatRect(placement.normal));
  config.WriteInt(kWindowSection, kIconValue, placement.minimized ? 1 : 0);
  // A frame minimised from the maximised state is stored as minimised only.
  config.WriteInt(kWindowSection, kMaxValue, placement.maximized && !placement.minimized ? 1 : 0);
  config.WriteString(kDataSection, kDataValue, FormatSettingsData(settings));
  config.WriteString(kDataSection, kFontNameValue, TruncatedFaceName(settings.questionFont.faceName));
  config.Flush();
}

Rect SizeToWorkArea(Size workArea, Size smallest) {
  const int width = std::max(workArea.width * 95 / 100, std::min(smallest.width, workArea.width));
  const int height = std::max(workArea.height * 95 / 100, std::min(smallest.height, workArea.height));
  const int x = (workArea.width - width) / 2;
  const int y = (workArea.height - height) / 2;
  return {x, y, x + width, y + height};
}

namespace {

// One axis of GrowToSmallest: the edges `low`..`high` on an area `0..extent`.
void GrowAlong(int& low, int& high, int smallest, int extent) {
  const bool within = high <= extent;
  high = low + std::max(high - low, std::min(smallest, extent));
  // Having grown to no more than the area, it moves back no further than the near edge.
  if (within && high > extent) {
    low -= high - extent;
    high = extent;
  }
}

}  // namespace

Rect GrowToSmallest(const Rect& normal, Size smallest, Size workArea) {
  Rect grown = normal;
  GrowAlong(grown.left, grown.right, smallest.width, workArea.width);
  GrowAlong(grown.top, grown.bottom, smallest.height, workArea.height);
  return grown;
}

std::wstring ManualPath(const std::wstring& programFolder) { return programFolder + kManualFileName; }

std::wstring ManualNotFoundText(const std::wstring& manualPath) { return manualPath + L" が開けませんでした"; }

}  // namespace brelio
