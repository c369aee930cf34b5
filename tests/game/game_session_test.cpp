#include "game/game_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "model/command_ids.h"
#include "model/dictionary_lookup.h"
#include "model/set_commands.h"
#include "platform/recording_canvas.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

TEST(GameSession, SeedsItsGeneratorOnceFromTheClockAndStartsWithAnEmptyRanking) {
  testing::FakeClock clock;
  clock.now.second = 42;
  clock.now.millisecond = 137;
  testing::FakeSound sound;
  GameSession session(L"/opt/brelio/", clock, sound);

  CrtRandom expected;
  expected.Seed(42 * 100 + 137);
  EXPECT_EQ(session.Random().State(), expected.State());
  EXPECT_EQ(session.Random().Next(), expected.Next());
  for (const auto& group : session.Ranking())
    for (const auto& set : group)
      for (const RankRecord& place : set) EXPECT_EQ(place, RankRecord{});
  EXPECT_EQ(session.App().ProgramFolder(), L"/opt/brelio/");
  EXPECT_EQ(session.Questions().Folder(), L"/opt/brelio/BrelioMZururir/");
  EXPECT_EQ(session.App().KanaKanji(), 1);
  EXPECT_EQ(session.Frame().Group(), 1);
  EXPECT_EQ(session.Cards().Phase(), kPhaseIdle);
}

// Start-up gives the game what the settings kept, and the exit takes it back whole;
// values that name nothing keep what the game holds.
TEST(GameSession, TakesInTheStoredSettingsAndGivesThemBackAtExit) {
  testing::FakeClock clock;
  testing::FakeSound sound;
  GameSession session(L"/p/", clock, sound);
  EXPECT_EQ(session.SettingsToStore(), StoredSettings{}) << "a fresh start";

  StoredSettings stored;
  stored.group = 8;
  stored.voice = false;
  stored.kanaKanji = 0;
  stored.dictMenu = false;
  stored.dictionary = 1;
  stored.questionFont = FontSpec{20, 700, false, false, L"Noto Serif CJK JP"};
  stored.selectedSets = {11, 5, 0, 1, 2, 3, 4, 5, 3};
  session.RestoreSettings(stored);
  EXPECT_EQ(session.Frame().Group(), 8);
  EXPECT_EQ(session.Frame().CurrentSet(), 3);
  EXPECT_EQ(session.Frame().SelectedSet(0), 11);
  EXPECT_FALSE(session.Frame().Voice());
  EXPECT_EQ(session.App().KanaKanji(), 0);
  EXPECT_FALSE(session.Frame().DictMenu());
  EXPECT_EQ(session.Frame().Dictionary(), 1);
  EXPECT_EQ(session.QuestionFont(), stored.questionFont);
  EXPECT_EQ(session.SettingsToStore(), stored);

  StoredSettings damaged = stored;
  damaged.group = 9;
  damaged.kanaKanji = 2;
  damaged.dictionary = 5;
  damaged.selectedSets[0] = 12;
  damaged.selectedSets[8] = 4;
  session.RestoreSettings(damaged);
  EXPECT_EQ(session.SettingsToStore(), stored);
}

TEST(GameSession, QuestionFolderIsCutAtItsLongestPath) {
  EXPECT_EQ(QuestionFolderOf(std::wstring(300, L'a')).size(), 259u);
  EXPECT_EQ(QuestionFolderOf(L"/p/"), L"/p/BrelioMZururir/");
}

// A running game on question file 1, its twelve cards 8 pixels wide in a row 10 apart.
class SessionWithCards : public ::testing::Test {
 protected:
  SessionWithCards() {
    // Level 1's idioms begin with 甲, level 2's with 丙.
    for (const auto& [file, first] : {std::pair{"kw_level1.txt", L"甲"}, std::pair{"kw_level2.txt", L"丙"}}) {
      std::wstring text = L"<textno/>54\n<start/>\n";
      for (int i = 0; i < 54; ++i) {
        const std::wstring n = std::to_wstring(i);
        text += L"\"r" + n + L"\",\"" + first + n + L"\",\"乙" + n + L"\",\"こう\",\"おつ\"\n";
      }
      program.Write(std::string("BrelioMZururir/") + file, WideToUtf8(text));
    }
    CardLayout layout;
    for (int i = 0; i < kCardPlaces; ++i) layout.m_rcCards[static_cast<std::size_t>(i)] = {i * 10, 0, i * 10 + 8, 10};
    session.Cards().SetLayout(layout);
  }

