/*
 * Answers questions about a job without changing it: where a named record stands, what a typed
 * length comes to, and how customer and 9x9 tile details read. For the finders, an unset list is
 * the same as a list without the name. Some return positions and some return pointers into the
 * job; both hold only until the list they refer to changes. The readers drop the parse error and
 * return nothing, leaving the reporting of bad text to the checks.
 */
#include "job/checks/lookup.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

// A measured room's room name: its id when it has one, else its name.
bool measured_room_is(const Room& room, std::string_view name) {
  // A room that has an id cannot be found by its name, even when no other room has that id.
  return room.id ? *room.id == name : room.name == name;
}

// Coordinates are read as signed, unlike the widths and risers below. Both must read, or there is
// no point.
std::optional<geom::PlanPoint> read_point(const TextPoint& p) {
  const auto x = units::parse_signed_length(p.x);
  if (!x) return std::nullopt;
  const auto y = units::parse_signed_length(p.y);
  if (!y) return std::nullopt;
  return geom::PlanPoint{*x, *y};
}

// One unreadable corner discards the whole outline, since leaving it out would give a different
// shape. An empty list gives an empty outline, not nothing.
std::optional<std::vector<geom::PlanPoint>> read_outline(const std::vector<TextPoint>& corners) {
  std::vector<geom::PlanPoint> out;
  out.reserve(corners.size());
  for (const TextPoint& c : corners) {
    const auto p = read_point(c);
    if (!p) return std::nullopt;
    out.push_back(*p);
  }
  return out;
}

std::optional<units::Length> read_length(const std::string& text) {
  const auto n = units::parse_length(text);
  if (!n) return std::nullopt;
  return *n;
}

// Unset and unreadable texts both come back as nothing, so callers cannot tell them apart.
std::optional<units::Length> read_length(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return read_length(*text);
}

}  // namespace

// Returns a reference into the room, so it must not be kept longer than the room.
const std::string& room_id_or_name(const Room& room) { return room.id ? *room.id : room.name; }

bool is_measured_flight(const Job& job, std::string_view id) {
  for (const Section& s : job.sections) {
    if (!s.flights) continue;
    for (const Flight& f : *s.flights) {
      if (f.id == id) return true;
    }
  }
  return false;
}

std::optional<RoomPosition> find_measured_room(const Job& job, std::string_view name) {
  for (std::size_t s = 0; s < job.sections.size(); ++s) {
    const std::vector<Room>& rooms = job.sections[s].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r)
      if (measured_room_is(rooms[r], name)) return RoomPosition{s, r};
  }
  return std::nullopt;
}

std::optional<std::size_t> find_drawn_room(const Job& job, std::string_view id) {
  if (!job.drawn) return std::nullopt;
  for (std::size_t i = 0; i < job.drawn->size(); ++i)
    if ((*job.drawn)[i].id == id) return i;
  return std::nullopt;
}

// An unknown id gives false, the same as a room without a flight.
bool drawn_room_has_flight(const Job& job, std::string_view id) {
  const auto i = find_drawn_room(job, id);
  return i && (*job.drawn)[*i].flight.has_value();
}

std::optional<std::size_t> find_merge(const Job& job, std::string_view id) {
  if (!job.merges) return std::nullopt;
  for (std::size_t i = 0; i < job.merges->size(); ++i)
    if ((*job.merges)[i].id == id) return i;
  return std::nullopt;
}

// Points into the job's own merges: adding or removing merges can leave the pointer dangling.
const Merge* merge_of_part(const Job& job, std::string_view name) {
  if (!job.merges) return nullptr;
  for (const Merge& m : *job.merges)
    if (std::find(m.parts.begin(), m.parts.end(), name) != m.parts.end()) return &m;
  return nullptr;
}

std::optional<std::uint64_t> start_corner_of(const Job& job, std::string_view name) {
  if (!job.starts) return std::nullopt;
  for (const Start& s : *job.starts)
    if (s.room == name) return s.corner;
  return std::nullopt;
}

