#include "plan/snap/joist_status.hpp"

#include <gtest/gtest.h>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::snap {
namespace {

// The den laid with a stapled oak, the job's other rooms with its first
// product, a carpet: the question gives back how the den is laid.
TEST(RoomJoistStatus, AStapledRoomAnswersWithItsInstall) {
  job::Job job = editor_fixtures::open_job();
  job::Product oak = recompute_fixtures::product("Oak", job::ProductKind::boxed);
  oak.install = job::Install::staple_down;
  job.layout = job::Layout{};
  job.layout->products = {recompute_fixtures::product("Plush", job::ProductKind::roll), oak};
  job::RoomLayout entry = recompute_fixtures::room_layout("D1");
  entry.product = "Oak";
  job.layout->rooms.push_back(entry);
  const PlanEditor editor = editor_fixtures::open_editor(job);
  EXPECT_EQ(room_joist_status(editor, "D1"), job::Install::staple_down);
  EXPECT_EQ(room_joist_status(editor, "D2"), std::unexpected(RefusalCode::not_nailed));
  EXPECT_EQ(room_joist_status(editor, "d1"), std::unexpected(RefusalCode::nothing_to_do));
}

}  // namespace
}  // namespace plyfold::plan::snap
