#pragma once
// Room tags: names held back because they fit nowhere inside their room,
// placed beside the room on the side of its least y where the tag keeps
// clear of every label and ring drawn, of every line and wall, and stands
// outside every room. Where no such spot is found, a clear spot inside the
// tag's own room comes before one inside another room, which would read as
// that room's name. A tag set off its room keeps a leader line to it, and
// a clear spot whose leader would run over another room's floor or across
// a text is passed over for a later one whose leader does neither; where
// no clear spot has such a leader, the first clear spot is taken with the
// leader it had before. Each placed tag is appended before the next is
// placed, so later tags avoid earlier ones and their leaders.
//
// Reads the plan and the list only; the wall, text and room tests run over
// uniform grids (of the segments, the boxes and the rooms' bounds), which
// answer exactly as testing every one. Runs on the caller's thread and
// keeps nothing.
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/box_grid.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/cell_lists.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// The box over every corner of the room's outline and both further ring
// lists; none without corners.
std::optional<geom::PlanBox> bounds_of_room_rings(const PlanRoom& room);

// One box per label (centre ± half sizes) and per ring (centre ± radius),
// in list order.
std::vector<geom::PlanBox> draw_item_boxes(std::span<const PlanDrawItem> items);

// Every line whose class is not 2, then every edge of every room's outline
// and further rings (each closed), group by group and room by room; the
// holes are not walked.
std::vector<Segment> tag_wall_segments(const Plan& plan, std::span<const PlanDrawItem> items);

// Whether the point lies in or on the outline or a further ring of any
// room of the plan.
bool point_in_any_room(const Plan& plan, geom::PlanPoint point);

// The leader of a placed tag that stands off its room: a room-tag leader
// line (class 11) from a point of the room's floor edges to the tag box's
// point nearest it, so it never crosses the tag's text. Of the leaders
// from the floor points nearest the tag's centre and nearest points along
// its middle lines, the shortest that crosses none of `texts` (the boxes
// of the texts drawn before it), else the one from the centre's. Where
// that one runs over a room's floor (edges counted; a room this one lies
// over or under, as a flight over a hall, is not counted) or crosses a
// text, the shortest that runs over none and crosses no text is taken
// instead, of those and
// of the ones from a corner of the room or from the middle of a piece of
// its edge between the corner coordinates of the rooms near it (where a
// way between two rooms opens); with none such, the first stays.
// None when the box comes within the wall thickness, the tag's clearance
// (the smaller of its half sizes) and 11 drawing units of the room's floor
// straight across, along x or along y (beside it, it reads as the room's;
// off a corner of the floor it does not, however near), and for any item
// that is not a tag naming an existing room.
std::optional<LineItem> room_tag_leader(const Plan& plan, const PlanDrawItem& tag, DrawScale scale,
                                        std::span<const geom::PlanBox> texts = {});

// Whether the item is a room-tag leader whose tag end lies in the box
// (edges counted): given a tag's box, the leader that belongs to it, so
// whatever takes a tag off a list can take its leader with it.
bool leader_ends_in_box(const PlanDrawItem& item, const geom::PlanBox& box);

// Segments filed by grid cell for one tag's wall test; a segment whose
// box covers more than 4,096 cells is kept apart and tried for every box.
// `meets` answers exactly as trying every segment.
struct TagSegmentIndex {
  SegmentGrid grid;
  std::vector<std::size_t> long_segments;
  units::Length cell = 1;

  bool meets(const geom::PlanBox& box) const;
  // The index of a segment that meets the box, or none.
  std::optional<std::size_t> meeting(const geom::PlanBox& box) const;
  void add(const Segment& segment);
};
TagSegmentIndex index_tag_segments(std::vector<Segment> segments, units::Length cell);

