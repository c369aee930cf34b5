/*
 * Builds and runs the main window around a shared game session. It creates the board child view,
 * the end-of-game dialogs and the three bars, binds the command and update handlers, then restores
 * the stored settings, the ranking file and the last game. Menu and update events pass through
 * TryBefore to the board before the frame, with a flag that stops re-entry. Option commands close
 * the on-board menu, change the session and refresh the menu marks. Game requests from the
 * on-board menu and the dialogs reach the frame through OnGameRequest, and on close the frame
 * saves and destroys itself.
 */
#include "frame/main_frame.h"

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "dialogs/about_dialog.h"
#include "model/board_command_routing.h"
#include "model/dictionary_lookup.h"
#include "model/web_settings.h"
#include "model/command_ids.h"
#include "ranking/ranking_file.h"
#include "model/menu_captions.h"
#include "model/prompt_texts.h"
#include "model/settings_keys.h"
#include "model/set_commands.h"
#include "platform/message_box.h"
#include "platform/wx_pictures.h"

namespace brelio {

namespace {

// The six tool-bar buttons, top to bottom.
constexpr int kToolBarCommands[kToolBarImageCount] = {ID_APPLE_MENU,       ID_MODE_MENU,  ID_HINT_ONE_BY_ONE,
                                                      ID_HINT_ALL,         ID_HINT_ALWAYS, ID_TILE_START};

// The status bar's panes: the prompt, then the lock-key indicators.
constexpr int kStatusPanes = 4;
// Index i of this table, of kLockKeys and status pane i + 1 all belong to the same key.
constexpr const wchar_t* kLockIndicators[] = {L"CAP", L"NUM", L"SCRL"};
constexpr wxKeyCode kLockKeys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};

}  // namespace

// Only stores the references; CreateFrame must run before any window or handler exists.
CMainFrame::CMainFrame(GameSession& session, Sound& sound, Config& settings)
    : session_(session), sound_(sound), settings_(settings) {
  m_bFirstActivate = true;
}

CMainFrame::~CMainFrame() {
  // The running game outlives its windows: from here on it draws and asks nothing.
  session_.Cards().Detach();
  session_.Tiles().Detach();
}

bool CMainFrame::CreateFrame() {
  // The first size, 900 x 700, stands until a placement is restored.
  if (!wxFrame::Create(nullptr, wxID_ANY, wxString(kApplicationTitle), wxDefaultPosition, wxSize(900, 700),
                       wxDEFAULT_FRAME_STYLE)) {
    return false;
  }
  SetIcons(ProgramIcon());
  // The board is the frame's child from its first moment, and goes with the frame; one
  // whose window could not be made goes at once.
  auto board = std::make_unique<CChildView>(this, session_, settings_);
  // Returning here lets the unique_ptr delete the board, so no half-made child stays behind.
  if (!board->HasWindow()) return false;
  // From here the frame owns the board, as wx destroys child windows with their parent.
  m_wndView = board.release();
  // Made only after the board exists, because the board serves both as the dialogs' parent window
  // and as their request target.
  gameEndDialogs_ = std::make_unique<WxGameEndDialogs>(m_wndView, *m_wndView, *this, session_, settings_);
  // The card game can reach the dialogs only from this point, so they must be attached before
  // ResumeLastGame can start a game.
  session_.Cards().AttachDialogs(*gameEndDialogs_);
  BuildToolBar();
  BuildStatusBar();
  BuildMenuBar();

  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
  Bind(wxEVT_MOVE, &CMainFrame::OnMove, this);
  Bind(wxEVT_SET_FOCUS, &CMainFrame::OnSetFocus, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_MENU_CLOSE, &CMainFrame::OnMenuClose, this);

  // Each set command gets both a handler and an update handler, so its menu mark follows the
  // session.
  for (int id : AllSetCommandIds()) {
    Bind(wxEVT_MENU, &CMainFrame::OnSetCommand, this, ToWxId(id));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::UpdateItemMark, this, ToWxId(id));
  }
  Bind(wxEVT_MENU, &CMainFrame::OnKanaKanji, this, ToWxId(ID_KANA_KANJI));
  Bind(wxEVT_MENU, &CMainFrame::OnVoice, this, ToWxId(ID_VOICE));
  Bind(wxEVT_MENU, &CMainFrame::OnLookupMeaning, this, ToWxId(ID_LOOKUP_MEANING));
  Bind(wxEVT_MENU, &CMainFrame::OnDictMenu, this, ToWxId(ID_DICT_MENU));
  Bind(wxEVT_MENU, &CMainFrame::OnDictionaryChoice, this, ToWxId(ID_DICT_KOJIEN));
  Bind(wxEVT_MENU, &CMainFrame::OnDictionaryChoice, this, ToWxId(ID_DICT_DAIJIRIN));
  Bind(wxEVT_MENU, &CMainFrame::OnSmallScreen, this, ToWxId(ID_SMALL_SCREEN));
  Bind(wxEVT_MENU, &CMainFrame::OnQuestionFont, this, ToWxId(ID_QUESTION_FONT));
  Bind(wxEVT_MENU, &CMainFrame::OnManual, this, ToWxId(ID_MANUAL));
  Bind(wxEVT_MENU, &CMainFrame::OnTileStart, this, ToWxId(ID_TILE_START));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateTileStart, this, ToWxId(ID_TILE_START));
  Bind(wxEVT_MENU, &CMainFrame::OnSolveTiles, this, ToWxId(ID_SOLVE_TILES));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateSolveTiles, this, ToWxId(ID_SOLVE_TILES));
  Bind(wxEVT_MENU, &CMainFrame::OnAppAbout, this, ToWxId(ID_APP_ABOUT));
  Bind(wxEVT_MENU, &CMainFrame::OnExit, this, ToWxId(ID_APP_EXIT));
  Bind(wxEVT_MENU, &CMainFrame::OnViewStatusBar, this, ToWxId(ID_VIEW_STATUS_BAR));
  for (int id : {ID_KANA_KANJI, ID_VOICE, ID_DICT_MENU, ID_DICT_KOJIEN, ID_DICT_DAIJIRIN, ID_VIEW_STATUS_BAR}) {
    Bind(wxEVT_UPDATE_UI, &CMainFrame::UpdateItemMark, this, ToWxId(id));
  }

  // The settings are restored before the ranking file and the status bar are read, and the last
  // game is resumed only after all of them.
  session_.RestoreSettings(LoadSettings(settings_, session_.SettingsToStore()));
  LoadRanking(AppMessageBoxes(), session_.Ranking(), RankingFilePath());
  // The bars' state: the status bar may have been hidden at the last exit.
  session_.ShowStatusBar(settings_.GetInt(kBarSection, kStatusBarValue, 1) != 0);
  GetStatusBar()->Show(session_.Frame().StatusBarShown());
  ResumeLastGame();
  return true;
}

