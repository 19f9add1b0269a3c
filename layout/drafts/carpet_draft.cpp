/*
 * Turns the plan's rooms and the solved stair flights into the laid rooms of one carpet. The
 * layout rules come first, since drafting reads them; then come plan rooms, flights from the
 * measure sheet and stairs drawn on the plan, in that order. Plan rooms may also get a variant in
 * the other lay and variants with a shifted pattern, weighed by nesting the room alone. Flights
 * skip the variants and are cut into parts instead. The draft's lists run parallel to its rooms,
 * so each room added must add an entry to them too.
 */
#include "layout/drafts/carpet_draft.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "base/arith.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/draft.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/drafts/stair_parts.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/drafts/trial_pickers.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/orders.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

bool is_flight_room(const plan::PlanRoom& room) { return room.stairs.has_value(); }

// A group whose rooms take their pattern from a start shared with its
// namesakes.
bool shares_start(const plan::PlanGroup& group) {
  return static_cast<std::uint8_t>(group.kind) == 2;
}

// The first group with the same two name texts whose start is not hidden.
const plan::PlanGroup* shared_start_group(const plan::Plan& plan, const plan::PlanGroup& group) {
  // The group itself can be the match when its start is not hidden. Since the first match in plan
  // order wins, namesakes agree on one start.
  for (const plan::PlanGroup& other : plan.groups) {
    if (other.section_id == group.section_id && other.source_id == group.source_id &&
        !other.start_hidden) {
      return &other;
    }
  }
  return nullptr;
}

bool own_pattern(const plan::Plan& plan, const std::optional<job::Layout>& layout,
                 std::string_view id) {
  // The room's flag in the job wins outright; without it, the pattern is the room's own only when
  // no other room shares its carpet.
  if (layout && job::room_pattern_flag(*layout, id)) return true;
  return room_carpet_unshared(plan, layout, id);
}

SeamLine seam_of(PlanPoint a, PlanPoint b) { return {a.x, a.y, b.x, b.y}; }

// One end of the flight, the lines between its steps, the other end.
std::vector<SeamLine> flight_step_lines(const plan::PlanRoom& room) {
  std::vector<SeamLine> lines;
  // Corners 0 to 3 are read below, so an outline with fewer than four gives no lines at all.
  if (room.outline.size() <= 3) return lines;
  lines.push_back(seam_of(room.outline[0], room.outline[1]));
  if (room.stairs) {
    for (const plan::StairLine& line : room.stairs->step_lines) {
      lines.push_back(seam_of(line.from, line.to));
    }
  }
  // Taken from corner 3 to corner 2 so that both ends run the same way: with corners (0,0),
  // (36,0), (36,120), (0,120) the first line is (0,0)-(36,0) and the last (0,120)-(36,120).
  lines.push_back(seam_of(room.outline[3], room.outline[2]));
  return lines;
}

std::uint8_t flight_direction(const plan::PlanRoom& room) {
  return room.stairs && room.stairs->run_along_y ? lay_along_y : lay_along_x;
}

std::optional<FlightFloor> flight_floor(const plan::PlanRoom& room) {
  const std::vector<Shape> shapes = plan::room_floor_shapes(room);
  // Just the first shape is used; a room without floor shapes has no floor to give.
  if (shapes.empty()) return std::nullopt;
  return FlightFloor{shapes.front(), room.label_point};
}

LaidRoom laid_flight_room(std::optional<plan::RoomRef> ref, std::string id, std::string name,
                          std::uint64_t number, std::uint8_t lay) {
  LaidRoom room;
  room.room_ref = ref;
  room.id = std::move(id);
  room.name = std::move(name);
  room.number = number;
  // A flight's lay is fixed by its direction, so the free lay is the same. The reason set below is
  // what room_alone_cost and the arrangement trials recognise stairs by.
  room.lay = lay;
  room.free_lay = lay;
  room.lay_reason = reason_flight;
  return room;
}

std::vector<std::vector<std::int64_t>> sorted_piece_keys(const LaidRoom& room) {
  std::vector<std::vector<std::int64_t>> keys = piece_key(room.pieces, room);
  sort_small(keys, [](const auto& a, const auto& b) { return a < b; });
  return keys;
}

