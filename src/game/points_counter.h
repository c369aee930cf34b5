#pragma once

// The count-up of the points dialog: the number shows "---", then climbs from zero to
// the game's score, pauses, and the dialog offers OK (and, for a score that enters the
// ranking, says so and has a court card drawn). One one-shot timer drives it: every
// tick returns the delay of the next one.

#include <string>

namespace brelio {

class PointsCounter {
 public:
  static constexpr int kOpeningDelay = 1100;
  static constexpr int kFirstStepDelay = 110;
  static constexpr int kFastStepDelay = 55;
  static constexpr int kPauseDelay = 1500;

  PointsCounter(int target, bool qualifies) : m_nTarget(target), m_bQualifies(qualifies) {}

  struct Tick {
    int nextDelay = 0;      // milliseconds to the next tick; 0 when the count is over
    bool numberChanged = false;
    bool finished = false;  // show OK now (and, when it qualifies, the heading and the court card)
  };

  // The delay of the first tick after the dialog opens.
  int Start() { return period_ = kOpeningDelay; }
  Tick OnTick();

  std::wstring NumberText() const;
  int Shown() const { return m_nShown; }
  int Target() const { return m_nTarget; }
  int Stage() const { return m_nStage; }
  bool Qualifies() const { return m_bQualifies; }
  bool Finished() const { return finished_; }

 private:
  int m_nShown = 0;
  int m_nTarget;
  bool m_bQualifies;
  int m_nStage = 0;  // 0 before the first tick, 1 counting, 2 target reached
  int period_ = 0;   // the timer's current period
  bool stepped_ = false;
  bool finished_ = false;
};

// Texts of the points dialog in the current script (KanaKanji 0 hiragana, 1 kanji).
const wchar_t* PointsCaption(int kanaKanji);
const wchar_t* PointsHeading(int kanaKanji, bool qualifyingShown);
constexpr const wchar_t* kPointsUnit = L"点";

}  // namespace brelio
