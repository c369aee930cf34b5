#pragma once

#include <array>
#include <cstddef>

namespace brelio {

// Game groups: 0, 2, 4, 6 the six-choice quiz on question files 1 to 4 (12 sets each),
// 1, 3, 5, 7 the memory game on the same files (6 sets each), 8 the tile game (4 sets).
constexpr int kGroupCount = 9;
constexpr int kTileGroup = 8;

inline bool IsSixChoiceGroup(int group) { return group >= 0 && group <= 6 && group % 2 == 0; }
inline bool IsMemoryGroup(int group) { return group >= 1 && group <= 7 && group % 2 == 1; }
// Number of sets of a group: 12, 6 or 4.
inline int SetCountOfGroup(int group) {
  if (IsSixChoiceGroup(group)) return 12;
  if (IsMemoryGroup(group)) return 6;
  return group == kTileGroup ? 4 : 0;
}
inline bool IsSetOfGroup(int group, int set) { return set >= 0 && set < SetCountOfGroup(group); }

// The game selection and the option switches that the frame's commands change and the
// board, the menus and the settings read: the current game group, the set last chosen in
// every group, the voice, the dictionary entry and choice, and the status bar. The
// running game owns it; every change keeps the values in range (a group 0 to 8, each
// group's set one of its sets, a dictionary 0 or 1): a value out of range is refused and
// changes nothing.
class FrameState {
 public:
  // The current game group, 0 to 8.
  int Group() const { return m_nGroup; }
  // The set last chosen in `group`; 0 for a group that does not exist.
  int SelectedSet(int group) const {
    return group >= 0 && group < kGroupCount ? m_nSelectedSet[static_cast<std::size_t>(group)] : 0;
  }
  const std::array<int, kGroupCount>& SelectedSets() const { return m_nSelectedSet; }
  int CurrentSet() const { return SelectedSet(m_nGroup); }
  // Voices and effect sounds on.
  bool Voice() const { return m_bVoice; }
  // The dictionary entry offered in the board's right-click menu.
  bool DictMenu() const { return m_bDictMenu; }
  // 0 広辞苑, 1 大辞林.
  int Dictionary() const { return m_nDictionary; }
  // What the dictionary command looks up: a dealt card, or in the tile game the
  // picture's idiom 0 or 1; -1 before any right click offered one.
  int DictEntry() const { return m_nDictEntry; }
  bool StatusBarShown() const { return m_bStatusBar; }

  // Makes `group` current with `set` chosen in it.
  bool Choose(int group, int set) {
    if (!RememberSet(group, set)) return false;
    m_nGroup = group;
    return true;
  }
  // Remembers `set` as the one last chosen in `group`, which stays as current as it was.
  bool RememberSet(int group, int set) {
    if (!IsSetOfGroup(group, set)) return false;
    m_nSelectedSet[static_cast<std::size_t>(group)] = set;
    return true;
  }
  void SetVoice(bool on) { m_bVoice = on; }
  void SetDictMenu(bool offered) { m_bDictMenu = offered; }
  bool ChooseDictionary(int dictionary) {
    if (dictionary != 0 && dictionary != 1) return false;
    m_nDictionary = dictionary;
    return true;
  }
  void SetDictEntry(int entry) { m_nDictEntry = entry; }
  void SetStatusBarShown(bool shown) { m_bStatusBar = shown; }

  friend bool operator==(const FrameState&, const FrameState&) = default;

 private:
  int m_nGroup = 1;
  std::array<int, kGroupCount> m_nSelectedSet{};
  bool m_bVoice = true;
  bool m_bDictMenu = true;
  int m_nDictionary = 0;
  int m_nDictEntry = -1;
  bool m_bStatusBar = true;
};

}  // namespace brelio
