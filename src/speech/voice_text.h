#pragma once

// The last step before the voice: the request turned into the document the voice is
// given to speak.

#include <optional>
#include <string>
#include <string_view>

#include "speech/ssml_text.h"

namespace talvox {

// Puts a space between a Latin letter and kana written straight after it. espeak-ng's
// Japanese voice leaves out a one-letter word joined to kana: "Cさん" is said as "さん",
// and so is the "C" of "AB&Cさん", where the "&" makes it a word of its own. Apart from
// the kana, the letter is said; other text stays as it is.
std::string SetLettersApartFromKana(std::string_view text);

// The document the voice speaks for a request: every run of its character data as
// `reading` gives it (the kana reader, in the module), with letters set apart from
// kana; markup and references stay as they are. Nothing comes back for a request
// that is not well-formed (RewriteCharacterData).
//
// A run ends where a reference starts, so a letter is not set apart from kana written
// as a character reference; the game writes references only for &, < and >.
std::optional<std::string> VoiceDocument(std::string_view request, const TextRewrite& reading);

}  // namespace talvox
