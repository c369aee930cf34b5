#pragma once

// The rules of the ranking dialog without its window: the place lines, the new
// record's climb into its place (one one-shot timer; every tick returns the delay of the
// next), the record's texts and the clearing of a set.

#include <array>
#include <string>
#include <string_view>

#include "model/ranking_table.h"
#include "platform/clock.h"

namespace brelio {

using RankPlaces = std::array<RankRecord, kRankingPlaces>;

// Characters of the typed name that go into a record.
constexpr std::size_t kEntryNameMax = 95;

// A score enters the ranking when it reaches the score of the last place.
inline bool QualifiesForRanking(const RankPlaces& places, int score) { return score >= places[4].score; }
// Whether the set holds any record worth deleting.
bool HasScoredPlace(const RankPlaces& places);

// The position numbers shown for the places: equal scores on adjacent places share one,
// and the next different score takes its own place number (1, 1, 3).
std::array<int, kRankingPlaces> RankPositionNumbers(const RankPlaces& places);

// The line of one place: position, score and text; a place with score 0 shows its text alone.
std::wstring RankingPlaceLine(const RankRecord& record, int position, int kanaKanji);

// "YYYY/MM/DD hh:mm".
std::wstring FormatRecordDate(const LocalTime& time);
// The score and date of the record being entered.
std::wstring EntryInfoText(int score, const std::wstring& date, int kanaKanji);
// The text of Cancel in entry mode.
const wchar_t* EntryCancelText(int kanaKanji);
constexpr const wchar_t* kRankingCaption = L"ランキング";
constexpr const wchar_t* kEntryPrompt = L"ランキング入りです。名前を入力してください";
constexpr const wchar_t* kDeleteButtonText = L"del";

// The name as it goes into a record: no control characters, at most kEntryNameMax characters.
std::wstring EntryName(std::wstring_view typed);
// The record's text: the name, a blank and the date.
std::wstring RecordText(const std::wstring& name, const std::wstring& date);
// The spoken greeting for a player's name.
std::wstring GreetingText(const std::wstring& name);

// Empties all five places (score 0, no text).
void ClearRankingSet(RankPlaces& places);

// The new record climbs from the last place upward, one place a tick, until it meets a
// better score; each step swaps it with the record above, so it ends above older equal
// scores. The table's order holds after every step.
class RankingClimb {
 public:
  static constexpr int kStepDelay = 1500;
  static constexpr int kShortDelay = 330;

  // `changed` is whether the ranking already changed in this run.
  RankingClimb(RankPlaces& places, bool changed) : places_(places), m_bChanged(changed) {}

  struct Tick {
    int nextDelay = 0;       // milliseconds to the next tick; 0 when the climb is over
    bool linesChanged = false;
    bool done = false;       // show OK and greet the player now
  };

  // Starts the climb of `record`; returns the delay of the first tick.
  int Begin(RankRecord record);
  Tick OnTick();
  // Runs what is left of the climb at once, without waiting and without the greeting:
  // for a dialog closed before the climb ended.
  void FinishNow();

  bool Started() const { return started_; }
  bool Over() const { return over_; }
  // The place the new record holds, -1 before the climb starts.
  int Highlight() const { return m_nHighlight; }
  bool Changed() const { return m_bChanged != 0; }
  const RankPlaces& Places() const { return places_; }

 private:
  bool TryInsertAt(int place);
  void ClimbStep();

  RankPlaces& places_;
  RankRecord m_newRecord;
  int m_bChanged;
  int m_nHighlight = -1;
  int m_nClimb = -1;  // 4..0 the next place to try, -1 settling, -2 finishing
  bool started_ = false;
  bool over_ = false;
};

}  // namespace brelio
