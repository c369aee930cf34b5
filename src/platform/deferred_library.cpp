/*
 * Opens libraries with all symbols bound now and kept local; a null handle finds nothing.
 */
#include "platform/deferred_library.h"

#include <dlfcn.h>

namespace brelio {

void* LoadDeferredLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

void* FindInLibrary(void* library, const char* name) { return library != nullptr ? dlsym(library, name) : nullptr; }

}  // namespace brelio
