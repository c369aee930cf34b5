#pragma once

namespace brelio {

// One-shot timers identified by small integers, as the board's timers are. Starting a
// running timer replaces its period. The owner is called back with the id.
class Timers {
 public:
  virtual ~Timers() = default;
  virtual void Start(int id, int milliseconds) = 0;
  virtual void Stop(int id) = 0;
  virtual bool IsRunning(int id) const = 0;
};

}  // namespace brelio
