#pragma once
// Small hand-built plans, jobs and carpet layouts for the report tests.
// Lengths are sixteenths of an inch: 192 a foot.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::report::fixtures {

inline constexpr units::Length ft = 192;

// The axis-parallel rectangle [x0, x1] × [y0, y1] as a shape.
inline geom::Shape rect(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  return geom::Shape{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}};
}

// An axis-aligned room with corners from (x, y), w wide and h high; its
// walls carry their lengths as text, its areas and perimeter are worked out.
inline plan::PlanRoom rect_room(std::string id, std::string name, units::Length x, units::Length y,
                                units::Length w, units::Length h) {
  plan::PlanRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  room.walls = plan::ring_walls(room.outline);
  const units::Length sides[] = {w, h, w, h};
  for (std::size_t i = 0; i < room.walls.size(); ++i)
    room.walls[i].label = units::length_text(sides[i]);
  room.area = w * h;
  room.area_hundredths = units::area_hundredths_sf(room.area);
  room.area_text = units::fmt_area(room.area);
  room.perimeter = 2 * (w + h);
  room.wall_base = room.perimeter;
  return room;
}

// A doorway of the given width leading to another room's id.
inline plan::PlanDoor doorway_to(std::string other_id, units::Length width) {
  plan::PlanDoor door;
  door.across_room = std::move(other_id);
  door.width = width;
  door.kind = job::DoorKind::doorwall;
  return door;
}

// Each room in a group of its own, in order.
inline plan::Plan plan_of(std::vector<plan::PlanRoom> rooms) {
  plan::Plan plan;
  for (plan::PlanRoom& room : rooms) {
    plan::PlanGroup group;
    group.source_id = room.id;
    group.name = "drawn " + room.id;
    group.kind = plan::PlanGroupKind::drawn;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

inline job::Product carpet(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.kind = job::ProductKind::roll;
  p.name = std::move(name);
  return p;
}

inline job::Product hard(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.name = std::move(name);
  return p;
}

inline job::Product planks(std::string width, std::string length) {
  job::Product p = hard("Oak");
  p.plank_width = std::move(width);
  p.plank_length = std::move(length);
  return p;
}

// A room's layout entry with nothing chosen yet.
inline job::RoomLayout room_entry(std::string room) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  return entry;
}

inline job::Customer customer_named(std::string last) {
  job::Customer c;
  c.last_name = std::move(last);
  return c;
}

inline job::Threshold threshold_to(std::optional<std::string> leads_to) {
  job::Threshold t;
  t.leads_to = std::move(leads_to);
  return t;
}

inline job::Job job_with(std::vector<job::Product> products) {
  job::Job job;
  job.case_text = "2026-10-25_kitchen";
  job.layout = job::Layout{};
  job.layout->products = std::move(products);
  return job;
}

// A plan hard-surface entry of an ordinary room.
inline plan::HardSurfaceEntry hard_entry(const plan::PlanRoom& room, std::size_t product,
                                         std::uint8_t install = 255) {
  return plan::HardSurfaceEntry{.room_id = room.id,
                                .room_name = room.name,
                                .product = product,
                                .area_hundredths = room.area_hundredths,
                                .area = room.area,
                                .install = install};
}

inline plan::HardSurfaceEntry flight_entry(std::string name, std::uint32_t steps,
                                           std::size_t product) {
  return plan::HardSurfaceEntry{
      .room_id = name, .room_name = name, .is_flight = true, .steps = steps, .product = product};
}

// A laid piece of a w x l rectangle (w across, l along), named as shown.
inline layout::LaidPiece piece(std::string name, units::Length w, units::Length l) {
  layout::LaidPiece p;
  p.name = std::move(name);
  p.shape = geom::Shape{{{0, 0}, {l, 0}, {l, w}, {0, w}}, {}};
  p.width = w;
  p.cut_length = l;
  p.length = l;
  return p;
}

inline layout::LaidRoom laid_room(std::string id, std::string name,
                                  std::vector<layout::LaidPiece> pieces) {
  layout::LaidRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.pieces = std::move(pieces);
  return room;
}

inline layout::LaidRoom laid_stairs(std::string id, std::string name,
                                    std::vector<layout::LaidPiece> pieces, std::uint32_t steps) {
  layout::LaidRoom room = laid_room(std::move(id), std::move(name), std::move(pieces));
  room.stairs = layout::StairLayout{};
  room.stairs->step_count = steps;
  room.lay_reason = layout::reason_flight;
  return room;
}

// One cut of the roll at `start`, `length` long, with its members placed
// at (across, along) each.
struct Member {
  std::uint64_t room = 0;
  std::uint64_t piece = 0;
  units::Length across = 0;
  units::Length along = 0;
  std::uint8_t nested = 0;
};
inline layout::RollCut roll_cut(units::Length start, units::Length length,
                                std::vector<Member> members) {
  layout::RollCut cut;
  cut.start = start;
  cut.length = length;
  for (const Member& m : members) {
    cut.pieces.emplace_back(m.room, m.piece);
    cut.across.push_back(m.across);
    cut.along.push_back(m.along);
    cut.nested.push_back(m.nested);
  }
  return cut;
}

}  // namespace plyfold::report::fixtures
