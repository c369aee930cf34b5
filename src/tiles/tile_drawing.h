#pragma once

// The tile game's pictures, drawn on any Canvas: the picture of the two idioms that is
// cut into the tiles, and the board of tiles with their bevels and the parking slot.

#include <array>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "tiles/tile_board.h"
#include "tiles/tile_layout.h"

namespace brelio {

constexpr Colour kTilePictureBackground = 0x00FFFF00;  // cyan
constexpr Colour kBevelLight = 0x00FFFFFF;
constexpr Colour kBevelDark = 0x00BFBFBF;
constexpr int kBevelPenWidth = 4;

// Makes the picture of the eight characters (idiom 0 in the upper row, idiom 1 in the
// lower) for a board `boardHeight` pixels high, as an off-screen surface of `like`: one
// square per character, as wide as the widest character in the face `faceName`, black
// characters on cyan. Never smaller than one pixel a square.
std::unique_ptr<Canvas> RenderTilePicture(Canvas& like, const std::array<wchar_t, kTileCells>& chars,
                                          const std::wstring& faceName, int boardHeight);

// The part of the picture that is tile k + 1.
Rect PictureCell(Size picture, int k);

// Draws a bevel inside `rect`: light above and left, dark below and right when raised,
// the other way round when sunken.
void DrawTileBevel(Canvas& canvas, const Rect& rect, bool raised);

// What the tile board is drawn from.
struct TileScene {
  const TileBoard& board;
  const TileLayout& layout;
  Canvas* picture;  // null before the picture is made: the cells then show their bevels only
  Colour background;
};

// Draws cells `first` to `last` (both included) of the grid where it stands now, with
// the parking slot and the bevel around the grid as the state wants them.
void DrawTileBoard(Canvas& canvas, const TileScene& scene, int first, int last);

// One reveal frame: picture cell `pictureCell` in `cell`, over what is there.
void DrawRevealTile(Canvas& canvas, const TileScene& scene, int cell, int pictureCell);

}  // namespace brelio
