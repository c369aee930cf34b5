// The main frame on a screen too small for all of it: a menu bar of long captions keeps
// the window wide, and the window must still lie inside the work area, in both scripts.
// These run on small virtual screens of their own (tests/CMakeLists.txt).
#include <gtest/gtest.h>
#include <wx/display.h>

#include "model/command_ids.h"
#include "model/settings.h"
#include "platform/data_paths.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

// The window system keeps a window at least as large as its contents need, and applies
// that in its own time: the frame is looked at once it has.
void ExpectInsideTheWorkArea(const wxFrame& frame) {
  RunningGame::Pump();
  RunningGame::Pump();
  const wxRect area = wxDisplay(0u).GetClientArea();
  const wxRect rect = frame.GetRect();
  EXPECT_TRUE(area.Contains(rect)) << "frame at " << rect.x << "," << rect.y << " " << rect.width << "x"
                                   << rect.height << " on a work area of " << area.width << "x" << area.height;
}

// Starts the game again in the given script (0 hiragana, 1 kanji) with `rect` stored as
// its place, or none (an empty one).
void RestartIn(RunningGame& game, int kanaKanji, const wchar_t* rect = nullptr) {
  game.Close();
  {
    auto config = OpenSettingsFile(SettingsFile());
    config->WriteString(kDataSection, kDataValue,
                        kanaKanji == 0 ? L"1 1 0 1 400 0 0 0 0 0 0 0 0 0" : L"1 1 1 1 400 0 0 0 0 0 0 0 0 0");
    config->WriteString(kWindowSection, kRectValue, rect != nullptr ? rect : L"");
    config->Flush();
  }
  game.Restart();
}

TEST(SmallScreen, TheFrameStartsInsideTheWorkAreaInBothScriptsAndStaysAfterTheSmallScreen) {
  RunningGame game;
  for (int kanaKanji : {0, 1}) {
    SCOPED_TRACE(kanaKanji == 0 ? "hiragana" : "kanji");
    RestartIn(game, kanaKanji);
    ASSERT_NE(game.frame, nullptr);
    ASSERT_EQ(game.frame->Session().App().KanaKanji(), kanaKanji);
    ExpectInsideTheWorkArea(*game.frame);
    // The first start centres it.
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect rect = game.frame->GetRect();
    EXPECT_NEAR(rect.x - area.x, area.GetRight() - rect.GetRight(), 1);

    game.frame->Move(area.x + 40, area.y + 20);
    RunningGame::Pump();
    SendMenuCommand(*game.frame, ID_SMALL_SCREEN);
    ExpectInsideTheWorkArea(*game.frame);
  }
}

TEST(SmallScreen, HiraganaCaptionsKeepTheFrameInsideWhenSwitchedToOrRestoredInto) {
  RunningGame game;
  RestartIn(game, 1);
  ASSERT_NE(game.frame, nullptr);
  ExpectInsideTheWorkArea(*game.frame);
  SendMenuCommand(*game.frame, ID_KANA_KANJI);
  ASSERT_EQ(game.frame->Session().App().KanaKanji(), 0);
  ExpectInsideTheWorkArea(*game.frame);

  // A place kept from the kanji script, as wide as 95% of the screen, comes back inside.
  const wxRect area = wxDisplay(0u).GetClientArea();
  const Rect kept = SizeToWorkArea({area.width, area.height});
  RestartIn(game, 0, FormatRect(kept).c_str());
  ASSERT_NE(game.frame, nullptr);
  ExpectInsideTheWorkArea(*game.frame);
}

}  // namespace
}  // namespace brelio
