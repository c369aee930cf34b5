#pragma once

// A running game's state, owned in one place: the script and the game selection with
// the option switches, the question font, the generator, the ranking table, the question
// set, the card game with its hints, the tile game and the on-board menu. The
// application object makes one at start-up and hands it by reference to the frame, the
// board and the dialogs, which keep no state of the game of their own: they read it and
// change it through the verbs below, then show what changed.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "apple_menu/apple_menu.h"
#include "game/card_game.h"
#include "game/hints.h"
#include "game/question_set.h"
#include "model/app_state.h"
#include "model/frame_state.h"
#include "model/ranking_table.h"
#include "model/settings.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/sound.h"
#include "tiles/tile_game.h"

namespace brelio {

// Where the question files and their voices lie: the program folder's "BrelioMZururir/",
// at most 259 characters.
std::wstring QuestionFolderOf(const std::wstring& programFolder);

// What a right click on the board is about.
struct RightClick {
  enum class Target {
    Menu,     // beside the cards, or beside the tile board: the on-board menu opens or closes
    Idiom,    // an idiom shows there: `entry` is its card, or in the tile game the picture's
              // idiom 0 (upper row) or 1
    Nothing,  // a card lies there face down or taken away, or no tile cell lies there
  };
  Target target = Target::Nothing;
  int entry = -1;
  friend bool operator==(const RightClick&, const RightClick&) = default;
};

class GameSession {
 public:
  // `programFolder` ends with its separator. The ranking starts with every place empty,
  // and the generator is seeded here, once, from `clock` (seconds × 100 + milliseconds),
  // before anything draws from it.
  GameSession(std::wstring programFolder, const Clock& clock, Sound& sound);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // --- what the windows read; it changes only through the verbs below ---------------
  // The script, whether the ranking changed, the program's folder.
  const AppState& App() const { return app_; }
  // The game selection and the option switches.
  const FrameState& Frame() const { return frame_; }
  // The on-board menu: whether it is open, its page and pressed button, where it lies.
  const AppleMenu& Menu() const { return menu_; }
  // What the on-board menu's pages read of the game.
  AppleMenuSource MenuSource() const;
  // The font the cards' idiom halves and the tile picture are drawn in.
  const FontSpec& QuestionFont() const { return m_lfQuestion; }
  const QuestionSet& Questions() const { return questions_; }
  // Where a running hint sequence stands.
  const CardHints& Hints() const { return hints_; }

  // --- the parts of the running game, each with its own rules -------------------------
  CrtRandom& Random() { return random_; }
  RankingTable& Ranking() { return ranking_; }
  CardGame& Cards() { return cards_; }
  TileGame& Tiles() { return tiles_; }
  const TileGame& Tiles() const { return tiles_; }
  // The sound service every part of the game plays through.
  Sound& GameSound() { return sound_; }

  // --- settings -----------------------------------------------------------------------
  // Takes in what the settings kept from the last run; a value out of range keeps what
  // the game holds.
  void RestoreSettings(const StoredSettings& stored);
  // What the settings keep of the game at exit.
  StoredSettings SettingsToStore() const;

  // --- commands -----------------------------------------------------------------------
  // Whether command `commandId` can be chosen now: the ranking in the card games (the
  // tile game keeps none), the hints while they are offered, the tile start and the
  // helper as far as the tile game takes them; every other command always. The menu
  // bar's and the tool bar's items and the on-board menu's buttons are all greyed by this
  // one answer, so a command is never offered in one place while it is refused in
  // another.
  bool CommandEnabled(int commandId) const;

  // A question-set or tile-set command: its group becomes current with its set, and a
  // new game of it starts there (the six-choice quiz, the memory game or the tile game),
  // which closes the on-board menu. False, with nothing changed, for any other id.
  bool StartSet(int commandId);
  // The tile game's set-up for the current tile set, once the board has a width.
  void SetUpTileGame();

  // The other script; the on-board menu stays as it is, so an open menu is shown again
  // in the new script.
  void ToggleScript() { app_.ToggleScript(); }
  // Voices and effect sounds on or off.
  void ToggleVoice() { frame_.SetVoice(!frame_.Voice()); }
  // The dictionary switches: 32888 the pop-up's entry on or off, 32889 広辞苑, 32890
  // 大辞林. False, with nothing changed, for any other command.
  bool ApplyDictionaryOption(int commandId);
  void ShowStatusBar(bool shown) { frame_.SetStatusBarShown(shown); }
  void ToggleStatusBar() { frame_.SetStatusBarShown(!frame_.StatusBarShown()); }
  // The player chose another question font: in the tile group the picture is made again
  // in its face. The board shows the change at its next painting.
  void SetQuestionFont(const FontSpec& font);
  // The ranking table changed; it is saved at exit.
  void MarkRankingChanged() { app_.MarkRankingChanged(); }

