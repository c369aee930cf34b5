#include "tiles/tile_solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace brelio {

namespace {

constexpr int C = kTileCols;
// A plan far longer than any script gives means the scripts went round in circles.
constexpr std::size_t kMostStrategyClicks = 2000;

constexpr int Row(int cell) { return cell / C; }
constexpr int Col(int cell) { return cell % C; }

// The last four cells (0, 1, 4 and 5): for target t with the tile in p and the blank in
// z, the clicks that finish the picture, tile 1 coming back last.
struct LastBlockScript {
  int t, p, z;
  std::array<int, 6> clicks;
  int count;
};
constexpr int S = kParkingSlot;
constexpr LastBlockScript kLastBlockScripts[] = {
    {5, 1, 5, {1, S}, 2},          {5, 1, 0, {4, 5, 1, S}, 4},       {5, 1, 4, {5, 1, S}, 3},
    {5, 4, 5, {4, 0, S}, 3},       {5, 4, 1, {5, 4, 0, S}, 4},       {5, 0, 1, {0, 4, 5, 1, S}, 5},
    {5, 0, 5, {1, 0, 4, 5, 1, S}, 6}, {1, 0, 1, {S}, 1},             {4, 0, 4, {0, S}, 2},
};

// What PlaceTile tells the plan.
enum Placed { kGoOn = 0, kFinished = -1, kStopped = -2 };

// The strategy's planning on a work board. It keeps its own idea of where the tile it is
// placing is (p) and where the blank is (z); the scripts compute their clicks from them.
class Strategy {
 public:
  explicit Strategy(const TileBoard& board) : work_(board) {
    // The work board plays by the rules of a game in progress, whatever the real one shows.
    work_.m_nTileState = kTileTakenOut;
  }

  StrategyPlan Run() {
    StrategyPlan plan;
    int result = kGoOn;
    for (int col = C - 1; col >= 0 && result == kGoOn; --col) {
      result = PlaceTile(C + col);
      if (result == kGoOn) result = PlaceTile(col);
    }
    plan.clicks = std::move(clicks_);
    plan.reached = work_;
    if (result == kStopped) {
      plan.outcome = stoppedBy_;
    } else {
      plan.outcome = IsInOrder(work_) ? StrategyOutcome::Solved : StrategyOutcome::OutOfOrder;
    }
    return plan;
  }

 private:
  // Records a click and plays it on the work board; a click beside the board changes
  // nothing but is recorded all the same.
  void click(int x) {
    if (clicks_.size() >= kMostStrategyClicks) {
      overrun_ = true;
      return;
    }
    clicks_.push_back(x);
    Click(work_, x);
  }

  int Tile(int cell) const { return work_.m_tileBoard[static_cast<std::size_t>(cell)]; }

  int Stop(StrategyOutcome why) {
    stoppedBy_ = why;
    return kStopped;
  }

  // Where tile t + 1 is among the cells not placed yet, from the highest cell down, or -1.
  int FindTile(int t) const {
    auto search = [&](int from, int to) {
      for (int cell = from; cell >= to; --cell) {
        if (Tile(cell) == t + 1) return cell;
      }
      return -1;
    };
    if (Row(t) == 0) return search(C + t - 1, 0);
    int found = search(t, C);
    return found >= 0 ? found : search(t - C, 0);
  }

  int PlaceTile(int t) {
    if (overrun_) return Stop(StrategyOutcome::GaveUp);
    if (t == 0) {
      click(kParkingSlot);
      return kGoOn;
    }
    z_ = FirstBlank(work_);
    if (z_ < 0) {
      click(0);  // tile 1 goes out to open the gap
      z_ = 0;
    }
    p_ = FindTile(t);
    if (p_ < 0) return Stop(StrategyOutcome::GaveUp);
    if (p_ == t) return kGoOn;
    int result = kGoOn;
    if (t >= C + 2) {
      result = PlaceInLowerRow(t);
    } else if (t >= 2 && t < C) {
      result = PlaceInUpperRow(t);
    } else {
      result = PlaceInLastBlock(t);
    }
    return overrun_ ? Stop(StrategyOutcome::GaveUp) : result;
  }

