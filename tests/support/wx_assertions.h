#pragma once

#include <string>
#include <vector>

namespace brelio::testing {

// Collects the toolkit's failed checks while it lives, instead of letting them open a
// window or end the program.
class WxAssertions {
 public:
  WxAssertions();
  ~WxAssertions();
  WxAssertions(const WxAssertions&) = delete;
  WxAssertions& operator=(const WxAssertions&) = delete;

  // "file:line condition message" of each check that failed.
  static const std::vector<std::string>& Failed();
  static void Clear();
};

}  // namespace brelio::testing
