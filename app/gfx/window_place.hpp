#pragma once
// Keeping the window's placement for the next start, once a frame: the
// window's corner, inner size and screen as the window system gives them
// (in its own units, so the text size never changes them), written at most
// once a second while they change (every 30 s while the same placement
// keeps failing), and at once in the frame the window closes. On the first
// frame in the window's normal state it is checked once: a window that
// came up where it was put but off its screen (or whose saved placement
// was refused at start) is fitted, at most 1500 × 920, and centred.
//
// Interface thread only, inside the frame.
#include <optional>

#include "app/store/files/window_placement.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::gfx {

struct PlacementSaver {
  std::optional<store::PlacementFile> file;  // none: nothing is kept
  bool attempted = false;
  double attempt_time = 0;
  std::optional<store::WindowPlacement> saved;    // last written, or read at start
  std::optional<store::WindowPlacement> current;  // as of the last frame
  std::optional<store::WindowPlacement> failed;   // of the last try that failed
  bool seen_frame = false;
  bool screen_check_done = false;
  bool refused_at_start = false;
};

// The saver as the start leaves it: the file, and the placement read.
PlacementSaver placement_saver(std::optional<store::PlacementFile> file,
                               std::optional<store::WindowPlacement> read, bool refused_at_start);

// `save` writes the placement; the real one goes through the safe writer.
using PlacementWrite = bool (*)(const store::PlacementFile&, const store::WindowPlacement&);
void placement_on_frame(PlacementSaver& saver, ui::FrameContext& ctx,
                        PlacementWrite save = store::save_window_placement);

}  // namespace plyfold::app::gfx
