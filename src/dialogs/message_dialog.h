#pragma once

// The message dialog: one short text, in its caption and on its one button, over a bear
// that plays with a heart, for a fixed time; it closes by itself when the time is up, or
// earlier by its button, Enter, Esc or the close box.

#include <wx/bitmap.h>
#include <wx/font.h>

#include <array>
#include <string>

#include "dialogs/game_dialog.h"
#include "game/message_animation.h"
#include "platform/crt_random.h"

class wxButton;

namespace brelio {

class CMyMessage : public GameDialog {
 public:
  // Shows `text` for `period` ms, centred over `owner`; the picture set is drawn from
  // `random`. With `timers` null the dialog runs its own wx timers; tests pass fakes.
  CMyMessage(wxWindow* owner, const std::wstring& text, int period, CrtRandom& random, Timers* timers = nullptr);

  // Timer 0 ends the dialog as cancelled; timer 1 is a tick of the bear.
  void OnTimer(int id) override;
  // Esc and the close box.
  void OnCancel() override;
  // The button and Enter.
  void OnOK();

  const MessageAnimation& Animation() const { return animation_; }
  wxButton* OkButton() const { return m_btnOk; }
  // Where the current picture stands in the client area; empty when it is missing.
  wxRect PictureRect() const;
  bool TimerRunning(int id) const { return TimerOn(id); }

 private:
  void BuildControls();
  void ShowMessageText();
  void CenterOverOwner();
  void OnPaint(wxPaintEvent& event);
  const wxBitmap& CurrentFrame() const;
  void EndAndStop(int result);

  wxWindow* m_pOwner;
  std::wstring m_pszText;
  int m_nPeriod;
  MessageAnimation animation_;
  std::array<wxBitmap, 4> m_bmpFrames;
  wxFont m_font;
  wxButton* m_btnOk = nullptr;
};

// Runs the message dialog modally over `owner`; kIdOk when the player pressed the
// button (or Enter), kIdCancel when the time ran out or the player closed it.
int ShowMessageBox(wxWindow* owner, const std::wstring& text, int milliseconds, CrtRandom& random);

}  // namespace brelio