// Boxes filed the same way for the strict overlap test; answers exactly as
// testing every box.
class TagBoxIndex {
 public:
  void reset(std::vector<geom::PlanBox> boxes, units::Length cell);
  void add(const geom::PlanBox& box);
  bool overlaps(const geom::PlanBox& query) const;
  // The index of a box the query overlaps, or none.
  std::optional<std::size_t> overlapping(const geom::PlanBox& query) const;
  // Whether the segment meets a box (edges counted).
  bool meets_segment(geom::PlanPoint a, geom::PlanPoint b) const;
  // The index of a box the segment meets (edges counted), or none.
  std::optional<std::size_t> box_meeting_segment(geom::PlanPoint a, geom::PlanPoint b) const;
  const geom::PlanBox& box(std::size_t i) const { return boxes_[i]; }
  // The boxes that meet the closed region (edges counted): a segment inside
  // the region meets a box only if it meets one of these.
  std::vector<geom::PlanBox> boxes_meeting(const geom::PlanBox& region) const;

 private:
  units::Length cell_ = 1;
  std::vector<geom::PlanBox> boxes_;
  CellLists cells_;
  std::vector<std::size_t> wide_;
};

// The plan's rooms with corners, each with its bounds, filed by where they
// stand: the room tests of the tags and their leaders read only the rooms
// near a point or a line, and answer as going through every room.
class TagRoomIndex {
 public:
  struct Entry {
    const PlanRoom* room = nullptr;
    geom::PlanBox bounds;
    std::size_t index = 0;
  };
  explicit TagRoomIndex(const Plan& plan);
  // The rooms filed: each entry's index is below it.
  std::size_t size() const { return rooms_.size(); }
  // Whether the point lies in or on the outline or a further ring of a room.
  bool holds(geom::PlanPoint point) const;
  // Calls visit(entry) for the rooms whose bounds may meet the closed box,
  // some more than once, until it answers true; answers whether one did.
  template <typename Visit>
  bool any_near(const geom::PlanBox& box, Visit&& visit) const {
    return grid_.any(box, [&](std::size_t i) { return visit(rooms_[i]); });
  }
  // The entry's floor as boxes (floor_boxes), worked out once; none where
  // the room's floor can't be cut so.
  const std::optional<std::vector<geom::PlanBox>>& floor_boxes_of(const Entry& e) const;

 private:
  std::vector<Entry> rooms_;
  mutable std::vector<std::optional<std::optional<std::vector<geom::PlanBox>>>> floors_;
  BoxGrid grid_;
};

// The tag with its centre moved to its spot; any item that is not a room
// tag naming an existing room comes back as it is.
PlanDrawItem place_room_tag(const Plan& plan, std::span<const PlanDrawItem> items,
                            const PlanDrawItem& tag, DrawScale scale);

// A placed tag and, when it stands off its room, its leader: appended to
// the list leader first, so the text is painted over the leader's end.
struct PlacedRoomTag {
  PlanDrawItem tag;
  std::optional<LineItem> leader;
};

// place_room_tag for tags placed one after another, each appended to the
// list before the next: the list's boxes and segments are gathered once,
// and each placed tag's box joins the obstacles. `place` adds no line;
// `place_with_leader` files the tag's leader with the walls. The same
// answers as place_room_tag over the list with the tags (and leaders)
// before it. Borrows the plan, which must outlive it.
class RoomTagPlacer {
 public:
  RoomTagPlacer(const Plan& plan, std::span<const PlanDrawItem> items, DrawScale scale);
  PlanDrawItem place(const PlanDrawItem& tag);
  PlacedRoomTag place_with_leader(const PlanDrawItem& tag);

 private:
  PlacedRoomTag search(const PlanDrawItem& tag);

  const Plan& plan_;
  DrawScale scale_;
  std::vector<geom::PlanBox> obstacles_;  // until the first tag files them
  std::vector<Segment> segments_;
  std::optional<TagSegmentIndex> walls_;
  TagBoxIndex boxes_;  // the list's and the tags' boxes: the obstacles and the leaders' texts
  TagRoomIndex rooms_;
};

}  // namespace figures
}  // namespace plyfold::plan::draw
