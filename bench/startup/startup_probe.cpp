// Starts a program on the X display and measures its start-up from outside:
//   mapped_ms   from just before the program is executed to the first top-level window
//               the X server maps;
//   painted_ms  to the first completed paint the program reports on its standard error
//               as a line "first-paint <CLOCK_MONOTONIC nanoseconds>" (the game does so
//               when BRELIO_REPORT_FIRST_PAINT is set); "-" for a program that reports none;
//   cpu_ms      the time the program's main thread ran until then;
//   peak_kb     the program's peak resident memory (VmHWM) a settling time later.
// The program is then ended. One line of figures goes to the standard output.
//
//   startup_probe [--wait map|paint] [--settle MS] [--timeout MS] -- PROGRAM [ARG ...]

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// How long the program's main thread has run, in milliseconds.
double MainThreadCpuMs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long runNs = -1;
  schedstat >> runNs;
  return runNs / 1e6;
}

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

struct Options {
  bool waitForPaint = false;
  int settleMs = 1000;
  int timeoutMs = 30000;
  char** program = nullptr;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--" && i + 1 < argc) {
      options.program = argv + i + 1;
      return options;
    }
    if (i + 1 >= argc) return std::nullopt;
    if (arg == "--wait") options.waitForPaint = std::string_view(argv[++i]) == "paint";
    else if (arg == "--settle") options.settleMs = std::atoi(argv[++i]);
    else if (arg == "--timeout") options.timeoutMs = std::atoi(argv[++i]);
    else return std::nullopt;
  }
  return std::nullopt;
}

// The program's standard error, read as it comes so that the program never blocks on
// it; remembers the first paint it reports.
class ErrorOutput {
 public:
  explicit ErrorOutput(int fd) : fd_(fd) {}
  int Fd() const { return open_ ? fd_ : -1; }
  std::optional<long long> Painted() const { return painted_; }

  void ReadAvailable() {
    char chunk[4096];
    ssize_t got = read(fd_, chunk, sizeof chunk);
    if (got <= 0) {
      open_ = false;
      return;
    }
    pending_.append(chunk, static_cast<std::size_t>(got));
    constexpr std::string_view kTag = "first-paint ";
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      std::string_view line(pending_.data(), end);
      if (line.rfind(kTag, 0) == 0 && !painted_) painted_ = std::atoll(pending_.c_str() + kTag.size());
    }
  }

 private:
  int fd_;
  bool open_ = true;
  std::string pending_;
  std::optional<long long> painted_;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs("usage: startup_probe [--wait map|paint] [--settle MS] [--timeout MS] -- PROGRAM [ARG ...]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("startup_probe: no X display\n", stderr);
    return 2;
  }
  // Every window mapped as a child of the root window is reported to us.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  int errors[2];
  if (pipe(errors) != 0) return 2;
  const long long start = NowNs();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(display));
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    close(errors[1]);
    execvp(options->program[0], options->program);
    _exit(127);
  }
  close(errors[1]);
  ErrorOutput errorOutput(errors[0]);

  std::optional<long long> mapped;
  // Waits up to `ms` for the X server or the program to say something, and takes it in.
  auto takeEvents = [&](int ms) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect && !mapped) mapped = NowNs();
    }
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {errorOutput.Fd(), POLLIN, 0}};
    if (poll(fds, 2, ms) > 0 && (fds[1].revents & (POLLIN | POLLHUP))) errorOutput.ReadAvailable();
  };

  const long long deadline = start + options->timeoutMs * 1'000'000LL;
  auto done = [&] { return options->waitForPaint ? errorOutput.Painted().has_value() : mapped.has_value(); };
  while (!done() && NowNs() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) takeEvents(10);
  const double cpuMs = MainThreadCpuMs(pid);
  if (!done()) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fputs("startup_probe: the program ended or timed out before it was shown\n", stderr);
    return 1;
  }
  // What the program does right after its first picture counts towards its memory too.
  const long long settled = NowNs() + options->settleMs * 1'000'000LL;
  while (NowNs() < settled) takeEvents(10);
  const long peak = PeakKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);

  auto ms = [start](std::optional<long long> at) {
    return at ? std::to_string((*at - start) / 1e6) : std::string("-");
  };
  std::printf("mapped_ms=%s painted_ms=%s cpu_ms=%.1f peak_kb=%ld\n", ms(mapped).c_str(),
              ms(errorOutput.Painted()).c_str(), cpuMs, peak);
  return 0;
}
