/*
 * Picks the words for a room's floor by a chain of tests, the first that holds giving the answer.
 */
#include "app/settings/room_floor_text.hpp"

#include <optional>

#include "job/lookup_words.hpp"
#include "job/room_product.hpp"
#include "plan/room_lookups.hpp"

namespace plyfold::app::settings {

std::string room_floor_text(const plan::Plan& plan, const job::Layout* layout,
                            std::string_view room_id) {
  if (layout != nullptr && job::room_left_without_product(*layout, room_id)) {
    return "No product yet";
  }
  if (const std::optional<plan::HardSurfaceEntry> hard = plan::room_hard_surface(plan, room_id)) {
    // The product is an index into the layout's list, so it is checked against the size before
    // use. No layout, an index past the end or a blank name all end in the general words.
    if (layout != nullptr && hard->product < layout->products.size()) {
      if (const auto name = job::nonblank_text(layout->products[hard->product].name)) {
        return std::string(*name);
      }
    }
    return "Hard surface";
  }
  if (plan.carpet_on && plan::room_carpet_not_off(plan, room_id)) return "Carpet";
  return "No carpet";
}

}  // namespace plyfold::app::settings
