/*
 * Records what the game asks of the sound, timer, message box and shell services, and answers with
 * values a test can set beforehand. Each fake appends its calls to a public vector or bumps a
 * counter, so a test acts first and inspects these afterwards. FakeTimers only notes which ids
 * run. ClockedTimers keeps due times on its own millisecond clock and fires them one at a time
 * through FireNext, so timed behaviour runs without real waiting. FakeClock returns a fixed local
 * time that a test may overwrite.
 */
#pragma once

// Test stand-ins for the platform services the game logic uses.

#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/timers.h"

namespace brelio::testing {

struct SoundRequest {
  std::wstring file;
  unsigned flags;
};

class FakeSound : public Sound {
 public:
  bool Play(const std::wstring& file, unsigned flags) override {
    played.push_back({file, flags});
    // Whatever `result` holds is returned, so a test makes playback fail by setting it to false
    // before the game plays.
    return result;
  }
  void Stop() override { ++stops; }
  void ReleaseDevice() override {
    ++releases;
    // `released` goes back to false only through ReopenDevice, while `releases` keeps counting, so
    // a test can check both the current state and how often the device was let go.
    released = true;
  }
  void ReopenDevice() override { released = false; }

  std::vector<SoundRequest> played;
  int stops = 0;
  int releases = 0;
  bool released = false;
  bool result = true;
};

class FakeTimers : public Timers {
 public:
  void Start(int id, int milliseconds) override {
    // A second Start with the same id overwrites its period in `running` but adds another entry to
    // `started`.
    running[id] = milliseconds;
    started.push_back({id, milliseconds});
  }
  void Stop(int id) override { running.erase(id); }
  bool IsRunning(int id) const override { return running.count(id) != 0; }

  std::map<int, int> running;  // id -> period
  std::vector<std::pair<int, int>> started;
};

// One-shot timers on a clock of their own: FireNext fires the one that falls due first
// and moves the clock to that moment.
class ClockedTimers : public Timers {
 public:
  // Restarting a running id moves its due time instead of adding a second one; due times count
  // from `now`, which only FireNext moves.
  void Start(int id, int milliseconds) override { due_[id] = now + milliseconds; }
  void Stop(int id) override { due_.erase(id); }
  bool IsRunning(int id) const override { return due_.count(id) != 0; }
  int DueAt(int id) const { return due_.at(id); }

  // Fires the earliest timer; false when none runs.
  template <typename OnTick>
  bool FireNext(OnTick onTick) {
    if (due_.empty()) return false;
    auto next = due_.begin();
    for (auto it = due_.begin(); it != due_.end(); ++it) {
      // Strict less-than keeps the first of equal due times, and map order makes that the lowest
      // id.
      if (it->second < next->second) next = it;
    }
    now = next->second;
    const int id = next->first;
    // The entry is erased before the callback runs, so the callback can Start the same id again as
    // its next one-shot; erasing afterwards would drop that restart.
    due_.erase(next);
    onTick(id);
    return true;
  }

  int now = 0;

 private:
  std::map<int, int> due_;
};

struct ShownMessage {
  std::wstring text;
  std::wstring caption;
  unsigned style;
};

class FakeMessageBoxes : public MessageBoxes {
 public:
  int Show(const std::wstring& text, const std::wstring& caption, unsigned style) override {
    shown.push_back({text, caption, style});
    return answer;
  }

  std::vector<ShownMessage> shown;
  // Show answers kIdOk unless a test sets another button id here.
  int answer = kIdOk;
};

class FakeShell : public Shell {
 public:
  bool Open(const std::wstring& target) override {
    opened.push_back(target);
    return result;
  }

  std::vector<std::wstring> opened;
  bool result = true;
};

class FakeClock : public Clock {
 public:
  LocalTime Now() const override { return now; }
  LocalTime now{2026, 12, 14, 9, 30, 15, 250};
};

}  // namespace brelio::testing
