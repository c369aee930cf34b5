#include "dialogs/about_dialog.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "dialogs/dialog_look.h"
#include "model/web_address.h"
#include "model/web_settings.h"
#include "platform/wx_pictures.h"

namespace brelio {

namespace {

// The control ids of the box.
constexpr int kTitleId = 1012;
constexpr int kPublisherId = 1013;
constexpr int kHomePageId = 1016;
constexpr int kNoticeId = 1019;

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, const AppState& app, const Config& settings, Shell& shell)
    : GameDialog(parent, wxEmptyString),
      shell_(shell),
      homePageAddress_(HomePageAddress(settings)),
      texts_(AboutBoxTexts(app, homePageAddress_, NoticeText(settings))) {
  SetTitle(texts_.caption);
  SetFont(JapaneseDialogFont());
  m_font = EnlargedFont(GetFont(), 2);
  BuildControls();
  CentreOnParent();

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedHomePage(); }, kHomePageId);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndWith(wxID_OK); }, wxID_OK);
  m_btnOk->SetFocus();
}

void CAboutDlg::BuildControls() {
  const long centred = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
  m_stTitle = new wxStaticText(this, kTitleId, wxEmptyString, wxDefaultPosition, wxDefaultSize, centred);
  m_stPublisher = new wxStaticText(this, kPublisherId, wxEmptyString, wxDefaultPosition, wxDefaultSize, centred);
  if (texts_.homePageButton) m_btnHomePage = new wxButton(this, kHomePageId, wxEmptyString);
  m_btnOk = new wxButton(this, wxID_OK, "OK");
  // The notice keeps the dialog's own font; the rest is shown at twice its height.
  m_stNotice = new wxStaticText(this, kNoticeId, wxEmptyString, wxDefaultPosition, wxDefaultSize, centred);
  for (wxWindow* control : {static_cast<wxWindow*>(m_stTitle), static_cast<wxWindow*>(m_stPublisher),
                            static_cast<wxWindow*>(m_btnHomePage), static_cast<wxWindow*>(m_btnOk)}) {
    if (control != nullptr) control->SetFont(m_font);
  }
  // Texts are set as they are: an '&' in an address or a notice is shown, not taken for a
  // mnemonic.
  m_stTitle->SetLabelText(texts_.title);
  m_stPublisher->SetLabelText(texts_.publisher);
  if (m_btnHomePage != nullptr) m_btnHomePage->SetLabelText(*texts_.homePageButton);
  m_stNotice->SetLabelText(texts_.notice);
  m_btnOk->SetDefault();

  const wxSize line = DialogUnits(*this, 253, 26);
  for (wxWindow* text : {static_cast<wxWindow*>(m_stTitle), static_cast<wxWindow*>(m_stPublisher)}) {
    wxSize size = line;
    size.IncTo(wxSize(text->GetBestSize().x, 0));
    text->SetMinSize(size);
  }
  if (m_btnHomePage != nullptr) m_btnHomePage->SetMinSize(line);
  GrowToAtLeast(*m_btnOk, DialogUnits(*this, 87, 28));
  m_stNotice->SetMinSize(wxSize(std::max(DialogUnits(*this, 132, 0).x, m_stNotice->GetBestSize().x),
                                DialogUnits(*this, 0, 16).y));

  // The picture sits in the lower right corner; an empty cell of its width on the left
  // keeps the notice and the OK button in the middle of the box.
  wxSize pictureCell = DialogUnits(*this, 55, 64);
  const wxBitmap picture = EmbeddedBitmap(kPictureFile);
  if (picture.IsOk()) {
    m_picture = new wxStaticBitmap(this, wxID_ANY, picture);
    pictureCell.IncTo(m_picture->GetBestSize());
    m_picture->SetMinSize(pictureCell);  // the picture stands in the middle of its cell
  }

  auto* middle = new wxBoxSizer(wxVERTICAL);
  middle->Add(m_stNotice, wxSizerFlags().Center());
  middle->AddSpacer(DialogUnits(*this, 0, 12).y);
  middle->Add(m_btnOk, wxSizerFlags().Center());
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(pictureCell.x, pictureCell.y);
  bottom->Add(middle, wxSizerFlags(1).Bottom());
  if (m_picture != nullptr) bottom->Add(m_picture, wxSizerFlags().Bottom());
  else bottom->Add(pictureCell.x, pictureCell.y);

  const int gap = DialogUnits(*this, 6, 0).x;
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(DialogUnits(*this, 267, 255));
  column->AddSpacer(DialogUnits(*this, 0, 11).y);
  column->Add(m_stTitle, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  column->Add(m_stPublisher, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  column->AddSpacer(DialogUnits(*this, 0, 4).y);
  // Without a home page its place stays empty: the rest of the box stands where it
  // always does.
  if (m_btnHomePage != nullptr) column->Add(m_btnHomePage, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  else column->AddSpacer(line.y);
  column->AddStretchSpacer();
  column->Add(bottom, wxSizerFlags().Expand().Border(wxALL, gap));
  SetSizerAndFit(column);
  if (m_btnHomePage != nullptr) FitHomePageLabel();
}

void CAboutDlg::FitHomePageLabel() {
  // The button keeps the width of the box. An address too long for it loses characters
  // from its middle, so that its host and the end of its path both stay readable and the
  // head of the label stays whole; the toolkit would cut it at both ends.
  const wxString label(*texts_.homePageButton);
  const int textWidth = m_btnHomePage->GetTextExtent(label).x;
  const int padding = m_btnHomePage->GetBestSize().x - textWidth;
  const int room = m_btnHomePage->GetSize().x - padding;
  if (textWidth <= room) return;
  wxClientDC dc(m_btnHomePage);
  dc.SetFont(m_btnHomePage->GetFont());
  const wxString head(kHomePageButtonHead);
  const wxString address = wxControl::Ellipsize(wxString(homePageAddress_), dc, wxELLIPSIZE_MIDDLE,
                                                room - dc.GetTextExtent(head).x, wxELLIPSIZE_FLAGS_NONE);
  m_btnHomePage->SetLabelText(head + address);
}

void CAboutDlg::OnBnClickedHomePage() {
  if (const auto address = WebPageAddress(homePageAddress_)) shell_.Open(*address);
}

}  // namespace brelio
