#include "tiles/tile_motion.h"

namespace brelio {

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
    slide.m_nSlideStep = 1;
    if (slide.m_nSlideDistance > 10) {
      slide.m_nSlideStep = slide.m_nSlideDistance / 10;
      if (slide.m_nSlideStep == 1) slide.m_nSlideStep = 2;
    }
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

}  // namespace brelio
