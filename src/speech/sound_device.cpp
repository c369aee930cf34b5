#include "speech/sound_device.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace talvox {

namespace {

constexpr Uint16 kDeviceBufferSamples = 1024;
constexpr auto kGrace = std::chrono::milliseconds(1500);

// Opens and closes SDL's audio part for one call. SDL counts these, so a game that
// already uses SDL audio keeps its own device and driver.
class AudioSubsystem {
 public:
  AudioSubsystem() : ready_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  ~AudioSubsystem() {
    if (ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;
  bool Ready() const { return ready_; }

 private:
  bool ready_;
};

}  // namespace

void PlayOnSoundDevice(const Pcm& pcm) {
  if (pcm.samples.empty() || pcm.rate <= 0) return;
  AudioSubsystem audio;
  if (!audio.Ready()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = pcm.rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferSamples;
  // SDL converts to whatever the device takes.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return;
  const auto bytes = static_cast<Uint32>(pcm.samples.size() * sizeof(pcm.samples[0]));
  if (SDL_QueueAudio(device, pcm.samples.data(), bytes) == 0) {
    SDL_PauseAudioDevice(device, 0);
    const auto length = std::chrono::milliseconds(1000 * static_cast<long long>(pcm.samples.size()) / pcm.rate);
    const auto deadline = std::chrono::steady_clock::now() + length + kGrace;
    while (SDL_GetQueuedAudioSize(device) > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The last buffer has left the queue but is still being played.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 * kDeviceBufferSamples / pcm.rate + 20));
  }
  SDL_CloseAudioDevice(device);
}

}  // namespace talvox
