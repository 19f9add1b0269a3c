#pragma once
// What the window shows, kept to tell what of a new frame differs from it.
// On a software rasteriser painting a 1080p frame costs several
// milliseconds even when little or nothing in it changed: a pointer move
// that lights nothing, the frame the toolkit asks for after a click, a
// wheel notch that redraws the plan and the zoom in the status bar but
// leaves the ribbon and the panels as they are. When nothing differs the
// window leaves the screen as it is; when a window can draw into the
// pixels it shows and keep the rest (see sub_buffer.hpp), it draws only
// the parts that differ.
//
// It compares everything the back end draws from, byte for byte: every
// list's vertices, indices and commands (clip rectangles, textures,
// callbacks and their data), the display's place, size and scale, and the
// host's own state for the frame. Never a hash: a collision would leave a
// stale picture up.
//
// The parts: lists are matched by the toolkit's list (one per window), in
// order; commands of a matched list by place. A command, list or host part
// that differs marks the pixels it covered on the screen and those it
// covers now; a callback that differs, or any change to the display or to
// the host's whole-frame state, marks the whole drawable. Every pixel
// outside the parts is then drawn, in both frames, by the same commands in
// the same order, so it keeps its colour; inside them the frame is drawn
// again in full (see clip_to.hpp).
//
// Main thread only, like the frame it looks at.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/gfx/backdrop_plan.hpp"

namespace plyfold::app::gfx {

// One thing the host draws itself: a panel's fill, a kept picture's copy.
// Where it lands on the drawable, and what it draws there.
struct ShownPart {
  PixelRect at;
  std::array<std::int64_t, 12> words{};
  friend bool operator==(const ShownPart&, const ShownPart&) = default;
};

struct ShownState {
  // A change to any of these draws the whole frame again: the drawable's
  // size, the window's clear, the count of textures made.
  std::vector<std::int64_t> whole;
  std::vector<ShownPart> parts;
};

struct FrameChange {
  bool same = false;   // the screen shows the frame already
  bool whole = false;  // draw all of it
  // Else the pixels that differ, in whole pixels from the drawable's top
  // left, none overlapping another.
  std::vector<PixelRect> parts;
};

class ShownFrame {
 public:
  // What of `data` and `state` differs from what the screen shows, on a
  // drawable of `width` × `height` pixels; they are kept as what it shows
  // from now on (the caller draws what differs).
  FrameChange change(const ImDrawData& data, const ShownState& state, int width, int height);
  // The screen's pixels can no longer be counted on (the window was
  // exposed, resized or shown again): the next frame is drawn whole.
  void forget();

  struct Cmd {
    std::array<std::int64_t, 8> words{};  // clip, texture, callback and its data, count
    int first_index = 0;
    int first_vertex = 0, last_vertex = -1;  // in the list's vertices, inclusive
  };
  struct List {
    const void* id = nullptr;
    std::vector<Cmd> cmds;
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;  // each command's, as they are
  };

 private:
  bool known_ = false;
  std::array<std::int64_t, 6> display_{};
  int width_ = 0, height_ = 0;
  ShownState state_;
  std::vector<List> lists_;
  std::vector<List> spare_;  // the buffers of the frame before, filled again
};

// Rectangles made fewer and apart: overlapping or near ones joined, at
// most `most` kept (then their bounds). Pure; exposed for its test.
std::vector<PixelRect> joined_parts(std::vector<PixelRect> rects, std::size_t most = 6);

}  // namespace plyfold::app::gfx