  int PlaceInLowerRow(int t) {
    const int tc = Col(t);
    while (Col(p_) < tc && !overrun_) ShiftTileRight();
    while (Row(p_) == 0 && !overrun_) ShiftTileDown();
    return kGoOn;
  }

  // The tile moves one column right; in the last column nothing is clicked.
  int ShiftTileRight() {
    if (Col(p_) == C - 1) return 1;
    const int p = p_, z = z_;
    if (Row(z) != Row(p)) {
      click(Row(z) * C + Col(p) + 1);
      click(p + 1);
      click(p);
    } else if (Col(z) > Col(p)) {
      click(p);
    } else if (Row(p) == 0) {
      click(Col(z) + C);
      click(C + Col(p) + 1);
      click(Col(p) + 1);
      click(p);
    } else {
      click(Col(z));
      click(Col(p) + 1);
      click(C + Col(p) + 1);
      click(p);
    }
    z_ = p_;
    p_ = p_ + 1;
    return 0;
  }

  // The tile, in the upper row, moves down one row.
  int ShiftTileDown() {
    const int p = p_, z = z_;
    if (z == p + C) {
      click(p);
    } else if (Row(z) != 0) {
      click(p + C);
      click(p);
    } else {
      click(z + C);
      click(p + C);
      click(p);
    }
    z_ = p_;
    p_ = p_ + C;
    return 0;
  }

  int PlaceInUpperRow(int t) {
    const int tc = t;
    int& p = p_;
    int& z = z_;
    // Approach: bring the blank and the tile into a known position.
    if (Col(z) == tc) {
      z = z - 1;
      click(z);
      if (p == z) return kGoOn;
    } else if (Col(p) == tc - 1) {
      if (Row(p) == 0 && z == 0) {
        z = C;
        click(z);
      }
      if (Row(p) == 1 && Row(z) != 0) {
        z = z - C;
        click(z);
      }
      z = Row(z) * C + Col(p);
      click(z);
    } else if (z == p - 1 && Row(p) == 0) {
    } else if (Col(p) < Col(z) && Row(z) != 0) {
      z = z - C;
      click(z);
    } else if (Row(p) == 0 && Row(z) == 0) {
    } else if (Row(p) == 0 && z == p + C) {
      click(z + 1);
      click(z + 1 - C);
      z = z + 1 - C;
    } else if (Row(p) == 0) {
      click(Row(z) * C + Col(p) + 1);
      z = p + 1;
      click(z);
    } else if (Row(z) == 0) {
    } else {
      z = z - C;
      click(z);
      z = Row(z) * C + Col(p);
      click(z);
      click(p);
      p = p - C;
      z = p + C + 1;
      click(z);
      z = z - C;
      click(z);
    }
    // Lift: a tile in the lower row goes up.
    if (Row(p) == 1) {
      if (z != p - C) click(p - C);
      click(p);
      z = p;
      p = p - C;
      if (p != tc - 1) {
        z = z + 1;
        click(z);
        z = z - C;
        click(z);
      }
    }
    // Walk right along the upper row.
    auto atTurn = [&] { return Col(p) == tc - 1 || (Col(p) == tc - 2 && z == tc - 1); };
    if (!atTurn()) {
      for (;;) {
        click(p);
        z = p;
        p = p + 1;
        if (p == t || atTurn() || overrun_) break;
        z = z + C;
        click(z);
        z = Row(z) * C + p + 1;
        click(z);
        z = z - C;
        click(z);
      }
    }
    // Final turn into the target cell.
    if (Col(p) == tc - 2 && z == tc - 1) {
      z = z + 1;
      click(z);
    } else {
      if (Col(z) == tc - 1) {
        z = z - 1;
        click(z);
        z = z - C;
        click(z);
      }
      click(p + 1);
      z = z + 2;
      p = p - 1;
    }
    z = z + C;
    click(z);
    z = z - 1;
    click(z);
    z = z - C;
    click(z);
    click(p);
    z = p + C;
    p = p + 1;
    click(z);
    z = z + 2;
    click(z);
    z = z - C;
    click(z);
    click(p);
    return kGoOn;
  }

