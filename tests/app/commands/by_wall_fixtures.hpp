#pragma once
// A job screen for the Draw by wall tests: an open plan whose centre is
// away from the origin, with a room far up the plan (Den), one right of
// and below the centre (Study) and a flight (Stairs), four-inch walls, the
// view at one screen point per sixteenth and the tool on.
#include <string>
#include <utility>
#include <vector>

#include "app/commands/by_wall_tool.hpp"
#include "app/screen/session/job_screen.hpp"
#include "geom/point.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::commands::by_wall_fixtures {

inline constexpr geom::PlanPoint centre{1600, 800};

// A box room given by its corners in the drawing frame (x right, y up from
// the centre), starting at (x0, y0) and going right first.
inline plan::PlanRoom frame_box(std::string name, units::Length x0, units::Length y0,
                                units::Length x1, units::Length y1) {
  plan::PlanRoom room;
  room.name = name;
  room.id = std::move(name);
  room.area_text = "100.00 SF";
  for (const geom::PlanPoint p : {geom::PlanPoint{x0, y0}, geom::PlanPoint{x1, y0},
                                  geom::PlanPoint{x1, y1}, geom::PlanPoint{x0, y1}}) {
    room.outline.push_back(plan::snap::from_snap_frame(centre, p));
  }
  return room;
}

inline JobScreen drawing_screen() {
  JobScreen screen;
  screen.editor.emplace();
  plan::Plan& plan = screen.editor->plan;
  plan.centre = centre;
  plan::PlanRoom stairs = frame_box("Stairs", -3000, -500, -2000, 500);
  stairs.stairs.emplace();
  for (plan::PlanRoom room : {frame_box("Den", 10, 4000, 1010, 5000),
                              frame_box("Study", 2000, -3000, 3000, -2000), stairs}) {
    plan::PlanGroup group;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  screen.view.scale = 1;
  start_draw_by_wall(screen);
  return screen;
}

inline void point_at(JobScreen& screen, geom::PlanPoint at, bool square = false) {
  screen.by_wall->pointer = screen::ByWallPointer{at, square};
}

inline const std::vector<geom::PlanPoint>& corners_of(const JobScreen& screen) {
  return screen.by_wall->drawing->corners;
}

}  // namespace plyfold::app::commands::by_wall_fixtures
