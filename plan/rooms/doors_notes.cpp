// The look-ups on a drawn room's stored doors and the notes an edit leaves
// about doors; the fitting itself is in doors.cpp.
#include <algorithm>

#include "base/arith.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/rooms/doors.hpp"

namespace plyfold::plan {
inline namespace rooms {

std::optional<units::Length> overlapping_opening_end(std::span<const job::DrawnDoor> doors,
                                                     std::size_t skip, std::uint64_t wall,
                                                     units::Length start, units::Length width) {
  // Saturating, so a stretch near the top of the range ends at the limit instead of wrapping round
  // and missing every overlap.
  const units::Length end = base::saturating_add(start, width);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    if (i == skip || doors[i].wall != wall) continue;
    const auto at = units::parse_length(doors[i].from_corner);
    const auto w = units::parse_length(doors[i].width);
    if (!at || !w) continue;
    const units::Length far = base::saturating_add(*at, *w);
    // Both stretches are half-open, so doors that only meet do not overlap. With start 20 and
    // width 10, a listed door at 25 of width 10 gives 35, while one at 30 is passed over. The
    // first hit in list order is returned, so that end may itself lie within another door.
    if (*at < end && start < far) return far;
  }
  return std::nullopt;
}

bool opening_not_listed(std::span<const job::DrawnDoor> doors, const job::DrawnDoor& door) {
  return std::none_of(doors.begin(), doors.end(), [&](const job::DrawnDoor& listed) {
    // The texts are compared as written, without parsing, so one length spelt two ways counts as
    // two different doors.
    return listed.wall == door.wall && listed.from_corner == door.from_corner &&
           listed.width == door.width;
  });
}

std::optional<std::string> dropped_doors_note(std::size_t dropped) {
  if (dropped == 0) return std::nullopt;
  if (dropped == 1) return "1 door dropped: it no longer sits on a wall.";
  return std::to_string(dropped) + " doors dropped: they no longer sit on a wall.";
}

std::optional<LessDoorsChange> less_doors_changed_room(
    const RoomOutline& before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed) {
  // A list that is present but empty leaves no room out, and still turns off the shape test below.
  if (changed && std::find(changed->begin(), changed->end(), before.id) != changed->end())
    return std::nullopt;
  const auto found = std::find_if(after.begin(), after.end(),
                                  [&](const RoomOutline& a) { return a.id == before.id; });
  // A room the edit removed has no figure to compare. The lengths decide here, not their texts.
  if (found == after.end() || found->less_doors == before.less_doors) return std::nullopt;
  if (!changed) {
    // These comparisons depend on order: the same corners listed from another starting corner
    // count as a changed shape.
    const bool same_shape = found->corners == before.corners && found->holes == before.holes &&
                            found->further == before.further &&
                            found->door_summaries == before.door_summaries;
    if (!same_shape) return std::nullopt;
  }
  return LessDoorsChange{found->name, before.less_doors_text, found->less_doors_text};
}

std::optional<std::string> less_doors_change_note(
    std::span<const RoomOutline> before, std::span<const RoomOutline> after,
    const std::optional<std::vector<std::string>>& changed) {
  std::optional<LessDoorsChange> first;
  std::size_t count = 0;
  for (const RoomOutline& room : before) {
    auto change = less_doors_changed_room(room, after, changed);
    if (!change) continue;
    if (!first) first = std::move(change);
    ++count;
  }
  if (!first) return std::nullopt;
  std::string tail;
  if (count == 2) tail = ", and 1 more room's changed too";
  // The count includes the room already named, so three changed rooms read "and 2 more rooms'
  // changed too".
  if (count > 2) tail = ", and " + std::to_string(count - 1) + " more rooms' changed too";
  return job::possessive(first->name) + " Less doors went from " + first->before_text + " to " +
         first->after_text + tail + ".";
}

}  // namespace rooms
}  // namespace plyfold::plan
