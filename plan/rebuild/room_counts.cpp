/*
 * Flattens the plan into one list of ids, each flagged as room or flight, and runs the plan-wide
 * counts over that list. The job's layout then decides which product an item counts under and
 * whether its carpet is off. Summaries of picked ids skip the list and look each id up in the
 * plan, and the text functions turn a pair of counts into words. The list is made afresh for each
 * count, so a result holds only for the editor as it was at the call.
 */
#include "plan/rebuild/room_counts.hpp"

#include <algorithm>
#include <optional>

#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"

namespace plyfold::plan {
inline namespace rebuild {
namespace {

// Carpet counts as on by default: a job without a layout, or a layout without an entry for the id,
// gives false.
bool carpet_turned_off(const std::optional<job::Layout>& layout, std::string_view id) {
  if (!layout) return false;
  const job::RoomLayout* entry = job::find_room_layout(layout->rooms, id);
  return entry != nullptr && entry->carpet == false;
}

// The product the item counts under, or none when it counts for none.
std::optional<std::size_t> counted_under(const std::optional<job::Layout>& layout,
                                         std::string_view id) {
  // With no layout or no products, items fall under index 0, which is why the count vectors below
  // have at least one element. A product list, when there is one, decides alone, and the room's
  // own "no product" is read here only without it.
  if (!layout) return 0;
  if (!layout->products.empty()) return job::room_product_index(*layout, id);
  if (job::room_says_no_product(layout->rooms, id)) return std::nullopt;
  return 0;
}

void add_item(RoomsAndFlights& pair, const PlanItem& item) {
  if (item.flight) {
    ++pair.flights;
  } else {
    ++pair.rooms;
  }
}

std::string counted_words(std::uint64_t n, std::string_view one, std::string_view more) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : more);
}

// Flights are tested first so that zero of both reads "0 rooms"; testing rooms first would give "0
// flights". With 0 and 2 the room part is dropped and the text is "2 flights".
std::string joined_counts(std::uint64_t rooms, std::uint64_t flights, std::string_view joint) {
  const std::string room_part = counted_words(rooms, "room", "rooms");
  if (flights == 0) return room_part;
  const std::string flight_part = counted_words(flights, "flight", "flights");
  if (rooms == 0) return flight_part;
  return room_part + std::string(joint) + flight_part;
}

}  // namespace

std::vector<PlanItem> plan_room_list(const PlanEditor& editor) {
  std::vector<PlanItem> items;
  for (const PlanGroup& group : editor.plan.groups) {
    for (const PlanRoom& room : group.rooms) items.push_back({room.id, room.stairs.has_value()});
  }
  for (const auto& [id, area] : editor.plan.flight_areas) {
    // `items` already holds the flights added by earlier turns of this loop, so the check also
    // stops a repeated flight id. The id alone decides: a room without stairs under the same id
    // keeps the flight out too.
    if (std::ranges::any_of(items, [&](const PlanItem& i) { return i.id == id; })) continue;
    items.push_back({id, true});
  }
  return items;
}

bool is_flight_id(const PlanEditor& editor, std::string_view id) {
  for (const PlanGroup& group : editor.plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      // Returns on the first match even when the answer is false, so a plan room without stairs
      // wins over a measured flight of the same id, just as in plan_room_list.
      if (room.id == id) return room.stairs.has_value();
    }
  }
  return std::ranges::any_of(editor.plan.flight_areas,
                             [&](const auto& flight) { return flight.first == id; });
}

// Ids are taken as given: one picked twice counts twice, and one the plan does not know counts as
// a room.
PickedRoomsSummary picked_rooms_summary(const PlanEditor& editor,
                                        std::span<const std::string> ids) {
  PickedRoomsSummary summary;
  for (const std::string& id : ids) {
    summary.names.push_back(room_name_for_id(editor, id));
    const bool flight = is_flight_id(editor, id);
    summary.flight_flags.push_back(flight);
    if (flight) ++summary.flights;
  }
  // Each id adds at most one flight, so this cannot go below zero.
  summary.rooms = ids.size() - summary.flights;
  return summary;
}

RoomFlightCount count_rooms_and_flights(const PlanEditor& editor, bool include_carpet_off) {
  RoomFlightCount count;
  for (const PlanItem& item : plan_room_list(editor)) {
    if (carpet_turned_off(editor.job.layout, item.id)) {
      // An item with its carpet off either leaves here uncounted or goes on to be counted twice
      // over. Of three rooms with one off, the result is 2 rooms and 0 off without the flag, 3
      // rooms and 1 off with it.
      if (!include_carpet_off) continue;
      ++count.carpet_off;
    }
    if (item.flight) {
      ++count.flights;
    } else {
      ++count.rooms;
    }
  }
  return count;
}

std::vector<RoomsAndFlights> room_and_flight_counts_per_product(const PlanEditor& editor) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  std::vector<RoomsAndFlights> counts(
      std::max<std::size_t>(layout ? layout->products.size() : 0, 1));
  for (const PlanItem& item : plan_room_list(editor)) {
    const std::optional<std::size_t> k = counted_under(layout, item.id);
    // An index past the end of the list is dropped, not moved to another product.
    if (k && *k < counts.size()) add_item(counts[*k], item);
  }
  return counts;
}

std::vector<RoomsAndFlights> counted_rooms_per_product(const PlanEditor& editor) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  std::vector<RoomsAndFlights> counts(
      std::max<std::size_t>(layout ? layout->products.size() : 0, 1));
  for (const PlanItem& item : plan_room_list(editor)) {
    const std::optional<std::size_t> k = counted_under(layout, item.id);
    // The bound is checked before `products[*k]` is read below. With an empty product list `*k`
    // can still be 0, so the test there asks for emptiness first.
    if (!k || *k >= counts.size()) continue;
    // Turning a room's carpet off takes it off its carpet, never off the
    // hard surface it is laid with.
    if (carpet_turned_off(layout, item.id) &&
        (layout->products.empty() || !job::is_hard_surface(layout->products[*k]))) {
      continue;
    }
    add_item(counts[*k], item);
  }
  return counts;
}

std::uint64_t carpet_off_rooms_of_product(const PlanEditor& editor, std::size_t product) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  if (!layout) return 0;
  std::uint64_t count = 0;
  for (const PlanItem& item : plan_room_list(editor)) {
    if (!carpet_turned_off(layout, item.id)) continue;
    // An item under no product gives an empty optional, which equals no index and so is never
    // counted. Without a product list, product 0 gathers the carpet-off items.
    if (counted_under(layout, item.id) == product) ++count;
  }
  return count;
}

std::string rooms_and_flights_text(std::uint64_t rooms, std::uint64_t flights) {
  return joined_counts(rooms, flights, " and ");
}

std::string rooms_flights_list_text(std::uint64_t rooms, std::uint64_t flights) {
  return joined_counts(rooms, flights, ", ");
}

}  // namespace rebuild
}  // namespace plyfold::plan
