#pragma once

#include <string>

namespace brelio {

// Flags of a sound request.
enum SoundFlags : unsigned {
  kSoundSync = 0x0,       // return when the sound has played
  kSoundAsync = 0x1,      // return at once; the sound plays on
  kSoundNoDefault = 0x2,  // a missing file stays silent instead of playing the default sound
};

// Wave-sound playback. A bare or relative file name is looked up in the current folder,
// then in the program folder. Without a sound device every call succeeds silently.
class Sound {
 public:
  virtual ~Sound() = default;
  // False when neither the file nor (if allowed) the default sound could be played.
  virtual bool Play(const std::wstring& file, unsigned flags) = 0;
  // Stops whatever is playing.
  virtual void Stop() = 0;
};

}  // namespace brelio
