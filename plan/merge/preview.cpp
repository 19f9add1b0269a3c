/*
 * Compares a plan and its job before a merge with the same two after it, and lists the differences
 * that fall outside the merged room. The floor total is checked first, which also leaves the
 * picked and merged floors and their boxes for the contact checks. Then each earlier group is
 * walked room by room, followed by rooms that are new, doors leading out of the merge, and the
 * job's records. Differences the merge itself brings about are evened out on copies before
 * comparing, so what stays unequal is an effect. Effects pile up in one list in the order they are
 * found.
 */
#include "plan/merge/preview.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/json_value.hpp"
#include "geom/boolean.hpp"
#include "geom/box.hpp"
#include "job/checks/compare.hpp"
#include "plan/merge/preview_lists.hpp"
#include "plan/rooms/doors_between.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/place_group.hpp"
#include "units/length.hpp"

namespace plyfold::plan::merge {

namespace {

using base::i128;
using geom::Shape;

// room_what_words indexes this table by the number of the RoomWhat value, so the order here must
// follow the enum, and a new value needs its phrase at the same place. A phrase that ends in a
// comma closes an aside inside the sentence it is put into.
constexpr std::array<std::string_view, 9> room_words{
    "whether it is on the plan",
    "where it is drawn, or its marks,",
    "its outline",
    "its SF or its perimeter",
    "one of its doors",
    "one of its windows",
    "one of its Open floor walls",
    "something about it",
    "its flooring",
};

// Indexed by the number of the JobWhat value, under the same rule of order as the room phrases.
constexpr std::array<std::string_view, 9> job_words{
    "the measured numbers",
    "where measured rooms are placed",
    "the job's settings",
    "the job's header or its notes",
    "a room that isn't in the merge, as the file holds it,",
    "a merged room that isn't in the merge",
    "the start corner or the lock of a room that isn't in the merge",
    "the floor, seams or cuts of a room that isn't in the merge",
    "what is noted on a room that isn't in the merge",
};

// A sum can only overflow when both numbers have the same sign, so the sign of b alone tells which
// end to hold it at.
i128 saturating_add128(i128 a, i128 b) {
  if (const std::optional<i128> sum = base::checked_add128(a, b)) return *sum;
  return b > 0 ? std::numeric_limits<i128>::max() : std::numeric_limits<i128>::min();
}

// Sums over shapes of one floor never come near the 128-bit ends.
i128 summed_area(std::span<const Shape> shapes) {
  i128 sum = 0;
  for (const Shape& shape : shapes) sum += geom::shape_area(shape);
  return sum;
}

// A union that gives no answer becomes an empty list, which summed_area then counts as 0.
std::vector<Shape> united(std::span<const Shape> shapes) {
  geom::BooleanAnswer answer = geom::union_shapes(shapes);
  return answer ? std::move(*answer) : std::vector<Shape>{};
}

// The result is an amount of floor and not a yes or no, in the units of geom::shape_area; no
// answer from the intersection counts as 0.
i128 shared_area(std::span<const Shape> a, std::span<const Shape> b) {
  const geom::BooleanAnswer answer = geom::intersect_shapes(a, b);
  return answer ? summed_area(*answer) : 0;
}

// Shapes without bounds give no box, and boxes_meet then answers no for it. The saturating steps
// keep a box near the end of the number range from wrapping round and turning inside out.
std::optional<geom::PlanBox> grown_box(std::span<const Shape> shapes, units::Length margin) {
  std::optional<geom::PlanBox> box = geom::shapes_bounds(shapes);
  if (box) {
    box->min_x = base::saturating_sub(box->min_x, margin);
    box->min_y = base::saturating_sub(box->min_y, margin);
    box->max_x = base::saturating_add(box->max_x, margin);
    box->max_y = base::saturating_add(box->max_y, margin);
  }
  return box;
}

// The comparisons include equality, so boxes that share only an edge meet: one ending at x 100
// meets one starting at x 100 if their heights also meet.
bool boxes_meet(const geom::PlanBox& a, const std::optional<geom::PlanBox>& b) {
  return b && a.min_x <= b->max_x && b->min_x <= a.max_x && a.min_y <= b->max_y &&
         b->min_y <= a.max_y;
}

// Test `room` before using `group`: a room that wasn't found also has group 0, which is a real
// index. The pointer leads into the plan that was searched and is good only while that plan stays
// unchanged.
struct FoundRoom {
  const PlanRoom* room = nullptr;
  std::size_t group = 0;
};

FoundRoom find_room(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (const PlanRoom& room : plan.groups[g].rooms) {
      if (room.id == id) return {&room, g};
    }
  }
  return {};
}

// The group and its marks' drawing points moved by the offset.
PlanGroup moved_group(const PlanGroup& group, units::Length dx, units::Length dy) {
  // The group is a copy because the plan before the merge must stay as it is: door_wall_rooms is
  // still asked about the unmoved rooms.
  PlanGroup copy = group;
  turn_and_move_group(copy, 0, dx, dy);
  const auto move = [&](geom::PlanPoint& p) {
    p = {base::saturating_add(p.x, dx), base::saturating_add(p.y, dy)};
  };
  for (PlanMark& mark : copy.marks) {
    move(mark.drawing.first);
    move(mark.drawing.second);
    move(mark.drawing.third);
  }
  return copy;
}

// Numbers alike when both are whole and equal, or both have a fraction and
// are equal; objects alike whatever the order of their keys.
bool json_alike(const base::JsonValue& a, const base::JsonValue& b) {
  // Two numbers with a fraction are compared by value here; a whole number against one with a
  // fraction falls through to the plain comparison at the end.
  if (a.is_floating() && b.is_floating()) return *a.if_floating() == *b.if_floating();
  if (const base::JsonArray* x = a.if_array()) {
    const base::JsonArray* y = b.if_array();
    if (!y || x->size() != y->size()) return false;
    // Arrays are compared place by place, so [1, 2] and [2, 1] differ, unlike the keys of an
    // object.
    for (std::size_t i = 0; i < x->size(); ++i) {
      if (!json_alike((*x)[i], (*y)[i])) return false;
    }
    return true;
  }
  if (const base::JsonObject* x = a.if_object()) {
    const base::JsonObject* y = b.if_object();
    // With equal sizes and no repeated keys, finding each key of the one in the other also shows
    // that the other has none extra.
    if (!y || x->size() != y->size()) return false;
    for (const base::JsonMember& member : *x) {
      const base::JsonValue* other = base::json_find(*y, member.key);
      if (!other || !json_alike(member.value, *other)) return false;
    }
    return true;
  }
  return a == b;
}

bool headers_alike(const std::optional<base::JsonValue>& a,
                   const std::optional<base::JsonValue>& b) {
  // Two absent headers are alike; an absent one and a present one are not, even if the present one
  // is an empty object.
  if (!a || !b) return a.has_value() == b.has_value();
  return json_alike(*a, *b);
}

bool sections_alike(std::span<const job::Section> a, std::span<const job::Section> b) {
  return std::ranges::equal(a, b, job::section_eq);
}

// The layout with the entries of rooms in the merge taken out; nothing
// when that leaves nothing set.
std::optional<job::Layout> layout_outside(const std::optional<job::Layout>& layout,
                                          const MergeIds& ids) {
  if (!layout) return std::nullopt;
  // Works on a copy, so the job keeps its entries. If a layout held nothing but an entry for a
  // picked room, this gives nothing, and it then equals a job with no layout at all instead of
  // showing as a change.
  job::Layout out = *layout;
  std::erase_if(out.rooms, [&](const job::RoomLayout& entry) { return ids.holds(entry.room); });
  // Each field that can be set on its own has to be named in this test. One left out would be lost
  // from the comparison whenever it is the only thing set.
  if (out.rooms.empty() && out.products.empty() && !out.roll && !out.gap && !out.carpet &&
      !out.no_default)
    return std::nullopt;
  return out;
}

std::vector<AlignedDrawnRoom> drawn_outside(const job::Job& job, const MergeIds& ids,
                                            std::span<const std::string> merged_parts) {
  std::vector<AlignedDrawnRoom> out;
  // The jobs before and after both go through this with the same ids and parts, so their records
  // are aligned by one rule before drawn_alike compares them in order.
  for (const job::DrawnRoom& room : records_outside_merge(job.drawn, ids))
    out.push_back(align_drawn_room_with_merge(room, ids.picked, ids.merged, merged_parts));
  return out;
}

bool drawn_alike(std::span<const AlignedDrawnRoom> a, std::span<const AlignedDrawnRoom> b) {
  return std::ranges::equal(a, b, aligned_drawn_rooms_equal);
}

// Null means the plan has no entry for the room, which flooring_alike treats as a state of its
// own. The pointer leads into the plan's list.
const HardSurfaceEntry* hard_surface_of(const Plan& plan, std::string_view id) {
  const auto it = std::ranges::find(plan.hard_surface, id, &HardSurfaceEntry::room_id);
  return it == plan.hard_surface.end() ? nullptr : &*it;
}

std::optional<std::size_t> number_of(const Plan& plan, std::string_view id) {
  for (const auto& [room, number] : plan.numbered) {
    if (room == id) return number;
  }
  return std::nullopt;
}

bool carpet_off(const Plan& plan, std::string_view id) {
  return std::ranges::find(plan.carpet_off, id) != plan.carpet_off.end();
}

bool flooring_alike(const Plan& before, const Plan& after, std::string_view id) {
  const HardSurfaceEntry* a = hard_surface_of(before, id);
  const HardSurfaceEntry* b = hard_surface_of(after, id);
  // The first half settles that both entries are there or both are missing, so a non-null `a` in
  // the second half means `b` can be read too.
  if ((a == nullptr) != (b == nullptr) || (a && !(*a == *b))) return false;
  const std::optional<std::size_t> number = number_of(before, id);
  // Both sides are optional, so a room without a number before and after is alike, while gaining
  // or losing a number is a change.
  if (number != number_of(after, id)) return false;
  return carpet_off(before, id) == carpet_off(after, id);
}

// The order of the tests decides the wording, as one phrase is given per room: if both the outline
// and a door differ, the outline is named. Call it only for rooms already found unequal; otherwise
// the last line would report a difference that isn't there.
RoomWhat first_difference(const PlanRoom& a, const PlanRoom& b) {
  if (a.outline != b.outline || a.holes != b.holes) return RoomWhat::outline;
  if (a.area != b.area || a.perimeter != b.perimeter) return RoomWhat::area_or_perimeter;
  if (a.doors != b.doors) return RoomWhat::door;
  if (a.windows != b.windows) return RoomWhat::window;
  if (a.open_walls != b.open_walls) return RoomWhat::open_wall;
  return RoomWhat::something;
}

// The name of the room beyond, looked up in the plan, or "the stairs".
std::string beyond_name(const Plan& plan, const OutwardDoor& door) {
  if (door.beyond) {
    if (const PlanRoom* room = find_room(plan, *door.beyond).room) return room->name;
  }
  return "the stairs";
}

// Good for one run: the plans, jobs and spans are held by reference and must outlive the object,
// and run moves the effects out at the end. The private steps share their results through the
// fields, so the order in run matters.
class Preview {
 public:
  Preview(const Plan& plan_before, const job::Job& job_before, const Plan& plan_after,
          const job::Job& job_after, std::span<const std::string> picked,
          std::string_view merged_id, std::span<const Shape> added_floor,
          std::span<const Shape> join_pieces)
      : before_(plan_before),
        job_before_(job_before),
        after_(plan_after),
        job_after_(job_after),
        added_floor_(added_floor),
        join_pieces_(join_pieces) {
    ids_.picked.assign(picked.begin(), picked.end());
    ids_.merged = std::string(merged_id);
  }

