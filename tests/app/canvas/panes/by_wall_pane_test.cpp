/*
 * Exercises drawing a room wall by wall on the canvas: keeping the drawing in view, painting it,
 * and answering clicks, typing and the pointer. Most tests set up a JobScreen, paint it into a
 * RecordingPainter and pick out shapes by kind, width, radius and colour. One runs whole ImGui
 * frames from the first click to the finished room. A drawing's corners are held in the snap
 * frame, whose y runs up, while the plan and the screen have y running down, so expected positions
 * go through corner_on_screen.
 */
#include "app/canvas/panes/by_wall_pane.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/canvas/panes/plan_pane.hpp"
#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/commands/command.hpp"
#include "app/commands/plan_typing.hpp"
#include "app/commands/recording_host.hpp"
#include "canvas_harness.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::by_wall_fixtures::drawing_screen;
using geom::PlanPoint;
using plan::PlanVector;

// With 48 points spare on every side, 904 by 704 of this is left for a drawing.
const ui::Rect canvas_rect{0, 0, 1000, 800};

// The start is a snap-frame point with y up, but the steps are plan vectors with y down: from
// (-1000, 0), the steps (2000, 0) and (0, 1000) end at (1000, -1000).
screen::JobScreen drawn(PlanPoint start, std::vector<PlanVector> steps) {
  screen::JobScreen screen = drawing_screen();
  commands::RecordingHost host;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so needs a
  // void function.
  EXPECT_TRUE(commands::by_wall_start_at(screen, start));
  for (const PlanVector& s : steps) commands::by_wall_click(screen, host, s);
  screen.canvas_rect = canvas_rect;
  return screen;
}

// Takes a snap-frame corner back to plan coordinates first, since plan_to_screen knows only those.
// It reads the screen's current view, so call it after any pan or zoom under test.
ScreenPoint corner_on_screen(const screen::JobScreen& screen, PlanPoint p) {
  return plan_to_screen(screen.view, screen.canvas_rect,
                        plan::snap::from_snap_frame(screen.editor->plan.centre, p));
}

TEST(ByWallPane, TheViewHashWrapsOverCountAndPoints) {
  EXPECT_EQ(drawing_view_hash({}), 0u);
  const std::vector<PlanPoint> one{{1, 2}};
  // The point (1, 2) adds 1 × 31 + 2 to the constant, 31000126 in all.
  EXPECT_EQ(drawing_view_hash(one), 31000093u + 31u + 2u);
  const std::vector<PlanPoint> negative{{-1, 0}};
  // Cast to unsigned, -31 is 2^64 - 31, and the sum wraps round to 31000062. A negative coordinate
  // must hash this way too, as snap-frame points are often negative.
  EXPECT_EQ(drawing_view_hash(negative), 31000093u + static_cast<std::uint64_t>(-31));
}

TEST(ByWallPane, ACornerOutsideTheViewPansItJustInside) {
  screen::JobScreen screen = drawn({-1000, 0}, {});
  // Set by hand so that its removal shows below: once the view has been moved for the drawing, a
  // resize must not fit the plan again.
  screen.view.fitted_area = screen::FittedArea{};
  // The start lies at x = 600, y = 800 on screen: below the canvas.
  keep_drawing_in_view(screen, canvas_rect);
  const ScreenPoint at = corner_on_screen(screen, {-1000, 0});
  EXPECT_FLOAT_EQ(at.x, 600);
  // 48 points inside the bottom edge at 800. The corner was already within the canvas across, so x
  // stays at 600.
  EXPECT_NEAR(at.y, 752, 1);
  // A drawing that fits at the present scale is brought in by panning alone.
  EXPECT_EQ(screen.view.scale, 1);
  EXPECT_FALSE(screen.view.fitted_area);
  // An unchanged drawing leaves a view the user moved where it is.
  screen.view.offset = {-5000, -5000};
  keep_drawing_in_view(screen, canvas_rect);
  EXPECT_EQ(screen.view.offset, (screen::ViewOffset{-5000, -5000}));
}

