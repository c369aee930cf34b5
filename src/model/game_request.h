#pragma once

#include <string>
#include <variant>

namespace brelio {

// The requests that the board's on-board menu, the points dialog and the ranking dialog
// send to the frame or the board. Each is a synchronous call: the request has run to its
// end when it returns. Every handler returns 0.

// The frame runs a command id as the menu would.
struct MenuCommandRequest {
  int commandId = 0;
};
// The frame draws a random court card over the board.
struct CourtCardRequest {};
// The board reads a text aloud.
struct SpeakRequest {
  std::wstring text;
};

using GameRequest = std::variant<MenuCommandRequest, CourtCardRequest, SpeakRequest>;

class GameRequestTarget {
 public:
  virtual ~GameRequestTarget() = default;
  virtual int OnGameRequest(const GameRequest& request) = 0;
};

inline int SendMenuCommand(GameRequestTarget& target, int commandId) {
  return target.OnGameRequest(MenuCommandRequest{commandId});
}
inline int SendCourtCardRequest(GameRequestTarget& target) { return target.OnGameRequest(CourtCardRequest{}); }
inline int SendSpeakRequest(GameRequestTarget& target, std::wstring text) {
  return target.OnGameRequest(SpeakRequest{std::move(text)});
}

}  // namespace brelio
