#include "dialogs/ranking_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/dialog_look.h"
#include "dialogs/password_dialog.h"
#include "dialogs/ranking_title.h"
#include "frame/frame_state.h"
#include "platform/wx_services.h"

namespace brelio {

CRanking::CRanking(wxWindow* board, RankingDialogServices services, int group, int set, bool entryMode,
                   int newScore)
    : wxDialog(board, wxID_ANY, kRankingCaption),
      services_(std::move(services)),
      timers_(services_.timers),
      m_nRankGroup(group),
      m_nRankSet(set),
      m_bEntryMode(entryMode ? 1 : 0),
      m_nNewScore(entryMode ? newScore : 0),
      m_bChanged(services_.app.RankingChanged),
      climb_(services_.table[group][set], false) {
  if (timers_ == nullptr) {
    ownTimers_ = std::make_unique<WxTimers>([this](int id) { OnTimer(id); });
    timers_ = ownTimers_.get();
  }
  SetFont(JapaneseDialogFont());
  m_font = EnlargedFont(GetFont(), 2);
  BuildControls();

  if (m_bEntryMode != 0) m_btnDelete->Hide();
  ShowRankingTitle();
  m_stEntryInfo->SetLabelText(wxEmptyString);
  if (m_bEntryMode != 0) InitEntryMode();
  else InitViewMode();
  // Sized to what is shown and centred at that size, once every text is in.
  SetMinSize(wxDefaultSize);
  GetSizer()->SetSizeHints(this);
  if (m_bEntryMode != 0) CentreOverBoard(*this, board);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedDelete(); }, 1016);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) OnCancel();
    else event.Skip();
  });
}

CRanking::~CRanking() {
  FinishClimb();
  StopTimer();
}

void CRanking::BuildControls() {
  const bool entry = m_bEntryMode != 0;
  // Texts that are longer than their line end in an ellipsis instead of widening the dialog.
  const long lineStyle = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END;
  const wxSize lineSize = DialogUnits(*this, 352, 14, 1, 2);
  for (int i = 0; i < 6; ++i) {
    m_stLines[i] = new wxStaticText(this, 1000 + i, wxEmptyString, wxDefaultPosition, lineSize, lineStyle);
    m_stLines[i]->SetFont(m_font);
    m_stLines[i]->SetMinSize(lineSize);
  }
  m_btnDelete = new wxButton(this, 1016, kDeleteButtonText, wxDefaultPosition, DialogUnits(*this, 50, 14));

  auto* entrySizer = new wxStaticBoxSizer(wxVERTICAL, this, L"ランキングエントリー");
  m_stEntryBox = entrySizer->GetStaticBox();
  m_stEntryBox->SetFont(m_font);
  m_stEntryInfo = new wxStaticText(this, 1007, wxEmptyString, wxDefaultPosition, DialogUnits(*this, 340, 14, 1, 2),
                                   lineStyle);
  m_stEntryInfo->SetFont(m_font);
  m_cbName = new wxComboBox(this, 1008, wxEmptyString, wxDefaultPosition, DialogUnits(*this, 150, 15, 1, 2), {},
                            wxCB_DROPDOWN);
  m_cbName->SetFont(m_font);

  m_btnOk = new wxButton(this, wxID_OK, "OK");
  m_btnCancel = new wxButton(this, wxID_CANCEL, L"キャンセル");
  for (wxButton* button : {m_btnOk, m_btnCancel}) {
    button->SetFont(m_font);
    GrowToAtLeast(*button, DialogUnits(*this, 50, 14, 2, 2));
  }
  m_btnOk->SetDefault();

  auto keep = [entry](wxSizerFlags flags) { return entry ? flags.ReserveSpaceEvenIfHidden() : flags; };
  const int margin = DialogUnits(*this, 7, 7).x;

  // "del" stands in the top-left corner beside the title, which stays centred.
  const int deleteWidth = m_btnDelete->GetSize().x;
  m_stLines[0]->SetMinSize({lineSize.x - 2 * deleteWidth, lineSize.y});
  auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
  titleRow->Add(m_btnDelete, wxSizerFlags().Top());
  titleRow->Add(m_stLines[0], wxSizerFlags(1).CenterVertical());
  titleRow->AddSpacer(deleteWidth);

  entrySizer->Add(m_stEntryInfo, keep(wxSizerFlags().Expand().Border(wxTOP, margin)));
  entrySizer->Add(m_cbName, keep(wxSizerFlags().Center().Border(wxALL, margin)));

  auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
  buttonRow->Add(m_btnOk, keep(wxSizerFlags()));
  buttonRow->Add(m_btnCancel, wxSizerFlags().Border(wxLEFT, DialogUnits(*this, 36, 0).x));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(DialogUnits(*this, 366, 255));
  column->Add(titleRow, wxSizerFlags().Expand());
  for (int i = 1; i < 6; ++i) column->Add(m_stLines[i], wxSizerFlags().Center().Border(wxTOP, margin / 2));
  entryItem_ = column->Add(entrySizer, keep(wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, margin)));
  column->AddStretchSpacer();
  buttonItem_ = column->Add(buttonRow, wxSizerFlags().Center().Border(wxBOTTOM, entry ? margin : OkGap()));
  SetSizerAndFit(column);
}