bool is_locked(const Job& job, std::string_view name) {
  return job.locked && std::find(job.locked->begin(), job.locked->end(), name) != job.locked->end();
}

// The search ends at the first matching entry even if its value does not read, so a readable later
// entry for the same mark is not tried.
std::optional<units::Length> mark_override(const Job& job, std::string_view section,
                                           std::string_view mark) {
  if (!job.overrides) return std::nullopt;
  for (const Override& o : *job.overrides)
    if (o.section == section && o.mark == mark) return read_length(o.value);
  return std::nullopt;
}

const PlacedDetails* find_room_details(const Job& job, std::string_view name) {
  if (!job.details) return nullptr;
  for (const PlacedDetails& d : *job.details)
    if (d.room == name) return &d;
  return nullptr;
}

// Keeps each item's position in the whole list beside a copy without the room. With items in rooms
// A, B, A, asking for A gives indexes 0 and 2. Those indexes go stale when the job's list gains or
// loses items before them.
std::vector<RoomFurniture> furniture_in_room(const Job& job, std::string_view name) {
  std::vector<RoomFurniture> out;
  if (!job.furniture) return out;
  for (std::size_t i = 0; i < job.furniture->size(); ++i) {
    const PlacedFurniture& p = (*job.furniture)[i];
    if (p.room == name) out.push_back({i, Furniture{p.name, p.width, p.depth, p.at, p.turned}});
  }
  return out;
}

// Puts back the room that furniture_in_room leaves out. The values are matched by position, so
// their order must follow the members of PlacedFurniture.
PlacedFurniture placed_furniture_of(const Furniture& furniture, std::string_view room) {
  return PlacedFurniture{std::string(room), furniture.name, furniture.width,
                         furniture.depth,   furniture.at,   furniture.turned};
}

// A stored day number is held back while named_by_last_name tests false.
std::optional<std::uint32_t> job_day_number(const Job& job) {
  if (!job.named_by_last_name) return std::nullopt;
  return job.day_number;
}

std::optional<std::vector<geom::PlanPoint>> drawn_corner_points(const DrawnRoom& room) {
  return read_outline(room.corners);
}

// A room without holes gives an empty list, whereas nothing means that some corner of some hole
// did not read. Callers have to keep the two apart.
std::optional<std::vector<std::vector<geom::PlanPoint>>> drawn_hole_points(const DrawnRoom& room) {
  std::vector<std::vector<geom::PlanPoint>> out;
  if (!room.holes) return out;
  out.reserve(room.holes->size());
  for (const std::vector<TextPoint>& hole : *room.holes) {
    auto points = read_outline(hole);
    if (!points) return std::nullopt;
    out.push_back(std::move(*points));
  }
  return out;
}

// Both positions are checked before use: `door` against the door list, and the door's wall against
// the corners, so 4 corners allow walls 0 to 3. Whether the span fits on its wall is not tested.
std::optional<DoorSpan> drawn_door_span(const DrawnRoom& room, std::size_t door) {
  if (!room.doors || door >= room.doors->size()) return std::nullopt;
  const DrawnDoor& d = (*room.doors)[door];
  if (d.wall >= room.corners.size()) return std::nullopt;
  const auto from = read_length(d.from_corner);
  if (!from) return std::nullopt;
  const auto width = read_length(d.width);
  if (!width) return std::nullopt;
  return DoorSpan{d.wall, *from, *width};
}

std::optional<units::Length> door_into_length(const DrawnDoor& door) {
  return read_length(door.into);
}

// Needs both numbers; one readable length alone gives nothing.
std::optional<TreadRiser> flight_tread_riser(const DrawnFlight& flight) {
  const auto tread = read_length(flight.tread);
  if (!tread) return std::nullopt;
  const auto riser = read_length(flight.riser);
  if (!riser) return std::nullopt;
  return TreadRiser{*tread, *riser};
}

std::optional<units::Length> drawn_top_riser(const DrawnFlight& flight) {
  return read_length(flight.top_riser);
}

