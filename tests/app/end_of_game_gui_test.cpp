#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dialogs/points_dialog.h"
#include "dialogs/ranking_dialog.h"
#include "model/command_ids.h"
#include "model/ranking_table.h"
#include "platform/cairo_canvas.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "speech/wave.h"
#include "support/dialog_snapshot.h"
#include "support/game_with_watched_sound.h"

namespace brelio {
namespace {

using testing::RunningGame;

// The speech library writes what it says into a WAV file here instead of playing it.
class EndOfGame : public testing::GameWithWatchedSound {
 protected:
  void SetUp() override {
    setenv("TALVOX_WAV_OUT", greetingWave.c_str(), 1);
    GameWithWatchedSound::SetUp();
  }
  void TearDown() override {
    GameWithWatchedSound::TearDown();
    unsetenv("TALVOX_WAV_OUT");
  }

  testing::TempFolder heard;
  const std::string greetingWave = heard.Path() + "greeting.wav";
};

void Press(wxButton* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

TEST_F(EndOfGame, AWholeGameEntersTheRankingUnderANewNameAndKeepsItAfterARestart) {
  SendMenuCommand(Frame(), 32783);  // six-choice quiz, question file 1, set 0
  RunningGame::Pump();
  for (int round = 0; round < 2; ++round) testing::PlayRound(Board());
  ASSERT_EQ(Cards().Round(), 2);
  ASSERT_EQ(Cards().Matched(), 12);

  // The last round ends the game: the points dialog counts up to 100, says the score
  // enters the ranking (a court card is drawn over the board), then the ranking dialog
  // takes the name and moves the record into place.
  bool pointsSeen = false, rankingSeen = false, climbed = false;
  int pointsShown = -1;
  testing::Poller player(60, [&] {
    if (auto* points = testing::FindOpenDialog<CMyPoints>()) {
      if (!points->Counter().Finished() || !points->OkButton()->IsShown()) return false;
      pointsSeen = true;
      pointsShown = points->Counter().Shown();
      testing::SnapshotIfAsked(*points, "points_dialog");
      testing::SnapshotIfAsked(Frame(), "court_card_over_the_board");
      Press(points->OkButton());
      return false;
    }
    if (auto* ranking = testing::FindOpenDialog<CRanking>()) {
      if (!rankingSeen) {
        rankingSeen = true;
        testing::SnapshotIfAsked(*ranking, "ranking_entry");
        ranking->NameBox()->SetValue(L"テスト 太郎");
        Press(ranking->OkButton());
        return false;
      }
      if (!ranking->OkButton()->IsShown()) return false;  // still climbing
      climbed = true;
      testing::SnapshotIfAsked(*ranking, "ranking_entered");
      Press(ranking->OkButton());
      return true;
    }
    return false;
  });
  testing::PlayRound(Board());

  EXPECT_TRUE(pointsSeen);
  EXPECT_EQ(pointsShown, 100);
  EXPECT_TRUE(rankingSeen);
  EXPECT_TRUE(climbed);
  // A copy: a restart makes a new session, which reads the ranking back from its file.
  const RankRecord best = Frame().Session().Ranking()[0][0][0];
  EXPECT_EQ(best.score, 100);
  EXPECT_EQ(best.nameAndDate.rfind(L"テスト 太郎 ", 0), 0u);
  EXPECT_TRUE(Frame().Session().App().RankingChanged());
  // The board read the greeting aloud through the speech library and cleared its
  // request file away.
  std::optional<std::string> wave = ReadWholeFile(Utf8ToWide(greetingWave));
  ASSERT_TRUE(wave.has_value());
  std::optional<talvox::Pcm> greeting = talvox::ParseWave(*wave);
  ASSERT_TRUE(greeting.has_value());
  const double seconds = static_cast<double>(greeting->samples.size()) / greeting->rate;
  int peak = 0;
  for (std::int16_t sample : greeting->samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  std::printf("greeting: %.2f s, peak %d\n", seconds, peak);
  EXPECT_GT(seconds, 1.0);
  EXPECT_GT(peak, 3000);
  EXPECT_FALSE(std::filesystem::exists(game->folders.Data().Path() + "Quillmere/msspeak2.xml"));
  // The same set starts again.
  EXPECT_EQ(Cards().Phase(), kPhasePlaying);
  EXPECT_EQ(Cards().Score(), 10);
  EXPECT_EQ(Cards().Matched(), 0);

  game->Restart();
  ASSERT_NE(game->frame, nullptr);
  EXPECT_EQ(Frame().Session().Ranking()[0][0][0], best);
  SendMenuCommand(Frame(), 32783);
  RunningGame::Pump();

  std::wstring firstLine;
  testing::Poller viewer(60, [&] {
    auto* ranking = testing::FindOpenDialog<CRanking>();
    if (ranking == nullptr) return false;
    testing::LetTheDisplayCatchUp();
    firstLine = ranking->Line(1)->GetLabel().ToStdWstring();
    testing::SnapshotIfAsked(*ranking, "ranking_view");
    Press(ranking->OkButton());
    return true;
  });
  wxCommandEvent view(wxEVT_MENU, ToWxId(ID_RANKING));
  Frame().ProcessWindowEvent(view);
  EXPECT_NE(firstLine.find(L"100点  テスト 太郎"), std::wstring::npos) << firstLine;
}

TEST_F(EndOfGame, CourtCardRequestDrawsOverTheBoardUntilTheNextRedraw) {
  Board().RedrawBoard();
  auto& buffer = static_cast<CairoCanvas&>(Board().BackBuffer());
  Size size = buffer.GetSize();
  auto differences = [&](CairoCanvas& other) {
    int count = 0;
    for (int y = 0; y < size.height; y += 7) {
      for (int x = 0; x < size.width; x += 7) count += buffer.PixelAt(x, y) != other.PixelAt(x, y) ? 1 : 0;
    }
    return count;
  };
  CairoCanvas plain(size);
  plain.Blit({0, 0, size.width, size.height}, buffer, {0, 0});

  Frame().Session().Random().Seed(1);  // the draws 41 % 4 and 18467 % 3 pick the King of diamonds
  EXPECT_EQ(Frame().OnGameRequest(CourtCardRequest{}), 0);
  EXPECT_GT(differences(plain), 1000);
  testing::SnapshotIfAsked(Frame(), "court_card_request");
  Board().RedrawBoard();
  EXPECT_EQ(differences(plain), 0);
}

}  // namespace
}  // namespace brelio
