/*
 * Builds the file name and path of one idiom half's recorded voice. Any id or reading that holds a
 * path separator or ".." gives no name at all, so a voice is only ever looked for directly in the
 * question folder.
 */
#include "game/card_voice.h"

namespace brelio {

bool StaysInFolder(const std::wstring& part) {
  return part.find_first_of(L"/\\") == std::wstring::npos && part.find(L"..") == std::wstring::npos;
}

// Any `half` other than 1 is read as the first half.
std::optional<std::wstring> VoiceFileName(const QuestionRecord& record, int half) {
  const bool second = half == 1;
  const std::wstring& reading = second ? record.secondReading : record.firstReading;
  if (!StaysInFolder(record.recordId) || !StaysInFolder(reading)) return std::nullopt;
  return record.recordId + (second ? L"B" : L"F") + L"_" + reading + L".wav";
}

std::optional<std::wstring> CardVoicePath(const std::wstring& questionFolder, const QuestionRecord& card) {
  std::optional<std::wstring> name = VoiceFileName(card, card.half);
  if (!name) return std::nullopt;
  return questionFolder + *name;
}

}  // namespace brelio