  // Cells 0, 1, 4 and 5 remain: one script per arrangement the strategy knows.
  int PlaceInLastBlock(int t) {
    for (const LastBlockScript& script : kLastBlockScripts) {
      if (script.t == t && script.p == p_ && script.z == z_) {
        for (int i = 0; i < script.count; ++i) click(script.clicks[static_cast<std::size_t>(i)]);
        return kFinished;
      }
    }
    // Target 5 in another arrangement is left to the next targets; 1 and 4 cannot be.
    if (t == 5) return kGoOn;
    return Stop(StrategyOutcome::NoScript);
  }

  TileBoard work_;
  std::vector<int> clicks_;
  int p_ = 0;
  int z_ = 0;
  bool overrun_ = false;
  StrategyOutcome stoppedBy_ = StrategyOutcome::GaveUp;
};

// An arrangement as one number, nine values to a cell.
std::uint32_t Key(const TileBoard& board) {
  std::uint32_t key = 0;
  for (int tile : board.m_tileBoard) key = key * 9 + static_cast<std::uint32_t>(tile);
  return key;
}

}  // namespace

StrategyPlan PlanByStrategy(const TileBoard& board) { return Strategy(board).Run(); }

namespace {

struct Came {
  std::uint32_t from;
  int click;
};
using Explored = std::unordered_map<std::uint32_t, Came>;

// Visits the arrangements reachable from `start` by clicks, nearest first, in a playing
// state, until `stopAt` says so; `explored` tells how each one was first reached.
template <typename StopAt>
void Explore(const TileBoard& start, Explored& explored, StopAt stopAt) {
  std::deque<TileBoard> queue{start};
  explored.emplace(Key(start), Came{Key(start), 0});
  while (!queue.empty()) {
    const TileBoard here = queue.front();
    queue.pop_front();
    for (int x = kParkingSlot; x < kTileCells; ++x) {
      TileBoard next = here;
      if (Click(next, x).kind == TileClick::None) continue;
      next.m_nTileState = kTileTakenOut;
      if (!explored.emplace(Key(next), Came{Key(here), x}).second) continue;
      if (stopAt(next)) return;
      queue.push_back(next);
    }
  }
}

TileBoard Playing(TileBoard board) {
  board.m_nTileState = kTileTakenOut;
  return board;
}

}  // namespace

std::vector<int> ShortestClicks(const TileBoard& board) {
  const TileBoard start = Playing(board);
  if (IsInOrder(start)) return {};
  Explored explored;
  std::vector<int> path;
  Explore(start, explored, [&](const TileBoard& reached) {
    if (!IsInOrder(reached)) return false;
    for (std::uint32_t key = Key(reached); key != Key(start); key = explored.at(key).from) {
      path.push_back(explored.at(key).click);
    }
    std::reverse(path.begin(), path.end());
    return true;
  });
  return path;
}

std::vector<ReachableBoard> ReachableBoards() {
  std::vector<ReachableBoard> boards{{Playing(ResetTileBoard()), 0}};
  std::unordered_map<std::uint32_t, int> distance{{Key(boards.front().board), 0}};
  Explored explored;
  Explore(boards.front().board, explored, [&](const TileBoard& reached) {
    const int d = distance.at(explored.at(Key(reached)).from) + 1;
    distance.emplace(Key(reached), d);
    boards.push_back({reached, d});
    return false;
  });
  return boards;
}

std::vector<int> Plan(const TileBoard& board) {
  StrategyPlan plan = PlanByStrategy(board);
  if (plan.outcome != StrategyOutcome::Solved) {
    std::vector<int> rest = ShortestClicks(plan.reached);
    plan.clicks.insert(plan.clicks.end(), rest.begin(), rest.end());
  }
  return plan.clicks;
}

}  // namespace brelio
