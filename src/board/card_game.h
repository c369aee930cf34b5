#pragma once

#include <array>

#include "app/app_state.h"
#include "board/card_game_view.h"
#include "board/card_layout.h"
#include "board/game_end_dialogs.h"
#include "board/question_set.h"
#include "frame/frame_state.h"
#include "frame/ranking_table.h"
#include "platform/crt_random.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include "platform/timers.h"

namespace brelio {

// Row 0 is places 0..5, row 1 places 6..11.
constexpr int kCardsPerRow = 6;
// The state table is longer than the board; places 12 and up are never cards.
constexpr int kCardStateSlots = 20;
// Questions a set plays, named by slots 0..8.
constexpr int kSetQuestions = 9;
// A deck entry of 100 or more shows the second half of slot (entry - 100).
constexpr int kSecondHalfDeck = 100;

// Values of m_nCardState.
enum CardState : int { kCardRemoved = -1, kCardFaceDown = 0, kCardFaceUp = 1, kCardRaised = 2 };
// Values of m_nPhase.
enum GamePhase : int { kPhaseIdle = 20, kPhasePlaying = 21, kPhaseGameOver = 23 };
// Values of m_nHintMode.
enum HintMode : int { kHintNone = 0, kHintOneByOne = 1, kHintAll = 2, kHintAlways = 3 };

// The board's timer shared by the hint sequences and the tile game.
constexpr int kBoardTimer = 1;

// Effect sounds, found beside the program.
constexpr const wchar_t* kMatchSound = L"media/chimes.wav";
constexpr const wchar_t* kMissSound = L"media/chord.wav";

// What the card games work with. The board window owns the game and passes itself as
// the view.
struct CardGameContext {
  QuestionSet& questions;
  const FrameState& frame;
  AppState& app;
  Sound& sound;
  Timers& timers;
  CrtRandom& random;
  const RankingTable& ranking;
  CardGameView& view;
  GameEndDialogs& dialogs = NoGameEndDialogs();
};

// The six-choice quiz and the memory game on the board's twelve card places: the deal,
// the press feedback, the click rules with matching and scoring, the card voices and
// the end of a game. The state is public: the board draws from it, lays out
// m_rcCards, and the hints turn cards and charge points on it.
class CardGame {
 public:
  explicit CardGame(const CardGameContext& context);

  // Starts the frame's current set afresh (score 10 or 20), dealing round 0.
  void StartSixChoiceGame();
  void StartMemoryGame();
  // Stops sound and the board timer and leaves the board idle with no cards.
  void ClearBoard();
  // Deals round m_nRound of the frame's set; draws exactly 12 random numbers.
  void DealCards();
  // Mouse-button press (`down` true) or pointer move (`down` false) at client point x, y.
  void PressCard(int x, int y, bool down);
  // Release of the left button at x, y: a click when it ends a press on the same card.
  void OnCardClick(int x, int y);
  // Index of the first card rectangle holding the point, edges included, or -1.
  int CardFromPoint(int x, int y) const;
  // Plays the recorded voice of a picked card's half, when the rules want it heard.
  void PlayCardVoice(int card);
  // Shows the points (and for a qualifying score the ranking), then restarts the set.
  void FinishGame();

  std::array<int, kCardPlaces> m_deck{};
  std::array<int, kCardStateSlots> m_nCardState{};
  int m_nFirstPick = -1;
  int m_nPressedCard = -1;
  std::array<int, kSetQuestions> m_nSetQuestion{};
  int m_nRound = 0;
  int m_nRounds = 3;
  int m_nCards = 0;
  int m_nMatched = 0;  // pairs matched this game, the progress strip; held at 99
  int m_nScore = 0;    // may fall below 0 through hints
  int m_nPhase = kPhaseIdle;
  // Six-choice sets below this number deal the second halves face up.
  int m_nSixChoiceSplit = 6;
  int m_bSoundOn = 1;      // effect sounds on
  int m_bInputLocked = 0;  // set while a hint sequence runs
  int m_nHintMode = kHintNone;
  std::array<QuestionRecord, kCardPlaces> m_cards{};
  std::array<Rect, kCardPlaces> m_rcCards{};  // set by the board's card layout

 private:
  void StartGame(int startScore);
  bool IsUsable(int card) const;
  // The state a six-choice card had when dealt: its row is either turned up or hidden.
  int DealtSixChoiceState(int card) const;
  bool PlayMatch(int card);
  void PlayMiss(int card);
  void PlayEffect(const wchar_t* file);

  CardGameContext ctx_;
};

}  // namespace brelio
