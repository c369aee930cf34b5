/*
 * Builds the about box's texts from the current script, the given home-page address and the
 * notice.
 */
#include "model/about_texts.h"

#include "model/web_address.h"

namespace brelio {

AboutTexts AboutBoxTexts(const AppState& app, const std::wstring& homePageAddress, const std::wstring& noticeText) {
  std::optional<std::wstring> homePageButton;
  // The button's text carries the address as given; an address that WebPageAddress rejects leaves
  // no button.
  if (WebPageAddress(homePageAddress)) homePageButton = kHomePageButtonHead + homePageAddress;
  return {
      std::wstring(kAboutTitleKanji) + kAboutCaptionTail,
      PickScript(app, kAboutTitleKana, kAboutTitleKanji),
      PickScript(app, kAboutPublisherKana, kAboutPublisherKanji),
      homePageButton,
      noticeText,
  };
}

}  // namespace brelio
