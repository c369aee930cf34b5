#pragma once

// The about box: the title with its version, the publisher, a button that shows the
// publisher's home page and opens it in the browser while the box stays open (only when
// there is one to open), a notice line and the bear with its heart and its 四字 card.

#include "dialogs/game_dialog.h"
#include "model/about_texts.h"
#include "model/app_state.h"
#include "platform/config.h"
#include "platform/shell.h"

class wxButton;
class wxStaticBitmap;
class wxStaticText;

namespace brelio {

class CAboutDlg : public GameDialog {
 public:
  // The embedded picture of the box, 96 by 96 pixels.
  static constexpr const char* kPictureFile = "about_bear.png";

  // The texts come from the script in `app` and from `settings` (the home page and the
  // notice); the home page opens through `shell`.
  CAboutDlg(wxWindow* parent, const AppState& app, const Config& settings, Shell& shell);

  // The home-page button: opens the address when it is an http or https address, and
  // nothing else; the box stays open either way, and nothing is reported.
  void OnBnClickedHomePage();

  const AboutTexts& Texts() const { return texts_; }
  // Null when the box has no home page to offer.
  wxButton* HomePageButton() const { return m_btnHomePage; }

 private:
  void BuildControls();
  // Shortens an address too long for the button in its middle.
  void FitHomePageLabel();

  Shell& shell_;
  std::wstring homePageAddress_;
  AboutTexts texts_;
  wxFont m_font;
  wxStaticText* m_stTitle = nullptr;
  wxStaticText* m_stPublisher = nullptr;
  wxStaticText* m_stNotice = nullptr;
  wxButton* m_btnHomePage = nullptr;
  wxButton* m_btnOk = nullptr;
  wxStaticBitmap* m_picture = nullptr;
};

}  // namespace brelio
