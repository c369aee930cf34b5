#include "app/brelio_app.h"

#include <gtk/gtk.h>

#include "frame/main_frame.h"
#include "platform/data_paths.h"
#include "platform/program_folder.h"
#include "platform/toolkit_start.h"

namespace brelio {

CBrelioApp::CBrelioApp() = default;

CBrelioApp::~CBrelioApp() { SetAppMessageBoxes(nullptr); }

bool CBrelioApp::OnInit() {
  RestoreEnvironmentAfterToolkitStart();
  if (!wxApp::OnInit()) return false;
  return InitInstance();
}

bool CBrelioApp::InitInstance() {
  // The desktop's controls: menu items show their pictures (the check marks are pictures).
  g_object_set(gtk_settings_get_default(), "gtk-menu-images", TRUE, nullptr);
  SetAppName("Brelio");
  SetAppDisplayName(L"ぶれりお四字熟語");
  SetAppMessageBoxes(&messageBoxes_);
  // There is no network or component system to start: the game uses neither.
  // A watch left by an earlier start-up gives its signals back before the new one takes
  // them; dropped afterwards, it would undo the new watch.
  endSignals_.reset();
  endSignals_ = std::make_unique<EndSignals>([this] { EndAsAWindowCloseDoes(); });

  // The settings key: one file under the user's configuration folder.
  settings_ = OpenSettingsFile(SettingsFile());

  const std::wstring programFolder = ProgramFolderOfThisProcess();
  CreateDataFolder();
  if (!sound_) {
    auto device = std::make_unique<SdlSound>(programFolder);
    soundDevice_ = device.get();
    sound_ = std::move(device);
  }

  session_ = std::make_unique<GameSession>(programFolder, clock_, *sound_);
  frame_ = new CMainFrame(*session_, *sound_, *settings_);
  if (!frame_->CreateFrame()) {
    frame_->Destroy();
    frame_ = nullptr;
    return false;
  }
  SetTopWindow(frame_);
  messageBoxes_.SetParent(frame_);
  // The sound device is not needed for the first picture: it opens once the board is on
  // the screen, before the first card can be clicked.
  frame_->Board().AfterFirstPaint([this] {
    ReportFirstPaintIfAsked();
    CallAfter([this] {
      if (soundDevice_ != nullptr) soundDevice_->OpenDevice();
    });
  });
  PaintFirstFrameDirectly(*frame_);
  frame_->ActivateFrame();
  frame_->Update();
  if (const wchar_t* notice = NoHomeFolderNotice(!DataFolder().empty(), !SettingsFile().empty())) {
    AppMessageBoxes().Show(notice, L"", kMbOk | kMbIconExclamation);
  }
  return true;
}

void CBrelioApp::EndAsAWindowCloseDoes() {
  if (openDialogs_.Any()) {
    // While a dialog is open the frame's close box does nothing: the dialogs go first, and
    // the frame closes from the main loop once the last of them has returned.
    openDialogs_.CancelAll();
    if (!endRetry_) {
      endRetry_ = std::make_unique<wxTimer>(this);
      Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EndAsAWindowCloseDoes(); }, endRetry_->GetId());
    }
    endRetry_->StartOnce(20);
    return;
  }
  if (CMainFrame* frame = MainFrame()) frame->Close(true);
}

}  // namespace brelio

wxIMPLEMENT_WX_THEME_SUPPORT
brelio::CBrelioApp& wxGetApp() { return *static_cast<brelio::CBrelioApp*>(wxApp::GetInstance()); }
