// The Subfloor tags: the candidate centres, the spot search against walls,
// notches, lock marks and other tags, and the tags painted for the rooms
// that need them, through a recording painter at scale 1 (a plan
// sixteenth is a screen point).
#include "app/canvas/painters/subfloor_tags.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

std::vector<ScreenPoint> box_outline(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

bool box_inside(const TagBox& b, float x0, float y0, float x1, float y1) {
  return b.min_x >= x0 && b.min_y >= y0 && b.max_x <= x1 && b.max_y <= y1;
}

plan::PlanRoom room_of(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                       std::int64_t y1) {
  plan::PlanRoom room;
  room.id = std::move(id);
  room.name = room.id;
  room.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return room;
}

void note_problem(job::Job& job, const std::string& room) {
  if (!job.details) job.details.emplace();
  job::PlacedDetails d;
  d.room = room;
  d.subfloor_problems = {job::SubfloorProblem{}};
  job.details->push_back(d);
}

struct Canvas {
  RecordingPainter painter;
  const ui::Theme& theme = ui::test::built_in_theme();
  CanvasPainter canvas{
      screen::PanZoom{}, painter, theme, theme.colors(ui::ThemeKind::light), {0, 0, 4000, 4000}};
};

TEST(TagCandidates, RowByRowFromTheTopLeftAndBounded) {
  const std::vector<ScreenPoint> c = tag_candidates({0, 0, 100, 60}, 20, 20);
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.front(), (ScreenPoint{18, 18}));
  // Steps of 6 (100 / 40 is under 6): x to 86, y to 46.
  EXPECT_EQ(c.size(), 12u * 5u);
  // Equal distances keep their scan order: (24, 18) before (18, 24).
  EXPECT_EQ(c[1], (ScreenPoint{24, 18}));
  EXPECT_EQ(c[2], (ScreenPoint{18, 24}));
  EXPECT_LE(tag_candidates({0, 0, 1e12f, 1e12f}, 60, 20).size(), most_tag_steps * most_tag_steps);
  // Far out, a step of 6 is under a float's spacing and moves nothing:
  // the loops still end, at 41 a row and 41 rows.
  const std::vector<ScreenPoint> stuck =
      tag_candidates({1e9f, 1e9f, 1e9f + 200, 1e9f + 200}, 18, 18);
  EXPECT_LE(stuck.size(), most_tag_steps * most_tag_steps);
  EXPECT_FALSE(stuck.empty());
}

