/*
 * Hands out one process-wide generator, created unseeded on first call.
 */
#include "platform/crt_random.h"

namespace brelio {

CrtRandom& SharedRandom() {
  static CrtRandom generator;
  return generator;
}

}  // namespace brelio
