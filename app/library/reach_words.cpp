/*
 * Words how far a product change reaches, in rooms and flights, for labels, prompts and notes. The
 * counts are sorted by their total into none, one or several, and some texts also give one room
 * with one flight a wording of its own. The counted phrases come from the plan functions, and
 * bracket adds how many have no carpet. Nothing is kept between calls.
 */
#include "app/library/reach_words.hpp"

#include <limits>

#include "app/library/one_room_hint.hpp"

namespace plyfold::app::library {
namespace {

// The sum stops at the largest value instead of wrapping. With rooms at the maximum and one
// flight, a wrapped sum would be 0, and none would hold for a huge count.
std::uint64_t total(RoomsAndFlights c) {
  const std::uint64_t room_limit = std::numeric_limits<std::uint64_t>::max() - c.rooms;
  return c.flights > room_limit ? std::numeric_limits<std::uint64_t>::max() : c.rooms + c.flights;
}

bool one(RoomsAndFlights c) { return total(c) == 1; }
bool none(RoomsAndFlights c) { return total(c) == 0; }
// "all 1 room, 1 flight" reads wrong: one of each is "the room and the
// flight".
bool one_of_each(RoomsAndFlights c) { return c.rooms == 1 && c.flights == 1; }

std::string rooms_text(RoomsAndFlights c) {
  return plan::rooms_and_flights_text(c.rooms, c.flights);
}
std::string list_text(RoomsAndFlights c) {
  return plan::rooms_flights_list_text(c.rooms, c.flights);
}

// Brings its own leading space and gives nothing for 0, so callers add it without a test: 2 and "
// with no carpet" make " (2 with no carpet)".
std::string bracket(std::uint64_t n, std::string_view words) {
  if (n == 0) return {};
  return " (" + std::to_string(n) + std::string(words) + ")";
}

}  // namespace

std::string product_change_scope_text(RoomsAndFlights counts) {
  if (one(counts)) return "the " + rooms_text(counts) + " on it changes";
  return "all " + rooms_text(counts) + " on it change";
}

std::string rooms_or_all_text(RoomsAndFlights counts) {
  if (one(counts)) return rooms_text(counts);
  return "all " + rooms_text(counts);
}

// Starts with a space and is empty when nothing is on the product, so it can follow a finished
// sentence as it is.
std::string rooms_changed_suffix(RoomsAndFlights counts) {
  if (none(counts)) return {};
  if (one(counts)) return " The " + rooms_text(counts) + " on it changed.";
  return " All " + rooms_text(counts) + " on it changed.";
}

std::string change_for_rooms_text(RoomsAndFlights counts) {
  if (none(counts)) return "From the library";
  if (one(counts)) return "Change for " + list_text(counts) + "...";
  // One of each has a total of 2, so it must be caught before the "all" wording.
  if (one_of_each(counts)) return "Change for the room and the flight...";
  return "Change for all " + list_text(counts) + "...";
}

std::string pick_other_product_text(RoomsAndFlights counts) {
  const std::string base = "Pick a different product from the shop's list";
  // With no rooms the bare phrase is the whole text, without a full stop or the hint.
  if (none(counts)) return base;
  const std::string whose = one(counts)           ? " for the " + list_text(counts)
                            : one_of_each(counts) ? std::string(" for the room and the flight")
                                                  : " for all " + list_text(counts);
  return base + whose + " on it. " + std::string(one_room_hint);
}

std::string use_for_rooms_text(RoomsAndFlights counts) {
  return "Use for " + rooms_or_all_text(counts);
}

std::string library_pick_for_text(RoomsAndFlights counts, std::uint64_t without_carpet) {
  return "For " + rooms_or_all_text(counts) + bracket(without_carpet, " with no carpet");
}

std::string library_pick_prompt_text(RoomsAndFlights counts, std::uint64_t without_carpet) {
  return "Click one to use it for " + rooms_or_all_text(counts) +
         bracket(without_carpet, " with no carpet") + ".";
}

std::string use_on_source_job_text(RoomsAndFlights counts, std::uint64_t without_carpet,
                                   bool in_place_of_carpet) {
  return "Use this for " + rooms_or_all_text(counts) + bracket(without_carpet, " with no carpet") +
         " on the job you came from" + (in_place_of_carpet ? ", in the place of Carpet" : "") + ".";
}

std::string product_removed_text(std::string_view name, const std::optional<std::string>& now_on) {
  const std::string taken = std::string(name) + " taken off the job.";
  if (now_on) return taken + " Its rooms are on " + *now_on + " now.";
  return taken + " Its rooms have no product now: pick one for each (Needs a look lists them).";
}

// The total picks verb and pronoun, so a lone flight reads as singular too.
std::string kind_switch_effect_text(RoomsAndFlights counts, std::uint64_t without_carpet,
                                    bool to_hard_surface) {
  const bool single = one(counts);
  const std::string on_it = rooms_text(counts) + (single ? " is on it" : " are on it");
  if (!to_hard_surface) {
    return on_it + bracket(without_carpet, " will have no carpet") +
           (single ? ". It will be laid out and seamed off a roll."
                   : ". They will be laid out and seamed off a roll.");
  }
  const std::string carton = " It will be ordered by the carton.";
  // Of 3 rooms, 3 without carpet leave out the sentence about lost layout, while 1 without keeps
  // it. The test for 0 below matters when the total is 0 as well, since 0 >= 0 would also leave it
  // out.
  const std::string no_carpet = bracket(without_carpet, " with no carpet");
  // Rooms that have no carpet now lose no layout by the switch.
  if (without_carpet != 0 && without_carpet >= total(counts))
    return on_it + no_carpet + "." + carton;
  return on_it + no_carpet +
         (single ? ". Its layout, seams and cuts go." : ". Their layout, seams and cuts go.") +
         carton;
}

}  // namespace plyfold::app::library
