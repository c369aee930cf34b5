#pragma once

// The self-closing message dialog's bear: which picture shows when, and where. The bear
// holds a heart; in one set of four pictures the heart changes its colour, in the other
// the bear eats it. One one-shot timer drives the animation (200 ms to the first tick,
// 400 ms between the others); a second one closes the dialog when its time is up.

#include <array>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace brelio {

// The bear pictures by their resource numbers.
enum class BearPicture : int {
  YellowHeart = 145,
  RedHeart = 146,
  BlueHeart = 147,
  GreenHeart = 148,
  HeartGone = 149,
  HeartInMouth = 150,
  HeartSwallowed = 151,
};
constexpr int kBearPictureWidth = 291;
constexpr int kBearPictureHeight = 316;

// The embedded PNG file of a bear picture.
std::string_view BearPictureFile(BearPicture picture);

// Frames 0 to 3 of picture set 0 (the heart changes colour) and set 1 (the bear eats it).
constexpr std::array<std::array<BearPicture, 4>, 2> kBearPictureSets{{
    {BearPicture::RedHeart, BearPicture::YellowHeart, BearPicture::GreenHeart, BearPicture::BlueHeart},
    {BearPicture::RedHeart, BearPicture::HeartInMouth, BearPicture::HeartSwallowed, BearPicture::HeartGone},
}};

// The dialog's timers.
constexpr int kMessageCloseTimer = 0;
constexpr int kMessageAnimationTimer = 1;

class MessageAnimation {
 public:
  static constexpr int kFirstTickDelay = 200;
  static constexpr int kTickDelay = 400;

  // `pictureSet` 0 or 1 (any other value counts as 1).
  explicit MessageAnimation(int pictureSet) : m_nPictureSet(pictureSet == 0 ? 0 : 1) {}

  // Frame 0 again; returns the delay of the first tick.
  int Start();
  // One tick: moves to the next frame and returns it. Set 0 shows its four pictures
  // twice and then rests on the first; set 1 rests longer and shows them once.
  int OnTick();

  int PictureSet() const { return m_nPictureSet; }
  int Frame() const { return m_nFrame; }
  BearPicture Picture() const { return kBearPictureSets[static_cast<std::size_t>(m_nPictureSet)][static_cast<std::size_t>(m_nFrame)]; }

 private:
  int m_nPictureSet;
  int m_nFrame = 0;
  int m_nTick = 0;
};

// Where a bear picture of `picture` size goes in a client `clientWidth` wide whose
// button's top is `spaceAbove` pixels down: 80% of that height, its own aspect, centred.
// Nothing for a picture without height.
std::optional<Rect> BearPictureRect(int spaceAbove, int clientWidth, Size picture);

}  // namespace brelio