// Whether the shifted variant is worth a look: same lay, other strips and
// other pieces.
bool shift_differs(const LaidRoom& unshifted, const LaidRoom& shifted) {
  if (shifted.lay != unshifted.lay) return false;
  if (shifted.strips == unshifted.strips) return false;
  // Sorted keys make this blind to piece order: the same pieces listed in another order are no
  // difference.
  return sorted_piece_keys(shifted) != sorted_piece_keys(unshifted);
}

// Keeps the parallel lists in step for a flight, which has no furniture boxes and no shifted
// variants. Call it once for each flight pushed to draft.rooms, or later entries would belong to
// the wrong room.
void add_empty_entries(CarpetDraft& draft) {
  draft.furniture_footprints.emplace_back();
  draft.shifted.emplace_back();
  draft.shift_lays.emplace_back();
  draft.origin_sought.push_back(0);
}

// Borrows a room from the plan, which must outlive the entry and keep its groups in place.
struct PlanEntry {
  const plan::PlanRoom* room = nullptr;
  plan::RoomRef ref;
};

bool only_stairs_of(const plan::Plan& plan, const std::optional<job::Layout>& layout,
                    bool any_carpeted_flight) {
  if (plan.groups.empty()) return any_carpeted_flight;
  bool flight_room_carpeted = false;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      const bool carpeted = job::room_carpeted(layout, room.id);
      // One carpeted room that is no flight settles the answer. Having no carpet at all is not
      // "only stairs" either: the final test needs at least one carpeted flight.
      if (!is_flight_room(room) && carpeted) return false;
      if (is_flight_room(room) && carpeted) flight_room_carpeted = true;
    }
  }
  return any_carpeted_flight || flight_room_carpeted;
}

}  // namespace

LayoutRules layout_rules(const std::optional<job::Layout>& layout, bool only_stairs,
                         const job::ResolvedSettings& settings) {
  LayoutRules rules;
  rules.roll = settings.roll;
  std::optional<bool> gap;
  if (layout) {
    if (const auto text = job::carpet_roll_text(*layout)) {
      // A roll width that does not parse leaves the settings' width in force.
      if (const auto width = job::parse_roll_width(*text)) rules.roll = *width;
    }
    const job::Product* product = job::first_roll_product(*layout);
    if (product && job::has_pattern_repeat(*product)) {
      // A repeat length that cannot be had becomes 0, which lay_out_rooms treats as no repeat.
      rules.length_repeat = job::length_repeat(*product).value_or(0);
      rules.half_drop = product->match == job::Match::half_drop;
    }
    gap = layout->gap;
  }
  rules.settings = settings;
  // Capped at 500 tenths, so a setting of 800 counts as 500.
  rules.seam_pay = std::min<std::uint16_t>(settings.seam_pay_tenths, 500);
  // The job's own gap wins, even for a stairs-only carpet. Otherwise the settings' gap applies
  // unless the carpet is only stairs: settings true, job unset, only stairs gives false.
  rules.gap_in_force = gap ? *gap : settings.gap && !only_stairs;
  rules.gap_unset = !gap.has_value();
  return rules;
}

bool carpet_only_stairs(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                        const std::optional<job::Layout>& layout) {
  const bool any_flight = std::ranges::any_of(flights, [&](const solve::SolvedFlight& flight) {
    return job::room_carpeted(layout, flight.id);
  });
  return only_stairs_of(plan, layout, any_flight);
}

std::vector<solve::SolvedFlight> carpeted_flights(std::span<const solve::SolvedFlight> flights,
                                                  const std::optional<job::Layout>& layout) {
  std::vector<solve::SolvedFlight> out;
  for (const solve::SolvedFlight& flight : flights) {
    if (job::room_carpeted(layout, flight.id)) out.push_back(flight);
  }
  return out;
}

