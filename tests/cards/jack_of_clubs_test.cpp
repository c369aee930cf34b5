#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "cards/card_list_checker.h"
#include "cards/card_points.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/spade_queen_face_features.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using namespace card_colour;
using testing::AbsolutePoint;
using testing::CardListRules;
using testing::GivenEntry;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedPoint;
using testing::TurnedRun;

// Sums of the turning points (twice the point each copy turns about).
constexpr Point kLowerFigure = {28, 0};   // about (14, 0)
constexpr Point kLowerLock = {-49, -1};   // about (-24.5, -0.5)
constexpr Point kLowerStrand = {-51, -1};  // about (-25.5, -0.5)
constexpr Point kLowerCoat = {6, 6};      // about (3, 3)

// The staff's marks in list order: a dash (two points) or a dot (a box) at each offset.
struct StaffMark {
  bool dot;
  Point at;
};
constexpr StaffMark kStaffMarks[] = {
    {false, {3097, -4654}}, {false, {3097, -4324}}, {true, {3124, -3963}},  {false, {3099, -1651}},
    {false, {3099, -1321}}, {true, {3126, -963}},   {false, {3099, -542}},  {false, {3098, -212}},
    {true, {3125, 147}},    {false, {3098, 558}},   {false, {3098, 888}},   {true, {3125, 1247}},
    {false, {3097, 1757}},  {false, {3097, 2087}},  {true, {3124, 2446}},   {false, {3098, -3552}},
    {false, {3098, -3222}}, {false, {3097, 2747}},  {false, {3097, 3077}},
};

std::vector<GivenEntry> GivenEntries() {
  std::vector<GivenEntry> given = {
      {0, {0, 0}, {}, kCardBox},
      // The outline again, turned about (14, 0): the same box 28 units to the right.
      {98, {28, 0}, {}, kCardBox},
      {8, {136, -5093}, {{1666, 126}, {1717, 698}, {1758, 1366}, {1399, 1856}, {1086, 2459}, {305, 2271},
                         {-112, 1586}, {-22, 1025}, {-177, 479}, {145, -82}, {823, -190}, {1207, -68},
                         {1666, 126}}},
      {12, {-2308, -4496}, {std::begin(suit_marks::kClub), std::end(suit_marks::kClub)}},
      {34, {3350, -4964}, {{0, 0}, {-600, 0}, {-600, 8200}, {0, 8700}}},
  };
  for (int i = 0; i < static_cast<int>(std::size(kStaffMarks)); ++i) {
    const StaffMark& mark = kStaffMarks[i];
    if (mark.dot) {
      given.push_back({59 + i, mark.at, {}, {-75, -75, 75, 75}});
    } else {
      given.push_back({59 + i, mark.at, {{-119, 40}, {119, -40}}});
    }
  }
  return given;
}

}  // namespace

