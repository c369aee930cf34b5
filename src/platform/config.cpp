#include "platform/config.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <cwctype>

#include "platform/data_paths.h"

namespace brelio {

bool ParseWholeNumber(const std::wstring& text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  std::size_t digitsStart = i;
  long long number = 0;
  while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
    number = number * 10 + (text[i] - L'0');
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
    ++i;
  }
  if (i == digitsStart) return false;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  if (i != text.size()) return false;
  if (negative) number = -number;
  if (number > INT_MAX || number < INT_MIN) return false;
  value = static_cast<int>(number);
  return true;
}

std::wstring MemoryConfig::GetString(const std::wstring& section, const std::wstring& entry,
                                     const std::wstring& fallback) const {
  auto it = values_.find({section, entry});
  return it != values_.end() ? it->second : fallback;
}

int MemoryConfig::GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const {
  int value = 0;
  auto it = values_.find({section, entry});
  return it != values_.end() && ParseWholeNumber(it->second, value) ? value : fallback;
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

class FileConfig : public Config {
 public:
  explicit FileConfig(const std::wstring& path) : path_(path) {
    wxLogNull quiet;  // an unreadable file is not an error worth a message: defaults apply
    config_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxString(path), wxEmptyString,
                                             wxCONFIG_USE_LOCAL_FILE);
    config_->SetExpandEnvVars(false);
    // Written only when the game says so: failures are not reported, and a file that
    // cannot be written must not bring up the toolkit's error window on the way out.
    config_->DisableAutoSave();
  }

  std::wstring GetString(const std::wstring& section, const std::wstring& entry,
                         const std::wstring& fallback) const override {
    wxString value;
    if (!config_->Read(Key(section, entry), &value)) return fallback;
    return value.ToStdWstring();
  }

  int GetInt(const std::wstring& section, const std::wstring& entry, int fallback) const override {
    wxString text;
    int value = 0;
    if (!config_->Read(Key(section, entry), &text)) return fallback;
    return ParseWholeNumber(text.ToStdWstring(), value) ? value : fallback;
  }

  bool WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override {
    return config_->Write(Key(section, entry), wxString(value));
  }

  bool WriteInt(const std::wstring& section, const std::wstring& entry, int value) override {
    return config_->Write(Key(section, entry), static_cast<long>(value));
  }

  bool Flush() override {
    wxLogNull quiet;
    MakeFolders(wxFileName(wxString(path_)).GetPath().ToStdWstring());
    return config_->Flush();
  }

 private:
  static wxString Key(const std::wstring& section, const std::wstring& entry) {
    return "/" + wxString(section) + "/" + wxString(entry);
  }

  std::wstring path_;
  std::unique_ptr<wxFileConfig> config_;
};

}  // namespace

std::unique_ptr<Config> OpenSettingsFile(const std::wstring& path) { return std::make_unique<FileConfig>(path); }

}  // namespace brelio
