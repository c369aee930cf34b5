#include "board/child_view.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <utility>

#include "game/board_painter.h"
#include "dialogs/message_dialog.h"
#include "dialogs/ranking_dialog.h"
#include "cards/court_card_picker.h"
#include "model/command_ids.h"
#include "model/dictionary_lookup.h"
#include "model/menu_captions.h"
#include "model/web_settings.h"
#include "platform/data_paths.h"
#include "platform/message_box.h"
#include "platform/toolkit_start.h"
#include "platform/window_paint.h"
#include "speech_request/speech_request.h"

namespace brelio {

namespace {

Colour ToColour(const wxColour& colour) { return Rgb(colour.Red(), colour.Green(), colour.Blue()); }

}  // namespace

CChildView::CChildView(wxWindow* parent, GameSession& session, const Config& settings)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      session_(session),
      frame_(session.Frame()),
      settings_(settings),
      game_(session.Cards()),
      timers_([this](int id) { OnTimer(id); }),
      tiles_(session.Tiles()) {
  m_crBackground = ToColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  m_menuLookup.Insert(0, ToWxId(ID_LOOKUP_MEANING), kLookupItemText);
  if (!HasWindow()) return;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CChildView::OnPaint, this);
  Bind(wxEVT_SIZE, &CChildView::OnSize, this);
  // A double click is no press of its own: the second press of a fast pair is only
  // released, so a quick second click never acts twice.
  Bind(wxEVT_LEFT_DOWN, &CChildView::OnLButtonDown, this);
  Bind(wxEVT_LEFT_UP, &CChildView::OnLButtonUp, this);
  Bind(wxEVT_MOTION, &CChildView::OnMouseMove, this);
  Bind(wxEVT_RIGHT_DOWN, &CChildView::OnRButtonDown, this);
  Bind(wxEVT_MENU, &CChildView::OnRanking, this, ToWxId(ID_RANKING));
  Bind(wxEVT_UPDATE_UI, &CChildView::OnUpdateCommand, this, ToWxId(ID_RANKING));
  Bind(wxEVT_MENU, &CChildView::OnAppleMenu, this, ToWxId(ID_APPLE_MENU));
  Bind(wxEVT_MENU, &CChildView::OnModeMenu, this, ToWxId(ID_MODE_MENU));
  for (int hint : {ID_HINT_ALWAYS, ID_HINT_ALL, ID_HINT_ONE_BY_ONE}) {
    Bind(wxEVT_MENU, &CChildView::OnHint, this, ToWxId(hint));
    Bind(wxEVT_UPDATE_UI, &CChildView::OnUpdateCommand, this, ToWxId(hint));
  }
  // Only a board that has its window shows the game; the frame takes the game off the
  // board again when it goes.
  game_.AttachBoard(*this, timers_);
  tiles_.AttachBoard(*this, timers_, AppMessageBoxes());
  session_.SetBoardSize(ClientSize());
}

CChildView::~CChildView() {
  timers_.Stop(kBoardTimer);
  timers_.Stop(kRevealTimer);
}

// --- painting ------------------------------------------------------------------------

bool CChildView::EnsureBackBuffer() {
  wxSize client = GetClientSize();
  Size size{std::max(client.GetWidth(), 1), std::max(client.GetHeight(), 1)};
  if (buffer_ && buffer_->GetSize() == size) return false;
  buffer_ = std::make_unique<CairoCanvas>(size, m_crBackground);
  PaintBoard(*buffer_);
  return true;
}

Canvas& CChildView::BackBuffer() {
  EnsureBackBuffer();
  return *buffer_;
}

void CChildView::PaintBoard(Canvas& canvas) {
  Size client = canvas.GetSize();
  PaintBoardBackground(canvas, client, m_crBackground);
  if (frame_.Group() == kTileGroup) {
    if (tiles_.NeedsSetUp()) SetUpTileGameLater();
    else tiles_.Paint(canvas);
  } else {
    DrawCards(canvas);
  }
  // The open menu is drawn over everything else.
  const AppleMenu& menu = session_.Menu();
  if (menu.IsOpen()) DrawAppleMenu(canvas, menu.Layout(), menu.Page(), session_.MenuSource(), menuDrawing_);
}

void CChildView::SetUpTileGameLater() {
  if (tileSetUpQueued_) return;
  tileSetUpQueued_ = true;
  CallAfter([this] {
    tileSetUpQueued_ = false;
    if (frame_.Group() != kTileGroup || !tiles_.NeedsSetUp() || !HasItsSize()) return;
    session_.SetUpTileGame();
    RedrawBoard();
  });
}

