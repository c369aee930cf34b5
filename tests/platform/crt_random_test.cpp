#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/crt_random.h"

namespace brelio {
namespace {

std::vector<int> FirstValues(CrtRandom& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

// Values the run-time library's rand() gives after srand(seed); the deals and the court
// card depend on them. Besides the library's seed 1, two seeds worked out by hand:
//   seed 0:          0 * 214013 + 2531011 = 2531011 = 38 * 65536 + 40643       -> 38
//   seed 0xFFFFFFFF: -214013 + 2531011 = 2316998 (mod 2^32) = 35 * 65536 + 23238 -> 35,
//                    which shows the state wrapping at 32 bits.
TEST(CrtRandom, GivesTheRunTimeLibrarysValues) {
  struct Case {
    std::uint32_t seed;
    std::vector<int> values;
  };
  const Case cases[] = {
      {1, {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}},
      {0, {38}},
      {0xFFFFFFFFu, {35}},
  };
  for (const Case& c : cases) {
    CrtRandom random;
    random.Seed(c.seed);
    EXPECT_EQ(FirstValues(random, static_cast<int>(c.values.size())), c.values) << "seed " << c.seed;
  }
}

TEST(CrtRandom, UnseededStartsLikeSeedOneAndBelowReducesByRemainder) {
  CrtRandom unseeded;
  EXPECT_EQ(FirstValues(unseeded, 3), (std::vector<int>{41, 18467, 6334}));
  CrtRandom seeded;
  seeded.Seed(1);
  EXPECT_EQ(seeded.Below(4), 41 % 4);
  EXPECT_EQ(seeded.Below(3), 18467 % 3);
}

}  // namespace
}  // namespace brelio
