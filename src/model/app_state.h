#pragma once

#include <string>

namespace brelio {

// What the application keeps for the whole run beside the game selection: the script of
// every text, whether the ranking changed, and the program's folder. The running game
// owns it; the windows read it, and it changes only through verbs that keep its values
// valid. (Whether the on-board menu is open is the menu's own.)
class AppState {
 public:
  AppState() = default;
  explicit AppState(std::wstring programFolder) : programFolder_(std::move(programFolder)) {}

  // Which text of every hiragana/kanji pair is shown: 0 hiragana, 1 kanji.
  int KanaKanji() const { return kanaKanji_; }
  // Whether the ranking table changed in this run (it is then saved at exit).
  bool RankingChanged() const { return rankingChanged_; }
  // The program's folder with its trailing separator (at most 511 characters).
  const std::wstring& ProgramFolder() const { return programFolder_; }

  // Shows the texts in script `kanaKanji`; any value but 0 and 1 is refused and changes
  // nothing.
  bool SetScript(int kanaKanji) {
    if (kanaKanji != 0 && kanaKanji != 1) return false;
    kanaKanji_ = kanaKanji;
    return true;
  }
  void ToggleScript() { kanaKanji_ = kanaKanji_ == 1 ? 0 : 1; }
  // The ranking table changed; it counts as changed for the rest of the run.
  void MarkRankingChanged() { rankingChanged_ = true; }

 private:
  int kanaKanji_ = 1;
  bool rankingChanged_ = false;
  std::wstring programFolder_;
};

// Pick the text of a hiragana/kanji pair by the current script.
inline const wchar_t* PickScript(const AppState& app, const wchar_t* kana, const wchar_t* kanji) {
  return app.KanaKanji() == 0 ? kana : kanji;
}

}  // namespace brelio
