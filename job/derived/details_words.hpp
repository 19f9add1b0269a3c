#pragma once
// The words made from a room's details for the work order, the quote and
// the room-notes list: choice labels, subfloor problems, built-ins,
// appliance, fixture and vent lines, their totals and the installer notes.
// None of these fails; "nothing" is an absent text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/product.hpp"

namespace plyfold::job {
inline namespace derived {

// "Concrete", "OSB"; `other` gives its own text trimmed, or "Other".
std::string subfloor_label(const Subfloor& subfloor);
// "a concrete subfloor", "an OSB subfloor", "a subfloor noted as Other".
std::string subfloor_phrase(const Subfloor& subfloor);
// "Wood", "Ceramic tile"; `other` gives its own text trimmed, or "Other".
std::string wall_base_label(const WallBase& wall_base);
// "Vanity", "Kitchen island"; `other` gives its own text trimmed, or "Built-in".
std::string built_in_label(const BuiltInKind& kind);
// "Cracks", "Uneven, needs leveling", … "Old adhesive or paint", "Other".
std::string_view problem_kind_label(ProblemKind kind);
// The bases not noted, for the Built-ins header: nothing when every base
// is noted; ", base not noted" for the one built-in of a room;
// ", 1 base not noted" of several; ", 2 bases not noted".
std::optional<std::string> built_ins_count_text(const RoomDetails& details);
// "Floating", "Nail-down", "Staple-down", "Glue-down".
std::string_view install_label(Install install);

// The subfloor's label, or "Not known" when none is noted.
std::string subfloor_text(const RoomDetails& details);
std::string subfloor_text(const std::optional<Subfloor>& subfloor);

// "subfloor uneven by the patio door, needs leveling (about 1/2 in)".
std::string subfloor_problem_text(const SubfloorProblem& problem);
// "Kitchen: subfloor cracks by the tub."
std::string subfloor_problem_note(std::string_view room, const SubfloorProblem& problem);

// "Vanity: cabinet base, takes shoe molding", "Kitchen island (2): base not noted".
std::string built_in_text(const BuiltIn& built_in);
// "Bath: is the vanity a cabinet base or furniture style?"
std::string built_in_base_question(std::string_view room, const BuiltIn& built_in);

std::string floor_drain_note(std::string_view room, const Subfloor& subfloor);
std::string ceramic_base_note(std::string_view room);
// The install word is the method's label: "Nail-down hardwood goes across them."
std::string joist_question_note(std::string_view room, Install install);

// "1 Oven (range), 2 Other"; nothing when no piece is noted. The dishwasher
// is worded apart by the pages that show it.
std::optional<std::string> appliances_text(const Appliances& appliances);
std::optional<std::string> fixtures_text(const Fixtures& fixtures);
// "3 vents at 4x10", "5 vents: 2 at 4x10, 3 at 4 x 12"; nothing with no vents.
// Vents of equal sides are one size whatever was typed; the first text shows.
std::optional<std::string> vents_text(const RoomDetails& details);

// Sums of counts; they stop at the 32-bit limit rather than wrap.
std::uint32_t group_item_count(const Appliances& appliances);
std::uint32_t group_item_count(const Fixtures& fixtures);
std::uint32_t total_vents(const RoomDetails& details);
std::uint32_t total_appliances(const RoomDetails& details);
std::uint32_t total_fixtures(const RoomDetails& details);
std::uint32_t total_built_ins(const RoomDetails& details);

// The installer notes of one room, in this order: each subfloor problem,
// the ceramic wall base, each built-in whose base is not noted, a floor
// drain on a subfloor other than concrete, and the joists question when
// the room's hard surface goes down nailed or stapled (`install`, the
// product's method, absent for carpet) while the joists are not known.
std::vector<std::string> room_details_notes(std::string_view room, const RoomDetails& details,
                                            std::optional<Install> install);

}  // namespace derived
}  // namespace plyfold::job
