/*
 * Chooses the two questions of a tile picture and records them in a tile set's rolling history of
 * five pairs. ChooseTileIdioms draws indices, rejects any found in the history and checks that the
 * eight characters differ, using the two helpers.
 */
#include "tiles/tile_idioms.h"

#include <algorithm>

namespace brelio {

namespace {

bool Remembered(const TileHistory& history, int question) {
  return std::find(history.m_recentPairs.begin(), history.m_recentPairs.end(), question) !=
         history.m_recentPairs.end();
}

// The check is pairwise over all eight entries, so two 0 places left by short halves also count as
// a repeat.
bool AllDistinct(const std::array<wchar_t, 8>& chars) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    for (std::size_t j = i + 1; j < chars.size(); ++j) {
      if (chars[i] == chars[j]) return false;
    }
  }
  return true;
}

}  // namespace

TilePick ChooseTileIdioms(TileHistory& history, CrtRandom& random,
                          const std::function<TileIdiom(int question)>& idiomOf) {
  TilePick pick;
  int failures = 0;
  for (;;) {
    int a = 0;
    do {
      a = random.Below(kTileQuestions);
    } while (Remembered(history, a));
    const int b = random.Below(kTileQuestions);
    // continue restarts with a new first index, and only a character clash counts toward
    // kTileIdiomTries.
    if (Remembered(history, b) || b == a) continue;

    pick.first = a;
    pick.second = b;
    const TileIdiom upper = idiomOf(a);
    const TileIdiom lower = idiomOf(b);
    std::copy(upper.begin(), upper.end(), pick.chars.begin());
    std::copy(lower.begin(), lower.end(), pick.chars.begin() + 4);
    if (AllDistinct(pick.chars)) break;
    if (++failures >= kTileIdiomTries) {
      pick.gaveUp = true;
      break;
    }
  }
  // The pair is recorded even when gaveUp is set; for example, a count of 7 writes slot 2, entries
  // 4 and 5, replacing the oldest pair.
  const int slot = history.m_nRecentPairCount % kRecentTilePairs;
  history.m_recentPairs[static_cast<std::size_t>(2 * slot)] = pick.first;
  history.m_recentPairs[static_cast<std::size_t>(2 * slot + 1)] = pick.second;
  ++history.m_nRecentPairCount;
  return pick;
}

}  // namespace brelio
