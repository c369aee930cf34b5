/*
 * Builds the message dialog: the text is both its caption and its button's label, and a bear frame
 * from the animation's picture set is painted above the button. Two one-shot timers run together.
 * The close timer is started once with the given period and ends the dialog as cancelled. The
 * animation timer advances MessageAnimation and restarts itself on each tick while the current
 * frame has a picture. Every ending, whether by the button, Esc, the close box or the timeout,
 * goes through EndAndStop, so both timers are stopped first.
 */
#include "dialogs/message_dialog.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "dialogs/dialog_look.h"
#include "platform/message_box.h"
#include "platform/wx_pictures.h"

namespace brelio {

namespace {

// The dialog's layout in dialog units: the client area, and the button along its foot.
constexpr int kClientWidth = 215;
constexpr int kClientHeight = 163;
constexpr int kButtonLeft = 7;
constexpr int kButtonTop = 114;
constexpr int kButtonWidth = 201;
constexpr int kButtonHeight = 32;

}  // namespace

// The dialog gets no wx parent; `owner` is used only to centre it.
CMyMessage::CMyMessage(wxWindow* owner, const std::wstring& text, int period, CrtRandom& random, Timers* timers)
    : GameDialog(nullptr, wxString(text), kMessageCloseTimer, timers),
      m_pOwner(owner),
      m_pszText(text),
      m_nPeriod(period),
      animation_(random.Below(2)) {
  SetFont(JapaneseDialogFont());
  m_font = EnlargedFont(GetFont(), 2);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  // All four frames of the chosen set are loaded up front. A frame whose bitmap is not Ok is left
  // white by OnPaint and stops the animation in OnTimer.
  for (std::size_t frame = 0; frame < m_bmpFrames.size(); ++frame) {
    m_bmpFrames[frame] =
        EmbeddedBitmap(BearPictureFile(kBearPictureSets[static_cast<std::size_t>(animation_.PictureSet())][frame]));
  }
  BuildControls();
  Bind(wxEVT_PAINT, &CMyMessage::OnPaint, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  // Needs m_btnOk, so it runs after BuildControls.
  ShowMessageText();
  // Runs last because it centres by the final fitted size.
  CenterOverOwner();
}

void CMyMessage::BuildControls() {
  m_btnOk = new wxButton(this, wxID_OK, wxString(m_pszText));
  m_btnOk->SetFont(m_font);
  GrowToAtLeast(*m_btnOk, DialogUnits(*this, kButtonWidth, kButtonHeight));
  m_btnOk->SetDefault();
  // The picture's space above the button, the button, and a margin below; a long text
  // widens the button, and the dialog with it.
  const wxPoint at = ConvertDialogToPixels(wxPoint(kButtonLeft, kButtonTop));
  const wxSize client = DialogUnits(*this, kClientWidth, kClientHeight);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(client);
  column->AddSpacer(at.y);
  column->Add(m_btnOk, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT, at.x));
  column->AddStretchSpacer();
  SetSizerAndFit(column);
}

void CMyMessage::ShowMessageText() {
  SetTitle(wxString(m_pszText));
  m_btnOk->SetLabel(wxString(m_pszText));
  StartTimer(kMessageAnimationTimer, animation_.Start());
  // Guarded so that a second call restarts the animation but never pushes the closing time back.
  if (!TimerOn(kMessageCloseTimer)) StartTimer(kMessageCloseTimer, m_nPeriod);
  m_btnOk->SetFocus();
}

void CMyMessage::CenterOverOwner() {
  if (m_pOwner == nullptr) return;
  const wxRect o = m_pOwner->GetScreenRect();
  const wxSize d = GetSize();
  // For example, an owner at x 100 that is 800 wide and a dialog 400 wide give x = 100 + (800 -
  // 400) / 2 = 300.
  Move(o.x + (o.width - d.x) / 2, o.y + (o.height - d.y) / 2);
  Refresh();
}

const wxBitmap& CMyMessage::CurrentFrame() const { return m_bmpFrames[static_cast<std::size_t>(animation_.Frame())]; }

wxRect CMyMessage::PictureRect() const {
  const wxBitmap& frame = CurrentFrame();
  const Size picture = frame.IsOk() ? Size{frame.GetWidth(), frame.GetHeight()} : Size{};
  // The place depends on the button's top and the client width; when there is no place, an empty
  // rectangle comes back.
  std::optional<Rect> r = BearPictureRect(m_btnOk->GetPosition().y, GetClientSize().x, picture);
  if (!r) return {};
  return {r->left, r->top, r->Width(), r->Height()};
}

void CMyMessage::OnPaint(wxPaintEvent&) {
  // The buffered DC relies on the wxBG_STYLE_PAINT set in the constructor; the white box with its
  // black border is drawn whole on each paint.
  wxAutoBufferedPaintDC dc(this);
  const wxSize client = GetClientSize();
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(0, 0, client.x, client.y);
  const wxRect place = PictureRect();
  // A frame whose picture is missing leaves its place white.
  if (place.IsEmpty()) return;
  wxImage image = CurrentFrame().ConvertToImage();
  // The frame is scaled to its place on every paint, so the bitmaps keep their file size.
  image.Rescale(place.width, place.height, wxIMAGE_QUALITY_HIGH);
  dc.DrawBitmap(wxBitmap(image), place.GetTopLeft());
}

void CMyMessage::OnTimer(int id) {
  // Marked first so that TimerOn shows the one-shot timer as over, whichever timer fired.
  TimerFired(id);
  if (id == kMessageCloseTimer) {
    EndAndStop(wxID_CANCEL);
    return;
  }
  if (id != kMessageAnimationTimer) return;
  animation_.OnTick();
  // A frame without a picture ends the bear's play; the dialog still closes on time.
  if (!CurrentFrame().IsOk() || CurrentFrame().GetHeight() == 0) return;
  const wxRect place = PictureRect();
  if (!place.IsEmpty()) RefreshRect(place, false);
  // The animation timer is one-shot, so each tick schedules the next.
  StartTimer(kMessageAnimationTimer, MessageAnimation::kTickDelay);
}

void CMyMessage::OnOK() { EndAndStop(wxID_OK); }

void CMyMessage::OnCancel() { EndAndStop(wxID_CANCEL); }

void CMyMessage::EndAndStop(int result) {
  StopTimers();
  EndWith(result);
}

int ShowMessageBox(wxWindow* owner, const std::wstring& text, int milliseconds, CrtRandom& random) {
  CMyMessage dialog(owner, text, milliseconds, random);
  return dialog.ShowModal() == wxID_OK ? kIdOk : kIdCancel;
}

}  // namespace brelio
