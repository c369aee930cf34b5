// How long each court card takes to draw into an image with the real canvas, at a
// full-screen board size and at a small one. Every card the picker can draw is
// measured, under its own name.

#include <benchmark/benchmark.h>

#include <string>

#include "cards/court_card_picker.h"
#include "platform/cairo_canvas.h"

namespace {

void DrawCard(benchmark::State& state, const brelio::CourtCard* card) {
  const brelio::Size size = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  brelio::CairoCanvas canvas(size, 0x808080);
  for (auto _ : state) {
    card->draw(canvas, {0, 0, size.width, size.height});
    benchmark::ClobberMemory();
  }
  state.counters["shapes"] = static_cast<double>(card->shapes().size());
}

}  // namespace

int main(int argc, char** argv) {
  for (int suit = 0; suit < brelio::kSuitCount; ++suit) {
    for (int rank = 0; rank < brelio::kCourtRankCount; ++rank) {
      const brelio::CourtCard& card = brelio::CourtCardOf(suit, rank);
      benchmark::RegisterBenchmark(std::string(card.name).c_str(), DrawCard, &card)
          ->Args({1920, 1080})
          ->Args({640, 480})
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
