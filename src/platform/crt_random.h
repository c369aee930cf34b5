#pragma once

#include <cstdint>

namespace brelio {

// The C run-time library's pseudo-random generator, reproduced exactly, because the
// order and values of the draws decide the deals and the court card:
//   state = state * 214013 + 2531011 (mod 2^32); result = (state >> 16) & 0x7FFF.
// A running game owns one instance, seeded once when the game is set up.
class CrtRandom {
 public:
  static constexpr int kMax = 0x7FFF;

  void Seed(std::uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  // rand() % n, as the game reduces its draws.
  int Below(int n) { return Next() % n; }
  std::uint32_t State() const { return state_; }

 private:
  std::uint32_t state_ = 1;  // the run-time library's state before any seeding
};

}  // namespace brelio
