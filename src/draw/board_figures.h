#pragma once

// The two small vector figures of the board: the apple mark (progress strip, checked
// entries of the on-board menu) and the submenu arrow of the on-board menu. Each is
// fitted and centred in a target rectangle and leaves the canvas's pen and brush as
// it found them.

#include <array>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace brelio {

// The plain colours the board's own figures and the on-board menu are drawn in.
namespace board_colour {
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kBlue = 0xFF0000;
}  // namespace board_colour

// Body colours of the apple mark, by the colour index of its flags.
inline constexpr std::array<Colour, 8> AppleMarkColors = {
    0x000000,  // black
    0xFF0000,  // blue
    0x0000FF,  // red
    0x00FF00,  // green
    0xFF00FF,  // magenta
    0xFFFF00,  // cyan
    0x00FFFF,  // yellow
    0xFFFFFF,  // white
};

// Flags of the apple mark: bit 0 mirrors it left to right, bit 1 top to bottom, and
// the bits above give the colour index.
enum AppleMarkFlags : int {
  kAppleMirrorLeftRight = 0x1,
  kAppleMirrorTopBottom = 0x2,
  kAppleRed = 2 << 2,
  kAppleGreen = 3 << 2,
  kAppleYellow = 6 << 2,
  kAppleWhite = 7 << 2,
};

// An apple with stem, leaf and vein in the body colour of `flags`; a white apple has
// a white leaf and no vein. An empty or inverted rectangle draws nothing.
void DrawAppleMark(Canvas& canvas, const Rect& target, int flags);

// A blue arrow pointing right. An empty or inverted rectangle draws nothing.
void DrawSubmenuArrow(Canvas& canvas, Rect target);

}  // namespace brelio
