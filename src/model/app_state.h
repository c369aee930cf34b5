#pragma once

#include <string>

namespace brelio {

// What the frame, the board and the dialogs share of a running game; it lives in the
// game session.
struct AppState {
  // Which text of every hiragana/kanji pair is shown: 0 hiragana, 1 kanji.
  int KanaKanji = 1;
  // 1 once the ranking table changed in this run (it is then saved at exit).
  int RankingChanged = 0;
  // The program's folder with its trailing separator (at most 511 characters).
  std::wstring ProgramFolder;
};

// Pick the text of a hiragana/kanji pair by the current script.
inline const wchar_t* PickScript(const AppState& app, const wchar_t* kana, const wchar_t* kanji) {
  return app.KanaKanji == 0 ? kana : kanji;
}

}  // namespace brelio
