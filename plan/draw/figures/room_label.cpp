/*
 * Builds the labels of a room and tries them at one spot, size by size, until one fits. Each label
 * is first measured with the painter and turned into plan units, because label_fits compares its
 * box with the room's outline and stair arrow in those units. The caller's order of sizes decides
 * the outcome: the first that fits is taken, even if a larger one follows. When none fits, or no
 * sizes are given, the result is empty.
 */
#include "plan/draw/figures/room_label.hpp"

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

LabelSubject room_subject(std::uint8_t code, RoomRef payload) {
  LabelSubject subject;
  subject.code = code;
  // Group first, then room: tagged_room reads the payload of a room name in this order to find the
  // room again.
  subject.payload[0] = payload.group;
  subject.payload[1] = payload.room;
  return subject;
}

LabelItem measured_label(const PlanPainter& painter, DrawScale scale, std::string_view text,
                         const TextStyle& style, LabelSubject subject, PlanPoint centre,
                         std::uint8_t ink) {
  LabelItem label;
  label.size = style.size;
  label.flag = style.flag;
  label.italic = style.italic;
  label.style = style.style;
  label.subject = subject;
  // The label keeps its own copy, so the text passed in need not outlive the call.
  label.text = std::string(text);
  label.centre = centre;
  const HalfSize half =
      scale_plan_point(measure_label_text(painter, text, style), scale.num, scale.den);
  label.half_width = half.half_width;
  label.half_height = half.half_height;
  label.ink = ink;
  return label;
}

PlanBox box_of(const LabelItem& label) {
  return box_around(label.centre, label.half_width, label.half_height);
}

// Inside the outline by the margin, and for stairs clear of every stroke of
// the arrow by the margin too.
bool label_fits(const PlanRoom& room, const LabelItem& label, units::Length margin) {
  const PlanBox box = box_of(label);
  if (!box_fits_in_ring(room.outline, box, margin)) return false;
  if (!room.stairs) return true;
  // The arrow's strokes are bare segments, so the margin is put on the box instead. The outline
  // test above takes the margin itself and so uses the box as it is.
  const PlanBox grown = grow_box(box, margin);
  const StairArrow& arrow = room.stairs->arrow;
  for (const StairLine& stroke : {arrow.shaft, arrow.first_barb, arrow.second_barb}) {
    if (segment_meets_box(grown, stroke.from, stroke.to)) return false;
  }
  return true;
}

constexpr std::uint8_t ink_room_name = 9;
constexpr std::uint8_t ink_room_sf = 10;

}  // namespace

std::optional<std::string> stairs_label_line(const PlanRoom& room) {
  if (!room.stairs) return std::nullopt;
  const std::uint32_t steps = room.stairs->flight.steps;
  // Only exactly one step takes the singular; zero gives "0 steps".
  std::string line = steps == 1 ? std::string("1 step") : std::to_string(steps) + " steps";
  line += " \u00b7 ";
  line += room.area_text;
  return line;
}

LabelItem room_label_line(const PlanPainter& painter, DrawScale scale, std::string_view text,
                          std::int64_t size, RoomRef payload, PlanPoint spot) {
  return measured_label(painter, scale, text, TextStyle{size, 1, 0, 2},
                        room_subject(subject_room_sf, payload), spot, ink_room_sf);
}

std::optional<std::array<LabelItem, 2>> fit_room_label(
    const PlanPainter& painter, DrawScale scale, std::span<const SizePair> sizes,
    std::string_view first_text, const PlanRoom& room, PlanPoint spot, RoomRef payload,
    const std::optional<std::string>& stairs_line, units::Length margin) {
  // With the room's own name on the first line the stairs line is passed over, even when one is
  // given. Both choices are views of strings the caller holds.
  const std::string_view second_text = stairs_line && first_text != room.name
                                           ? std::string_view(*stairs_line)
                                           : std::string_view(room.area_text);
  for (const SizePair& pair : sizes) {
    LabelItem first = measured_label(painter, scale, first_text, TextStyle{pair.first, 0, 0, 1},
                                     room_subject(subject_room_name, payload), spot, ink_room_name);
    LabelItem second = room_label_line(painter, scale, second_text, pair.second, payload, spot);
    // Each line moves by the other's half height, which is why both are measured before either is
    // moved. With half heights 30 and 20 at y 100, the first is centred at 80 and covers 50 to
    // 110, the second at 130 and covers 110 to 150: they touch, and together are centred on 100.
    first.centre.y = base::saturating_sub(spot.y, second.half_height);
    second.centre.y = base::saturating_add(spot.y, first.half_height);
    // Both lines must fit at the same pair; sizes from different pairs are never mixed.
    if (label_fits(room, first, margin) && label_fits(room, second, margin)) {
      return std::array<LabelItem, 2>{std::move(first), std::move(second)};
    }
  }
  return std::nullopt;
}

std::optional<LabelItem> fit_room_line(const PlanPainter& painter, DrawScale scale,
                                       std::span<const std::int64_t> sizes, const PlanRoom& room,
                                       PlanPoint spot, RoomRef payload, units::Length margin) {
  for (const std::int64_t size : sizes) {
    // The text is the area even for a stairs room, but label_fits still keeps it clear of the
    // arrow.
    LabelItem line = room_label_line(painter, scale, room.area_text, size, payload, spot);
    if (label_fits(room, line, margin)) return line;
  }
  return std::nullopt;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
