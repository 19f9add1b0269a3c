#include "app/canvas/gestures/canvas_clicks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/canvas/gestures/measure_points.hpp"
#include "canvas_harness.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/window_edits.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

// A press and a release at the plan point, one frame each, after a frame
// that moves there; the release frame's action. (The pane's first frame
// lays the child out once more, so the view is read after a frame.)
screen::CanvasAction click_at(CanvasHarness& h, geom::PlanPoint p, bool shift = false) {
  h.frame();
  const ScreenPoint at = plan_to_screen(h.screen.view, h.screen.canvas_rect, p);
  h.ui.move_to(at.x, at.y);
  h.frame();
  h.ui.mods.shift = shift;
  h.ui.mouse_down[0] = true;
  h.frame();
  h.ui.mouse_down[0] = false;
  h.frame();
  h.ui.mods.shift = false;
  return h.screen.canvas_action;
}

geom::PlanPoint room_middle(const CanvasHarness& h, std::size_t group) {
  return h.screen.editor->plan.groups[group].rooms[0].label_point;
}

// A spot of the plan that no room holds: far left of every room.
geom::PlanPoint open_floor(const CanvasHarness& h) {
  const geom::PlanBox box = plan_fit_box(h.screen.editor->plan);
  return {box.min_x - 96, box.min_y + 96};
}

// A click toggles the first room under it; a click repeated on the same
// spot cycles through the rooms there (the plan's click picking).
TEST(CanvasClicks, AClickTogglesTheRoomUnderIt) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  EXPECT_EQ(screen::canvas_action_kind(click_at(h, room_middle(h, 0))), 255);
  EXPECT_EQ(h.screen.picked_rooms.ids, (std::vector<std::string>{plan.groups[0].rooms[0].id}));
  click_at(h, room_middle(h, 1));
  EXPECT_EQ(h.screen.picked_rooms.ids,
            (std::vector<std::string>{plan.groups[0].rooms[0].id, plan.groups[1].rooms[0].id}));
  click_at(h, room_middle(h, 0));
  EXPECT_EQ(h.screen.picked_rooms.ids, (std::vector<std::string>{plan.groups[1].rooms[0].id}));
  EXPECT_FALSE(h.screen.canvas_press);
}

TEST(CanvasClicks, WithRoomsHiddenAClickLetsThePickGo) {
  CanvasHarness h;
  h.frame();
  click_at(h, room_middle(h, 0));
  ASSERT_EQ(h.screen.picked_rooms.ids.size(), 1u);
  h.screen.hidden_layers = layer_heights | layer_rooms;
  click_at(h, room_middle(h, 0));
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
}

TEST(CanvasClicks, APressMadeBeforeAnEditIsDroppedAtItsRelease) {
  CanvasHarness h;
  h.frame();
  const ScreenPoint at = plan_to_screen(h.screen.view, h.screen.canvas_rect, room_middle(h, 0));
  h.ui.move_to(at.x, at.y);
  h.frame();
  h.ui.mouse_down[0] = true;
  h.frame();
  ++h.screen.editor->change_count;  // an undo while the button is down
  h.ui.mouse_down[0] = false;
  h.frame();
  EXPECT_EQ(screen::canvas_action_kind(h.screen.canvas_action), 255);
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
}

