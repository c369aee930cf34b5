/*
 * Makes a FIFO in a temporary folder and checks that a read of it gives up instead of blocking;
 * the read runs on its own thread.
 */
#include "support/named_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/text_codec.h"

namespace brelio::testing {

NamedPipe::NamedPipe(const TempFolder& folder, const std::string& name) : path_(folder.Path() + name) {
  mkfifo(path_.c_str(), 0600);
}

std::wstring NamedPipe::WidePath() const { return Utf8ToWide(path_); }

bool NamedPipe::ReturnsWithoutAWriter(const std::function<void()>& read) const {
  std::future<void> done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  // Writers come and go until the reader has seen the end of the pipe.
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    // A non-blocking open for writing fails while no reader holds the pipe, so it succeeds only
    // once the stuck read has opened it, and the close then gives that reader end of file.
    if (writer >= 0) close(writer);
  }
  return false;
}

}  // namespace brelio::testing