bool CChildView::HasItsSize() const { return IsShownOnScreen() && GetClientSize().GetWidth() != 0; }

Size CChildView::ClientSize() const {
  const wxSize client = GetClientSize();
  return {client.GetWidth(), client.GetHeight()};
}

void CChildView::ShowMessage(const std::wstring& text, int milliseconds) {
  ShowMessageBox(this, text, milliseconds, session_.Random());
}

void CChildView::DrawCards(Canvas& canvas) {
  DrawProgressOn(canvas);
  for (int i = 0; i < game_.CardCount() && i < kCardPlaces; ++i) DrawCardOn(canvas, i);
}

void CChildView::DrawCardOn(Canvas& canvas, int card) {
  const int state = game_.CardStateOf(card);
  const Rect& rect = game_.CardRects()[static_cast<std::size_t>(card)];
  if (state == kCardRemoved) return;
  if (state == kCardFaceDown) {
    brelio::DrawCardBack(canvas, rect, Picture::CardBack);
    return;
  }
  const QuestionRecord& record = game_.Card(card);
  CardFace face;
  face.half = record.half == 1 ? record.secondHalf : record.firstHalf;
  face.raised = state == kCardRaised;
  face.halfMark = game_.ShowsHalfMark(card);
  face.halfIndex = record.half;
  DrawCardFaceUp(canvas, rect, face, session_.QuestionFont());
}

void CChildView::DrawProgressOn(Canvas& canvas) {
  if (game_.Phase() == kPhaseIdle) return;
  const int total = game_.ProgressTotal();
  DrawProgressStrip(canvas, ProgressStripBox(game_.Layout().m_nCardWidth, total), total, game_.Matched());
}

void CChildView::RedrawBoard() {
  // Before the window is first shown nobody sees the board: it is painted once, at its
  // real size, when the window appears.
  if (!IsShownOnScreen()) {
    buffer_.reset();
    return;
  }
  if (!EnsureBackBuffer()) PaintBoard(*buffer_);
  Refresh(false);
  Update();
}

void CChildView::DrawCourtCard() {
  Canvas& canvas = BackBuffer();
  Size size = canvas.GetSize();
  DrawRandomCourtCard(canvas, {0, 0, size.width, size.height}, session_.Random());
  ShowRect({0, 0, size.width, size.height});
}

void CChildView::ShowRect(const Rect& rect) {
  // Painted at once, not when the event loop comes round: a synchronous sound may
  // follow, and what was drawn must be on the screen while it plays.
  RefreshRect(wxRect(rect.left, rect.top, rect.Width(), rect.Height()), false);
  Update();
}

void CChildView::DrawCard(int card) {
  if (card < 0 || card >= kCardPlaces) return;
  DrawCardOn(BackBuffer(), card);
  ShowRect(game_.CardRects()[static_cast<std::size_t>(card)]);
}

void CChildView::RedrawCard(int card) { DrawCard(card); }

void CChildView::EraseCard(int card) {
  if (card < 0 || card >= kCardPlaces) return;
  const Rect& rect = game_.CardRects()[static_cast<std::size_t>(card)];
  EraseCardPlace(BackBuffer(), rect, m_crBackground);
  ShowRect({rect.left - 1, rect.top - 1, rect.right + 2, rect.bottom + 2});
}

void CChildView::DrawCardBack(int card, bool pressed) {
  if (card < 0 || card >= kCardPlaces) return;
  const Rect& rect = game_.CardRects()[static_cast<std::size_t>(card)];
  brelio::DrawCardBack(BackBuffer(), rect, pressed ? Picture::CardBackPressed : Picture::CardBack);
  ShowRect(rect);
}

void CChildView::DrawProgress() {
  DrawProgressOn(BackBuffer());
  const Rect box = ProgressStripBox(game_.Layout().m_nCardWidth, game_.ProgressTotal());
  ShowRect({box.left, box.top, box.right, box.bottom + 1});
}

void CChildView::UpdateCaption() {
  // A title bar holds one line: the captions' line feeds show as blanks there.
  if (wxWindow* frame = GetParent()) frame->SetLabel(wxString(FrameWindowTitle(session_.App(), frame_)));
}

