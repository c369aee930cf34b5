#include "platform/wx_pictures.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/mstream.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/picture_data.h"

namespace brelio {
namespace {

// In the order of the tool-bar buttons.
constexpr std::array<std::string_view, kToolBarImageCount> kToolBarFiles = {
    "tool_main_menu.png",        // main menu shown or hidden (a red apple)
    "tool_mode_menu.png",        // detail menu (a green apple)
    "tool_hint_one_by_one.png",  // hint: one card at a time
    "tool_hint_all.png",         // hint: all cards at once
    "tool_hint_always.png",      // hint: cards always shown
    "tool_tile_start.png",       // start the tile game
};

constexpr std::array<std::string_view, 4> kIconFiles = {
    "icon_16.png",
    "icon_32.png",
    "icon_48.png",
    "icon_256.png",
};

// A picture that is missing or cannot be decoded gives an empty bitmap, which leaves its
// drawing out, rather than an error box.
wxBitmap DecodePng(std::string_view png) {
  if (png.empty()) return wxBitmap();
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(png.data(), png.size());
  wxLogNull quiet;
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxBitmap();
  return wxBitmap(image);
}

wxBitmap LoadEmbeddedPng(std::string_view name) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  return DecodePng(EmbeddedPng(name));
}

// Each picture is decoded when it is first asked for: start-up decodes only what the
// first screen shows.
struct LoadedPictures {
  std::map<Picture, wxBitmap> pictures;
  std::array<std::optional<wxBitmap>, kToolBarImageCount> toolBar;
  std::optional<wxIconBundle> iconBundle;
  const wxBitmap empty;
};

// Dropped by the module below when wx shuts down, so that no bitmap outlives the toolkit
// it belongs to.
std::unique_ptr<LoadedPictures> g_loaded;

LoadedPictures& Loaded() {
  if (!g_loaded) g_loaded = std::make_unique<LoadedPictures>();
  return *g_loaded;
}

class BrelioPicturesModule : public wxModule {
 public:
  bool OnInit() override { return true; }
  void OnExit() override { g_loaded.reset(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(BrelioPicturesModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(BrelioPicturesModule, wxModule);

}  // namespace

const wxBitmap& PictureBitmap(Picture picture) {
  LoadedPictures& loaded = Loaded();
  auto it = loaded.pictures.find(picture);
  if (it == loaded.pictures.end()) it = loaded.pictures.emplace(picture, DecodePng(PicturePng(picture))).first;
  return it->second;
}

const wxBitmap& ToolBarImage(int index) {
  LoadedPictures& loaded = Loaded();
  if (index < 0 || index >= kToolBarImageCount) return loaded.empty;
  std::optional<wxBitmap>& image = loaded.toolBar[static_cast<std::size_t>(index)];
  if (!image) image = LoadEmbeddedPng(kToolBarFiles[static_cast<std::size_t>(index)]);
  return *image;
}

const wxIconBundle& ProgramIcon() {
  LoadedPictures& loaded = Loaded();
  if (!loaded.iconBundle) {
    loaded.iconBundle.emplace();
    for (std::string_view file : kIconFiles) {
      wxBitmap bitmap = LoadEmbeddedPng(file);
      if (!bitmap.IsOk()) continue;
      wxIcon icon;
      icon.CopyFromBitmap(bitmap);
      loaded.iconBundle->AddIcon(icon);
    }
  }
  return *loaded.iconBundle;
}


wxBitmap EmbeddedBitmap(std::string_view fileName) { return LoadEmbeddedPng(fileName); }

}  // namespace brelio
