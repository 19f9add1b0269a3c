/*
 * Measures the floor on each side of a doorway and puts the difference into words. doorway_levels
 * takes this side from the job's layout, and the other side from a plan room with a floor stack,
 * else from the thickness typed at the door, else as an error. The wording functions read only
 * that record, and the longer ones build on level_words.
 */
#include "plan/walls/doorway_levels.hpp"

#include "base/arith.hpp"
#include "base/text.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::plan::walls {
namespace {

std::string folded(std::string_view text) { return base::to_lower(base::trim(text)); }

// An across_room id settles the answer even when no room has it; the name in leads_to is not tried
// then. Otherwise the first room in plan order whose id or name matches wins, ignoring case and
// outer spaces, with stairs and the room itself passed over.
const PlanRoom* other_room_of(const Plan& plan, const PlanRoom& room, const PlanDoor& door) {
  if (door.across_room) return plan_room_by_id(plan, *door.across_room);
  if (door.exterior || !door.leads_to || base::trim(*door.leads_to).empty()) return nullptr;
  const std::string wanted = folded(*door.leads_to);
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& r : group.rooms) {
      if (room_kind(r) == RoomKind::stairs || r.id == room.id) continue;
      if (folded(r.id) == wanted || folded(r.name) == wanted) return &r;
    }
  }
  return nullptr;
}

}  // namespace

DoorwayLevels doorway_levels(const Plan& plan, const job::Job& job, const PlanRoom& room,
                             const PlanDoor& door) {
  DoorwayLevels levels{.other_name = {},
                       .this_side = job::room_floor_checked(job.layout, room.id, room.name),
                       .other_side = std::unexpected(std::string()),
                       .other_room = std::nullopt};
  const PlanRoom* other = other_room_of(plan, room, door);
  // A room found without a floor stack falls through to the typed thickness; it can still lend its
  // name below, but other_room stays empty.
  if (other && job::room_floor_stack(job.layout, other->id)) {
    levels.other_side = job::room_floor_checked(job.layout, other->id, other->name);
    levels.other_name = other->name;
    levels.other_room = other->id;
    return levels;
  }
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns.
  const std::optional<job::Noted>& typed =
      door.heights ? door.heights->other_side : std::optional<job::Noted>();
  if (typed && typed->words && !base::trim(*typed->words).empty()) {
    levels.other_name = std::string(base::trim(*typed->words));
  } else if (other) {
    levels.other_name = other->name;
  } else if (door.leads_to) {
    levels.other_name = *door.leads_to;
  } else {
    levels.other_name = "the other side";
  }
  if (typed && typed->thickness) {
    levels.other_side = job::FloorStack{.caption = levels.other_name,
                                        .layers = {{levels.other_name, typed->thickness->text}},
                                        .total = typed->thickness->value};
  } else {
    levels.other_side = std::unexpected(std::string("the other side has no thickness"));
  }
  return levels;
}

std::string level_words(units::Thickness difference, units::ThicknessUnit unit) {
  if (difference == 0) return "Level";
  const units::ThicknessText amount = units::thickness_text(difference, unit);
  std::string words;
  if (amount.exact) {
    words = amount.text;
  } else if (amount.text == units::thickness_text(0, unit).text) {
    // A difference too small for the unit's wording has the same text as zero, so it gets no
    // "higher" or "lower".
    return "About level";
  } else {
    words = "about " + amount.text;
  }
  return words + (difference > 0 ? " higher" : " lower");
}

std::string doorway_level_text(const DoorwayLevels& levels, units::ThicknessUnit unit) {
  if (!levels.this_side || !levels.other_side) return "NOT MEASURED";
  // This side minus the other: totals of 20 and 15 give +5, so this side reads higher. Saturating
  // keeps an extreme difference from wrapping to the opposite sign.
  return level_words(base::saturating_sub(levels.this_side->total, levels.other_side->total), unit);
}

bool doorway_reads_level(const DoorwayLevels& levels, units::ThicknessUnit unit) {
  if (!levels.this_side || !levels.other_side) return false;
  // Judged by the words, so the answer can change with the unit's rounding. The two phrases must
  // stay the same as those level_words returns.
  const std::string words = doorway_level_text(levels, unit);
  return words == "Level" || words == "About level";
}

std::string doorway_level_sentence(const DoorwayLevels& levels, units::ThicknessUnit unit) {
  // When both sides are unmeasured, only this side's reason is given.
  if (!levels.this_side) return "NOT MEASURED (" + levels.this_side.error() + ")";
  if (!levels.other_side) return "NOT MEASURED (" + levels.other_side.error() + ")";
  const std::string words = doorway_level_text(levels, unit);
  if (words == "Level" || words == "About level") return words + " with " + levels.other_name;
  return words + " than " + levels.other_name;
}

std::string thickness_text_about(units::Thickness thickness, units::ThicknessUnit unit) {
  const units::ThicknessText text = units::thickness_text(thickness, unit);
  return text.exact ? text.text : "about " + text.text;
}

}  // namespace plyfold::plan::walls
