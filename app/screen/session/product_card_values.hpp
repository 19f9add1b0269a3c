#pragma once
// What the job panel hands one of its product cards each frame, and the
// slots the card's buttons fill. Kept here, under both, because the panel
// (app/jobpanel) builds them and the card (app/library) draws from them,
// reached through the command host.
//
// Plain data. Interface thread only; never saved.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "job/product.hpp"
#include "plan/rebuild/room_counts.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

struct ProductCardValues {
  job::Product product;
  std::size_t index = 0;                           // in the job's products
  std::optional<job::Layout> layout;               // the job's, if any
  units::Length first_roll_width = 0;              // the job's roll width in force, for index 0
  units::Length default_roll_width = 0;            // for a carpet whose own roll doesn't read
  std::optional<std::uint16_t> hard_waste_tenths;  // the shop's, when set
  std::vector<plan::RoomsAndFlights> counts;       // rooms and flights on each product
};

// Set to the card's index by a click on its button.
struct ProductCardSlots {
  std::optional<std::size_t> edit;
  std::optional<std::size_t> change;
};

}  // namespace session
}  // namespace plyfold::app::screen
