#include "app/canvas/scene/pane_inputs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/screen/session/carpet_records.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "geom/fill.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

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
    cut.pieces = {{0, 0}, {1, 0}};
    cut.across = {0, 200};
    cut.along = {0, 0};
    cut.nested = {0, 0};
    made.cuts = {cut};
    made.rules.settings = plan::editor_settings_in_force(*screen.editor);
    screen.applied_layout = {screen.editor->change_count, made};
    screen.laid_plan_groups = screen.editor->plan.groups;
    screen.seams_view = true;
    screen.pending_seam_drag = screen::PendingSeamDrag{};
  }
};

TEST_F(StaleLayout, ACurrentLayoutIsHandedInAsItIsAndEndsAWaitingSeamShift) {
  const CanvasLayout shown = canvas_carpet_layout(screen, cache);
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
  EXPECT_EQ(shown.layout->cuts[0].across, (std::vector<units::Length>{0}));
  // Made once for this layout and plan revision, not every frame.
  canvas_carpet_layout(screen, cache);
  EXPECT_EQ(cache.copies, 1u);
}

TEST_F(StaleLayout, ARenamedOrMissingRoomCountsAsChanged) {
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
  ++screen.editor->change_count;
  EXPECT_EQ(canvas_carpet_layout(screen, cache).layout, nullptr);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

using geom::PlanPoint;

geom::Ring square(units::Length x, units::Length y, units::Length side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

layout::LaidPiece floor_piece(std::string name, geom::Shape shape) {
  layout::LaidPiece piece;
  piece.name = std::move(name);
  piece.shape = std::move(shape);
  return piece;
}

screen::StripPiece strip_piece(std::uint64_t room, std::uint64_t piece) {
  screen::StripPiece out;
  out.room_index = room;
  out.piece_index = piece;
  return out;
}

// Two rolls applied for the plan as it is: the first cuts Living's two
// pieces (the second with a hole) and Kitchen's flight-like stairs piece
// in one cut; the second cuts Dining's piece. The legend lit Study.
struct StripLights : ::testing::Test {
  screen::JobScreen screen;
  geom::Shape holed =
      geom::shape_with_holes(square(0, 0, 160), std::vector<geom::Ring>{square(40, 40, 80)});

  StripLights() {
    screen.editor = plan::editor_fixtures::open_editor();
    const job::ResolvedSettings settings = plan::editor_settings_in_force(*screen.editor);

    screen::StripRoll first;
    layout::LaidRoom living;
    living.id = "LS1";
    living.pieces = {floor_piece("1.1", geom::shape_from_outline(square(0, 0, 100))),
                     floor_piece("1.2", holed)};
    layout::LaidRoom kitchen;
    kitchen.id = "KS1";
    kitchen.stairs = layout::StairLayout{};
    kitchen.pieces = {floor_piece("2.1", geom::shape_from_outline(square(500, 0, 50)))};
    first.layout.rooms = {living, kitchen};
    layout::RollCut cut;
    cut.pieces = {{0, 0}, {0, 1}, {1, 0}};
    first.layout.cuts = {cut};
    first.layout.rules.settings = settings;
    first.cuts = {screen::StripCut{}};
    first.pieces = {strip_piece(0, 0), strip_piece(0, 1), strip_piece(1, 0)};

    screen::StripRoll second;
    layout::LaidRoom dining;
    dining.id = "DS1";
    dining.pieces = {floor_piece("3.1", geom::shape_from_outline(square(300, 0, 60)))};
    second.layout.rooms = {dining};
    layout::RollCut only;
    only.pieces = {{0, 0}};
    second.layout.cuts = {only};
    second.cuts = {screen::StripCut{}};
    second.pieces = {strip_piece(0, 0)};
    second.room_offset = 2;

    screen.strip_rolls = {first, second};
    layout::CarpetLayout whole;
    whole.rooms = {living, kitchen, dining};
    whole.rules.settings = settings;
    screen.applied_layout = {screen.editor->change_count, whole};
    screen.lit_rooms = {ref("D2")};
  }

  plan::RoomRef ref(std::string_view id) const {
    return *plan::snap::room_ref_by_id(screen.editor->plan, id);
  }
};

TEST_F(StripLights, NothingPointedAtLightsTheLegendsRoomsOnly) {
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("D2")}, {}}));
  screen.seams_view = true;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("D2")}, {}}));
}

TEST_F(StripLights, APieceLightsItsRoomOutsideTheSeamsView) {
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{0, 0, 1};
  screen.strip_hovered_cut = 0;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("LS1"), ref("D2")}, {}}));
}

TEST_F(StripLights, InTheSeamsViewAPieceIsOutlinedHoleFreeInsteadOfItsRoomLit) {
  screen.seams_view = true;
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{0, 0, 1};
  screen.strip_hovered_cut = 0;
  const CanvasLights lights = roll_strip_lights(screen);
  EXPECT_EQ(lights.rooms, std::vector{ref("D2")});
  EXPECT_EQ(lights.outlines, geom::shape_fill_pieces(holed));
  EXPECT_GT(lights.outlines.size(), 1u);
}

