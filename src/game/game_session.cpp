/*
 * Holds the game's parts together and routes the windows' requests to them. The constructor builds
 * the question set on the question folder, hands the shared frame, menu, sound, generator and
 * ranking to the card and tile games, fills the ranking and seeds the generator. Board events go
 * by the current group: the tile group to the tile game, every other group to the card game and
 * its hints. Dictionary look-ups name either a dealt card or one of the two idioms the tile
 * picture was built from, which are kept in tileIdioms_.
 */
#include "game/game_session.h"

#include "model/command_ids.h"
#include "model/dictionary_lookup.h"
#include "model/ranking_table.h"
#include "model/set_commands.h"

namespace brelio {

namespace {
constexpr const wchar_t* kQuestionFolderName = L"BrelioMZururir/";
constexpr std::size_t kQuestionFolderMax = 259;
}  // namespace

std::wstring QuestionFolderOf(const std::wstring& programFolder) {
  // The joined path is cut to 259 characters, so a long program folder loses the end of the
  // subfolder name, separator included.
  return (programFolder + kQuestionFolderName).substr(0, kQuestionFolderMax);
}

// Members are built in declaration order, so app_ exists before questions_ reads its folder, and
// questions_, frame_ and menu_ exist before cards_ takes them.
GameSession::GameSession(std::wstring programFolder, const Clock& clock, Sound& sound)
    : sound_(sound),
      app_(std::move(programFolder)),
      questions_(QuestionFolderOf(app_.ProgramFolder())),
      cards_({questions_, frame_, menu_, sound, random_, ranking_}),
      tiles_(app_, frame_, menu_, sound, random_) {
  // The file's records are read over an all-empty table.
  FillInitialRanking(ranking_);
  // The one seeding of the game's generator: every later draw continues this sequence.
  const LocalTime now = clock.Now();
  // Example: at 12 s 345 ms the seed is 12 × 100 + 345 = 1545. Seeds therefore stay within 0 to
  // 6899.
  random_.Seed(static_cast<std::uint32_t>(now.second * 100 + now.millisecond));
}

void GameSession::RestoreSettings(const StoredSettings& stored) {
  for (int group = 0; group < kGroupCount; ++group) {
    frame_.RememberSet(group, stored.selectedSets[static_cast<std::size_t>(group)]);
  }
  // Every group's set is remembered first, so the set chosen with the stored group is the one kept
  // for that group.
  frame_.Choose(stored.group, frame_.SelectedSet(stored.group));
  frame_.SetVoice(stored.voice);
  app_.SetScript(stored.kanaKanji);
  frame_.SetDictMenu(stored.dictMenu);
  frame_.ChooseDictionary(stored.dictionary);
  m_lfQuestion = stored.questionFont;
}

StoredSettings GameSession::SettingsToStore() const {
  StoredSettings stored;
  stored.group = frame_.Group();
  stored.voice = frame_.Voice();
  stored.kanaKanji = app_.KanaKanji();
  stored.dictMenu = frame_.DictMenu();
  stored.dictionary = frame_.Dictionary();
  stored.questionFont = m_lfQuestion;
  stored.selectedSets = frame_.SelectedSets();
  return stored;
}

AppleMenuSource GameSession::MenuSource() const {
  // The lambda holds this, so the source must not be used after the session is gone.
  return {app_, frame_, [this](int commandId) { return CommandEnabled(commandId); }};
}

bool GameSession::CommandEnabled(int commandId) const {
  switch (commandId) {
    case ID_RANKING: return HasRanking(frame_.Group());
    case ID_HINT_ALL:
    case ID_HINT_ONE_BY_ONE:
    case ID_HINT_ALWAYS: return HintsOffered();
    case ID_TILE_START: return tiles_.CanStart();
    case ID_SOLVE_TILES: return tiles_.CanSolve();
    default: return true;
  }
}

bool GameSession::StartSet(int commandId) {
  // ApplySetCommand has already made the command's group current, so the group read on the next
  // line is the new one.
  if (!ApplySetCommand(frame_, commandId)) return false;
  if (frame_.Group() == kTileGroup) StartTileGame();
  else cards_.StartSelectedGame();
  return true;
}

bool GameSession::ApplyDictionaryOption(int commandId) { return brelio::ApplyDictionaryOption(frame_, commandId); }

void GameSession::SetQuestionFont(const FontSpec& font) {
  m_lfQuestion = font;
  // Only the tile picture is rendered ahead of time; the cards take the new font at their next
  // painting.
  if (frame_.Group() == kTileGroup) tiles_.RenderPicture(m_lfQuestion.faceName);
}

void GameSession::SetBoardSize(Size client) {
  cards_.SetLayout(LayoutCards(client));
  menu_.SetClientSize(client);
  // The tile board is laid out only once the client area has a width.
  if (frame_.Group() == kTileGroup && client.width != 0) tiles_.LayoutTileBoard();
}

void GameSession::ReleaseAt(int x, int y) {
  if (frame_.Group() == kTileGroup) {
    tiles_.ClickTile({x, y}, false);
    return;
  }
  cards_.OnCardClick(x, y);
}

std::function<TileIdiom(int)> GameSession::LoadedIdioms() const {
  // The function captures this, so each call reads the questions loaded at that moment, not those
  // loaded when it was made.
  return [this](int question) { return TileIdiomOf(questions_.Questions()[static_cast<std::size_t>(question)]); };
}

void GameSession::StartTileGame() {
  const int set = frame_.SelectedSet(kTileGroup);
  questions_.LoadLevelQuestions(set);
  cards_.ClearBoard();
  menu_.Close();
  // Cleared first: when NewGame gives no pick, look-ups find empty records until SetUpTileGame
  // keeps one.
  tileIdioms_ = {};
  if (const auto pick = tiles_.NewGame(set, LoadedIdioms(), m_lfQuestion.faceName)) KeepTileIdioms(*pick);
}

void GameSession::SetUpTileGame() {
  KeepTileIdioms(tiles_.SetUp(frame_.SelectedSet(kTileGroup), LoadedIdioms(), m_lfQuestion.faceName));
}

void GameSession::KeepTileIdioms(const TilePick& pick) {
  const auto& questions = questions_.Questions();
  std::size_t row = 0;
  for (int question : {pick.first, pick.second}) {
    // An index outside the loaded questions, such as -1, stores an empty record. Example: a pick
    // of {4, -1} keeps the fifth question, then an empty record.
    tileIdioms_[row++] = question >= 0 && static_cast<std::size_t>(question) < questions.size()
                             ? questions[static_cast<std::size_t>(question)]
                             : QuestionRecord{};
  }
}

std::optional<std::wstring> GameSession::OfferLookup(int entry, std::wstring_view base) {
  const QuestionRecord* idiom = IdiomForLookup(entry);
  // With the pop-up's dictionary entry switched off, or no idiom at `entry`, nothing is
  // remembered.
  if (!frame_.DictMenu() || idiom == nullptr) return std::nullopt;
  if (!LookupAddress(base, frame_.Dictionary(), idiom->firstHalf, idiom->secondHalf)) return std::nullopt;
  // The entry is remembered only after an address proved makeable, so the later look-up command
  // names the same idiom.
  frame_.SetDictEntry(entry);
  return LookupLabel(idiom->firstHalf, idiom->secondHalf);
}

std::optional<std::wstring> GameSession::LookupAddressOfEntry(std::wstring_view base) const {
  const QuestionRecord* idiom = IdiomForLookup(frame_.DictEntry());
  if (idiom == nullptr) return std::nullopt;
  return LookupAddress(base, frame_.Dictionary(), idiom->firstHalf, idiom->secondHalf);
}

const QuestionRecord* GameSession::IdiomForLookup(int entry) const {
  if (frame_.Group() == kTileGroup) {
    // Only entries 0 and 1 exist in the tile group. The pointer stays valid while the session
    // lives, but its record changes with the next tile game.
    return entry == 0 || entry == 1 ? &tileIdioms_[static_cast<std::size_t>(entry)] : nullptr;
  }
  return entry >= 0 && entry < kCardPlaces ? &cards_.Card(entry) : nullptr;
}

TileIdiom TileIdiomOf(const QuestionRecord& record) {
  // Missing characters of a short half become L'\0'. Example: a one-character first half gives
  // that character, then L'\0'.
  auto at = [](const std::wstring& half, std::size_t i) { return i < half.size() ? half[i] : L'\0'; };
  return {at(record.firstHalf, 0), at(record.firstHalf, 1), at(record.secondHalf, 0), at(record.secondHalf, 1)};
}

RightClick GameSession::RightClickAt(int x, int y) const {
  if (frame_.Group() == kTileGroup) {
    const TileLayout& layout = tiles_.Layout();
    // HoldsWithEdges counts border points, so a click on the board's edge still counts as on the
    // board.
    if (!layout.m_rcTileBoard.HoldsWithEdges({x, y})) return {RightClick::Target::Menu};
    // The cell's place names the idiom, not the tile lying there; where two cells share
    // an edge the later one counts.
    for (int cell = kTileCells - 1; cell >= 0; --cell) {
      if (layout.m_rcTileCells[static_cast<std::size_t>(cell)].HoldsWithEdges({x, y}))
        return {RightClick::Target::Idiom, cell / kTileCols};
    }
    // Inside the board but in no cell, such as a gap between cells.
    return {RightClick::Target::Nothing};
  }
  const int card = cards_.CardFromPoint(x, y);
  if (card < 0) return {RightClick::Target::Menu};
  // A face-down or removed card shows no idiom to look up.
  if (cards_.CardStateOf(card) < kCardFaceUp) return {RightClick::Target::Nothing};
  return {RightClick::Target::Idiom, card};
}

bool GameSession::HintsOffered() const {
  // Outside the tile start, the card hint rule decides, in the tile group too.
  if (frame_.Group() == kTileGroup && tiles_.Starting()) return false;
  return CardHints::CanStart(cards_.ActiveHintMode(), frame_.Group());
}

HintStep GameSession::BoardTimerTick(int id) {
  if (frame_.Group() == kTileGroup) {
    tiles_.OnTimer(id);
    return {};
  }
  // In card groups only kBoardTimer advances hints; any other id does nothing.
  return id == kBoardTimer ? hints_.Tick(cards_) : HintStep{};
}

HintStep GameSession::StartHint(int commandId) {
  if (!HintsOffered()) return {};
  sound_.Stop();
  HintStep step;
  switch (commandId) {
    case ID_HINT_ALWAYS: step = hints_.ShowAlways(cards_); break;
    case ID_HINT_ALL: step = hints_.ShowAll(cards_); break;
    case ID_HINT_ONE_BY_ONE: step = hints_.ShowOneByOne(cards_, frame_.Group()); break;
    default: break;
  }
  // The board's timer 1 runs the tile game's slides and the helper's replay: a hint's
  // tick there would drive them.
  if (frame_.Group() == kTileGroup) step.nextTick = 0;
  return step;
}

}  // namespace brelio
