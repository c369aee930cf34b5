// The player-name file's bytes, as the ranking dialog reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/text_codec.h"
#include "ranking/player_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brelio;
  const Usernames names = ParseUsernames(Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size)));
  FUZZ_CHECK(names.size() <= kMaxUsernames);
  for (const std::wstring& name : names) FUZZ_CHECK(!name.empty() && name.size() <= kUsernameMax);

  // Every name the dialog could have given (cleaned, not empty) comes back from the file
  // the list is written to.
  Usernames given;
  for (const std::wstring& name : names) {
    std::wstring clean = CleanPlayerName(name);
    if (!clean.empty()) given.push_back(clean);
  }
  FUZZ_CHECK(ParseUsernames(Utf8ToWide(WideToUtf8(FormatUsernames(given)))) == given);
  return 0;
}
