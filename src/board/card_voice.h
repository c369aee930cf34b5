#pragma once

#include <optional>
#include <string>

#include "board/question_set.h"

namespace brelio {

// Path of the recorded voice of the half a dealt card shows:
// <question folder><record id><F or B>_<reading>.wav, "F" and the first reading for a
// first half, "B" and the second reading for a second half. Empty when the id or the
// reading could lead out of the question folder (a path separator or ".."): such a
// card stays silent.
std::optional<std::wstring> CardVoicePath(const std::wstring& questionFolder, const QuestionRecord& card);

}  // namespace brelio
