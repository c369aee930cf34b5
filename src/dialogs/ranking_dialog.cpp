/*
 * Builds the ranking dialog for one set of the running game's table and drives the new record's
 * climb. The constructor places every control where the template puts it and then hides what the
 * mode does not use. In entry mode the first OK starts the climb with the typed name, and a later
 * OK closes the dialog. FinishClimb jumps a climb still under way to its end, and it runs on OK,
 * on Cancel, in EndModal and on destruction, so the table is never left mid-climb.
 */
#include "dialogs/ranking_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/dialog_look.h"
#include "dialogs/password_dialog.h"
#include "model/frame_state.h"
#include "model/menu_captions.h"
#include "ranking/ranking_title.h"

namespace brelio {

namespace {

// The template's size and the places of its controls, in dialog units.
constexpr int kTemplateWidth = 366;
constexpr int kTemplateHeight = 255;
constexpr int kLineTops[6] = {5, 26, 47, 68, 89, 110};
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

}  // namespace

// newScore is kept only in entry mode; in view mode it becomes 0.
CRanking::CRanking(wxWindow* board, RankingDialogServices services, int group, int set, bool entryMode,
                   int newScore)
    : GameDialog(board, kRankingCaption, kTimerId, services.timers),
      services_(std::move(services)),
      m_nRankGroup(group),
      m_nRankSet(set),
      m_bEntryMode(entryMode ? 1 : 0),
      m_nNewScore(entryMode ? newScore : 0),
      m_bChanged(services_.app.RankingChanged() ? 1 : 0),
      climb_(services_.table[group][set], false) {
  SetFont(JapaneseDialogFont());
  m_font = EnlargedFont(GetFont(), 2);
  BuildControls();

  // Deletion is offered only in view mode.
  if (m_bEntryMode != 0) m_btnDelete->Hide();
  ShowRankingTitle();
  m_stEntryInfo->SetLabelText(wxEmptyString);
  if (m_bEntryMode != 0) InitEntryMode();
  else InitViewMode();
  // Placed once the size is final: the size is the template's, whatever the texts.
  if (m_bEntryMode != 0) CentreOverBoard(*this, board);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedDelete(); }, 1016);
}

CRanking::~CRanking() {
  // A climb still under way is finished before the timer is stopped, so the set is complete when
  // the dialog goes.
  FinishClimb();
  StopTimer();
}

wxRect CRanking::TemplateRect(int x, int y, int width, int height) const {
  return {ConvertDialogToPixels(wxPoint(x, y)), ConvertDialogToPixels(wxSize(width, height))};
}

void CRanking::BuildControls() {
  // The client size is fixed to the template's, and no sizer is used, so the texts never resize
  // the dialog.
  SetClientSize(ConvertDialogToPixels(wxSize(kTemplateWidth, kTemplateHeight)));
  // The controls are made in the template's tab order. Texts that are longer than their
  // line end in an ellipsis instead of widening the dialog.
  const long lineStyle = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END;

  m_btnOk = new wxButton(this, wxID_OK, "OK");
  m_btnCancel = new wxButton(this, wxID_CANCEL, L"キャンセル");
  m_btnOk->SetFont(m_font);
  m_btnCancel->SetFont(m_font);
  PlaceEntryButtons();
  m_btnOk->SetDefault();

  // The title line and the five places: twice the template's height, top edges kept.
  for (int i = 0; i < 6; ++i) {
    // Each line is 28 units high, with its top at the template's place.
    const wxRect line = TemplateRect(7, kLineTops[i], 352, 2 * 14);
    m_stLines[i] = new wxStaticText(this, 1000 + i, wxEmptyString, line.GetPosition(), line.GetSize(), lineStyle);
    m_stLines[i]->SetFont(m_font);
  }

  // The entry: its box ends above OK, where the template's buttons stand.
  const wxRect box = TemplateRect(7, 138, 352, 80);
  m_stEntryBox = new wxStaticBox(this, 1006, L"ランキングエントリー", box.GetPosition(), box.GetSize());
  m_stEntryBox->SetFont(m_font);
  const wxRect name = TemplateRect(107, 181, 150, 2 * 15);
  m_cbName = new wxComboBox(this, 1008, wxEmptyString, name.GetPosition(), name.GetSize(), {}, wxCB_DROPDOWN);
  m_cbName->SetFont(m_font);
  const wxRect info = TemplateRect(7, 152, 352, 2 * 14);
  m_stEntryInfo = new wxStaticText(this, 1007, wxEmptyString, info.GetPosition(), info.GetSize(), lineStyle);
  m_stEntryInfo->SetFont(m_font);

  // "del" keeps the dialog font and the template's size, in the top-left corner.
  m_btnDelete = new wxButton(this, 1016, kDeleteButtonText, wxPoint(0, 0),
                             DialogUnits(*this, kButtonWidth, kButtonHeight));
}

