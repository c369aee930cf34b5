// How long opening the on-board menu takes to draw with the real canvas: the board with
// its twelve cards painted afresh, then the menu over it with its two press-feedback
// pictures, as the board window does when the menu opens. Measured on a full-screen
// board and a small one, for the top page and a page of twelve three-line captions.

#include <benchmark/benchmark.h>

#include "apple_menu/apple_menu_painter.h"
#include "game/board_painter.h"
#include "game/card_layout.h"
#include "platform/cairo_canvas.h"

namespace {

using namespace brelio;

constexpr Colour kBoardColour = 0xD6D3CE;

void PaintCards(Canvas& canvas, Size client) {
  PaintBoardBackground(canvas, client, kBoardColour);
  const CardLayout layout = LayoutCards(client);
  for (const Rect& card : layout.m_rcCards) DrawCardBack(canvas, card, Picture::CardBack);
}

void OpenMenu(benchmark::State& state) {
  const Size client{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const int page = static_cast<int>(state.range(2));
  AppState app;
  app.SetScript(0);
  FrameState frame;
  const AppleMenuLayout layout = LayoutAppleMenu(client);
  CairoCanvas canvas(client, kBoardColour);
  AppleMenuDrawing drawing;
  for (auto _ : state) {
    PaintCards(canvas, client);
    DrawAppleMenu(canvas, layout, page, AppleMenuSource{app, frame}, drawing);
    benchmark::DoNotOptimize(canvas.Surface());
  }
}

}  // namespace

BENCHMARK(OpenMenu)
    ->ArgNames({"width", "height", "page"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 2000})
    ->Args({1000, 700, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