  void Start(int group) {
    ASSERT_TRUE(session.StartSet(SetCommandId(group, session.Frame().SelectedSet(group))));
    ASSERT_EQ(session.Cards().CardCount(), 12);
  }
  // Makes `group` current without starting a game of it, as the settings do at start-up.
  void SelectGroup(int group) {
    StoredSettings stored = session.SettingsToStore();
    stored.group = group;
    session.RestoreSettings(stored);
    ASSERT_EQ(session.Frame().Group(), group);
  }

  testing::TempFolder program;
  testing::FakeClock clock;
  testing::FakeSound sound;
  GameSession session{program.WidePath(), clock, sound};
};

TEST_F(SessionWithCards, TheTileGroupsReleaseIsNoCardClick) {
  Start(1);
  CardGame& cards = session.Cards();

  cards.PressCard(4, 4, true);
  SelectGroup(kTileGroup);
  session.ReleaseAt(4, 4);
  EXPECT_EQ(cards.FirstPick(), -1);
  SelectGroup(1);
  session.ReleaseAt(4, 4);
  EXPECT_EQ(cards.FirstPick(), 0);
}

TEST_F(SessionWithCards, ARightClickBesideTheCardsIsForTheMenuAndOneOnAFaceUpCardNamesItsIdiom) {
  Start(0);  // set 0 of the six-choice quiz: the lower row lies face up
  using Target = RightClick::Target;
  EXPECT_EQ(session.RightClickAt(9, 5), (RightClick{Target::Menu}));   // between cards 0 and 1
  EXPECT_EQ(session.RightClickAt(4, 50), (RightClick{Target::Menu}));  // below the row
  EXPECT_EQ(session.RightClickAt(4, 5), (RightClick{Target::Nothing}));  // card 0 is face down
  EXPECT_EQ(session.RightClickAt(74, 5), (RightClick{Target::Idiom, 7}));
}

// An 800 × 600 board the tile game lays itself out on.
class SizedTileView : public TileGameView {
 public:
  Size ClientSize() const override { return {800, 600}; }
  bool HasItsSize() const override { return true; }
  Canvas& BackBuffer() override { return buffer; }
  void ShowRect(const Rect&) override {}
  void RedrawBoard() override { ++redraws; }
  void UpdateCaption() override { ++captions; }
  void ShowMessage(const std::wstring&, int) override {}
  Colour Background() const override { return 0xF0F0F0; }
  RecordingCanvas buffer{{800, 600}};
  int redraws = 0;
  int captions = 0;
};

TEST_F(SessionWithCards, TheLookUpOpensTheIdiomTheLastPopUpNamedWhileTheEntryIsOffered) {
  Start(0);  // the lower row lies face up
  constexpr const wchar_t* kBase = L"https://sakura-paris.org";
  const QuestionRecord& card7 = session.Cards().Card(7);
  const std::wstring idiom = card7.firstHalf + card7.secondHalf;
  // %E7%94%B2 is 甲, the first character of every first half here.
  const std::wstring kojien = L"https://sakura-paris.org/dict/%E5%BA%83%E8%BE%9E%E8%8B%91/prefix/%E7%94%B2";
  const std::wstring daijirin = L"https://sakura-paris.org/dict/%E5%A4%A7%E8%BE%9E%E6%9E%97/prefix/%E7%94%B2";

  // Before any pop-up the command opens nothing; a face-down card offers no pop-up.
  EXPECT_FALSE(session.LookupAddressOfEntry(kBase).has_value());
  EXPECT_EQ(session.RightClickAt(4, 5).target, RightClick::Target::Nothing);

  EXPECT_EQ(session.OfferLookup(7, kBase), L"「" + idiom + L"」の意味をネットで探す");
  EXPECT_EQ(session.Frame().DictEntry(), 7);
  EXPECT_EQ(session.LookupAddressOfEntry(kBase).value_or(L"").rfind(kojien, 0), 0u);
  ASSERT_TRUE(session.ApplyDictionaryOption(ID_DICT_DAIJIRIN));
  EXPECT_EQ(session.LookupAddressOfEntry(kBase).value_or(L"").rfind(daijirin, 0), 0u);
  EXPECT_FALSE(session.LookupAddressOfEntry(L"file:///etc/passwd").has_value());

  // With the entry switched off a right click on an idiom offers nothing and keeps the
  // entry of the last pop-up.
  ASSERT_TRUE(session.ApplyDictionaryOption(ID_DICT_MENU));
  ASSERT_FALSE(session.Frame().DictMenu());
  EXPECT_FALSE(session.OfferLookup(8, kBase).has_value());
  EXPECT_EQ(session.Frame().DictEntry(), 7);
  EXPECT_FALSE(session.OfferLookup(-1, kBase).has_value());
}