TEST(CanvasClicks, PlacingToolsReportTheirActionsOrTheTickThatHidesThem) {
  struct Case {
    const char* name;
    PlanTool tool;
    Layers hidden;
    std::uint8_t kind;
    const char* message;
  };
  const Case cases[] = {
      {"furniture hidden", PlanTool::furniture, layer_heights | layer_furniture, 15,
       "The furniture is hidden: tick Furniture in Contents to put a piece in."},
      {"furniture", PlanTool::furniture, layer_heights, 14, ""},
      {"windows hidden", PlanTool::window, layer_heights | layer_windows, 15,
       "The windows are hidden: tick Windows and doorwalls in Contents to put one in."},
      {"doors hidden", PlanTool::doorwall, layer_heights | layer_doors, 15,
       "The doors are hidden: tick Doors in Contents to put one in."},
      {"a window", PlanTool::window, layer_heights, 8, ""},
      {"a doorwall", PlanTool::doorwall, layer_heights, 8, ""},
      {"a door", PlanTool::door, layer_heights, 8, ""},
      {"stairs", PlanTool::stairs, layer_heights, 11, ""},
      {"by wall", PlanTool::by_wall, layer_heights, 17, ""},
      {"box select", PlanTool::box_select, layer_heights, 255, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasHarness h;
    h.screen.plan_tool = static_cast<std::uint8_t>(c.tool);
    h.screen.hidden_layers = c.hidden;
    h.frame();
    const geom::PlanPoint p = open_floor(h);
    const screen::CanvasAction action = click_at(h, p);
    ASSERT_EQ(screen::canvas_action_kind(action), c.kind);
    const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
    const geom::PlanPoint at = std::visit(
        [](const auto& a) -> geom::PlanPoint {
          using T = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<T, screen::FurnitureSpot> ||
                        std::is_same_v<T, screen::AddOnWall> ||
                        std::is_same_v<T, screen::PlaceStairs>) {
            return a.spot;
          } else if constexpr (std::is_same_v<T, screen::ByWallPoint>) {
            return {a.x, a.y};
          } else {
            return {};
          }
        },
        action);
    if (c.kind == 15) {
      EXPECT_EQ(std::get<screen::CanvasMessage>(action).text, c.message);
    } else if (c.kind != 255) {
      // The press point is the pointer's in sixteenths, as the toolkit
      // gives it: in whole points.
      EXPECT_EQ(at, pointer_in_plan(h.screen.view, h.screen.canvas_rect,
                                    {std::floor(h.ui.mouse.x), std::floor(h.ui.mouse.y)}));
    }
    if (c.kind == 8) {
      const auto& add = std::get<screen::AddOnWall>(action);
      EXPECT_EQ(add.tool, c.tool == PlanTool::window ? 2 : c.tool == PlanTool::doorwall ? 1 : 0);
      EXPECT_EQ(add.reach, near.placing);
    }
    if (c.kind == 14) {
      // The press position in screen points, as the toolkit gives it.
      const auto& spot = std::get<screen::FurnitureSpot>(action);
      EXPECT_EQ(spot.screen_x, std::floor(h.ui.mouse.x));
      EXPECT_EQ(spot.screen_y, std::floor(h.ui.mouse.y));
    }
    if (c.kind == 11) {
      EXPECT_EQ(std::get<screen::PlaceStairs>(action).reach, near.edge_snap);
    }
    EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
  }
}

TEST(CanvasClicks, ADrawByWallPointCarriesShift) {
  CanvasHarness h;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::by_wall);
  h.frame();
  const screen::CanvasAction action = click_at(h, open_floor(h), true);
  ASSERT_EQ(screen::canvas_action_kind(action), 17);
  EXPECT_EQ(std::get<screen::ByWallPoint>(action).add, 1);
}

screen::CanvasHit hit(PlanTool tool, Layers hidden, const plan::Plan& plan, geom::PlanPoint p,
                      std::span<const std::string> picked, const CanvasTolerances& near,
                      const StartTargets* start = nullptr) {
  HitContext c;
  c.tool = tool;
  c.hidden = hidden;
  c.plan = &plan;
  c.picked_ids = picked;
  c.near = near;
  c.start = start;
  return canvas_hit_at(c, p);
}

TEST(CanvasHits, AnUnpickedRoomIsNoHitAndAPickedOneIs) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  const geom::PlanPoint p = room_middle(h, 0);
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, p, {}, near).kind, 0);
  const std::vector<std::string> picked{plan.groups[0].rooms[0].id};
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, p, picked, near),
            (screen::CanvasHit{1, 0, {0, 0, 0}}));
  EXPECT_EQ(hit(PlanTool::select, layer_heights | layer_rooms, plan, p, picked, near).kind, 0);
  EXPECT_EQ(hit(PlanTool::stairs, layer_heights, plan, p, picked, near).kind, 0);
}