std::optional<units::Length> flight_riser_height(const Flight& flight) {
  if (flight.riser) return read_length(*flight.riser);
  return read_length(flight.top_riser);
}

// Either part of the split name outranks the single `name` field, which is used only when first
// and last are both blank.
std::optional<std::string> customer_name_text(const Customer& customer) {
  const auto first = nonblank_text(customer.first_name);
  const auto last = nonblank_text(customer.last_name);
  if (first && last) return std::string(*first) + " " + std::string(*last);
  if (first) return std::string(*first);
  if (last) return std::string(*last);
  if (const auto name = nonblank_text(customer.name)) return std::string(*name);
  return std::nullopt;
}

// The order is turned to last, first only when both are present. Otherwise this is the display
// text, and a single `name` is not taken apart.
std::optional<std::string> customer_sort_name(const Customer& customer) {
  const auto first = nonblank_text(customer.first_name);
  const auto last = nonblank_text(customer.last_name);
  if (first && last) return std::string(*last) + ", " + std::string(*first);
  return customer_name_text(customer);
}

std::optional<std::string_view> customer_first_name(const Customer& customer) {
  return nonblank_text(customer.first_name);
}

std::optional<std::string_view> customer_entry_code(const Customer& customer) {
  return nonblank_text(customer.entry_code);
}

std::optional<std::string> customer_address_text(const Customer& customer) {
  const auto address = nonblank_text(customer.address);
  const auto city = nonblank_text(customer.city);
  if (address && city) return std::string(*address) + ", " + std::string(*city);
  if (address) return std::string(*address);
  if (city) return std::string(*city);
  return std::nullopt;
}

// Looks at these six texts only, and one holding nothing but spaces counts as blank.
bool customer_is_blank(const Customer& customer) {
  return !nonblank_text(customer.last_name) && !nonblank_text(customer.first_name) &&
         !nonblank_text(customer.name) && !nonblank_text(customer.address) &&
         !nonblank_text(customer.city) && !nonblank_text(customer.entry_code);
}

// Floors are read first and in full, because only they supply room names. The other places can
// merely turn `noted` on, which is how the result can be an empty list.
std::optional<std::vector<std::string>> asbestos_tile_mentions(const Job& job) {
  std::vector<std::string> places;
  bool noted = false;
  for (const Section& section : job.sections) {
    for (const Room& room : section.rooms) {
      if (!room.floor) continue;
      const bool mentions =
          std::any_of(room.floor->begin(), room.floor->end(),
                      [](const std::string& code) { return mentions_9x9_tile(code); });
      if (!mentions) continue;
      noted = true;
      // Compared by name and not by id, so two rooms with the same name are listed once, in the
      // order first met.
      if (std::find(places.begin(), places.end(), room.name) == places.end())
        places.push_back(room.name);
    }
  }
  // From here on only a yes or no is needed: each further source is read only while nothing has
  // been found, and the scan stops at its first mention.
  if (!noted)
    noted = std::ranges::any_of(job.sections, [](const Section& section) {
      const bool in_openings = std::ranges::any_of(section.rooms, [](const Room& room) {
        return room.openings && std::ranges::any_of(*room.openings, [](const Opening& o) {
                 return o.to && mentions_9x9_tile(*o.to);
               });
      });
      return in_openings || std::ranges::any_of(section.marks, [](const Mark& m) {
               return m.to && mentions_9x9_tile(*m.to);
             });
    });
  if (!noted && job.drawn)
    noted = std::ranges::any_of(*job.drawn, [](const DrawnRoom& room) {
      return room.doors && std::ranges::any_of(*room.doors, [](const DrawnDoor& d) {
               return d.to && mentions_9x9_tile(*d.to);
             });
    });
  if (!noted && job.header) noted = value_mentions_9x9_tile(*job.header);
  if (!noted && job.notes)
    noted = std::ranges::any_of(*job.notes,
                                [](const std::string& line) { return mentions_9x9_tile(line); });
  if (!noted) return std::nullopt;
  return places;
}

}  // namespace checks
}  // namespace plyfold::job
