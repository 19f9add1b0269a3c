#include "app/canvas/gestures/drag_previews.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "canvas_drag_fixtures.hpp"
#include "plan/model/job_words.hpp"

namespace plyfold::app::canvas {
namespace {

using drag_fixtures::DragHarness;

std::vector<std::string> ids_of(const DragHarness& h, const std::vector<plan::RoomRef>& refs) {
  std::vector<std::string> ids;
  for (const plan::RoomRef& r : refs)
    ids.push_back(h.screen.editor->plan.groups[r.group].rooms[r.room].id);
  return ids;
}

// Three rooms picked, one pressed: all three move, before the drag
// starts and while it runs, and the status line names the other two.
TEST(DragPreviews, TheOtherPickedRoomsMoveAlongAndAreNamed) {
  DragHarness h;
  h.pick({"LS2", "DS2", "KS2"});
  h.press(h.middle("LS2"));
  EXPECT_EQ(ids_of(h, drag_moving_rooms(h.screen)),
            (std::vector<std::string>{"LS2", "DS2", "KS2"}));
  h.ui.mods.alt = true;
  h.move_by(40, 30, 3);
  ASSERT_EQ(h.drag_kind(), 4);
  EXPECT_EQ(ids_of(h, drag_moving_rooms(h.screen)),
            (std::vector<std::string>{"LS2", "DS2", "KS2"}));
  EXPECT_EQ(h.screen.drag_status_line, "Moves with DS2 and KS2: they're picked too.");
  const std::vector<std::string> one{"DS2"};
  EXPECT_EQ(plan::join_with_and(one), "DS2");
}

// A press on the locked room moves nothing and names no one.
TEST(DragPreviews, ALockedRoomMovesNothing) {
  DragHarness h;
  h.pick({"D2", "D1"});
  h.press(h.middle("D2"));
  EXPECT_TRUE(drag_moving_rooms(h.screen).empty());
  EXPECT_EQ(h.screen.drag_status_line, std::nullopt);
  h.move_by(20, 0, 2);
  EXPECT_TRUE(drag_moving_rooms(h.screen).empty());
  EXPECT_EQ(h.screen.drag_status_line, std::nullopt);
}

TEST(DragPreviews, AShiftedBoxAddsItsRoomsToThePick) {
  DragHarness h;
  h.pick({"D1"});
  h.ui.mods.shift = true;
  h.press(h.open_floor());
  h.move_by(5, 0);
  h.move_to_plan(h.middle("LS2"));
  ASSERT_EQ(h.drag_kind(), 2);
  EXPECT_EQ(ids_of(h, drag_moving_rooms(h.screen)), (std::vector<std::string>{"D1", "LS2"}));
  h.screen.hidden_layers |= layer_rooms;
  EXPECT_TRUE(drag_moving_rooms(h.screen).empty());
}

// The move's preview is the plan with the dragged groups shifted, made
// again only when the lined-up offset changes; none at a zero offset.
TEST(DragPreviews, TheMovePreviewFollowsTheLinedUpOffset) {
  DragHarness h;
  h.zoom_at(0.25f, h.middle("D1"));
  h.pick({"D1"});
  h.ui.mods.alt = true;
  h.press(h.middle("D1"));
  const ImVec2 start = h.ui.mouse;
  h.move_by(48, 0, 2);
  const auto& move = std::get<screen::MoveDrag>(*h.screen.canvas_drag);
  ASSERT_EQ(move.line_up.offset_x, 192);
  const DragPreview shown = canvas_drag_preview(h.screen);
  ASSERT_NE(shown.plan(), nullptr);
  EXPECT_FALSE(shown.wall_or_corner);
  const plan::RoomRef den = h.ref("D1");
  const auto& before = h.screen.editor->plan.groups[den.group].rooms[den.room].outline;
  const auto& after = shown.plan()->groups[den.group].rooms[den.room].outline;
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x + 192);
    EXPECT_EQ(after[i].y, before[i].y);
  }
  const std::uint64_t builds = move.preview_builds;
  h.move_by(1, 0);  // a quarter inch: the same whole inches
  EXPECT_EQ(std::get<screen::MoveDrag>(*h.screen.canvas_drag).preview_builds, builds);
  h.ui.move_to(start.x, start.y);
  h.frame();
  EXPECT_EQ(canvas_drag_preview(h.screen).plan(), nullptr);
}

