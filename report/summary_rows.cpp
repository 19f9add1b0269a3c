/*
 * Builds the job summary's lists by joining the plan with the job, the laid carpet and the hard
 * surface order lines. The room rows and the step counts share one ordered item list, and each
 * item's id is the key for lookups in the layout and the plan. The stairs, threshold and details
 * rows walk the plan's groups themselves. Stairs come from two sources, the plan's flight areas
 * and its drawn stair rooms, so a stairs room without `measured_by` must be skipped in the room
 * walks. Missing measurements become fixed words, not empty cells.
 */
#include "report/summary_rows.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/makeup.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/model/room_details.hpp"
#include "plan/model/room_lookups.hpp"
#include "report/order_words.hpp"

namespace plyfold::report {
namespace {

constexpr std::string_view not_measured = "NOT MEASURED";

bool drawn_stairs(const plan::PlanRoom& room) { return room.stairs && room.measured_by; }

// The prefix is added only when the name does not already mention stairs, so a label never says it
// twice.
std::string stairs_label(const std::string& name) {
  return mentions_stair(name) ? name : "Stairs " + name;
}

// One room or flight the rows are made for.
struct RoomItem {
  std::string name;
  std::string id;
  bool stairs = false;
};

// Three passes fix the row order. A measured flight has no separate id here, so its name fills
// both fields and later lookups by id receive that name.
std::vector<RoomItem> room_items(const plan::Plan& plan) {
  std::vector<RoomItem> items;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (!r.stairs) items.push_back({r.name, r.id, false});
    }
  }
  for (const auto& flight : plan.flight_areas) items.push_back({flight.first, flight.first, true});
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (drawn_stairs(r)) items.push_back({r.name, r.id, true});
    }
  }
  return items;
}

// Rooms are matched by id and flights by name; the text is empty when neither matches.
std::string area_of(const plan::Plan& plan, const RoomItem& item) {
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      // Such a room is passed over so that its text comes from the flight areas below.
      const bool measured_stairs = r.stairs && !r.measured_by;
      if (r.id == item.id && !measured_stairs) return r.area_text;
    }
  }
  for (const auto& flight : plan.flight_areas) {
    if (flight.first == item.name) return flight.second;
  }
  return "";
}

// Gives the first flight with this id in section order, or null. The pointer leads into `job`, so
// it lasts only as long as the job's sections stay unchanged.
const job::Flight* section_flight(const job::Job& job, std::string_view name) {
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (flight.id == name) return &flight;
    }
  }
  return nullptr;
}

std::string text_or_not_measured(const std::optional<units::TypedThickness>& t) {
  return t ? t->text : std::string(not_measured);
}

}  // namespace