// The Living room's door (to the Dining room), and a spot on its line a
// little into the Living room.
struct DoorSpot {
  std::size_t group = 0, room = 0, door = 0;
  geom::PlanPoint at;
};
DoorSpot living_door(const plan::Plan& plan) {
  const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "LS1").value();
  const plan::PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
  for (std::size_t d = 0; d < room.doors.size(); ++d) {
    const plan::PlanDoor& door = room.doors[d];
    if (!door.span) continue;
    // Near the door's end, clear of its wall's middle handle.
    const geom::PlanPoint a = door.span->start;
    const geom::PlanPoint b = door.span->end;
    return {ref.group,
            ref.room,
            d,
            {a.x + (b.x - a.x) * 3 / 20 + door.normal.x * 4 / 1024,
             a.y + (b.y - a.y) * 3 / 20 + door.normal.y * 4 / 1024}};
  }
  ADD_FAILURE() << "no placed door";
  return {};
}

TEST(CanvasHits, AHiddenDoorFallsBackToThePickedRoomUnderIt) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  const DoorSpot door = living_door(plan);
  const std::vector<std::string> picked{"LS1"};
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, door.at, picked, near).kind, 3);
  EXPECT_EQ(hit(PlanTool::select, layer_heights | layer_doors, plan, door.at, picked, near),
            (screen::CanvasHit{1, 0, {door.group, door.room, 0}}));
  EXPECT_EQ(
      hit(PlanTool::select, layer_heights | layer_doors | layer_rooms, plan, door.at, picked, near)
          .kind,
      0);
}

TEST(CanvasHits, ACornerBeatsABoxCornerOnlyWhenStrictlyNearer) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
  const geom::PlanPoint corner = plan.groups[ref.group].rooms[ref.room].outline[1];
  CanvasTolerances near;
  near.pick = 64;
  near.seam_pick = 8;
  near.start_grab = 32;
  // A box corner 32 to the corner's right; the start far off.
  StartTargets start{ref,
                     {corner.x - 10'000, corner.y},
                     {corner.x - 10'000, corner.y},
                     {plan::BoxCornerSpot{job::BoxCorner::upper_right, {corner.x + 32, corner.y}}}};
  const std::vector<std::string> picked{"D1"};
  const auto hit_at = [&](std::int64_t dx) {
    return hit(PlanTool::select, layer_heights, plan, {corner.x + dx, corner.y}, picked, near,
               &start);
  };
  EXPECT_EQ(hit_at(15).kind, 4);   // 15 from the corner, 17 from the box corner
  EXPECT_EQ(hit_at(16).kind, 14);  // a tie: the mark
  EXPECT_EQ(hit_at(20).kind, 14);
  EXPECT_EQ(hit_at(20).part, 2);
}

// The start mark is drawn over the door at the same spot: with the mark
// there a press grabs it; without it, the door.
TEST(CanvasHits, AStartMarkWithinReachBeatsADoorUnderIt) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const DoorSpot door = living_door(plan);
  CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  near.start_grab = 32;
  const StartTargets start{{door.group, door.room}, door.at, door.at, {}};
  const std::vector<std::string> picked{"LS1"};
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, door.at, picked, near).kind, 3);
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, door.at, picked, near, &start),
            (screen::CanvasHit{13, 0, {door.group, door.room, 0}}));
  // With Doors hidden the door gives way to the picked room, and the mark
  // still sits over it.
  EXPECT_EQ(hit(PlanTool::select, layer_heights | layer_doors, plan, door.at, picked, near, &start),
            (screen::CanvasHit{13, 0, {door.group, door.room, 0}}));
}

// A locked room offers no corner or wall handles: a press there grabs the
// locked room itself.
TEST(CanvasHits, ALockedRoomsCornersAndWallsAreTheLockedRoom) {
  CanvasHarness h;
  h.frame();
  plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
  plan::PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
  const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  const std::vector<std::string> picked{"D1"};
  const geom::PlanPoint a = room.outline[0], b = room.outline[1];
  const geom::PlanPoint corner{a.x + (b.x - a.x) / 64, a.y + (b.y - a.y) / 64};
  const geom::PlanPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  struct Case {
    geom::PlanPoint at;
    bool locked;
    std::uint8_t kind;
  };
  for (const Case c : {Case{corner, false, 4}, Case{middle, false, 5}, Case{corner, true, 2},
                       Case{middle, true, 2}}) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << (c.locked ? " locked" : ""));
    room.locked = c.locked;
    EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, c.at, picked, near).kind, c.kind);
  }
}

