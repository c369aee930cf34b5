#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brelio {

constexpr int kRankingGroups = 8;   // the card-game groups; the tile game has no ranking
constexpr int kRankingSets = 12;
constexpr int kRankingPlaces = 5;
// A record's text field holds at most this many characters (name, a blank and the date).
constexpr std::size_t kRankTextMax = 127;

struct RankRecord {
  std::int32_t score = 0;
  std::wstring nameAndDate = L"-----";
  friend bool operator==(const RankRecord&, const RankRecord&) = default;
};

// [group][set][place], place 0 the best.
using RankingTable =
    std::array<std::array<std::array<RankRecord, kRankingPlaces>, kRankingSets>, kRankingGroups>;

// Only the card-game groups keep a ranking; the tile game has none, so the ranking
// command does nothing there and its menu item is disabled.
inline bool HasRanking(int group) { return group >= 0 && group < kRankingGroups; }

// Every place of every set: score 0 and "-----".
void FillInitialRanking(RankingTable& table);

}  // namespace brelio
