#include "model/about_texts.h"

namespace brelio {

AboutTexts AboutBoxTexts(const AppState& app, const std::wstring& homePageAddress, const std::wstring& noticeText) {
  return {
      std::wstring(kAboutTitleKanji) + kAboutCaptionTail,
      PickScript(app, kAboutTitleKana, kAboutTitleKanji),
      PickScript(app, kAboutPublisherKana, kAboutPublisherKanji),
      kHomePageButtonHead + homePageAddress,
      noticeText,
  };
}

}  // namespace brelio
