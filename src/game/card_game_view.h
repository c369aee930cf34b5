#pragma once

namespace brelio {

// What the card games ask of the board window. Every drawing call draws into the
// board's back buffer and shows the changed rectangle at once: the games play
// synchronous sounds right after drawing, and the player must see the drawn card
// while the sound plays.
class CardGameView {
 public:
  virtual ~CardGameView() = default;
  // Draws card place `card` (0..11) as its state says.
  virtual void DrawCard(int card) = 0;
  // The same drawing, after the card's state changed.
  virtual void RedrawCard(int card) = 0;
  // Paints a removed card's place with the board background.
  virtual void EraseCard(int card) = 0;
  // Draws the card's back, the pressed picture when `pressed`.
  virtual void DrawCardBack(int card, bool pressed) = 0;
  // Draws the apple progress strip above the cards.
  virtual void DrawProgress() = 0;
  // Repaints the whole board.
  virtual void RedrawBoard() = 0;
  // Sets the frame's title for the current group and set.
  virtual void UpdateCaption() = 0;
};

}  // namespace brelio
