#pragma once

#include <optional>
#include <string>

#include "board/question_set.h"

namespace brelio::tools {

// Whether a part of a file name keeps it inside its folder: no path separator, no "..".
bool StaysInFolder(const std::wstring& part);

// The name of the file the game plays for one half of a record (half 0 the first,
// 1 the second): <record id><F or B>_<that half's reading>.wav. Empty when the id or
// the reading holds a path separator or "..", which could name a file outside the
// question folder.
std::optional<std::wstring> VoiceFileName(const QuestionRecord& record, int half);

}  // namespace brelio::tools
