#pragma once

#include <optional>
#include <string>

#include "game/question_set.h"

namespace brelio {

// Whether a part of a file name keeps it inside its folder: no path separator, no "..".
bool StaysInFolder(const std::wstring& part);

// The name of the recorded voice of one half of a record (half 0 the first, 1 the
// second): <record id><F or B>_<that half's reading>.wav. The game plays it and the
// build speaks it under this one name. Nothing when the id or the reading could lead out
// of the question folder (a path separator or ".."): such a half has no voice.
std::optional<std::wstring> VoiceFileName(const QuestionRecord& record, int half);

// The path of the voice of the half a dealt card shows, in the question folder.
std::optional<std::wstring> CardVoicePath(const std::wstring& questionFolder, const QuestionRecord& card);

}  // namespace brelio
