#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brelio {

// The game's settings store: named values in sections, read with a default.
class Config {
 public:
  virtual ~Config() = default;
  virtual std::wstring GetString(const std::wstring& section, const std::wstring& entry,
                                 const std::wstring& fallback) const = 0;
  // A value that is missing or not a whole number gives `fallback`.
  virtual int GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const = 0;
  // False when the value could not be stored (a name the file cannot hold, for one).
  virtual bool WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) = 0;
  virtual bool WriteInt(const std::wstring& section, const std::wstring& entry, int value) = 0;
  // Writes the values set so far to the backing store; false on failure.
  virtual bool Flush() = 0;
};

// Settings kept in memory only: for tests (with the order in which values were written),
// and for a game that has nowhere to keep them.
class MemoryConfig : public Config {
 public:
  std::wstring GetString(const std::wstring& section, const std::wstring& entry,
                         const std::wstring& fallback) const override;
  int GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const override;
  bool WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override;
  bool WriteInt(const std::wstring& section, const std::wstring& entry, int value) override;
  bool Flush() override { return true; }

  // "section/entry" of every write, in order.
  const std::vector<std::wstring>& WriteOrder() const { return writeOrder_; }

 private:
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> values_;
  std::vector<std::wstring> writeOrder_;
};

// Settings in an ini-style file at an explicit path (created with its folders when
// first written). An unreadable or unwritable file leaves the game on its defaults, and
// a damaged line gives way to the default of what it held: no content stops the game.
// Flushing changes only the values written through this object, over the file as it is
// then. An empty path keeps the settings in memory only.
std::unique_ptr<Config> OpenSettingsFile(const std::wstring& path);

}  // namespace brelio
