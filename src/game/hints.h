#pragma once

// The three hints of the card games, bought with points: いつでも表示 turns every hidden
// card face up for the rest of the round, ヒント全開 shows all cards for three seconds
// and turns them back one a second, ヒント順送り shows the hidden cards one at a time for a
// second each. A command or a tick changes the cards and says what to redraw and when
// the next tick is due; the board redraws and runs its timer 1.

#include <vector>

namespace brelio {

constexpr int kHintAlwaysCostPerTwoCards = 5;
constexpr int kHintAllCost = 7;
constexpr int kHintOneByOneCost = 5;
constexpr int kHintAllFirstTick = 3000;
constexpr int kHintOneByOneFirstTick = 500;
constexpr int kHintStepTick = 1000;

// What the hints see and change of the card game on the board.
class HintCards {
 public:
  virtual ~HintCards() = default;
  virtual int CardCount() const = 0;
  virtual int CardStateOf(int place) const = 0;
  virtual void SetCardState(int place, int state) = 0;
  // Hints may take the score below 0.
  virtual void AddPoints(int points) = 0;
  virtual int ActiveHintMode() const = 0;
  virtual void SetHintMode(int mode) = 0;
  // Card presses and clicks are refused while a timed hint shows its cards.
  virtual void SetInputLocked(bool locked) = 0;
};

// What a hint command or tick asks of the board.
struct HintStep {
  std::vector<int> redraw;  // card places that changed, in the order they changed
  bool redrawBoard = false;
  int nextTick = 0;  // milliseconds until timer 1 is due; 0 leaves it stopped
  friend bool operator==(const HintStep&, const HintStep&) = default;
};

class CardHints {
 public:
  // The commands are offered while no hint is running, in every group but the
  // six-choice quiz's.
  static bool CanStart(int hintMode, int group);

  // いつでも表示: costs 5 points for every two cards it turns up.
  HintStep ShowAlways(HintCards& cards);
  // ヒント全開: costs 7 points; every card goes up one state until the ticks turn it back.
  HintStep ShowAll(HintCards& cards);
  // ヒント順送り: costs 5 points; the sequence runs in the memory groups only.
  HintStep ShowOneByOne(HintCards& cards, int group);
  // A tick of timer 1 in a card group.
  HintStep Tick(HintCards& cards);

  int HintCard() const { return m_nHintCard; }
  int HintShown() const { return m_nHintShown; }

 private:
  HintStep TickAll(HintCards& cards);
  HintStep TickOneByOne(HintCards& cards);
  // Moves the next card to look at past the current one, to the first card in `state`.
  void MoveOn(const HintCards& cards, int state);

  int m_nHintCard = 0;    // the place the next tick looks at
  int m_nHintShown = -1;  // the card the one-by-one hint shows now, which goes back next
};

}  // namespace brelio
