#pragma once

// The twelve court cards. Each draws its card centred in `target` at the largest size
// that fits, through the card-face frame, and leaves the canvas's pen and brush as it
// found them.

#include <span>

#include "cards/card_shape.h"
#include "platform/canvas.h"

namespace brelio {

void DrawJackOfApples(Canvas& canvas, const Rect& target);
void DrawQueenOfApples(Canvas& canvas, const Rect& target);
void DrawKingOfApples(Canvas& canvas, const Rect& target);
void DrawJackOfDiamonds(Canvas& canvas, const Rect& target);
void DrawQueenOfDiamonds(Canvas& canvas, const Rect& target);
void DrawKingOfDiamonds(Canvas& canvas, const Rect& target);
void DrawJackOfClubs(Canvas& canvas, const Rect& target);
void DrawQueenOfClubs(Canvas& canvas, const Rect& target);
void DrawKingOfClubs(Canvas& canvas, const Rect& target);
void DrawJackOfSpades(Canvas& canvas, const Rect& target);
void DrawQueenOfSpades(Canvas& canvas, const Rect& target);
void DrawKingOfSpades(Canvas& canvas, const Rect& target);

// The drawing list each card draws, for its checks, the gallery and the benchmark.
std::span<const CardShape> JackOfApplesShapes();
std::span<const CardShape> QueenOfApplesShapes();
std::span<const CardShape> KingOfApplesShapes();
std::span<const CardShape> JackOfDiamondsShapes();
std::span<const CardShape> QueenOfDiamondsShapes();
std::span<const CardShape> KingOfDiamondsShapes();
std::span<const CardShape> JackOfClubsShapes();
std::span<const CardShape> QueenOfClubsShapes();
std::span<const CardShape> KingOfClubsShapes();
std::span<const CardShape> JackOfSpadesShapes();
std::span<const CardShape> QueenOfSpadesShapes();
std::span<const CardShape> KingOfSpadesShapes();

}  // namespace brelio
