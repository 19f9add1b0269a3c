#pragma once
// Furniture pieces as the plan holds them: the frame a room's pieces are
// written in, the exact conversions between a piece in its room and its
// rectangle on the plan, the recompute step that puts every room's pieces
// on the plan, keeping pieces with their rooms when rooms are rebuilt,
// moved or turned, the words for a piece, and the list of rooms laid with
// a product other than the first of its kind.
//
// Every coordinate sum, difference and product here is worked out exactly
// and saturates at the 64-bit ends; nothing wraps and nothing fails.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Whether the room id is among ids.
bool room_id_listed(std::span<const std::string> ids, std::string_view id);

// Where a room's furniture spots are written: room to plan is
// plan x = origin.x + m00·x + m10·y, plan y = origin.y + m01·x + m11·y.
// The matrix is a quarter-turn multiple, possibly mirrored (entries -1, 0
// or 1).
struct RoomFrame {
  geom::PlanPoint origin;
  int m00 = 1;
  int m01 = 0;
  int m10 = 0;
  int m11 = 1;

  bool operator==(const RoomFrame&) const = default;
};

// A piece lifted off the plan while rooms are rebuilt.
struct PlanPiece {
  job::Furniture piece;
  geom::PlanBox box;
  bool turned_on_plan = false;

  bool operator==(const PlanPiece&) const = default;
};

// A room that lifted pieces may be handed to.
struct PieceRoom {
  std::string id;
  Ring outline;
  RoomFrame frame;

  bool operator==(const PieceRoom&) const = default;
};

// Where a piece held by no listed room goes.
struct FallbackRoom {
  std::string id;
  RoomFrame frame;

  bool operator==(const FallbackRoom&) const = default;
};

// Whether the frame's x axis runs along the plan's y axis.
bool frame_turns_quarter(const RoomFrame& frame);

geom::PlanPoint room_to_plan(const RoomFrame& frame, geom::PlanPoint p);
geom::PlanPoint plan_to_room(const RoomFrame& frame, geom::PlanPoint p);

// The frame drawn rooms' corners are written in: the plan's centre as
// origin, y counted upwards.
RoomFrame drawn_frame(geom::PlanPoint centre);

// A measured group's frame: its start point is the origin its rooms were
// measured from, and its directions say which way room x and y grow on the
// plan; both follow every turn and move of the group. A direction that is
// not along one axis leaves the identity matrix.
RoomFrame group_frame(const PlanGroup& group);

// The frame of room `id` in `group`: the drawn frame when the id is a drawn
// room's or a merge's, else the group's.
RoomFrame furniture_frame(const job::Job& job, const PlanGroup& group, std::string_view id,
                          geom::PlanPoint centre);

// The piece's rectangle on the plan.
geom::PlanBox furniture_plan_box(const RoomFrame& frame, const job::Furniture& piece);

// The piece's turn as seen on the plan.
bool furniture_turned_on_plan(const RoomFrame& frame, const job::Furniture& piece);

// A copy of `piece` (name, width and depth kept) whose spot and turn put
// it on the rectangle; the rectangle's own size is not read.
job::Furniture furniture_from_plan_box(const RoomFrame& frame, const job::Furniture& piece,
                                       const geom::PlanBox& box, bool turned_on_plan);

// The plan point whose room coordinates are the nearest whole inches.
geom::PlanPoint snap_to_room_inches(const RoomFrame& frame, geom::PlanPoint p);

using PointMapping = std::function<geom::PlanPoint(geom::PlanPoint)>;

// The piece carried from one frame to another through a mapping of the
// plan; `quarter` says the mapping turns an odd number of quarters.
job::Furniture place_furniture_record(const job::Furniture& piece, const RoomFrame& from,
                                      const RoomFrame& to, const PointMapping& mapping,
                                      bool quarter);

// The offset that, after `quarter_turns` quarter turns, carries every
// point of the old outline onto a point of the new one; nothing when the
// outlines differ in size or shape, are empty, or the offset is not whole
// or does not fit.
std::optional<geom::PlanPoint> outline_carry_offset(std::span<const geom::PlanPoint> old_outline,
                                                    std::span<const geom::PlanPoint> new_outline,
                                                    unsigned quarter_turns);

// Fills every room's furniture list from the job. Stairs hold none.
void plan_furniture(const job::Job& job, std::vector<PlanGroup>& groups, geom::PlanPoint centre);

// Adds the lifted piece to room `id`, written in its frame: a drawn room
// that is not also a merge keeps it in its own list, any other id in the
// job's list (even an id that names no room yet).
void store_plan_piece(job::Job& job, std::string_view id, const PlanPiece& piece,
                      const RoomFrame& frame);

// Removes every piece of the rooms; lists left empty become absent.
void drop_room_furniture(job::Job& job, std::span<const std::string> ids);

// Whether moving or turning the room must rewrite its pieces: a measured
// room's pieces follow its group by themselves.
bool room_has_furniture_to_carry(const job::Job& job, std::string_view id);

// "the sofa", "the TV stand", "the furniture".
std::string furniture_phrase(const PlanFurniture& furniture);
// "the sofa", "the tv stand": the name trimmed and lower-cased after "the ",
// as the seam notes word an item inside a sentence; "the furniture" for a
// piece with no name.
std::string furniture_name_phrase(const PlanFurniture& furniture);
// "sofa", "TV stand", "furniture".
std::string furniture_undo_name(const job::Furniture& piece);

// The first product of each kind in the layout's product list.
struct FirstProducts {
  std::optional<std::size_t> roll;
  std::optional<std::size_t> boxed;

  bool operator==(const FirstProducts&) const = default;
};
FirstProducts first_products(const std::optional<job::Layout>& layout);

using OtherProductRooms = std::vector<std::pair<std::string, std::size_t>>;  // id, product

// Adds the room when it is laid with a product that is not the first of
// its kind (a carpet only while the room is carpeted); a room already in
// the list is not added again.
void note_room_other_product(OtherProductRooms& list, std::string_view id,
                             const std::optional<job::Layout>& layout, const FirstProducts& first);

// Every piece of the listed rooms, in plan order.
std::vector<PlanPiece> lift_plan_pieces(const Plan& plan, std::span<const std::string> ids);

// Each piece goes to the first room whose outline holds the middle of its
// rectangle (an edge counts), else to the fallback room.
void hand_pieces_to_parts(job::Job& job, std::span<const PlanPiece> pieces,
                          std::span<const PieceRoom> rooms, const FallbackRoom& fallback);

}  // namespace rebuild
}  // namespace plyfold::plan