TEST(ByWallPane, ADrawingLargerThanTheCanvasZoomsOutTo48PointsSpare) {
  screen::JobScreen screen = drawn({-1000, 0}, {{2000, 0}, {0, 1000}});
  // An exact ratio describes a fitted scale, so one left standing after the zoom would contradict
  // the new scale.
  screen.view.exact_ratio = screen::ExactRatio{1, 1};
  keep_drawing_in_view(screen, canvas_rect);
  // The width decides: 904 / 2000 is 0.452 and 704 / 1000 is 0.704. At 0.452 the drawing spans
  // exactly 48 to 952 across.
  EXPECT_FLOAT_EQ(screen.view.scale, std::min(904.0f / 2000, 704.0f / 1000));
  EXPECT_FALSE(screen.view.exact_ratio);
  EXPECT_FALSE(screen.view.fitted_area);
  const ScreenPoint a = corner_on_screen(screen, {-1000, 0});
  const ScreenPoint b = corner_on_screen(screen, {1000, -1000});
  EXPECT_NEAR((a.x + b.x) / 2, 500, 0.01);
  EXPECT_NEAR((a.y + b.y) / 2, 400, 0.01);
  // The 0.01 is room for float rounding, since the edge lands on 48 itself.
  EXPECT_GE(std::min(a.x, b.x), 48 - 0.01);
}

// Every wall-length label's centre lies outside the room, whichever way
// round it is drawn.
TEST(ByWallPane, LengthLabelsStandOutsideEitherWayRound) {
  // The first list goes right, down, left, clockwise on screen; the second goes down, right, up,
  // the other way. The outer side of a wall swaps between them, so a label placed at a fixed hand
  // of the wall would fail one.
  for (const std::vector<PlanVector>& steps :
       {std::vector<PlanVector>{{960, 0}, {0, 480}, {-960, 0}},
        std::vector<PlanVector>{{0, 480}, {960, 0}, {0, -480}}}) {
    screen::JobScreen screen = drawn({-1000, 2000}, steps);
    screen.view.offset = {0, 0};
    // At a quarter scale the room is 240 by 120 points.
    screen.view.scale = 0.25f;
    const ui::Theme theme;
    const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    const std::vector<PlanPoint>& corners = screen.by_wall->drawing->corners;
    // Both drawings are rectangles along the axes, so the box round their four corners is the room
    // itself.
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    for (const PlanPoint& c : corners) {
      const ScreenPoint s = corner_on_screen(screen, c);
      lo_x = std::min(lo_x, s.x);
      hi_x = std::max(hi_x, s.x);
      lo_y = std::min(lo_y, s.y);
      hi_y = std::max(hi_y, s.y);
    }
    int labels = 0;
    for (const PaintedShape& shape : painter.shapes) {
      // The word at the first corner is a text as well, but not a wall's length.
      if (shape.kind != PaintedShape::Kind::text || shape.text.layout.sections[0].text == "start")
        continue;
      ++labels;
      // A recorded text has only its top-left corner, so the centre is found with the same measure
      // the painting code was given.
      const TextExtent e = painter.measure(shape.text.layout);
      const float cx = shape.points[0].x + e.width / 2;
      const float cy = shape.points[0].y + e.height / 2;
      EXPECT_FALSE(cx > lo_x && cx < hi_x && cy > lo_y && cy < hi_y)
          << shape.text.layout.sections[0].text << " at " << cx << ", " << cy;
    }
    // Four corners joined by three walls. Without this count the test would pass with no labels
    // painted.
    EXPECT_EQ(labels, 3);
  }
}

TEST(ByWallPane, TheWallBeingFixedIsInAccent) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}, {0, 480}});
  // Walls are counted from 0, so this is the second one, the 480 going down.
  screen.by_wall->fixing_wall = 1;
  const ui::Theme theme;
  const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
  RecordingPainter painter;
  const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
  paint_by_wall_drawing(canvas, screen, nullptr);
  std::vector<ui::Color> walls;
  for (const PaintedShape& shape : painter.shapes)
    if (shape.kind == PaintedShape::Kind::line && shape.width == 4) walls.push_back(shape.color);
  EXPECT_EQ(walls, (std::vector<ui::Color>{colors.ink, colors.accent}));
}

