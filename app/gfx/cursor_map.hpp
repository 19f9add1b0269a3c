#pragma once
// The window's pointer shapes. Most come from the system; grab, grabbing
// and copy have no system pointer, so they are made once from the hand
// bitmaps built into the program (24 × 24, hot spot in the palm). A made
// pointer that cannot be had falls back to the system hand, never to
// nothing; help keeps the arrow.
//
// The map asks its maker for each pointer once, keeps it, and gives every
// one back to the maker when it goes. The SDL host's maker wraps SDL's
// calls; tests hand in their own. Interface thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::gfx {

// A made pointer's picture: RGBA rows from the top, straight alpha.
struct CursorPixels {
  std::span<const std::byte> rgba;
  int width = 24;
  int height = 24;
  int hot_x = 0;
  int hot_y = 0;
};

CursorPixels grab_cursor_pixels() noexcept;
CursorPixels grabbing_cursor_pixels() noexcept;
CursorPixels copy_cursor_pixels() noexcept;

// The system pointers the map asks for.
enum class SystemCursor : std::uint8_t {
  arrow,
  ibeam,
  hand,
  size_we,
  size_ns,
  size_nwse,
  size_nesw,
  size_all,
  crosshair,
  no,
};

// The system pointer of a shape; the made ones give the hand.
SystemCursor system_cursor_for(ui::CursorShape shape);

// Makes and frees the window system's pointers; null when it cannot.
class CursorMaker {
 public:
  virtual ~CursorMaker() = default;
  virtual void* system(SystemCursor which) = 0;
  virtual void* made(const CursorPixels& pixels) = 0;
  virtual void release(void* cursor) = 0;
};

class CursorMap {
 public:
  explicit CursorMap(CursorMaker& maker) : maker_(maker) {}
  ~CursorMap();
  CursorMap(const CursorMap&) = delete;
  CursorMap& operator=(const CursorMap&) = delete;

  // The pointer of the shape, made on first use; null only when even the
  // system has none.
  void* cursor(ui::CursorShape shape);

 private:
  static constexpr std::size_t shapes = 14;
  CursorMaker& maker_;
  std::array<void*, shapes> made_{};  // by shape: the made pointers
  std::array<bool, shapes> tried_{};  // a made pointer asked for once
  std::array<void*, 10> system_{};    // by SystemCursor
};

}  // namespace plyfold::app::gfx
