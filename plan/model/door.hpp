#pragma once
// A door or opening of a room as the plan holds it, with the job record it
// came from, and a door or window laid on a wall of a ring.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/sheet.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// A direction on the plan in whole units, not a point: a wall's inward
// vector or a door's normal.
struct PlanVector {
  std::int64_t x = 0;
  std::int64_t y = 0;

  bool operator==(const PlanVector&) const = default;
};

struct PointPair {
  geom::PlanPoint start;
  geom::PlanPoint end;

  bool operator==(const PointPair&) const = default;
};

// A stretch of a wall, measured from the wall's start.
struct AlongSpan {
  units::Length from = 0;
  units::Length to = 0;

  bool operator==(const AlongSpan&) const = default;
};

// A door or window placed on wall `wall` of a ring (from corner `wall` to
// the next): its offset and width read, and its two ends on the wall.
struct PlacedSpan {
  std::size_t wall = 0;
  units::Length from_corner = 0;
  units::Length width = 0;
  geom::PlanPoint start;
  geom::PlanPoint end;
  // Its place in the list it is stored in, so an edit finds the record
  // again even when records before it did not fit.
  std::size_t number = 0;
  geom::PlanPoint wall_start{};
  geom::PlanPoint wall_end{};
  units::Length wall_length = 0;
  PlanVector inward{};  // 1/1024 units, pointing into the room
  std::string room{};   // the room whose stored window it is
  // How far `from_corner` was moved back when the window was carried onto
  // a merged room's longer wall; 0 on its own room.
  units::Length shift = 0;
  bool of_drawn_room = false;  // a drawn room's own window, not one of the job's list

  bool operator==(const PlacedSpan&) const = default;
};

// Which job record a plan door comes from. An edit of the door goes back
// to that record, so this is the door's only link to the job.
struct DoorSource {
  std::string room_id;
  std::size_t opening = 0;  // in the room's openings, or a drawn room's doors
  // Added to a moved door's offset before it is written back.
  units::Length offset_base = 0;
  bool drawn = false;
  bool yours = false;  // the user put it in; the measure sheet does not show it

  bool operator==(const DoorSource&) const = default;
};

// The carpet edge a merged room kept for a door it carried over.
struct KeptEdge {
  units::Length run = 0;
  std::string words;

  bool operator==(const KeptEdge&) const = default;
};

struct PlanDoor {
  std::optional<geom::PlanPoint> centre;  // empty when no spot on the wall fits
  std::optional<units::Length> placed_offset;
  std::optional<PointPair> span;      // present exactly when centre is
  std::vector<AlongSpan> wall_spans;  // taken by the room's closet openings
  std::string width_words;
  std::string edge_words;
  std::optional<std::string> touching_room;  // a room's name
  std::optional<std::string> edge_text;      // a carpet edge mark's id
  std::optional<std::string> leads_to;
  std::optional<DoorSource> source;
  std::optional<std::string> across_room;  // a room's id
  std::optional<KeptEdge> kept_edge;
  std::optional<job::Threshold> exterior;
  std::optional<job::Heights> heights;
  geom::PlanPoint wall_start{};
  geom::PlanPoint wall_end{};
  units::Length wall_length = 0;
  units::Length width = 0;
  PlanVector normal;  // 1/1024 units, pointing into the room
  units::Length edge_run = 0;
  bool at_measured = false;
  bool across_wall = false;
  bool edge_written = false;
  job::DoorKind kind = job::DoorKind::door;
  std::uint8_t marker = 0;  // 0 when built; a door marked otherwise is never picked

  bool operator==(const PlanDoor&) const = default;
};

}  // namespace model
}  // namespace plyfold::plan
