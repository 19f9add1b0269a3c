#pragma once
// The per-room lists of the job summary: one row per room and flight, the
// stairs with their steps and treads, the thresholds and the rooms with
// details. Each walks the plan in plan order and gives owned rows. Pure;
// any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/order_line.hpp"

namespace plyfold::report {

struct SummaryRoomRow {
  std::string label;
  std::string area;
  std::string floor;

  bool operator==(const SummaryRoomRow&) const = default;
};

struct StairsRow {
  std::string label;
  std::string product;
  std::string size;  // "Tread <t>, riser <r>" or "<step> each step"
  std::string tread_thickness;
  std::uint32_t steps = 0;
  bool hard_surface = false;

  bool operator==(const StairsRow&) const = default;
};

// The order summary prints these under "Door", "Sill", "Rise", "Door bottom".
struct ThresholdRow {
  std::string door;
  std::string sill;
  std::string rise;
  std::string door_bottom;
  std::optional<std::string> transition;

  bool operator==(const ThresholdRow&) const = default;
};

struct RoomDetailsRow {
  std::string room;  // the room's name
  job::RoomDetails details;

  bool operator==(const RoomDetailsRow&) const = default;
};

// The rooms that are not stairs, then the measured flights, then the drawn
// stairs, each with its label, area and what covers its floor.
std::vector<SummaryRoomRow> summary_room_rows(const job::Job& job, const plan::Plan& plan,
                                              const layout::CarpetLayout& whole,
                                              std::span<const HardOrderLine> hard_lines,
                                              bool has_carpet);

// Each stairs room's name and step count.
std::vector<std::pair<std::string, std::uint32_t>> stairs_step_counts(
    const plan::Plan& plan, const layout::CarpetLayout& whole);

// The measured and drawn flights, kept only when one of them has a tread
// thickness recorded or is a hard surface.
std::vector<StairsRow> summary_stairs_rows(const job::Job& job, const plan::Plan& plan);

// One row per opening with a threshold.
std::vector<ThresholdRow> threshold_rows(const plan::Plan& plan);

// One row per room that is not stairs and has details that say something.
std::vector<RoomDetailsRow> room_details_rows(const job::Job& job, const plan::Plan& plan);

}  // namespace plyfold::report
