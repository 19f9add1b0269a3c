#pragma once
// Everything a measured number keeps clear of, gathered once from a
// finished draw list: the boxes of labels and rings, of wall pieces whose
// outline is not drawn, the drag handles of the rooms concerned, the lines
// numbers must not cover, and every room's cut-outs. The number placement
// then cuts it down to the obstacles near one mark and tests candidate
// boxes and leader lines against them, many times per mark.
//
// Sizes are drawing units made plan units with scale_round_up. Overlap of
// two boxes is strict (touching boxes do not overlap); a segment meets a
// box when it touches it; gathering near obstacles is inclusive. Sums
// saturate. A MarkLayout refers to the plan it was built for and is never
// changed after it is built; NearObstacles lives for one search pass.
// Neither allocates beyond its lists; one thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/basics/segment_cells.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// A box that counts as grown by its margin on every side.
struct ObstacleBox {
  geom::PlanBox box;
  units::Length margin = 0;

  friend bool operator==(const ObstacleBox&, const ObstacleBox&) = default;
};

// What the caller's accept question is shown of a placement before it is
// taken.
struct MarkPlacementQuery {
  std::size_t group = 0;
  std::size_t item = 0;
  geom::PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
  std::optional<Segment> leader;
  std::uint8_t stage = 0;  // the placement stage the spot would be taken at
};
using AcceptMark = std::function<bool(const MarkPlacementQuery&)>;

struct MarkLayout {
  bool handles_shown = false;
  units::Length handle_clearance = 0;  // 12 units when handles_shown
  std::vector<ObstacleBox> label_boxes;
  std::vector<ObstacleBox> wall_piece_boxes;
  std::vector<ObstacleBox> handle_boxes;
  std::vector<Segment> lines;
  std::vector<Segment> wall_lines;
  // The two lists bucketed, when the layout was gathered from a drawing (a
  // layout made by hand leaves them unbuilt and is searched by a scan).
  SegmentCells line_cells;
  SegmentCells wall_line_cells;
  std::vector<std::span<const geom::PlanPoint>> room_holes;  // views into the plan
  const Plan* plan = nullptr;                                // not owned
  DrawScale scale;
  units::Length gap = 0;           // 3 units
  units::Length label_margin = 0;  // 5 units
  units::Length line_margin = 0;   // 2 units
  units::Length wall_shift = 0;
  AcceptMark accept;  // empty: every placement is taken
  bool wide_search = false;
};

// The layout of a whole drawing: no picked rooms. `extents`, when given,
// are the drawing's wall-piece boxes worked out already (WallPieceExtents),
// so a caller laying one drawing out many times works them out once.
MarkLayout lay_out_all_marks(const Plan& plan, const PlanDrawing& drawing,
                             std::optional<std::span<const geom::PlanBox>> extents = std::nullopt);
// With picked rooms the handles of those rooms count and wall-length labels
// do not; without, every room's handles count when the drawing lays its
// marks along the walls.
MarkLayout lay_out_marks(const Plan& plan, const PlanDrawing& drawing,
                         std::optional<std::span<const RoomRef>> picked,
                         std::optional<std::span<const geom::PlanBox>> extents = std::nullopt);

// The box of a wall piece whose outline is not drawn: a class-4 fill of
// more than two corners at most one of whose edges is one of the listed
// lines (either way round). `line_ends` must be sorted (sorted_line_ends).
std::vector<Segment> sorted_line_ends(std::span<const PlanDrawItem> items);
std::optional<geom::PlanBox> item_extent(const PlanDrawItem& item,
                                         std::span<const Segment> line_ends);
// item_extent of every item, in order, those with none skipped.
std::vector<geom::PlanBox> item_extents_list(std::span<const PlanDrawItem> items);

// item_extents_list of a list that only grows, kept up to date: the wall
// bands' edges are sorted once, and each update looks only at the items
// appended since (a new wall band, or a list that shrank, starts over).
// The boxes always equal item_extents_list of the list last seen.
class WallPieceExtents {
 public:
  explicit WallPieceExtents(std::span<const PlanDrawItem> items);
  // The list as it is now, holding the items seen before unchanged.
  void update(std::span<const PlanDrawItem> items);
  const std::vector<geom::PlanBox>& boxes() const { return boxes_; }

 private:
  struct Band {
    std::vector<std::size_t> edges;  // into edges_, in the band's corner order
    geom::PlanBox bounds;
  };
  void rebuild(std::span<const PlanDrawItem> items);
  std::optional<std::size_t> find_edge(const Segment& key) const;
  bool mark_lines(std::span<const PlanDrawItem> items, std::size_t from);
  void collect();

  std::vector<Segment> edges_;
  std::vector<char> drawn_;
  std::vector<Band> bands_;
  std::vector<geom::PlanBox> boxes_;
  std::size_t seen_ = 0;
};
// The same boxes: what the wall-length labels keep off.
std::vector<geom::PlanBox> mark_extents(std::span<const PlanDrawItem> items);

// The obstacles near one mark's search region.
struct NearObstacles {
  std::vector<const ObstacleBox*> boxes;  // into the layout
  std::vector<Segment> lines;
  std::vector<Segment> wall_lines;
  std::vector<geom::PlanBox> placed_boxes;
  std::vector<Segment> extra_lines;
  units::Length label_margin = 0;
  units::Length line_margin = 0;
};

// Switches of obstacles_near.
inline constexpr std::uint32_t near_handles = 1;  // the low byte 1
inline constexpr std::uint32_t near_wall_pieces = 256;

// The boxes of the lists, each grown by its own margin, that meet the query
// box (touching counts): the first list, the second with `second_on`, the
// third with `third_on`.
std::vector<const ObstacleBox*> margin_boxes_meeting_box(std::span<const ObstacleBox> first,
                                                         std::span<const ObstacleBox> second,
                                                         bool second_on,
                                                         std::span<const ObstacleBox> third,
                                                         bool third_on, const geom::PlanBox& query);
// The segments whose bounding box meets the query box (touching counts).
std::vector<Segment> segments_near_box(std::span<const Segment> segments,
                                       const geom::PlanBox& query);
// The boxes that, grown by the margin, meet the query box (touching counts).
std::vector<geom::PlanBox> boxes_near_box(std::span<const geom::PlanBox> boxes,
                                          units::Length margin, const geom::PlanBox& query);

NearObstacles obstacles_near(const MarkLayout& layout, const geom::PlanBox& region,
                             std::span<const geom::PlanBox> placed, std::span<const Segment> extra,
                             std::uint32_t flags);

// Whether a number's box keeps clear of the near boxes (grown by their
// margins), of earlier numbers by the label margin and of every line by
// the line margin.
bool box_is_clear(const NearObstacles& near, const geom::PlanBox& box);

// Which lines a leader may not cross.
enum class LeaderLines : std::uint8_t { every_line = 0, wall_lines = 1, none = 2 };

// Whether a leader from `leader.a` on the mark's line to `leader.b` at the
// number keeps clear: of the near boxes (each shrunk by one unit), of the
// earlier numbers other than `own` (grown by the line margin), and of the
// lines the mode names, tested from the line margin along the leader when
// the leader is longer than that.
bool leader_is_clear(const NearObstacles& near, const Segment& leader, const geom::PlanBox& own,
                     LeaderLines mode);

}  // namespace composed
}  // namespace plyfold::plan::draw
