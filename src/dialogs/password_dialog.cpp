/*
 * Builds the password dialog and checks the typed text on OK or Enter. A mismatch shows a message
 * and keeps the dialog open with the focus back in the field. A match asks for confirmation and
 * ends with OK on Yes or Cancel on No. Message boxes go through the MessageBoxes interface, which
 * the dialog owns when none is passed.
 */
#include "dialogs/password_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ranking/deletion_password.h"
#include "dialogs/dialog_look.h"
#include "platform/wx_services.h"

namespace brelio {

CPassword::CPassword(wxWindow* parent, const Config& settings, MessageBoxes* boxes)
    : GameDialog(parent, kCaption), settings_(settings), boxes_(boxes) {
  if (boxes_ == nullptr) {
    // Boxes made here are owned by the dialog and shown over it.
    ownBoxes_ = std::make_unique<WxMessageBoxes>(this);
    boxes_ = ownBoxes_.get();
  }
  SetFont(JapaneseDialogFont());
  m_font = EnlargedFont(GetFont(), 2);

  m_stPrompt = new wxStaticText(this, 1014, kPrompt, wxDefaultPosition, DialogUnits(*this, 123, 14),
                                wxALIGN_CENTRE_HORIZONTAL);
  m_edPassword = new wxTextCtrl(this, 1018, wxEmptyString, wxDefaultPosition, DialogUnits(*this, 143, 25),
                                wxTE_PASSWORD);
  m_edPassword->SetMaxLength(kMaxInput);
  m_btnOk = new wxButton(this, wxID_OK, "OK");
  m_btnCancel = new wxButton(this, wxID_CANCEL, L"キャンセル");
  for (wxWindow* control : {static_cast<wxWindow*>(m_btnOk), static_cast<wxWindow*>(m_btnCancel),
                            static_cast<wxWindow*>(m_edPassword), static_cast<wxWindow*>(m_stPrompt)}) {
    control->SetFont(m_font);
  }
  GrowToAtLeast(*m_btnOk, DialogUnits(*this, 65, 14, 1, 2));
  GrowToAtLeast(*m_btnCancel, DialogUnits(*this, 65, 14, 1, 2));
  // Both buttons end at the larger of their two sizes.
  MatchSizes(*m_btnOk, *m_btnCancel);
  m_btnOk->SetDefault();

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_btnOk, wxSizerFlags().Border(wxRIGHT, DialogUnits(*this, 16, 0).x));
  buttons->Add(m_btnCancel);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(DialogUnits(*this, 186, 111));
  const int gap = DialogUnits(*this, 0, 8).y;
  column->Add(m_stPrompt, wxSizerFlags().Expand().Border(wxALL, gap));
  column->Add(m_edPassword, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT, gap));
  column->AddStretchSpacer();
  column->Add(buttons, wxSizerFlags().Center().Border(wxALL, gap));
  SetSizerAndFit(column);
  CentreOnParent();

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  // Cancel ends the dialog at once, with no password check.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndWith(wxID_CANCEL); }, wxID_CANCEL);
  m_edPassword->SetFocus();
}

void CPassword::OnOK() {
  // The substring also cuts to kMaxInput, so the check never gets more than 255 characters,
  // whatever the control holds.
  std::wstring input = m_edPassword->GetValue().ToStdWstring().substr(0, kMaxInput);
  if (!CheckDeletionPassword(settings_, input)) {
    // After a mismatch the dialog stays open for another try.
    boxes_->Show(kMismatch, L"", kMbOk);
    m_edPassword->SetFocus();
    return;
  }
  // Only Yes ends the dialog with OK; No ends it cancelled, so a matched password alone deletes
  // nothing.
  EndWith(boxes_->Show(kConfirm, kConfirmCaption, kMbYesNo) == kIdYes ? wxID_OK : wxID_CANCEL);
}

}  // namespace brelio
