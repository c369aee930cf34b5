#pragma once

#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace brelio::testing {

// A named pipe standing where a data file should be: opening it for reading waits for a
// writer that never comes.
class NamedPipe {
 public:
  NamedPipe(const TempFolder& folder, const std::string& name);
  const std::string& Path() const { return path_; }
  std::wstring WidePath() const;

  // Runs `read`, which should refuse the pipe at once. When it still waits after a few
  // seconds, a writer opens and closes the pipe so that the read ends, and the answer is
  // false.
  bool ReturnsWithoutAWriter(const std::function<void()>& read) const;

 private:
  std::string path_;
};

}  // namespace brelio::testing
