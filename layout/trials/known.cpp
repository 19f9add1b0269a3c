/*
 * Builds a comparable key from a carpet's inputs, keeps recent key and record pairs in one
 * process-wide list, and turns a record back into a layout. Keys are made first and without the
 * lock; finding and storing then compare them one by one under it. A record is read off a finished
 * layout by setting each room beside its drafted one, and is given out only after a trial replay.
 * The replay works in a fixed order: lays and shifts, then narrow strip cuts, then flight splits.
 * Roll cuts and lengths are taken from the record as they stand, with no new nesting.
 */
#include "layout/trials/known.hpp"

#include <algorithm>
#include <mutex>

#include "base/arith.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/flight_splits.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/drafts/strip_splits.hpp"
#include "layout/trials/roll_trials.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// Saturates at the ends of the range instead of overflowing on extreme coordinates. With corner
// (100, 50) the point (340, 50) becomes (240, 0).
PlanPoint less_corner(PlanPoint p, PlanPoint corner) {
  return {base::saturating_sub(p.x, corner.x), base::saturating_sub(p.y, corner.y)};
}

plan::Ring ring_to_corner(const plan::Ring& ring, PlanPoint corner) {
  return rings_to_corner(std::span(&ring, 1), corner).front();
}

plan::StairLine line_to_corner(const plan::StairLine& line, PlanPoint corner) {
  return {less_corner(line.from, corner), less_corner(line.to, corner)};
}

bool ring_square(const plan::Ring& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    // The modulo closes the ring, so the edge from the last point back to the first is tested too.
    // An empty ring passes, and so does a single point, which is compared with itself.
    const PlanPoint b = ring[(i + 1) % ring.size()];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

bool rings_square(const std::vector<plan::Ring>& rings) {
  return std::all_of(rings.begin(), rings.end(), ring_square);
}

// The repeat the nesting carries: the first roll product's, when it has a
// pattern repeat.
Length carpet_repeat(const std::optional<job::Layout>& layout) {
  // Zero stands for no repeat in each of these cases, and known_room then leaves the phases and
  // the unshared mark at 0.
  if (!layout) return 0;
  const job::Product* product = job::first_roll_product(*layout);
  if (product == nullptr || !job::has_pattern_repeat(*product)) return 0;
  return job::length_repeat(*product).value_or(0);
}

// The entries run from the least recently used at the front to the last used at the back. Finding
// and storing both keep this order, and the trim relies on it.
struct KnownTable {
  std::mutex mutex;
  std::vector<std::pair<KnownLayoutKey, KnownLayout>> entries;
};

// Never freed, so a worker still laying out at exit finds it whole.
KnownTable& known_table() {
  // The language runs this initialiser once even when several threads arrive together, so the
  // first use needs no lock of its own.
  static KnownTable* const table = new KnownTable;
  return *table;
}

std::vector<std::vector<Length>> narrow_strip_cuts(const LaidRoom& room) {
  std::vector<std::vector<Length>> cuts;
  cuts.reserve(room.narrow_strips.size());
  for (const NarrowStrip& strip : room.narrow_strips) cuts.push_back(strip.cuts);
  return cuts;
}

// The split of a flight as the replay rebuilds it from the draft's room.
LaidRoom flight_rebuilt(const LaidRoom& draft_room, const KnownFlightSplit& split,
                        const LayoutRules& rules) {
  // The split helpers work on a list and an index, so the room is copied into a list of one and
  // the drafted room stays as it was. Outline and width are read before the splits are set,
  // because that call changes the same room.
  std::vector<LaidRoom> one{draft_room};
  const std::optional<FlightFloor> outline = split.outline == outline_of_step_lines
                                                 ? step_line_outline(one.front())
                                                 : flight_outline(one.front());
  const Length width = one.front().pieces.empty() ? 0 : one.front().pieces.front().width;
  set_flight_splits(one, 0, split.splits, outline, width, rules);
  return std::move(one.front());
}

bool layouts_replay_equal(const CarpetLayout& a, const CarpetLayout& b) {
  if (!(a.rules == b.rules) || a.only_stairs != b.only_stairs || a.length != b.length ||
      a.second_length != b.second_length) {
    return false;
  }
  // The sizes are compared first because roll_cuts_equal is given a single count, which must hold
  // for both lists.
  if (a.cuts.size() != b.cuts.size() || !roll_cuts_equal(a.cuts, b.cuts, a.cuts.size())) {
    return false;
  }
  if (a.rooms.size() != b.rooms.size()) return false;
  for (std::size_t i = 0; i < a.rooms.size(); ++i) {
    if (!laid_room_eq(a.rooms[i], b.rooms[i])) return false;
  }
  return true;
}

}  // namespace

