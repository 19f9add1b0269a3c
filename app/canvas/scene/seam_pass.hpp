#pragma once
// The carpet layout over the plan in the Seams view: every laid room's
// seams dashed with a square on each end, the seams drawing (seam
// distances with their ticks, leader lines, lay arrows and the piece and
// seam length labels, laid out by the paper's rules but measured in the
// screen's fonts), and a "!" badge on every spot the layout flags.
//
// The furniture painted over the seams keeps its words clear of them. The
// drawing and that furniture are kept in their cache on the job screen's
// canvas caches: a pan never makes them again, a zoom or another layout
// does. Interface
// thread only, inside the frame that owns the painter.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/scene/draw_filters.hpp"
#include "app/canvas/scene/screen_picture.hpp"
#include "geom/box.hpp"
#include "layout/nesting/records.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/plan.hpp"
#include "report/seams.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// A stale layout (made before the latest change) is painted at 35 %.
float seam_pass_opacity(bool stale);

// The seams drawing of the layout at the drawing ratio a/b, measured in
// the screen's fonts with the screen's sizes, its labels clear of `keep`.
report::SeamDrawing seams_drawing_on_screen(const plan::Plan& plan,
                                            const report::SeamInputs& layout,
                                            const PlanTextContext& text, std::int64_t a,
                                            std::int64_t b, std::span<const geom::PlanBox> keep);

// The furniture set aside, as it is painted over the seams: its lines cut
// where the drawing's labels sit, its words made again clear of the other
// texts of `items`, of the drawing's items and of every seam's box (no
// words when it had none).
FurnitureAside furniture_over_seams(const plan::Plan& plan, const PlanTextContext& text,
                                    const plan::draw::PlanDrawOptions& options, std::int64_t a,
                                    std::int64_t b, std::span<const plan::draw::PlanDrawItem> items,
                                    const FurnitureAside& aside, const report::SeamDrawing& drawing,
                                    std::span<const plan::draw::CornerBox> seam_boxes);

// The cutter reads the piece labels, so they win over what the list of
// the plan puts on them: each room name of `items` that lies on a piece
// label of the drawing leaves the list with its leader and is placed
// again as a room tag, clear of the piece labels, the drawing's other
// texts and lines and what stays of the list, with a leader when it
// stands off its room; any other text on a piece label (a start point's
// name) leaves the list, and so does a start mark whose ring, arm or arm's
// head lies on one, whole. A name that finds no spot off every piece label
// stays out. Gives how many texts stayed out.
std::size_t clear_piece_labels(plan::draw::DrawList& items, const plan::Plan& plan,
                               const report::SeamDrawing& drawing, plan::draw::DrawScale scale);

// What the kept drawing was made from besides the layout itself (kept as a
// copy and compared whole): the plan's change count and the ratio.
struct SeamsKey {
  std::uint64_t change_count = 0;
  std::int64_t a = 1, b = 1;
  std::vector<plan::RoomRef> picked = {};  // whose handles the labels keep clear of
  friend bool operator==(const SeamsKey&, const SeamsKey&) = default;
};
// The drawing with its seams' boxes, and the furniture painted over it,
// made for the drawing of build `builds` and the painted list of build
// `furniture_list`.
struct SeamsCache {
  std::optional<SeamsKey> key;
  std::optional<layout::CarpetLayout> layout;
  report::SeamDrawing drawing;
  std::vector<plan::draw::CornerBox> seam_boxes;
  std::uint64_t builds = 0;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> furniture_for;  // builds, list
  FurnitureAside furniture;
  std::uint64_t furniture_builds = 0;
};

// The drawing from the cache while its key holds, else made and kept,
// its labels clear of the occupied boxes of `items` and of the handles of
// the key's picked rooms.
const report::SeamDrawing& cached_seams_drawing(SeamsCache& cache, const SeamsKey& key,
                                                const plan::Plan& plan,
                                                const layout::CarpetLayout& layout,
                                                const PlanTextContext& text,
                                                const plan::draw::DrawList& items);

// The furniture over the cache's drawing from the cache while neither the
// drawing nor the painted list (`list_build`) changed, else made and kept.
const FurnitureAside& cached_furniture_over_seams(SeamsCache& cache, std::uint64_t list_build,
                                                  const plan::Plan& plan,
                                                  const PlanTextContext& text,
                                                  const plan::draw::PlanDrawOptions& options,
                                                  std::span<const plan::draw::PlanDrawItem> items,
                                                  const FurnitureAside& aside);

// Paints the seams (a flight's step lines between its parts as plain
// lines: no seam there), the drawing's measure lines, plain lines, arrows
// and texts, then the badges, in that order.
void paint_seam_pass(const CanvasPainter& canvas, const layout::CarpetLayout& layout,
                     const report::SeamDrawing& drawing);

}  // namespace scene
}  // namespace plyfold::app::canvas
