// The SDL functions the game calls. SDL brings PulseAudio, ALSA and a dozen codec
// libraries with it: it is loaded when the sound device is opened (after the first
// paint, or by the first sound), not when the program starts.
#include <SDL.h>

#include "platform/deferred_library.h"

namespace {
// The handle is a function-local static, so LoadDeferredLibrary runs only at the first call of a
// function below, never at start-up. C++ initialises it once even when threads arrive together,
// and every later call returns whatever that first load gave, without loading again.
void* SdlLibrary() {
  static void* const library = brelio::LoadDeferredLibrary(BRELIO_SDL_LIBRARY);
  return library;
}
}  // namespace

// Each entry gives the library accessor, the return type and the SDL function's name. Next comes a
// value matching SDL's own failure result for that function (SDL_FALSE, -1, 0 or nullptr, left
// blank for void functions), then the parameter list and the arguments passed on. The list covers
// each SDL call that SdlSound makes. An SDL call added to the sound code belongs here too, with
// parameters copied from its declaration in SDL.h.
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_bool, SDL_SetHint, SDL_FALSE, (const char* name, const char* value),
                         (name, value))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_bool, SDL_SetHintWithPriority, SDL_FALSE,
                         (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, int, SDL_InitSubSystem, -1, (Uint32 flags), (flags))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, void, SDL_QuitSubSystem, , (Uint32 flags), (flags))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_AudioDeviceID, SDL_OpenAudioDevice, 0,
                         (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                          int allowed_changes),
                         (device, iscapture, desired, obtained, allowed_changes))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, void, SDL_CloseAudioDevice, , (SDL_AudioDeviceID dev), (dev))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, void, SDL_PauseAudioDevice, , (SDL_AudioDeviceID dev, int pause_on),
                         (dev, pause_on))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, int, SDL_QueueAudio, -1, (SDL_AudioDeviceID dev, const void* data, Uint32 len),
                         (dev, data, len))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, void, SDL_ClearQueuedAudio, , (SDL_AudioDeviceID dev), (dev))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, Uint32, SDL_GetQueuedAudioSize, 0, (SDL_AudioDeviceID dev), (dev))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_RWops*, SDL_RWFromFile, nullptr, (const char* file, const char* mode),
                         (file, mode))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_RWops*, SDL_RWFromConstMem, nullptr, (const void* mem, int size),
                         (mem, size))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, SDL_AudioSpec*, SDL_LoadWAV_RW, nullptr,
                         (SDL_RWops* src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf, Uint32* audio_len),
                         (src, freesrc, spec, audio_buf, audio_len))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, void, SDL_FreeWAV, , (Uint8* audio_buf), (audio_buf))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, int, SDL_BuildAudioCVT, -1,
                         (SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                          SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
                         (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
BRELIO_DEFERRED_FUNCTION(SdlLibrary, int, SDL_ConvertAudio, -1, (SDL_AudioCVT* cvt), (cvt))
