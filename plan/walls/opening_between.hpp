#pragma once
// Whether a measured room's door into another room can become an opening
// (the door taken out and the two rooms joined as one, with the opening's
// box of floor through the wall between them), and what that would give:
// the box, its area, and the joined room's area from the merge preview, or
// the merge's refusal when it can't be made. The door panel shows the
// record and runs the join as a merge.
//
// Thread rule: the editor's thread; nothing here changes the editor.
#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

struct OpeningBetweenRooms {
  // The door's room and the room beyond it, the earlier of the plan first.
  std::string first_id;
  std::string first_name;
  std::string second_id;
  std::string second_name;
  // The door's end points moved through the wall toward the room beyond.
  units::Length x1 = 0;
  units::Length y1 = 0;
  units::Length x2 = 0;
  units::Length y2 = 0;
  std::optional<std::string> joined_area_text;  // none when the preview refused
  // The merge's code, with its "Not merged: …" sentence when it words one;
  // set exactly when the preview refused.
  std::optional<Refusal> refusal;
  std::string area_text;
  units::Area area = 0;  // the door's width (at most its wall) by the wall
  units::Length wall_thickness = 0;
  bool doorwall = false;
  bool door_beyond = false;  // the room beyond has a door at the moved end points

  bool operator==(const OpeningBetweenRooms&) const = default;
};

// One room's floor in a merge preview: its id and twice its area.
struct PreviewFloor {
  std::string room_id;
  base::i128 doubled_area = 0;

  bool operator==(const PreviewFloor&) const = default;
};

// The merge code's preview of the rooms (ids in plan order) joined: their
// floor entries, or the merge's refusal.
using JoinPreview = std::function<std::expected<std::vector<PreviewFloor>, Refusal>(
    const PlanEditor&, std::span<const std::string>)>;

// The record for opening `opening` of the plan room with the id, or
// nothing when that door cannot become an opening: not a measured room's
// door, exterior, leading nowhere, into or out of stairs, on a slanted
// wall, or with no wall thickness on the plan.
std::optional<OpeningBetweenRooms> opening_between_rooms(const PlanEditor& editor,
                                                         std::string_view room, std::size_t opening,
                                                         const JoinPreview& preview);

}  // namespace plyfold::plan::walls