void CMainFrame::BuildToolBar() {
  wxToolBar* bar = CreateToolBar(wxTB_VERTICAL | wxTB_FLAT | wxTB_NODIVIDER, wxID_ANY);
  bar->SetToolBitmapSize(wxSize(66, 60));
  // Tool i uses image i and command kToolBarCommands[i], so both orders must match.
  for (int i = 0; i < kToolBarImageCount; ++i) {
    int id = kToolBarCommands[i];
    PromptText prompt = PromptOf(id);
    bar->AddTool(ToWxId(id), wxEmptyString, ToolBarImage(i), wxString(prompt.toolTip), wxITEM_NORMAL);
    bar->SetToolLongHelp(ToWxId(id), wxString(prompt.statusText));
  }
  bar->Realize();
}

void CMainFrame::BuildStatusBar() {
  wxStatusBar* bar = CreateStatusBar(kStatusPanes, wxSTB_DEFAULT_STYLE, ToWxId(ID_VIEW_STATUS_BAR));
  // The prompt pane (-1) takes all the width left over; the three lock panes have fixed pixel
  // widths.
  const int widths[kStatusPanes] = {-1, 48, 48, 52};
  bar->SetStatusWidths(kStatusPanes, widths);
  // Menu and tool help goes to pane 0, the same pane OnMenuClose resets to the idle prompt.
  SetStatusBarPane(0);
  bar->SetStatusText(kIdlePrompt, 0);
}

void CMainFrame::OnSize(wxSizeEvent& event) {
  // Called on every size change; the frame keeps the rectangle only while the window is neither
  // maximised nor minimised.
  RememberNormalRect();
  // The board lays its cards and its tile board out again when its own size changes.
  event.Skip();
}

void CMainFrame::OnSetFocus(wxFocusEvent& event) {
  // Passes focus on to the board, so keys go to the board rather than to the frame.
  if (m_wndView != nullptr) m_wndView->SetFocus();
  event.Skip();
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  if (wxStatusBar* bar = GetStatusBar(); bar != nullptr && bar->IsShown()) {
    // Text is set only when it differs, so idle events do not repaint unchanged panes.
    for (int i = 0; i < 3; ++i) {
      wxString text = wxGetKeyState(kLockKeys[i]) ? wxString(kLockIndicators[i]) : wxString();
      if (bar->GetStatusText(i + 1) != text) bar->SetStatusText(text, i + 1);
    }
  }
  event.Skip();
}

void CMainFrame::OnMenuClose(wxMenuEvent& event) {
  // Replaces the help text left by the menu with the idle prompt.
  if (GetStatusBar() != nullptr) GetStatusBar()->SetStatusText(kIdlePrompt, 0);
  event.Skip();
}

// --- routing ----------------------------------------------------------------------------