testing::CardListRules testing::JackOfClubsRules() {
  CardListRules rules;
  rules.totals = {.shapes = 176, .bezier = 82, .bezierPoints = 847, .poly = 78, .polyPoints = 300, .rect = 6,
                  .ellipse = 10, .filled = 53};
  auto add = [&](const std::vector<TurnedPair>& pairs) {
    rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end());
  };
  // The early copies among the upper figure's shapes: the lower lock and its strand, whose
  // first six points lie off the turned ones, and the lower coat, whose straight edge
  // (its first and last four points) lies on y = -6 instead of -90.
  add({{2, 1, kLowerLock},
       {3, 4, kLowerStrand, PointOrder::Same, {0, 1, 2, 3, 4, 5}, 338},
       {6, 5, kLowerCoat, PointOrder::Same, {0, 21, 22, 23, 24}, 84}});
  add(TurnedRun(48, 44, 2, {1, 3}));
  // The lower figure, in the order of the shapes it copies.
  add(TurnedRun(99, 7, 34, kLowerFigure));
  add({{133, 43, kLowerFigure}, {134, 46, kLowerFigure}, {135, 47, kLowerFigure}});
  add(TurnedRun(136, 51, 39, kLowerFigure));
  add({{175, 97, kLowerFigure}});
  // No partner: the card and its second outline (given below), the centre band's curls;
  // and 41, 42, 50 and 97, second copies of entries paired above
  // (SecondCopiesTurnAboutTheirOwnCentres checks them).
  rules.singles = {0, 41, 42, 50, 90, 91, 92, 93, 94, 95, 96, 98};
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},     // card outline and white ground
      {1, 1, {1510, -5090, 2359, -2691}},     // hair lock right of the face
      {2, 2, {-2408, 2690, -1559, 5089}},     // lower figure: that lock
      {3, 3, {-2266, 2816, -1609, 3502}},     // lower figure: its strand line
      {4, 4, {1558, -3841, 2311, -2817}},     // the lock's strand line
      {5, 5, {-3320, -3512, 3330, 96}},       // black ground of the upper body
      {6, 6, {-3324, -6, 3326, 3518}},        // lower figure: black ground
      {7, 7, {586, -3153, 3334, 3511}},       // robe border: left line
      {8, 8, {-41, -5283, 1894, -2634}},      // face
      {9, 9, {-1498, -5280, 437, -2874}},     // hair left of the face
      {10, 10, {-1180, -5449, 2137, -4870}},  // hat: band under the crown
      {11, 11, {-1455, -5058, -559, -3376}},  // hair: first strand line
      {12, 12, {-3287, -5571, -1329, -3421}},  // club mark
      {13, 15, {-1242, -5122, 125, -3078}},   // hair: three more strand lines
      {16, 16, {849, -3845, 1191, -3649}},    // nostril
      {17, 17, {353, -4753, 1053, -4589}},    // left eyebrow
      {18, 18, {654, -4412, 894, -4312}},     // left pupil
      {19, 19, {809, -3449, 1472, -3325}},    // mouth
      {20, 20, {1194, -4813, 1837, -3521}},   // right eyebrow and nose line
      {21, 21, {459, -4456, 988, -4206}},     // left eye
      {22, 22, {1402, -4402, 1644, -4279}},   // right pupil
      {23, 23, {1249, -4487, 1788, -4196}},   // right eye
      {24, 25, {1009, -3260, 1347, -3070}},   // chin cross
      {26, 26, {-1253, -2537, 165, -584}},    // red chest panel
      {27, 27, {-1130, -2180, -135, -643}},   // purple band
      {28, 28, {-1192, -2751, 1122, -1163}},  // collar band: lower edge
      {29, 29, {-1213, -3201, 1176, -1407}},  // collar band: meander
      {30, 31, {-1967, -3184, -1567, -1913}},  // lozenge strip: side lines
      {32, 32, {-1955, -3365, -1555, -2965}},  // first lozenge
      {33, 33, {2715, -5766, 3350, -4966}},   // staff tip
      {34, 34, {2750, -4964, 3350, 3736}},    // staff
      {35, 35, {1978, -1382, 2448, 764}},     // sleeve: white stripe
      {36, 36, {1818, -1436, 2698, 1537}},    // sleeve: red stripe
      {37, 37, {1842, -2861, 2186, -1723}},   // zigzag under the hand
      {38, 39, {440, -1198, 969, 229}},       // column of squares: side lines
      {40, 40, {620, -1061, 820, -861}},      // open square
      {41, 42, {-1399, 3070, -1061, 3260}},   // lower chin cross, first drawing
      {43, 43, {-1883, -1644, 1400, 818}},    // centre band: upper right edge
      {44, 46, {-369, -3154, 1081, -2501}},   // collar folds
      {47, 47, {-2261, -3160, -2261, -2340}},  // white line beside the lozenges
      {48, 50, {-1080, 2504, 370, 3157}},     // lower collar folds
      {51, 51, {616, -663, 816, -463}},       // square
      {52, 52, {2849, -4928, 3349, 3612}},    // staff: yellow edge line
      {53, 53, {2363, -3068, 3158, -1983}},   // palm and thumb
      {54, 54, {2669, -2836, 3383, -2178}},   // fingers
      {55, 55, {1066, -2996, 2869, 2062}},    // robe border: right line
      {56, 56, {615, -263, 815, -63}},        // square
      {57, 58, {-1955, -2765, -1555, -1765}},  // second and third lozenges
      {59, 73, {2978, -4694, 3218, 2521}},    // staff marks: dashes and dots
      {74, 77, {2978, -3592, 3217, 3117}},    // staff marks: further dashes
      {78, 78, {265, -2546, 1231, -2099}},    // collar band: red patch
      {79, 79, {-1172, -3387, 1222, -2089}},  // collar band: upper edge
      {80, 80, {1843, -1834, 2714, -1304}},   // sleeve: top line
      {81, 81, {1239, -2975, 2746, 2267}},    // robe border: zigzag
      {82, 82, {1937, -5555, 2731, -4588}},   // leaf
      {83, 83, {2021, -5534, 2657, -4588}},   // leaf: midrib
      {84, 85, {2166, -5274, 2649, -4744}},   // leaf: veins
      {86, 86, {-1618, -5766, 2511, -5066}},  // hat: crown
      {87, 89, {-1113, -5766, 1926, -5342}},  // hat: loops
      {90, 96, {-1530, -1425, 1508, 1364}},   // centre band: curls
      {97, 97, {-1400, -818, 1883, 1644}},    // centre band: lower left edge
      {98, 98, {-3322, -5766, 3378, 5766}},   // card outline again
      {99, 99, {-3306, -3511, -558, 3153}},
      {100, 100, {-1866, 2634, 69, 5283}},
      {101, 101, {-409, 2874, 1526, 5280}},
      {102, 102, {-2109, 4870, 1208, 5449}},
      {103, 103, {587, 3376, 1483, 5058}},
      {104, 104, {1357, 3421, 3315, 5571}},
      {105, 107, {-97, 3078, 1270, 5122}},
      {108, 108, {-1163, 3649, -821, 3845}},
      {109, 109, {-1025, 4589, -325, 4753}},
      {110, 110, {-866, 4312, -626, 4412}},
      {111, 111, {-1444, 3325, -781, 3449}},
      {112, 112, {-1809, 3521, -1166, 4813}},
      {113, 113, {-960, 4206, -431, 4456}},
      {114, 114, {-1616, 4279, -1374, 4402}},
      {115, 115, {-1760, 4196, -1221, 4487}},
      {116, 117, {-1319, 3070, -981, 3260}},
      {118, 118, {-137, 584, 1281, 2537}},
      {119, 119, {163, 643, 1158, 2180}},
      {120, 120, {-1094, 1163, 1220, 2751}},
      {121, 121, {-1148, 1407, 1241, 3201}},
      {122, 123, {1595, 1913, 1995, 3184}},
      {124, 124, {1583, 2965, 1983, 3365}},
      {125, 125, {-3322, 4966, -2687, 5766}},
      {126, 126, {-3322, -3736, -2722, 4964}},
      {127, 127, {-2420, -764, -1950, 1382}},
      {128, 128, {-2670, -1537, -1790, 1436}},
      {129, 129, {-2158, 1723, -1814, 2861}},
      {130, 131, {-941, -229, -412, 1198}},
      {132, 132, {-792, 861, -592, 1061}},
      {133, 133, {-1372, -818, 1911, 1644}},
      {134, 134, {-1012, 2501, 397, 3006}},
      {135, 135, {2289, 2340, 2289, 3160}},
      {136, 136, {-788, 463, -588, 663}},
      {137, 137, {-3321, -3612, -2821, 4928}},
      {138, 138, {-3130, 1983, -2335, 3068}},
      {139, 139, {-3355, 2178, -2641, 2836}},
      {140, 140, {-2841, -2062, -1038, 2996}},
      {141, 141, {-787, 63, -587, 263}},
      {142, 143, {1583, 1765, 1983, 2765}},
      {144, 158, {-3190, -2521, -2950, 4694}},
      {159, 162, {-3189, -3117, -2950, 3592}},
      {163, 163, {-1203, 2099, -237, 2546}},
      {164, 164, {-1194, 2089, 1200, 3387}},
      {165, 165, {-2686, 1304, -1815, 1834}},
      {166, 166, {-2718, -2267, -1211, 2975}},
      {167, 167, {-2703, 4588, -1909, 5555}},
      {168, 168, {-2629, 4588, -1993, 5534}},
      {169, 170, {-2621, 4744, -2138, 5274}},
      {171, 171, {-2483, 5066, 1646, 5766}},
      {172, 174, {-1898, 5342, 1141, 5766}},
      {175, 175, {-1855, -1644, 1428, 818}},
  };
  rules.given = GivenEntries();
  rules.tallies = testing::CardListTallies{
      .penWidths = {{20, 10}, {30, 11}, {40, 6}, {50, 30}, {60, 8}, {80, 12}, {100, 83}, {120, 12}, {200, 2}, {300, 2}},
      .penColours = {{kBlack, 71}, {kYellow, 66}, {kWhite, 23}, {kGrey, 6}, {kRed, 4}, {kPurple, 2}, {kDarkPurple, 2},
                     {kLightGrey, 2}},
      .fillColours = {{kBlack, 16}, {kYellow, 12}, {kRed, 8}, {kWhite, 7}, {kPurple, 6}, {kGold, 4}}};
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 0}, {7, 7}, {33, 34}, {52, 52}, {54, 54}, {86, 89}, {98, 99}, {125, 125}, {137, 137},
                      {139, 139}, {171, 174}};
  return rules;
}

