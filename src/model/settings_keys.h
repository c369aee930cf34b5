#pragma once

namespace brelio {

// Settings of the bars, kept beside the game's own settings.
inline constexpr const wchar_t* kBarSection = L"Brelio-Bar";
inline constexpr const wchar_t* kStatusBarValue = L"StatusBarVisible";

}  // namespace brelio
