/*
 * Runs three shared checks over each of the twelve court cards, each card given as a row of its
 * draw function, its shape list and its rules. Each check returns fault strings, and every fault
 * becomes a non-fatal failure, so one run reports all faults of a card rather than stopping at the
 * first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cards/court_card_rules.h"
#include "cards/court_cards.h"

namespace brelio {
namespace {

// Binds one card's name to its three functions so that a single parameter carries everything the
// checks need.
struct CardRow {
  const char* name;
  void (*draw)(Canvas& canvas, const Rect& target);
  std::span<const CardShape> (*shapes)();
  testing::CardListRules (*rules)();
};

const CardRow kCards[] = {
    {"JackOfApples", DrawJackOfApples, JackOfApplesShapes, testing::JackOfApplesRules},
    {"QueenOfApples", DrawQueenOfApples, QueenOfApplesShapes, testing::QueenOfApplesRules},
    {"KingOfApples", DrawKingOfApples, KingOfApplesShapes, testing::KingOfApplesRules},
    {"JackOfDiamonds", DrawJackOfDiamonds, JackOfDiamondsShapes, testing::JackOfDiamondsRules},
    {"QueenOfDiamonds", DrawQueenOfDiamonds, QueenOfDiamondsShapes, testing::QueenOfDiamondsRules},
    {"KingOfDiamonds", DrawKingOfDiamonds, KingOfDiamondsShapes, testing::KingOfDiamondsRules},
    {"JackOfClubs", DrawJackOfClubs, JackOfClubsShapes, testing::JackOfClubsRules},
    {"QueenOfClubs", DrawQueenOfClubs, QueenOfClubsShapes, testing::QueenOfClubsRules},
    {"KingOfClubs", DrawKingOfClubs, KingOfClubsShapes, testing::KingOfClubsRules},
    {"JackOfSpades", DrawJackOfSpades, JackOfSpadesShapes, testing::JackOfSpadesRules},
    {"QueenOfSpades", DrawQueenOfSpades, QueenOfSpadesShapes, testing::QueenOfSpadesRules},
    {"KingOfSpades", DrawKingOfSpades, KingOfSpadesShapes, testing::KingOfSpadesRules},
};

// Lets googletest print a row by its name in failure messages instead of as raw bytes.
void PrintTo(const CardRow& row, std::ostream* out) { *out << row.name; }

class EveryCourtCard : public ::testing::TestWithParam<CardRow> {};

TEST_P(EveryCourtCard, ListKeepsItsCountsPensCopiesExtentsAndGivenEntries) {
  // An empty fault list means the shape list meets every rule, so the loop then adds no failure.
  for (const std::string& fault : testing::CheckCardList(GetParam().shapes(), GetParam().rules())) {
    ADD_FAILURE() << fault;
  }
}

TEST_P(EveryCourtCard, DrawsEveryShapeWithItsOwnPenAndLeavesTheCanvasAsItWas) {
  // Only the totals from the rules are needed here, because the drawing check compares against
  // counts and not against single entries.
  for (const std::string& fault : testing::CheckCardDrawing(GetParam().draw, GetParam().rules().totals)) {
    ADD_FAILURE() << fault;
  }
}

// A card drawn on a board wider or taller than itself shows nothing of itself beside
// it, but where its description has a stroke run over the edge.
TEST_P(EveryCourtCard, PaintsPastTheCardOnlyWhereItsDescriptionSaysSo) {
  for (const std::string& fault : testing::CheckStrokesOnCard(GetParam().shapes(), GetParam().rules().overhangs)) {
    ADD_FAILURE() << fault;
  }
}

// Names each instance after its row, as in Twelve/EveryCourtCard.….JackOfApples. These names must
// stay unique and made only of letters and digits.
INSTANTIATE_TEST_SUITE_P(Twelve, EveryCourtCard, ::testing::ValuesIn(kCards),
                         [](const ::testing::TestParamInfo<CardRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelio
