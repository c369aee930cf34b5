/*
 * Reads the installer-editable web settings of the "Mydata" section and builds the about box's
 * default notice from the dictionary service's host.
 */
#include "model/web_settings.h"

#include <optional>

#include "model/settings.h"
#include "model/web_address.h"

namespace brelio {

std::wstring DictionaryBaseAddress(const Config& settings) {
  return settings.GetString(kDataSection, kDictionaryBaseAddressEntry, kDefaultDictionaryBaseAddress);
}

std::wstring HomePageAddress(const Config& settings) {
  return settings.GetString(kDataSection, kHomePageAddressEntry, kDefaultHomePageAddress);
}

std::wstring NoticeText(const Config& settings) {
  std::wstring notice = settings.GetString(kDataSection, kNoticeTextEntry, L"");
  if (!notice.empty()) return notice;
  const std::optional<std::wstring> base = HttpsServiceBase(DictionaryBaseAddress(settings));
  if (!base) return L"";
  return L"辞書検索：" + base->substr(base->find(L"://") + 3);
}

}  // namespace brelio