// A door that carries no id cannot become the picked door: the Select
// click picks by the rooms under it as on open floor.
TEST(CanvasClicks, AClickOnADoorWithNoIdPicksTheRoomsUnderIt) {
  CanvasHarness h;
  h.frame();
  const DoorSpot door = living_door(h.screen.editor->plan);
  h.screen.editor->plan.groups[door.group].rooms[door.room].doors[door.door].source.reset();
  h.screen.picked_rooms.ids = {"LS1"};
  click_at(h, door.at);
  EXPECT_FALSE(h.screen.picked_door);
  EXPECT_NE(h.screen.picked_rooms.ids, std::vector<std::string>{"LS1"});
}

// A Split release up to 5 points from its press sets the first end; one
// farther off cuts from the press to the release.
TEST(CanvasClicks, ASplitReleaseWithinFivePointsSetsTheFirstEnd) {
  struct Case {
    float dx;
    bool cuts;
  };
  for (const Case c : {Case{3, false}, Case{5, false}, Case{6, true}}) {
    SCOPED_TRACE(c.dx);
    CanvasHarness h;
    h.frame();
    h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::split);
    h.screen.split = screen::SplitDraft{h.screen.editor->plan.groups[0].rooms[0].id, std::nullopt};
    const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
    const geom::PlanPoint p = room_middle(h, 0);
    screen::CanvasPress press;
    press.x = 100;
    press.y = 100;
    press.plan_x = p.x;
    press.plan_y = p.y;
    press.change_count = h.screen.editor->change_count;
    h.screen.canvas_press = press;
    const screen::CanvasAction action =
        click_on_canvas(h.screen, near, CanvasRelease{100 + c.dx, 100, {p.x + 160, p.y}, false});
    EXPECT_EQ(screen::canvas_action_kind(action), c.cuts ? 7 : 255);
    EXPECT_EQ(h.screen.split->first.has_value(), !c.cuts);
  }
}

TEST(CanvasClicks, AMeasurePressKeepsTheSinglePicks) {
  CanvasHarness h;
  h.frame();
  h.screen.picked_door = screen::OpeningRef{"LS1", {}, 0, 0, 0};
  h.screen.picked_window = screen::WindowPick{"LS1", 0, 0};
  h.screen.picked_furniture = plan::FurnitureRef{"LS1", 0, false};
  h.screen.picked_leftover_wall = screen::LeftoverWallPick{"LS1", {}, {}};
  const screen::JobScreen before = h.screen;
  const HitContext c = hit_context(h.screen, canvas_tolerances(h.screen.view, false), nullptr);
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::measure);
  press_on_canvas(h.screen, 1, 2, open_floor(h), false, false, c);
  EXPECT_EQ(h.screen.picked_door, before.picked_door);
  EXPECT_EQ(h.screen.picked_window, before.picked_window);
  EXPECT_EQ(h.screen.picked_furniture, before.picked_furniture);
  EXPECT_EQ(h.screen.picked_leftover_wall, before.picked_leftover_wall);
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::select);
  press_on_canvas(h.screen, 1, 2, open_floor(h), false, false, c);
  EXPECT_FALSE(h.screen.picked_door);
  EXPECT_FALSE(h.screen.picked_window);
  EXPECT_FALSE(h.screen.picked_furniture);
  EXPECT_FALSE(h.screen.picked_leftover_wall);
}

TEST(CanvasClicks, ClicksOnOneSpotCycleSmallerLargerNone) {
  job::Job job = plan::editor_fixtures::open_job();
  job.drawn->push_back(
      plan::recompute_fixtures::drawn_box("D5", "Nook", "2'0", "-42'0", "6'0", "-46'0"));
  CanvasHarness h(plan::editor_fixtures::open_editor(job));
  const plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef nook = plan::snap::room_ref_by_id(plan, "D5").value();
  const geom::PlanPoint p = plan.groups[nook.group].rooms[nook.room].label_point;
  click_at(h, p);
  EXPECT_EQ(h.screen.picked_rooms.ids, std::vector<std::string>{"D5"});
  click_at(h, {p.x + 16, p.y});
  EXPECT_EQ(h.screen.picked_rooms.ids, std::vector<std::string>{"D1"});
  click_at(h, p);
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
}

