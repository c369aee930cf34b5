#pragma once

#include <string>

namespace brelio {

// A shared library loaded by absolute path (never searched for), unloaded when the
// object goes.
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::wstring& absolutePath);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  // The address of an export, or null.
  void* Find(const char* exportName) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace brelio
