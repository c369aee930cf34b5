// How long reading the ranking file takes: a complete file as the game writes it, and a
// damaged one whose single entry line holds tag after tag, at growing lengths. The time
// per character stays the same as the damaged file grows.

#include <benchmark/benchmark.h>

#include <string>

#include "ranking/ranking_file.h"

namespace {

void ReadWrittenFile(benchmark::State& state) {
  brelio::RankingTable table;
  brelio::FillInitialRanking(table);
  const std::wstring text = brelio::FormatRankingText(table);
  for (auto _ : state) {
    brelio::RankingTable read;
    brelio::ReadRankingText(text, read);
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void ReadLineFullOfTags(benchmark::State& state) {
  std::wstring text = L"version(1)\r\n(";
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += L"level 1 ";
  for (auto _ : state) {
    brelio::RankingTable read;
    brelio::ReadRankingText(text, read);
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

BENCHMARK(ReadWrittenFile);
BENCHMARK(ReadLineFullOfTags)->RangeMultiplier(4)->Range(1 << 16, 1 << 22);
BENCHMARK_MAIN();
