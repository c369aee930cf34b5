#pragma once

// A running game's state, owned in one place: the state the windows share, the game
// selection, the generator, the ranking table, the question set, the card game and the
// tile game. The
// application object makes one at start-up and hands it by reference to the frame, the
// board and the dialogs, which keep no state of the game of their own.

#include <array>
#include <functional>
#include <string>

#include "game/card_game.h"
#include "game/question_set.h"
#include "model/app_state.h"
#include "model/frame_state.h"
#include "model/ranking_table.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/sound.h"
#include "tiles/tile_game.h"

namespace brelio {

// Where the question files and their voices lie: the program folder's "BrelioMZururir/",
// at most 259 characters.
std::wstring QuestionFolderOf(const std::wstring& programFolder);

class GameSession {
 public:
  // `programFolder` ends with its separator. The ranking starts with every place empty,
  // and the generator is seeded here, once, from `clock` (seconds × 100 + milliseconds),
  // before anything draws from it.
  GameSession(std::wstring programFolder, const Clock& clock, Sound& sound);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  AppState& App() { return app_; }
  FrameState& Frame() { return frame_; }
  CrtRandom& Random() { return random_; }
  RankingTable& Ranking() { return ranking_; }
  QuestionSet& Questions() { return questions_; }
  CardGame& Cards() { return cards_; }
  TileGame& Tiles() { return tiles_; }

  // A new game of tile set `set`, which the frame has made current: the set's question
  // file, the card game cleared away, and the tile game set up with its picture in the
  // face `faceName` (or, while the board has no width yet, left for the board to set up).
  void NewTileGame(int set, const std::wstring& faceName);
  // The tile game's set-up for the frame's tile set, once the board has a width.
  void SetUpTileGame(const std::wstring& faceName);

  // The idiom a dictionary look-up of `entry` names: in the tile group entry 0 is the
  // picture's upper idiom and entry 1 its lower one, otherwise the entry is a dealt card's
  // place. Null for an entry that names none.
  const QuestionRecord* IdiomForLookup(int entry) const;

  // A release of the left button on the board while its menu is closed, at client point
  // x, y: a card click, or in the tile group a click on the tile board.
  void ReleaseAt(int x, int y);

 private:
  // The idioms of the loaded question set, by question index, for the tile picture.
  std::function<TileIdiom(int)> LoadedIdioms() const;
  void KeepTileIdioms(const TilePick& pick);

  AppState app_;
  FrameState frame_;
  CrtRandom random_;
  RankingTable ranking_;
  QuestionSet questions_;
  CardGame cards_;
  TileGame tiles_;
  // The records of the tile picture's two idioms, upper row first.
  std::array<QuestionRecord, 2> tileIdioms_{};
};

// The four characters an idiom gives the tile picture.
TileIdiom TileIdiomOf(const QuestionRecord& record);

}  // namespace brelio
