#include <gtest/gtest.h>

#include "cards/card_list_checker.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using testing::CardListRules;
using testing::TurnedPair;
using testing::TurnedRun;

constexpr Point kCentre = {0, 0};
constexpr Point kRobeDetails = {24, 0};  // about (12, 0)
constexpr Point kCollar = {48, 0};       // about (24, 0)

}  // namespace

testing::CardListRules testing::KingOfDiamondsRules() {
  CardListRules rules;
  rules.totals = {.shapes = 201, .bezier = 114, .bezierPoints = 828, .poly = 82, .polyPoints = 298, .rect = 5,
                  .filled = 46};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  add({{2, 1, kCentre}, {5, 3, kCentre}, {6, 4, kCentre}, {8, 7, {5, 6}}});
  // The lower head: axe head, star, face and hair, crown and its lines.
  add(TurnedRun(53, 11, 7, kCentre));
  add({{60, 45, kCentre}});
  add(TurnedRun(61, 9, 2, kCentre));
  add(TurnedRun(63, 18, 24, kCentre));
  add(TurnedRun(87, 47, 3, kCentre));
  add(TurnedRun(94, 91, 3, kCentre));
  // Robe outlines and sleeve details; two copies bend back at one end.
  add({{108, 50, kRobeDetails}, {109, 51, {26, 6}}, {110, 52, kRobeDetails}, {111, 90, kRobeDetails}});
  add(TurnedRun(112, 98, 3, kRobeDetails));
  add({{115, 102, kRobeDetails, testing::PointOrder::Same, {7, 8}, 90}});
  add(TurnedRun(116, 103, 3, kRobeDetails));
  add({{119, 106, kRobeDetails, testing::PointOrder::Same, {1, 2}, 90}});
  add(TurnedRun(129, 120, 2, kCentre));
  add(TurnedRun(131, 123, 6, kCentre));
  // Collar scallops and lozenges in their order; the last lining turns about the centre.
  add(TurnedRun(160, 137, 17, kCollar));
  add(TurnedRun(177, 155, 5, kCollar));
  add({{182, 154, kCentre}});
  add({{187, 101, kCentre}, {188, 186, kCentre}});
  add({{190, 42, kCentre}, {191, 43, kCentre}, {192, 44, kCentre}, {193, 46, kCentre}, {194, 189, kCentre}});
  add({{196, 195, kCentre}, {199, 197, kCentre}, {200, 198, kCentre}});
  rules.singles = {0, 97, 107, 122, 183, 184, 185};
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},
      {1, 1, {-3360, -3064, -2143, -1521}},
      {3, 4, {3010, -5272, 3350, -2072}},
      // The robe ground's given points stop a few units short of the card's sides,
      // under the border line.
      {7, 7, {-3333, -2887, 3344, 1016}},
      {8, 8, {-3339, -1010, 3338, 2893}},
      {9, 10, {-2045, -4874, 2153, -2370}},
      {11, 17, {1972, -5236, 3004, -3376}},
      {18, 20, {-1705, -5758, 2521, -4314}},
      {50, 52, {-1149, -2680, 3374, 2506}},
      {90, 90, {2684, -2328, 3277, -1608}},
      {97, 97, {-3267, -1505, -3267, -1505}},
      {120, 128, {-3262, -1857, -1735, 281}},
      {122, 122, {-2797, -715, -2797, -715}},
      {137, 154, {-758, -2512, 1802, -719}},
      {155, 159, {784, -861, 1324, 2211}},
      {186, 186, {-548, -1901, 1017, -825}},
      {195, 195, {188 - 284, -1214 - 284, 188 + 284, -1214 + 284}},
      {197, 198, {-3238, -4919, -1316, -4065}},
  };
  const DesignBox bar = {-88, -217, 88, 217};
  rules.given = {
      {3, {3350, -5272}, {{0, 0}, {-340, 240}, {-340, 3200}, {0, 3200}}},
      {4, {3350, -5272}, {{0, 100}, {-250, 300}, {-250, 3200}, {0, 3200}}},
      {7, {2444, -3184}, {{900, 800}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5777, 1238}, {-4225, 638},
                          {-1976, 297}, {-711, 316}, {900, 800}}},
      {8, {2439, -3190}, {{-5778, 5580}, {-5778, 2180}, {-4331, 2180}, {878, 2180}, {899, 5142}, {-653, 5742},
                          {-2902, 6083}, {-4167, 6064}, {-5778, 5580}}},
      {97, {-3267, -1505}, {{0, 0}, {0, 0}}},
      {101, {74, -740}, {{-609, 0}, {609, 0}}},
      {107, {24, 0}, {}, kCardBox},
      {122, {-2797, -715}, {{0, 0}, {0, 0}}},
      {183, {0, -31}, {}, bar},
      {184, {451, -31}, {}, bar},
      {185, {-459, -31}, {}, bar},
      {186, {-531, -825}, {{0, 0}, {388, 0}, {776, 0}, {1267, -4}, {1309, -312}, {1400, -614}, {1548, -932},
                           {1340, -941}, {1095, -981}, {892, -1076}, {605, -817}, {310, -662}, {-17, -588},
                           {7, -387}, {23, -175}, {0, 0}}},
      {195, {188, -1214}, {{-284, -284}, {-284, 284}, {-106, 284}, {-106, 92}, {88, 284}, {284, 284}, {-39, -36},
                           {248, -284}, {56, -284}, {-106, -157}, {-106, -284}, {-284, -284}}},
      {197, {-1316, -4492}, {std::begin(suit_marks::kDiamond), std::end(suit_marks::kDiamond)}},
      {198, {-2277, -4492}, {std::begin(suit_marks::kDiamondLine), std::end(suit_marks::kDiamondLine)}},
  };
  // The hand, the axe shaft, the robe ground and the collar outline, whose points the
  // description puts on or past the side edges, the second border and their copies; the
  // sleeve details stay on the card, their lower copies too.
  rules.overhangs = {{0, 8}, {52, 52}, {107, 107}, {110, 110}};
  return rules;
}

}  // namespace brelio
