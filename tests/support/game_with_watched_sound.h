#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/board_driver.h"
#include "support/running_game.h"

namespace brelio::testing {

// A GUI test fixture: the real program started with a sound service that records what
// the game plays.
class GameWithWatchedSound : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sound = std::make_unique<WatchingSound>();
    watching = sound.get();
    wxGetApp().UseSound(std::move(sound));
    game = std::make_unique<RunningGame>();
    ASSERT_NE(game->frame, nullptr);
  }
  void TearDown() override {
    game.reset();
    wxGetApp().UseSound(nullptr);
  }

  CMainFrame& Frame() { return *game->frame; }
  CChildView& Board() { return game->frame->Board(); }
  CardGame& Cards() { return game->frame->Board().Game(); }

  WatchingSound* watching = nullptr;
  std::unique_ptr<RunningGame> game;
};

}  // namespace brelio::testing
