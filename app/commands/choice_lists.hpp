#pragma once
// The fixed choice lists the panels beside the plan show: the joists'
// direction, a door's sill, a product's install method and a narrow strip's
// piece count. Each choice has its words, its hover text, whether it is the
// one in force and the value it stands for, in the order the panel shows
// them. Plain data built by pure functions; any thread. Drawing them is the
// panels' work (the choice rows and grids of app/ui).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/widgets/choice_rows.hpp"
#include "job/details.hpp"
#include "job/product.hpp"
#include "job/sheet.hpp"

namespace plyfold::app::commands {

// "The joists run across the plan" (x) then "The joists run up and down the
// plan" (y); the room's direction marks its choice, none while unknown.
std::vector<ui::ChoiceOption<job::Joists>> joist_direction_choices(
    std::optional<job::Joists> current);
// The words of one direction's choice; an unknown direction has none.
std::string_view joist_direction_words(job::Joists direction);

// "No sill", "Wood", "Metal", "Aluminum track", "Other", each with the hover
// "The sill plate: <its words>". Other carries the door's own sill words when
// the door has an other sill, else empty ones. The choice of the door's
// sill's kind is marked; none when the door has no sill noted.
std::vector<ui::ChoiceOption<job::Sill>> door_sill_choices(const std::optional<job::Sill>& current);

// Floating, Nail-down, Staple-down, Glue-down with their hover texts; the
// product's method marks its choice, none while it is not set.
std::vector<ui::ChoiceOption<job::Install>> install_method_choices(
    std::optional<job::Install> current);

// One choice for each count from `least` to `most` ("1", "2", ...), its
// hover "Cut strip <name> in <n> piece(s) of the same length"; the strip's
// count marks its choice. Nothing when least > most.
std::vector<ui::ChoiceOption<std::uint32_t>> strip_piece_choices(std::string_view strip,
                                                                 std::uint32_t least,
                                                                 std::uint32_t most,
                                                                 std::uint32_t current);

}  // namespace plyfold::app::commands
