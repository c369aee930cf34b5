#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace brelio {

// The PNG bytes of a shipped picture; empty when the program carries none.
std::string_view PicturePng(Picture picture);

// Where the bytes come from: the program installs the embedded pictures at start-up.
using PicturePngSource = std::string_view (*)(Picture);
void SetPicturePngSource(PicturePngSource source);

}  // namespace brelio