// A start set off a room's corner shows the way it went from that corner:
// a line 3 wide and a ring of radius 9 at the start, both in accent.
TEST(ByWallPane, AStartOffACornerShowsWhereItLanded) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off ? "off a corner" : "a free start");
    screen::JobScreen screen = drawn({2000 - 384, -2000 + 192}, {});
    // Two feet left and one foot up in plan terms. Undone from the start, it leads back to the
    // corner at (2000, -2000); y gains 192 in the snap frame because up is positive there.
    if (off) screen.by_wall->start_offset = PlanVector{-384, -192};
    const ui::Theme theme;
    const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    const ScreenPoint corner = corner_on_screen(screen, {2000, -2000});
    const ScreenPoint start = corner_on_screen(screen, {2000 - 384, -2000 + 192});
    std::vector<PaintedShape> seen;
    for (const PaintedShape& shape : painter.shapes) {
      if (shape.color != colors.accent) continue;
      if (shape.kind == PaintedShape::Kind::line && shape.width == 3) seen.push_back(shape);
      if (shape.kind == PaintedShape::Kind::circle && shape.radius == 9) seen.push_back(shape);
    }
    if (!off) {
      EXPECT_TRUE(seen.empty());
      continue;
    }
    ASSERT_EQ(seen.size(), 2u);
    // The line runs from the corner to the start, not the reverse, and is painted before the ring.
    EXPECT_EQ(seen[0].points, (std::vector<ScreenPoint>{corner, start}));
    EXPECT_EQ(seen[1].points, std::vector<ScreenPoint>{start});
    EXPECT_EQ(seen[1].width, 2.5f);
  }
}

TEST(ByWallPane, AClickWhileFixingAWallAsksForItsLength) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}, {0, 480}});
  screen.by_wall->fixing_wall = 0;
  commands::RecordingHost host;
  by_wall_pane_click(screen, host, {0, 0, 0});
  EXPECT_EQ(screen.by_wall->message, "Type the wall's new length, then Enter.");
  // Two steps made three corners, and the click has added none.
  EXPECT_EQ(screen.by_wall->drawing->corners.size(), 3u);
}

TEST(ByWallPane, AClickEndsAStartOffACornerAndTheFirstClickStarts) {
  screen::JobScreen screen = drawing_screen();
  screen.by_wall->start_mode = {screen::ByWallStartMode::Kind::OffCorner, 0};
  commands::RecordingHost host;
  // The pane takes clicks in plan coordinates, so the snap-frame spot is converted before it is
  // sent.
  const PlanPoint spot = plan::snap::from_snap_frame(screen.editor->plan.centre, {-1000, 2000});
  by_wall_pane_click(screen, host, {spot.x, spot.y, 0});
  // One click does both: the corner mode ends, and the drawing begins where the click fell.
  EXPECT_EQ(screen.by_wall->start_mode.kind, screen::ByWallStartMode::Kind::Free);
  ASSERT_TRUE(screen.by_wall->drawing);
  EXPECT_EQ(screen.by_wall->drawing->corners.size(), 1u);
}

TEST(ByWallPane, ThePointerIsNoneOffTheCanvasOrCovered) {
  screen::JobScreen screen = drawing_screen();
  screen.canvas_rect = canvas_rect;
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{100, 100}, false, true);
  ASSERT_TRUE(screen.by_wall->pointer);
  EXPECT_TRUE(screen.by_wall->pointer->square);
  // At scale 1 with no offset, the screen point (100, 100) is the plan point (100, 100).
  EXPECT_EQ(screen.by_wall->pointer->at,
            plan::snap::to_snap_frame(screen.editor->plan.centre, {100, 100}));
  // The fourth argument says that something covers the canvas, the fifth that the pointer is held
  // square. A covered canvas clears a pointer set by an earlier call.
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{100, 100}, true, false);
  EXPECT_FALSE(screen.by_wall->pointer);
  // x = 1100 is past the canvas's right edge at 1000.
  refresh_by_wall_pointer(screen, canvas_rect, ScreenPoint{1100, 100}, false, false);
  EXPECT_FALSE(screen.by_wall->pointer);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// Choosing a room corner to start off: a text that does not parse shows
