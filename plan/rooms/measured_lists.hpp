#pragma once
// The lists a measured room's plan record is built from, each a plain
// function of the job's room, the solver's answer for it and the job:
// its rings turned the way its start point grows, its closets (outlines,
// doorway rings, area texts), which walls rest on a changed number, its
// windows, the walls on-mark numbers lie along and its assumption texts;
// and, for laying its openings on their walls, the order they are placed
// in and the stretches of wall each must keep clear of.
//
// Nothing here changes the job or fails: a corner number past the room,
// a section or start point that is missing, each has its stated answer.
// Negation and sums saturate. Thread rule: pure; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/spans.hpp"
#include "solve/assumption.hpp"
#include "solve/placed_closet.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rooms {

// Which way the room's start point counts x and y. The solver counts every
// point as if both grew from the start; a false flag mirrors that axis.
struct GrowthFlags {
  bool grows_x = true;
  bool grows_y = true;

  bool operator==(const GrowthFlags&) const = default;
};

// The flags of the solved room's start point in its section; both true
// when the section or the start point is missing.
GrowthFlags room_growth_flags(const job::Job& job, const solve::SolvedRoom& solved);

geom::PlanPoint oriented_point(geom::PlanPoint p, GrowthFlags flags);
Ring oriented_ring(std::span<const geom::PlanPoint> points, GrowthFlags flags);

// One closet as the builder pairs it: the solver's doorway ring (perhaps
// empty) and outline ring, oriented, with the job closet's wall.
struct ClosetRings {
  Ring doorway;
  Ring outline;
  job::WallPair wall;

  bool operator==(const ClosetRings&) const = default;
};

// Each solver closet's outline, oriented, in closet order.
std::vector<Ring> closet_outlines_oriented(std::span<const solve::PlacedCloset> closets,
                                           GrowthFlags flags);

// The job's closets paired with the solver's, as far as the shorter list.
std::vector<ClosetRings> closet_rings_oriented(
    const std::optional<std::vector<job::Closet>>& job_closets,
    std::span<const solve::PlacedCloset> closets, GrowthFlags flags);

// The doorway rings that have a corner, in order.
std::vector<Ring> closet_doorway_rings(std::vector<ClosetRings> rings);

// Whether two references have the same form and contents.
bool ref_values_equal(const job::Ref& a, const job::Ref& b);

// One flag per wall of the room's corners, then of each closet's: the
// wall rests on a measured number the user changed. The x references
// decide when they differ and one of them names a changed number; else the
// y references, when they differ.
std::vector<bool> walls_on_changed_numbers(const job::Job& job,
                                           std::span<const job::Corner> corners,
                                           const std::optional<std::vector<job::Closet>>& closets,
                                           std::string_view section);

// A window in the form the plan fits windows to walls.
struct WindowOnRoom {
  std::string room;
  std::size_t index = 0;  // its place in the list it was taken from
  std::uint64_t second_word = 0;
  bool drawn = false;
  std::string from_corner;
  std::string width;
  std::uint64_t wall = 0;

  bool operator==(const WindowOnRoom&) const = default;
};

// The job's windows whose room text is the key (the room's id when it has
// one, else its name), byte for byte, each with its place in the list.
std::vector<WindowOnRoom> measured_room_windows(
    const std::optional<std::vector<job::PlacedWindow>>& windows, std::string_view key);

// The window as the wall fitter takes it.
SpanRecord span_record_of(const WindowOnRoom& window);

// The segment of each on-mark wall whose two corners are corners of the
// room, oriented; entries naming a corner past the room are left out.
std::vector<PointPair> on_mark_wall_segments(std::span<const solve::OnMarkWall> on_walls,
                                             std::span<const geom::PlanPoint> corners,
                                             GrowthFlags flags);

// Each closet's area with its doorway's, in square feet to hundredths.
std::vector<std::string> closet_area_texts(std::span<const solve::PlacedCloset> closets);

// The solver's assumptions in words, in its order.
std::vector<std::string> assumption_text_list(const job::Job& job, std::string_view section,
                                              std::span<const solve::Assumption> assumptions);

// Where an opening's wall runs: from its first corner along the unit
// direction (1/1024 units) toward its second.
struct WallLine {
  geom::PlanPoint start;
  PlanVector direction;

  bool operator==(const WallLine&) const = default;
};

// An opening already laid on its wall while the room is built.
struct PlacedOpeningSpan {
  job::WallPair wall;
  geom::PlanPoint first_end;
  geom::PlanPoint second_end;

  bool operator==(const PlacedOpeningSpan&) const = default;
};

// The saved spot of an opening: its index and the distance of its first
// end from the wall's first corner.
struct PlacedOffset {
  std::uint64_t opening = 0;
  units::Length offset = 0;

  bool operator==(const PlacedOffset&) const = default;
};

// The saved spot that still fits the opening's wall: the first entry for
// the opening, 0 or more, its width inside the wall, and the opening not
// measured to a spot.
std::optional<units::Length> fitting_placed_offset(std::span<const PlacedOffset> placed,
                                                   std::size_t index, const job::Opening& opening,
                                                   std::span<const geom::PlanPoint> corners,
                                                   const solve::SolvedRoom& solved);

// Every opening index once: those whose saved spot fits first, then the
// rest, each part in increasing order.
std::vector<std::size_t> opening_placement_order(std::span<const job::Opening> openings,
                                                 std::span<const PlacedOffset> placed,
                                                 std::span<const geom::PlanPoint> corners,
                                                 const solve::SolvedRoom& solved);

// What the closets on the opening's wall (either way round) take of it:
// each closet's doorway, and the part of its body within the doorway's
// depth of the wall.
std::vector<AlongSpan> closet_spans_on_wall(const job::WallPair& wall,
                                            std::span<const ClosetRings> closets,
                                            const WallLine& line);

// Everything a new opening on the wall must keep clear of: the closet
// spans, then the openings already placed on that wall (either way
// round), in the order they were placed.
std::vector<AlongSpan> taken_spans_on_wall(std::span<const AlongSpan> closet_spans,
                                           std::span<const PlacedOpeningSpan> placed,
                                           const job::WallPair& wall, const WallLine& line);

}  // namespace rooms
}  // namespace plyfold::plan
