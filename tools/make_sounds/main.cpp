// Synthesises the game's effect sounds into the program folder:
//   media/chimes.wav   a bright two-note chime for a matched pair
//   media/chord.wav    a low, dull chord for a miss
//   Eomede.wav         a short brass fanfare for a solved tile board
//   media/default.wav  a neutral ding, played when a sound file is missing
// Usage: make_sounds <program folder>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tone.h"
#include "wave_file.h"

namespace brelio::tools {
namespace {

constexpr int kRate = 44100;
constexpr double kPeak = 0.7;  // leaves headroom below full scale

// Bell-like: the strong inharmonic overtones of a struck metal bar.
const std::vector<Partial> kBell = {{1.0, 1.0}, {2.0, 0.35}, {2.76, 0.25}, {5.4, 0.08}};
// Brass-like: a full row of harmonics.
const std::vector<Partial> kBrass = {{1, 1.0}, {2, 0.7}, {3, 0.5}, {4, 0.3}, {5, 0.18}, {6, 0.1}};
// Soft and round: few harmonics, for the low chord.
const std::vector<Partial> kMellow = {{1, 1.0}, {2, 0.45}, {3, 0.2}, {4, 0.08}};

std::vector<double> Render(const std::vector<Note>& notes) {
  std::vector<double> samples;
  for (const Note& note : notes) AddNote(samples, kRate, note);
  Normalise(samples, kPeak);
  return samples;
}

std::vector<double> Chime() {
  return Render({
      {0.00, 0.42, 1046.50, 1.0, 0.004, 0.16, 0.05, kBell},  // C6
      {0.08, 0.42, 1567.98, 0.9, 0.004, 0.16, 0.05, kBell},  // G6
  });
}

std::vector<double> Chord() {
  // A diminished chord low in the bass: it sounds like "not quite".
  std::vector<Note> notes;
  for (double frequency : {110.00, 130.81, 155.56}) notes.push_back({0.0, 0.5, frequency, 1.0, 0.02, 0.35, 0.12, kMellow});
  return Render(notes);
}

std::vector<double> Fanfare() {
  auto brass = [](double start, double length, double frequency, double level) {
    return Note{start, length, frequency, level, 0.02, 2.0, 0.05, kBrass};
  };
  std::vector<Note> notes = {
      brass(0.00, 0.12, 392.00, 0.8),  // G4, three quick notes
      brass(0.13, 0.12, 392.00, 0.8),
      brass(0.26, 0.12, 392.00, 0.8),
      brass(0.40, 0.34, 523.25, 0.9),  // C5
      brass(0.78, 0.14, 659.25, 0.85),  // E5
  };
  for (double frequency : {523.25, 659.25, 783.99, 1046.50}) {  // a held C major chord
    Note held = brass(0.95, 0.80, frequency, 0.6);
    held.decay = 1.2;
    held.release = 0.3;
    notes.push_back(held);
  }
  return Render(notes);
}

std::vector<double> Ding() { return Render({{0.0, 0.35, 880.0, 1.0, 0.004, 0.10, 0.05, kBell}}); }

}  // namespace
}  // namespace brelio::tools

int main(int argc, char** argv) {
  using namespace brelio::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <program folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder / "media", error);
  const struct {
    const char* name;
    std::vector<double> samples;
  } sounds[] = {
      {"media/chimes.wav", Chime()},
      {"media/chord.wav", Chord()},
      {"Eomede.wav", Fanfare()},
      {"media/default.wav", Ding()},
  };
  for (const auto& sound : sounds) {
    const std::string path = (folder / sound.name).string();
    if (!WriteWaveFile(path, sound.samples, kRate)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