  std::vector<MergeEffect> run() {
    // Without the merged room the later checks have nothing to compare with, so its absence is the
    // single effect returned.
    const PlanRoom* merged = find_room(after_, ids_.merged).room;
    if (!merged) return {MergedRoomMissing{}};
    // The parts stay empty when the merged room carries no merge record.
    if (merged->merge) merged_parts_ = merged->merge->parts;

    // The picked rooms are looked up in the plan before the merge, and the parts are read from
    // those rooms, so these two lines can't change places. The ids must be complete before
    // anything asks ids_.holds.
    picked_rooms_ = picked_plan_rooms(ids_.picked, before_);
    ids_.picked_parts = picked_merged_parts(picked_rooms_);

    // Must come before the groups are walked: check_contact reads the floors and boxes this fills
    // in.
    check_floor_sum(*merged);
    // The wall lists are built once per plan because every room that is still there has its doors
    // looked up in both.
    walls_before_ = plan_wall_list(before_.groups);
    walls_after_ = plan_wall_list(after_.groups);
    for (const PlanGroup& group : before_.groups) walk_group(group);
    rooms_that_appear();
    doors_out_of_merge();
    compare_job();
    // The move is spelled out because returning a member would otherwise copy the list.
    return std::move(effects_);
  }

 private:
  void check_floor_sum(const PlanRoom& merged) {
    for (const PlanRoom* room : picked_rooms_) {
      // Floors are kept per room for the touch test and also pooled for the union, since
      // check_contact needs both.
      picked_floors_.push_back(room_floor_shapes(*room));
      const std::vector<Shape>& floor = picked_floors_.back();
      all_picked_.insert(all_picked_.end(), floor.begin(), floor.end());
    }
    picked_united_ = united(all_picked_);
    merged_floor_ = room_floor_shapes(merged);
    // The union counts overlapping floor once. Picked floors of 2000 and 1000 that overlap by 200
    // unite to 2800, and with 100 of added floor the merged room must come to 2900; any other
    // total is reported with both numbers.
    const i128 expected = saturating_add128(summed_area(added_floor_), summed_area(picked_united_));
    const i128 actual = summed_area(united(merged_floor_));
    if (expected != actual) effects_.push_back(FloorSum{expected, actual});

    // A thickness below 1 counts as 0, so the margin is at least 1 and a room lying right against
    // the floor is still looked at. With walls 72 thick the boxes grow by 73 on each side.
    const units::Length thickness = before_.wall_thickness < 1 ? 0 : before_.wall_thickness;
    const units::Length margin = base::saturating_add(thickness, 1);
    before_box_ = grown_box(picked_united_, margin);
    after_box_ = grown_box(merged_floor_, margin);
  }

