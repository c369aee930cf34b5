/*
 * GUI tests of CPassword, which checks typed text against the deletion password stored in
 * settings. On a match it asks through a fake message box whether to delete, and the box's preset
 * answer decides how the dialog ends.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "ranking/deletion_password.h"
#include "support/dialog_snapshot.h"
#include "dialogs/password_dialog.h"
#include "support/fakes.h"

namespace brelio {
namespace {

struct PasswordDialogTest : ::testing::Test {
  PasswordDialogTest() {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(50, 50), wxSize(700, 500));
    owner->Show();
    // Each test starts with a deletion password stored, so the dialog has something to match.
    SetDeletionPassword(settings, L"KUMOTSU");
  }
  ~PasswordDialogTest() override { owner->Destroy(); }

  wxFrame* owner;
  MemoryConfig settings;
  testing::FakeMessageBoxes boxes;
};

TEST_F(PasswordDialogTest, WrongTriesStayOpenUntilTheMatchIsConfirmed) {
  CPassword dialog(owner, settings, &boxes);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(dialog.GetTitle(), L"削除する権限をパスワードで確認");
  EXPECT_TRUE(dialog.Edit()->GetValue().empty());

  // Empty text and a trailing space both fail, so no trimming happens, while the lower-case try
  // below matches, so case is ignored.
  for (const wchar_t* wrong : {L"", L"KUMOTSU ", L"TSUBAKI"}) {
    dialog.Edit()->ChangeValue(wrong);
    dialog.OnOK();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, L"パスワード不一致");
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.Edit()->GetValue(), wrong) << "the typed text stays";
  }
  dialog.Edit()->ChangeValue(L"kumotsu");
  testing::SnapshotIfAsked(dialog, "password");

  // Answering No to the confirmation ends the dialog with cancel.
  boxes.answer = kIdNo;
  dialog.OnOK();
  EXPECT_EQ(boxes.shown.back().text, L"パスワード一致\r\n\r\nこのレベルの記録を全部削除します");
  EXPECT_EQ(boxes.shown.back().caption, L"確認");
  // The low four bits of the style hold the button kind, and only Yes/No is expected.
  EXPECT_EQ(boxes.shown.back().style & 0xF, static_cast<unsigned>(kMbYesNo));
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(PasswordDialogTest, ModalRunEndsWithOkOnceConfirmed) {
  boxes.answer = kIdYes;
  testing::Poller typeAndPress(50, [] {
    auto* dialog = testing::FindOpenDialog<CPassword>();
    if (dialog == nullptr) return false;
    dialog->Edit()->ChangeValue(L"KuMoTsU");
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  CPassword dialog(owner, settings, &boxes);
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  // Only one box was shown: the mixed-case text matched, so no mismatch box came before the
  // confirmation.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].caption, L"確認");
}

}  // namespace
}  // namespace brelio
