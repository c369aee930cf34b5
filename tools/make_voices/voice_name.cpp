/*
 * Forms voice file names and rejects name parts that could leave the folder. Example: id "A12",
 * half 1 and reading "いち" give "A12B_いち.wav".
 */
#include "voice_name.h"

namespace brelio::tools {

bool StaysInFolder(const std::wstring& part) {
  return part.find_first_of(L"/\\") == std::wstring::npos && part.find(L"..") == std::wstring::npos;
}

std::optional<std::wstring> VoiceFileName(const QuestionRecord& record, int half) {
  const std::wstring& reading = half == 0 ? record.firstReading : record.secondReading;
  if (!StaysInFolder(record.recordId) || !StaysInFolder(reading)) return std::nullopt;
  return record.recordId + (half == 0 ? L"F" : L"B") + L"_" + reading + L".wav";
}

}  // namespace brelio::tools
