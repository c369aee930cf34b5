#pragma once

#include <vector>

namespace brelio::tools {

// One component of a note's timbre: a frequency ratio to the note's pitch and its level.
struct Partial {
  double ratio;
  double level;
};

// A note that rises over `attack` seconds, dies away with the time constant `decay` and
// fades out smoothly over the last `release` seconds of its `length`, so it starts and
// ends at silence.
struct Note {
  double start;
  double length;
  double frequency;
  double level;
  double attack;
  double decay;
  double release;
  std::vector<Partial> partials;
};

// Adds the note into `samples`, growing the buffer when the note ends beyond it.
void AddNote(std::vector<double>& samples, int sampleRate, const Note& note);

// Scales the samples so that the loudest one reaches `peak`.
void Normalise(std::vector<double>& samples, double peak);

}  // namespace brelio::tools
