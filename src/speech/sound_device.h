#pragma once

#include "speech/wave.h"

namespace talvox {

// Plays the samples on the default sound device and returns once they have been heard.
// Without a usable device it returns at once; a device that stops taking samples holds
// the caller no longer than the sound's own length and a short grace.
void PlayOnSoundDevice(const Pcm& pcm);

}  // namespace talvox
