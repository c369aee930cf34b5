/*
 * Resets a ranking table so that every place holds the default record.
 */
#include "model/ranking_table.h"

namespace brelio {

void FillInitialRanking(RankingTable& table) {
  for (auto& group : table) {
    for (auto& set : group) {
      for (auto& place : set) place = RankRecord{};
    }
  }
}

}  // namespace brelio
