#include "speech/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_descriptor.h"

extern char** environ;

namespace talvox {

namespace {

using brelio::FileDescriptor;

// The input lives in an anonymous memory file: the child reads it at its own pace and
// the caller never writes to a pipe whose reader may have gone (which would raise
// SIGPIPE in the game).
int InputFile(std::string_view input) {
  int fd = memfd_create("talvox-input", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (std::size_t done = 0; done < input.size();) {
    ssize_t n = write(fd, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

pid_t Spawn(const std::vector<std::string>& argv, int input, int output, int errors) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  // The child starts with default signal handling, whatever the game has set up.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Reads until end of file; false on timeout, overflow or error.
bool ReadAll(int fd, std::chrono::steady_clock::time_point deadline, std::size_t limit, std::string& out) {
  char buffer[65536];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (out.size() + static_cast<std::size_t>(n) > limit) return false;
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

// Waits for the child; true when it ended with status 0. A child that someone else has
// already reaped counts as a success: its output was read to the end.
bool Reap(pid_t pid) {
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, 0) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (errno != EINTR) return errno == ECHILD;
  }
}

}  // namespace

std::optional<std::string> RunProgram(const std::vector<std::string>& argv, std::string_view input,
                                      std::chrono::milliseconds timeout, std::size_t outputLimit) {
  if (argv.empty()) return std::nullopt;
  FileDescriptor in(InputFile(input));
  FileDescriptor errors(open("/dev/null", O_WRONLY | O_CLOEXEC));
  int pipeEnds[2];
  if (in.Get() < 0 || errors.Get() < 0 || pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  FileDescriptor readEnd(pipeEnds[0]);
  FileDescriptor writeEnd(pipeEnds[1]);
  pid_t pid = Spawn(argv, in.Get(), writeEnd.Get(), errors.Get());
  writeEnd.Close();
  if (pid < 0) return std::nullopt;
  std::string output;
  const bool complete = ReadAll(readEnd.Get(), std::chrono::steady_clock::now() + timeout, outputLimit, output);
  if (!complete) kill(pid, SIGKILL);
  const bool succeeded = Reap(pid);
  if (!complete || !succeeded) return std::nullopt;
  return output;
}

}  // namespace talvox
