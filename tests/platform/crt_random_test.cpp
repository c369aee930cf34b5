#include <gtest/gtest.h>

#include "platform/crt_random.h"

namespace brelio {
namespace {

TEST(CrtRandom, SeedOneGivesTheRunTimeLibrarySequence) {
  CrtRandom random;
  random.Seed(1);
  std::vector<int> values;
  for (int i = 0; i < 5; ++i) values.push_back(random.Next());
  EXPECT_EQ(values, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(CrtRandom, UnseededStartsLikeSeedOneAndBelowReducesByRemainder) {
  CrtRandom unseeded;
  CrtRandom seeded;
  seeded.Seed(1);
  EXPECT_EQ(unseeded.Next(), seeded.Next());
  seeded.Seed(1);
  EXPECT_EQ(seeded.Below(4), 41 % 4);
  EXPECT_EQ(seeded.Below(3), 18467 % 3);
}

TEST(CrtRandom, StateWrapsAtThirtyTwoBits) {
  CrtRandom random;
  random.Seed(0xFFFFFFFFu);
  int value = random.Next();
  std::uint32_t expected = 0xFFFFFFFFu * 214013u + 2531011u;
  EXPECT_EQ(value, static_cast<int>((expected >> 16) & 0x7FFF));
  EXPECT_GE(value, 0);
  EXPECT_LE(value, CrtRandom::kMax);
}

}  // namespace
}  // namespace brelio
