#pragma once

#include <cstdint>

namespace brelio {

// The private request the board's on-board menu, the points dialog and the ranking
// dialog send to the frame or the board. It is a synchronous call: the request has run
// to its end when it returns. Every handler returns 0.
constexpr int WM_GAME_REQUEST = 1034;  // the window message it stood for: WM_USER + 10

enum GameRequestCode : int {
  REQ_MENU_COMMAND = 1010,  // param: a command id; the frame runs it as the menu would
  REQ_COURT_CARD = 1012,    // param: 0; the frame draws a random court card over the board
  REQ_SPEAK = 1013,         // param: a const wchar_t* text; the board reads it aloud
};

class GameRequestTarget {
 public:
  virtual ~GameRequestTarget() = default;
  virtual int OnGameRequest(int code, std::intptr_t param) = 0;
};

inline int SendMenuCommand(GameRequestTarget& target, int commandId) {
  return target.OnGameRequest(REQ_MENU_COMMAND, commandId);
}
inline int SendCourtCardRequest(GameRequestTarget& target) { return target.OnGameRequest(REQ_COURT_CARD, 0); }
inline int SendSpeakRequest(GameRequestTarget& target, const wchar_t* text) {
  return target.OnGameRequest(REQ_SPEAK, reinterpret_cast<std::intptr_t>(text));
}

}  // namespace brelio
