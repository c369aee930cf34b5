/*
 * An abstract clock that reports the current local time as separate date and time-of-day fields,
 * with one implementation reading the machine's clock.
 */
#pragma once

namespace brelio {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
};

}  // namespace brelio