bool room_square_cornered(const plan::PlanRoom& room) {
  if (!ring_square(room.outline) || !rings_square(room.holes) ||
      !rings_square(room.closet_outlines) || !rings_square(room.closet_openings)) {
    return false;
  }
  // A door without a span is judged by its normal alone. A normal is slanted when both its parts
  // are nonzero.
  for (const plan::PlanDoor& door : room.doors) {
    if (door.span && door.span->start.x != door.span->end.x &&
        door.span->start.y != door.span->end.y) {
      return false;
    }
    if (door.normal.x != 0 && door.normal.y != 0) return false;
  }
  return true;
}

KnownRoom known_room(const plan::PlanRoom& room, const plan::Plan& plan,
                     const std::optional<job::Layout>& layout, Length repeat, PlanPoint reference) {
  KnownRoom out;
  out.id = room.id;
  out.name = room.name;
  const bool square = room_square_cornered(room);
  // A room that is not square-cornered keeps the corner (0, 0), so its coordinates stay those of
  // the plan and moving it gives a different key.
  PlanPoint corner{0, 0};
  if (square && !room.outline.empty()) {
    corner = room.outline.front();
    // The lowest x and the lowest y are sought separately, so the corner need not be a point of
    // the outline. An L with points (300,100), (500,100), (500,400), (100,400), (100,200),
    // (300,200) has the corner (100,100).
    for (const PlanPoint p : room.outline) {
      corner.x = std::min(corner.x, p.x);
      corner.y = std::min(corner.y, p.y);
    }
  }
  out.outline = ring_to_corner(room.outline, corner);
  out.holes = rings_to_corner(room.holes, corner);
  out.closet_outlines = rings_to_corner(room.closet_outlines, corner);
  out.closet_openings = rings_to_corner(room.closet_openings, corner);
  out.openings.reserve(room.doors.size());
  for (const plan::PlanDoor& door : room.doors) {
    KnownOpening opening;
    // Kept apart from the span so that a door without one cannot equal a door whose moved span
    // happens to match the default.
    opening.on_wall = door.span.has_value();
    if (door.span) {
      opening.span = {less_corner(door.span->start, corner), less_corner(door.span->end, corner)};
    }
    // A length and a direction do not change when the room moves, so neither has the corner taken
    // off.
    opening.edge_run = door.edge_run;
    opening.normal = door.normal;
    opening.name = door.leads_to;
    out.openings.push_back(std::move(opening));
  }
  for (const plan::PointPair& edge : room.on_walls) {
    out.on_walls.push_back({less_corner(edge.start, corner), less_corner(edge.end, corner)});
  }
  for (const plan::PlanFurniture& item : room.furniture) {
    const PlanPoint low = less_corner({item.box.min_x, item.box.min_y}, corner);
    const PlanPoint high = less_corner({item.box.max_x, item.box.max_y}, corner);
    out.furniture.push_back({low.x, low.y, high.x, high.y});
  }
  if (room.stairs) {
    // The whole stairs record is copied and only its lines are moved, so its other fields enter
    // the key unchanged and the plan is not touched.
    plan::PlanStairs stairs = *room.stairs;
    for (plan::StairLine& line : stairs.step_lines) line = line_to_corner(line, corner);
    stairs.arrow.shaft = line_to_corner(stairs.arrow.shaft, corner);
    stairs.arrow.first_barb = line_to_corner(stairs.arrow.first_barb, corner);
    stairs.arrow.second_barb = line_to_corner(stairs.arrow.second_barb, corner);
    out.stairs = std::move(stairs);
  }
  out.point = less_corner(room.label_point, corner);
  if (repeat >= 1) {
    const bool pattern = layout && job::room_pattern_flag(*layout, room.id);
    const bool unshared = room_carpet_unshared(plan, layout, room.id);
    // A room with its own pattern flag or an unshared carpet keeps phase 0, so its key does not
    // depend on where the group's reference point lies.
    if (!pattern && !unshared) {
      // The phase is the reference's offset from the corner within one repeat, from 0 to repeat -
      // 1 even for a negative offset. With repeat 18, reference 100 and corner 130, -30 gives 6;
      // the room moved on by 18 to 148 gives -48, again 6, so the key still matches.
      out.phase_x = base::rem_euclid(base::saturating_sub(reference.x, corner.x), repeat);
      out.phase_y = base::rem_euclid(base::saturating_sub(reference.y, corner.y), repeat);
    }
    out.unshared = unshared ? 1 : 0;
  }
  out.measured_flight = room.stairs && !room.measured_by ? 1 : 0;
  out.square = square ? 1 : 0;
  return out;
}

