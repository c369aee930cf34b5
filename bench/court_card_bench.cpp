// How long the King of diamonds takes to draw into an image with the real canvas, at
// a full-screen board size and at a small one.

#include <benchmark/benchmark.h>

#include "cards/court_cards.h"
#include "platform/cairo_canvas.h"

namespace {

void BM_KingOfDiamonds(benchmark::State& state) {
  const brelio::Size size = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  brelio::CairoCanvas canvas(size, 0x808080);
  for (auto _ : state) {
    brelio::DrawKingOfDiamonds(canvas, {0, 0, size.width, size.height});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KingOfDiamonds)->Args({1920, 1080})->Args({640, 480})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
