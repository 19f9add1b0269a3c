#pragma once
// Job and room data turned into the words that titles, undo labels and
// pages show, and a few small look-ups the plan's edits share.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// "guest_bath" gives "Guest bath", "bsmt" gives "BSMT", "den2" gives "Den2".
std::string job_case_words(std::string_view text);

// "2026-10-02_guest-bath" gives "10-02-2026 · Guest bath"; a text without
// "_" comes back unchanged.
std::string job_case_title(std::string_view case_text);

// The name a measured room shows: its `named` text trimmed when not blank,
// else its id when that holds a capital, else its sheet name.
std::string measured_room_name(const job::Room& room);

// Whether a new room name would clash, byte for byte, with a measured
// room's shown name, a drawn room's name or a merge's name.
bool room_name_in_use(const job::Job& job, std::string_view name);

// "rooms", "Hall", "Hall and Den", "Hall, Den and Bath", "4 rooms".
std::string name_list_text(std::span<const std::string> names);
std::string name_list_text(std::span<const std::string_view> names);

// Texts joined for a sentence: "", "A", "A and B", "A, B and C" (every
// text but the last followed by ", ", the last by " and "), never counted
// down to a number as name_list_text does.
std::string join_with_and(std::span<const std::string> texts);

// The first text when it is present and holds a capital letter (A to Z, or
// an upper-case character above U+00BF), else the second.
std::string capitalised_or(std::optional<std::string_view> first, std::string_view second);

// The words of `text` (runs of letters and digits) that `known` does not
// hold, compared in lower case: nothing when none is left, `text` itself
// when all are, else the words left joined by `joiner`.
std::optional<std::string> words_not_in(std::string_view known, std::string_view text,
                                        std::string_view joiner = "-");

// The plan distance that 8 screen points span at a zoom of a/b screen
// points per sixteenth, never below 48 (3 inches).
units::Length reach_in_plan_units(std::int64_t a, std::int64_t b);

// The point turned by the quarter-turn code's low two bits (1 takes (x, y)
// to (-y, x)), then moved by the offset; every step saturates.
geom::PlanPoint turn_then_move_point(std::uint32_t turn_code, geom::PlanPoint offset,
                                     geom::PlanPoint point);

// A refusal of the wall removal: its code and the sentence to show.
struct WallRemovalRefusal {
  std::uint8_t code = 0;
  std::string message;

  bool operator==(const WallRemovalRefusal&) const = default;
};

// The refusal given when the floor without the wall would touch or cross
// itself.
WallRemovalRefusal wall_would_cross_refusal();

// The letter that new mark ids start with ("m1", "m2", ...).
inline constexpr std::string_view mark_id_letter = "m";

// One wall of a room of the plan, in the plan's wall-list order: the
// room's place (group index, room index), its ends, and whether the room
// is stairs.
struct ListedWall {
  std::size_t group = 0;
  std::size_t room = 0;
  geom::PlanPoint start;
  geom::PlanPoint end;
  bool stairs = false;

  bool operator==(const ListedWall&) const = default;
};

// Whether p lies exactly on the line through a and b.
bool lies_on_line(geom::PlanPoint a, geom::PlanPoint b, geom::PlanPoint p);

// Whether the span (e0, e1) and the wall (s, e) share more than a point,
// for four points that lie on one line and a span that is not one point.
bool span_overlaps_on_line(geom::PlanPoint e0, geom::PlanPoint e1, geom::PlanPoint s,
                           geom::PlanPoint e);

// The first wall, in list order, of a room other than the one at (group,
// room) and not stairs, that the span (e0, e1) lies along: neither the wall
// nor the span a single point, both span ends on the wall's line, and the
// two sharing more than a point; the wall is given as its (start, end).
std::optional<PointPair> room_wall_under_span(std::span<const ListedWall> walls, std::size_t group,
                                              std::size_t room, geom::PlanPoint e0,
                                              geom::PlanPoint e1);

}  // namespace model
}  // namespace plyfold::plan