// the corner's ring alone; one that does adds the dashed line to the start
// it gives and a ring there.
TEST(ByWallPane, AStartOffACornerShowsItsRingAndTheTypedStart) {
  const ui::Theme theme;
  const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
  for (const bool parses : {false, true}) {
    screen::JobScreen screen = drawing_screen();
    screen.canvas_rect = canvas_rect;
    screen.by_wall->pointer.reset();
    screen.by_wall->start_mode = {screen::ByWallStartMode::Kind::OffCorner, 0};
    plan::walls::AngledEntry entry;
    entry.across_text = parses ? "2" : "2'x";
    entry.across_way = plan::walls::WallWay::right;
    screen.by_wall->angled_entry = entry;
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    const std::vector<PaintedShape> circles = painter.of_kind(PaintedShape::Kind::circle);
    // Fatal, because circles[0] is read next.
    ASSERT_GE(circles.size(), 1u);
    EXPECT_EQ(circles[0].radius, 14);
    EXPECT_EQ(circles[0].color, colors.this_one_edge);
    const std::vector<PaintedShape> lines = painter.of_kind(PaintedShape::Kind::line);
    if (parses) {
      EXPECT_FALSE(lines.empty());
      // Painting order matters here: the corner's ring of 14 comes first, then the smaller ring at
      // the typed start.
      ASSERT_EQ(circles.size(), 2u);
      EXPECT_EQ(circles[1].radius, 7);
      EXPECT_EQ(circles[1].color, colors.accent);
    } else {
      EXPECT_EQ(circles.size(), 1u);
      EXPECT_TRUE(lines.empty());
    }
  }
}

// The job's own way of adding the closed room.
struct AddingHost : commands::CommandHost {
  std::expected<std::string, plan::RefusalCode> finish_drawn_room(
      plan::PlanEditor& editor, const plan::walls::ByWallDrawing& drawing) override {
    std::vector<geom::PlanPoint> corners;
    for (const geom::PlanPoint& p : drawing.corners)
      corners.push_back(plan::snap::from_snap_frame(editor.plan.centre, p));
    return plan::edit::add_drawn_room(editor, corners, std::nullopt);
  }
};

