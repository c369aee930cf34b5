#pragma once

// The PNG files compiled into the program, generated at build time from resources/png.

#include <span>
#include <string_view>

namespace brelio {

struct EmbeddedPicture {
  std::string_view name;  // the file's name, such as "card_back.png"
  std::span<const unsigned char> bytes;
};

std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace brelio
