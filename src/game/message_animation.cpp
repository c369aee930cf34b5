/*
 * Maps each bear picture to its PNG file, steps the bear's frame on every animation tick, and
 * places the picture above the dialog's button. Start must come before the ticks, because it sets
 * the counter that OnTick advances.
 */
#include "game/message_animation.h"

namespace brelio {

std::string_view BearPictureFile(BearPicture picture) {
  switch (picture) {
    case BearPicture::YellowHeart: return "bear_yellow_heart.png";
    case BearPicture::RedHeart: return "bear_red_heart.png";
    case BearPicture::BlueHeart: return "bear_blue_heart.png";
    case BearPicture::GreenHeart: return "bear_green_heart.png";
    case BearPicture::HeartGone: return "bear_heart_gone.png";
    case BearPicture::HeartInMouth: return "bear_heart_in_mouth.png";
    case BearPicture::HeartSwallowed: return "bear_heart_swallowed.png";
  }
  return {};
}

int MessageAnimation::Start() {
  m_nFrame = 0;
  // The counter starts at 3, so the first tick counts 4. Set 0 then shows frames 0 to 3 once
  // before it rests; set 1 rests at once on frame 0 until the counter passes 18.
  m_nTick = 3;
  return kFirstTickDelay;
}

int MessageAnimation::OnTick() {
  ++m_nTick;
  if (m_nPictureSet == 0) {
    if (m_nTick < 8) {
      m_nFrame = m_nTick % 4;
    } else {
      m_nFrame = 0;
      if (m_nTick > 12) m_nTick = 0;
    }
  } else {
    if (m_nTick < 4) {
      m_nFrame = (m_nFrame + 1) % 4;
    } else {
      m_nFrame = 0;
      if (m_nTick > 18) m_nTick = 0;
    }
  }
  return m_nFrame;
}

std::optional<Rect> BearPictureRect(int spaceAbove, int clientWidth, Size picture) {
  if (picture.height <= 0) return std::nullopt;
  const int h = spaceAbove * 8 / 10;
  // Multiplying before dividing keeps the precision: a space of 100, a width of 400 and a 291×316
  // picture give h 80 and w 73, so the rect runs from 164,10 to 237,90.
  const int w = h * picture.width / picture.height;
  const int top = (spaceAbove - h) / 2;
  const int left = clientWidth / 2 - w / 2;
  return Rect{left, top, left + w, top + h};
}

}  // namespace brelio
