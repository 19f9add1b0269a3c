/*
 * Turns a pointer shape into a window-system cursor handle, created on demand and kept. A shape
 * with a built-in picture is tried as a made cursor first; if that gives null, or the shape has no
 * picture, its system pointer is used. The destructor hands the kept handles back through the
 * maker, so the maker must outlive the map.
 */
#include "app/gfx/cursor_map.hpp"

#include <optional>

#include "assets/embedded.hpp"

namespace plyfold::app::gfx {

namespace {

// The palm of the hand pictures.
constexpr int palm_x = 11;
constexpr int palm_y = 14;

CursorPixels hand_picture(std::span<const std::byte> rgba) {
  return CursorPixels{rgba, 24, 24, palm_x, palm_y};
}

std::optional<CursorPixels> made_picture(ui::CursorShape shape) {
  switch (shape) {
    case ui::CursorShape::grab:
      return grab_cursor_pixels();
    case ui::CursorShape::grabbing:
      return grabbing_cursor_pixels();
    case ui::CursorShape::copy:
      return copy_cursor_pixels();
    default:
      return std::nullopt;
  }
}

}  // namespace

CursorPixels grab_cursor_pixels() noexcept { return hand_picture(assets::grab_cursor_rgba()); }
CursorPixels grabbing_cursor_pixels() noexcept {
  return hand_picture(assets::grabbing_cursor_rgba());
}
CursorPixels copy_cursor_pixels() noexcept { return hand_picture(assets::copy_cursor_rgba()); }

SystemCursor system_cursor_for(ui::CursorShape shape) {
  switch (shape) {
    case ui::CursorShape::arrow:
    case ui::CursorShape::help:
      return SystemCursor::arrow;
    case ui::CursorShape::text:
      return SystemCursor::ibeam;
    case ui::CursorShape::hand:
    case ui::CursorShape::grab:
    case ui::CursorShape::grabbing:
    case ui::CursorShape::copy:
      return SystemCursor::hand;
    case ui::CursorShape::resize_horizontal:
      return SystemCursor::size_we;
    case ui::CursorShape::resize_vertical:
      return SystemCursor::size_ns;
    case ui::CursorShape::resize_diagonal:
      return SystemCursor::size_nwse;
    case ui::CursorShape::resize_antidiagonal:
      return SystemCursor::size_nesw;
    case ui::CursorShape::move:
      return SystemCursor::size_all;
    case ui::CursorShape::crosshair:
      return SystemCursor::crosshair;
    case ui::CursorShape::not_allowed:
      return SystemCursor::no;
  }
  // Reached only by a value that names none of the shapes above.
  return SystemCursor::arrow;
}

CursorMap::~CursorMap() {
  for (void* c : made_) {
    if (c != nullptr) maker_.release(c);
  }
  for (void* c : system_) {
    if (c != nullptr) maker_.release(c);
  }
}

void* CursorMap::cursor(ui::CursorShape shape) {
  const auto i = static_cast<std::size_t>(shape);
  // The bound keeps the index inside `made_` and `tried_`; a shape numbered past them skips its
  // picture and gets its system pointer.
  if (const std::optional<CursorPixels> picture = made_picture(shape); picture && i < shapes) {
    // Marked before the maker is asked, so a picture that failed once is not tried again and later
    // calls go straight to the system hand.
    if (!tried_[i]) {
      tried_[i] = true;
      // A picture of the wrong size is never handed on.
      const auto bytes =
          static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
      // At 24 × 24 the span must hold 24 * 24 * 4 = 2304 bytes; otherwise the entry stays null.
      if (picture->rgba.size() == bytes) made_[i] = maker_.made(*picture);
    }
    if (made_[i] != nullptr) return made_[i];
  }
  const auto which = static_cast<std::size_t>(system_cursor_for(shape));
  // Indexed by system pointer, not by shape: arrow and help share one handle, which is therefore
  // released once.
  if (system_[which] == nullptr) system_[which] = maker_.system(system_cursor_for(shape));
  return system_[which];
}

}  // namespace plyfold::app::gfx