TEST_F(StripLights, ACutLightsEveryRoomOfItsRollAndOutlinesItsFloorPieces) {
  screen.strip_hovered_cut = 0;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("LS1"), ref("KS1"), ref("D2")}, {}}));
  screen.seams_view = true;
  std::vector<geom::Ring> pieces{square(0, 0, 100)};
  for (const geom::Ring& part : geom::shape_fill_pieces(holed)) pieces.push_back(part);
  // The stairs are never outlined, so they stay lit whole.
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("KS1"), ref("D2")}, pieces}));
  // The second roll's cut has the next job-wide position.
  screen.strip_hovered_cut = 1;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("D2")}, {square(300, 0, 60)}}));
}

TEST_F(StripLights, AStaleLayoutLightsRoomsButOutlinesNoPieces) {
  screen.seams_view = true;
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{2, 0, 0};
  ++screen.editor->change_count;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("DS1"), ref("D2")}, {}}));
}

TEST_F(StripLights, APointerTheRollsNoLongerHoldOrNoLayoutLightsNothingOfTheStrip) {
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{2, 0, 5};
  screen.strip_hovered_cut = 7;
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("D2")}, {}}));
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{0, 0, 0};
  screen.applied_layout.layout.reset();
  EXPECT_EQ(roll_strip_lights(screen), (CanvasLights{{ref("D2")}, {}}));
}

TEST_F(StripLights, ARoomTheLegendLitTooIsLitOnce) {
  screen.lit_rooms = {ref("LS1")};
  screen.strip_hovered_piece = std::array<std::uint64_t, 3>{0, 0, 0};
  EXPECT_EQ(roll_strip_lights(screen).rooms, std::vector{ref("LS1")});
}

// Several picked rooms are lit on the plan view as in the Seams and Cuts
// views; one picked room there shows its handles, and is lit only in
// those views.
TEST_F(StripLights, PickedRoomsAreLitOnThePlanOnceSeveralArePicked) {
  screen.lit_rooms.clear();
  struct Case {
    const char* what;
    std::vector<std::string> picked;
    bool seams;
    std::vector<std::string> lit;
  };
  const Case cases[] = {
      {"plan view, one picked room", {"LS1"}, false, {}},
      {"plan view, two picked rooms", {"LS1", "DS1"}, false, {"LS1", "DS1"}},
      {"plan view, three picked rooms", {"KS1", "LS1", "DS1"}, false, {"KS1", "LS1", "DS1"}},
      {"Seams view, one picked room", {"LS1"}, true, {"LS1"}},
      {"Seams view, two picked rooms", {"LS1", "DS1"}, true, {"LS1", "DS1"}},
      {"plan view, a picked room the plan no longer has", {"LS1", "gone"}, false, {}},
  };
  for (const Case& c : cases) {
    plan::walls::set_picked_rooms(screen.picked_rooms, c.picked);
    screen.seams_view = c.seams;
    std::vector<plan::RoomRef> want;
    for (const std::string& id : c.lit) want.push_back(ref(id));
    EXPECT_EQ(roll_strip_lights(screen).rooms, want) << c.what;
  }
}

// Nguyen's one cut covers the upstairs hall and the stairs: a click on its
// row in the Cuts view picks "1 room and 1 flight", and the plan lights
// both as it lights the rooms of a cut the pointer is on.
TEST(CutRowLights, TheRoomAndTheFlightItPicksAreLitInTheCarpetViews) {
  screen::JobScreen screen;
  screen.editor = screen::test::opened_sample("2026-09-22_stairs-hall.json").editor;
  ASSERT_TRUE(screen.editor);
  // The layout's run made at once, on this thread, and taken on the next
  // call.
  screen.layout_hooks.start_thread = [](std::string, std::function<void()> body) {
    body();
    return true;
  };
  screen::update_carpet_layout(screen);
  screen::update_carpet_layout(screen);
  ASSERT_TRUE(screen::carpet_layout_current(screen));
  screen.cuts_view = true;
  screen::pick_cut_rooms(screen, 0);
  ASSERT_TRUE(screen.seams_view);
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> hall = plan::snap::room_ref_by_id(plan, "HL");
  const std::optional<plan::RoomRef> flight = plan::snap::room_ref_by_id(plan, "ST1");
  ASSERT_TRUE(hall && flight);
  ASSERT_EQ(plan::walls::picked_room_refs(screen.picked_rooms, plan).size(), 2u);
  const std::vector<plan::RoomRef> lit = roll_strip_lights(screen).rooms;
  EXPECT_EQ(lit.size(), 2u);
  EXPECT_NE(std::ranges::find(lit, *hall), lit.end());
  EXPECT_NE(std::ranges::find(lit, *flight), lit.end());
  // Back on the plan view the two picked stay lit, as several picked rooms
  // are lit there.
  screen.seams_view = screen.cuts_view = false;
  EXPECT_EQ(roll_strip_lights(screen).rooms, lit);
}

}  // namespace
}  // namespace plyfold::app::canvas
