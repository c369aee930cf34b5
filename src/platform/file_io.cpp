#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/file_descriptor.h"
#include "platform/text_codec.h"

namespace brelio {

namespace {

// A temporary is the file's name, this mark and six letters or digits.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
// A save takes far less than this; a younger temporary may be another running copy's.
constexpr std::time_t kStaleSeconds = 60;

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsTemporaryOf(const std::string& entry, const std::string& fileName) {
  const std::string prefix = fileName + kTemporaryMark;
  if (entry.size() != prefix.size() + kTemporaryLetters || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (!IsLetterOrDigit(entry[i])) return false;
  return true;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, fileName)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime >= kStaleSeconds) {
      unlink(path.c_str());
    }
  }
  closedir(dir);
}

std::string TemporaryName(const std::string& target, unsigned attempt) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seed ^= (static_cast<std::uint64_t>(getpid()) << 32) + attempt * 0x9E3779B97F4A7C15ULL;
  std::string name = target + kTemporaryMark;
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
    name += kLetters[seed % (sizeof(kLetters) - 1)];
    seed /= sizeof(kLetters) - 1;
  }
  return name;
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const auto written = write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a rename in `folder` survive a power cut. Some file systems cannot sync a
// folder; the file itself is in place then all the same.
void SyncFolder(const std::string& folder) {
  FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) fsync(dir.Get());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path, std::size_t maxBytes) {
  // Opened without waiting: a named pipe would otherwise block until someone writes to it.
  FileDescriptor file(open(WideToUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return std::nullopt;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes) return std::nullopt;
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const auto got = read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    // The file may have grown since it was measured.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    content.append(chunk, static_cast<std::size_t>(got));
  }
  return content;
}

bool WriteFileAtomically(const std::wstring& path, const std::string& bytes) {
  if (path.empty()) return false;
  const std::string target = WideToUtf8(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  RemoveStaleTemporaries(folder, target.substr(slash == std::string::npos ? 0 : slash + 1));

  struct stat old {};
  const bool hadFile = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryName(target, attempt);
    // Created as any new file is, so the umask decides its permissions.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  FileDescriptor file(fd);
  bool ok = !hadFile || fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = file.Close() && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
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
