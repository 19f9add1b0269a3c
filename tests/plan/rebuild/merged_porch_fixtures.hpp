#pragma once
// The open editing job with a porch (D3) drawn against the front room's
// north wall and merged with it as "Great room" (M1), and a closet (D4)
// drawn inside the porch: a merge of a drawn and a measured part, whose
// measured part lies in the section the plan is laid out from.
#include <optional>
#include <vector>

#include "editor_fixtures.hpp"
#include "geom/box.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/transforms.hpp"

namespace plyfold::plan::editor_fixtures {

inline job::Job job_with_merged_porch() {
  const PlanEditor first = open_editor();
  std::optional<geom::PlanBox> living;
  geom::widen_box(living, plan_room_by_id(first.plan, "LS1")->outline);
  const units::Length x0 = living->min_x;
  const units::Length x1 = living->max_x;
  const units::Length y0 = living->max_y;
  const units::Length y1 = y0 + 8 * 192;
  const auto box = [&](const char* id, const char* name, std::vector<geom::PlanPoint> corners) {
    job::DrawnRoom room;
    room.id = id;
    room.name = name;
    room.measured_by = "Pat";
    room.corners = plan_point_to_drawn_corner(corners, first.plan);
    return room;
  };
  job::Job job = open_job();
  job.drawn->push_back(box("D3", "Porch", {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
  job.drawn->push_back(box(
      "D4", "Closet",
      {{x0 + 192, y0 + 192}, {x0 + 384, y0 + 192}, {x0 + 384, y0 + 384}, {x0 + 192, y0 + 384}}));
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D3", "LS1"}, std::nullopt}};
  return job;
}

}  // namespace plyfold::plan::editor_fixtures
