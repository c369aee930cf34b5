#include "platform/sound_cache.h"

#include <utility>

namespace brelio {

const SoundCache::Samples* SoundCache::Find(const std::wstring& path) {
  auto found = byPath_.find(path);
  if (found == byPath_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->samples;
}

const SoundCache::Samples& SoundCache::Insert(const std::wstring& path, Samples samples) {
  if (auto found = byPath_.find(path); found != byPath_.end()) Erase(found->second);
  // A converter's buffer is several times the size of the sound it holds in the end:
  // keep a copy of exactly the sound.
  if (samples.capacity() > samples.size()) samples = Samples(samples.begin(), samples.end());
  bytes_ += samples.size();
  entries_.push_front({path, std::move(samples)});
  byPath_[path] = entries_.begin();
  while (bytes_ > budget_ && entries_.size() > 1) Erase(std::prev(entries_.end()));
  return entries_.front().samples;
}

void SoundCache::Erase(Order::iterator entry) {
  bytes_ -= entry->samples.size();
  byPath_.erase(entry->path);
  entries_.erase(entry);
}

}  // namespace brelio