// Headless, as the job screen's frame runs it: the typing first, then the
// pane. A start clicked right of the rooms and three typed walls closed
// with C make one drawn room of 12'0 by 8'0 in one undo step.
TEST(ByWallPane, ARoomTypedWallByWallIsAddedAndPicked) {
  CanvasHarness h;
  AddingHost host;
  CanvasEditors editors;
  editors.host = &host;
  const auto body = [&](ui::FrameContext& ctx) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1600, 1000});
    ImGui::Begin(
        "canvas harness", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    (void)commands::plan_typing(h.screen, ctx, host);
    ImGui::SetCursorScreenPos({40, 30});
    ImGui::BeginChild("pane", h.pane, false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetCursorScreenPos({40, 30});
    plan_pane(h.screen, ctx, h.ui.look, editors);
    ImGui::EndChild();
    ImGui::End();
  };
  h.ui.frame(body);
  h.ui.frame(body);
  h.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::by_wall);
  commands::start_draw_by_wall(h.screen);
  h.ui.frame(body);
  // Counted before any wall is drawn, so that the check after closing proves the whole room is a
  // single step.
  const std::size_t steps = h.screen.editor->undo_steps.size();
  // A free spot right of and above every room, brought to the canvas's
  // middle at half the scale, as a user zooms out and pans to free plan.
  const plan::Plan& plan = h.screen.editor->plan;
  // Plan y runs down, so the top is the smallest y. The starting values need at least one room in
  // the plan to be replaced, or the sums below would overflow.
  std::int64_t right = INT64_MIN, top = INT64_MAX;
  for (const plan::PlanGroup& group : plan.groups)
    for (const plan::PlanRoom& room : group.rooms)
      for (const geom::PlanPoint& q : room.outline) {
        right = std::max(right, q.x);
        top = std::min(top, q.y);
      }
  const geom::PlanPoint free_spot{right + 960, top - 3000};
  const ui::Rect c = h.screen.canvas_rect;
  h.screen.view.scale /= 2;
  // Solves left + offset + scale × x = the canvas's middle for the offset, and the same for y. It
  // uses the scale halved just above, so the order counts.
  h.screen.view.offset = {
      (c.left + c.right) / 2 - c.left - h.screen.view.scale * static_cast<float>(free_spot.x),
      (c.top + c.bottom) / 2 - c.top - h.screen.view.scale * static_cast<float>(free_spot.y)};
  h.screen.view.changed = true;
  // Marks the view as the user's own, so that the next frame does not fit the plan again and move
  // the spot away from the pointer.
  h.screen.view.fitted_area.reset();
  const ScreenPoint spot = plan_to_screen(h.screen.view, c, free_spot);
  h.ui.move_to(spot.x, spot.y);
  h.ui.frame(body);
  // ImGui notices a press or release as a change between two frames, so each state of the button
  // gets its own frame.
  h.ui.mouse_down[0] = true;
  h.ui.frame(body);
  h.ui.mouse_down[0] = false;
  h.ui.frame(body);
  ASSERT_TRUE(h.screen.by_wall);
  // Right, down and left leave the fourth wall open for C to close.
  for (const auto& [length, arrow] :
       {std::pair{"12", ui::Key::right}, std::pair{"8", ui::Key::down},
        std::pair{"12", ui::Key::left}}) {
    for (const char ch : std::string(length)) h.ui.type(std::string(1, ch), body);
    h.ui.key(arrow, body);
    h.ui.key(ui::Key::enter, body);
  }
  ASSERT_TRUE(h.screen.by_wall->drawing);
  ASSERT_EQ(h.screen.by_wall->drawing->corners.size(), 4u);
  // Where the drawing stands on the plan is where the room goes.
  const geom::PlanPoint first =
      plan::snap::from_snap_frame(plan.centre, h.screen.by_wall->drawing->corners[0]);
  h.ui.type("c", body);
  h.ui.frame(body);
  // One step more, not one for each wall or corner.
  ASSERT_EQ(h.screen.editor->undo_steps.size(), steps + 1);
  ASSERT_EQ(h.screen.picked_rooms.ids.size(), 1u);
  const std::string id = h.screen.picked_rooms.ids[0];
  const plan::RoomRef ref = plan::snap::room_ref_by_id(h.screen.editor->plan, id).value();
  const plan::PlanRoom& room = h.screen.editor->plan.groups[ref.group].rooms[ref.room];
  // 12 by 8 feet is 96 square feet.
  EXPECT_EQ(h.screen.message_text, room.name + " drawn: 96.00 SF.");
  ASSERT_EQ(room.outline.size(), 4u);
  // With a projection, minmax gives back the whole points at the extremes, not the coordinates,
  // hence hi_x.x below.
  const auto [lo_x, hi_x] = std::ranges::minmax(room.outline, {}, &geom::PlanPoint::x);
  const auto [lo_y, hi_y] = std::ranges::minmax(room.outline, {}, &geom::PlanPoint::y);
  // 12 × 192 sixteenths; the 1536 below is 8 × 192.
  EXPECT_EQ(hi_x.x - lo_x.x, 2304);
  EXPECT_EQ(hi_y.y - lo_y.y, 1536);
  // The outline may begin at any corner, so the first one drawn is searched for. The match is
  // exact: adding the room must not shift it.
  EXPECT_NE(std::ranges::find(room.outline, first), room.outline.end())
      << first.x << "," << first.y << " not in " << room.outline[0].x << "," << room.outline[0].y
      << " " << room.outline[2].x << "," << room.outline[2].y;
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// A start or a next wall that ends on another room's wall face: besides
// the guides, that face is dashed from its near corner to its far one.
TEST(ByWallPane, APreviewOnAnotherRoomsWallDashesThatWall) {
  struct Row {
    const char* name;
    std::optional<PlanPoint> start;  // none: the start is being chosen
  };
  const ui::Theme theme;
  const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
  for (const Row& row : {Row{"start on Den's wall", std::nullopt},
                         Row{"wall up to Den's wall", PlanPoint{500, 0}}}) {
    SCOPED_TRACE(row.name);
    // The first row has no drawing yet and previews the start; the second has its start below the
    // wall and previews a wall going up to it.
    screen::JobScreen screen = row.start ? drawn(*row.start, {}) : drawing_screen();
    screen.canvas_rect = canvas_rect;
    // Just below Den's bottom wall face.
    commands::by_wall_fixtures::point_at(screen, {500, 3930});
    commands::refresh_by_wall_snaps(screen);
    const std::optional<plan::walls::ByWallPreview> preview = commands::by_wall_preview(screen);
    ASSERT_TRUE(preview && preview->place);
    const plan::snap::RoomOnWall& wall = *preview->place;
    // The preview gives the wall's corners and an offset apart from them; the dashed face lies at
    // their sum.
    const auto face = [&](PlanPoint p) {
      return corner_on_screen(screen, {p.x + wall.offset.x, p.y + wall.offset.y});
    };
    const ScreenPoint a = face(wall.near_corner);
    const ScreenPoint b = face(wall.far_corner);
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    // The dashes along the face reach both of its ends (the last within a gap).
    const auto on_face = [&](ScreenPoint p) {
      // The cross product divided by the length of ab is the distance from the line through a and
      // b, so this accepts points within 0.01 of it.
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      return std::abs(cross) < 0.01f * std::hypot(b.x - a.x, b.y - a.y);
    };
    // Begun far too large, so that finding no dash on the face fails both checks.
    float near_gap = 1e9f, far_gap = 1e9f;
    for (const PaintedShape& line : painter.of_kind(PaintedShape::Kind::line)) {
      if (line.color != colors.accent || line.width != 1.5f) continue;
      // Both ends must be on the face, which leaves out guides in the same colour and width that
      // merely cross it.
      if (!on_face(line.points[0]) || !on_face(line.points[1])) continue;
      for (const ScreenPoint& p : line.points) {
        near_gap = std::min(near_gap, std::hypot(p.x - a.x, p.y - a.y));
        far_gap = std::min(far_gap, std::hypot(p.x - b.x, p.y - b.y));
      }
    }
    EXPECT_LT(near_gap, 0.01f);
    EXPECT_LE(far_gap, 4.01f);
  }
}