  // An unplaced group may sit elsewhere on the drawing after the merge. It is matched by section
  // and source, and the earlier copy is shifted by the difference of the start points, so a plain
  // shift isn't reported. If the start goes from x 100 to x 340, the copy moves by 240.
  void walk_group(const PlanGroup& group) {
    std::optional<PlanGroup> moved;
    if (group.kind == PlanGroupKind::unplaced) {
      for (const PlanGroup& later : after_.groups) {
        if (later.kind != PlanGroupKind::unplaced || later.section_id != group.section_id ||
            later.source_id != group.source_id)
          continue;
        if (later.start_point.at != group.start_point.at) {
          moved = moved_group(group,
                              base::saturating_sub(later.start_point.at.x, group.start_point.at.x),
                              base::saturating_sub(later.start_point.at.y, group.start_point.at.y));
        }
        // Only the first matching group counts, whether or not its start point moved.
        break;
      }
    }
    // `moved` owns the shifted copy, so it has to live as long as this reference is used.
    const PlanGroup& working = moved ? *moved : group;
    const bool touches = std::ranges::any_of(
        working.rooms, [&](const PlanRoom& room) { return ids_.holds(room.id); });
    std::optional<std::size_t> last_group_after;
    for (std::size_t r = 0; r < working.rooms.size(); ++r) {
      if (ids_.holds(working.rooms[r].id)) continue;
      // The shifted copy keeps the order of the rooms, so the same index gives the shifted room
      // and the one in its old place.
      if (const std::optional<std::size_t> found =
              compare_room(working.rooms[r], group.rooms[r], working.kind))
        last_group_after = found;
    }
    // A group with a room in the merge is expected to change, so only its other rooms are
    // compared, one by one. A group with no room found afterwards has nothing to be compared with.
    if (touches || !last_group_after) return;
    PlanGroup copy = working;
    const PlanGroup& later = after_.groups[*last_group_after];
    // The rooms have been compared singly by now; taking over the later ones leaves just the
    // group's own data, such as its marks, to make a difference.
    copy.rooms = later.rooms;
    if (!(copy == later)) {
      effects_.push_back(RoomPart{group.rooms.empty() ? std::string() : group.rooms.front().name,
                                  RoomWhat::drawn_or_marks});
    }
  }