// Each row starts as "no carpet" and is then overwritten in a fixed order: laid pieces, hard
// surface, missing product. The later steps win, so their order matters.
std::vector<SummaryRoomRow> summary_room_rows(const job::Job& job, const plan::Plan& plan,
                                              const layout::CarpetLayout& whole,
                                              std::span<const HardOrderLine> hard_lines,
                                              bool has_carpet) {
  std::vector<SummaryRoomRow> rows;
  for (const RoomItem& item : room_items(plan)) {
    const layout::LaidRoom* laid = layout::laid_room_by_id(whole, item.id);
    // The layout's name for a laid room takes precedence over the plan's.
    const std::string shown = laid ? laid->name : item.name;
    const std::string label = item.stairs ? stairs_label(shown) : shown;
    SummaryRoomRow row{.label = label, .area = area_of(plan, item), .floor = "no carpet"};
    if (laid) {
      // Cleared first because the piece names are appended; a laid room without pieces keeps an
      // empty floor text.
      row.floor.clear();
      for (std::size_t i = 0; i < laid->pieces.size(); ++i) {
        if (i != 0) row.floor += ", ";
        row.floor += laid->pieces[i].name;
      }
    }
    bool hard_applied = false;
    // The order line is found by product index. When the room has a hard surface but no line
    // carries that index, the row stays as it was and `hard_applied` stays false, so the carpet
    // suffix below can still apply.
    if (const auto entry = plan::room_hard_surface(plan, item.id)) {
      const auto line =
          std::find_if(hard_lines.begin(), hard_lines.end(),
                       [&](const HardOrderLine& l) { return l.product_index == entry->product; });
      if (line != hard_lines.end()) {
        row.floor = line->name;
        row.label = label + " (" + line->name + ")";
        hard_applied = true;
      }
    }
    // Both texts are rebuilt from the plain `label`, so a hard surface suffix added above is
    // dropped and a row never carries two suffixes.
    if (job.layout && job::room_left_without_product(*job.layout, item.id)) {
      row.label = label + " (No product yet)";
      row.floor = "No product yet";
    } else if (!hard_applied && has_carpet && !plan::room_carpet_not_off(plan, item.id)) {
      row.label = label + " (no carpet)";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The plan room's own step count is preferred and the laid room's is the fallback. Stairs with
// neither are left out, so the list can be shorter than the stairs in the summary rows.
std::vector<std::pair<std::string, std::uint32_t>> stairs_step_counts(
    const plan::Plan& plan, const layout::CarpetLayout& whole) {
  std::vector<std::pair<std::string, std::uint32_t>> counts;
  for (const RoomItem& item : room_items(plan)) {
    if (!item.stairs) continue;
    const layout::LaidRoom* laid = layout::laid_room_by_id(whole, item.id);
    const std::string name = laid ? laid->name : item.name;
    const plan::PlanRoom* room = plan::plan_room_by_id(plan, item.id);
    if (room && room->stairs) {
      counts.emplace_back(name, room->stairs->flight.steps);
    } else if (laid && laid->stairs) {
      counts.emplace_back(name, laid->stairs->step_count);
    }
  }
  return counts;
}

// Rows are first collected with their ids, since thickness, hard surface and product are all
// looked up by id in a second pass. Until then those fields hold placeholders. A flight whose
// record is not found in the job gets no row.
std::vector<StairsRow> summary_stairs_rows(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::pair<std::string, StairsRow>> keyed;
  for (const auto& entry : plan.flight_areas) {
    const job::Flight* flight = section_flight(job, entry.first);
    if (!flight) continue;
    keyed.emplace_back(entry.first,
                       StairsRow{stairs_label(entry.first), "", flight->step + " each step", "",
                                 flight->steps, false});
  }
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (!drawn_stairs(r)) continue;
      const auto index = job::find_drawn_room(job, r.id);
      if (!index || !(*job.drawn)[*index].flight) continue;
      const job::DrawnFlight& flight = *(*job.drawn)[*index].flight;
      const auto read = job::flight_tread_riser(flight);
      // Readable sizes are printed in the program's own length format; otherwise the texts are
      // shown as they were typed.
      const std::string size = read ? "Tread " + units::fmt_length(read->tread) + ", riser " +
                                          units::fmt_length(read->riser)
                                    : "Tread " + flight.tread + ", riser " + flight.riser;
      keyed.emplace_back(r.id, StairsRow{stairs_label(r.name), "", size, "", flight.steps, false});
    }
  }
  bool worth_showing = false;
  std::vector<StairsRow> rows;
  for (auto& [id, row] : keyed) {
    const auto tread = plan::stair_tread_thickness(job, id);
    row.tread_thickness = tread ? job::with_inch_mark(tread->text) : std::string(not_measured);
    row.hard_surface = plan::room_hard_surface(plan, id).has_value();
    // The product cell falls back step by step: a nonblank name, then the kind of product, then
    // "No product" when there is no floor stack.
    const std::optional<job::Product> product = job::room_floor_stack(job.layout, id);
    if (!product) {
      row.product = "No product";
    } else if (const auto name = job::nonblank_text(product->name)) {
      row.product = std::string(*name);
    } else {
      row.product = job::is_hard_surface(*product) ? "Hard surface" : "Carpet";
    }
    // One flag serves the whole list. With three flights of which one has a tread thickness, all
    // three rows are kept and the other two may read NOT MEASURED.
    worth_showing = worth_showing || tread.has_value() || row.hard_surface;
    rows.push_back(std::move(row));
  }
  if (!worth_showing) rows.clear();
  return rows;
}

// Doors without exterior details are skipped. A doorwall of "Kitchen" leading to "Deck" reads
// "Kitchen doorwall to Deck", and a plain door reads "Kitchen to Deck". With no destination the
// plain door reads "Kitchen door, leads to NOT MEASURED".
std::vector<ThresholdRow> threshold_rows(const plan::Plan& plan) {
  std::vector<ThresholdRow> rows;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      for (const plan::PlanDoor& door : r.doors) {
        if (!door.exterior) continue;
        const job::Threshold& t = *door.exterior;
        const bool doorwall = door.kind == job::DoorKind::doorwall;
        ThresholdRow row;
        if (const auto leads = job::nonblank_text(t.leads_to)) {
          row.door = r.name + (doorwall ? " doorwall" : "") + " to " + std::string(*leads);
        } else {
          row.door = r.name + (doorwall ? " doorwall" : " door") + ", leads to NOT MEASURED";
        }
        row.sill = t.sill ? job::sill_label(*t.sill) : std::string(not_measured);
        row.rise = text_or_not_measured(t.rise);
        row.door_bottom = text_or_not_measured(t.door_bottom);
        // A blank transition leaves the field unset instead of giving NOT MEASURED, unlike the
        // sill, rise and door bottom.
        if (const auto transition = job::nonblank_text(t.transition))
          row.transition = std::string(*transition);
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

std::vector<RoomDetailsRow> room_details_rows(const job::Job& job, const plan::Plan& plan) {
  std::vector<RoomDetailsRow> rows;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (r.stairs) continue;
      job::RoomDetails details = plan::room_details_of(job, r.id);
      if (job::room_details_empty(details)) continue;
      // The details are moved into the row, so the empty check has to come before this.
      rows.push_back({r.name, std::move(details)});
    }
  }
  return rows;
}

}  // namespace plyfold::report