// The pointer over the products legend is off the plan: the next wall's
// words then stand at the wall's middle rather than at the pointer.
TEST(ByWallPane, OverTheLegendTheLabelStandsAtTheWallsMiddle) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}});
  // Five feet is 960 sixteenths, which gives the end point used below.
  screen.by_wall->typed_length = "5";
  screen.by_wall->way = plan::walls::WallWay::down;
  const ui::Theme theme;
  RecordingPainter painter;
  const CanvasPainter canvas{screen.view, painter, theme, theme.colors(ui::ThemeKind::light),
                             canvas_rect};
  const ScreenPoint pointer{900, 700};
  refresh_by_wall_pointer(screen, canvas_rect, pointer, false, false);
  ASSERT_TRUE(screen.by_wall->pointer);
  std::optional<plan::walls::ByWallPreview> preview = commands::by_wall_preview(screen);
  ASSERT_TRUE(preview);
  ScreenPoint at = preview_label_spot(canvas, screen, *preview);
  EXPECT_NEAR(at.x, pointer.x, 0.5f);
  EXPECT_NEAR(at.y, pointer.y, 0.5f);

  // The legend covers (900, 700), so the same pointer now counts as off the plan though still
  // inside the canvas.
  screen.legend_rect = ui::Rect{850, 650, 1000, 800};
  refresh_by_wall_pointer(screen, canvas_rect, pointer, false, false);
  EXPECT_FALSE(screen.by_wall->pointer);
  // Taken again, because the earlier preview was made with the pointer in place.
  preview = commands::by_wall_preview(screen);
  ASSERT_TRUE(preview);
  // The first wall ended at -1000 + 960 = -40; the next goes down, which lowers y in the snap
  // frame.
  const ScreenPoint last = corner_on_screen(screen, {-40, 2000});
  const ScreenPoint end = corner_on_screen(screen, {-40, 2000 - 960});
  at = preview_label_spot(canvas, screen, *preview);
  EXPECT_FLOAT_EQ(at.x, (last.x + end.x) / 2);
  EXPECT_FLOAT_EQ(at.y, (last.y + end.y) / 2);
}

