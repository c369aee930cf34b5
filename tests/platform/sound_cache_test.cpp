/*
 * Checks SoundCache, which holds decoded samples by file name within a byte budget. When an
 * insertion goes over the budget, it drops the sounds used longest ago. Find counts as a use,
 * Insert returns a reference to the samples it stored, and Count and Bytes report what is held.
 */
#include <gtest/gtest.h>

#include "platform/sound_cache.h"

namespace brelio {
namespace {

// Makes count bytes of samples, each set to 7.
SoundCache::Samples Bytes(std::size_t count) { return SoundCache::Samples(count, 7); }

TEST(SoundCache, DropsTheSoundsPlayedLongestAgoBeyondItsBudget) {
  SoundCache cache(300);
  cache.Insert(L"a.wav", Bytes(100));
  cache.Insert(L"b.wav", Bytes(100));
  cache.Insert(L"c.wav", Bytes(100));
  ASSERT_NE(cache.Find(L"a.wav"), nullptr);  // a is now the most recently played
  // Before d is inserted, the order from oldest is b, c, a. Adding 100 bytes to the 300 held goes
  // over the 300-byte budget, so b is dropped and 300 bytes remain.
  cache.Insert(L"d.wav", Bytes(100));

  EXPECT_EQ(cache.Find(L"b.wav"), nullptr);
  EXPECT_NE(cache.Find(L"a.wav"), nullptr);
  EXPECT_NE(cache.Find(L"c.wav"), nullptr);
  EXPECT_NE(cache.Find(L"d.wav"), nullptr);
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Bytes(), 300u);
}

TEST(SoundCache, KeepsNoSpareRoomOfAConvertersBuffer) {
  SoundCache cache;
  SoundCache::Samples converted = Bytes(4000);
  // After resize the vector keeps its room for 4000 bytes. The cache must store it with capacity
  // equal to its size, so Bytes counts 1000.
  converted.resize(1000);  // a converter's buffer is several times the sound it holds
  const SoundCache::Samples& kept = cache.Insert(L"voice.wav", std::move(converted));
  EXPECT_EQ(kept.size(), 1000u);
  EXPECT_EQ(kept.capacity(), 1000u);
  EXPECT_EQ(cache.Bytes(), 1000u);
}

TEST(SoundCache, ASoundLargerThanTheBudgetPlaysAndMakesRoomForTheNext) {
  SoundCache cache(100);
  cache.Insert(L"small.wav", Bytes(50));
  // A 500-byte sound over a 100-byte budget is still kept and returned whole, and small.wav is
  // dropped. The long sound goes in turn as soon as next.wav arrives.
  EXPECT_EQ(cache.Insert(L"long.wav", Bytes(500)).size(), 500u);
  EXPECT_EQ(cache.Find(L"small.wav"), nullptr);
  cache.Insert(L"next.wav", Bytes(50));
  EXPECT_EQ(cache.Find(L"long.wav"), nullptr);
  EXPECT_EQ(cache.Bytes(), 50u);
}

TEST(SoundCache, ASoundLoadedAgainReplacesItsOldSamples) {
  SoundCache cache(1000);
  cache.Insert(L"a.wav", Bytes(100));
  // A second insertion under the same name replaces the entry, so 200 bytes are held, not 300.
  cache.Insert(L"a.wav", Bytes(200));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(cache.Bytes(), 200u);
  EXPECT_EQ(cache.Find(L"a.wav")->size(), 200u);
}

}  // namespace
}  // namespace brelio
