#pragma once

// Which two idioms the tile picture shows. Each tile set remembers the last five pairs
// it showed, so a new picture repeats neither idiom of any of them.

#include <array>
#include <functional>

#include "platform/crt_random.h"

namespace brelio {

// The questions a tile picture is chosen from: the fifty-four the card games deal
// (six sets of nine).
constexpr int kTileQuestions = 54;
// Pairs each tile set remembers.
constexpr int kRecentTilePairs = 5;
// Tries at eight distinct characters before the last pair is taken as it is.
constexpr int kTileIdiomTries = 100;
constexpr int kTileSets = 4;

// The four characters of one idiom: the two of its first half, then the two of its
// second half; a half shorter than two characters leaves 0 in its place.
using TileIdiom = std::array<wchar_t, 4>;

// One tile set's memory of the pairs it showed: question indices, pair p in entries 2p
// and 2p + 1, -1 where nothing was shown yet.
struct TileHistory {
  std::array<int, 2 * kRecentTilePairs> m_recentPairs{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int m_nRecentPairCount = 0;  // pairs chosen so far; the next goes to slot count mod 5
};

struct TilePick {
  int first = -1;   // question index of idiom 0, the upper row
  int second = -1;  // question index of idiom 1, the lower row
  // The picture's characters: entries 4r to 4r + 3 are idiom r's.
  std::array<wchar_t, 8> chars{};
  // No pair with eight distinct characters turned up in 100 tries; the last pair stands.
  bool gaveUp = false;
};

// Draws a pair of questions that `history` has not shown lately and whose eight
// characters differ, and records it in `history`. The draws from `random` come in a
// fixed order: a first index until it is new, then a second one; a second index that is
// not new (or equals the first) starts over with a new first one.
TilePick ChooseTileIdioms(TileHistory& history, CrtRandom& random, const std::function<TileIdiom(int question)>& idiomOf);

}  // namespace brelio
