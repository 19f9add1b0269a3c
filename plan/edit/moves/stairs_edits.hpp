#pragma once
// Flights of stairs drawn on the plan and changed from their panel: a
// flight of the job's standard size put where the stairs tool is clicked,
// its steps, width, tread, riser, style and name changed one at a time,
// and its top riser switched on or off or given a height. A measured
// flight takes only the top-riser edit. A drawn flight's box is rewritten
// from its first corner on every edit: the first two corners span its
// width, the run (steps times tread) goes on the way it went.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/sheet.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace stairs_change {
struct Rename {
  std::string name;
};
struct Steps {
  std::uint32_t steps = 0;
};
struct Width {
  units::Length width = 0;
};
struct Tread {
  units::Length tread = 0;
};
struct Riser {
  units::Length riser = 0;
};
struct Style {
  job::StairStyle style = job::StairStyle::hollywood;
};
}  // namespace stairs_change

using StairsChange = std::variant<stairs_change::Rename, stairs_change::Steps, stairs_change::Width,
                                  stairs_change::Tread, stairs_change::Riser, stairs_change::Style>;

namespace top_riser_change {
struct Clear {};
struct Height {
  units::Length height = 0;
};
struct On {
  bool on = false;
};
}  // namespace top_riser_change

using TopRiserChange =
    std::variant<top_riser_change::Clear, top_riser_change::Height, top_riser_change::On>;

// A new drawn flight "S<n>", "Stairs <n>" on the box (plan points), one
// step "place Stairs <n>"; its id, or RefusalCode::flight_out_of_range when it does not
// work out.
std::expected<std::string, RefusalCode> add_stairs(PlanEditor& editor,
                                                   const std::vector<geom::PlanPoint>& corners,
                                                   std::uint32_t steps, units::Length tread,
                                                   units::Length riser);

// A flight of the standard size in force centred on the point, its top-left
// corner on whole inches from the plan's centre (halves away from it), then
// lined up with a wall within `reach`.
std::expected<std::string, RefusalCode> place_stairs_at(PlanEditor& editor, geom::PlanPoint at,
                                                        units::Length reach);

// One property of the drawn flight changed: locked (4), no such flight
// (1), out of range or not working out (RefusalCode::flight_out_of_range). The label
// names the flight as it was named before.
RefusalCode edit_stairs(PlanEditor& editor, std::string_view room, const StairsChange& change);

// The top riser of a drawn flight, or else of the measured flight with the
// id. A measured flight whose riser was measured only switches (20 for a
// height or a clear); the measured flight goes by no lock.
RefusalCode set_top_riser(PlanEditor& editor, std::string_view id, const TopRiserChange& change);

// The first measured flight with the id, sections in order.
std::optional<job::Flight> flight_by_id(const PlanEditor& editor, std::string_view id);
// The drawn room's flight, when it has one.
std::optional<job::DrawnFlight> drawn_flight_of(const PlanEditor& editor, std::string_view room);

}  // namespace moves
}  // namespace plyfold::plan::edit