bool CMainFrame::TryBefore(wxEvent& event) {
  // Commands and their update requests go to the board first, then to the frame and
  // the application.
  if (!routing_ && m_wndView != nullptr &&
      (event.GetEventType() == wxEVT_MENU || event.GetEventType() == wxEVT_UPDATE_UI)) {
    // While the flag is set, an event that comes back to the frame during the board's handling
    // goes straight to wxFrame, so it cannot loop back into the board.
    routing_ = true;
    bool handled = m_wndView->ProcessWindowEventLocally(event);
    routing_ = false;
    if (handled) return true;
  }
  return wxFrame::TryBefore(event);
}

void CMainFrame::RouteBoardCommand(int commandId) {
  // Ids outside the routed set are dropped silently.
  if (!IsRoutedBoardCommand(commandId)) return;
  // Exit and the status-bar switch act directly. Every other id becomes a menu event, so it passes
  // through TryBefore to the board first, as a real menu choice does.
  if (commandId == ID_APP_EXIT) {
    Close();
    return;
  }
  if (commandId == ID_VIEW_STATUS_BAR) {
    ToggleStatusBar();
    return;
  }
  wxCommandEvent command(wxEVT_MENU, ToWxId(commandId));
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

int CMainFrame::OnGameRequest(const GameRequest& request) {
  // Any other request is ignored; the return is always 0.
  if (const auto* command = std::get_if<MenuCommandRequest>(&request)) RouteBoardCommand(command->commandId);
  else if (std::holds_alternative<CourtCardRequest>(request)) m_wndView->DrawCourtCard();
  return 0;
}

void CMainFrame::ResumeLastGame() {
  // 0 means no set is stored, so no game is started.
  int id = ResumeCommandId(session_.Frame());
  if (id == 0) return;
  wxCommandEvent command(wxEVT_MENU, ToWxId(id));
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

// --- commands ---------------------------------------------------------------------------

void CMainFrame::CloseBoardMenu() {
  // Redraws only when the session reports that a menu was actually closed.
  if (session_.CloseMenu()) m_wndView->RedrawBoard();
}

// The question sets and the tile sets alike: the game starts the set's own game.
void CMainFrame::OnSetCommand(wxCommandEvent& event) {
  // The marks are refreshed only when the session accepts the id.
  if (session_.StartSet(FromWxId(event.GetId()))) RefreshMenuMarks();
}

void CMainFrame::OnLookupMeaning(wxCommandEvent&) {
  // A browser that fails is not reported.
  if (const auto address = session_.LookupAddressOfEntry(DictionaryBaseAddress(settings_))) shell_->Open(*address);
}

// The menu item acts like a dictionary choice with its own id.
void CMainFrame::OnDictMenu(wxCommandEvent& event) { OnDictionaryChoice(event); }

void CMainFrame::OnDictionaryChoice(wxCommandEvent& event) {
  CloseBoardMenu();
  session_.ApplyDictionaryOption(FromWxId(event.GetId()));
  RefreshMenuMarks();
}

// The tile game refuses both commands where their update handlers disable them: the
// on-board menu forwards them too.
void CMainFrame::OnTileStart(wxCommandEvent&) { session_.Tiles().OnTileStart(); }

void CMainFrame::OnUpdateTileStart(wxUpdateUIEvent& event) {
  // The session decides whether the command is enabled.
  event.Enable(session_.CommandEnabled(ID_TILE_START));
}

void CMainFrame::OnSolveTiles(wxCommandEvent&) { session_.Tiles().OnSolveTiles(); }

void CMainFrame::OnUpdateSolveTiles(wxUpdateUIEvent& event) {
  event.Enable(session_.CommandEnabled(ID_SOLVE_TILES));
}

void CMainFrame::OnAppAbout(wxCommandEvent&) {
  // The board is shown without its menu behind the box.
  CloseBoardMenu();
  // Modal, so the frame waits here until the box closes.
  CAboutDlg dialog(this, session_.App(), settings_, *shell_);
  dialog.ShowModal();
}

void CMainFrame::OnExit(wxCommandEvent&) { Close(); }

void CMainFrame::OnViewStatusBar(wxCommandEvent&) { ToggleStatusBar(); }

void CMainFrame::ToggleStatusBar() {
  wxStatusBar* bar = GetStatusBar();
  if (bar == nullptr) return;
  // The session's switch is flipped first and the bar follows it. SendSizeEvent then lays the
  // client area out again for the changed bar.
  session_.ToggleStatusBar();
  bar->Show(session_.Frame().StatusBarShown());
  SendSizeEvent();
  RefreshMenuMarks();
}

// --- shut-down --------------------------------------------------------------------------

void CMainFrame::OnClose(wxCloseEvent& event) {
  // The state is saved before the window is destroyed; the close event is never vetoed, so closing
  // always goes ahead.
  SaveOnDestroy();
  Destroy();
}

}  // namespace brelio
