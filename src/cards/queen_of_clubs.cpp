#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {
using namespace card_authoring;
using namespace card_colour;
constexpr auto kCard = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);
constexpr auto kMark = suit_marks::ClubMark({-2273, -4450});
constexpr CardShape kQueenOfClubs[] = {Entry(kCard), Entry(kMark), Entry(TurnedCopy<kMark, 14, 0>)};
}  // namespace
std::span<const CardShape> QueenOfClubsShapes() { return kQueenOfClubs; }
void DrawQueenOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfClubs); }
}  // namespace brelio
