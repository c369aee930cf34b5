#pragma once

// Plays the board of the running program as a player would: clicks on card places,
// finds pairs, listens to the sounds and reads the screen.

#include <wx/colour.h>

#include <functional>
#include <string>
#include <vector>

#include "board/child_view.h"
#include "platform/sound.h"

namespace brelio::testing {

// Records every sound and lets a test look at the screen at the moment it starts.
class WatchingSound : public Sound {
 public:
  bool Play(const std::wstring& file, unsigned flags) override {
    played.push_back(file);
    if (onPlay) onPlay(file);
    return true;
  }
  void Stop() override {}
  void ReleaseDevice() override {}
  void ReopenDevice() override {}

  std::vector<std::wstring> played;
  std::function<void(const std::wstring&)> onPlay;
};

// A press and a release of the left button in the middle of card place `card`.
void ClickCard(CChildView& board, int card);
// The place holding the other half of the idiom on `card`, or -1.
int PartnerOf(const CardGame& game, int card);
// Clicks the pairs of the current round until the round is over (first halves first).
void PlayRound(CChildView& board);
// What the X server shows at a point of a window right now.
wxColour ScreenColourAt(wxWindow& window, wxPoint point);

}  // namespace brelio::testing
