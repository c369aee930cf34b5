// Speaks the readings of a question file with espeak-ng's Japanese voice into the voice
// files the game plays for its cards.
// Usage: make_voices <espeak-ng> <source folder> <level 1..4> <question folder> <list file>
// The list file names the voice files written. It tells the build that the voices are
// up to date, and the next run removes the files it names that the question file no
// longer asks for.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/card_voice.h"
#include "game/question_set.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

extern char** environ;

namespace brelio {
namespace {

bool Speak(const std::string& espeak, const std::string& text, const std::string& wavePath) {
  // "--" ends the options, so no reading is ever taken for one.
  const char* argv[] = {espeak.c_str(), "-v", "ja", "-w", wavePath.c_str(), "--", text.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, espeak.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::set<std::string> ReadList(const std::filesystem::path& path) {
  std::set<std::string> names;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.insert(line);
  return names;
}

int Run(const std::string& espeak, const std::string& sourceFolder, int level, const std::filesystem::path& target,
        const std::filesystem::path& listPath) {
  QuestionSet set(Utf8ToWide(sourceFolder + "/"));
  set.LoadLevelQuestions(level - 1);
  const std::string file = WideToUtf8(QuestionFileName(level - 1));
  if (set.File() != QuestionFileName(level - 1)) {
    std::fprintf(stderr, "make_voices: error: cannot read %s/%s\n", sourceFolder.c_str(), file.c_str());
    return 1;
  }
  std::set<std::string> written;
  for (int i = 0; i < kMaxQuestions; ++i) {
    const QuestionRecord& record = set.Questions()[static_cast<std::size_t>(i)];
    if (record.recordId.empty()) continue;  // beyond the file's records
    for (int half = 0; half < 2; ++half) {
      const std::wstring& reading = half == 0 ? record.firstReading : record.secondReading;
      auto name = VoiceFileName(record, half);
      if (!name || reading.empty()) {
        std::fprintf(stderr, "make_voices: warning: %s record %d: %s; no voice file made\n", file.c_str(), i,
                     name ? "empty reading" : "the id or reading holds a path separator or \"..\"");
        continue;
      }
      const std::string utf8Name = WideToUtf8(*name);
      if (!written.insert(utf8Name).second) continue;
      if (!Speak(espeak, WideToUtf8(reading), (target / utf8Name).string())) {
        std::fprintf(stderr, "make_voices: error: %s failed on %s\n", espeak.c_str(), utf8Name.c_str());
        return 1;
      }
    }
  }
  // Voices an earlier version of the file asked for and this one does not.
  for (const std::string& old : ReadList(listPath)) {
    if (!written.contains(old) && StaysInFolder(Utf8ToWide(old))) {
      std::error_code ignored;
      std::filesystem::remove(target / old, ignored);
    }
  }
  std::ofstream list(listPath, std::ios::trunc);
  for (const std::string& name : written) list << name << '\n';
  return list.flush() ? 0 : 1;
}

}  // namespace
}  // namespace brelio

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: make_voices <espeak-ng> <source folder> <level 1..4> <question folder> <list file>\n");
    return 2;
  }
  const int level = brelio::ParseWholeNumber(brelio::Utf8ToWide(argv[3])).value_or(0);
  if (level < 1 || level > 4) {
    std::fprintf(stderr, "make_voices: error: level must be 1 to 4\n");
    return 2;
  }
  std::error_code ignored;
  std::filesystem::create_directories(argv[4], ignored);
  return brelio::Run(argv[1], argv[2], level, argv[4], argv[5]);
}
