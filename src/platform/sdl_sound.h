#pragma once

#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_cache.h"

namespace brelio {

// Wave sounds through SDL2's audio queue: one device, each new sound replaces the one
// playing. Without a sound device SDL's silent "dummy" driver takes over, so the game
// runs (and waits for synchronous sounds) as usual, only silently. The device is opened
// by OpenDevice or by the first sound, not before: start-up does not wait for it.
class SdlSound : public Sound {
 public:
  // `programFolder` (with its trailing separator) is where relative names are looked
  // up after the current folder, and where "media/default.wav" lies.
  explicit SdlSound(std::wstring programFolder);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool Play(const std::wstring& file, unsigned flags) override;
  void Stop() override;
  void ReleaseDevice() override;
  void ReopenDevice() override;

  // Opens the sound device, or the silent driver without one, unless already done.
  void OpenDevice();

  // The path a sound name resolves to, or empty when no such file exists.
  std::wstring Resolve(const std::wstring& file) const;
  bool HasDevice() const { return device_ != 0; }

 private:
  // Opens a device on SDL's silent driver in place of the default one.
  void OpenOnSilentDriver();
  void StartDevice();
  const std::vector<unsigned char>* Load(const std::wstring& path);
  bool Queue(const std::vector<unsigned char>& samples, unsigned flags);

  std::wstring programFolder_;
  bool opened_ = false;
  bool released_ = false;
  unsigned device_ = 0;
  int bytesPerSecond_ = 0;
  SoundCache cache_;
};

}  // namespace brelio
