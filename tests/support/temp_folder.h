#pragma once

#include <string>

namespace brelio::testing {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // With a trailing '/'.
  const std::string& Path() const { return path_; }
  std::wstring WidePath() const;
  // Writes a file below the folder (creating sub-folders) and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Points XDG_DATA_HOME and XDG_CONFIG_HOME at fresh temporary folders for a test's
// length, and puts the old values back afterwards.
class ScopedXdgFolders {
 public:
  ScopedXdgFolders();
  ~ScopedXdgFolders();
  const TempFolder& Data() const { return data_; }
  const TempFolder& Config() const { return config_; }

 private:
  TempFolder data_;
  TempFolder config_;
  std::string oldData_;
  std::string oldConfig_;
  bool hadData_ = false;
  bool hadConfig_ = false;
};

}  // namespace brelio::testing
