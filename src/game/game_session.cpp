#include "game/game_session.h"

namespace brelio {

namespace {
constexpr const wchar_t* kQuestionFolderName = L"BrelioMZururir/";
constexpr std::size_t kQuestionFolderMax = 259;
}  // namespace

std::wstring QuestionFolderOf(const std::wstring& programFolder) {
  return (programFolder + kQuestionFolderName).substr(0, kQuestionFolderMax);
}

GameSession::GameSession(std::wstring programFolder, const Clock& clock, Sound& sound)
    : questions_(QuestionFolderOf(programFolder)), cards_({questions_, frame_, app_, sound, random_, ranking_}),
      tiles_(app_, frame_, sound, random_) {
  app_.ProgramFolder = std::move(programFolder);
  // The file's records are read over an all-empty table.
  FillInitialRanking(ranking_);
  // The one seeding of the game's generator: every later draw continues this sequence.
  const LocalTime now = clock.Now();
  random_.Seed(static_cast<std::uint32_t>(now.second * 100 + now.millisecond));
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

void GameSession::NewTileGame(int set, const std::wstring& faceName) {
  questions_.LoadLevelQuestions(set);
  cards_.ClearBoard();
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

}  // namespace brelio
