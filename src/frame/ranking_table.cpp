/*
 * Resets a ranking table to blank records and keeps one shared table, made on first use.
 */
#include "frame/ranking_table.h"

namespace brelio {

void FillInitialRanking(RankingTable& table) {
  for (auto& group : table) {
    for (auto& set : group) {
      for (auto& place : set) place = RankRecord{};
    }
  }
}

RankingTable& SharedRankingTable() {
  static RankingTable table;
  return table;
}

}  // namespace brelio
