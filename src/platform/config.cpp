#include "platform/config.h"

#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "platform/ascii_case.h"
#include "platform/data_paths.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace brelio {

std::wstring MemoryConfig::GetString(const std::wstring& section, const std::wstring& entry,
                                     const std::wstring& fallback) const {
  auto it = values_.find({section, entry});
  return it != values_.end() ? it->second : fallback;
}

int MemoryConfig::GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const {
  auto it = values_.find({section, entry});
  return it != values_.end() ? ParseWholeNumber(it->second).value_or(fallback) : fallback;
}

bool MemoryConfig::WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) {
  values_[{section, entry}] = value;
  writeOrder_.push_back(section + L"/" + entry);
  return true;
}

bool MemoryConfig::WriteInt(const std::wstring& section, const std::wstring& entry, int value) {
  return WriteString(section, entry, std::to_wstring(value));
}

namespace {

// A settings file is a few hundred bytes. The settings library takes time that grows
// with the square of a file's sections, so a much larger file is refused unread.
constexpr std::size_t kMaxSettingsBytes = std::size_t{64} << 10;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring_view Trimmed(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A section or entry name as the settings library reads it: a backslash takes the next
// character as it is.
std::wstring Unescaped(std::wstring_view name) {
  std::wstring plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == L'\\' && ++i == name.size()) break;
    plain += name[i];
  }
  return plain;
}

// Names the game writes: printable ASCII, no path separator, not a path step. Anything
// else the settings library might read as a path, a locked entry or nothing at all.
bool IsPlainName(std::wstring_view name) {
  if (Trimmed(name).empty() || name == L"." || name == L".." || name.front() == L'!') return false;
  for (wchar_t c : name)
    if (c < 0x20 || c > 0x7E || c == L'/') return false;
  return true;
}

// The end of a name that runs up to `stop`, or npos when the line has no such end; a
// backslash hides the character after it.
std::size_t NameEnd(std::wstring_view line, std::size_t from, wchar_t stop) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == stop) return i;
    if (line[i] == L'\\') ++i;
  }
  return std::wstring_view::npos;
}

// The section name that a header line "[name]" opens (what follows "]" is ignored), or
// nothing when the line is no such header.
std::optional<std::wstring> SectionOf(std::wstring_view line) {
  const std::size_t close = NameEnd(line, 1, L']');
  if (close == std::wstring_view::npos) return std::nullopt;
  std::wstring name = Unescaped(line.substr(1, close - 1));
  if (!IsPlainName(name)) return std::nullopt;
  return name;
}

bool IsEntry(std::wstring_view line) {
  const std::size_t equals = NameEnd(line, 0, L'=');
  return equals != std::wstring_view::npos && IsPlainName(Trimmed(Unescaped(line.substr(0, equals))));
}

// The settings text with every line left out that the settings library would stop at
// (with an assertion, in a window) or misread: headers that are not "[name]" with a
// plain name, entries without a plain name, lines with control characters, and what
// stands under a broken header. A section opened twice (the library ignores letter
// case) is joined into one, keeping all its entries in their order.
wxString CleanSettingsText(std::string_view bytes) {
  std::wstring text = Utf8ToWide(bytes);
  if (!text.empty() && text.front() == 0xFEFF) text.erase(0, 1);
  std::vector<std::wstring> sections(1);  // the lines of each; the first before any header
  std::map<std::wstring, std::size_t> sectionOfName;  // by the name with its letters folded
  std::size_t current = 0;
  bool inBrokenSection = false;
  std::wstring_view rest = text;
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find_first_of(L"\r\n");
    const std::wstring_view line = Trimmed(rest.substr(0, lineEnd));
    rest = lineEnd == std::wstring_view::npos ? std::wstring_view() : rest.substr(lineEnd + 1);
    const bool control = std::any_of(line.begin(), line.end(), [](wchar_t c) { return c < 0x20 && c != L'\t'; });
    if (line.empty() || control) continue;
    if (line.front() == L'[') {
      const std::optional<std::wstring> name = SectionOf(line);
      inBrokenSection = !name;
      if (!name) continue;
      const auto [found, isNew] = sectionOfName.try_emplace(AsciiLowered(*name), sections.size());
      // The header as it stands, without what follows its "]".
      if (isNew) sections.push_back(std::wstring(line.substr(0, NameEnd(line, 1, L']') + 1)) + L"\n");
      current = found->second;
    } else if (!inBrokenSection && (line.front() == L';' || line.front() == L'#' || IsEntry(line))) {
      sections[current].append(line).append(L"\n");
    }
  }
  std::wstring clean;
  for (const std::wstring& section : sections) clean += section;
  return wxString(clean);
}

std::unique_ptr<wxFileConfig> ParsedSettings(std::string_view bytes) {
  wxLogNull quiet;  // what cannot be read takes its default without a word
  wxStringInputStream stream(CleanSettingsText(bytes));
  auto config = std::make_unique<wxFileConfig>(stream);
  config->SetExpandEnvVars(false);
  return config;
}

wxString Key(const std::wstring& section, const std::wstring& entry) {
  return "/" + wxString(section) + "/" + wxString(entry);
}

// Settings in an ini-style file. The file is read once; writing it starts from the file
// as it is then and changes only the values this object wrote, so values that another
// program wrote in between (the owner's password command while the game runs) survive.
class FileConfig : public Config {
 public:
  explicit FileConfig(const std::wstring& path) : path_(path) {
    std::optional<std::string> bytes = ReadWholeFile(path_, kMaxSettingsBytes);
    config_ = ParsedSettings(bytes ? *bytes : std::string());
  }

  std::wstring GetString(const std::wstring& section, const std::wstring& entry,
                         const std::wstring& fallback) const override {
    wxString value;
    if (!config_->Read(Key(section, entry), &value)) return fallback;
    return value.ToStdWstring();
  }

  int GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const override {
    wxString text;
    if (!config_->Read(Key(section, entry), &text)) return fallback;
    return ParseWholeNumber(text.ToStdWstring()).value_or(fallback);
  }

  bool WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override {
    if (!IsPlainName(section) || !IsPlainName(entry)) return false;
    written_[{section, entry}] = value;
    return config_->Write(Key(section, entry), wxString(value));
  }

  bool WriteInt(const std::wstring& section, const std::wstring& entry, int value) override {
    return WriteString(section, entry, std::to_wstring(value));
  }

  bool Flush() override {
    if (written_.empty()) return true;
    std::optional<std::string> bytes = ReadWholeFile(path_, kMaxSettingsBytes);
    // A file that is there but cannot be read is not replaced by one that lacks its values.
    if (!bytes && access(WideToUtf8(path_).c_str(), F_OK) == 0) return false;
    std::unique_ptr<wxFileConfig> current = ParsedSettings(bytes ? *bytes : std::string());
    for (const auto& [key, value] : written_) current->Write(Key(key.first, key.second), wxString(value));
    wxMemoryOutputStream out;
    if (!current->Save(out, wxConvUTF8)) return false;
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    MakeFolders(wxFileName(wxString(path_)).GetPath().ToStdWstring());
    if (!WriteFileAtomically(path_, text)) return false;
    written_.clear();
    return true;
  }

 private:
  std::wstring path_;
  std::unique_ptr<wxFileConfig> config_;
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> written_;
};

}  // namespace

std::unique_ptr<Config> OpenSettingsFile(const std::wstring& path) {
  // Without a place for the file the settings live as long as the program.
  if (path.empty()) return std::make_unique<MemoryConfig>();
  return std::make_unique<FileConfig>(path);
}

}  // namespace brelio
