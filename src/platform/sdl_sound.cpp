#include "platform/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/wave_decoder.h"

namespace brelio {

namespace {

constexpr int kRate = kDeviceRate;
constexpr int kChannels = kDeviceChannels;
constexpr const wchar_t* kDefaultSound = L"media/default.wav";
// A synchronous sound never blocks the game longer than its own length and this.
constexpr auto kDrainGrace = std::chrono::milliseconds(1500);

unsigned OpenPlaybackDevice(SDL_AudioSpec& obtained) {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

}  // namespace

SdlSound::SdlSound(std::wstring programFolder) : programFolder_(std::move(programFolder)) {}

void SdlSound::OpenDevice() {
  if (opened_) return;
  opened_ = true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_AudioSpec obtained{};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = OpenPlaybackDevice(obtained);
  // No usable device: the silent driver keeps the timing of every sound.
  if (device_ == 0) OpenOnSilentDriver();
  StartDevice();
}

void SdlSound::OpenOnSilentDriver() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_AudioSpec obtained{};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = OpenPlaybackDevice(obtained);
}

void SdlSound::StartDevice() {
  if (device_ == 0) return;
  bytesPerSecond_ = kRate * kChannels * 2;
  SDL_PauseAudioDevice(device_, 0);
}

void SdlSound::ReleaseDevice() {
  if (device_ == 0) return;
  // SDL's audio part stays started, so the speech library finds the same driver and
  // the device comes back on it.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  released_ = true;
}

void SdlSound::ReopenDevice() {
  if (!released_) return;
  released_ = false;
  SDL_AudioSpec obtained{};
  device_ = OpenPlaybackDevice(obtained);
  // Another program may have taken the device meanwhile: the silent driver stands in,
  // as it does at start-up.
  if (device_ == 0) OpenOnSilentDriver();
  StartDevice();
}

SdlSound::~SdlSound() {
  if (!opened_) return;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::wstring SdlSound::Resolve(const std::wstring& file) const {
  if (file.empty()) return {};
  if (file.front() == L'/') return FileExists(file) ? file : std::wstring{};
  if (FileExists(file)) return file;
  std::wstring beside = programFolder_ + file;
  return FileExists(beside) ? beside : std::wstring{};
}

const std::vector<unsigned char>* SdlSound::Load(const std::wstring& path) {
  if (const auto* cached = cache_.Find(path)) return cached;
  // Read here rather than by SDL, so a named pipe or an endless device in a sound's
  // place is refused instead of blocking the game.
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxWaveFileBytes);
  std::optional<std::vector<unsigned char>> samples = bytes ? DecodeWave(*bytes) : std::nullopt;
  if (!samples) return nullptr;
  return &cache_.Insert(path, std::move(*samples));
}

bool SdlSound::Queue(const std::vector<unsigned char>& samples, unsigned flags) {
  if (device_ == 0) return true;
  SDL_ClearQueuedAudio(device_);
  if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) return false;
  if (flags & kSoundAsync) return true;
  auto length = std::chrono::milliseconds(1000LL * static_cast<long long>(samples.size()) / bytesPerSecond_);
  auto deadline = std::chrono::steady_clock::now() + length + kDrainGrace;
  while (SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool SdlSound::Play(const std::wstring& file, unsigned flags) {
  OpenDevice();
  std::wstring path = Resolve(file);
  const std::vector<unsigned char>* samples = path.empty() ? nullptr : Load(path);
  if (samples == nullptr) {
    if (flags & kSoundNoDefault) return false;
    std::wstring fallback = Resolve(programFolder_ + kDefaultSound);
    samples = fallback.empty() ? nullptr : Load(fallback);
    if (samples == nullptr) return false;
  }
  return Queue(*samples, flags);
}

void SdlSound::Stop() {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

}  // namespace brelio
