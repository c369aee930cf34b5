/*
 * Reads a speech request from a wide-character path. The path is encoded to UTF-8 one character at
 * a time. The file is opened without waiting, and it is read only if fstat shows a regular file of
 * bounded size. The content is cut at its first NUL.
 */
#include "speech/request_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "speech/utf8.h"

namespace talvox {

namespace {

// A request holds at most 4095 characters, each at most a few bytes even when written
// as an entity, inside two short tag lines.
constexpr off_t kLargestRequest = 256 * 1024;

std::optional<std::string> NarrowPath(const wchar_t* path) {
  if (path == nullptr || *path == L'\0') return std::nullopt;
  std::string narrow;
  for (const wchar_t* p = path; *p != L'\0'; ++p) {
    // One character that AppendUtf8 refuses makes the whole path fail.
    if (!AppendUtf8(narrow, static_cast<char32_t>(*p))) return std::nullopt;
  }
  return narrow;
}

}  // namespace

std::optional<std::string> ReadRequestFile(const wchar_t* path) {
  std::optional<std::string> narrow = NarrowPath(path);
  if (!narrow) return std::nullopt;
  // O_NONBLOCK keeps the open itself from waiting on a FIFO, which the regular-file check then
  // rejects.
  int fd = open(narrow->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> content;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestRequest) {
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A short read stops the loop, and the bytes read so far are kept.
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    // find gives npos without a NUL, so min keeps the whole content.
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    content = std::move(bytes);
  }
  close(fd);
  return content;
}

}  // namespace talvox
