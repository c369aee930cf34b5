/*
 * GUI tests of the about box CAboutDlg. Each dialog is built over a shown owner frame from an
 * AppState, an in-memory config whose Mydata/HomePageAddress value drives the home page button,
 * and a fake shell that records every address it is asked to open. The tests write the setting
 * before each construction and read the results through control ids and HomePageButton.
 */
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
  // The owner is shown first, so every dialog gets a visible parent; the destructor destroys it
  // after each test.
  AboutDialogTest() {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(50, 50), wxSize(800, 600));
    owner->Show();
  }
  ~AboutDialogTest() override { owner->Destroy(); }

  wxString Shown(const wxDialog& dialog, int id) const {
    // Casts without a check, so the id must name an existing control.
    return static_cast<wxControl*>(dialog.FindWindow(id))->GetLabelText();
  }

  void ClickHomePage(CAboutDlg& dialog) {
    // Sends the button's own id through its event handler, so the dialog's click handling runs as
    // it would for a real press.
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
  // Runs script 1, then 0; the title stays the same, while ids 1012 and 1013 switch between kanji
  // and kana text.
  for (int kanaKanji : {1, 0}) {
    ASSERT_TRUE(app.SetScript(kanaKanji));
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
    // wxID_OK is cast so the braced list deduces as int.
    for (int id : {1012, 1013, 1016, 1019, static_cast<int>(wxID_OK)}) {
      EXPECT_TRUE(wxRect(client).Contains(dialog.FindWindow(id)->GetRect())) << id;
    }
    wxStaticBitmap* picture = nullptr;
    // Keeps the last static bitmap among the children; one is expected.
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
  // Pairs of stored value and the address expected to open, where null means no button and no 1016
  // label. Only http and https pass, an upper-case scheme opens lower-cased, and an address with
  // no scheme is refused.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://juku.example/news?page=1", L"https://juku.example/news?page=1"},
      {L"HTTP://juku.example", L"http://juku.example"},
      {L"javascript:alert(1)", nullptr},
      {L"file:///etc/passwd", nullptr},
      {L"juku.example", nullptr},
      {L"", nullptr},
  };
  for (const auto& [stored, opened] : cases) {
    // Tags every failure in this pass with its stored value.
    SCOPED_TRACE(::testing::PrintToString(std::wstring(stored)));
    settings.WriteString(L"Mydata", L"HomePageAddress", stored);
    // Cleared per case, so each pass sees only its own click.
    shell.opened.clear();
    CAboutDlg dialog(owner, app, settings, shell);
    dialog.Show();
    if (opened == nullptr) {
      // A button that opened nothing would only be in the way.
      EXPECT_EQ(dialog.HomePageButton(), nullptr);
      EXPECT_EQ(dialog.FindWindow(1016), nullptr);
      continue;
    }
    ASSERT_NE(dialog.HomePageButton(), nullptr);
    ClickHomePage(dialog);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(shell.opened, std::vector<std::wstring>{opened});
  }
}

// Without a home page the box keeps its size, and every other control its place.
TEST_F(AboutDialogTest, WithoutAHomePageTheRestOfTheBoxStaysWhereItWas) {
  settings.WriteString(L"Mydata", L"HomePageAddress", L"https://juku.example/");
  CAboutDlg with(owner, app, settings, shell);
  settings.WriteString(L"Mydata", L"HomePageAddress", L"");
  CAboutDlg without(owner, app, settings, shell);
  without.Show();
  testing::LetTheDisplayCatchUp();
  // The dialog with a home page is never shown, so its sizes are the ones it has after
  // construction.
  EXPECT_EQ(without.GetClientSize(), with.GetClientSize());
  for (int id : {1012, 1013, 1019, static_cast<int>(wxID_OK)}) {
    EXPECT_EQ(without.FindWindow(id)->GetRect(), with.FindWindow(id)->GetRect()) << id;
  }
  testing::SnapshotIfAsked(without, "about_without_home_page");
}

// A long address is shortened in its middle: the head of the label, the host and the
// end of the path stay, and the label fits the button, which keeps its width.
TEST_F(AboutDialogTest, ALongAddressIsShortenedInItsMiddle) {
  const std::wstring shortAddress = L"https://juku.example/";
  const std::wstring longAddress =
      L"https://www.brelio-juku.example/information/products/yojijukugo/version-1.10/updates/index.html?from=about";
  settings.WriteString(L"Mydata", L"HomePageAddress", shortAddress);
  CAboutDlg fits(owner, app, settings, shell);
  settings.WriteString(L"Mydata", L"HomePageAddress", longAddress);
  CAboutDlg dialog(owner, app, settings, shell);
  dialog.Show();
  testing::LetTheDisplayCatchUp();

  EXPECT_EQ(fits.HomePageButton()->GetLabelText(), L"ホームページ : " + shortAddress);
  wxButton* button = dialog.HomePageButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetSize(), fits.HomePageButton()->GetSize());
  const wxString shown = button->GetLabelText();
  const wxString head = L"ホームページ : ";
  ASSERT_TRUE(shown.StartsWith(head)) << shown;
  // Splits the label at the first ellipsis: kept is the text between the head and the dots, tail
  // the text after them.
  const int dots = shown.Find(L"...");
  ASSERT_NE(dots, wxNOT_FOUND) << shown;
  const wxString kept = shown.Mid(head.length(), dots - head.length());
  const wxString tail = shown.Mid(dots + 3);
  EXPECT_TRUE(wxString(longAddress).StartsWith(kept)) << shown;
  EXPECT_TRUE(wxString(longAddress).EndsWith(tail)) << shown;
  EXPECT_GT(kept.length(), wxString(L"https://").length()) << "the host shows";
  EXPECT_GE(tail.length(), 4u) << "so does the end of the path";
  // A best width no larger than the button's width means the shortened label needs no more room
  // than the fixed button gives.
  EXPECT_LE(button->GetBestSize().x, button->GetSize().x) << "the whole label fits inside the button";
  testing::SnapshotIfAsked(dialog, "about_long_home_page");

  ClickHomePage(dialog);
  EXPECT_EQ(shell.opened, std::vector<std::wstring>{longAddress}) << "the button opens the whole address";
}

TEST_F(AboutDialogTest, OkEndsTheModalRun) {
  // The callback returns false until the modal dialog exists, then sends it OK and returns true.
  testing::Poller pressOk(50, [] {
    auto* dialog = testing::FindOpenDialog<CAboutDlg>();
    if (dialog == nullptr) return false;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  CAboutDlg dialog(owner, app, settings, shell);
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  // Pressing OK opens no address.
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
}  // namespace brelio
