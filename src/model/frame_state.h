#pragma once

#include <array>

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

// The game selection and option switches the frame holds and the board reads.
struct FrameState {
  int m_nGroup = 1;                           // current game group 0..8
  std::array<int, kGroupCount> m_nSelectedSet{};  // last chosen set of each group
  int m_nDictEntry = -1;                      // card whose idiom the dictionary command looks up
  int m_bDictMenu = 1;                        // dictionary entry offered in the right-click menu
  int m_nDictionary = 0;                      // 0 広辞苑, 1 大辞林
  int m_bVoice = 1;                           // voices and effect sounds on

  int CurrentSet() const { return m_nSelectedSet[static_cast<std::size_t>(m_nGroup)]; }
};

}  // namespace brelio