  // The group after that holds the room, when the room is there.
  std::optional<std::size_t> compare_room(const PlanRoom& room, const PlanRoom& unmoved,
                                          PlanGroupKind kind) {
    const FoundRoom found = find_room(after_, room.id);
    if (!found.room) {
      effects_.push_back(RoomPart{room.name, RoomWhat::on_plan});
      return std::nullopt;
    }
    const PlanRoom& later = *found.room;
    // Which room's wall lies under each door is a question about the plan
    // as it stands, so it is asked of the room where that plan has it.
    const std::vector<std::optional<std::string>> sides_before =
        door_wall_rooms(unmoved, before_.groups, walls_before_);
    const std::vector<std::optional<std::string>> sides_after =
        door_wall_rooms(later, after_.groups, walls_after_);

    // Alignment and the evening out that follows both write to this copy. The room passed in stays
    // as it was for the checks of its doors and its contact.
    PlanRoom copy = room;
    align_room_with_merge(copy, later, sides_before, sides_after, ids_.picked, ids_.merged,
                          merged_parts_);
    if (!solved_room_equal(copy, later)) compare_changed_room(copy, later);
    check_walls_under_doors(room, later, sides_before, sides_after);
    if (!flooring_alike(before_, after_, room.id))
      effects_.push_back(RoomPart{room.name, RoomWhat::flooring});
    // Touching and shared floor are tested only for rooms whose group has a place on the plan.
    if (kind != PlanGroupKind::unplaced) check_contact(room);
    return found.group;
  }

