#pragma once

// The application object: start-up, the shared state, and the services that live as
// long as the program (the settings file, the sound device, the message boxes).

#include <wx/app.h>

#include <memory>

#include "app/app_state.h"
#include "platform/config.h"
#include "platform/sdl_sound.h"
#include "platform/wx_services.h"

namespace brelio {

class CMainFrame;

class CBrelioApp : public wxApp {
 public:
  CBrelioApp();
  ~CBrelioApp() override;

  bool OnInit() override;
  // Start-up in its fixed order; false ends the program at once.
  bool InitInstance();

  AppState& State() { return SharedAppState(); }
  CMainFrame* MainFrame() const { return frame_; }
  Config& Settings() { return *settings_; }
  Sound& GameSound() { return *sound_; }
  // Start-up uses this sound service instead of the sound device (tests listen to what
  // the game plays).
  void UseSound(std::unique_ptr<Sound> sound) { sound_ = std::move(sound); }

 private:
  std::unique_ptr<Config> settings_;
  std::unique_ptr<Sound> sound_;
  WxMessageBoxes messageBoxes_;
  CMainFrame* frame_ = nullptr;
};

}  // namespace brelio

wxDECLARE_APP(brelio::CBrelioApp);
