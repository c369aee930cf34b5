#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/frame_state.h"
#include "platform/canvas.h"
#include "platform/config.h"
#include "platform/geometry.h"

namespace brelio {

// Sections and value names of the stored settings.
inline constexpr const wchar_t* kWindowSection = L"Window Size";
inline constexpr const wchar_t* kRectValue = L"Rect";
inline constexpr const wchar_t* kIconValue = L"icon";
inline constexpr const wchar_t* kMaxValue = L"max";
inline constexpr const wchar_t* kDataSection = L"Mydata";
inline constexpr const wchar_t* kDataValue = L"data";
inline constexpr const wchar_t* kFontNameValue = L"fontname";

// Longest stored face name of the question font.
constexpr std::size_t kMaxFaceNameLength = 31;

// The font the cards' idiom halves are drawn in until the player chooses another.
FontSpec DefaultQuestionFont();

// What the settings keep of the game between runs ("data" and "fontname"), each value
// as a fresh start has it until the file says otherwise. Of the question font only the
// weight and the face name are kept.
struct StoredSettings {
  int group = 1;                                // the current game group
  bool voice = true;                            // voices and effect sounds
  int kanaKanji = 1;                            // 0 hiragana, 1 kanji
  bool dictMenu = true;                         // the dictionary entry offered
  int dictionary = 0;                           // 0 広辞苑, 1 大辞林
  FontSpec questionFont = DefaultQuestionFont();
  std::array<int, kGroupCount> selectedSets{};  // the set last chosen in each group
  friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// Reads the game selection, the voice switch, the script, the dictionary switches and
// the question font's weight and face name over `held`. A missing "data" or "fontname"
// keeps what `held` says; numbers missing at the end of "data" read as 0; a value
// outside its range takes its default, so a damaged file can never select a game or set
// that does not exist.
StoredSettings LoadSettings(const Config& config, StoredSettings held = {});

// The frame's placement between runs: its normal rectangle (relative to the work area's
// top-left corner) and whether it was minimised or maximised.
struct WindowPlacement {
  Rect normal;
  bool minimized = false;
  bool maximized = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The stored placement; nothing when none is stored or it cannot be used (the frame then
// sizes itself to the work area).
std::optional<WindowPlacement> LoadPlacement(const Config& config);

// A screen of the desktop, in the desktop's coordinates: all of it, and the part that
// windows may use (without panels and docks).
struct ScreenArea {
  Rect bounds;
  Rect workArea;
};

// Whether a stored normal rectangle, relative to `origin` (the top-left corner of the
// work area it is placed against), can be shown: it must overlap some screen's work area
// and be no wider and no taller than the largest screen. A rectangle that cannot (the
// screens changed, or the file was damaged) gives way to the first-start placement.
// Any four integers are safe to ask about.
bool FitsOnScreens(const Rect& normal, Point origin, const std::vector<ScreenArea>& screens);

// How the frame first shows a stored placement: minimised without taking the activation
// (restoring to maximised when it was maximised too), maximised, or normal.
enum class StartShow { Normal, Maximized, MinimizedNoActivate };
StartShow StartShowOf(const WindowPlacement& placement);

// Called while the frame is destroyed, in this order: the ranking file when it changed
// in this run (`rankingChanged`), the sound is stopped, then the placement ("Rect",
// "icon", "max") and the settings ("data", "fontname") are written and flushed. Write
// failures are not reported.
struct SaveSteps {
  std::function<void()> saveRanking;
  std::function<void()> stopSound;
};
void SaveSettings(Config& config, const StoredSettings& settings, bool rankingChanged,
                  const WindowPlacement& placement, const SaveSteps& steps);

// The stored texts, for the frame and the tests.
std::wstring FormatRect(const Rect& rect);
std::optional<Rect> ParseRect(const std::wstring& text);
std::wstring FormatSettingsData(const StoredSettings& settings);

// 95% of the work area, centred, relative to the work area's top-left corner. The window
// system keeps a window at least as large as its contents need (`smallest`, the window's
// frame included): a window that cannot be made that small takes its smallest size,
// centred too, yet no more than the whole work area.
Rect SizeToWorkArea(Size workArea, Size smallest = {});

// A stored normal rectangle (relative to the work area's top-left corner) at no less than
// the window's smallest size, yet no more than the work area. The window system would grow
// it to the right and downwards; when that would carry a rectangle that lay within the
// work area over its right or bottom edge, the rectangle moves left or up by as much
// instead. Every other rectangle keeps its place.
Rect GrowToSmallest(const Rect& normal, Size smallest, Size workArea);

// The operating manual, which ships in the program folder, and what the player is told
// when it cannot be opened (shown under the caption kManualNoticeCaption).
inline constexpr const wchar_t* kManualFileName = L"操作説明書ぶれりお四字熟語.pdf";
inline constexpr const wchar_t* kManualNoticeCaption = L"お知らせ";
std::wstring ManualPath(const std::wstring& programFolder);
std::wstring ManualNotFoundText(const std::wstring& manualPath);

}  // namespace brelio
