/*
 * Builds effect sounds by mixing notes into one sample buffer. AddNote writes each note at its
 * start offset, summing its partials and shaping them with an envelope. Normalise then scales the
 * finished mix, so it runs after every note has been added.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelio::tools {

namespace {

// Rises from 0 to 1 along half a cosine wave as x goes from 0 to 1.
double SmoothStep(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

}  // namespace

void AddNote(std::vector<double>& samples, int sampleRate, const Note& note) {
  // Example: a start of 0.08 s at 44100 Hz gives sample 3528.
  const auto first = static_cast<std::size_t>(std::lround(note.start * sampleRate));
  const auto count = static_cast<std::size_t>(std::lround(note.length * sampleRate));
  // New samples are zero, so a later or longer note extends the buffer and overlapping notes add
  // up.
  if (samples.size() < first + count) samples.resize(first + count, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // The envelope multiplies a rise, an exponential fall and a closing fade, each between 0 and
    // 1.
    const double envelope = SmoothStep(t / note.attack) * std::exp(-t / note.decay) *
                            SmoothStep((note.length - t) / note.release);
    double wave = 0.0;
    for (const Partial& p : note.partials) {
      const double frequency = note.frequency * p.ratio;
      // Partials at or above half the sample rate are skipped.
      if (frequency < sampleRate / 2.0) wave += p.level * std::sin(2.0 * std::numbers::pi * frequency * t);
    }
    samples[first + i] += note.level * envelope * wave;
  }
}

void Normalise(std::vector<double>& samples, double peak) {
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  // An all-silent buffer is left alone, avoiding division by zero.
  if (loudest <= 0.0) return;
  for (double& s : samples) s *= peak / loudest;
}

}  // namespace brelio::tools