  // Each change that has an effect of its own is reported and then copied from the later room, so
  // the last comparison sees only what is left. A room whose sole change is its wall base gives
  // one LessDoors and no general RoomPart.
  void compare_changed_room(PlanRoom& copy, const PlanRoom& later) {
    if (later.wall_base != copy.wall_base) {
      effects_.push_back(LessDoors{later.name, copy.wall_base_text, later.wall_base_text});
      copy.wall_base = later.wall_base;
      copy.doors_between = later.doors_between;
      copy.wall_base_text = later.wall_base_text;
    }
    // Doors are paired by index, which means something only when the counts agree. A different
    // count is left to the comparison at the end.
    if (copy.doors.size() == later.doors.size()) {
      for (std::size_t k = 0; k < copy.doors.size(); ++k) {
        PlanDoor& door = copy.doors[k];
        const PlanDoor& after = later.doors[k];
        // The wall state is tested first, and the fields that go with it are evened out together,
        // so one door gives either a DoorJoin or a DoorOtherSide here and never both.
        if (door.across_wall != after.across_wall) {
          effects_.push_back(
              DoorJoin{later.name, units::length_text(door.width), after.across_wall});
          door.across_wall = after.across_wall;
          door.across_room = after.across_room;
          door.touching_room = after.touching_room;
          door.edge_run = after.edge_run;
          door.edge_words = after.edge_words;
        } else if (door.across_room != after.across_room ||
                   door.touching_room != after.touching_room) {
          effects_.push_back(DoorOtherSide{later.name, units::length_text(door.width)});
          door.across_room = after.across_room;
          door.touching_room = after.touching_room;
        }
      }
    }
    if (!solved_room_equal(copy, later))
      effects_.push_back(RoomPart{later.name, first_difference(copy, later)});
  }

