/*
 * Reads the open job's plan to say which rooms of a short-form job are marked as having no
 * product, and uses that answer to correct the first product's room count.
 */
#include "app/library/product_rooms.hpp"

#include <algorithm>

#include "job/derived/room_product.hpp"

namespace plyfold::app::library {

bool short_form_rooms_without_product(const plan::PlanEditor& editor, bool all) {
  const auto& layout = editor.job.layout;
  if (!layout || !layout->products.empty()) return false;
  const std::vector<plan::PlanItem> items = plan::plan_room_list(editor);
  // Needed because all_of is true for an empty list.
  if (items.empty()) return false;
  const auto marked = [&](const plan::PlanItem& item) {
    return job::room_says_no_product(layout->rooms, item.id);
  };
  return all ? std::ranges::all_of(items, marked) : std::ranges::any_of(items, marked);
}

std::vector<plan::RoomsAndFlights> product_room_counts(const plan::PlanEditor& editor) {
  std::vector<plan::RoomsAndFlights> counts = plan::counted_rooms_per_product(editor);
  // Only the mixed case replaces the first pair; with no room marked, or every room, the counts
  // stay.
  if (!counts.empty() && short_form_rooms_without_product(editor, false) &&
      !short_form_rooms_without_product(editor, true)) {
    const plan::RoomFlightCount all = plan::count_rooms_and_flights(editor, false);
    counts.front() = {all.rooms, all.flights};
  }
  return counts;
}

}  // namespace plyfold::app::library
