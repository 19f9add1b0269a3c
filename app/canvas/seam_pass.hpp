#pragma once
// The carpet layout over the plan in the Seams view: every laid room's
// seams dashed with a square on each end, the seams drawing (seam
// distances with their ticks, leader lines, lay arrows and the piece and
// seam length labels, laid out by the paper's rules but measured in the
// screen's fonts), and a "!" badge on every spot the layout flags.
//
// The drawing is kept in its cache on the job screen's canvas caches: a
// pan never makes it again, a zoom or another layout does. Interface
// thread only, inside the frame that owns the painter.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/canvas/canvas_painter.hpp"
#include "app/canvas/screen_picture.hpp"
#include "geom/box.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "report/seams.hpp"

namespace plyfold::app::canvas {

// A stale layout (made before the latest change) is painted at 35 %.
float seam_pass_opacity(bool stale);

// The seams drawing of the layout at the drawing ratio a/b, measured in
// the screen's fonts with the screen's sizes, its labels clear of `keep`.
report::SeamDrawing seams_drawing_on_screen(const plan::Plan& plan,
                                            const layout::CarpetLayout& layout,
                                            const PlanTextContext& text, std::int64_t a,
                                            std::int64_t b, std::span<const geom::PlanBox> keep);

// What the kept drawing was made from besides the layout itself (kept as a
// copy and compared whole): the plan's change count and the ratio.
struct SeamsKey {
  std::uint64_t change_count = 0;
  std::int64_t a = 1, b = 1;
  friend bool operator==(const SeamsKey&, const SeamsKey&) = default;
};
struct SeamsCache {
  std::optional<SeamsKey> key;
  std::optional<layout::CarpetLayout> layout;
  report::SeamDrawing drawing;
  std::uint64_t builds = 0;
};

// The drawing from the cache while its key holds, else made and kept.
const report::SeamDrawing& cached_seams_drawing(SeamsCache& cache, const SeamsKey& key,
                                                const plan::Plan& plan,
                                                const layout::CarpetLayout& layout,
                                                const PlanTextContext& text,
                                                std::span<const geom::PlanBox> keep);

// Paints the seams, the drawing's measure lines, plain lines, arrows and
// texts, then the badges, in that order.
void paint_seam_pass(const CanvasPainter& canvas, const layout::CarpetLayout& layout,
                     const report::SeamDrawing& drawing);

}  // namespace plyfold::app::canvas
