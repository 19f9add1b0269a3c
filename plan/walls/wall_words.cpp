/*
 * Builds the sentences and labels for walls, closing a drawing and picks of rooms, each from its
 * arguments alone. Lengths pass through length_label where only the size matters, and through
 * listed_length where a wall's step has to become one length. The direction always travels as a
 * separate word, so signs never show in a number.
 */
#include "plan/walls/wall_words.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/arith.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/totals.hpp"

namespace plyfold::plan::walls {

namespace {

// Lengths count sixteenths of an inch: 12 times 16 is 192.
constexpr units::Length one_foot = 192;

// Only 1 takes the singular, so 0 reads as "0 rooms".
std::string counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string length_label(units::Length x) {
  const units::Length m = x < 0 ? base::saturating_sub(0, x) : x;
  return m < one_foot ? units::fmt_length(m) : units::length_text(m);
}

// Unlike length_label this takes no magnitude: zero and negative lengths both give the bare name.
std::string wall_name_text(std::string_view name, units::Length length) {
  if (length < 1) return std::string(name);
  const std::string shown =
      length < one_foot ? units::fmt_length(length) : units::length_text(length);
  return job::possessive(name) + " wall (" + shown + ")";
}

// Without an offer the thickness changes only the wall's name. With one, a wall of no thickness is
// stopped at, and a thicker one is stopped against.
std::string runs_into_text(std::string_view name, units::Length length, bool offer_stop) {
  const std::string wall = wall_name_text(name, length);
  if (!offer_stop) return "That runs into " + wall + ". Rooms never overlap.";
  if (length <= 0) return "That runs into " + wall + ". Stop at its wall?";
  return "That runs into " + wall + ". Stop against it?";
}

std::string short_by_text(units::Length across, units::Length down) {
  std::string text;
  if (across != 0) text = length_label(across) + " short across";
  if (down != 0) {
    if (!text.empty()) text += ", ";
    text += length_label(down) + " short down";
  }
  return text;
}

// A ref that names no room adds no area and no flight but still counts in n, so it is worded as a
// room. A ref given twice counts twice, in number and in area.
std::string rooms_summary_text(std::span<const RoomRef> refs, const Plan& plan) {
  std::int64_t sum = 0;
  std::size_t flights = 0;
  for (const RoomRef& ref : refs) {
    if (ref.group >= plan.groups.size()) continue;
    const PlanGroup& group = plan.groups[ref.group];
    if (ref.room >= group.rooms.size()) continue;
    const PlanRoom& room = group.rooms[ref.room];
    sum = base::saturating_add(sum, room.area_hundredths);
    if (room.stairs) ++flights;
  }
  const std::size_t n = refs.size();
  std::string count;
  // Tested first so that an empty pick reads "0 rooms" instead of "0 flights". Three refs with one
  // flight among them give "2 rooms and 1 flight", and the sum covers the flight's area too.
  if (flights == 0) {
    count = counted(n, "room", "rooms");
  } else if (flights < n) {
    count = counted(n - flights, "room", "rooms") + " and " + counted(flights, "flight", "flights");
  } else {
    count = counted(flights, "flight", "flights");
  }
  return count + " \u00B7 " + hundredths_text(sum) + " SF";
}

namespace {

// True when exactly one part is zero; the step (0, 0) is therefore not square.
bool square_step(std::int64_t dx, std::int64_t dy) { return (dx == 0) != (dy == 0); }

// The length the list of walls writes: exact along a square wall, to the
// whole inch along any other.
units::Length listed_length(std::int64_t dx, std::int64_t dy) {
  if (!square_step(dx, dy)) return distance_whole_inches(dx, dy);
  // The size is taken unsigned because the most negative step has no positive counterpart in the
  // signed type; the cast back happens only once it is known to fit.
  const std::uint64_t along = base::magnitude(dx != 0 ? dx : dy);
  // The most negative step's size is one past the largest length.
  return along > static_cast<std::uint64_t>(std::numeric_limits<units::Length>::max())
             ? std::numeric_limits<units::Length>::max()
             : static_cast<units::Length>(along);
}

}  // namespace

// The signs follow plan coordinates, where y grows downward, so a positive dy is "Down".
std::string wall_direction_word(std::int64_t dx, std::int64_t dy) {
  if (dy == 0 && dx > 0) return "Right";
  if (dy == 0 && dx < 0) return "Left";
  if (dx == 0 && dy > 0) return "Down";
  if (dx == 0 && dy < 0) return "Up";
  return "Angled";
}

std::string wall_row_length_text(std::int64_t dx, std::int64_t dy) {
  std::string text = units::length_text(listed_length(dx, dy));
  if (dx != 0 && dy != 0) text += "  (" + offset_direction_text(dx, dy) + ")";
  return text;
}

std::string by_wall_start_text(const std::optional<ClosingWalls>& closing) {
  if (!closing) return "Two walls or more, then C closes it.";
  const std::int64_t dx = closing->step.x;
  const std::int64_t dy = closing->step.y;
  // One wall closes it only when it is square; any other step is worded as
  // the way back to the start, so the sentence always has its word.
  if (closing->kind == 1 && square_step(dx, dy)) {
    std::string word = wall_direction_word(dx, dy);
    // Lowers the first letter for use inside the sentence. The step is square here, so the word is
    // one of the four directions and starts with a capital from A to Z.
    word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return "One wall " + word + ", " + units::length_text(listed_length(dx, dy)) +
           ", back to the start. C closes.";
  }
  // Each nonzero part adds its size and direction, joined by "and" only when both are there. A
  // single closing wall that is slanted is worded this way too.
  std::string parts;
  if (dx != 0) parts = length_label(dx) + (dx > 0 ? " right" : " left");
  if (dy != 0) {
    if (!parts.empty()) parts += " and ";
    parts += length_label(dy) + (dy > 0 ? " down" : " up");
  }
  if (parts.empty()) return "The start is here.";
  return "The start is " + parts + " from here.";
}

}  // namespace plyfold::plan::walls
