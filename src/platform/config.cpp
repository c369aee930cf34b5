#include "platform/config.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "platform/data_paths.h"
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
    if (!config_->Read(Key(section, entry), &text)) return fallback;
    return ParseWholeNumber(text.ToStdWstring()).value_or(fallback);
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