TEST(FindTagSpot, TheFullTagTheSmallTagOrNone) {
  struct Case {
    float w, h;
    std::vector<ScreenPoint> outline;
    bool found;
  };
  const Case cases[] = {
      {76, 20, box_outline(0, 0, 300, 200), true},
      {76, 20, box_outline(0, 0, 80, 200), false},  // under the tag width + 8
      {18, 18, box_outline(0, 0, 30, 30), true},    // the small tag in 30 × 30
      {18, 18, box_outline(0, 0, 25, 25), false},   // too small even for it
      {18, 18, box_outline(0, 0, 26, 26), false},   // 26: no candidate clears the walls
  };
  for (const Case& c : cases) {
    const auto spot = find_tag_spot(c.outline, c.w, c.h, {});
    EXPECT_EQ(spot.has_value(), c.found) << c.outline[2].x;
    if (spot) {
      EXPECT_TRUE(box_inside(*spot, 2, 2, c.outline[2].x - 2, c.outline[2].y - 2));
    }
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<ScreenPoint> broken = {{0, 0}, {300, 0}, {nan, 200}, {0, 200}};
  EXPECT_FALSE(find_tag_spot(broken, 76, 20, {}));
}

TEST(FindTagSpot, NotInTheNotchOfAnLShapedRoom) {
  // An L: the top-left quarter is cut away, where the first candidates lie.
  const std::vector<ScreenPoint> l = {{150, 0}, {300, 0}, {300, 300},
                                      {0, 300}, {0, 150}, {150, 150}};
  const auto spot = find_tag_spot(l, 76, 20, {});
  ASSERT_TRUE(spot);
  EXPECT_FALSE(spot->max_x < 150 && spot->min_y < 150) << "in the notch";
  EXPECT_FALSE(spot->min_x < 152 && spot->min_y < 152) << "over the notch's walls";
}

TEST(FindTagSpot, ClearOfTakenBoxes) {
  const TagBox lock = lock_mark_box(box_outline(0, 0, 300, 200));
  EXPECT_EQ(lock, (TagBox{10, 10, 22, 25}));
  const auto spot = find_tag_spot(box_outline(0, 0, 300, 200), 76, 20, std::vector{lock});
  ASSERT_TRUE(spot);
  EXPECT_TRUE(spot->min_x > lock.max_x + 4 || spot->min_y > lock.max_y + 4);
  EXPECT_EQ(nearby_taken_boxes({0, 0, 100, 100},
                               std::vector<TagBox>{{103, 0, 120, 10}, {105, 0, 120, 10}}),
            (std::vector<TagBox>{{103, 0, 120, 10}}));
}

TEST(SubfloorTags, TheRoomsThatNeedATagGetOne) {
  job::Job job;
  plan::Plan plan;
  plan.groups.resize(1);
  auto& rooms = plan.groups[0].rooms;
  rooms.push_back(room_of("A", 0, 0, 300, 200));      // problems: a full tag
  rooms.push_back(room_of("B", 300, 0, 600, 200));    // beside it, problems
  rooms.push_back(room_of("C", 0, 300, 300, 500));    // no problems
  rooms.push_back(room_of("D", 400, 300, 700, 500));  // a flight with problems
  rooms.back().stairs = plan::PlanStairs{};
  rooms.push_back(room_of("E", 0, 600, 300, 800));    // a part of merge M
  rooms.push_back(room_of("M", 400, 600, 700, 800));  // the merged room
  rooms.back().merge = plan::MergeComposition{};
  rooms.push_back(room_of("S", 800, 0, 830, 30));    // small: the diamond alone
  rooms.push_back(room_of("L", 0, 900, 300, 1100));  // locked
  rooms.back().locked = true;
  for (const char* id : {"A", "B", "D", "E", "M", "S", "L"}) note_problem(job, id);
  job.merges = std::vector<job::Merge>{{"M", "M", {"E", "X"}, std::nullopt}};

  Canvas c;
  std::vector<TagBox> taken;
  const std::vector<TagBox> tags = subfloor_tags(c.canvas, plan, job, taken);
  ASSERT_EQ(tags.size(), 5u);  // A, B, M, S, L in the rooms' order
  EXPECT_TRUE(box_inside(tags[0], 0, 0, 300, 200));
  EXPECT_TRUE(box_inside(tags[1], 300, 0, 600, 200));
  EXPECT_GE(tags[1].min_x, tags[0].max_x + 4);
  EXPECT_TRUE(box_inside(tags[2], 400, 600, 700, 800));
  EXPECT_EQ(tags[3].max_x - tags[3].min_x, small_tag_side);
  const TagBox lock{10, 910, 22, 925};
  EXPECT_TRUE(tags[4].min_x > lock.max_x + 4 || tags[4].min_y > lock.max_y + 4);
  EXPECT_EQ(taken.size(), 6u) << "the lock mark and the five tags";

  // The full tag: its diamond 11.5 in, 5.5 about its centre, 1.6 wide in
  // warn-ink; its word 22 in.
  const ui::Color warn = c.canvas.colors.warn_ink;
  std::vector<PaintedShape> diamonds;
  for (const PaintedShape& s : c.painter.of_kind(Kind::polyline))
    if (s.width == 1.6f) diamonds.push_back(s);
  ASSERT_EQ(diamonds.size(), 5u);
  const float mid = (tags[0].min_y + tags[0].max_y) / 2;
  EXPECT_EQ(diamonds[0].points[0], (ScreenPoint{tags[0].min_x + 11.5f, mid - 5.5f}));
  EXPECT_EQ(diamonds[0].points[1], (ScreenPoint{tags[0].min_x + 17.0f, mid}));
  EXPECT_EQ(diamonds[0].color, warn);
  const std::vector<PaintedShape> words = c.painter.of_kind(Kind::text);
  ASSERT_EQ(words.size(), 4u) << "the small tag has no word";
  EXPECT_EQ(words[0].text.layout.sections.front().text, "Subfloor");
  EXPECT_EQ(words[0].points[0].x, tags[0].min_x + 22);
  EXPECT_EQ(tags[0].max_x - tags[0].min_x, 6.0f * 8 + 28);
}

TEST(SubfloorTags, ZoomingOutShrinksThenDropsTheTag) {
  job::Job job;
  note_problem(job, "A");
  plan::Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.push_back(room_of("A", 0, 0, 1600, 1000));
  std::vector<float> widths;
  for (const float scale : {1.0f, 0.04f, 0.01f}) {
    Canvas c;
    c.canvas.view.scale = scale;
    std::vector<TagBox> taken;
    const std::vector<TagBox> tags = subfloor_tags(c.canvas, plan, job, taken);
    widths.push_back(tags.empty() ? 0 : tags[0].max_x - tags[0].min_x);
  }
  EXPECT_EQ(widths, (std::vector<float>{76, 18, 0}));
}

}  // namespace
}  // namespace plyfold::app::canvas
