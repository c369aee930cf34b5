#pragma once

// The corner marks of the four suits. Every court card draws its suit's mark in the
// upper-left corner and, turned, in the lower-right corner; the points, pens and
// fills are the same on every card, and each card places them by its own offsets.

#include "cards/card_authoring.h"

namespace brelio::suit_marks {

// Symmetric about x = 0, 1746 wide and 2150 high.
inline constexpr Point kSpade[] = {
    {0, -1075},  {247, -809},  {424, -607},  {555, -431},  {704, -247},  {873, 19},    {846, 203},
    {846, 428},  {643, 653},   {441, 653},   {291, 689},   {151, 610},   {70, 459},    {106, 799},
    {220, 989},  {388, 1075},  {189, 1075},  {-9, 1075},   {0, 1075},    {9, 1075},    {-189, 1075},
    {-388, 1075}, {-220, 989}, {-106, 799},  {-70, 459},   {-151, 610},  {-291, 689},  {-441, 653},
    {-643, 653}, {-846, 428},  {-846, 203},  {-873, 19},   {-704, -247}, {-555, -431}, {-424, -607},
    {-247, -809}, {0, -1075}};

// Symmetric about x = 0, 1958 wide and 2150 high.
inline constexpr Point kClub[] = {
    {0, -1075},   {182, -1055}, {388, -979},  {450, -748},  {485, -582},  {478, -353},  {336, -236},
    {792, -299},  {979, -82},   {961, 204},   {961, 446},   {754, 689},   {547, 689},   {363, 698},
    {125, 646},   {53, 477},    {61, 786},    {114, 925},   {180, 1075},  {120, 1075},  {60, 1075},
    {0, 1075},    {-60, 1075},  {-120, 1075}, {-180, 1075}, {-114, 925},  {-61, 786},   {-53, 477},
    {-125, 646},  {-363, 698},  {-547, 689},  {-754, 689},  {-961, 446},  {-961, 204},  {-979, -82},
    {-792, -299}, {-336, -236}, {-478, -353}, {-485, -582}, {-450, -748}, {-388, -979}, {-182, -1055},
    {0, -1075}};

// A flattened hexagon 1922 wide and 854 high whose right tip is at the offset, and
// the line along its long axis from tip to tip.
inline constexpr Point kDiamond[] = {{0, 0}, {-640, 427}, {-1281, 427}, {-1922, 0}, {-1281, -427}, {-640, -427}, {0, 0}};
inline constexpr Point kDiamondLine[] = {{961, 0}, {-961, 0}};

// Apple: body symmetric about x = 0 with the dimple at the offset, stem, leaf, vein.
inline constexpr Point kAppleBody[] = {
    {0, 1159},   {-45, 1292},  {-351, 1393}, {-523, 1286}, {-857, 1100}, {-1005, 508}, {-811, 16},
    {-738, -131}, {-597, -240}, {-304, -208}, {-169, -195}, {-26, -105},  {0, 0},       {26, -105},
    {169, -195}, {304, -208},  {597, -240},  {738, -131},  {811, 16},    {1005, 508},  {857, 1100},
    {523, 1286}, {351, 1393},  {45, 1292},   {0, 1159}};
inline constexpr Point kAppleStem[] = {{0, 0}, {106, -35}, {238, 282}, {90, 75}, {0, 0}};
inline constexpr Point kAppleLeaf[] = {
    {109, -233}, {51, -209},  {-14, -213}, {-84, -216}, {-190, -216}, {-303, -231}, {-428, -206},
    {-528, -175}, {-572, -80}, {-625, -6},  {-571, -7},  {-498, 3},    {-416, 17},   {-273, 30},
    {-103, -6},  {-5, -82},   {43, -123},  {91, -164},  {109, -233}};
inline constexpr Point kAppleVein[] = {{0, 0}, {190, -112}, {483, -37}, {658, -170}};

constexpr auto SpadeMark(Point offset) {
  return card_authoring::BezierShape(20, card_colour::kBlack, card_colour::kBlack, Fill::Filled, offset, kSpade);
}
constexpr auto ClubMark(Point offset) {
  return card_authoring::BezierShape(20, card_colour::kBlack, card_colour::kBlack, Fill::Filled, offset, kClub);
}
constexpr auto DiamondMark(Point offset) {
  return card_authoring::PolyShape(20, card_colour::kRed, card_colour::kRed, Fill::Filled, offset, kDiamond);
}
// The centre line's pen is each card's own choice.
constexpr auto DiamondCentreLine(Point offset, int penWidth, Colour colour) {
  return card_authoring::PolyStroke(penWidth, colour, offset, kDiamondLine);
}
constexpr auto AppleMarkBody(Point offset) {
  return card_authoring::BezierShape(30, card_colour::kBlack, card_colour::kRed, Fill::Filled, offset, kAppleBody);
}
constexpr auto AppleMarkStem(Point offset) {
  return card_authoring::PolyShape(20, card_colour::kBlack, card_colour::kBrown, Fill::Filled, offset, kAppleStem);
}
constexpr auto AppleMarkLeaf(Point offset) {
  return card_authoring::BezierShape(20, card_colour::kBlack, card_colour::kGreen, Fill::Filled, offset, kAppleLeaf);
}
constexpr auto AppleMarkVein(Point offset) {
  return card_authoring::BezierStroke(25, card_colour::kBlack, offset, kAppleVein);
}

}  // namespace brelio::suit_marks
