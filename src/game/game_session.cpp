#include "game/game_session.h"

#include "model/command_ids.h"
#include "model/dictionary_lookup.h"

namespace brelio {

namespace {
constexpr const wchar_t* kQuestionFolderName = L"BrelioMZururir/";
constexpr std::size_t kQuestionFolderMax = 259;
}  // namespace

std::wstring QuestionFolderOf(const std::wstring& programFolder) {
  return (programFolder + kQuestionFolderName).substr(0, kQuestionFolderMax);
}

GameSession::GameSession(std::wstring programFolder, const Clock& clock, Sound& sound)
    : sound_(sound),
      questions_(QuestionFolderOf(programFolder)),
      cards_({questions_, frame_, menu_, sound, random_, ranking_}),
      tiles_(app_, frame_, menu_, sound, random_) {
  app_.ProgramFolder = std::move(programFolder);
  // The file's records are read over an all-empty table.
  FillInitialRanking(ranking_);
  // The one seeding of the game's generator: every later draw continues this sequence.
  const LocalTime now = clock.Now();
  random_.Seed(static_cast<std::uint32_t>(now.second * 100 + now.millisecond));
}

void GameSession::SetBoardSize(Size client) {
  menu_.SetClientSize(client);
  if (frame_.m_nGroup == kTileGroup && client.width != 0) tiles_.LayoutTileBoard();
}

void GameSession::ReleaseAt(int x, int y) {
  if (frame_.m_nGroup == kTileGroup) {
    tiles_.ClickTile({x, y}, false);
    return;
  }
  cards_.OnCardClick(x, y);
}

std::function<TileIdiom(int)> GameSession::LoadedIdioms() const {
  return [this](int question) { return TileIdiomOf(questions_.Questions()[static_cast<std::size_t>(question)]); };
}

void GameSession::StartTileGame(const std::wstring& faceName) {
  const int set = frame_.m_nSelectedSet[kTileGroup];
  questions_.LoadLevelQuestions(set);
  cards_.ClearBoard();
  menu_.Close();
  tileIdioms_ = {};
  if (const auto pick = tiles_.NewGame(set, LoadedIdioms(), faceName)) KeepTileIdioms(*pick);
}

void GameSession::SetUpTileGame(const std::wstring& faceName) {
  KeepTileIdioms(tiles_.SetUp(frame_.m_nSelectedSet[kTileGroup], LoadedIdioms(), faceName));
}

void GameSession::KeepTileIdioms(const TilePick& pick) {
  const auto& questions = questions_.Questions();
  std::size_t row = 0;
  for (int question : {pick.first, pick.second}) {
    tileIdioms_[row++] = question >= 0 && static_cast<std::size_t>(question) < questions.size()
                             ? questions[static_cast<std::size_t>(question)]
                             : QuestionRecord{};
  }
}

std::optional<std::wstring> GameSession::OfferLookup(int entry, std::wstring_view base) {
  const QuestionRecord* idiom = IdiomForLookup(entry);
  if (frame_.m_bDictMenu == 0 || idiom == nullptr) return std::nullopt;
  if (!LookupAddress(base, frame_.m_nDictionary, idiom->firstHalf, idiom->secondHalf)) return std::nullopt;
  frame_.m_nDictEntry = entry;
  return LookupLabel(idiom->firstHalf, idiom->secondHalf);
}

std::optional<std::wstring> GameSession::LookupAddressOfEntry(std::wstring_view base) const {
  const QuestionRecord* idiom = IdiomForLookup(frame_.m_nDictEntry);
  if (idiom == nullptr) return std::nullopt;
  return LookupAddress(base, frame_.m_nDictionary, idiom->firstHalf, idiom->secondHalf);
}

const QuestionRecord* GameSession::IdiomForLookup(int entry) const {
  if (frame_.m_nGroup == kTileGroup) {
    return entry == 0 || entry == 1 ? &tileIdioms_[static_cast<std::size_t>(entry)] : nullptr;
  }
  return entry >= 0 && entry < kCardPlaces ? &cards_.Card(entry) : nullptr;
}

TileIdiom TileIdiomOf(const QuestionRecord& record) {
  auto at = [](const std::wstring& half, std::size_t i) { return i < half.size() ? half[i] : L'\0'; };
  return {at(record.firstHalf, 0), at(record.firstHalf, 1), at(record.secondHalf, 0), at(record.secondHalf, 1)};
}

RightClick GameSession::RightClickAt(int x, int y) const {
  if (frame_.m_nGroup == kTileGroup) {
    const TileLayout& layout = tiles_.Layout();
    if (!layout.m_rcTileBoard.HoldsWithEdges({x, y})) return {RightClick::Target::Menu};
    // The cell's place names the idiom, not the tile lying there; where two cells share
    // an edge the later one counts.
    for (int cell = kTileCells - 1; cell >= 0; --cell) {
      if (layout.m_rcTileCells[static_cast<std::size_t>(cell)].HoldsWithEdges({x, y}))
        return {RightClick::Target::Idiom, cell / kTileCols};
    }
    return {RightClick::Target::Nothing};
  }
  const int card = cards_.CardFromPoint(x, y);
  if (card < 0) return {RightClick::Target::Menu};
  if (cards_.CardStateOf(card) < kCardFaceUp) return {RightClick::Target::Nothing};
  return {RightClick::Target::Idiom, card};
}

bool GameSession::HintsOffered() const {
  if (frame_.m_nGroup == kTileGroup && tiles_.Starting()) return false;
  return CardHints::CanStart(cards_.ActiveHintMode(), frame_.m_nGroup);
}

HintStep GameSession::StartHint(int commandId) {
  if (!HintsOffered()) return {};
  sound_.Stop();
  HintStep step;
  switch (commandId) {
    case ID_HINT_ALWAYS: step = hints_.ShowAlways(cards_); break;
    case ID_HINT_ALL: step = hints_.ShowAll(cards_); break;
    case ID_HINT_ONE_BY_ONE: step = hints_.ShowOneByOne(cards_, frame_.m_nGroup); break;
    default: break;
  }
  // The board's timer 1 runs the tile game's slides and the helper's replay: a hint's
  // tick there would drive them.
  if (frame_.m_nGroup == kTileGroup) step.nextTick = 0;
  return step;
}

}  // namespace brelio
