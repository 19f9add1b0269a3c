#pragma once
// The measure-sheet panel's record, kept in the job screen: how the photo
// lies in the panel, the photo as a texture or the reason there is none,
// the photo's file, the drag under way, and the fold. The functions that
// fill it are sheet_photo.hpp (loading) and app/views/sheet_panel.hpp
// (drawing, the menu rows, the fold).
//
// Interface thread only, as the job screen that holds it.
#include <imgui.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "app/screen/session/pan_zoom.hpp"

namespace plyfold::app::screen {
inline namespace session {

// The photo made into a texture (null in runs without a texture maker),
// with its size in pixels as loaded: scaled to fit and turned.
struct SheetPhoto {
  ImTextureID texture = nullptr;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const SheetPhoto&, const SheetPhoto&) = default;
};

enum class SheetDrag : std::uint8_t { pressed = 0, dragging = 1, idle = 2 };

struct SheetPanel {
  // The view follows the panel's size while `view.fitted_area` is set;
  // any pan or zoom clears it.
  PanZoom view;
  std::expected<SheetPhoto, std::string> photo =
      std::unexpected(std::string("No measure sheet with this job."));
  std::optional<std::filesystem::path> path;
  float press_x = 0, press_y = 0;  // screen points
  SheetDrag drag = SheetDrag::idle;
  float tab_row_width = 0;  // worked out each frame by the view area
  bool folded = false;      // mirrored under "sheet collapsed"
  bool no_room = false;     // set each frame
  std::uint8_t turns = 0;   // the quarter turns the photo was loaded with

  bool loaded() const { return photo.has_value(); }
};

}  // namespace session
}  // namespace plyfold::app::screen
