#pragma once
// Painting the plan on the canvas once a frame, in a fixed order: the
// picture of the plan (built only when the plan, the drawing ratio, the
// pixel density or the carpet-view flag changes), its draw list filtered
// by the hidden layers and settled at the drawing ratio, split into fills
// and the rest; the graph paper; the fills over it; then walls, lines,
// texts and furniture over the fills. Panning never rebuilds the picture.
//
// The caches live on the job screen, made and read only here, replaced
// whole when their key changes. Interface thread only, inside the frame.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/doorway_labels.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/plan_grid.hpp"
#include "app/canvas/scene/draw_filters.hpp"
#include "app/canvas/scene/kept_painting.hpp"
#include "app/canvas/scene/pane_inputs.hpp"
#include "app/canvas/scene/room_highlights.hpp"
#include "app/canvas/scene/screen_picture.hpp"
#include "app/canvas/scene/seam_pass.hpp"
#include "app/screen/session/job_screen.hpp"
#include "layout/nesting/records.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/plan.hpp"
#include "report/pattern_plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// What a picture was built from; the pixel density compared bit for bit.
struct PictureKey {
  std::uint64_t change_count = 0;
  std::int64_t a = 1;
  std::int64_t b = 1;
  std::uint32_t pixels_per_point_bits = 0;
  bool carpet_view = false;
  friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

// The picture with what it was built from. Its walls' hatch grows with
// the zoom (a line every 7 points of wall band), so a plan drawn much
// larger than the canvas is hatched only round the part in view:
// `hatch_window` is then the box the hatch covers, and a view that leaves
// it rebuilds the picture; a plan that lies wholly in that box is hatched
// everywhere and its window is none.
struct PictureCache {
  std::optional<PictureKey> key;
  std::optional<geom::PlanBox> hatch_window;
  plan::draw::PlanDrawing picture;
  std::uint64_t rebuilds = 0;
};

// A drag preview's picture, kept while the preview is the same plan: a
// resting pointer, or one whose lined-up offset stays, builds nothing.
struct PreviewPictureCache {
  std::uint64_t serial = 0;
  std::optional<PictureKey> key;  // its change count unused
  std::optional<geom::PlanBox> hatch_window;
  plan::draw::PlanDrawing picture;
  std::uint64_t rebuilds = 0;
};

// The picture with the one picked room's wall lengths moved off its
// handles (the carpet view shows wall lengths), kept for that room.
struct PickedPictureCache {
  std::optional<PictureKey> key;
  std::uint64_t picture_rebuild = 0;
  std::optional<plan::RoomRef> room;
  plan::draw::PlanDrawing picture;
  std::uint64_t rebuilds = 0;
};

// The measured numbers laid out against the current plan's picture (the
// carpet view off): every number, and a second entry with the one picked
// room's numbers moved off its handles.
struct MeasuredMarksKey {
  std::uint64_t change_count = 0;
  std::int64_t a = 1;
  std::int64_t b = 1;
  std::optional<plan::RoomRef> picked;
  friend bool operator==(const MeasuredMarksKey&, const MeasuredMarksKey&) = default;
};
struct MeasuredMarksEntry {
  std::optional<MeasuredMarksKey> key;
  plan::draw::PlacedMarks placed;
};
struct MeasuredMarksCache {
  MeasuredMarksEntry all;
  MeasuredMarksEntry picked;
  std::uint64_t layouts = 0;  // entries made
};

// The picture's list as the frame paints it: the numbers added, filtered
// by the hidden layers, settled, and the labels under the picked room's
// handles taken out; over the seams, its texts and start marks moved off
// the piece labels. It changes only with what it was made from, so a still or
// panned view reuses it.
struct PaintedListKey {
  Layers hidden = 0;
  bool carpet_layout = false;  // a carpet layout handed in
  std::optional<PickedStart> canvas_start;
  bool start_dropped = false;  // the picture's own start mark taken out
  friend bool operator==(const PaintedListKey&, const PaintedListKey&) = default;
};
struct PaintedListCache {
  std::optional<PictureKey> key;
  PaintedListKey made_for;
  std::optional<report::PatternPlan> pattern;  // the pattern input it was made with
  std::uint64_t picture_rebuild = 0;
  std::uint64_t picked_rebuild = 0;
  std::uint64_t mark_layouts = 0;
  std::optional<plan::RoomRef> picked;
  bool marks = false;
  plan::draw::DrawList items;
  FurnitureAside aside;                      // the furniture painted over the seams
  std::int64_t under_handles = 0;            // labels left out under the handles
  std::optional<std::uint64_t> cleared_for;  // the seams drawing (its build) it keeps off
  std::uint64_t builds = 0;                  // lists made, for the kept pictures' key
};

}  // namespace scene
}  // namespace plyfold::app::canvas

namespace plyfold::app::screen {

struct CanvasCaches {
  canvas::PictureCache picture;
  canvas::PickedPictureCache picked_picture;
  canvas::PreviewPictureCache preview_picture;
  canvas::MeasuredMarksCache marks;
  canvas::PaintedListCache painted;
  canvas::GridMeshCache grid;
  canvas::KeptPlanCache kept;
  canvas::HeightsLabelMemo heights;
  canvas::SeamsCache seams;
  canvas::StaleLayoutCache stale_layout;
};

}  // namespace plyfold::app::screen

