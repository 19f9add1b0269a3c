/*
 * Finds the transition marks just outside one doorway's wall and the floor each leads to. The wall
 * is reduced to a fixed coordinate, an axis and an outward sign. Marks on the same axis are
 * parsed, kept when they fall beyond that line and within reach, and given a floor from the mark
 * itself or from the words beside its number in the job notes. Sorting comes last, once both
 * sources of marks have been gathered.
 */
#include "plan/edit/facts/doorway_transitions.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/walls/door_checks.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

constexpr std::int64_t reach_past_wall = 96;  // 6 inches

int sign_of(std::int64_t v) { return (v > 0) - (v < 0); }

struct WallLine {
  std::int64_t at = 0;  // the wall's fixed coordinate
  job::Axis axis = job::Axis::x;
  int outward = 0;  // the sign a coordinate past the wall has, less `at`
};

// The outline's turning sense tells which side is outside. For a ring (0,0), (10,0), (10,10),
// (0,10) with a positive sum, the wall from (10,0) to (10,10) gets outward +1, as outside is x
// above 10, and the wall from (0,0) to (10,0) gets -1, as outside is y below 0. An outline with no
// turning gets 0, which no distance matches. Slanted walls and walls of no length have no line.
std::optional<WallLine> opening_wall_line(const solve::SolvedRoom& record,
                                          const job::WallPair& wall) {
  const std::vector<geom::PlanPoint>& ring = record.outline;
  if (wall.from >= ring.size() || wall.to >= ring.size()) return std::nullopt;
  const base::i128 turning = ring_cross_sum(ring, 0);
  const int o = (turning > 0) - (turning < 0);
  const geom::PlanPoint a = ring[wall.from];
  const geom::PlanPoint b = ring[wall.to];
  if (a.x == b.x && a.y != b.y)
    return WallLine{a.x, job::Axis::x, o * sign_of(base::saturating_sub(b.y, a.y))};
  if (a.y == b.y && a.x != b.x)
    return WallLine{a.y, job::Axis::y, -o * sign_of(base::saturating_sub(b.x, a.x))};
  return std::nullopt;
}

// How far past the wall the coordinate lies, when it is past it and near.
std::optional<std::int64_t> past_wall(const WallLine& line, std::int64_t c) {
  // With the wall at 160 and outward +1, 200 gives 40 and 256 gives 96, still within reach; 257 is
  // too far, and 160 or 150 is not past the wall.
  const std::int64_t d = base::saturating_sub(c, line.at);
  if (d == 0 || sign_of(d) != line.outward) return std::nullopt;
  // Saturating, because the lowest 64-bit value has no positive counterpart.
  const std::int64_t size = d < 0 ? base::saturating_sub(0, d) : d;
  if (size > reach_past_wall) return std::nullopt;
  return size;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ascii_case(std::string_view a, std::string_view b) {
  // The size test comes first because the comparison walks b for as many characters as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_lower(x) == ascii_lower(y);
         });
}

std::string_view drop_back(std::string_view s, std::string_view chars) {
  while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

std::optional<std::string_view> floor_named(std::string_view word) {
  static constexpr std::array<std::string_view, 7> floors{"VP",  "H/W",  "CDN",   "CLR",
                                                          "CER", "Lino", "Carpet"};
  while (!word.empty() && word.front() == '(') word.remove_prefix(1);
  word = drop_back(word, ",.);");
  // Answers with the table's spelling, so "(cdn)," gives CDN. The view points into that table, not
  // into the word, and stays good after the text is gone.
  for (const std::string_view floor : floors)
    if (equal_ascii_case(word, floor)) return floor;
  return std::nullopt;
}

}  // namespace

std::vector<TransitionAcross> transitions_across_opening(const job::Job& job,
                                                         std::span<const solve::SolvedRoom> rooms,
                                                         std::string_view room,
                                                         std::uint64_t opening) {
  const auto entry = walls::solved_room_by_name(job, rooms, room);
  if (!entry) return {};
  const job::Section& section = job.sections[entry->section];
  const job::Room& measured = section.rooms[entry->room];
  if (!measured.openings || opening >= measured.openings->size()) return {};
  if (solve::opening_carpet_edge(measured, opening)) return {};
  const auto line = opening_wall_line(entry->record, (*measured.openings)[opening].wall);
  if (!line) return {};

  const std::vector<std::string> notes = job.notes.value_or(std::vector<std::string>{});
  std::vector<TransitionAcross> found;
  const auto consider = [&](const std::string& id, const std::string& value,
                            const std::optional<std::string>& to) {
    const auto c = units::parse_length(value);
    if (!c) return;
    const auto beyond = past_wall(*line, *c);
    if (!beyond) return;
    // A mark is listed even when no floor is found for it; its floor is then left empty.
    found.push_back(
        TransitionAcross{id, value, to ? to : floor_code_beside(notes, value), *beyond});
  };
  if (job.reader) {
    for (const job::Unplaced& mark : job.reader->unplaced)
      if (mark.axis == line->axis && mark.value) consider(mark.id, *mark.value, std::nullopt);
  }
  // A section's marks count for the room when they are measured from the
  // start point its numbers are read from.
  for (const job::Mark& mark : section.marks)
    if (mark.transition && mark.origin == entry->record.start_point && mark.axis == line->axis)
      consider(mark.id, mark.value, mark.to);

  std::stable_sort(
      found.begin(), found.end(), [](const TransitionAcross& a, const TransitionAcross& b) {
        return nearby_mark_order(NearbyMark{a.id, a.beyond}, NearbyMark{b.id, b.beyond});
      });
  return found;
}

std::optional<std::string> floor_code_beside(std::span<const std::string> texts,
                                             std::string_view word) {
  std::optional<std::string_view> floor;
  bool many = false;
  const auto note = [&](std::string_view beside) {
    const auto named = floor_named(beside);
    if (!named) return;
    // The same floor named twice is no conflict; two different ones are, and the flag then stays
    // set. For the word 12'4, the text "VP 12'4, cdn" names both VP and CDN and so gives nothing.
    if (floor && *floor != *named) many = true;
    floor = named;
  };
  for (const std::string& text : texts) {
    const std::vector<std::string_view> words = base::split_white_space(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (drop_back(words[i], ".,;") != word) continue;
      if (i > 0) note(words[i - 1]);
      if (i + 1 < words.size()) note(words[i + 1]);
    }
  }
  if (!floor || many) return std::nullopt;
  return std::string(*floor);
}

}  // namespace facts
}  // namespace plyfold::plan::edit
