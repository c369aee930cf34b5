/*
 * Runs the card hints over a HintCards interface. Each Show call charges points, sets the card
 * game's hint mode and returns the first HintStep. Tick then advances the running mode once per
 * timer tick, returning the places to redraw and when the next tick is due. m_nHintCard walks the
 * places in order, while m_nHintShown remembers the one card turned up one by one so it can go
 * down again. A mode ends by returning to kHintNone and unlocking input.
 */
#include "game/hints.h"

#include "game/card_game.h"
#include "model/frame_state.h"

namespace brelio {

bool CardHints::CanStart(int hintMode, int group) { return hintMode == kHintNone && !IsSixChoiceGroup(group); }

HintStep CardHints::ShowAlways(HintCards& cards) {
  HintStep step;
  cards.SetHintMode(kHintAlways);
  m_nHintCard = 0;
  m_nHintShown = -1;
  int turned = 0;
  for (int place = 0; place < cards.CardCount(); ++place) {
    const int state = cards.CardStateOf(place);
    if (state == kCardRemoved || state == kCardRaised) continue;
    if (state == kCardFaceUp) {
      cards.SetCardState(place, kCardRaised);
    } else {
      cards.SetCardState(place, kCardFaceUp);
      ++turned;
    }
    step.redraw.push_back(place);
  }
  // The charge is made per pair of turned cards, and integer division rounds an odd count toward
  // zero. No tick follows, so kHintAlways stays set.
  cards.AddPoints(-kHintAlwaysCostPerTwoCards * turned / 2);
  return step;
}

HintStep CardHints::ShowAll(HintCards& cards) {
  HintStep step;
  cards.AddPoints(-kHintAllCost);
  cards.SetHintMode(kHintAll);
  m_nHintCard = 0;
  m_nHintShown = -1;
  // A raised first pick goes to 3, which is drawn like a face-up card.
  for (int place = 0; place < cards.CardCount(); ++place) {
    const int state = cards.CardStateOf(place);
    if (state == kCardRemoved) continue;
    cards.SetCardState(place, state + 1);
    step.redraw.push_back(place);
  }
  step.nextTick = kHintAllFirstTick;
  // Input stays locked until TickAll passes the last place.
  cards.SetInputLocked(true);
  return step;
}

HintStep CardHints::ShowOneByOne(HintCards& cards, int group) {
  HintStep step;
  cards.AddPoints(-kHintOneByOneCost);
  cards.SetHintMode(kHintOneByOne);
  if (!IsMemoryGroup(group)) {
    // Bought, but there is nothing to show one by one: the mode stays until the round ends.
    step.redrawBoard = true;
    return step;
  }
  step.nextTick = kHintOneByOneFirstTick;
  m_nHintCard = 0;
  m_nHintShown = -1;
  return step;
}

HintStep CardHints::Tick(HintCards& cards) {
  switch (cards.ActiveHintMode()) {
    case kHintAll: return TickAll(cards);
    case kHintOneByOne: return TickOneByOne(cards);
    default: return {};
  }
}

void CardHints::MoveOn(const HintCards& cards, int state) {
  ++m_nHintCard;
  while (m_nHintCard < cards.CardCount() && cards.CardStateOf(m_nHintCard) != state) ++m_nHintCard;
}

HintStep CardHints::TickAll(HintCards& cards) {
  HintStep step;
  if (m_nHintCard >= cards.CardCount()) {
    cards.SetInputLocked(false);
    cards.SetHintMode(kHintNone);
    return step;
  }
  const int state = cards.CardStateOf(m_nHintCard);
  // Each visited place drops back one state, undoing ShowAll's raise; a place in state 0 is left
  // as it is.
  if (state > 0) {
    cards.SetInputLocked(true);
    cards.SetCardState(m_nHintCard, state - 1);
    step.redraw.push_back(m_nHintCard);
  }
  MoveOn(cards, kCardFaceUp);
  step.nextTick = kHintStepTick;
  return step;
}

HintStep CardHints::TickOneByOne(HintCards& cards) {
  HintStep step;
  if (m_nHintCard >= cards.CardCount()) {
    cards.SetInputLocked(false);
    // The last card shown is turned down again as the sequence ends.
    if (m_nHintShown >= 0) {
      cards.SetCardState(m_nHintShown, kCardFaceDown);
      step.redraw.push_back(m_nHintShown);
    }
    cards.SetHintMode(kHintNone);
    return step;
  }
  // Only face-down places are shown. The previous card goes down before the next one turns up, so
  // one card shows at a time.
  if (cards.CardStateOf(m_nHintCard) == kCardFaceDown) {
    cards.SetInputLocked(true);
    if (m_nHintShown >= 0) {
      cards.SetCardState(m_nHintShown, kCardFaceDown);
      step.redraw.push_back(m_nHintShown);
    }
    cards.SetCardState(m_nHintCard, kCardFaceUp);
    step.redraw.push_back(m_nHintCard);
    m_nHintShown = m_nHintCard;
  }
  MoveOn(cards, kCardFaceDown);
  step.nextTick = kHintStepTick;
  return step;
}

}  // namespace brelio