  // --- the on-board menu --------------------------------------------------------------
  // The board's client area took size `client`: the card places and the on-board menu
  // are laid out over it, and in the tile group, once the board has a width, the tile
  // board too.
  void SetBoardSize(Size client);
  // The red apple of the tool bar, or a right click beside the cards: opens the
  // on-board menu at its top page, or closes it.
  MenuOutcome ToggleMenu() { return menu_.ToggleTopPage(); }
  // The green apple: opens the on-board menu at the current group's page, or closes it.
  MenuOutcome ToggleGroupMenu() { return menu_.ToggleGroupPage(frame_.Group()); }
  // Closes the on-board menu before a command acts on the board. It closes the one way
  // the menu itself closes on a release outside it, on a command chosen in it and at the
  // start of every game. True when it was open: the board then has to be repainted
  // without it.
  bool CloseMenu() { return menu_.Close().action == MenuAction::Close; }
  // The left button went down, the pointer moved, the left button came up, at a client
  // point: the menu's answer, PassOn while it is closed.
  MenuOutcome MenuButtonDown(Point point) { return menu_.OnButtonDown(point, MenuSource()); }
  MenuOutcome MenuPointerMove(Point point) { return menu_.OnPointerMove(point, MenuSource()); }
  MenuOutcome MenuButtonUp(Point point) { return menu_.OnButtonUp(point, MenuSource()); }

  // The idiom a dictionary look-up of `entry` names: in the tile group entry 0 is the
  // picture's upper idiom and entry 1 its lower one, otherwise the entry is a dealt card's
  // place. Null for an entry that names none.
  const QuestionRecord* IdiomForLookup(int entry) const;
  // A right click on the idiom of `entry`: while the dictionary entry is offered and the
  // look-up can make a page address of the idiom on the service at `base`, the entry is
  // remembered for the look-up command and the pop-up's label is returned; otherwise
  // nothing happens, so the pop-up never offers an item that would open nothing.
  std::optional<std::wstring> OfferLookup(int entry, std::wstring_view base);
  // The dictionary page of the idiom the last pop-up named, on the service at `base`;
  // nothing before any pop-up or when no safe address can be made of it.
  std::optional<std::wstring> LookupAddressOfEntry(std::wstring_view base) const;

  // A release of the left button on the board while its menu is closed, at client point
  // x, y: a card click, or in the tile group a click on the tile board.
  void ReleaseAt(int x, int y);
  // A press of the right button on the board at client point x, y.
  RightClick RightClickAt(int x, int y) const;

  // The hint commands are offered while no hint runs, outside the six-choice quiz, and in
  // the tile game not while its picture slides and turns over.
  bool HintsOffered() const;
  // Hint command `commandId` (いつでも表示, ヒント全開 or ヒント順送り), refused unless offered:
  // any sound stops, then the hint is bought and starts on the cards. The tile game has
  // no cards to show: a hint there is bought all the same but runs no sequence, so that
  // the board's timer stays the tile game's own.
  HintStep StartHint(int commandId);
  // A tick of the board's timer `id`: in the tile group both timers are the tile game's
  // (a hint arms none there); elsewhere timer 1 serves the hint sequences, whose next
  // step is returned for the board to show.
  HintStep BoardTimerTick(int id);

 private:
  // A new game of the tile set that the set command has made current: the tile board
  // reset (a running slide, reveal or replay stops), the set's question file, the card
  // game cleared away, the on-board menu closed, the frame titled, and the tile game set
  // up waiting with its picture in the question font's face (or, while the board has no
  // width yet, left for the board to set up); the board is repainted.
  void StartTileGame();
  // The idioms of the loaded question set, by question index, for the tile picture.
  std::function<TileIdiom(int)> LoadedIdioms() const;
  void KeepTileIdioms(const TilePick& pick);

  Sound& sound_;
  AppState app_;
  FrameState frame_;
  FontSpec m_lfQuestion = DefaultQuestionFont();
  CrtRandom random_;
  RankingTable ranking_;
  AppleMenu menu_;
  QuestionSet questions_;
  CardGame cards_;
  CardHints hints_;
  TileGame tiles_;
  // The records of the tile picture's two idioms, upper row first.
  std::array<QuestionRecord, 2> tileIdioms_{};
};

// The four characters an idiom gives the tile picture.
TileIdiom TileIdiomOf(const QuestionRecord& record);

}  // namespace brelio