TEST(CanvasClicks, AClickOnADoorPicksItAndLetsTheRoomsAndWindowGo) {
  CanvasHarness h;
  h.frame();
  const DoorSpot door = living_door(h.screen.editor->plan);
  h.screen.picked_rooms.ids = {"LS1"};
  h.screen.picked_window = screen::WindowPick{"LS1", 0, 0};
  click_at(h, door.at);
  ASSERT_TRUE(h.screen.picked_door);
  EXPECT_EQ(h.screen.picked_door->room_id, "LS1");
  EXPECT_EQ(find_opening_by_ref(h.screen.editor->plan, *h.screen.picked_door),
            (DoorAt{door.group, door.room, door.door}));
  EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
  EXPECT_FALSE(h.screen.picked_window);
}

// The Den reshaped as two rooms merged across a wall 4 inches thick: the
// slot between them is a leftover wall. A Select click in the slot picks
// that wall alone; with Rooms hidden it is no hit, and the click only lets
// the picked rooms go.
TEST(CanvasClicks, AClickOnALeftoverWallPicksItAlone) {
  for (const bool rooms_hidden : {false, true}) {
    SCOPED_TRACE(rooms_hidden);
    CanvasHarness h;
    h.frame();
    plan::Plan& plan = h.screen.editor->plan;
    plan.wall_thickness = 64;
    const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
    plan::PlanRoom& den = plan.groups[ref.group].rooms[ref.room];
    const std::int64_t x = std::ranges::min(den.outline, {}, &geom::PlanPoint::x).x;
    const std::int64_t y = std::ranges::min(den.outline, {}, &geom::PlanPoint::y).y;
    den.outline = {{x, y},
                   {x + 1984, y},
                   {x + 1984, y + 960},
                   {x + 1024, y + 960},
                   {x + 1024, y + 64},
                   {x + 960, y + 64},
                   {x + 960, y + 960},
                   {x, y + 960}};
    const std::vector<plan::walls::LeftoverWall> walls = plan::walls::leftover_walls(plan, ref);
    ASSERT_EQ(walls.size(), 1u);
    if (rooms_hidden) h.screen.hidden_layers = layer_heights | layer_rooms;
    h.screen.picked_rooms.ids = {"D2"};
    h.screen.picked_window = screen::WindowPick{"D2", 0, 0};
    click_at(h, {x + 992, y + 512});
    if (rooms_hidden) {
      EXPECT_FALSE(h.screen.picked_leftover_wall);
    } else {
      EXPECT_EQ(h.screen.picked_leftover_wall,
                (screen::LeftoverWallPick{"D1", walls[0].low, walls[0].high}));
    }
    EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
    EXPECT_FALSE(h.screen.picked_window);
  }
}