bool room_carpet_unshared(const plan::Plan& plan, const std::optional<job::Layout>& layout,
                          std::string_view id) {
  // Finds the group holding the room first, because that group decides which others its pattern
  // could be shared with.
  const plan::PlanGroup* home = nullptr;
  for (const plan::PlanGroup& group : plan.groups) {
    const bool holds = std::any_of(group.rooms.begin(), group.rooms.end(),
                                   [&](const plan::PlanRoom& room) { return room.id == id; });
    if (holds) {
      home = &group;
      break;
    }
  }
  // An id that no group holds is never reported as unshared.
  if (home == nullptr) return false;
  const auto product_of = [&](std::string_view room) -> std::optional<std::size_t> {
    if (!layout) return std::nullopt;
    return job::room_product_index(*layout, room);
  };
  const std::optional<std::size_t> product = product_of(id);
  const auto representative = [&](const plan::PlanGroup& group) {
    const plan::PlanGroup* start = shared_start_group(plan, group);
    // A group with no visible namesake stands for itself. Representatives are compared by address,
    // so they must all point into this same plan.
    return start ? start : &group;
  };
  const plan::PlanGroup* home_rep = shares_start(*home) ? representative(*home) : nullptr;
  for (const plan::PlanGroup& group : plan.groups) {
    // A room in a shared-start group is compared with groups of the same representative; any other
    // room is compared with all groups that have no shared start, since those take the plan's
    // centre as reference.
    const bool in_set =
        home_rep ? shares_start(group) && representative(group) == home_rep : !shares_start(group);
    if (!in_set) continue;
    for (const plan::PlanRoom& room : group.rooms) {
      if (is_flight_room(room) || room.id == id) continue;
      // Two rooms without a product index compare equal here, so they count as sharing. One such
      // carpeted room is enough to end the search.
      if (job::room_carpeted(layout, room.id) && product_of(room.id) == product) return false;
    }
  }
  return true;
}

// Nests the room by itself in two ways, as plain cuts and through the full roll nesting at seam
// pay 0, and returns length and seams of the one the rules' seam pay prefers.
std::pair<Length, std::uint64_t> room_alone_cost(const LaidRoom& room, const LayoutRules& rules) {
  const bool stairs = room.lay_reason == reason_flight;
  std::vector<LaidRoom> rooms = {room};
  CarpetLayout plain;
  plain.cuts = nest_pieces(rooms, rules, true, stairs);
  for (const RollCut& cut : plain.cuts)
    plain.length = base::saturating_add(plain.length, cut.length);
  // A hand-built layout has to carry its lengths, rules and rooms before trial_cost reads it.
  plain.second_length = plain.length;
  plain.rules = rules;
  const CarpetLayout split = nest_on_roll_timed(rooms, rules, true, stairs, 0, SplitScope{}, false);
  // The last use of the local rooms, so they can be moved; the split nesting above still needed
  // them.
  plain.rooms = std::move(rooms);
  const TrialCost costs[] = {trial_cost(plain), trial_cost(split)};
  const std::optional<std::size_t> pick = pick_cost_from_fewest_seams(costs, rules.seam_pay);
  // With no pick the cost is the greatest length, so the room looks as dear as possible instead of
  // free.
  if (!pick) return {std::numeric_limits<Length>::max(), 0};
  return {costs[*pick].length, costs[*pick].seams};
}

StairLayout flight_split(const solve::SolvedFlight& flight, std::string_view id,
                         const std::optional<job::Layout>& layout,
                         std::span<const SeamLine> step_lines) {
  StairLayout stairs;
  const job::RoomLayout* entry = layout ? job::find_room_layout(layout->rooms, id) : nullptr;
  if (entry && entry->split) {
    // A stored split that does not suit the flight's step count is dropped: splits stays empty and
    // split_kept is false.
    stairs.split_kept = job::splits_valid(*entry->split, flight.steps);
    if (stairs.split_kept) stairs.splits = *entry->split;
  }
  stairs.step_lines.assign(step_lines.begin(), step_lines.end());
  stairs.step_length = flight.step;
  stairs.top_length = flight.top_riser_used;
  // Never more parts than steps: 2 steps allow 2 parts, 14 steps allow 3.
  stairs.most_parts = std::min<std::uint64_t>(flight.steps, 3);
  stairs.step_count = flight.steps;
  stairs.flight_flag = flight.add_riser ? 1 : 0;
  return stairs;
}

