/*
 * Checks SharedLibrary, which opens a library only from an absolute path and finds its exported
 * symbols. The tests use the maths library the test binary is linked with, so a real library with
 * a known export, cos, is at hand.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <link.h>

#include <string>

#include "platform/shared_library.h"
#include "platform/text_codec.h"

namespace brelio {
namespace {

// The absolute path of the maths library this test is linked with.
std::wstring MathLibraryPath() {
  // With RTLD_NOLOAD, dlopen returns a handle only if libm is already mapped; otherwise the second
  // call loads it. dlinfo's link map then gives the path the loader used.
  void* handle = dlopen("libm.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) handle = dlopen("libm.so.6", RTLD_NOW);
  link_map* map = nullptr;
  dlinfo(handle, RTLD_DI_LINKMAP, &map);
  // The path is copied out of the link map before dlclose, after which l_name may no longer be
  // valid.
  std::wstring path = Utf8ToWide(map->l_name);
  dlclose(handle);
  return path;
}

TEST(SharedLibrary, LoadsByAbsolutePathAndFindsExports) {
  std::wstring path = MathLibraryPath();
  ASSERT_EQ(path.front(), L'/');
  SharedLibrary library(path);
  ASSERT_TRUE(library.IsLoaded());
  auto* cosine = reinterpret_cast<double (*)(double)>(library.Find("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(library.Find("NoSuchExport"), nullptr);
}

TEST(SharedLibrary, NeverSearchesForARelativeNameOrAMissingFile) {
  // A bare soname, which dlopen could find on its own search path, must be refused, as must a
  // missing file and an empty name. Find on a failed load gives null.
  EXPECT_FALSE(SharedLibrary(L"libm.so.6").IsLoaded());
  EXPECT_FALSE(SharedLibrary(L"/nowhere/Talvox.so").IsLoaded());
  EXPECT_FALSE(SharedLibrary(L"").IsLoaded());
  EXPECT_EQ(SharedLibrary(L"/nowhere/Talvox.so").Find("SpeakExe"), nullptr);
}

}  // namespace
}  // namespace brelio
