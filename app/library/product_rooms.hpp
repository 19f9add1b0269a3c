#pragma once
// The rooms and flights on each of the open job's products as the product
// screens count them, and whether rooms of a job still in the short form
// (no product list) have been left without a product.
//
// Read-only over the editor; interface thread only.
#include <vector>

#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {

// With `all`: every room and flight of the plan is marked as having no
// product; else at least one is. Never true for a job with products, no
// layout or an empty plan.
bool short_form_rooms_without_product(const plan::PlanEditor& editor, bool all);

// One pair per product, at least one. While only some rooms of the short
// form have no product, the main carpet's pair counts every room whose
// carpet is not turned off: the marks don't take a room off the carpet.
std::vector<plan::RoomsAndFlights> product_room_counts(const plan::PlanEditor& editor);

}  // namespace plyfold::app::library
