#pragma once

// The court-card picker: when a score enters the ranking, one of the twelve court
// cards, chosen at random, is drawn over the board as a decoration.

#include <span>
#include <string_view>

#include "cards/card_shape.h"
#include "platform/canvas.h"
#include "platform/crt_random.h"

namespace brelio {

enum CardSuit : int { kSuitApples = 0, kSuitDiamonds = 1, kSuitClubs = 2, kSuitSpades = 3 };
enum CourtRank : int { kRankJack = 0, kRankQueen = 1, kRankKing = 2 };

inline constexpr int kSuitCount = 4;
inline constexpr int kCourtRankCount = 3;

using CourtCardFunction = void (*)(Canvas& canvas, const Rect& target);
using CourtCardShapes = std::span<const CardShape> (*)();

struct CourtCard {
  std::string_view name;  // e.g. "king_of_diamonds"
  CourtCardFunction draw;
  CourtCardShapes shapes;  // the drawing list that `draw` draws
};

// The card of a suit (0..3) and rank (0..2).
const CourtCard& CourtCardOf(int suit, int rank);

struct CourtCardChoice {
  int suit;
  int rank;
};

// The two draws that choose a card: the suit first, then the rank.
CourtCardChoice ChooseCourtCard(CrtRandom& random);

// Chooses a card with `random` and draws it fitted and centred in `target` (the
// board's client area).
void DrawRandomCourtCard(Canvas& canvas, const Rect& target, CrtRandom& random);

}  // namespace brelio
