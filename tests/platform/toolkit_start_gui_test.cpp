#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "platform/toolkit_start.h"

namespace brelio {
namespace {

bool PaintsThroughOffscreenCopy(wxWindow& window) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  return gtk_widget_get_double_buffered(static_cast<GtkWidget*>(window.GetHandle()));
  G_GNUC_END_IGNORE_DEPRECATIONS
}

// Only a window's first paint goes straight to the screen: once that is done every
// repaint goes through the off-screen copy again, so that none shows half a picture.
TEST(ToolkitStart, OnlyTheFirstPaintGoesStraightToTheScreen) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "first paint", wxDefaultPosition, wxSize(300, 200));
  ASSERT_TRUE(PaintsThroughOffscreenCopy(*frame));
  PaintFirstFrameDirectly(*frame);
  EXPECT_FALSE(PaintsThroughOffscreenCopy(*frame));

  frame->Show();
  for (int round = 0; round < 200 && !PaintsThroughOffscreenCopy(*frame); ++round) {
    frame->Update();
    wxYield();
    wxMilliSleep(5);
  }
  EXPECT_TRUE(PaintsThroughOffscreenCopy(*frame));

  // A second paint leaves it so.
  frame->Refresh();
  frame->Update();
  wxYield();
  EXPECT_TRUE(PaintsThroughOffscreenCopy(*frame));
  frame->Destroy();
  wxYield();
}

// Each waits for its event and runs once, however often the event comes again.
TEST(ToolkitStart, MappedAndNextFrameActionsRunOnceEach) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "once", wxDefaultPosition, wxSize(300, 200));
  int mapped = 0;
  int painted = 0;
  RunOnceMapped(*frame, [&mapped] { ++mapped; });
  for (int round = 0; round < 20; ++round) wxYield();
  EXPECT_EQ(mapped, 0);  // not before the window is on the screen

  frame->Show();
  RunAfterNextFrame(*frame, [&painted] { ++painted; });
  for (int round = 0; round < 200 && (mapped == 0 || painted == 0); ++round) {
    wxYield();
    wxMilliSleep(5);
  }
  EXPECT_EQ(mapped, 1);
  EXPECT_EQ(painted, 1);

  frame->Hide();
  wxYield();
  frame->Show();
  for (int round = 0; round < 20; ++round) {
    frame->Refresh();
    frame->Update();
    wxYield();
    wxMilliSleep(5);
  }
  EXPECT_EQ(mapped, 1);
  EXPECT_EQ(painted, 1);
  frame->Destroy();
  wxYield();
}

}  // namespace
}  // namespace brelio
