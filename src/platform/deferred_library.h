#pragma once

// Functions of a system library that the program calls without linking the library: the
// library (with everything it depends on) is loaded on the first call of any of them, so
// that start-up does not wait for libraries the first picture does not need. Each
// function is defined under its own name and forwards to the real one; when the library
// cannot be loaded it fails the way the library itself reports a failure.
//
//   BRELIO_DEFERRED_FUNCTION(SdlLibrary, int, SDL_InitSubSystem, -1, (Uint32 flags), (flags))

namespace brelio {

// The handle of the library `soname` (looked for where the dynamic linker would look for
// a linked library), loaded on the first call; null when it cannot be loaded.
void* LoadDeferredLibrary(const char* soname);
// The address of `name` in `library`, or null.
void* FindInLibrary(void* library, const char* name);

}  // namespace brelio

// `library` names a function returning the library's handle. The real function is
// looked up once; `failure` is returned (nothing for a void function) without it.
#define BRELIO_DEFERRED_FUNCTION(library, result, name, failure, params, args)                 \
  result name params {                                                                         \
    static auto* const real = reinterpret_cast<decltype(&name)>(brelio::FindInLibrary(library(), #name)); \
    if (real == nullptr) return failure;                                                       \
    return real args;                                                                          \
  }