PlanPoint pattern_reference_point(const plan::Plan& plan, const plan::PlanGroup& group) {
  if (!shares_start(group)) return plan.centre;
  const plan::PlanGroup* start = shared_start_group(plan, group);
  // A shared-start group whose namesakes all hide their start falls back to the plan's origin, not
  // its centre.
  return start ? start->start_point.at : PlanPoint{0, 0};
}

std::optional<RoomNote> too_wide_note(std::string_view name, Length width,
                                      std::optional<PlanPoint> spot, const LayoutRules& rules) {
  const Length usable = usable_roll_width(rules);
  // A width equal to the usable roll still fits and gets no note.
  if (usable >= width) return std::nullopt;
  RoomNote note;
  note.spot = spot;
  note.kind = note_too_wide;
  note.text = std::string(name) + " is " + units::length_text_whole_inches(width) +
              " wide: more than the roll's " + units::length_text_whole_inches(usable);
  return note;
}

CarpetDraft lay_out_rooms(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                          const std::optional<job::Layout>& layout,
                          const job::ResolvedSettings& settings, bool seek_best_origin,
                          ShiftCosts costs) {
  const std::vector<solve::SolvedFlight> carpeted = carpeted_flights(flights, layout);
  CarpetDraft draft;
  // Must be known before the rules are made, as the gap in force depends on it.
  draft.only_stairs = carpet_only_stairs(plan, flights, layout);
  draft.rules = layout_rules(layout, draft.only_stairs, settings);
  const LayoutRules& rules = draft.rules;
  const bool repeat = rules.length_repeat > 0;

  std::vector<PlanEntry> drawn_stairs;
  std::vector<PlanEntry> measured_flights;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const plan::PlanGroup& group = plan.groups[g];
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      const plan::PlanRoom& room = group.rooms[r];
      const plan::RoomRef ref{g, r};
      const bool carpeted_room = job::room_carpeted(layout, room.id);
      if (is_flight_room(room)) {
        // Stairs with measured_by set are laid from the flight they carry. The others only lend
        // their lines, direction and label point to the solved flight with the same id, so they
        // are kept whether carpeted or not; carpeted_flights has already filtered those flights.
        if (room.measured_by) {
          if (carpeted_room) drawn_stairs.push_back({&room, ref});
        } else {
          measured_flights.push_back({&room, ref});
        }
        continue;
      }
      if (!carpeted_room) continue;

      // A room of the plan, in strips.
      const std::uint64_t number = draft.rooms.size() + 1;
      const bool own = own_pattern(plan, layout, room.id);
      if (own && repeat) draft.variant_matters = true;
      const PatternAnchor anchor{pattern_reference_point(plan, group),
                                 static_cast<std::uint8_t>(own ? 1 : 0),
                                 static_cast<std::uint8_t>(seek_best_origin ? 1 : 0)};
      const LaidRoom first = draft_room(room, ref, number, rules, layout, anchor, lay_unset, false);
      std::vector<const LaidRoom*> variants = {&first};
      const job::RoomLayout* entry =
          layout ? job::find_room_layout(layout->rooms, room.id) : nullptr;
      // The other lay is drafted only where the direction was a free pick and the job's entry does
      // not fix one.
      if (first.lay_reason == reason_pick && (entry == nullptr || !entry->lay)) {
        const std::uint8_t other_lay = first.lay == lay_along_x ? lay_along_y : lay_along_x;
        // The size stored here is the index this room will get, as it is pushed to draft.rooms
        // further down.
        draft.other_lay_rooms.push_back(
            {draft_room(room, ref, number, rules, layout, anchor, other_lay, false),
             draft.rooms.size(), ref, anchor});
        // Points into other_lay_rooms, so nothing may be pushed there until this room's variants
        // have been used.
        variants.push_back(&draft.other_lay_rooms.back().room);
      }
      std::vector<LaidRoom> shifted;
      std::vector<std::uint8_t> shift_lays;
      if (seek_best_origin) {
        for (const LaidRoom* v : variants) {
          LaidRoom s = draft_room(room, ref, number, rules, layout, anchor, v->lay, true);
          if (!shift_differs(*v, s)) continue;
          // When costs are skipped the variant is kept but its lay is not listed in shift_lays: no
          // verdict was reached.
          if (costs == ShiftCosts::skipped) {
            shifted.push_back(std::move(s));
            continue;
          }
          const auto a = room_alone_cost(*v, rules);
          const auto b = room_alone_cost(s, rules);
          // room_alone_cost returns length then seams, while TrialCost takes seams first, hence
          // the swap.
          const TrialCost costs[] = {{a.second, a.first}, {b.second, b.first}};
          // Index 1 is the shifted variant. Equal costs leave the room unshifted; the variant is
          // kept in either case.
          if (a != b && pick_cost_from_fewest_seams(costs, rules.seam_pay) == 1) {
            shift_lays.push_back(s.lay);
          }
          shifted.push_back(std::move(s));
        }
      }
      draft.shifted.push_back(std::move(shifted));
      draft.shift_lays.push_back(std::move(shift_lays));
      // Marked only if the origin was sought, the pattern is the room's own and the carpet has a
      // repeat.
      draft.origin_sought.push_back(seek_best_origin && own && repeat ? 1 : 0);
      draft.rooms.push_back(first);
      std::vector<PlanBox>& boxes = draft.furniture_footprints.emplace_back();
      for (const plan::PlanFurniture& item : room.furniture) boxes.push_back(item.box);
    }
  }

  // The carpet's flights from the measure sheet.
  for (const solve::SolvedFlight& flight : carpeted) {
    const auto match = std::find_if(measured_flights.begin(), measured_flights.end(),
                                    [&](const PlanEntry& e) { return e.room->id == flight.id; });
    const plan::PlanRoom* plan_room = match == measured_flights.end() ? nullptr : match->room;
    std::vector<SeamLine> lines;
    // Defaults for a flight with no matching stairs on the plan: laid along y, without step lines,
    // spot or room reference.
    std::uint8_t lay = lay_along_y;
    std::optional<PlanPoint> spot;
    std::optional<plan::RoomRef> ref;
    if (plan_room != nullptr) {
      lines = flight_step_lines(*plan_room);
      lay = flight_direction(*plan_room);
      spot = plan_room->label_point;
      ref = match->ref;
    }
    LaidRoom laid = laid_flight_room(ref, flight.id, flight.id, draft.rooms.size() + 1, lay);
    if (auto note = too_wide_note(flight.id, flight.width, spot, rules)) {
      laid.notes.push_back(std::move(*note));
    }
    laid.stairs = flight_split(flight, flight.id, layout, lines);
    const std::optional<FlightFloor> floor =
        plan_room != nullptr ? flight_floor(*plan_room) : std::nullopt;
    // Needs the split and step lines set just above, so it comes after flight_split.
    cut_flight_into_parts(laid, floor, flight.width, rules);
    draft.rooms.push_back(std::move(laid));
    add_empty_entries(draft);
  }

  // Stairs drawn on the plan.
  for (const PlanEntry& entry : drawn_stairs) {
    const plan::PlanRoom& room = *entry.room;
    const solve::SolvedFlight& flight = room.stairs->flight;
    // Unlike measure sheet flights, drawn stairs can make the variant matter, by the same test as
    // plan rooms.
    if (own_pattern(plan, layout, room.id) && repeat) draft.variant_matters = true;
    const std::vector<SeamLine> lines = flight_step_lines(room);
    LaidRoom laid = laid_flight_room(entry.ref, room.id, room.name, draft.rooms.size() + 1,
                                     flight_direction(room));
    if (auto note = too_wide_note(room.name, flight.width, room.label_point, rules)) {
      laid.notes.push_back(std::move(*note));
    }
    laid.stairs = flight_split(flight, room.id, layout, lines);
    cut_flight_into_parts(laid, flight_floor(room), flight.width, rules);
    draft.rooms.push_back(std::move(laid));
    add_empty_entries(draft);
  }
  return draft;
}

}  // namespace drafts
}  // namespace plyfold::layout
