// How long each court card takes to draw into an image with the real canvas, at a
// full-screen board size and at a small one. Every card the picker can draw is
// measured, under its own name: drawn again and again on one board, and drawn for the
// first time on a board (name ending in "_first"), when the board has kept no picture
// of it.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "cards/court_card_picker.h"
#include "platform/cairo_canvas.h"

namespace {

brelio::Size BoardSize(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void DrawCard(benchmark::State& state, const brelio::CourtCard* card) {
  const brelio::Size size = BoardSize(state);
  brelio::CairoCanvas canvas(size, 0x808080);
  for (auto _ : state) {
    card->draw(canvas, {0, 0, size.width, size.height});
    benchmark::ClobberMemory();
  }
  state.counters["shapes"] = static_cast<double>(card->shapes().size());
}

void DrawCardFirstTime(benchmark::State& state, const brelio::CourtCard* card) {
  const brelio::Size size = BoardSize(state);
  std::optional<brelio::CairoCanvas> canvas;
  for (auto _ : state) {
    state.PauseTiming();
    canvas.emplace(size, 0x808080);
    state.ResumeTiming();
    card->draw(*canvas, {0, 0, size.width, size.height});
    benchmark::ClobberMemory();
    state.PauseTiming();
    canvas.reset();
    state.ResumeTiming();
  }
  state.counters["shapes"] = static_cast<double>(card->shapes().size());
}

}  // namespace

int main(int argc, char** argv) {
  using Run = void (*)(benchmark::State&, const brelio::CourtCard*);
  const std::pair<const char*, Run> kRuns[] = {{"", DrawCard}, {"_first", DrawCardFirstTime}};
  for (int suit = 0; suit < brelio::kSuitCount; ++suit) {
    for (int rank = 0; rank < brelio::kCourtRankCount; ++rank) {
      const brelio::CourtCard& card = brelio::CourtCardOf(suit, rank);
      for (const auto& [suffix, run] : kRuns) {
        benchmark::RegisterBenchmark((std::string(card.name) + suffix).c_str(), run, &card)
            ->Args({1920, 1080})
            ->Args({640, 480})
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
