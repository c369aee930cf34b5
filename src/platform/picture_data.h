#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace brelio {

// The PNG bytes of a shipped picture, embedded in the program; empty when missing.
std::string_view PicturePng(Picture picture);

// The PNG bytes of an embedded file by its name ("icon_32.png"); empty when missing.
std::string_view EmbeddedPng(std::string_view fileName);

}  // namespace brelio
