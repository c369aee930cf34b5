#pragma once

#include <optional>
#include <string>

#include "speech/wave.h"

namespace talvox {

// Speaks an SSML document (UTF-8, kana only) with espeak-ng's Japanese voice into
// samples. Nothing comes back when the voice or its data is missing or fails.
//
// The voice runs as a program of its own for each document: its library keeps global
// state that cannot be set up a second time in one process (a second shutdown never
// returns), and it switches the locale of the whole process. In a child process
// neither reaches the game, and a voice that stalls is stopped after a time bound.
std::optional<Pcm> SpeakJapanese(const std::string& ssml);

}  // namespace talvox