void CRanking::PlaceEntryButtons() {
  // Twice the template's height with their bottom edges kept, twice its width (at least
  // their text's) with OK's right edge and Cancel's left edge kept.
  for (wxButton* button : {m_btnOk, m_btnCancel}) {
    GrowToAtLeast(*button, DialogUnits(*this, kButtonWidth, kButtonHeight, 2, 2));
  }
  // OK and Cancel share the larger of their two sizes.
  MatchSizes(*m_btnOk, *m_btnCancel);
  const wxSize size = m_btnOk->GetMinSize();
  const wxRect ok = TemplateRect(115, 234, kButtonWidth, kButtonHeight);
  const wxRect cancel = TemplateRect(201, 234, kButtonWidth, kButtonHeight);
  // OK grows leftwards from its right edge: with its template rectangle ending at pixel 329 and a
  // width of 200, its left edge is 330 - 200 = 130. Cancel grows rightwards from its left edge.
  m_btnOk->SetSize(ok.GetRight() + 1 - size.x, ok.GetBottom() + 1 - size.y, size.x, size.y);
  m_btnCancel->SetSize(cancel.x, cancel.GetBottom() + 1 - size.y, size.x, size.y);
}

void CRanking::PlaceOkButton() {
  // Centred (Cancel is hidden), its top edge twice its height above the bottom.
  const wxSize client = GetClientSize();
  const wxSize size = m_btnOk->GetSize();
  // For example, a client of 732 × 510 and a button of 200 × 56 give x = 366 - 100 = 266 and y =
  // 510 - 112 = 398.
  m_btnOk->Move(client.x / 2 - size.x / 2, client.y - 2 * size.y);
  m_btnOk->Show();
}

void CRanking::ShowRankingTitle() {
  m_stLines[0]->SetLabelText(OnOneLine(RankingTitleLine(services_.app, m_nRankGroup, m_nRankSet)));
  SetTitle(kRankingCaption);
  ShowRankingLines();
  if (m_bEntryMode == 0) {
    m_stEntryInfo->SetLabelText(wxEmptyString);
    m_stEntryInfo->Disable();
    m_stEntryBox->Hide();
  }
}

void CRanking::ShowRankingLines() {
  const RankPlaces& places = Places();
  // The display number for each place comes from the places themselves.
  std::array<int, kRankingPlaces> numbers = RankPositionNumbers(places);
  for (int p = 0; p < kRankingPlaces; ++p) {
    wxStaticText* line = m_stLines[p + 1];
    line->SetLabelText(RankingPlaceLine(places[p], numbers[p], services_.app.KanaKanji()));
    // In entry mode only the climbing record's line stays enabled, and the other places are
    // greyed.
    line->Enable(m_bEntryMode == 0 || p == climb_.Highlight());
  }
}

void CRanking::InitEntryMode() {
  // Only a score that reaches the last place's score is entered.
  if (!QualifiesForRanking(Places(), m_nNewScore)) return;
  m_btnCancel->SetLabel(EntryCancelText(services_.app.KanaKanji()));
  PlaceEntryButtons();
  m_btnCancel->Show();
  // The date is taken once and then used both in the entry text and in the record itself.
  m_szDate = FormatRecordDate(services_.clock.Now());
  m_stEntryBox->SetLabelText(kEntryPrompt);
  m_stEntryInfo->SetLabelText(EntryInfoText(m_nNewScore, m_szDate, services_.app.KanaKanji()));
  names_ = ReadUsernames(services_.boxes, services_.usernamesPath);
  for (const auto& name : names_) m_cbName->Append(name);
  // The names are shown in the order they were read, so a name put first at the last entry is the
  // one offered.
  if (!names_.empty()) m_cbName->SetSelection(0);
  m_cbName->SetFocus();
}

