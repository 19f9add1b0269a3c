/*
 * Checks which carpet layout the canvas is handed: the applied one itself while it matches the
 * plan, a copy with the changed rooms emptied once the plan has moved on, or none with the seams
 * view off. The fixture builds a screen whose layout is current, and each test then disturbs one
 * thing. The cache carries the copy from one call to the next and counts how many were made.
 */
#include "app/canvas/pane_inputs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen/carpet_records.hpp"
#include "plan/editor.hpp"
#include "plan/editor_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// A laid room with one piece on the first cut and one seam.
layout::LaidRoom laid(std::string id, std::string name) {
  layout::LaidRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  layout::LaidPiece piece;
  piece.name = room.name + ".1";
  room.pieces = {piece};
  room.seams = {layout::SeamLine{0, 0, 100, 0}};
  room.strips = {layout::Shape{}};
  return room;
}

// The open job with a layout of Living and Dining, applied for the plan
// as it is now, under the settings in force.
struct StaleLayout : ::testing::Test {
  screen::JobScreen screen;
  StaleLayoutCache cache;

  StaleLayout() {
    screen.editor = plan::editor_fixtures::open_editor();
    layout::CarpetLayout made;
    made.rooms = {laid("LS1", "Front room"), laid("DS1", "DS1")};
    layout::RollCut cut;
    // Each pair is a room's index and a piece's index within it, so {1, 0} is DS1's only piece.
    // The lists after it run parallel to this one and must keep the same length.
    cut.pieces = {{0, 0}, {1, 0}};
    cut.across = {0, 200};
    cut.along = {0, 0};
    cut.nested = {0, 0};
    made.cuts = {cut};
    made.rules.settings = plan::editor_settings_in_force(*screen.editor);
    // The layout is stored with the plan's change count, and the groups beside it are the plan as
    // it was laid, for comparing room by room.
    screen.applied_layout = {screen.editor->change_count, made};
    screen.laid_plan_groups = screen.editor->plan.groups;
    screen.seams_view = true;
    screen.pending_seam_drag = screen::PendingSeamDrag{};
  }
};

TEST_F(StaleLayout, ACurrentLayoutIsHandedInAsItIsAndEndsAWaitingSeamShift) {
  const CanvasLayout shown = canvas_carpet_layout(screen, cache);
  // Compares addresses: a current layout is passed on without copying.
  EXPECT_EQ(shown.layout, &*screen.applied_layout.layout);
  EXPECT_FALSE(shown.stale);
  EXPECT_FALSE(screen.pending_seam_drag);
  EXPECT_EQ(cache.copies, 0u);
}

TEST_F(StaleLayout, OneRoomChangedSinceIsEmptiedAndTheOthersKept) {
  // Dining's outline moved by an inch since the layout was made.
  for (plan::PlanGroup& group : screen.editor->plan.groups) {
    for (plan::PlanRoom& room : group.rooms) {
      if (room.id == "DS1") {
        for (geom::PlanPoint& p : room.outline) p.x += 16;
      }
    }
  }
  // Writing to the outline directly does not touch the count, so the test raises it to part the
  // plan from the number stored with the layout.
  ++screen.editor->change_count;
  const CanvasLayout shown = canvas_carpet_layout(screen, cache);
  ASSERT_NE(shown.layout, nullptr);
  EXPECT_TRUE(shown.stale);
  EXPECT_TRUE(screen.pending_seam_drag);  // still waits for the new layout
  ASSERT_EQ(shown.layout->rooms.size(), 2u);
  EXPECT_EQ(shown.layout->rooms[0], screen.applied_layout.layout->rooms[0]);
  EXPECT_TRUE(shown.layout->rooms[1].pieces.empty());
  EXPECT_TRUE(shown.layout->rooms[1].seams.empty());
  EXPECT_TRUE(shown.layout->rooms[1].strips.empty());
  ASSERT_EQ(shown.layout->cuts.size(), 1u);
  EXPECT_EQ(shown.layout->cuts[0].pieces,
            (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 0}}));
  // DS1's entry at 200 goes together with its piece, which keeps the lists in step.
  EXPECT_EQ(shown.layout->cuts[0].across, (std::vector<units::Length>{0}));
  // Made once for this layout and plan revision, not every frame.
  canvas_carpet_layout(screen, cache);
  EXPECT_EQ(cache.copies, 1u);
}

TEST_F(StaleLayout, ARenamedOrMissingRoomCountsAsChanged) {
  // A copy, so the rename below leaves the plan itself alone. Inside this test the name hides the
  // helper function laid.
  std::vector<plan::PlanGroup> laid = screen.editor->plan.groups;
  EXPECT_FALSE(laid_room_changed(laid, screen.editor->plan, "LS1"));
  for (plan::PlanGroup& group : laid) {
    for (plan::PlanRoom& room : group.rooms) {
      if (room.id == "LS1") room.name = "Parlour";
    }
  }
  EXPECT_TRUE(laid_room_changed(laid, screen.editor->plan, "LS1"));
  EXPECT_TRUE(laid_room_changed(laid, screen.editor->plan, "gone"));
}

TEST_F(StaleLayout, WithTheSeamsViewOffTheCanvasGetsNoLayout) {
  screen.seams_view = false;
  EXPECT_EQ(canvas_carpet_layout(screen, cache).layout, nullptr);
  // Asked again with the plan moved on, since the stale path must respect the switch too.
  ++screen.editor->change_count;
  EXPECT_EQ(canvas_carpet_layout(screen, cache).layout, nullptr);
}

}  // namespace
}  // namespace plyfold::app::canvas
