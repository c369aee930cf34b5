/*
 * Formats ranking lines and animates a new record climbing the table. Begin stores the record and
 * points m_nClimb at the bottom place. Each OnTick moves the record up one place until a higher
 * score stops it, then gives one settling tick and a final tick that ends the climb. m_nClimb
 * means the next place to try when it is 0 or more, the settling tick at -1 and the end at -2.
 * FinishNow runs the remaining steps at once.
 */
#include "ranking/ranking_climb.h"

#include <cstdio>

#include "ranking/player_names.h"

namespace brelio {

bool HasScoredPlace(const RankPlaces& places) {
  for (const auto& place : places)
    if (place.score > 0) return true;
  return false;
}

std::array<int, kRankingPlaces> RankPositionNumbers(const RankPlaces& places) {
  std::array<int, kRankingPlaces> numbers{};
  int r = 0;
  for (int p = 0; p < kRankingPlaces; ++p) {
    // Tied scores share a number: 50, 40, 40, 30 gives 1, 2, 2, 4.
    if (p >= 1 && places[p].score != places[p - 1].score) r = p;
    numbers[p] = r + 1;
  }
  return numbers;
}

std::wstring RankingPlaceLine(const RankRecord& record, int position, int kanaKanji) {
  // A place with no score shows only its stored text.
  if (record.score == 0) return record.nameAndDate;
  std::wstring line = std::to_wstring(position) + (kanaKanji == 0 ? L" い : " : L" 位 : ");
  line += std::to_wstring(record.score) + (kanaKanji == 0 ? L"てん  " : L"点  ");
  return line + record.nameAndDate;
}

std::wstring FormatRecordDate(const LocalTime& time) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%04d/%02d/%02d %02d:%02d", time.year, time.month, time.day, time.hour, time.minute);
  return text;
}

std::wstring EntryInfoText(int score, const std::wstring& date, int kanaKanji) {
  return (kanaKanji == 0 ? L"あなたのてんすう " : L"あなたの点数 ") + std::to_wstring(score) +
         (kanaKanji == 0 ? L"  @きろくにちじ " : L"  @記録日時 ") + date;
}

const wchar_t* EntryCancelText(int kanaKanji) { return kanaKanji == 0 ? L"ランクいりしない" : L"ランク入りしない"; }

std::wstring EntryName(std::wstring_view typed) { return CleanPlayerName(typed).substr(0, kEntryNameMax); }

std::wstring RecordText(const std::wstring& name, const std::wstring& date) { return name + L" " + date; }

std::wstring GreetingText(const std::wstring& name) { return L"おめでとう、" + name + L"さん"; }

void ClearRankingSet(RankPlaces& places) {
  for (auto& place : places) place = {0, L""};
}

int RankingClimb::Begin(RankRecord record) {
  m_newRecord = std::move(record);
  m_nClimb = kRankingPlaces - 1;
  started_ = true;
  return kShortDelay;
}

bool RankingClimb::TryInsertAt(int place) {
  if (m_newRecord.score < places_[place].score) return false;
  // The record here moves down onto the place below, which holds the climbing record from the
  // previous step. At the bottom place it drops out. Because the comparison is >=, a new record
  // passes an equal score.
  if (place < kRankingPlaces - 1) places_[place + 1] = places_[place];
  places_[place] = m_newRecord;
  m_bChanged = 1;
  return true;
}

void RankingClimb::ClimbStep() {
  if (TryInsertAt(m_nClimb)) {
    m_nHighlight = m_nClimb;
  } else {
    m_nHighlight = m_nClimb + 1;
    // Setting 0 and then decrementing gives -1, which ends the climb. The highlight stays on the
    // last place gained.
    m_nClimb = 0;
  }
  --m_nClimb;
}

RankingClimb::Tick RankingClimb::OnTick() {
  Tick tick;
  if (!started_ || over_) return tick;
  tick.linesChanged = true;
  if (m_nClimb >= 0) {
    ClimbStep();
    // The tick that reaches -1 is followed by the short delay.
    tick.nextDelay = m_nClimb == -1 ? kShortDelay : kStepDelay;
  } else if (m_nClimb == -1) {
    m_bChanged = 1;
    m_nClimb = -2;
    tick.nextDelay = kStepDelay;
  } else {
    over_ = true;
    tick.done = true;
  }
  return tick;
}

void RankingClimb::FinishNow() {
  if (!started_ || over_) return;
  while (m_nClimb >= 0) ClimbStep();
  m_bChanged = 1;
  m_nClimb = -2;
  over_ = true;
}

}  // namespace brelio
