/*
 * Checks that FrameState and AppState refuse values outside the ranges their tables cover and stay
 * unchanged when they do, and how choosing a set differs from remembering one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/app_state.h"
#include "model/frame_state.h"

namespace brelio {
namespace {

// The game selection and the switches hold only values that name something: a change
// out of range is refused and leaves every value as it was, so no table is ever indexed
// past its end.
TEST(SharedState, TakesOnlyChangesThatNameSomething) {
  // Each case names the change, applies it to a fresh FrameState and says whether it must be
  // taken; comparing with a copy made beforehand shows that a refused change touched nothing.
  struct Case {
    const char* name;
    std::function<bool(FrameState&)> change;
    bool taken;
  };
  // The set limits differ by group: 11 is the last set for groups 0 and 6, 5 for groups 1 and 7,
  // and 3 for group 8. Groups run from 0 to 8, and dictionaries from 0 to 1.
  const Case cases[] = {
      {"the last six-choice set", [](FrameState& f) { return f.Choose(6, 11); }, true},
      {"past the six-choice sets", [](FrameState& f) { return f.Choose(0, 12); }, false},
      {"the last memory set", [](FrameState& f) { return f.Choose(7, 5); }, true},
      {"past the memory sets", [](FrameState& f) { return f.Choose(1, 6); }, false},
      {"the last tile set", [](FrameState& f) { return f.Choose(8, 3); }, true},
      {"past the tile sets", [](FrameState& f) { return f.Choose(8, 4); }, false},
      {"a group past the last", [](FrameState& f) { return f.Choose(9, 0); }, false},
      {"a group before the first", [](FrameState& f) { return f.Choose(-1, 0); }, false},
      {"a set before the first", [](FrameState& f) { return f.RememberSet(2, -1); }, false},
      {"a set remembered in a group that does not exist", [](FrameState& f) { return f.RememberSet(9, 0); }, false},
      {"大辞林", [](FrameState& f) { return f.ChooseDictionary(1); }, true},
      {"a third dictionary", [](FrameState& f) { return f.ChooseDictionary(2); }, false},
      {"no dictionary", [](FrameState& f) { return f.ChooseDictionary(-1); }, false},
  };
  for (const Case& c : cases) {
    FrameState frame;
    const FrameState before = frame;
    EXPECT_EQ(c.change(frame), c.taken) << c.name;
    EXPECT_EQ(frame == before, !c.taken) << c.name;
  }

  // SetScript refuses -1, 2 and 10, and kanaKanji keeps its default of 1.
  for (int script : {-1, 2, 10}) {
    AppState app;
    EXPECT_FALSE(app.SetScript(script)) << script;
    EXPECT_EQ(app.KanaKanji(), 1) << script;
  }
}

// RememberSet stores a group's set without making that group current, while Choose does both;
// asking for a group out of range reads 0.
TEST(SharedState, ChoosingASetMakesItsGroupCurrentAndRememberingOneDoesNot) {
  FrameState frame;
  ASSERT_TRUE(frame.RememberSet(4, 9));
  EXPECT_EQ(frame.Group(), 1);
  EXPECT_EQ(frame.SelectedSet(4), 9);
  ASSERT_TRUE(frame.Choose(4, 2));
  EXPECT_EQ(frame.Group(), 4);
  EXPECT_EQ(frame.CurrentSet(), 2);
  EXPECT_EQ(frame.SelectedSet(1), 0) << "the other groups keep what they remember";
  EXPECT_EQ(frame.SelectedSet(9), 0) << "a group that does not exist remembers nothing";
}

}  // namespace
}  // namespace brelio