namespace plyfold::app::canvas {
inline namespace scene {

// The job screen's caches, made on first use.
screen::CanvasCaches& canvas_caches(screen::JobScreen& screen);

struct PlanPaintInput {
  const plan::Plan& plan;
  std::uint64_t change_count = 0;
  bool carpet_view = false;  // the job's carpet on, or the Seams or Cuts view showing
  bool seams_or_cuts_view = false;
  Layers hidden = default_hidden_layers;
  float pixels_per_point = 1;
  screen::ExactRatio ratio;
  PlanTextContext text;
  std::optional<geom::PlanBox> visible = std::nullopt;  // the plan in view; none: the canvas's
  std::optional<plan::RoomRef> hovered_room;            // the picked room under the pointer
  std::vector<plan::RoomRef> picked = {};               // the picked rooms
  bool moving = false;                                  // a drag moves the picked rooms
  // What the pane hands in while it has it.
  const plan::Plan* preview = nullptr;  // a drag's preview plan, drawn in the plan's place
  // The preview's own number while it stays the same plan from frame to
  // frame (its picture is then kept); 0: made for this frame alone.
  std::uint64_t preview_serial = 0;
  const layout::CarpetLayout* carpet_layout = nullptr;  // while Seams or Cuts shows
  bool stale_layout = false;  // the layout handed in was made before the latest change
  // Where the carpet's pattern repeats, while it is shown on the plan and a
  // patterned carpet is laid.
  const report::PatternPlan* pattern = nullptr;
  std::vector<plan::RoomRef> lit_rooms = {};
  std::vector<std::vector<geom::PlanPoint>> lit_outlines = {};
  // The picked room's start mark when the canvas draws it itself.
  std::optional<PickedStart> canvas_start = std::nullopt;
  bool wall_or_corner_drag = false;
  // A wall or corner drag of a measured room: the room's group, whose
  // numbers are laid out again against the preview.
  std::optional<std::size_t> dragged_section = std::nullopt;
  // The groups a move drag carries, and how far its preview moved them.
  std::vector<std::size_t> moving_groups = {};
  std::optional<geom::PlanPoint> move_offset = std::nullopt;
  // Drawn again on top: the rooms on the move, or those a box select would
  // pick; and the rooms the move would change.
  std::vector<plan::RoomRef> moving_rooms = {};
  bool box_select = false;  // `moving_rooms` are a box select's
  std::vector<plan::RoomRef> changed_rooms = {};
  // The seam being dragged (or waiting for the new layout) and how far.
  std::vector<SeamSegment> seam_segments = {};
  bool seam_across = false;
  std::int64_t seam_offset = 0;
  // The back end's kept layers, when it has them: the plan under and over
  // the lights is then kept as pictures between frames (not while a
  // preview is drawn, which changes every frame).
  KeptCanvas kept = {};
};

// The box the picture's hatch covers for a view of `visible`: the view
// grown by its own width and height on every side, or none when that box
// holds every wall of the plan (or nothing is in view).
std::optional<geom::PlanBox> picture_hatch_window(const plan::Plan& plan,
                                                  const std::optional<geom::PlanBox>& visible);

// The current plan's picture, from the cache while its key holds and its
// hatch covers the view.
const plan::draw::PlanDrawing& current_plan_picture(PictureCache& cache,
                                                    const PlanPaintInput& input);

// The measured numbers laid out for the screen against the picture (its
// ratio), measured with the screen's fonts, every number in mark order.
plan::draw::PlacedMarks lay_out_marks_on_screen(const plan::Plan& plan,
                                                const plan::draw::PlanDrawing& picture,
                                                const PlanTextContext& text);

// The drawings placed in their order after the layout's own numbers, which
// they keep clear of; the placed numbers end sorted by owner.
plan::draw::PlacedMarks place_screen_marks(const plan::Plan& plan,
                                           const plan::draw::PlanDrawing& picture,
                                           const PlanTextContext& text,
                                           std::span<const plan::draw::MarkDrawing> drawings,
                                           plan::draw::PlacedMarks layout);

// One measure-sheet section (group) laid out again against the picture, a
// drag's preview say: every other section's numbers and zeros kept as they
// were and in their order, the section's placed anew clear of them.
plan::draw::PlacedMarks lay_out_section_marks_on_screen(const plan::Plan& plan,
                                                        const plan::draw::PlanDrawing& picture,
                                                        const PlanTextContext& text,
                                                        std::size_t section,
                                                        const plan::draw::PlacedMarks& previous);

// The numbers shown with the carpet view off, from the cache while the
// plan and the ratio hold: every measured number placed against the
// picture, or, with `picked`, those with that room's numbers moved off its
// handles (a number that cannot move is marked as lying over them).
const plan::draw::PlacedMarks& current_measured_marks(MeasuredMarksCache& cache,
                                                      const PlanPaintInput& input,
                                                      const plan::draw::PlanDrawing& picture,
                                                      const std::optional<plan::RoomRef>& picked);

// The pattern's repeat lines for the rooms of `plan` that match a laid
// room after one shift, right after the list's leading fills and class-12
// lines; a repeat under 3 points on screen is left out.
void pattern_pair_items(plan::draw::DrawList& items, const report::PatternPlan& pattern,
                        const plan::Plan& plan, const screen::ExactRatio& ratio);

// The measured numbers shown over a wall or corner drag's preview of a
// measured room: its section laid out again against the preview's picture,
// every other section's numbers where `current` has them. None without
// such a preview or without numbers shown.
std::optional<plan::draw::PlacedMarks> dragged_section_marks(
    const PlanPaintInput& input, const plan::draw::PlanDrawing& picture,
    const plan::draw::PlacedMarks* current);

// Paints the plan and gives the count of labels left out for the pane.
std::int64_t paint_plan_on_canvas(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                                  const PlanPaintInput& input);

}  // namespace scene
}  // namespace plyfold::app::canvas
