#pragma once

// The ranking dialog: the five places of one question set. In entry mode the player
// names the new record, which then climbs into its place, the name list is saved and
// the board greets the player aloud. In view mode it only shows the set, with a
// password-guarded deletion of its records.

#include <array>
#include <functional>
#include <string>

#include "dialogs/game_dialog.h"
#include "game/game_session.h"
#include "model/app_state.h"
#include "model/game_request.h"
#include "model/ranking_table.h"
#include "ranking/player_names.h"
#include "ranking/ranking_climb.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/message_box.h"
#include "platform/timers.h"

class wxButton;
class wxComboBox;
class wxStaticBox;
class wxStaticText;

namespace brelio {

// What the ranking dialog works with.
struct RankingDialogServices {
  GameRequestTarget& speaker;  // the board: reads the greeting aloud
  const AppState& app;         // the script; whether the ranking changed in this run
  RankingTable& table;
  const Config& settings;      // the deletion password
  const Clock& clock;          // the new record's date
  MessageBoxes& boxes;         // the name list's messages
  std::wstring usernamesPath = UsernamesFilePath();
  // Null: the dialog's own wx timer. Tests pass fakes and call OnTimer.
  Timers* timers = nullptr;
  // Asks for the password and the confirmation; null: the password dialog.
  std::function<bool(wxWindow* owner)> confirmDeletion;
};

// The dialog keeps one fixed size in both modes, that of its template (366 × 255 dialog
// units), whatever its enlarged texts need: they are cut short with an ellipsis instead.
// Its controls stand where the template puts them, OK first in the tab order and "del"
// last.
class CRanking : public GameDialog {
 public:
  static constexpr int kTimerId = 1;

  // `board` is the window the entry dialog is centred over. `newScore` is used in entry mode only.
  CRanking(wxWindow* board, RankingDialogServices services, int group, int set, bool entryMode, int newScore);
  ~CRanking() override;

  // Whether the table or the file must be saved: starts as the running game's
  // RankingChanged.
  bool Changed() const;

  void OnBnClickedOk();
  void OnBnClickedDelete();
  void OnTimer(int id) override;
  // Esc, the close box, Cancel.
  void OnCancel() override;
  // Any end of the dialog finishes a climb still under way, so the set stays in order.
  void EndModal(int result) override;

  const RankingClimb& Climb() const { return climb_; }
  const Usernames& Names() const { return names_; }
  wxStaticText* Line(int index) const { return m_stLines[index]; }  // 0 title, 1..5 places
  wxStaticText* EntryInfo() const { return m_stEntryInfo; }
  wxComboBox* NameBox() const { return m_cbName; }
  wxButton* OkButton() const { return m_btnOk; }
  wxButton* CancelButton() const { return m_btnCancel; }
  wxButton* DeleteButton() const { return m_btnDelete; }
  wxStaticBox* EntryBox() const { return m_stEntryBox; }

 private:
  void BuildControls();
  void ShowRankingTitle();
  void ShowRankingLines();
  void InitEntryMode();
  void InitViewMode();
  void FinishClimb();
  void PlaceEntryButtons();
  void PlaceOkButton();
  // A rectangle of the template, in dialog units, as pixels.
  wxRect TemplateRect(int x, int y, int width, int height) const;
  RankPlaces& Places() { return services_.table[m_nRankGroup][m_nRankSet]; }

  RankingDialogServices services_;
  int m_nRankGroup;
  int m_nRankSet;
  int m_bEntryMode;
  int m_nNewScore;
  int m_bChanged;
  std::wstring m_szDate;
  Usernames names_;
  RankingClimb climb_;
  wxFont m_font;

  std::array<wxStaticText*, 6> m_stLines{};
  wxButton* m_btnOk = nullptr;
  wxButton* m_btnCancel = nullptr;
  wxComboBox* m_cbName = nullptr;
  wxStaticBox* m_stEntryBox = nullptr;
  wxStaticText* m_stEntryInfo = nullptr;
  wxButton* m_btnDelete = nullptr;
};

// Runs the ranking dialog modally over `board` for `group` and `set` of the running game's
// ranking (nothing in a group without a ranking), then marks the running game's ranking
// changed when the dialog changed it. Entry mode enters `newScore` for the player; view mode
// (the ranking command) only shows the set and offers its deletion.
void ShowRankingDialog(wxWindow* board, GameRequestTarget& speaker, GameSession& session, const Config& settings,
                       int group, int set, bool entryMode, int newScore);

}  // namespace brelio
