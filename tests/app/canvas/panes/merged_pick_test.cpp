// A merged room that keeps its parts follows its parts' outlines, so it
// offers nothing to grab: no corner, wall-middle or box-corner handles and
// no start mark. The parts, shown on their own while the merge is open for
// editing, are plain rooms again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas/scene/plan_painting.hpp"
#include "canvas_harness.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/edit/shapes/merge_kept.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using namespace recompute_fixtures;

constexpr DrawScale one{1, 1};

job::Job den_and_study() {
  return job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "10'0", "-50'0"),
                     drawn_box("D2", "Study", "10'0", "-40'0", "20'0", "-50'0"),
                     drawn_box("D3", "Hall", "20'0", "-40'0", "24'0", "-50'0")});
}

std::optional<RoomRef> find_room(const Plan& plan, const std::string& id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

const PlanRoom& room_at(const Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

struct Merged {
  PlanEditor editor = editor_fixtures::open_editor(den_and_study());
  std::string id;

  Merged() {
    clear_centre_memo();
    const std::vector<std::string> picked{"D1", "D2"};
    id = *edit::merge_keeping_parts(editor, picked);
  }
};

TEST(MergedRoomHandles, AMergedRoomKeepingItsPartsHasNoHandlesAndNoBoxes) {
  const Merged m;
  const std::optional<RoomRef> ref = find_room(m.editor.plan, m.id);
  ASSERT_TRUE(ref.has_value());
  const PlanRoom& room = room_at(m.editor.plan, *ref);
  ASSERT_TRUE(room.merge.has_value());
  EXPECT_TRUE(room_keeps_parts(room));
  EXPECT_TRUE(room_handle_spots(room).empty());
  // Even with a start corner there are no box-corner handles.
  PlanRoom started = room;
  started.start_corner = 0;
  EXPECT_TRUE(room_handle_spots(started).empty());
  EXPECT_EQ(room_handle_boxes(m.editor.plan, *ref, one), (HandleBoxes{{}, 1}));
  // The hall beside it is a plain room.
  const std::optional<RoomRef> hall = find_room(m.editor.plan, "D3");
  ASSERT_TRUE(hall.has_value());
  EXPECT_FALSE(room_keeps_parts(room_at(m.editor.plan, *hall)));
  EXPECT_EQ(room_handle_spots(room_at(m.editor.plan, *hall)).size(), 8U);
}

// The corner with the least x, then the least y: from there the default
// directions point into the room.
PlanPoint lowest_corner(const Ring& outline) {
  return *std::ranges::min_element(outline, [](PlanPoint a, PlanPoint b) {
    return std::pair{a.x, a.y} < std::pair{b.x, b.y};
  });
}

TEST(MergedRoomHandles, AStartCornerEntryForTheMergedRoomGivesNoMark) {
  const Merged m;
  Plan plan = m.editor.plan;
  const RoomRef merged = *find_room(plan, m.id);
  const RoomRef hall = *find_room(plan, "D3");
  for (PlanGroup& group : plan.groups) group.start_marks.clear();
  const auto entry_for = [&](RoomRef ref) {
    StartMarkRecord entry;
    entry.corner = lowest_corner(room_at(plan, ref).outline);
    entry.room_index = ref.room;
    return entry;
  };
  plan.groups[hall.group].start_marks.push_back(entry_for(hall));
  const std::vector<StartMark> hall_only = room_start_marks(plan, one);
  ASSERT_EQ(hall_only.size(), 1U);
  plan.groups[merged.group].start_marks.push_back(entry_for(merged));
  EXPECT_EQ(room_start_marks(plan, one), hall_only);
}

TEST(MergedRoomHandles, TheFocusedMergesPartsKeepTheirHandlesAsPlainRooms) {
  Merged m;
  m.editor.focus_merge_id = m.id;
  refresh_plan(m.editor);
  for (const std::string id : {"D1", "D2"}) {
    const std::optional<RoomRef> ref = find_room(m.editor.plan, id);
    ASSERT_TRUE(ref.has_value()) << id;
    const PlanRoom& part = room_at(m.editor.plan, *ref);
    EXPECT_FALSE(part.merge.has_value()) << id;
    const std::vector<HandleSpot> spots = room_handle_spots(part);
    ASSERT_EQ(spots.size(), 8U) << id;
    EXPECT_EQ(std::ranges::count(spots, 6, &HandleSpot::half_size), 4) << id;
    EXPECT_EQ(std::ranges::count(spots, 5, &HandleSpot::half_size), 4) << id;
  }
}

bool in_boxes(const HandleBoxes& boxes, PlanPoint p) {
  return std::ranges::any_of(boxes.boxes, [&](const PlanBox& b) {
    return p.x >= b.min_x - boxes.tolerance && p.x <= b.max_x + boxes.tolerance &&
           p.y >= b.min_y - boxes.tolerance && p.y <= b.max_y + boxes.tolerance;
  });
}

TEST(MergedRoomHandles, OnlyAPlainPickedRoomAnswersItsCornerAndWallHandles) {
  enum class Kind { plain, locked, merged };
  for (const Kind kind : {Kind::plain, Kind::locked, Kind::merged}) {
    Merged m;
    Plan plan = m.editor.plan;
    std::string id = kind == Kind::merged ? m.id : "D3";
    const RoomRef ref = *find_room(plan, id);
    PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    if (kind == Kind::locked) room.locked = true;
    const PlanPoint corner = room.outline[0];
    const PlanPoint next = room.outline[1];
    const PlanPoint middle{(corner.x + next.x) / 2, (corner.y + next.y) / 2};
    const std::vector<std::string> picked{id};
    const walls::PickedItem on_corner = walls::pick_at_point(plan, picked, corner, 6, 6);
    const walls::PickedItem on_middle = walls::pick_at_point(plan, picked, middle, 6, 6);
    const HandleBoxes boxes = room_handle_boxes(plan, ref, one);
    SCOPED_TRACE(static_cast<int>(kind));
    if (kind == Kind::plain) {
      EXPECT_EQ(on_corner.kind, walls::PickedKind::corner);
      EXPECT_EQ(on_middle.kind, walls::PickedKind::wall_handle);
      EXPECT_TRUE(in_boxes(boxes, corner));
      EXPECT_TRUE(in_boxes(boxes, middle));
    } else if (kind == Kind::merged) {
      EXPECT_NE(on_corner.kind, walls::PickedKind::corner);
      EXPECT_NE(on_middle.kind, walls::PickedKind::wall_handle);
      EXPECT_TRUE(boxes.boxes.empty());
    } else {
      // The pick still names a locked room's corner (the canvas refuses the
      // drag with the lock's sentence), but nothing is drawn to grab.
      EXPECT_TRUE(boxes.boxes.empty());
    }
  }
}

// Painted whole, the merged room picked alone leaves out no more numbers
// than nothing picked; Den picked in the plan without the merge does.
std::int64_t under_handles_with(plan::PlanEditor editor, std::vector<std::string> picked) {
  app::canvas::CanvasHarness h(std::move(editor));
  h.paint = true;
  // Small enough that a plain room's numbers crowd its handles.
  h.pane = {300, 200};
  h.screen.picked_rooms.ids = std::move(picked);
  h.frame();
  h.frame();
  return app::canvas::canvas_caches(h.screen).painted.under_handles;
}

TEST(MergedRoomHandles, PaintedPickedAloneItLeavesOutNoNumbersForHandles) {
  const Merged m;
  const std::int64_t none = under_handles_with(m.editor, {});
  EXPECT_EQ(none, 0);
  EXPECT_EQ(under_handles_with(m.editor, {m.id}), none);
  clear_centre_memo();
  EXPECT_GT(under_handles_with(editor_fixtures::open_editor(den_and_study()), {"D1"}), 0);
}

}  // namespace
}  // namespace plyfold::plan::draw