// A sofa in the Den. A click on it picks it, with the Select tool and the
// Furniture tool alike, and lets the picked rooms and window go; once it
// is picked its corners are handles; with Furniture hidden it gives way to
// the picked room under it.
TEST(CanvasClicks, AClickOnAPiecePicksItAndItsCornersBecomeHandles) {
  for (const PlanTool tool : {PlanTool::select, PlanTool::furniture}) {
    SCOPED_TRACE(static_cast<int>(tool));
    plan::PlanEditor editor = plan::editor_fixtures::open_editor();
    const geom::PlanPoint c = editor.plan.centre;
    ASSERT_TRUE(plan::edit::place_furniture(editor,
                                            plan::snap::room_ref_by_id(editor.plan, "D1").value(),
                                            {c.x + 1152, c.y + 8640}, {"Sofa", 1344, 576}));
    CanvasHarness h(std::move(editor));
    h.frame();
    const plan::Plan& plan = h.screen.editor->plan;
    const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
    const plan::PlanFurniture& sofa = plan.groups[ref.group].rooms[ref.room].furniture.at(0);
    const geom::PlanBox box = sofa.box;
    h.screen.plan_tool = static_cast<std::uint8_t>(tool);
    h.screen.picked_rooms.ids = {"D1"};
    h.screen.picked_window = screen::WindowPick{"D1", 0, 0};
    const screen::CanvasAction action =
        click_at(h, {(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2});
    EXPECT_EQ(screen::canvas_action_kind(action), 255);
    EXPECT_EQ(h.screen.picked_furniture, sofa.ref);
    EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
    EXPECT_FALSE(h.screen.picked_window);

    const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
    const HitContext picked = hit_context(h.screen, near, nullptr);
    EXPECT_EQ(canvas_hit_at(picked, {box.max_x + 1, box.max_y}),
              (screen::CanvasHit{12, 2, {0, ref.group, ref.room}}));
    EXPECT_EQ(canvas_hit_at(picked, {box.min_x, box.max_y - 1}),
              (screen::CanvasHit{12, 3, {0, ref.group, ref.room}}));
  }
  CanvasHarness h;
  h.frame();
  plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
  plan::PlanFurniture& piece = plan.groups[ref.group].rooms[ref.room].furniture.emplace_back();
  const geom::PlanPoint at = plan.groups[ref.group].rooms[ref.room].label_point;
  piece.box = {at.x - 200, at.y - 200, at.x + 200, at.y + 200};
  const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  const std::vector<std::string> picked{"D1"};
  EXPECT_EQ(hit(PlanTool::select, layer_heights, plan, at, picked, near),
            (screen::CanvasHit{11, 0, {0, ref.group, ref.room}}));
  EXPECT_EQ(hit(PlanTool::select, layer_heights | layer_furniture, plan, at, picked, near),
            (screen::CanvasHit{1, 0, {ref.group, ref.room, 0}}));
  EXPECT_EQ(hit(PlanTool::furniture, layer_heights | layer_furniture, plan, at, picked, near).kind,
            0);
}

// A window on the Den's first wall. A click on it picks it, with the
// Select tool and the Window tool alike, and lets the picked rooms and door
// go; once picked, its ends are handles, start first, unless its room is
// locked.
TEST(CanvasClicks, AClickOnAWindowPicksItAndItsEndsBecomeHandles) {
  for (const PlanTool tool : {PlanTool::select, PlanTool::window}) {
    SCOPED_TRACE(static_cast<int>(tool));
    plan::PlanEditor editor = plan::editor_fixtures::open_editor();
    ASSERT_TRUE(plan::edit::add_window(editor, "D1", 0, 960));
    CanvasHarness h(std::move(editor));
    h.frame();
    plan::Plan& plan = h.screen.editor->plan;
    const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
    const plan::PlacedSpan window = plan.groups[ref.group].rooms[ref.room].windows.at(0);
    h.screen.plan_tool = static_cast<std::uint8_t>(tool);
    h.screen.picked_rooms.ids = {"D1"};
    h.screen.picked_door = screen::OpeningRef{"D1", {}, 0, door_of_drawn_room, 1};
    const screen::CanvasAction action =
        click_at(h, {(window.start.x + window.end.x) / 2, (window.start.y + window.end.y) / 2});
    EXPECT_EQ(screen::canvas_action_kind(action), 255);
    EXPECT_EQ(h.screen.picked_window, window_pick_of(window));
    EXPECT_TRUE(h.screen.picked_rooms.ids.empty());
    EXPECT_FALSE(h.screen.picked_door);

    const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
    const HitContext picked = hit_context(h.screen, near, nullptr);
    EXPECT_EQ(canvas_hit_at(picked, window.start),
              (screen::CanvasHit{10, 0, {ref.group, ref.room, 0}}));
    EXPECT_EQ(canvas_hit_at(picked, window.end),
              (screen::CanvasHit{10, 1, {ref.group, ref.room, 0}}));
    plan.groups[ref.group].rooms[ref.room].locked = true;
    EXPECT_NE(canvas_hit_at(picked, window.start).kind, 10);
  }
}

// A doorway on the Den's first wall, picked: its ends are handles while
// Doors are shown and its room is not locked, for the Select and placing
// tools; a picked door whose code offers no ends has none.
TEST(CanvasHits, APickedDoorsEndsAreHandles) {
  plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  ASSERT_TRUE(plan::edit::add_door_to_wall(editor, "D1", 0, 960));
  CanvasHarness h(std::move(editor));
  h.frame();
  plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef ref = plan::snap::room_ref_by_id(plan, "D1").value();
  const plan::PlanDoor& door = plan.groups[ref.group].rooms[ref.room].doors.at(0);
  ASSERT_TRUE(door.span);
  const screen::OpeningRef picked =
      measured_opening_ref(plan.groups, ref.group, ref.room, 0).value();
  const CanvasTolerances near = canvas_tolerances(h.screen.view, false);
  struct Case {
    const char* what;
    PlanTool tool;
    Layers hidden;
    std::uint16_t code;
    bool locked;
    bool ends;
  };
  const Case cases[] = {
      {"select", PlanTool::select, layer_heights, picked.code, false, true},
      {"doorwall", PlanTool::doorwall, layer_heights, picked.code, false, true},
      {"window", PlanTool::window, layer_heights, picked.code, false, true},
      {"furniture", PlanTool::furniture, layer_heights, picked.code, false, false},
      {"doors hidden", PlanTool::select, layer_heights | layer_doors, picked.code, false, false},
      {"locked", PlanTool::select, layer_heights, picked.code, true, false},
      {"no ends", PlanTool::select, layer_heights, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.screen.plan_tool = static_cast<std::uint8_t>(c.tool);
    h.screen.hidden_layers = c.hidden;
    h.screen.picked_door = picked;
    h.screen.picked_door->code = c.code;
    plan.groups[ref.group].rooms[ref.room].locked = c.locked;
    const HitContext context = hit_context(h.screen, near, nullptr);
    for (const std::uint8_t end : {0, 1}) {
      const screen::CanvasHit at =
          canvas_hit_at(context, end == 0 ? door.span->start : door.span->end);
      if (c.ends) {
        EXPECT_EQ(at, (screen::CanvasHit{9, end, {ref.group, ref.room, 0}}));
      } else {
        EXPECT_NE(at.kind, 9);
      }
    }
  }
}

TEST(CanvasClicks, MeasureClicksKeepTwoPointsAndStartOverOnTheThird) {
  CanvasHarness h;
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::measure);
  const geom::PlanPoint p = room_middle(h, 0);
  click_at(h, p);
  ASSERT_TRUE(h.screen.measure.first);
  EXPECT_FALSE(h.screen.measure.second);
  // A click that snaps onto the first point is no second point.
  const SnapRooms set =
      cached_measure_snaps(h.screen.measure, h.screen.editor->plan, h.screen.editor->change_count);
  measure_click(h.screen.measure, h.screen.editor->plan, *set, 16, h.screen.measure.first->point,
                false);
  EXPECT_FALSE(h.screen.measure.second);
  click_at(h, {p.x + 960, p.y});
  ASSERT_TRUE(h.screen.measure.second);
  click_at(h, {p.x + 480, p.y + 480});
  EXPECT_TRUE(h.screen.measure.first);
  EXPECT_FALSE(h.screen.measure.second);
  // Another tool for a frame, and back: nothing is left.
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::select);
  h.frame();
  h.screen.plan_tool = static_cast<std::uint8_t>(PlanTool::measure);
  h.frame();
  EXPECT_FALSE(h.screen.measure.first);
  EXPECT_FALSE(h.screen.measure.second);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The pointer shapes by what lies under the pointer, on the harness's
// plan: rooms move unless they anchor the plan, walls and openings resize
// across their walls, a piece's corners along their diagonals.
TEST(CanvasHits, PointerShapesFollowWhatLiesUnderThePointer) {
  CanvasHarness h;
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const plan::RoomRef ls1 = plan::snap::room_ref_by_id(plan, "LS1").value();
  const plan::PlanRoom& room = plan.groups[ls1.group].rooms[ls1.room];
  ASSERT_GE(room.outline.size(), 4u);
  // The first wall of the living room, upright or level.
  const geom::PlanPoint a = room.outline[0], b = room.outline[1];
  const std::uint8_t wall_shape = a.x == b.x ? 3 : 4;
  const DoorSpot door = living_door(plan);
  const geom::PlanPoint da = room.doors[door.door].span->start;
  const geom::PlanPoint db = room.doors[door.door].span->end;
  const std::uint8_t door_shape = da.x == db.x ? 3 : 4;
  std::size_t anchor = plan.groups.size(), moving = plan.groups.size();
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const bool anchors =
        plan.groups[g].kind == plan::PlanGroupKind::anchor && !plan.groups[g].own_placement;
    (anchors ? anchor : moving) = g;
  }
  const auto g = [](std::size_t v) { return static_cast<std::uint64_t>(v); };
  struct Row {
    screen::CanvasHit hit;
    std::uint8_t shape;
  };
  std::vector<Row> rows{
      {{0, 0, {}}, 0},
      {{2, 0, {g(ls1.group), g(ls1.room), 0}}, 8},
      {{4, 0, {0, g(ls1.group), g(ls1.room)}}, 7},
      {{5, 0, {0, g(ls1.group), g(ls1.room)}}, wall_shape},
      {{3, 0, {g(door.door), g(ls1.group), g(ls1.room)}}, door_shape},
      {{9, 1, {g(ls1.group), g(ls1.room), g(door.door)}}, door_shape},
      {{11, 0, {0, 0, 0}}, 2},
      {{12, 0, {0, 0, 0}}, 6},
      {{12, 1, {0, 0, 0}}, 5},
      {{12, 2, {0, 0, 0}}, 6},
      {{13, 0, {g(ls1.group), g(ls1.room), 0}}, 10},
      {{15, 0, {0, 0, 0}}, 10},
      // A wall past the room's outline names nothing.
      {{5, 0, {999, g(ls1.group), g(ls1.room)}}, 10},
  };
  if (anchor < plan.groups.size()) rows.push_back({{1, 0, {g(anchor), 0, 0}}, 8});
  if (moving < plan.groups.size()) rows.push_back({{1, 0, {g(moving), 0, 0}}, 2});
  for (const Row& row : rows) {
    EXPECT_EQ(cursor_kind_for_hit(plan, row.hit), row.shape)
        << int(row.hit.kind) << " part " << int(row.hit.part);
  }
}

