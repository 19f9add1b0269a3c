#pragma once
// The sentences the product screens show about which rooms a change to a
// product reaches, from the counts of its rooms and flights (and, where a
// sentence says so, how many of them have no carpet). A count of exactly
// one is worded apart from none and from two or more; each sentence says
// which of those it tells apart.
//
// Pure; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {

using plan::RoomsAndFlights;

// "the 1 room on it changes"; else "all 2 rooms and 1 flight on it change".
std::string product_change_scope_text(RoomsAndFlights counts);
// "1 room"; else "all 3 rooms".
std::string rooms_or_all_text(RoomsAndFlights counts);
// Appended to a sentence: "" for no room, " The 1 room on it changed.",
// " All 3 rooms and 1 flight on it changed.".
std::string rooms_changed_suffix(RoomsAndFlights counts);
// "From the library", "Change for 1 room...", "Change for all 2 rooms, 1 flight...".
std::string change_for_rooms_text(RoomsAndFlights counts);
// The library button's help: which rooms a pick from the shop's list changes.
std::string pick_other_product_text(RoomsAndFlights counts);
std::string use_for_rooms_text(RoomsAndFlights counts);
// "For all 5 rooms (2 with no carpet)".
std::string library_pick_for_text(RoomsAndFlights counts, std::uint64_t without_carpet);
std::string library_pick_prompt_text(RoomsAndFlights counts, std::uint64_t without_carpet);
// "Use this for all 5 rooms on the job you came from, in the place of Carpet."
std::string use_on_source_job_text(RoomsAndFlights counts, std::uint64_t without_carpet,
                                   bool in_place_of_carpet);
// The note after a product is taken off: where its rooms are now, the
// product the defaulted rooms fall back to, or that they have none.
std::string product_removed_text(std::string_view name, const std::optional<std::string>& now_on);
// What switching the product between carpet and hard surface does to the
// rooms on it.
std::string kind_switch_effect_text(RoomsAndFlights counts, std::uint64_t without_carpet,
                                    bool to_hard_surface);

}  // namespace plyfold::app::library
