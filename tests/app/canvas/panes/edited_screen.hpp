#pragma once
// The open job the canvas edit tests change (three measured rooms, a flight
// and two drawn rooms, or a job given), and one of its rooms by id.
#include <string_view>
#include <utility>

#include "app/screen/session/job_screen.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas::edit_fixtures {

inline screen::JobScreen fixture_screen(job::Job job = plan::editor_fixtures::open_job()) {
  screen::JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  return screen;
}

inline const plan::PlanRoom& room_by_id(const screen::JobScreen& screen, std::string_view id) {
  const plan::RoomRef ref = plan::snap::room_ref_by_id(screen.editor->plan, id).value();
  return screen.editor->plan.groups[ref.group].rooms[ref.room];
}

}  // namespace plyfold::app::canvas::edit_fixtures
