/*
 * Keeps one AppState for the whole process, built on first call.
 */
#include "app/app_state.h"

namespace brelio {

AppState& SharedAppState() {
  static AppState state;
  return state;
}

}  // namespace brelio
