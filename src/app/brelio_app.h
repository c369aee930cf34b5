#pragma once

// The application object: start-up, the running game's state, and the services that
// live as long as the program (the settings file, the sound device, the clock, the
// message boxes).

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>

#include "frame/main_frame.h"
#include "game/game_session.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/sdl_sound.h"
#include "platform/session_end.h"
#include "platform/wx_services.h"

namespace brelio {

// What the player is told at start-up when there is no home folder to keep the
// settings, or the ranking and the names, in: the game runs, but keeps none of them.
// Null when both have their folder.
inline const wchar_t* NoHomeFolderNotice(bool hasDataFolder, bool hasSettingsFile) {
  if (hasDataFolder && hasSettingsFile) return nullptr;
  if (hasDataFolder) return L"ホームフォルダ（環境変数 HOME）が分からないため、設定は保存されません。";
  if (hasSettingsFile) return L"ホームフォルダ（環境変数 HOME）が分からないため、ランキングと名前は保存されません。";
  return L"ホームフォルダ（環境変数 HOME）が分からないため、設定とランキングと名前は保存されません。";
}

class CBrelioApp : public wxApp {
 public:
  CBrelioApp();
  ~CBrelioApp() override;

  bool OnInit() override;
  // Start-up in its fixed order; false ends the program at once.
  bool InitInstance();

  // The running game; start-up makes it anew.
  GameSession& Session() { return *session_; }
  // The main frame; null before start-up made it and once it is gone.
  CMainFrame* MainFrame() const { return frame_.get(); }
  Config& Settings() { return *settings_; }
  Sound& GameSound() { return *sound_; }
  // Start-up uses this sound service instead of the sound device (tests listen to what
  // the game plays).
  void UseSound(std::unique_ptr<Sound> sound) {
    soundDevice_ = nullptr;
    sound_ = std::move(sound);
  }

 private:
  // A logout or a `kill`: the game ends as a window close does, once the dialogs that are
  // open have been cancelled.
  void EndAsAWindowCloseDoes();

  std::unique_ptr<Config> settings_;
  std::unique_ptr<Sound> sound_;
  // The sound device start-up made, opened once the first board is on the screen.
  SdlSound* soundDevice_ = nullptr;
  SystemClock clock_;
  std::unique_ptr<GameSession> session_;
  WxMessageBoxes messageBoxes_;
  wxWeakRef<CMainFrame> frame_;
  OpenDialogs openDialogs_;
  std::unique_ptr<EndSignals> endSignals_;
  // Looks again whether the cancelled dialogs have returned.
  std::unique_ptr<wxTimer> endRetry_;
};

}  // namespace brelio

wxDECLARE_APP(brelio::CBrelioApp);
