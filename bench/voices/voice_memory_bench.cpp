// Plays every voice of the question files through the game's real sound layer and
// reports the process's memory before and after: a long game must not make the game
// grow. Run it with SDL's silent driver (SDL_AUDIODRIVER=dummy); the voices are played
// asynchronously, each replacing the one before, as a quick player's clicks do.
//
//   voice_memory_bench [PROGRAM_FOLDER] [1|2|3|4|all]     (default: the built game, all)

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "game/card_voice.h"
#include "game/game_session.h"
#include "game/question_set.h"
#include "platform/file_io.h"
#include "platform/sdl_sound.h"
#include "platform/text_codec.h"

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
  }
  return -1;
}

void Report(const char* when, int voices) {
  std::printf("%-24s voices played %4d   resident %7.1f MB   peak %7.1f MB\n", when, voices, StatusKb("VmRSS") / 1024.0,
              StatusKb("VmHWM") / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::wstring programFolder = brelio::Utf8ToWide(argc > 1 ? argv[1] : BRELIO_PROGRAM_DIR) + L"/";
  const std::string which = argc > 2 ? argv[2] : "all";
  int first = 1, last = 4;
  if (which != "all") first = last = std::atoi(which.c_str());
  if (first < 1 || last > 4) {
    std::fputs("usage: voice_memory_bench [PROGRAM_FOLDER] [1|2|3|4|all]\n", stderr);
    return 2;
  }

  brelio::SdlSound sound(programFolder);
  sound.OpenDevice();
  brelio::QuestionSet questions(brelio::QuestionFolderOf(programFolder));
  Report("device open", 0);

  int played = 0;
  std::set<std::wstring> seen;  // a set keeps the records a shorter file does not overwrite
  for (int level = first; level <= last; ++level) {
    questions.LoadLevelQuestions(level - 1);
    for (const brelio::QuestionRecord& record : questions.Questions()) {
      if (record.recordId.empty()) continue;
      for (int half = 0; half < 2; ++half) {
        std::optional<std::wstring> name = brelio::VoiceFileName(record, half);
        const std::wstring path = name ? questions.Folder() + *name : std::wstring();
        if (path.empty() || !brelio::FileExists(path) || !seen.insert(path).second) continue;
        if (sound.Play(path, brelio::kSoundAsync | brelio::kSoundNoDefault)) ++played;
      }
    }
    Report(("after question file " + std::to_string(level)).c_str(), played);
  }
  sound.Stop();
  return played > 0 ? 0 : 1;
}