// The pop-up offers only an idiom the look-up can open a page for: an item that would
// open nothing is no choice.
TEST_F(SessionWithCards, ThePopUpOffersOnlyAnIdiomWhosePageCanBeOpened) {
  constexpr const wchar_t* kBase = L"https://sakura-paris.org";
  struct Case {
    const char* name;
    std::wstring first, second;
    const wchar_t* base;
    bool offered;
  };
  const Case cases[] = {
      {"an idiom", L"一期", L"一会", kBase, true},
      {"a tab in it", L"一\t期", L"一会", kBase, true},
      {"two halves of 127 letters", std::wstring(127, L'a'), std::wstring(127, L'b'), kBase, true},
      {"a step up the path", L".", L".", kBase, false},
      {"an address over 511 bytes", std::wstring(50, L'字'), L"", kBase, false},
      {"a damaged service address", L"一期", L"一会", L"file:///etc/passwd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring text = L"<textno/>54\n<start/>\n";
    for (int i = 0; i < 54; ++i) {
      text += L"\"r" + std::to_wstring(i) + L"\",\"" + c.first + L"\",\"" + c.second + L"\",\"こう\",\"おつ\"\n";
    }
    program.Write("BrelioMZururir/kw_level1.txt", WideToUtf8(text));
    GameSession fresh{program.WidePath(), clock, sound};  // no pop-up has named an idiom yet
    ASSERT_TRUE(fresh.StartSet(SetCommandId(0, 0)));   // the lower row lies face up
    ASSERT_EQ(fresh.Cards().CardCount(), 12);
    const std::optional<std::wstring> label = fresh.OfferLookup(7, c.base);
    EXPECT_EQ(label.has_value(), c.offered);
    EXPECT_EQ(fresh.Frame().DictEntry(), c.offered ? 7 : -1);
    if (label) {
      EXPECT_EQ(*label, LookupLabel(c.first, c.second));
    }
    EXPECT_EQ(fresh.LookupAddressOfEntry(c.base).has_value(), c.offered) << "the look-up opens what was offered";
  }
}

TEST_F(SessionWithCards, AHintCommandStopsTheSoundAndPlaysOnTheDealtCards) {
  Start(0);
  EXPECT_FALSE(session.HintsOffered()) << "not in the six-choice quiz";
  Start(1);
  ASSERT_TRUE(session.HintsOffered());
  const int stopsBefore = sound.stops;

  const HintStep step = session.StartHint(ID_HINT_ALL);
  EXPECT_EQ(sound.stops, stopsBefore + 1);
  EXPECT_EQ(step.redraw.size(), 12u);
  EXPECT_EQ(step.nextTick, 3000);
  CardGame& cards = session.Cards();
  EXPECT_EQ(cards.Score(), 20 - 7);
  EXPECT_TRUE(cards.InputLocked());
  EXPECT_EQ(cards.CardStateOf(11), kCardFaceUp);
  EXPECT_FALSE(session.HintsOffered()) << "one hint at a time";

  // The board's timer 1 runs the hint on; timer 2 is none of the card games'.
  EXPECT_EQ(session.BoardTimerTick(kRevealTimer), HintStep{});
  EXPECT_EQ(cards.CardStateOf(11), kCardFaceUp);
  const HintStep next = session.BoardTimerTick(kBoardTimer);
  EXPECT_FALSE(next.redraw.empty());
  EXPECT_GT(next.nextTick, 0);

  // Clearing the board (a new game) ends the hint.
  cards.StartSelectedGame();
  EXPECT_TRUE(session.HintsOffered());
  EXPECT_FALSE(cards.InputLocked());
}

// The running game with its tile game shown on an 800 × 600 board, on timers of a clock of
// their own.
class SessionWithTiles : public SessionWithCards {
 protected:
  SessionWithTiles() { session.Tiles().AttachBoard(view, timers, boxes); }
  ~SessionWithTiles() override { session.Tiles().Detach(); }

  void StartTileSet(int commandId) { ASSERT_TRUE(session.StartSet(commandId)); }
  // The board's timers reach the tile game through the running game, as the board's own
  // ticks do.
  void Tick() { timers.FireNext([&](int id) { EXPECT_EQ(session.BoardTimerTick(id), HintStep{}); }); }
  void RunToPlay() {
    while (session.Tiles().Board().m_nTileState != kTilePlaying && timers.now < 60000) Tick();
    ASSERT_EQ(session.Tiles().Board().m_nTileState, kTilePlaying);
  }

  SizedTileView view;
  testing::ClockedTimers timers;
  testing::FakeMessageBoxes boxes;
};

TEST_F(SessionWithTiles, ARightClickInTheTileGameNamesTheIdiomOfTheCellsRowOnTheTileBoard) {
  const TileGame& tiles = session.Tiles();
  ASSERT_TRUE(session.StartSet(32893));  // tile set 1
  const TileLayout& layout = tiles.Layout();
  auto inside = [&](int cell) {
    const Rect& r = layout.m_rcTileCells[static_cast<std::size_t>(cell)];
    return Point{r.left + 3, r.top + 3};
  };
  using Target = RightClick::Target;
  auto at = [&](Point p) { return session.RightClickAt(p.x, p.y); };
  EXPECT_EQ(at({layout.m_rcTileBoard.left - 1, layout.m_rcTileBoard.top}), (RightClick{Target::Menu}));
  EXPECT_EQ(at({layout.m_rcTileBoard.right, layout.m_rcTileBoard.bottom}), (RightClick{Target::Idiom, 1}));
  EXPECT_EQ(at(inside(2)), (RightClick{Target::Idiom, 0}));
  EXPECT_EQ(at(inside(5)), (RightClick{Target::Idiom, 1}));
  // The edge that cells 0 and 4 share counts for the lower row.
  EXPECT_EQ(at({layout.m_rcTileCells[0].left + 3, layout.m_rcTileCells[0].bottom}), (RightClick{Target::Idiom, 1}));

  // The pop-up names the picture's idiom of that row, and the look-up opens it.
  const QuestionRecord* upper = session.IdiomForLookup(0);
  const QuestionRecord* lower = session.IdiomForLookup(1);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(upper->firstHalf.substr(0, 1), L"甲");
  EXPECT_NE(upper->recordId, lower->recordId);
  EXPECT_EQ(session.IdiomForLookup(2), nullptr);
  EXPECT_EQ(session.OfferLookup(1, L"https://sakura-paris.org"),
            L"「" + lower->firstHalf + lower->secondHalf + L"」の意味をネットで探す");
  EXPECT_TRUE(session.LookupAddressOfEntry(L"https://sakura-paris.org").has_value());
}

// The menu bar, the tool bar and the on-board menu grey these commands by one answer.
TEST_F(SessionWithTiles, TakesTheCommandsAsTheGameStands) {
  const int commands[] = {ID_RANKING, ID_HINT_ALL, ID_TILE_START, ID_SOLVE_TILES, ID_VOICE};
  auto taken = [&] {
    std::string answer;
    for (int id : commands) answer += session.CommandEnabled(id) ? '1' : '0';
    return answer;
  };
  Start(0);
  EXPECT_EQ(taken(), "10001") << "no hints in the six-choice quiz";
  Start(1);
  EXPECT_EQ(taken(), "11001");
  session.StartHint(ID_HINT_ONE_BY_ONE);
  EXPECT_EQ(taken(), "10001") << "one hint at a time";

  const TileGame& tiles = session.Tiles();
  ASSERT_TRUE(session.StartSet(32893));  // tile set 1
  ASSERT_EQ(tiles.Board().m_nTileState, kTileWaiting);
  EXPECT_FALSE(session.CommandEnabled(ID_RANKING)) << "the tile game keeps no ranking";
  EXPECT_TRUE(session.CommandEnabled(ID_TILE_START));
  EXPECT_FALSE(session.CommandEnabled(ID_SOLVE_TILES)) << "nothing to solve on the waiting picture";
  session.Tiles().OnTileStart();
  RunToPlay();
  EXPECT_TRUE(session.CommandEnabled(ID_SOLVE_TILES));
  EXPECT_FALSE(session.CommandEnabled(ID_RANKING));
}

TEST_F(SessionWithTiles, ATileSetCommandStartsTheWholeTileGame) {
  Start(1);
  session.StartHint(ID_HINT_ALL);
  session.ToggleMenu();
  ASSERT_TRUE(session.Menu().IsOpen());
  StartTileSet(32896);  // tile set 2
  EXPECT_EQ(session.Frame().Group(), kTileGroup);
  EXPECT_EQ(session.Questions().File(), L"kw_level2.txt");
  EXPECT_EQ(session.Cards().CardCount(), 0) << "the card game is cleared away";
  EXPECT_EQ(session.Cards().ActiveHintMode(), kHintNone);
  EXPECT_FALSE(session.Menu().IsOpen());
  const TileGame& tiles = session.Tiles();
  EXPECT_FALSE(tiles.NeedsSetUp());
  EXPECT_EQ(tiles.Board(), ResetTileBoard());
  EXPECT_EQ(tiles.Layout(), LayoutTileBoard({800, 600}, tiles.Picture()->GetSize(), kTileWaiting));
  ASSERT_NE(session.IdiomForLookup(0), nullptr);
  EXPECT_EQ(session.IdiomForLookup(0)->firstHalf.substr(0, 1), L"丙");
  EXPECT_EQ(view.captions, 1);
  EXPECT_GE(view.redraws, 1);

  // Started again while the helper replays its plan: the replay stops with the rest.
  session.Tiles().OnTileStart();
  RunToPlay();
  session.Tiles().OnSolveTiles();
  Tick();
  ASSERT_TRUE(tiles.SolverActive());
  StartTileSet(32896);
  EXPECT_FALSE(tiles.SolverActive());
  EXPECT_FALSE(timers.IsRunning(kTileTimer));
  EXPECT_EQ(tiles.Board(), ResetTileBoard());
}

// The faces the tile picture's characters are drawn in.
std::set<std::wstring> PictureFaces(const TileGame& tiles) {
  std::set<std::wstring> faces;
  if (const auto* picture = dynamic_cast<const RecordingCanvas*>(tiles.Picture())) {
    for (const RecordedFigure& figure : picture->Figures()) {
      if (figure.kind == FigureKind::Text) faces.insert(figure.font.faceName);
    }
  }
  return faces;
}

TEST_F(SessionWithTiles, ANewQuestionFontDrawsTheTilePictureAgainInItsFace) {
  StartTileSet(32893);
  EXPECT_EQ(PictureFaces(session.Tiles()), std::set<std::wstring>{L"ＭＳ ゴシック"});
  FontSpec chosen = session.QuestionFont();
  chosen.faceName = L"Noto Serif CJK JP";
  chosen.weight = 700;
  session.SetQuestionFont(chosen);
  EXPECT_EQ(session.QuestionFont(), chosen);
  EXPECT_EQ(session.SettingsToStore().questionFont, chosen);
  EXPECT_EQ(PictureFaces(session.Tiles()), std::set<std::wstring>{L"Noto Serif CJK JP"});

  // Outside the tile group the cards take the font at their next painting, and the
  // picture of the tile game left behind is not made again.
  Start(1);
  chosen.faceName = L"Noto Sans CJK JP";
  session.SetQuestionFont(chosen);
  EXPECT_EQ(session.QuestionFont().faceName, L"Noto Sans CJK JP");
  EXPECT_EQ(PictureFaces(session.Tiles()), std::set<std::wstring>{L"Noto Serif CJK JP"});
}

TEST_F(SessionWithTiles, InTheTileGameTheHintsShowNothingAndLeaveTheBoardsTimerToIt) {
  struct Case {
    int command;
    int cost;
    int mode;
    bool redrawBoard;
  } cases[] = {
      {ID_HINT_ALWAYS, 0, kHintAlways, false},  // no card to turn up costs nothing
      {ID_HINT_ALL, 7, kHintAll, false},
      {ID_HINT_ONE_BY_ONE, 5, kHintOneByOne, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    StartTileSet(32893);
    ASSERT_TRUE(session.HintsOffered());
    CardGame& cards = session.Cards();
    const int score = cards.Score();

    // Not while the picture slides and turns over.
    session.Tiles().OnTileStart();
    for (int tick = 0; tick < 30; ++tick) {
      Tick();
      EXPECT_FALSE(session.HintsOffered());
    }
    EXPECT_EQ(session.StartHint(c.command), HintStep{});
    EXPECT_EQ(cards.ActiveHintMode(), kHintNone);
    EXPECT_EQ(cards.Score(), score);
    RunToPlay();

    // In play: bought, with nothing to show and no tick of its own.
    ASSERT_TRUE(session.HintsOffered());
    const HintStep step = session.StartHint(c.command);
    EXPECT_EQ(step.nextTick, 0);
    EXPECT_TRUE(step.redraw.empty());
    EXPECT_EQ(step.redrawBoard, c.redrawBoard);
    EXPECT_EQ(cards.Score(), score - c.cost);
    EXPECT_EQ(cards.ActiveHintMode(), c.mode);
    EXPECT_FALSE(session.HintsOffered()) << "used up until the next tile set";
    EXPECT_FALSE(timers.IsRunning(kTileTimer));
  }
}

}  // namespace
}  // namespace brelio
