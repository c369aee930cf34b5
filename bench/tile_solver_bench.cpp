// How long the helper takes to plan, over every arrangement play can produce, and how
// long its plans are against the shortest ones. The plan counters are averages over all
// arrangements: clicks of the plan, clicks of a shortest solution, and the longest of each.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "tiles/tile_solver.h"

namespace {

void BM_PlanEveryArrangement(benchmark::State& state) {
  const std::vector<brelio::ReachableBoard> boards = brelio::ReachableBoards();
  double planClicks = 0, shortestClicks = 0, longestPlan = 0, longestShortest = 0;
  for (auto _ : state) {
    planClicks = shortestClicks = longestPlan = longestShortest = 0;
    for (const auto& [board, shortest] : boards) {
      const std::vector<int> plan = brelio::Plan(board);
      benchmark::DoNotOptimize(plan.data());
      planClicks += static_cast<double>(plan.size());
      shortestClicks += shortest;
      longestPlan = std::max(longestPlan, static_cast<double>(plan.size()));
      longestShortest = std::max(longestShortest, static_cast<double>(shortest));
    }
  }
  const double n = static_cast<double>(boards.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boards.size()));
  state.counters["plan_clicks"] = planClicks / n;
  state.counters["shortest_clicks"] = shortestClicks / n;
  state.counters["plan_over_shortest"] = planClicks / shortestClicks;
  state.counters["longest_plan"] = longestPlan;
  state.counters["longest_shortest"] = longestShortest;
}
BENCHMARK(BM_PlanEveryArrangement)->Unit(benchmark::kMillisecond);

// The strategy's scripts alone, without the search that completes them.
void BM_StrategyEveryArrangement(benchmark::State& state) {
  const std::vector<brelio::ReachableBoard> boards = brelio::ReachableBoards();
  for (auto _ : state) {
    for (const auto& reachable : boards) {
      brelio::StrategyPlan plan = brelio::PlanByStrategy(reachable.board);
      benchmark::DoNotOptimize(plan.clicks.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boards.size()));
}
BENCHMARK(BM_StrategyEveryArrangement)->Unit(benchmark::kMillisecond);

// The arrangements the strategy alone does not solve: their plans end in the search.
void BM_PlanCompletedArrangements(benchmark::State& state) {
  std::vector<brelio::ReachableBoard> completed;
  for (const auto& reachable : brelio::ReachableBoards()) {
    if (brelio::PlanByStrategy(reachable.board).outcome != brelio::StrategyOutcome::Solved) completed.push_back(reachable);
  }
  double planClicks = 0, shortestClicks = 0;
  for (auto _ : state) {
    planClicks = shortestClicks = 0;
    for (const auto& [board, shortest] : completed) {
      const std::vector<int> plan = brelio::Plan(board);
      benchmark::DoNotOptimize(plan.data());
      planClicks += static_cast<double>(plan.size());
      shortestClicks += shortest;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(completed.size()));
  state.counters["arrangements"] = static_cast<double>(completed.size());
  state.counters["plan_clicks"] = planClicks / static_cast<double>(completed.size());
  state.counters["shortest_clicks"] = shortestClicks / static_cast<double>(completed.size());
}
BENCHMARK(BM_PlanCompletedArrangements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
