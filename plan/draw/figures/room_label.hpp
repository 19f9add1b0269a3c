#pragma once
// Fitting a room's label inside the room at one spot: its first line (the
// name) over a second line (the square feet, or a stairs room's steps), at
// the first pair of sizes at which both boxes lie inside the outline with
// the margin and clear of a stairs room's arrow. A second form fits the
// square-feet line alone.
//
// Only the texts' sizes come from the painter; everything else is exact
// integer geometry. Pure; each call allocates only the labels it returns.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// A first-line size and a second-line size, hundredths of a drawing unit.
struct SizePair {
  std::int64_t first = 0;
  std::int64_t second = 0;

  friend bool operator==(const SizePair&, const SizePair&) = default;
};

// A stairs room's second line: "1 step" or "<n> steps", " · " and its
// square-feet text; none for a room that is not stairs.
std::optional<std::string> stairs_label_line(const PlanRoom& room);

// The second line's label at size `size`, style 2, flag 1, subject 4 with
// the payload, ink 10, centred on the spot.
LabelItem room_label_line(const PlanPainter& painter, DrawScale scale, std::string_view text,
                          std::int64_t size, RoomRef payload, geom::PlanPoint spot);

// The first size pair at which the two lines fit, stacked and centred on
// the spot (first line on top, the boxes touching): the first line, then
// the second. The second line is the stairs line when one is given and the
// first line is not the room's own name, else the square-feet text.
std::optional<std::array<LabelItem, 2>> fit_room_label(
    const PlanPainter& painter, DrawScale scale, std::span<const SizePair> sizes,
    std::string_view first_text, const PlanRoom& room, geom::PlanPoint spot, RoomRef payload,
    const std::optional<std::string>& stairs_line, units::Length margin);

// The room's square-feet text alone, centred on the spot, at the first
// size that fits.
std::optional<LabelItem> fit_room_line(const PlanPainter& painter, DrawScale scale,
                                       std::span<const std::int64_t> sizes, const PlanRoom& room,
                                       geom::PlanPoint spot, RoomRef payload, units::Length margin);

}  // namespace figures
}  // namespace plyfold::plan::draw