  // Finds doors that still name the same touching room although the wall under them now belongs to
  // a different room, which the comparison of door fields doesn't report.
  void check_walls_under_doors(const PlanRoom& room, const PlanRoom& later,
                               std::span<const std::optional<std::string>> sides_before,
                               std::span<const std::optional<std::string>> sides_after) {
    // The shortest of the four lists sets the limit, so a room that gained or lost a door can't
    // lead past the end of one.
    const std::size_t n =
        std::min({room.doors.size(), later.doors.size(), sides_before.size(), sides_after.size()});
    for (std::size_t k = 0; k < n; ++k) {
      const PlanDoor& door = room.doors[k];
      if (!door.touching_room || door.touching_room != later.doors[k].touching_room) continue;
      if (sides_before[k] == sides_after[k]) continue;
      // A wall that went from a picked room to the merged one is the merge itself, not an effect
      // on this room.
      const bool picked_to_merged =
          sides_before[k] &&
          std::ranges::find(ids_.picked, *sides_before[k]) != ids_.picked.end() &&
          sides_after[k] == ids_.merged;
      if (picked_to_merged) continue;
      DoorOtherSide effect{later.name, units::length_text(door.width)};
      // The effect holds just the room's name and the door's width, so two doors of equal width in
      // one room would read the same; the sentence is kept once, also when compare_changed_room
      // already gave it.
      const bool reported = std::ranges::any_of(effects_, [&](const MergeEffect& e) {
        const auto* other = std::get_if<DoorOtherSide>(&e);
        return other && *other == effect;
      });
      if (!reported) effects_.push_back(std::move(effect));
    }
  }

  void check_contact(const PlanRoom& room) {
    const std::vector<Shape> floor = room_floor_shapes(room);
    const std::optional<geom::PlanBox> box = geom::shapes_bounds(floor);
    // The box test comes first to spare the exact shape tests for rooms far from the merge. A room
    // with no floor has no box and is skipped.
    if (!box || !(boxes_meet(*box, before_box_) || boxes_meet(*box, after_box_))) return;
    const bool before = std::ranges::any_of(picked_floors_, [&](const std::vector<Shape>& picked) {
      return floors_touch(floor, picked);
    });
    const bool after = floors_touch(floor, merged_floor_);
    // A room that touched before and still does is normally no news, but it is reported as
    // touching when its floor shares area with the pieces that join the rooms. This and the next
    // test can't both hold, so a room gives one Contact at most.
    if (before && after && shared_area(floor, join_pieces_) != 0)
      effects_.push_back(Contact{room.name, true});
    if (after != before) effects_.push_back(Contact{room.name, after});
    // Tested apart from touching, because a room can go on touching while the amount of floor it
    // shares with the merge changes.
    const i128 shared_before = shared_area(floor, picked_united_);
    const i128 shared_after = shared_area(floor, merged_floor_);
    if (shared_before != shared_after)
      effects_.push_back(SharedFloor{shared_before, shared_after, room.name});
  }

  // The walk over the earlier groups can't meet a room that exists only afterwards, so the later
  // plan is searched here. A room that appears gets the same phrase as one that vanishes.
  void rooms_that_appear() {
    for (const PlanGroup& group : after_.groups) {
      for (const PlanRoom& room : group.rooms) {
        if (room.id == ids_.merged || find_room(before_, room.id).room) continue;
        effects_.push_back(RoomPart{room.name, RoomWhat::on_plan});
      }
    }
  }

  void doors_out_of_merge() {
    // The earlier plan is asked about the picked rooms and the later plan about the merged one, so
    // doors that lead out of the same floor end up in two lists that can be matched.
    std::vector<OutwardDoor> before = outward_doors(before_.groups, ids_.picked);
    const std::string merged[] = {ids_.merged};
    std::vector<OutwardDoor> after = outward_doors(after_.groups, merged);
    drop_matching_doors(before, after);
    // What is left in the first list is doors that were lost and in the second doors that were
    // gained. Each name is looked up in the plan its door comes from.
    for (const OutwardDoor& door : before)
      effects_.push_back(OutsideDoor{beyond_name(before_, door), false});
    for (const OutwardDoor& door : after)
      effects_.push_back(OutsideDoor{beyond_name(after_, door), true});
  }

