#pragma once

// An open file descriptor that closes itself. Header-only, so that the speech module
// uses it without linking the game's code.

#include <unistd.h>

namespace brelio {

class FileDescriptor {
 public:
  // Takes `fd` over; a negative value holds nothing.
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now. False when the close reports an error: for a file just written, its
  // bytes may not have reached the disk.
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace brelio