// A field added to KnownRoom must be added here as well, or rooms differing only in it would count
// as equal and bring back a record made for other inputs.
bool known_rooms_equal(const KnownRoom& a, const KnownRoom& b) {
  return a.measured_flight == b.measured_flight && a.square == b.square &&
         a.unshared == b.unshared && a.id == b.id && a.name == b.name && a.outline == b.outline &&
         a.holes == b.holes && a.closet_outlines == b.closet_outlines &&
         a.closet_openings == b.closet_openings && a.openings == b.openings &&
         a.on_walls == b.on_walls && a.point == b.point && a.stairs == b.stairs &&
         a.phase_x == b.phase_x && a.phase_y == b.phase_y && a.furniture == b.furniture;
}

bool known_keys_equal(const KnownLayoutKey& a, const KnownLayoutKey& b) {
  if (a.rooms.size() != b.rooms.size()) return false;
  // Groups and rooms are compared by position, so the same rooms in another order or grouping make
  // a different key.
  for (std::size_t g = 0; g < a.rooms.size(); ++g) {
    if (a.rooms[g].size() != b.rooms[g].size()) return false;
    for (std::size_t r = 0; r < a.rooms[g].size(); ++r) {
      if (!known_rooms_equal(a.rooms[g][r], b.rooms[g][r])) return false;
    }
  }
  if (a.flights != b.flights) return false;
  // Presence must agree first, since b.layout is dereferenced below on the strength of a.layout
  // alone.
  if (a.layout.has_value() != b.layout.has_value()) return false;
  if (a.layout) {
    const job::Layout& x = *a.layout;
    const job::Layout& y = *b.layout;
    if (x.roll != y.roll || x.gap != y.gap || x.rooms != y.rooms || x.carpet != y.carpet ||
        x.products != y.products || x.no_default != y.no_default) {
      return false;
    }
  }
  return a.settings == b.settings;
}

KnownLayoutKey known_layout_key(const plan::Plan& plan,
                                std::span<const solve::SolvedFlight> flights,
                                const std::optional<job::Layout>& layout,
                                const job::ResolvedSettings& settings) {
  KnownLayoutKey key;
  const Length repeat = carpet_repeat(layout);
  key.rooms.reserve(plan.groups.size());
  for (const plan::PlanGroup& group : plan.groups) {
    // One reference point serves the whole group, so the phases of its rooms are counted from the
    // same place.
    const PlanPoint reference = pattern_reference_point(plan, group);
    std::vector<KnownRoom>& rooms = key.rooms.emplace_back();
    rooms.reserve(group.rooms.size());
    for (const plan::PlanRoom& room : group.rooms) {
      rooms.push_back(known_room(room, plan, layout, repeat, reference));
    }
  }
  key.flights.assign(flights.begin(), flights.end());
  key.layout = layout;
  key.settings = settings;
  return key;
}

std::optional<KnownLayout> find_known_layout(const KnownLayoutKey& key) {
  KnownTable& table = known_table();
  const std::lock_guard lock(table.mutex);
  auto& entries = table.entries;
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
    return known_keys_equal(entry.first, key);
  });
  if (it == entries.end()) return std::nullopt;
  // Moves the hit to the back and the later entries one place forward: a hit on B in A, B, C, D
  // leaves A, C, D, B. The iterator then points at C, so the record is read from the back.
  std::rotate(it, it + 1, entries.end());
  // The copy is made before the lock is released, so a later store or trim cannot change what the
  // caller holds.
  return entries.back().second;
}

void store_known_layout(KnownLayoutKey key, KnownLayout record) {
  KnownTable& table = known_table();
  const std::lock_guard lock(table.mutex);
  auto& entries = table.entries;
  // Dropping equal keys first leaves at most one entry per key, also when two threads searched the
  // same inputs. It must come before the append, which moves the key away.
  std::erase_if(entries, [&](const auto& entry) { return known_keys_equal(entry.first, key); });
  entries.emplace_back(std::move(key), std::move(record));
  if (entries.size() > known_layouts_kept) {
    // Cuts from the front, where the least recently used entries are; a thirteenth entry pushes
    // out one.
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(
                                                         entries.size() - known_layouts_kept));
  }
}

void clear_known_layouts() {
  KnownTable& table = known_table();
  const std::lock_guard lock(table.mutex);
  table.entries.clear();
}

std::size_t known_layout_count() {
  KnownTable& table = known_table();
  const std::lock_guard lock(table.mutex);
  return table.entries.size();
}

