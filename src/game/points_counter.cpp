/*
 * Drives the points dialog's count-up. Start gives the opening delay; each OnTick then moves the
 * shown number toward the score and returns the delay of the next tick.
 */
#include "game/points_counter.h"

namespace brelio {

PointsCounter::Tick PointsCounter::OnTick() {
  Tick tick;
  if (finished_) return tick;
  if (m_nStage == 2) {
    finished_ = true;
    tick.finished = true;
    return tick;
  }
  if (m_nShown < m_nTarget) {
    // Two at a time while far from the score, one at a time over the last ten.
    m_nShown += m_nShown < m_nTarget - 10 ? 2 : 1;
    if (m_nShown > m_nTarget) m_nShown = m_nTarget;
    stepped_ = true;
    tick.numberChanged = true;
    if (m_nShown < m_nTarget - 10) period_ = kFastStepDelay;
  } else {
    ++m_nStage;
    period_ = kPauseDelay;
  }
  // The first tick that steps sets 110 ms, and later steps run at 55 ms. With a target of 25 the
  // number shows 2, 4 … 16, then 17 to 25 one at a time, then a 1500 ms pause, and then the
  // finishing tick.
  if (m_nStage == 0) {
    period_ = kFirstStepDelay;
    m_nStage = 1;
  }
  tick.nextDelay = period_;
  return tick;
}

std::wstring PointsCounter::NumberText() const { return stepped_ ? std::to_wstring(m_nShown) : L"---"; }

const wchar_t* PointsCaption(int kanaKanji) { return kanaKanji == 0 ? L"かくとくてんすう" : L"獲得点数"; }

const wchar_t* PointsHeading(int kanaKanji, bool qualifyingShown) {
  if (qualifyingShown) return kanaKanji == 0 ? L"ランキングいりです" : L"ランキング入りです";
  return kanaKanji == 0 ? L"けっかはっぴょう" : L"結果発表";
}

}  // namespace brelio
