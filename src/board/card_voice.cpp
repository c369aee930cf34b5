#include "board/card_voice.h"

namespace brelio {

namespace {

// A name part read from a question file may only name a file inside the folder.
bool StaysInFolder(const std::wstring& part) {
  return part.find_first_of(L"/\\") == std::wstring::npos && part.find(L"..") == std::wstring::npos;
}

}  // namespace

std::optional<std::wstring> CardVoicePath(const std::wstring& questionFolder, const QuestionRecord& card) {
  const bool second = card.half == 1;
  const std::wstring& reading = second ? card.secondReading : card.firstReading;
  if (!StaysInFolder(card.recordId) || !StaysInFolder(reading)) return std::nullopt;
  return questionFolder + card.recordId + (second ? L"B" : L"F") + L"_" + reading + L".wav";
}

}  // namespace brelio
