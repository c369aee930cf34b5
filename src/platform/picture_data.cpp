/*
 * Looks up embedded PNG bytes by file name with a linear search of the embedded table. Each
 * Picture is mapped to its file name through a fixed six-entry table, so PicturePng is a name
 * lookup layered on EmbeddedPng.
 */
#include "platform/picture_data.h"

#include <array>
#include <utility>

#include "platform/embedded_pictures.h"

namespace brelio {

namespace {

constexpr std::array<std::pair<Picture, std::string_view>, 6> kPictureFiles = {{
    {Picture::CardBack, "card_back.png"},
    {Picture::CardBackPressed, "card_back_pressed.png"},
    {Picture::CheckRedApple, "check_red_apple.png"},
    {Picture::CheckGreenApple, "check_green_apple.png"},
    {Picture::KanaMark, "kana_mark.png"},
    {Picture::KanjiMark, "kanji_mark.png"},
}};

}  // namespace

std::string_view EmbeddedPng(std::string_view fileName) {
  for (const EmbeddedPicture& file : EmbeddedPictures()) {
    if (file.name == fileName) {
      // The view points straight into the embedded bytes rather than a copy.
      return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
    }
  }
  return {};
}

std::string_view PicturePng(Picture picture) {
  for (const auto& [known, file] : kPictureFiles) {
    if (known == picture) return EmbeddedPng(file);
  }
  // An empty view means either a Picture absent from kPictureFiles or a listed name with no
  // embedded file behind it.
  return {};
}

}  // namespace brelio
