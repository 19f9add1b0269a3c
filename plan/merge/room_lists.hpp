#pragma once
// The small passes over lists of rooms that every merge operation shares:
// one form of room list turned into another (ids, names, plan references,
// rooms, floor shapes, floor areas), ids put in plan order, repeats
// dropped, a fixed set of optional notes gathered, and a room's entries
// taken out of the job's lists. Every output keeps the order of its input.
//
// None of them changes the plan. The removal passes change only the job
// list they are handed; making an emptied list absent is the caller's.
// A RoomRef handed here must name a room of the same plan, except that
// rooms_of_refs skips one that does not.
//
// Thread rule: pure functions; any thread may call them at once.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "geom/shape.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::merge {

// The name of the first room (plan order) with each id; ids on no room
// are left out.
std::vector<std::string> picked_room_names(std::span<const std::string> ids, const Plan& plan);

// A stable sort by the place of each id's first room in plan order; ids on
// no room go last, in the order they had.
void sort_ids_in_plan_order(std::vector<std::string>& ids, const Plan& plan);

// Keeps the first of each id.
void dedup_ids(std::vector<std::string>& ids);

std::vector<std::string> names_of_refs(std::span<const RoomRef> refs, const Plan& plan);
std::vector<std::string> ids_of_refs(std::span<const RoomRef> refs, const Plan& plan);
std::vector<std::string> ids_of_rooms(std::span<const PlanRoom* const> rooms);
// Borrowed from the rooms: good while the run lives.
std::vector<std::string_view> ids_of_room_run(std::span<const PlanRoom> rooms);
// The room each ref names, in order; a ref outside the plan is skipped.
std::vector<const PlanRoom*> rooms_of_refs(std::span<const RoomRef> refs, const Plan& plan);

// room_floor_area of each room.
std::vector<base::i128> floor_areas_of_rooms(std::span<const PlanRoom* const> rooms);

// Every room's floor shapes end to end, rooms in order.
std::vector<geom::Shape> floor_shapes_of_refs(std::span<const RoomRef> refs, const Plan& plan);
std::vector<geom::Shape> floor_shapes_of_room_run(std::span<const PlanRoom> rooms);
std::vector<geom::Shape> floor_shapes_of_rooms(std::span<const PlanRoom* const> rooms);

// The notes present, in slot order.
std::vector<std::string> gather_notes(const std::optional<std::string>& first,
                                      const std::optional<std::string>& second,
                                      const std::optional<std::string>& third);
std::vector<std::string> gather_notes(const std::optional<std::string>& first,
                                      const std::optional<std::string>& second,
                                      const std::optional<std::string>& third,
                                      const std::optional<std::string>& fourth);

// Each takes out every entry whose key equals the text.
void remove_room_windows(std::vector<job::PlacedWindow>& windows, std::string_view room);
void remove_merge_record(std::vector<job::Merge>& merges, std::string_view id);
void remove_room_start(std::vector<job::Start>& starts, std::string_view room);
void remove_drawn_room_record(std::vector<job::DrawnRoom>& drawn, std::string_view id);

}  // namespace plyfold::plan::merge