  void compare_job() {
    const job::Job& a = job_before_;
    const job::Job& b = job_after_;
    // Each call covers several fields under one phrase, so a group with three changed fields still
    // gives one effect. A field of the job that no call below names would change without being
    // reported.
    const auto differs = [&](bool alike, JobWhat what) {
      if (!alike) effects_.push_back(JobPart{what});
    };
    differs(sections_alike(a.sections, b.sections) && a.overrides == b.overrides,
            JobWhat::measured_numbers);
    differs(a.placement == b.placement && a.baked == b.baked, JobWhat::placement);
    differs(a.settings == b.settings && a.numbers == b.numbers && a.north == b.north &&
                a.turn == b.turn,
            JobWhat::settings);
    // The header goes through headers_alike, so a header written back with its keys in another
    // order doesn't count as a change.
    differs(a.case_text == b.case_text && a.customer == b.customer &&
                a.named_by_last_name == b.named_by_last_name && a.day_number == b.day_number &&
                headers_alike(a.header, b.header) && a.notes == b.notes && a.sheet == b.sheet &&
                a.quoted == b.quoted && a.handed_off == b.handed_off && a.looked == b.looked &&
                a.reader == b.reader,
            JobWhat::header_or_notes);
    differs(
        drawn_alike(drawn_outside(a, ids_, merged_parts_), drawn_outside(b, ids_, merged_parts_)),
        JobWhat::drawn_room);
    // Records of rooms in the merge are filtered out on both sides, so that the merge's own
    // additions and removals don't show here; the starts, locks and notes below follow the same
    // rule.
    differs(records_outside_merge(a.merges, ids_) == records_outside_merge(b.merges, ids_),
            JobWhat::merged_room);
    differs(records_outside_merge(a.starts, ids_) == records_outside_merge(b.starts, ids_) &&
                records_outside_merge(a.locked, ids_) == records_outside_merge(b.locked, ids_),
            JobWhat::start_or_lock);
    differs(layout_outside(a.layout, ids_) == layout_outside(b.layout, ids_), JobWhat::layout);
    differs(
        records_outside_merge(a.windows, ids_) == records_outside_merge(b.windows, ids_) &&
            records_outside_merge(a.details, ids_) == records_outside_merge(b.details, ids_) &&
            records_outside_merge(a.furniture, ids_) == records_outside_merge(b.furniture, ids_),
        JobWhat::noted);
  }

  const Plan& before_;
  const job::Job& job_before_;
  const Plan& after_;
  const job::Job& job_after_;
  std::span<const Shape> added_floor_;
  std::span<const Shape> join_pieces_;
  // Filled in two steps: the constructor sets the picked and merged ids, and run adds the parts of
  // the picked rooms.
  MergeIds ids_;
  std::vector<std::string> merged_parts_;
  std::vector<const PlanRoom*> picked_rooms_;
  std::vector<std::vector<Shape>> picked_floors_;
  std::vector<Shape> all_picked_;
  // Used both for the expected floor total and for the floor a neighbour shared before the merge,
  // so that overlapping picked rooms aren't counted twice in either.
  std::vector<Shape> picked_united_;
  std::vector<Shape> merged_floor_;
  // Bounds of the picked floor and of the merged floor, each grown by the wall thickness and 1; a
  // room that meets neither is passed over by check_contact.
  std::optional<geom::PlanBox> before_box_;
  std::optional<geom::PlanBox> after_box_;
  std::vector<ListedWall> walls_before_;
  std::vector<ListedWall> walls_after_;
  std::vector<MergeEffect> effects_;
};

}  // namespace

std::string_view room_what_words(RoomWhat what) {
  return room_words[static_cast<std::size_t>(what)];
}

std::string_view job_what_words(JobWhat what) { return job_words[static_cast<std::size_t>(what)]; }

// The Preview lives only for this call, so the caller's plans, jobs and spans need to last no
// longer than that. Effects come back in the order found; ranking them is left to the caller.
std::vector<MergeEffect> merge_preview(const Plan& plan_before, const job::Job& job_before,
                                       const Plan& plan_after, const job::Job& job_after,
                                       std::span<const std::string> picked,
                                       std::string_view merged_id,
                                       std::span<const Shape> added_floor,
                                       std::span<const Shape> join_pieces) {
  return Preview(plan_before, job_before, plan_after, job_after, picked, merged_id, added_floor,
                 join_pieces)
      .run();
}

}  // namespace plyfold::plan::merge
