/*
 * Runs both card games on twelve places. DealCards fills m_deck with question slots, where entries
 * of 100 and up mean the second half. PressCard and OnCardClick then move each place's state
 * between removed, face-down, face-up and raised. A second raised card whose slot equals the first
 * pick's slot is a pair. PlayMatch and PlayMiss score the pick and restore the cards. After the
 * last round FinishGame shows the dialogs and restarts the set.
 */
#include "game/card_game.h"

#include <algorithm>
#include <utility>

#include "game/card_voice.h"
#include "platform/message_box.h"

namespace brelio {

namespace {

// The six question slots each round deals, the same for both games.
constexpr int kRoundSlots[3][kCardsPerRow] = {
    {0, 1, 2, 3, 4, 5},
    {6, 7, 8, 1, 2, 3},
    {4, 5, 6, 7, 8, 0},
};

constexpr int kSixChoiceStartScore = 10;
constexpr int kMemoryStartScore = 20;
// A miss costs 3 points, but PlayMiss never takes the score below 0.
constexpr int kMissPenalty = 3;
constexpr int kMatchedMax = 99;

// Points for a pair: more when its first half was picked first.
int MatchPoints(bool memory, bool firstPickShowsFirstHalf) {
  // Memory pairs score 10 or 8 and six-choice pairs 5 or 4, the higher value when the first pick
  // showed the first half.
  if (memory) return firstPickShowsFirstHalf ? 10 : 8;
  return firstPickShowsFirstHalf ? 5 : 4;
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// Answering Cancel means that, with no dialogs attached, FinishGame shows no ranking and just
// restarts the set.
int CardGame::Unattached::ShowPointsDialog(int, bool) { return kIdCancel; }

// All twenty slots start as removed, so no place can be used before a deal.
CardGame::CardGame(const CardGameContext& context) : ctx_(context) { m_nCardState.fill(kCardRemoved); }

void CardGame::AttachBoard(CardGameView& view, Timers& timers) {
  view_ = &view;
  timers_ = &timers;
}

void CardGame::AttachDialogs(GameEndDialogs& dialogs) { dialogs_ = &dialogs; }

// The pointers go back to the do-nothing object rather than to null, so later calls draw and ask
// nothing.
void CardGame::Detach() {
  view_ = &unattached_;
  timers_ = &unattached_;
  dialogs_ = &unattached_;
}

void CardGame::StartSelectedGame() {
  if (IsMemoryGroup(ctx_.frame.Group()))
    StartMemoryGame();
  else
    StartSixChoiceGame();
}

void CardGame::StartSixChoiceGame() { StartGame(kSixChoiceStartScore); }

void CardGame::StartMemoryGame() { StartGame(kMemoryStartScore); }

void CardGame::StartGame(int startScore) {
  // Two groups share each level: group 5 loads level 2.
  ctx_.questions.LoadLevelQuestions(ctx_.frame.Group() / 2);
  m_nRound = 0;
  m_bInputLocked = 0;
  ClearBoard();
  view_->UpdateCaption();
  m_nScore = startScore;
  // The phase becomes playing only after the deal, because ClearBoard left it idle.
  DealCards();
  m_nPhase = kPhasePlaying;
  ctx_.menu.Close();
  view_->RedrawBoard();
}

void CardGame::ClearBoard() {
  ctx_.sound.Stop();
  timers_->Stop(kBoardTimer);
  m_nHintMode = kHintNone;
  m_nPhase = kPhaseIdle;
  m_nCardState.fill(kCardRemoved);
  m_nCards = 0;
  m_nMatched = 0;
}

void CardGame::DealCards() {
  const int group = ctx_.frame.Group();
  const int set = ctx_.frame.CurrentSet();

  // All twenty slots become face down, but only the first twelve are counted as cards.
  m_nCardState.fill(kCardFaceDown);
  m_nFirstPick = -1;
  m_nPressedCard = -1;
  m_nRounds = 3;
  m_nCards = kCardPlaces;

  // Slot k names question set % 6 + 6k: set 8 gives 2, 8, 14, …, 50.
  for (int k = 0; k < kSetQuestions; ++k) m_nSetQuestion[At(k)] = set % 6 + 6 * k;

  for (int i = 0; i < kCardsPerRow; ++i) {
    // Row 0 holds the round's six slots as first halves, and row 1 holds the same slots plus 100.
    // In round 1 that is 6, 7, 8, 1, 2, 3 and 106, 107, 108, 101, 102, 103.
    m_deck[At(i)] = kRoundSlots[m_nRound][i];
    m_deck[At(i + kCardsPerRow)] = kRoundSlots[m_nRound][i] + kSecondHalfDeck;
  }

  // Draw order matters: the same seed must give the same deal.
  if (IsMemoryGroup(group)) {
    // Each place swaps with any of the twelve; the six-choice branch makes six draws per row.
    // Either way there are twelve draws.
    for (int i = 0; i < kCardPlaces; ++i) std::swap(m_deck[At(i)], m_deck[At(ctx_.random.Below(kCardPlaces))]);
  } else {
    // Each row is shuffled within itself, so a row holds only first or only second halves.
    for (int i = 0; i < kCardsPerRow; ++i) std::swap(m_deck[At(i)], m_deck[At(ctx_.random.Below(kCardsPerRow))]);
    for (int i = kCardsPerRow; i < kCardPlaces; ++i)
      std::swap(m_deck[At(i)], m_deck[At(kCardsPerRow + ctx_.random.Below(kCardsPerRow))]);
  }

  const auto& questions = ctx_.questions.Questions();
  for (int i = 0; i < kCardPlaces; ++i) {
    const int deck = m_deck[At(i)];
    // Each place gets its own copy of the question record for its slot, marked with the half it
    // shows.
    m_cards[At(i)] = questions[At(m_nSetQuestion[At(deck % kSecondHalfDeck)])];
    m_cards[At(i)].half = deck >= kSecondHalfDeck ? 1 : 0;
  }

  if (!IsMemoryGroup(group)) {
    for (int i = 0; i < kCardPlaces; ++i) m_nCardState[At(i)] = DealtSixChoiceState(i);
  }
}

int CardGame::DealtSixChoiceState(int card) const {
  // With the split at 6, set 3 deals row 1 face up and row 0 face down, while set 7 does the
  // reverse.
  const bool secondRowShown = ctx_.frame.CurrentSet() < m_nSixChoiceSplit;
  const bool inSecondRow = card >= kCardsPerRow;
  return inSecondRow == secondRowShown ? kCardFaceUp : kCardFaceDown;
}

bool CardGame::ShowsHalfMark(int card) const {
  const int state = m_nCardState[At(card)];
  if (state == kCardRaised) return true;
  if (!IsSixChoiceGroup(ctx_.frame.Group()) || state != kCardFaceUp) return false;
  // A face-up card that was dealt face down was turned up during play, so it carries the mark.
  return DealtSixChoiceState(card) == kCardFaceDown;
}

int CardGame::CardFromPoint(int x, int y) const {
  for (int i = 0; i < kCardPlaces; ++i) {
    const Rect& r = m_layout.m_rcCards[At(i)];
    // Where rectangles share an edge, the lower index wins.
    if (r.HoldsWithEdges({x, y})) return i;
  }
  return -1;
}

bool CardGame::IsUsable(int card) const {
  // Rules out -1 (no card), the first pick, and removed places.
  return card >= 0 && card != m_nFirstPick && m_nCardState[At(card)] != kCardRemoved;
}

void CardGame::PressCard(int x, int y, bool down) {
  if (m_bInputLocked == 1) return;
  // A move with no press held does nothing.
  if (!down && m_nPressedCard == -1) return;

  const int card = CardFromPoint(x, y);
  if (down) {
    if (!IsUsable(card)) return;
    m_nPressedCard = card;
    if (m_nCardState[At(card)] == kCardFaceDown) {
      view_->DrawCardBack(card, true);
    } else {
      // A face-up card goes to raised while it is pressed.
      ++m_nCardState[At(card)];
      view_->RedrawCard(card);
    }
    return;
  }

  // The press is kept while the pointer is on any usable card, not only the pressed one.
  if (IsUsable(card)) return;
  // The pointer left the cards: give the press up.
  const int pressed = m_nPressedCard;
  int& state = m_nCardState[At(pressed)];
  if (state == kCardFaceDown) {
    view_->DrawCardBack(pressed, false);
    m_nPressedCard = -1;
  } else if (state >= kCardFaceUp && pressed != m_nFirstPick) {
    --state;
    view_->RedrawCard(pressed);
    m_nPressedCard = -1;
  }
}

void CardGame::OnCardClick(int x, int y) {
  if (m_bInputLocked == 1) return;
  const int card = CardFromPoint(x, y);
  // A release counts only on the card that was pressed.
  if (card < 0 || card != m_nPressedCard || m_nCardState[At(card)] == kCardRemoved) return;
  if (m_nCards > 0 && card >= m_nCards) return;
  if (card == m_nFirstPick) return;

  // In the idle or game-over phase a click only switches to playing and turns no card.
  if (m_nPhase == kPhaseIdle || m_nPhase == kPhaseGameOver) {
    m_nPhase = kPhasePlaying;
    return;
  }

  m_nCardState[At(card)] = kCardRaised;
  view_->DrawCard(card);
  PlayCardVoice(card);

  if (m_nFirstPick == -1) {
    m_nFirstPick = card;
    return;
  }

  // Entries 3 and 103 share slot 3, so they are a pair.
  if (m_deck[At(card)] % kSecondHalfDeck == m_deck[At(m_nFirstPick)] % kSecondHalfDeck) {
    if (!PlayMatch(card)) return;
    // Rounds run 0 to m_nRounds - 1; the last matched pair of the final round ends the game.
    if (m_nRound < m_nRounds - 1) {
      ++m_nRound;
      m_nHintMode = kHintNone;
      DealCards();
      view_->RedrawBoard();
    } else {
      m_nPhase = kPhaseGameOver;
      FinishGame();
      m_nRound = 0;
    }
  } else {
    PlayMiss(card);
  }
}

// Scores and removes a matched pair; true when it was the round's last.
bool CardGame::PlayMatch(int card) {
  const int first = m_nFirstPick;
  m_nScore += MatchPoints(IsMemoryGroup(ctx_.frame.Group()), m_cards[At(first)].half == 0);
  PlayEffect(kMatchSound);
  m_nMatched = std::min(m_nMatched + 1, kMatchedMax);
  view_->DrawProgress();
  m_nCardState[At(first)] = kCardRemoved;
  m_nCardState[At(card)] = kCardRemoved;
  m_nFirstPick = -1;
  view_->EraseCard(first);
  view_->EraseCard(card);
  m_nPressedCard = -1;
  // Only places below m_nCards are checked.
  for (int i = 0; i < m_nCards; ++i)
    if (m_nCardState[At(i)] != kCardRemoved) return false;
  return true;
}

void CardGame::PlayMiss(int card) {
  const int first = m_nFirstPick;
  m_nScore = std::max(m_nScore - kMissPenalty, 0);
  PlayEffect(kMissSound);
  for (int picked : {first, card}) {
    int state = kCardFaceDown;
    // After a miss, "always" hints leave the cards face up. The six-choice quiz returns each card
    // to its dealt state, and the memory game turns both face down.
    if (m_nHintMode == kHintAlways)
      state = kCardFaceUp;
    else if (IsSixChoiceGroup(ctx_.frame.Group()))
      state = DealtSixChoiceState(picked);
    m_nCardState[At(picked)] = state;
  }
  view_->RedrawCard(first);
  view_->RedrawCard(card);
  m_nFirstPick = -1;
  m_nPressedCard = -1;
}

void CardGame::PlayEffect(const wchar_t* file) {
  // One switch serves the voices and the effect sounds.
  if (ctx_.frame.Voice()) ctx_.sound.Play(file, kSoundSync);
}

void CardGame::PlayCardVoice(int card) {
  if (!ctx_.frame.Voice()) return;
  if (m_nFirstPick != -1 && m_nHintMode == kHintNone &&
      m_deck[At(card)] % kSecondHalfDeck != m_deck[At(m_nFirstPick)] % kSecondHalfDeck)
    return;  // a wrong second card gives nothing away
  // With no voice path for the card, nothing plays.
  if (auto path = CardVoicePath(ctx_.questions.Folder(), m_cards[At(card)])) ctx_.sound.Play(*path, kSoundSync);
}

void CardGame::FinishGame() {
  const int group = ctx_.frame.Group();
  const int set = ctx_.frame.CurrentSet();
  // The score qualifies when it at least ties the last place of this group's and set's ranking.
  const bool qualifies = m_nScore >= ctx_.ranking[At(group)][At(set)][kRankingPlaces - 1].score;
  // The ranking dialog opens only when the points dialog returns OK for a qualifying score.
  if (dialogs_->ShowPointsDialog(m_nScore, qualifies) == kIdOk && qualifies)
    dialogs_->ShowRankingDialog(group, set, m_nScore);
  // The set restarts whatever the dialogs returned.
  StartSelectedGame();
}

}  // namespace brelio
