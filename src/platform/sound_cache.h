#pragma once

// The converted samples of the sounds played lately, so that a sound heard again (a
// card's voice, the match chime) starts at once. The cache is bounded: beyond its budget
// the sounds played longest ago are dropped, so its memory stays flat however long the
// game is played.

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace brelio {

class SoundCache {
 public:
  using Samples = std::vector<unsigned char>;

  // About two deals' worth of voices and the effect sounds.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{4} << 20;

  explicit SoundCache(std::size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

  // The samples kept for `path`, now the most recently used; null when none are kept.
  const Samples* Find(const std::wstring& path);
  // Keeps `samples` for `path` (exactly their size, no spare capacity) and drops the
  // least recently used others while the budget is exceeded; the new ones always stay
  // until the next insertion.
  const Samples& Insert(const std::wstring& path, Samples samples);

  std::size_t Count() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::wstring path;
    Samples samples;
  };
  using Order = std::list<Entry>;  // most recently used first

  void Erase(Order::iterator entry);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  Order entries_;
  std::map<std::wstring, Order::iterator> byPath_;
};

}  // namespace brelio
