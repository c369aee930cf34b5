/*
 * Loads a library by absolute path through dlopen; Find and the destructor check the handle, so a
 * failed load gives only nulls.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/text_codec.h"

namespace brelio {

SharedLibrary::SharedLibrary(const std::wstring& absolutePath) {
  if (absolutePath.empty() || absolutePath.front() != L'/') return;
  // RTLD_NOW makes unresolved symbols fail the load here rather than at a later call.
  handle_ = dlopen(WideToUtf8(absolutePath).c_str(), RTLD_NOW | RTLD_LOCAL);
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* SharedLibrary::Find(const char* exportName) const {
  return handle_ != nullptr ? dlsym(handle_, exportName) : nullptr;
}

}  // namespace brelio
