#pragma once
// Questions the painters, panels, canvas and editor actions ask of one
// room of the open job: where a drawn room's group sits in the plan, its
// corners and holes on the plan, whether the room may be edited at all,
// whether its corners may be edited as a drawn room's, and where a piece
// of furniture sits. Room ids compare byte for byte. Nothing here changes
// the editor, and nothing fails: a room that is not there gives nothing,
// an empty list or code 1.
//
// Thread rule: the editor's thread, or any thread over a copy.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The first group of the drawn kind that carries the id, as (group, 0);
// rooms of other kinds never match, even with the same id.
std::optional<RoomRef> group_index_by_id(const PlanEditor& editor, std::string_view id);

// The drawn room's stored corners placed on the plan (about its centre, y
// turned over, saturating); nothing when it is no drawn room or a corner
// does not read.
std::optional<Ring> drawn_room_corners(const PlanEditor& editor, std::string_view id);

// Its holes likewise; empty when it has none, is no drawn room, or a hole
// corner does not read.
std::vector<Ring> drawn_room_holes(const PlanEditor& editor, std::string_view id);

// Locked (4) or not (done). The plan's room with the id decides by its own
// lock flag; only a room the plan does not show goes by the job's list.
RefusalCode lock_refusal(const PlanEditor& editor, std::string_view id);

// Whether the room's corners may be edited as a drawn room's: a merge (13);
// drawn stairs (18), a part of a merge (6), locked in the job's list (4),
// not on the plan (1); a measured room (5); no room at all (1); else done.
RefusalCode corner_edit_refusal(const PlanEditor& editor, std::string_view id);

// Where the plan holds a piece of furniture.
struct PlanFurnitureAt {
  RoomRef room;
  std::size_t index = 0;  // in the room's furniture

  bool operator==(const PlanFurnitureAt&) const = default;
};

// The first piece, rooms in plan order, whose reference is `ref` in all
// three parts: the list it is kept in, the room and the index.
std::optional<PlanFurnitureAt> find_plan_furniture(const Plan& plan, const FurnitureRef& ref);

}  // namespace facts
}  // namespace plyfold::plan::edit
