#include "platform/picture_data.h"

namespace brelio {

namespace {
PicturePngSource installedSource = nullptr;
}

std::string_view PicturePng(Picture picture) {
  return installedSource != nullptr ? installedSource(picture) : std::string_view{};
}

void SetPicturePngSource(PicturePngSource source) { installedSource = source; }

}  // namespace brelio