// The record's lists must already be known to reach this room; layout_from_known checks that. On
// false the room may be partly changed, so the caller drops the whole list.
bool replay_room_order(std::vector<LaidRoom>& rooms, std::size_t room, const KnownLayout& record,
                       const LayoutRules& rules) {
  LaidRoom& laid = rooms[room];
  // The lay choice covers only the rooms in other_lay_rooms; for the others this confirms that the
  // draft came to the recorded lay by itself.
  if (laid.lay != record.lays[room]) return false;
  const std::vector<std::vector<Length>>& cuts = record.strip_cuts[room];
  if (laid.narrow_strips.size() != cuts.size()) return false;
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    // Strips that already have the recorded cuts are left as they are.
    if (laid.narrow_strips[k].cuts != cuts[k]) set_strip_splits(laid, k, cuts[k], rules);
  }
  if (const std::optional<KnownFlightSplit>& split = record.flight_splits[room]) {
    if (!laid.stairs) return false;
    laid = flight_rebuilt(laid, *split, rules);
  }
  return true;
}

std::optional<CarpetLayout> layout_from_known(const plan::Plan& plan, const CarpetDraft& draft,
                                              const KnownLayout& record,
                                              const std::optional<job::Layout>& settings) {
  const std::size_t n = draft.rooms.size();
  // Checked before any indexing below, as these four lists are read by room index.
  if (record.lays.size() != n || record.shift_mask.size() != n || record.strip_cuts.size() != n ||
      record.flight_splits.size() != n) {
    return std::nullopt;
  }
  LayChoice choice;
  choice.reserve(draft.other_lay_rooms.size());
  for (const OtherLayRoom& other : draft.other_lay_rooms) {
    if (other.index >= n) return std::nullopt;
    // The choice follows the order of other_lay_rooms, not the room order: entries with indexes 2
    // and 5 give lays[2], lays[5].
    choice.push_back(record.lays[static_cast<std::size_t>(other.index)]);
  }
  std::vector<LaidRoom> rooms =
      rooms_for_lay_choice_with_shifts(plan, draft.rooms, draft.other_lay_rooms, choice,
                                       draft.rules, settings, draft.shifted, record.shift_mask);
  if (rooms.size() != n) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i) {
    if (!replay_room_order(rooms, i, record, draft.rules)) return std::nullopt;
  }
  CarpetLayout out;
  out.rooms = std::move(rooms);
  out.cuts = record.cuts;
  out.rules = draft.rules;
  out.length = record.length;
  out.second_length = record.second_length;
  out.only_stairs = draft.only_stairs;
  return out;
}

std::optional<KnownLayout> known_layout_for(const plan::Plan& plan, const CarpetDraft& draft,
                                            const CarpetLayout& layout,
                                            const std::optional<job::Layout>& settings,
                                            bool from_draft) {
  const std::size_t n = draft.rooms.size();
  if (layout.rooms.size() != n) return std::nullopt;
  KnownLayout record;
  record.lays.reserve(n);
  record.strip_cuts.reserve(n);
  record.flight_splits.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const LaidRoom& room = layout.rooms[i];
    const LaidRoom& drafted = draft.rooms[i];
    if (room.id != drafted.id) return std::nullopt;
    record.lays.push_back(room.lay);
    record.strip_cuts.push_back(narrow_strip_cuts(room));
    std::optional<KnownFlightSplit> split;
    // A split is recorded only for a flight that differs from its draft; without one the replay
    // keeps the drafted flight.
    if (room.stairs && drafted.stairs && !laid_room_eq(room, drafted)) {
      split = KnownFlightSplit{room.stairs->splits, outline_of_draft};
      // The draft's own floor is tried first, then the step lines. When neither gives the room
      // back the mark returns to the draft's floor, and the full replay below decides whether the
      // record stands.
      if (!laid_room_eq(flight_rebuilt(drafted, *split, draft.rules), room)) {
        split->outline = outline_of_step_lines;
        if (!laid_room_eq(flight_rebuilt(drafted, *split, draft.rules), room)) {
          split->outline = outline_of_draft;
        }
      }
    }
    record.flight_splits.push_back(std::move(split));
  }
  record.shift_mask = rooms_matching_shifts(layout.rooms, draft.shifted);
  // Brings the mask to one entry per room, since layout_from_known refuses any other length.
  record.shift_mask.resize(n, 0);
  record.cuts = layout.cuts;
  record.length = layout.length;
  record.second_length = layout.second_length;
  record.from_draft = from_draft;
  // Runs the same path a later hit will take, so whatever the record fails to capture shows up
  // here as a difference and no record is returned.
  const std::optional<CarpetLayout> replay = layout_from_known(plan, draft, record, settings);
  if (!replay || !layouts_replay_equal(*replay, layout)) return std::nullopt;
  return record;
}

}  // namespace trials
}  // namespace plyfold::layout
