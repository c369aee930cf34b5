#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "dialogs/about_dialog.h"
#include "support/dialog_snapshot.h"
#include "support/fakes.h"

namespace brelio {
namespace {

struct AboutDialogTest : ::testing::Test {
  AboutDialogTest() {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(50, 50), wxSize(800, 600));
    owner->Show();
  }
  ~AboutDialogTest() override { owner->Destroy(); }

  wxString Shown(const wxDialog& dialog, int id) const {
    return static_cast<wxControl*>(dialog.FindWindow(id))->GetLabelText();
  }

  void ClickHomePage(CAboutDlg& dialog) {
    wxCommandEvent click(wxEVT_BUTTON, dialog.HomePageButton()->GetId());
    click.SetEventObject(dialog.HomePageButton());
    dialog.HomePageButton()->GetEventHandler()->ProcessEvent(click);
  }

  wxFrame* owner;
  AppState app;
  MemoryConfig settings;
  testing::FakeShell shell;
};

TEST_F(AboutDialogTest, ShowsItsTextsInTheChosenScriptWithThePicture) {
  settings.WriteString(L"Mydata", L"HomePageAddress", L"https://juku.example/");
  for (int kanaKanji : {1, 0}) {
    app.KanaKanji = kanaKanji;
    CAboutDlg dialog(owner, app, settings, shell);
    dialog.Show();
    testing::LetTheDisplayCatchUp();
    EXPECT_EQ(dialog.GetTitle(), L"ぶれりお四字熟語 version 1.10 : バージョン情報と更新情報");
    EXPECT_EQ(Shown(dialog, 1012), kanaKanji == 1 ? L"ぶれりお四字熟語 version 1.10" : L"ぶれりおよじじゅくご version 1.10");
    EXPECT_EQ(Shown(dialog, 1013), kanaKanji == 1 ? L"発売 : ぶれりお塾" : L"はつばい：ぶれりお塾");
    EXPECT_EQ(Shown(dialog, 1016), L"ホームページ : https://juku.example/");
    EXPECT_EQ(Shown(dialog, 1019), L"辞書検索：sakura-paris.org");
    // Every control lies inside the box, the picture in its lower right quarter.
    const wxSize client = dialog.GetClientSize();
    for (int id : {1012, 1013, 1016, 1019, static_cast<int>(wxID_OK)}) {
      EXPECT_TRUE(wxRect(client).Contains(dialog.FindWindow(id)->GetRect())) << id;
    }
    wxStaticBitmap* picture = nullptr;
    for (wxWindow* child : dialog.GetChildren()) {
      if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child)) picture = bitmap;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(96, 96));
    EXPECT_GT(picture->GetRect().GetLeft(), client.x / 2);
    EXPECT_GT(picture->GetRect().GetTop(), client.y / 2);
    testing::SnapshotIfAsked(dialog, kanaKanji == 1 ? "about_kanji" : "about_kana");
  }
}

TEST_F(AboutDialogTest, HomePageButtonOpensOnlyAWebAddressAndLeavesTheBoxOpen) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://juku.example/news?page=1", L"https://juku.example/news?page=1"},
      {L"HTTP://juku.example", L"http://juku.example"},
      {L"javascript:alert(1)", nullptr},
      {L"file:///etc/passwd", nullptr},
      {L"juku.example", nullptr},
      {L"", nullptr},
  };
  for (const auto& [stored, opened] : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(stored)));
    settings.WriteString(L"Mydata", L"HomePageAddress", stored);
    shell.opened.clear();
    CAboutDlg dialog(owner, app, settings, shell);
    dialog.Show();
    ClickHomePage(dialog);
    EXPECT_TRUE(dialog.IsShown());
    if (opened == nullptr) EXPECT_TRUE(shell.opened.empty());
    else EXPECT_EQ(shell.opened, std::vector<std::wstring>{opened});
  }
}

TEST_F(AboutDialogTest, OkEndsTheModalRun) {
  testing::Poller pressOk(50, [] {
    auto* dialog = testing::FindOpenDialog<CAboutDlg>();
    if (dialog == nullptr) return false;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  CAboutDlg dialog(owner, app, settings, shell);
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
}  // namespace brelio