// A click takes the place of what was typed before it.
TEST(ByWallPane, AClickDropsTheTypedLengthAndTheAngledEntry) {
  screen::JobScreen screen = drawing_screen();
  screen.by_wall->typed_length = "3";
  // Both kinds of typed entry are filled in, so the click has two things to clear.
  screen.by_wall->angled_entry = plan::walls::AngledEntry{};
  screen.by_wall->angled_entry->across_text = "3";
  commands::RecordingHost host;
  const PlanPoint spot = plan::snap::from_snap_frame(screen.editor->plan.centre, {-1000, 2000});
  by_wall_pane_click(screen, host, {spot.x, spot.y, 0});
  ASSERT_TRUE(screen.by_wall->drawing);
  EXPECT_TRUE(screen.by_wall->typed_length.empty());
  EXPECT_FALSE(screen.by_wall->angled_entry);
}

// The pane keeps the snapping set fresh for every edit of the plan, while
// the room being drawn goes on checking against the rooms it started with.
TEST(ByWallPane, TheSnappingSetFollowsThePlanAndTheDrawingKeepsItsCopy) {
  screen::JobScreen screen = drawn({-1000, 2000}, {{960, 0}});
  commands::RecordingHost host;
  serve_draw_by_wall(screen, host, nullptr, nullptr, std::nullopt, false, false);
  // Later compared as a handle: equal means the set was reused, unequal that it was built anew.
  const screen::SharedSnapSet first = screen.by_wall->snaps;
  ASSERT_TRUE(first);
  const std::vector<plan::snap::SnapRoom> copy = screen.by_wall->drawing->snap_rooms;
  serve_draw_by_wall(screen, host, nullptr, nullptr, std::nullopt, false, false);
  EXPECT_EQ(screen.by_wall->snaps, first);

  screen.editor->plan.groups.pop_back();
  // The groups were changed directly, so the count has to be raised by hand for the pane to see an
  // edit.
  ++screen.editor->change_count;
  serve_draw_by_wall(screen, host, nullptr, nullptr, std::nullopt, false, false);
  ASSERT_NE(screen.by_wall->snaps, first);
  // Taking off the last group removes one entry from the set.
  EXPECT_EQ(screen.by_wall->snaps->size(), first->size() - 1);
  EXPECT_EQ(screen.by_wall->drawing->snap_rooms, copy);
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The closing guide stays dashed 3 on, 6 off however far it runs past the
// canvas: zoomed in, each dash on the canvas lies where the whole line
// from the last corner would have it.
TEST(ByWallPane, TheClosingGuideIsDashedAtAnyZoom) {
  const ui::Theme theme;
  const ui::ThemeColors& colors = theme.colors(ui::ThemeKind::light);
  // The guide is about 268 points long at the first scale, some 30 dashes, and about 68,700 at the
  // second, over 7,600 if all of them were stroked.
  for (const float scale : {0.25f, 64.0f}) {
    SCOPED_TRACE(scale);
    screen::JobScreen screen = drawn({0, 0}, {{960, 0}, {0, 480}});
    screen.view.scale = scale;
    // The start at the canvas's middle.
    const PlanPoint start = plan::snap::from_snap_frame(screen.editor->plan.centre, {0, 0});
    // The canvas begins at (0, 0), so no left or top enters the sums.
    screen.view.offset = {500 - scale * static_cast<float>(start.x),
                          400 - scale * static_cast<float>(start.y)};
    RecordingPainter painter;
    const CanvasPainter canvas{screen.view, painter, theme, colors, canvas_rect};
    paint_by_wall_drawing(canvas, screen, nullptr);
    const ScreenPoint from = corner_on_screen(screen, {960, -480});
    const ScreenPoint to = corner_on_screen(screen, {0, 0});
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    int dashes = 0;
    for (const PaintedShape& line : painter.of_kind(PaintedShape::Kind::line)) {
      if (line.color != colors.accent || line.width != 1.5f) continue;
      ++dashes;
      const ScreenPoint a = line.points[0];
      const ScreenPoint b = line.points[1];
      EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 3.01f);
      const float along = std::hypot(a.x - from.x, a.y - from.y);
      // A dash begins every 3 + 6 = 9 points from the last corner. Rounding can put a start just
      // short of a multiple, such as a phase of 8.98, so the distance to the nearer multiple is
      // what counts.
      const float phase = std::fmod(along, 9.0f);
      EXPECT_LT(std::min(phase, 9 - phase), 0.05f) << along;
      EXPECT_LE(along, length + 0.05f);
    }
    EXPECT_GT(dashes, 10);
    // Only what can show is stroked.
    EXPECT_LT(dashes, 200);
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
