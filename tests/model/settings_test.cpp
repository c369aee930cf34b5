/*
 * Checks how stored settings are read from and written to a configuration: the single Mydata/data
 * string of blank-separated numbers, the face name, and the window rectangle with its minimized
 * and maximized flags. It also checks the screen tests applied before a stored rectangle is
 * reused. Most tests fill a MemoryConfig, call LoadSettings or LoadPlacement and compare the
 * result with defaults or expected values. LoadSettings can also take held settings whose values
 * stand wherever the configuration has nothing usable. SaveSettings is checked for the order of
 * its callbacks and writes, and one round trip goes through a real settings file in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/settings.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// Puts the given text under Mydata/data, the entry that carries every number setting, and loads
// from a fresh MemoryConfig so that nothing else is set.
StoredSettings LoadData(const std::wstring& data) {
  MemoryConfig config;
  config.WriteString(L"Mydata", L"data", data);
  return LoadSettings(config);
}

// Builds the per-group set array from fewer values; every group after the given ones stays 0, so
// Sets({}) is all zeros.
std::array<int, kGroupCount> Sets(std::initializer_list<int> values) {
  std::array<int, kGroupCount> sets{};
  std::copy(values.begin(), values.end(), sets.begin());
  return sets;
}

TEST(Settings, FirstStartKeepsEveryDefault) {
  MemoryConfig empty;
  const StoredSettings loaded = LoadSettings(empty);
  // With an empty configuration every field must equal a default-constructed StoredSettings.
  EXPECT_EQ(loaded.group, 1);
  EXPECT_EQ(loaded.selectedSets, Sets({}));
  EXPECT_TRUE(loaded.voice);
  EXPECT_EQ(loaded.kanaKanji, 1);
  EXPECT_TRUE(loaded.dictMenu);
  EXPECT_EQ(loaded.dictionary, 0);
  EXPECT_EQ(loaded.questionFont, (FontSpec{18, 400, false, false, L"ＭＳ ゴシック"}));
  EXPECT_EQ(loaded, StoredSettings{});
  // Without a Window Size/Rect entry no placement is produced, so the caller has to choose a size
  // itself.
  EXPECT_FALSE(LoadPlacement(empty).has_value());
}

struct DataCase {
  const wchar_t* data;
  int group, voice, kanaKanji, dictMenu, dictionary, weight;
  std::array<int, kGroupCount> sets;
};

// The numbers come in the order group, voice, kanaKanji, menu-and-dictionary, weight, then one set
// per group. The fourth number packs two switches, as the cases show: 3 gives the menu on with
// dictionary 1, 2 the menu off with dictionary 1, and 1 the menu on with dictionary 0, while 4 is
// out of range so both defaults stand. An empty string loads every default, whereas "3 0" reads
// the missing numbers as 0, not as defaults.
TEST(Settings, DataNumbersAreReadAndCheckedAgainstTheirRanges) {
  const DataCase cases[] = {
      // group 9 is out of range; number 4 = 3: entry shown with 大辞林; tile set 2
      {L"9 1 1 3 700 0 0 0 0 0 0 0 0 2", 1, 1, 1, 1, 1, 700, Sets({0, 0, 0, 0, 0, 0, 0, 0, 2})},
      // missing numbers read as 0
      {L"3 0", 3, 0, 0, 0, 0, 0, Sets({})},
      {L"", 1, 1, 1, 1, 0, 400, Sets({})},
      {L"0 1 0 2 400 11 5 11 5 11 5 11 5 3", 0, 1, 0, 0, 1, 400, Sets({11, 5, 11, 5, 11, 5, 11, 5, 3})},
      // every value out of range takes its default; a set past its group's count would
      // index past its tables
      {L"-1 2 7 4 1001 12 6 99 -1 12 6 12 6 4", 1, 1, 1, 1, 0, 400, Sets({})},
      {L"8 -1 -1 -1 -400 0 0 0 0 0 0 0 0 3", 8, 1, 1, 1, 0, 400, Sets({0, 0, 0, 0, 0, 0, 0, 0, 3})},
      {L"99999999999999999999 1 1 1 400", 1, 1, 1, 1, 0, 400, Sets({})},
      // the library's decimal reading: leading text ends a number, garbage reads as 0
      {L"5x 1  0   1 700abc zz 3", 5, 1, 0, 1, 0, 700, Sets({0, 3})},
  };
  for (const auto& c : cases) {
    // Copies each wide character into a char only to label a failing case; characters wider than
    // one byte do not survive this.
    SCOPED_TRACE(std::string(c.data, c.data + std::wcslen(c.data)));
    const StoredSettings loaded = LoadData(c.data);
    EXPECT_EQ(loaded.group, c.group);
    // voice is a bool, so the table's 1 or 0 is turned into one before comparing.
    EXPECT_EQ(loaded.voice, c.voice == 1);
    EXPECT_EQ(loaded.kanaKanji, c.kanaKanji);
    EXPECT_EQ(loaded.dictMenu, c.dictMenu == 1);
    EXPECT_EQ(loaded.dictionary, c.dictionary);
    EXPECT_EQ(loaded.questionFont.weight, c.weight);
    // A set is kept only within its group's count: 11 and 5 are the last values accepted in the
    // cases above, and 12, 6 and 4 are refused.
    EXPECT_EQ(loaded.selectedSets, c.sets);
  }
}

// Reads Mydata/fontname into the question font's face name and keeps at most 31 characters.
TEST(Settings, FaceNameIsKeptUpToThirtyOneCharacters) {
  MemoryConfig config;
  config.WriteString(L"Mydata", L"fontname", L"Noto Sans CJK JP");
  StoredSettings loaded = LoadSettings(config);
  EXPECT_EQ(loaded.questionFont.faceName, L"Noto Sans CJK JP");

  config.WriteString(L"Mydata", L"fontname", std::wstring(40, L'字'));
  // Passing the previous result as the held settings makes each load start from it, which is how
  // the empty name below can be seen to change nothing.
  loaded = LoadSettings(config, loaded);
  EXPECT_EQ(loaded.questionFont.faceName, std::wstring(31, L'字'));

  config.WriteString(L"Mydata", L"fontname", L"");
  loaded = LoadSettings(config, loaded);
  EXPECT_EQ(loaded.questionFont.faceName, std::wstring(31, L'字'));  // an empty name changes nothing
}

// ParseRect takes exactly four blank-separated decimal numbers and allows leading zeros, minus
// signs and extra blanks; it refuses fewer or more numbers, or any number with other characters in
// it.
TEST(Settings, RectIsReadAsFourBlankSeparatedNumbers) {
  struct Case {
    const wchar_t* text;
    std::optional<Rect> rect;
  };
  const Case cases[] = {
      {L"0100 0050 1100 0850", Rect{100, 50, 1100, 850}},
      {L"-1920 0000 -0100 1080", Rect{-1920, 0, -100, 1080}},
      {L"-005 -010 10000 0700", Rect{-5, -10, 10000, 700}},
      {L"  0100   0050 1100 0850 ", Rect{100, 50, 1100, 850}},
      {L"garbage", std::nullopt},
      {L"0100 0050 1100", std::nullopt},
      {L"0100 0050 1100 0850 0001", std::nullopt},
      {L"0100 0050 11x0 0850", std::nullopt},
      {L"", std::nullopt},
  };
  // Only the text's length is added to a failure message, which is enough to tell the cases apart.
  for (const auto& c : cases) EXPECT_EQ(ParseRect(c.text), c.rect) << std::wstring(c.text).size();

  // Formatting and then parsing gives back the same rectangle, negative and five-digit values
  // included.
  for (const Rect& rect : {Rect{100, 50, 1100, 850}, Rect{-1920, -5, -100, 1080}, Rect{0, 0, 10000, 9}}) {
    EXPECT_EQ(ParseRect(FormatRect(rect)), rect);
  }
  EXPECT_EQ(FormatRect({100, 50, 1100, 850}), L"0100 0050 1100 0850");
  // Each number is padded with zeros to four characters, the minus sign counting as one: -5
  // becomes -005 and -100 stays as it is, while 12345 is longer and is written whole.
  EXPECT_EQ(FormatRect({-5, 0, -100, 12345}), L"-005 0000 -100 12345");
}

// Only 1 sets a flag, so 7 and -1 read as false. A rectangle without width or height, or with its
// left past its right, gives no placement.
TEST(Settings, PlacementComesBackWithItsState) {
  struct Case {
    const wchar_t* rect;
    int icon, max;
    std::optional<WindowPlacement> placement;
  };
  const Case cases[] = {
      {L"0100 0050 1100 0850", 0, 0, WindowPlacement{{100, 50, 1100, 850}, false, false}},
      {L"0100 0050 1100 0850", 0, 1, WindowPlacement{{100, 50, 1100, 850}, false, true}},
      {L"0100 0050 1100 0850", 1, 1, WindowPlacement{{100, 50, 1100, 850}, true, true}},
      {L"0100 0050 1100 0850", 7, -1, WindowPlacement{{100, 50, 1100, 850}, false, false}},
      {L"garbage", 0, 0, std::nullopt},
      {L"0000 0000 0000 0000", 0, 0, std::nullopt},  // a window without a size
      {L"0500 0050 0100 0850", 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    MemoryConfig config;
    config.WriteString(L"Window Size", L"Rect", c.rect);
    config.WriteInt(L"Window Size", L"icon", c.icon);
    config.WriteInt(L"Window Size", L"max", c.max);
    EXPECT_EQ(LoadPlacement(config), c.placement) << c.icon << c.max;
  }
  // A minimized window starts minimized without being activated, whatever its maximized flag; only
  // when it is not minimized does the maximized flag choose between maximized and normal.
  EXPECT_EQ(StartShowOf({{}, true, true}), StartShow::MinimizedNoActivate);
  EXPECT_EQ(StartShowOf({{}, true, false}), StartShow::MinimizedNoActivate);
  EXPECT_EQ(StartShowOf({{}, false, true}), StartShow::Maximized);
  EXPECT_EQ(StartShowOf({{}, false, false}), StartShow::Normal);
}

TEST(Settings, AStoredRectangleMustMeetAScreenAndFitTheLargest) {
  // A 1920 × 1080 screen with a panel of 40 at the top, and a 1280 × 1024 screen to its
  // right; rectangles are stored relative to the first one's work area.
  const std::vector<ScreenArea> screens = {{{0, 0, 1920, 1080}, {0, 40, 1920, 1080}},
                                           {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}}};
  // The stored rectangle is taken relative to this point, the top-left corner of the first
  // screen's work area.
  const Point origin{0, 40};
  struct Case {
    Rect normal;
    bool fits;
  };
  // Sizes one pixel past 1920 or 1080 fail, an inverted rectangle fails, and the cases with
  // INT_MIN and INT_MAX corners must still give false.
  const Case cases[] = {
      {{100, 50, 1100, 850}, true},
      {{2000, 100, 3000, 900}, true},          // on the second screen
      {{-900, -100, 100, 500}, true},          // partly off the screens
      {{0, 0, 1920, 1080}, true},              // as large as the largest screen
      {{0, 0, 1921, 1080}, false},
      {{0, 0, 1920, 1081}, false},
      {{5000, 5000, 6000, 5600}, false},       // off every screen
      {{1000, -1040, 1500, -40}, false},       // just above the work area, in the panel
      {{3200, 0, 3800, 500}, false},           // just right of the second screen
      {{0, 0, 40000, 40000}, false},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false},
      {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, false},
      {{INT_MIN, INT_MIN, INT_MIN + 500, INT_MIN + 500}, false},
      {{500, 500, 100, 100}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitsOnScreens(c.normal, origin, screens), c.fits)
        << c.normal.left << " " << c.normal.top << " " << c.normal.right << " " << c.normal.bottom;
  }
  // An empty screen list never fits.
  EXPECT_FALSE(FitsOnScreens({100, 50, 1100, 850}, origin, {}));
  // The largest screen may be the narrow one that is taller.
  EXPECT_TRUE(FitsOnScreens({0, 0, 1000, 1500}, {0, 0}, {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                                                          {{1920, 0, 3120, 1920}, {1920, 0, 3120, 1920}}}));
}

// SaveSettings calls the ranking callback only when the ranking changed and the sound callback
// every time, then writes the five entries in a fixed order.
TEST(Settings, SavingWritesTheRankingFirstThenEachValueInOrder) {
  for (int rankingChanged : {0, 1}) {
    MemoryConfig config;
    std::vector<std::wstring> steps;
    StoredSettings settings;
    settings.kanaKanji = 0;
    settings.group = 8;
    settings.selectedSets = Sets({7, 2, 0, 5, 11, 0, 3, 4, 3});
    settings.voice = false;
    settings.dictMenu = true;
    settings.dictionary = 1;
    settings.questionFont.weight = 700;
    SaveSettings(config, settings, rankingChanged == 1, {{-1920, 0, -100, 1080}, true, true},
                 {[&] {
                    steps.push_back(L"ranking");
                    // The ranking is saved before any setting is written: the configuration has
                    // recorded no write yet when this runs.
                    EXPECT_TRUE(config.WriteOrder().empty());
                  },
                  [&] { steps.push_back(L"sound"); }});

    const std::vector<std::wstring> expectedSteps =
        rankingChanged ? std::vector<std::wstring>{L"ranking", L"sound"} : std::vector<std::wstring>{L"sound"};
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_EQ(config.WriteOrder(), (std::vector<std::wstring>{L"Window Size/Rect", L"Window Size/icon",
                                                              L"Window Size/max", L"Mydata/data",
                                                              L"Mydata/fontname"}));
    EXPECT_EQ(config.GetString(L"Window Size", L"Rect", L""), L"-1920 0000 -100 1080");
    // A minimized placement is stored with icon 1 and max 0, even though this one was also
    // maximized.
    EXPECT_EQ(config.GetInt(L"Window Size", L"icon", -1), 1);
    EXPECT_EQ(config.GetInt(L"Window Size", L"max", -1), 0);
    // 8 is the group, 0 and 0 are voice and kanaKanji, 3 is the menu on with dictionary 1, 700 is
    // the weight, and then come the nine sets in group order.
    EXPECT_EQ(config.GetString(L"Mydata", L"data", L""), L"8 0 0 3 700 7 2 0 5 11 0 3 4 3");
    // The face name was left at its default, so the default is what gets written.
    EXPECT_EQ(config.GetString(L"Mydata", L"fontname", L""), L"ＭＳ ゴシック");
  }
}

// Saves through OpenSettingsFile, lets the inner scope end that configuration, then opens the same
// path again and loads.
TEST(Settings, RoundTripThroughTheSettingsFile) {
  testing::TempFolder folder;
  const std::wstring path = folder.WidePath() + L"Quillmere/Brelio.ini";
  StoredSettings settings;
  settings.group = 3;
  settings.selectedSets = Sets({11, 5, 6, 1, 0, 2, 9, 3, 2});
  settings.dictMenu = false;
  settings.dictionary = 1;
  settings.questionFont.faceName = L"ＭＳ Ｐゴシック";
  settings.questionFont.weight = 700;
  const WindowPlacement placement{{48, 26, 1872, 1014}, false, true};
  {
    auto config = OpenSettingsFile(path);
    SaveSettings(*config, settings, false, placement, {});
  }
  auto config = OpenSettingsFile(path);
  StoredSettings held;
  // A held group of 0 differs from the saved 3, so the check below shows that the group came from
  // the file.
  held.group = 0;
  const StoredSettings loaded = LoadSettings(*config, held);
  EXPECT_EQ(loaded.group, 3);
  EXPECT_EQ(loaded.selectedSets, settings.selectedSets);
  EXPECT_FALSE(loaded.dictMenu);
  EXPECT_EQ(loaded.dictionary, 1);
  EXPECT_EQ(loaded.questionFont.faceName, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(loaded.questionFont.weight, 700);
  // Every field, including those not checked one by one, must survive the file.
  EXPECT_EQ(loaded, settings);
  EXPECT_EQ(LoadPlacement(*config), placement);
}

// The window takes 95 percent of each side, dropping fractions, and is centred with the remainder
// halved and rounded down. For 801 × 599, 760.95 becomes 760 and (801 − 760) / 2 = 20.5 becomes
// 20; 569.05 becomes 569, which leaves a top of 15.
TEST(Settings, SizeToWorkAreaTakesNinetyFivePercentCentred) {
  EXPECT_EQ(SizeToWorkArea({1920, 1040}), (Rect{48, 26, 48 + 1824, 26 + 988}));
  EXPECT_EQ(SizeToWorkArea({1280, 1024}), (Rect{32, 26, 32 + 1216, 26 + 972}));
  EXPECT_EQ(SizeToWorkArea({801, 599}), (Rect{20, 15, 20 + 760, 15 + 569}));
}

// When the smallest size exceeds 95 percent on a side, that side takes the smallest size instead
// and is centred again, but never past the work area: 1010 on a width of 1024 leaves (1024 − 1010)
// / 2 = 7 on the left.
TEST(Settings, SizeToWorkAreaGivesAWindowThatCannotBeSoSmallItsSmallestSizeCentred) {
  struct Case {
    Size workArea;
    Size smallest;
    Rect placed;
  };
  const Case cases[] = {
      {{1920, 1040}, {1010, 600}, {48, 26, 48 + 1824, 26 + 988}},  // smaller than 95%: no change
      {{1024, 600}, {1010, 300}, {7, 15, 7 + 1010, 15 + 570}},     // a menu bar of long captions
      {{1024, 600}, {500, 580}, {26, 10, 26 + 972, 10 + 580}},
      {{1024, 600}, {1100, 650}, {0, 0, 1024, 600}},               // never beyond the work area
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeToWorkArea(c.workArea, c.smallest), c.placed)
        << c.workArea.width << "x" << c.workArea.height << " smallest " << c.smallest.width << "x" << c.smallest.height;
  }
}

// GrowToSmallest moves the right or bottom edge until the smallest size is reached, shifts the
// rectangle back by whatever then lies past the work area, and caps it at the work area's size.
// For example, 26..998 grown to 1010 ends at 1036, which is 12 past 1024, so it moves to 14..1024.
TEST(Settings, AStoredRectangleGrowsToTheSmallestSizeWithoutLeavingTheWorkArea) {
  const Size workArea{1024, 600};
  struct Case {
    Rect stored;
    Size smallest;
    Rect placed;
  };
  // A rectangle whose right edge already lies past the work area, or whose left edge lies before
  // it, is not shifted; it only grows to the right.
  const Case cases[] = {
      {{100, 50, 1000, 550}, {900, 500}, {100, 50, 1000, 550}},   // large enough
      {{10, 20, 900, 500}, {1000, 0}, {10, 20, 1010, 500}},       // room to grow to the right
      {{26, 15, 998, 585}, {1010, 0}, {14, 15, 1024, 585}},       // moves left by what is past the edge
      {{5, 0, 800, 500}, {1100, 0}, {0, 0, 1024, 500}},           // never beyond the work area
      {{0, 100, 900, 500}, {0, 560}, {0, 40, 900, 600}},          // up, likewise
      {{1100, 0, 1800, 500}, {1010, 0}, {1100, 0, 2110, 500}},    // beyond the edge already (another screen)
      {{-50, 0, 900, 500}, {1000, 0}, {-50, 0, 950, 500}},        // partly off on the left: stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrowToSmallest(c.stored, c.smallest, workArea), c.placed) << FormatRect(c.stored).c_str();
  }
}

}  // namespace
}  // namespace brelio