int CRanking::OkGap() const { return m_btnOk->GetMinSize().y; }

void CRanking::PlaceOkButton() {
  // Centred (Cancel is hidden), with its own height of room below it.
  entryItem_->SetFlag(entryItem_->GetFlag() & ~wxRESERVE_SPACE_EVEN_IF_HIDDEN);
  buttonItem_->SetBorder(OkGap());
  m_btnOk->Show();
  Layout();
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
  std::array<int, kRankingPlaces> numbers = RankPositionNumbers(places);
  for (int p = 0; p < kRankingPlaces; ++p) {
    wxStaticText* line = m_stLines[p + 1];
    line->SetLabelText(RankingPlaceLine(places[p], numbers[p], services_.app.KanaKanji));
    line->Enable(m_bEntryMode == 0 || p == climb_.Highlight());
  }
}

void CRanking::InitEntryMode() {
  // Only a score that reaches the last place's score is entered.
  if (!QualifiesForRanking(Places(), m_nNewScore)) return;
  m_btnCancel->SetLabel(EntryCancelText(services_.app.KanaKanji));
  GrowToAtLeast(*m_btnCancel, DialogUnits(*this, 50, 14, 2, 2));
  MatchSizes(*m_btnOk, *m_btnCancel);
  m_btnCancel->Show();
  m_szDate = FormatRecordDate(services_.clock.Now());
  m_stEntryBox->SetLabelText(kEntryPrompt);
  m_stEntryInfo->SetLabelText(EntryInfoText(m_nNewScore, m_szDate, services_.app.KanaKanji));
  names_ = ReadUsernames(services_.boxes, services_.usernamesPath);
  for (const auto& name : names_) m_cbName->Append(name);
  if (!names_.empty()) m_cbName->SetSelection(0);
  m_cbName->SetFocus();
}

void CRanking::InitViewMode() {
  m_stEntryInfo->Hide();
  m_stEntryBox->Hide();
  m_cbName->Hide();
  m_btnCancel->Hide();
  m_btnDelete->SetLabel(kDeleteButtonText);
  m_btnDelete->Show(HasScoredPlace(Places()));
}

bool CRanking::Changed() const { return m_bChanged != 0 || climb_.Changed(); }

void CRanking::OnBnClickedOk() {
  if (m_bEntryMode == 0 || climb_.Started()) {
    EndWith(wxID_OK);
    return;
  }
  std::wstring name = EntryName(m_cbName->GetValue().ToStdWstring());
  m_bTimerOn = 1;
  timers_->Start(kTimerId, climb_.Begin({m_nNewScore, RecordText(name, m_szDate)}));
  m_stEntryInfo->SetLabelText(wxEmptyString);
  m_stEntryInfo->Disable();
  m_stEntryBox->Hide();
  m_cbName->Hide();
  m_btnCancel->Hide();
  m_btnOk->Hide();
  Layout();
  PutUsernameFirst(names_, name, services_.boxes, services_.usernamesPath);
}

void CRanking::OnTimer(int id) {
  if (id != kTimerId) return;
  m_bTimerOn = 0;
  RankingClimb::Tick tick = climb_.OnTick();
  if (tick.linesChanged) ShowRankingLines();
  if (tick.nextDelay > 0) {
    m_bTimerOn = 1;
    timers_->Start(kTimerId, tick.nextDelay);
  }
  if (tick.done) {
    PlaceOkButton();
    if (!names_.empty() && !names_.front().empty()) {
      std::wstring greeting = GreetingText(names_.front());
      SendSpeakRequest(services_.speaker, greeting.c_str());
    }
  }
}

void CRanking::OnBnClickedDelete() {
  if (m_bEntryMode != 0) return;
  bool confirmed = services_.confirmDeletion ? services_.confirmDeletion(this)
                                             : CPassword(this, services_.settings).ShowModal() == wxID_OK;
  if (!confirmed) return;
  ClearRankingSet(Places());
  ShowRankingLines();
  m_btnDelete->Hide();
  m_bChanged = 1;
}

void CRanking::OnCancel() { EndWith(wxID_CANCEL); }

void CRanking::FinishClimb() {
  if (!climb_.Started() || climb_.Over()) return;
  StopTimer();
  climb_.FinishNow();
  ShowRankingLines();
}

void CRanking::StopTimer() {
  if (m_bTimerOn == 0) return;
  timers_->Stop(kTimerId);
  m_bTimerOn = 0;
}

void CRanking::EndModal(int result) {
  FinishClimb();
  wxDialog::EndModal(result);
}

void CRanking::EndWith(int result) {
  FinishClimb();
  if (IsModal()) {
    EndModal(result);
  } else {
    SetReturnCode(result);
    Hide();
  }
}

void ShowRankingDialog(wxWindow* board, GameRequestTarget& speaker, AppState& app, const Config& settings, int group,
                       int set, bool entryMode, int newScore) {
  if (!HasRanking(group) || set < 0 || set >= SetCountOfGroup(group)) return;
  SystemClock clock;
  RankingDialogServices services{speaker, app, SharedRankingTable(), settings, clock, AppMessageBoxes()};
  CRanking dialog(board, std::move(services), group, set, entryMode, newScore);
  dialog.ShowModal();
  app.RankingChanged = dialog.Changed() ? 1 : 0;
}

}  // namespace brelio
