#pragma once

// Asks for the deletion password before a set's ranking is cleared, and once it matches
// asks whether all the level's records should really go. Ends with wxID_OK only when
// the password matched and the player said yes.

#include <memory>

#include "dialogs/game_dialog.h"
#include "platform/config.h"
#include "platform/message_box.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

namespace brelio {

class CPassword : public GameDialog {
 public:
  static constexpr const wchar_t* kCaption = L"削除する権限をパスワードで確認";
  static constexpr const wchar_t* kPrompt = L"パスワードを入力";
  static constexpr const wchar_t* kMismatch = L"パスワード不一致";
  static constexpr const wchar_t* kConfirm = L"パスワード一致\r\n\r\nこのレベルの記録を全部削除します";
  static constexpr const wchar_t* kConfirmCaption = L"確認";
  static constexpr int kMaxInput = 255;

  // `settings` holds the password's hash. With `boxes` null the dialog's message boxes
  // are shown over it.
  CPassword(wxWindow* parent, const Config& settings, MessageBoxes* boxes = nullptr);

  // OK or Enter: checks the typed password.
  void OnOK();

  wxTextCtrl* Edit() const { return m_edPassword; }

 private:
  const Config& settings_;
  std::unique_ptr<MessageBoxes> ownBoxes_;
  MessageBoxes* boxes_;
  wxFont m_font;
  wxTextCtrl* m_edPassword = nullptr;
  wxStaticText* m_stPrompt = nullptr;
  wxButton* m_btnOk = nullptr;
  wxButton* m_btnCancel = nullptr;
};

}  // namespace brelio
