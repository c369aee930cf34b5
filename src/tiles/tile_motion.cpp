#include "tiles/tile_motion.h"

#include <algorithm>
#include <cstdlib>

namespace brelio {

namespace {

// A tenth of the way a frame, at least 2 pixels; a short slide goes a pixel a frame.
int SlideStep(int distance) {
  if (distance <= 10) return 1;
  const int step = distance / 10;
  return step == 1 ? 2 : step;
}

}  // namespace

bool SlideTick(TileSlide& slide, Rect& grid, int clientWidth, bool toRight, bool& ended) {
  bool moved = false;
  if (slide.m_nSlideTick == 0) {
    const int bw = grid.Width();
    if (toRight) {
      const int cw = bw / kTileCols;
      slide.m_nSlideTarget = cw + (clientWidth - cw - bw) / 2;
      slide.m_nSlideDistance = slide.m_nSlideTarget - grid.left;
    } else {
      slide.m_nSlideTarget = (clientWidth - bw) / 2;
      slide.m_nSlideDistance = grid.left - slide.m_nSlideTarget;
    }
    slide.m_nSlideStep = SlideStep(slide.m_nSlideDistance);
  } else {
    int step = slide.m_nSlideStep;
    if (toRight && grid.left + step > slide.m_nSlideTarget) step = slide.m_nSlideTarget - grid.left;
    if (!toRight && grid.left - step < slide.m_nSlideTarget) step = grid.left - slide.m_nSlideTarget;
    slide.m_nSlideStep = step;
    grid = grid.Offset(toRight ? step : -step, 0);
    moved = true;
    if (grid.left == slide.m_nSlideTarget) slide.m_nSlideTick = slide.m_nSlideDistance;
  }
  ++slide.m_nSlideTick;
  ended = slide.m_nSlideTick >= slide.m_nSlideDistance;
  return moved;
}

int RetargetSlide(TileSlide& slide, int left, int from, int to) {
  if (slide.m_nSlideTick == 0) return from;
  if (slide.m_nSlideTick >= slide.m_nSlideDistance) return to;
  // Under way, so the old distance is 2 or more and the grid lies between its ends.
  const int oldDistance = slide.m_nSlideDistance;
  const int gone = std::clamp(oldDistance - std::abs(slide.m_nSlideTarget - left), 0, oldDistance);
  const int distance = std::abs(to - from);
  const int along = (gone * distance + oldDistance / 2) / oldDistance;
  const int now = to >= from ? from + along : from - along;
  slide.m_nSlideTarget = to;
  slide.m_nSlideDistance = distance;
  slide.m_nSlideStep = SlideStep(distance);
  // The ticks counted as if the slide had come this far at its new pace; a slide that
  // counts its ticks to its end (a short one) stops where it would have.
  slide.m_nSlideTick = std::clamp(1 + along / slide.m_nSlideStep, 1, std::max(1, distance - 1));
  return now;
}

RevealFrame RevealTick(TileReveal& reveal, const TileBoard& board) {
  RevealFrame frame;
  if (reveal.m_nRevealCell >= kTileCells) {
    frame.finished = true;
    return frame;
  }
  frame.cell = reveal.m_nRevealCell;
  if (reveal.m_nRevealFrame == kTileCells) {
    frame.pictureCell = board.m_tileBoard[static_cast<std::size_t>(reveal.m_nRevealCell)] - 1;
    ++reveal.m_nRevealCell;
    reveal.m_nRevealFrame = 0;
  } else {
    ++reveal.m_nRevealFrame;
    frame.pictureCell = reveal.m_nRevealFrame - 1;
  }
  return frame;
}

TileBoard RevealShown(const TileBoard& before, const TileBoard& shuffled, const TileReveal& reveal) {
  TileBoard shown = shuffled;
  for (int cell = reveal.m_nRevealCell; cell < kTileCells; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    const bool turning = cell == reveal.m_nRevealCell && reveal.m_nRevealFrame > 0;
    // A cell whose tile is out (the blank) shows no frames.
    if (!turning) shown.m_tileBoard[at] = before.m_tileBoard[at];
    else if (shuffled.m_tileBoard[at] != kBlank) shown.m_tileBoard[at] = reveal.m_nRevealFrame;
  }
  return shown;
}

}  // namespace brelio