void CChildView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  EnsureBackBuffer();
  if (frame_.Group() == kTileGroup && tiles_.NeedsSetUp()) SetUpTileGameLater();
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  auto* cr = gc != nullptr ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (cr == nullptr) return;
  PaintImageOnWindow(cr, buffer_->Surface(), m_crBackground);
  if (afterFirstPaint_) RunAfterNextFrame(*this, std::exchange(afterFirstPaint_, nullptr));
}

void CChildView::OnSize(wxSizeEvent& event) {
  // Every resize lays the cards out afresh over the whole board, before anything paints
  // or is clicked.
  session_.SetBoardSize(ClientSize());
  buffer_.reset();
  Refresh(false);
  event.Skip();
}

// --- mouse ---------------------------------------------------------------------------
// While the on-board menu is open it takes the left button and the moves; while it is
// closed they go to the game on the board.

void CChildView::OnLButtonDown(wxMouseEvent& event) {
  const MenuOutcome outcome = session_.MenuButtonDown({event.GetX(), event.GetY()});
  if (outcome.action == MenuAction::PassOn) game_.PressCard(event.GetX(), event.GetY(), true);
  else ApplyMenuOutcome(outcome);
  event.Skip();
}

void CChildView::OnMouseMove(wxMouseEvent& event) {
  const MenuOutcome outcome = session_.MenuPointerMove({event.GetX(), event.GetY()});
  if (outcome.action == MenuAction::PassOn) game_.PressCard(event.GetX(), event.GetY(), false);
  else ApplyMenuOutcome(outcome);
  event.Skip();
}

void CChildView::OnLButtonUp(wxMouseEvent& event) {
  const MenuOutcome outcome = session_.MenuButtonUp({event.GetX(), event.GetY()});
  if (outcome.action == MenuAction::PassOn) session_.ReleaseAt(event.GetX(), event.GetY());
  else ApplyMenuOutcome(outcome);
  event.Skip();
}

// Every right click of the board comes here: beside the cards (in the tile game beside
// the tile board) it opens or closes the on-board menu; on an idiom shown face up it is
// the dictionary's.
void CChildView::OnRButtonDown(wxMouseEvent& event) {
  const RightClick click = session_.RightClickAt(event.GetX(), event.GetY());
  switch (click.target) {
    case RightClick::Target::Menu: ApplyMenuOutcome(session_.ToggleMenu()); break;
    case RightClick::Target::Idiom:
      if (const auto label = session_.OfferLookup(click.entry, DictionaryBaseAddress(settings_))) {
        ShowLookupMenu(*label, event.GetPosition());
      }
      break;
    case RightClick::Target::Nothing: break;
  }
  event.Skip();
}

int CChildView::LookupMenuHeight() {
  int item = 0;
  gtk_widget_get_preferred_height(m_menuLookup.FindItemByPosition(0)->GetMenuItem(), nullptr, &item);
  GtkStyleContext* style = gtk_widget_get_style_context(m_menuLookup.m_menu);
  const GtkStateFlags state = gtk_style_context_get_state(style);
  GtkBorder padding{}, border{};
  gtk_style_context_get_padding(style, state, &padding);
  gtk_style_context_get_border(style, state, &border);
  return item + padding.top + padding.bottom + border.top + border.bottom;
}

void CChildView::ShowLookupMenu(const std::wstring& label, wxPoint point) {
  // The label is shown as it is: an '&' in an idiom is no mnemonic.
  wxString text(label);
  text.Replace("&", "&&");
  m_menuLookup.FindItemByPosition(0)->SetItemLabel(text);
  // The pop-up stands above the pointer, its bottom-left corner at the click. wx places a
  // menu's top-left corner, and a menu not yet shown asks for no height: it is moved up by
  // its item's height and the menu's own padding and border.
  point.y -= LookupMenuHeight();
  // The frame owns the pop-up, so the chosen look-up reaches the frame's command.
  if (wxWindow* frame = GetParent()) frame->PopupMenu(&m_menuLookup, frame->ScreenToClient(ClientToScreen(point)));
}

void CChildView::OnUpdateCommand(wxUpdateUIEvent& event) {
  event.Enable(session_.CommandEnabled(FromWxId(event.GetId())));
}

int CChildView::OnGameRequest(const GameRequest& request) {
  if (const auto* speak = std::get_if<SpeakRequest>(&request)) {
    SpeechRequest(DataFolder(), session_.App().ProgramFolder(), session_.GameSound()).SpeakText(speak->text);
  }
  return 0;
}

}  // namespace brelio
