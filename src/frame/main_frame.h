#pragma once

// The program's main window: the menu bar, the tool bar at the left edge, the status
// bar, and the board as its client. It routes every command to the board first, runs
// its own commands as verbs of the running game (which holds the game selection and the
// option switches) and shows what they changed, and answers the game requests of the
// on-board menu and the dialogs.

#include <wx/frame.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/child_view.h"
#include "dialogs/wx_game_end_dialogs.h"
#include "game/game_session.h"
#include "model/game_request.h"
#include "model/settings.h"
#include "platform/config.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/wx_services.h"

class wxMenu;
class wxMenuItem;

namespace brelio {

class CMainFrame : public wxFrame, public GameRequestTarget {
 public:
  // Over the running game's state; no window exists until CreateFrame().
  CMainFrame(GameSession& session, Sound& sound, Config& settings);
  ~CMainFrame() override;

  // Creates the window with its bars and the board, reads the settings and the ranking
  // file and deals the last chosen set. False when a part could not be made.
  bool CreateFrame();
  // Restores the saved placement on the first call, re-captions the menus on every call,
  // and shows the window.
  void ActivateFrame();

  // Re-issues the question-set or tile-set command of the stored group and set.
  void ResumeLastGame();
  // Runs one of the commands the on-board menu forwards, as the menu would.
  void RouteBoardCommand(int commandId);
  int OnGameRequest(const GameRequest& request) override;

  CChildView& Board() { return *m_wndView; }
  GameSession& Session() { return session_; }

  // The desktop's handler that opens the manual (tests put a fake in its place).
  void SetShell(Shell& shell) { shell_ = &shell; }

  // Re-captions the menu bar and all pop-ups in the current script.
  void RebuildMenuCaptions();
  // Brings every menu item's picture in line with the current state.
  void RefreshMenuMarks();

 protected:
  bool TryBefore(wxEvent& event) override;

 private:
  void BuildMenuBar();
  void BuildToolBar();
  void BuildStatusBar();
  void SetItemPicture(int commandId, std::optional<Picture> picture);
  void UpdateItemMark(wxUpdateUIEvent& event);

  // Closes the on-board menu before an option command acts.
  void CloseBoardMenu();

  // Command handlers.
  void OnSetCommand(wxCommandEvent& event);
  void OnKanaKanji(wxCommandEvent& event);
  void OnVoice(wxCommandEvent& event);
  void OnSmallScreen(wxCommandEvent& event);
  void OnQuestionFont(wxCommandEvent& event);
  void OnManual(wxCommandEvent& event);
  void OnLookupMeaning(wxCommandEvent& event);
  void OnDictMenu(wxCommandEvent& event);
  void OnDictionaryChoice(wxCommandEvent& event);
  void OnTileStart(wxCommandEvent& event);
  void OnUpdateTileStart(wxUpdateUIEvent& event);
  void OnSolveTiles(wxCommandEvent& event);
  void OnUpdateSolveTiles(wxUpdateUIEvent& event);
  void OnAppAbout(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnViewStatusBar(wxCommandEvent& event);

  void OnClose(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMove(wxMoveEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnMenuClose(wxMenuEvent& event);

  void ToggleStatusBar();
  void SaveOnDestroy();
  void SizeToWorkArea();
  // The normal rectangle on the current work area: `stored` grown to the window's smallest
  // size, or without one the first-start size, 95% of the work area or the smallest size.
  Rect NormalRectOnWorkArea(const std::optional<Rect>& stored);
  // After the menu bar's captions changed: a window that is now too narrow for them grows
  // within the work area.
  void FitToMenuBar();
  void PlaceAtNormalRect();
  // Keeps the window's rectangle while it is neither maximised nor minimised.
  void RememberNormalRect();
  Rect WorkArea() const;
  static std::vector<ScreenArea> Screens();
  WindowPlacement CurrentPlacement() const;

  GameSession& session_;
  Sound& sound_;
  Config& settings_;
  bool m_bFirstActivate = true;
  CChildView* m_wndView = nullptr;
  std::unique_ptr<WxGameEndDialogs> gameEndDialogs_;
  bool routing_ = false;
  bool saved_ = false;
  // The window's last normal rectangle, kept while it is maximised or minimised.
  Rect normalRect_;
  std::map<int, std::optional<Picture>> itemPictures_;
  WxShell desktopShell_;
  Shell* shell_ = &desktopShell_;
};

}  // namespace brelio