namespace {

// The lower chin cross, the third fold of the lower collar and the centre band's lower
// left edge are drawn twice: once here, turned about centres of their own, and once more
// in the lower figure's run.
TEST(JackOfClubs, SecondCopiesTurnAboutTheirOwnCentres) {
  const std::span<const CardShape> list = JackOfClubsShapes();
  struct Case {
    int copy;
    int source;
    Point sums;
  };
  const Case cases[] = {{41, 24, {-52, 0}}, {42, 25, {-52, 0}}, {50, 46, {1, 3}}, {97, 43, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.copy));
    const CardShape& copy = list[c.copy];
    const CardShape& source = list[c.source];
    EXPECT_EQ(copy.kind, source.kind);
    EXPECT_EQ(copy.penWidth, source.penWidth);
    EXPECT_EQ(copy.penColor, source.penColor);
    ASSERT_EQ(copy.points.size(), source.points.size());
    for (int k = 0; k < static_cast<int>(copy.points.size()); ++k) {
      EXPECT_EQ(AbsolutePoint(copy, k), TurnedPoint(source, k, c.sums, PointOrder::Same)) << "point " << k;
    }
  }
}

TEST(JackOfClubs, CopiesDifferFromTheExactTurnWhereTheyShould) {
  const std::span<const CardShape> list = JackOfClubsShapes();
  // The second outline strokes without painting over the upper half.
  EXPECT_EQ(list[0].filled, Fill::Filled);
  EXPECT_EQ(list[98].filled, Fill::Open);
  // The lower coat's straight edge lies on y = -6, the upper one's on y = 96.
  for (int k : {0, 21, 22, 23, 24}) {
    EXPECT_EQ(AbsolutePoint(list[5], k).y, 96) << "point " << k;
    EXPECT_EQ(AbsolutePoint(list[6], k).y, -6) << "point " << k;
  }
  // The lower strand's first six points, and only those, lie off the turned ones.
  for (int k = 0; k < 13; ++k) {
    const bool turned = AbsolutePoint(list[3], k) == TurnedPoint(list[4], k, kLowerStrand, PointOrder::Same);
    EXPECT_EQ(turned, k >= 6) << "point " << k;
  }
}

TEST(JackOfClubs, NostrilAndPupilsAreTheListsTheQueenOfSpadesWears) {
  const std::span<const CardShape> list = JackOfClubsShapes();
  const std::pair<int, std::span<const Point>> features[] = {
      {16, spade_queen_face::kNostril.points},
      {18, spade_queen_face::kLeftPupil.points},
      {22, spade_queen_face::kRightPupil.points},
  };
  for (const auto& [entry, points] : features) {
    EXPECT_TRUE(std::ranges::equal(list[entry].points, points)) << "entry " << entry;
  }
}

}  // namespace
}  // namespace brelio