TEST(CanvasHits, ASlantedWallTakesTheDiagonalSquareToIt) {
  plan::Plan plan;
  plan.groups.emplace_back().rooms.emplace_back().outline = {
      {0, 0}, {160, -160}, {320, 0}, {160, 160}};
  // Up and to the right, then down and to the right.
  EXPECT_EQ(cursor_kind_for_hit(plan, {5, 0, {0, 0, 0}}), 6);
  EXPECT_EQ(cursor_kind_for_hit(plan, {5, 0, {1, 0, 0}}), 5);
}

// A Select press on a fill's cut or a seam keeps the line with the press;
// with Seams hidden, Space held or another tool it keeps none.
TEST(CanvasHits, APressOnACarpetLineKeepsIt) {
  layout::CarpetLayout carpet;
  layout::LaidRoom& laid = carpet.rooms.emplace_back();
  laid.name = "Den";
  plan::Plan plan;
  HitContext c;
  c.plan = &plan;
  c.tool = PlanTool::select;
  c.hidden = layer_heights;
  c.near.seam_pick = 8;
  // Nothing laid: no line.
  EXPECT_FALSE(seam_under_press(c, &carpet, {0, 0}, false));
  laid.butt_seams = {layout::ButtSeam{0, -100, 0, 100, 2, 1}};
  laid.seams = {layout::SeamLine{500, -100, 500, 100}};
  EXPECT_EQ(seam_under_press(c, &carpet, {4, 0}, false), (screen::PressedSeam{1, 0, {2, 1, 0, 0}}));
  EXPECT_EQ(seam_under_press(c, &carpet, {503, 0}, false),
            (screen::PressedSeam{0, 0, {0, 0, 1, 0}}));
  EXPECT_FALSE(seam_under_press(c, &carpet, {520, 0}, false));
  EXPECT_FALSE(seam_under_press(c, nullptr, {4, 0}, false));
  EXPECT_FALSE(seam_under_press(c, &carpet, {4, 0}, true));
  c.hidden = layer_heights | layer_seams;
  EXPECT_FALSE(seam_under_press(c, &carpet, {4, 0}, false));
  c.hidden = layer_heights;
  c.tool = PlanTool::door;
  EXPECT_FALSE(seam_under_press(c, &carpet, {4, 0}, false));
}

}  // namespace
}  // namespace plyfold::app::canvas
