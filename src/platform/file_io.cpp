#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/text_codec.h"

namespace brelio {

namespace {
bool WriteAll(int fd, const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    auto written = write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}
}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  std::ifstream in(WideToUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool WriteFileAtomically(const std::wstring& path, const std::string& bytes) {
  std::string target = WideToUtf8(path);
  std::string temporary = target + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  fchmod(fd, 0644);
  bool ok = WriteAll(fd, bytes);
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool WriteFreshPrivateFile(const std::wstring& path, const std::string& bytes) {
  std::string target = WideToUtf8(path);
  if (unlink(target.c_str()) != 0 && errno != ENOENT) return false;
  // O_EXCL with O_CREAT refuses any entry that is back at the path by now, a
  // symbolic link included, instead of following it.
  int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return false;
  // A strict creation mask could take away the owner's own read permission, which
  // whoever reads the file back needs.
  bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  if (!ok) unlink(target.c_str());
  return ok;
}

bool RemoveFile(const std::wstring& path) { return unlink(WideToUtf8(path).c_str()) == 0; }

bool FileExists(const std::wstring& path) {
  struct stat info {};
  return stat(WideToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace brelio
