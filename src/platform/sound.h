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
  // Lets the sound device go (whatever plays stops with it), so that a speech library
  // opening a device of its own finds one free: some devices, and SDL's silent driver,
  // take one user at a time. ReopenDevice takes it back. Neither touches a device that
  // was not open.
  virtual void ReleaseDevice() = 0;
  virtual void ReopenDevice() = 0;
};

// The sound device released for a scope, and taken back at its end.
class ReleasedSoundDevice {
 public:
  explicit ReleasedSoundDevice(Sound& sound) : sound_(sound) { sound_.ReleaseDevice(); }
  ~ReleasedSoundDevice() { sound_.ReopenDevice(); }
  ReleasedSoundDevice(const ReleasedSoundDevice&) = delete;
  ReleasedSoundDevice& operator=(const ReleasedSoundDevice&) = delete;

 private:
  Sound& sound_;
};

}  // namespace brelio
