#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/toolkit_start.h"

namespace brelio {
namespace {

// The programs the game opens (the manual's viewer, a browser) must not inherit the
// switch that turns off OpenGL for the game; a user's own setting is never touched.
TEST(ToolkitStart, OpenGlProbeIsOffOnlyWhileTheToolkitStarts) {
  unsetenv("GDK_GL");
  SkipOpenGlProbe();
  ASSERT_NE(std::getenv("GDK_GL"), nullptr);
  EXPECT_EQ(std::string(std::getenv("GDK_GL")), "disable");
  RestoreEnvironmentAfterToolkitStart();
  EXPECT_EQ(std::getenv("GDK_GL"), nullptr);

  setenv("GDK_GL", "always", 1);
  SkipOpenGlProbe();
  RestoreEnvironmentAfterToolkitStart();
  ASSERT_NE(std::getenv("GDK_GL"), nullptr);
  EXPECT_EQ(std::string(std::getenv("GDK_GL")), "always");
  unsetenv("GDK_GL");
}

}  // namespace
}  // namespace brelio
