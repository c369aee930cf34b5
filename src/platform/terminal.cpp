/*
 * Reads one line with echo suppressed when standard input is a terminal; an EchoOff object lives
 * only across the getline, so echo comes back on every path out of that block.
 */
#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace brelio {

namespace {

// Turns the terminal's echo off for its lifetime and back on afterwards.
class EchoOff {
 public:
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // ECHONL still echoes the newline, so the cursor moves on after the hidden text.
    quiet.c_lflag |= ECHONL;
    // TCSAFLUSH discards input typed before the prompt, so it cannot join the secret.
    active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

}  // namespace

std::optional<std::string> ReadSecretLine(const std::string& prompt) {
  std::string line;
  if (isatty(STDIN_FILENO)) {
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    EchoOff quiet;
    if (!std::getline(std::cin, line)) return std::nullopt;
  } else if (!std::getline(std::cin, line)) {
    return std::nullopt;
  }
  // A line ended with CRLF, such as "abc\r\n", gives "abc".
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace brelio