// Painted, the preview's picture is built once for an offset, and the
// current plan's picture is never built again under it.
TEST(DragPreviews, APreviewThatStaysKeepsItsPicture) {
  DragHarness h;
  h.paint = true;
  h.frame();
  h.zoom_at(0.25f, h.middle("D1"));
  h.pick({"D1"});
  h.ui.mods.alt = true;
  h.press(h.middle("D1"));
  h.move_by(48, 0, 2);
  const screen::CanvasCaches& caches = canvas_caches(h.screen);
  const std::uint64_t previews = caches.preview_picture.rebuilds;
  const std::uint64_t pictures = caches.picture.rebuilds;
  EXPECT_GE(previews, 1u);
  for (int i = 0; i < 3; ++i) h.frame();
  h.move_by(1, 0);
  EXPECT_EQ(caches.preview_picture.rebuilds, previews);
  h.move_by(8, 0);
  EXPECT_EQ(caches.preview_picture.rebuilds, previews + 1);
  EXPECT_EQ(caches.picture.rebuilds, pictures);
}

// The rooms a move would put beside the plan, and what the drag snapped
// to, as the status line words them.
TEST(DragPreviews, TheStatusLineWordsTheDrop) {
  DragHarness h;
  h.pick({"LS2"});
  h.press(h.middle("LS2"));
  screen::MoveDrag move;
  move.groups = {h.ref("LS2").group};
  struct Case {
    std::vector<plan::RoomRef> changed;
    plan::snap::LineUpResult line_up;
    std::optional<std::string> said;
  };
  plan::snap::LineUpResult shared;
  shared.hint = 2;
  shared.lined_up_with = "Den";
  shared.shared_wall_alternative = "Den";
  shared.gap_room = "Study";
  shared.gap = 48;
  plan::snap::LineUpResult lined;
  lined.hint = 7;
  const Case cases[] = {
      {{}, {}, std::nullopt},
      {{h.ref("DS2")},
       {},
       "Let go here and DS2 moves beside the plan: this lands on a start point not placed yet."},
      {{h.ref("DS2"), h.ref("KS2")},
       lined,
       "Let go here and DS2 and KS2 move beside the plan: this lands on a start point not "
       "placed yet. Lined up"},
      {{}, shared, "Wall shared with Den. Drag toward it: no wall. 3\" gap to Study."},
  };
  for (const Case& c : cases) {
    move.changed = c.changed;
    move.line_up = c.line_up;
    h.screen.canvas_drag = move;
    EXPECT_EQ(drag_status_line_text(h.screen, drag_moving_rooms(h.screen)), c.said);
  }
}

// A wall or corner drag previews only an outline that changed: a measured
// room's numbers solved again, flagged with its group.
TEST(DragPreviews, AnOutlineDragPreviewsOnlyAChange) {
  DragHarness h;
  const plan::RoomRef living = h.ref("LS2");
  const std::vector<geom::PlanPoint> corners =
      h.screen.editor->plan.groups[living.group].rooms[living.room].outline;
  screen::RoomCornerDrag corner{"LS2", corners, 0, {}, corners};
  h.screen.canvas_drag = corner;
  EXPECT_EQ(canvas_drag_preview(h.screen).plan(), nullptr);
  // The east wall 1'0 further east.
  std::vector<geom::PlanPoint> wider = corners;
  for (geom::PlanPoint& p : wider) {
    if (p.x == std::ranges::max(corners, {}, &geom::PlanPoint::x).x) p.x += 192;
  }
  corner.moved = wider;
  h.screen.canvas_drag = corner;
  const DragPreview shown = canvas_drag_preview(h.screen);
  ASSERT_NE(shown.plan(), nullptr);
  EXPECT_TRUE(shown.wall_or_corner);
  EXPECT_EQ(shown.group, living.group);
  EXPECT_EQ(shown.plan()->groups[living.group].rooms[living.room].outline, wider);
}

}  // namespace
}  // namespace plyfold::app::canvas