void CRanking::InitViewMode() {
  m_stEntryInfo->Hide();
  m_stEntryBox->Hide();
  m_cbName->Hide();
  m_btnCancel->Hide();
  PlaceOkButton();
  m_btnDelete->SetLabel(kDeleteButtonText);
  // del is shown only when the set has a scored place.
  m_btnDelete->Show(HasScoredPlace(Places()));
  // Enter closes the ranking: the focus starts on OK, never on "del".
  m_btnOk->SetFocus();
}

bool CRanking::Changed() const { return m_bChanged != 0 || climb_.Changed(); }

void CRanking::OnBnClickedOk() {
  // In view mode, or on the second OK in entry mode, the climb is completed and the dialog ends.
  if (m_bEntryMode == 0 || climb_.Started()) {
    FinishClimb();
    EndWith(wxID_OK);
    return;
  }
  std::wstring name = EntryName(m_cbName->GetValue().ToStdWstring());
  // Begin adds the record and returns the delay before the climb's first tick.
  StartTimer(climb_.Begin({m_nNewScore, RecordText(name, m_szDate)}));
  m_stEntryInfo->SetLabelText(wxEmptyString);
  m_stEntryInfo->Disable();
  m_stEntryBox->Hide();
  m_cbName->Hide();
  m_btnCancel->Hide();
  // OK stays hidden during the climb and comes back through PlaceOkButton when the climb is done.
  m_btnOk->Hide();
  // This moves the name to the front of names_, where the greeting reads it.
  PutUsernameFirst(names_, name, services_.boxes, services_.usernamesPath);
}

void CRanking::OnTimer(int id) {
  if (id != kTimerId) return;
  // The timer is marked as fired before it may be restarted below.
  TimerFired();
  RankingClimb::Tick tick = climb_.OnTick();
  if (tick.linesChanged) ShowRankingLines();
  if (tick.nextDelay > 0) StartTimer(tick.nextDelay);
  if (tick.done) {
    PlaceOkButton();
    // No greeting is sent when there is no name or it is empty.
    if (!names_.empty() && !names_.front().empty()) SendSpeakRequest(services_.speaker, GreetingText(names_.front()));
  }
}

void CRanking::OnBnClickedDelete() {
  if (m_bEntryMode != 0) return;
  // A confirmDeletion from the services replaces the password dialog.
  bool confirmed = services_.confirmDeletion ? services_.confirmDeletion(this)
                                             : CPassword(this, services_.settings).ShowModal() == wxID_OK;
  if (!confirmed) return;
  ClearRankingSet(Places());
  ShowRankingLines();
  m_btnDelete->Hide();
  // The deletion alone makes Changed true, even without a climb.
  m_bChanged = 1;
}

void CRanking::OnCancel() {
  FinishClimb();
  EndWith(wxID_CANCEL);
}

void CRanking::FinishClimb() {
  // There is nothing to finish before Begin or after the climb is over.
  if (!climb_.Started() || climb_.Over()) return;
  StopTimer();
  climb_.FinishNow();
  ShowRankingLines();
}

// EndWith calls EndModal when the dialog is modal, so this override also catches OK and Cancel.
void CRanking::EndModal(int result) {
  FinishClimb();
  wxDialog::EndModal(result);
}

void ShowRankingDialog(wxWindow* board, GameRequestTarget& speaker, GameSession& session, const Config& settings,
                       int group, int set, bool entryMode, int newScore) {
  // An unknown group or an out-of-range set shows nothing.
  if (!HasRanking(group) || set < 0 || set >= SetCountOfGroup(group)) return;
  // The clock lives on the stack, since the dialog only needs it while it runs modally.
  SystemClock clock;
  RankingDialogServices services{speaker, session.App(), session.Ranking(), settings, clock, AppMessageBoxes()};
  CRanking dialog(board, std::move(services), group, set, entryMode, newScore);
  dialog.ShowModal();
  // The session is marked only after the dialog has closed, and only when it changed the ranking.
  if (dialog.Changed()) session.MarkRankingChanged();
}

}  // namespace brelio
