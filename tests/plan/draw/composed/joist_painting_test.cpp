/*
 * Checks the joist symbols drawn on rooms with nailed floors: which rooms get one, how its label
 * is sized, what counts as an obstacle, and what is answered for a room that cannot have one. The
 * painting tests build a plan from short room specs, paint it and read the lines and labels back
 * from the drawing's item list. Found symbols are cached between calls, so their fixture empties
 * the cache before each test. The other tests cover the lists of rooms to ask about and the joist
 * status of a single room in an editor.
 */
#include "plan/draw/composed/joist_painting.hpp"

#include <gtest/gtest.h>

#include <expected>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/fixed_metric_painter.hpp"
#include "plan/draw/basics/joist_cache.hpp"
#include "plan/draw/basics/room_fixtures.hpp"
#include "plan/draw/composed/plan_page.hpp"
#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/rooms/hard_surface.hpp"
#include "plan/snap/joist_status.hpp"

namespace plyfold::plan::draw {
namespace {

using test::FixedMetricPainter;

// The defaults describe a room that gets a symbol, so a spec has to name only the field that takes
// the room out.
struct RoomSpec {
  std::string id;
  units::Length side = 4000;
  EntryJoists joists = job::Joists::y;
  std::uint8_t install = 0;
  bool stairs = false;
};

// Each spec becomes a group with one room, so a spec's place in the list is its group index and
// the room index is 0. The rooms all start at the origin and so lie on top of each other, which
// the test of a later room keeping clear depends on.
Plan plan_of_specs(const std::vector<RoomSpec>& specs) {
  Plan plan;
  for (const RoomSpec& spec : specs) {
    PlanGroup group;
    PlanRoom room = test::room_with_walls(test::origin_rect(spec.side, spec.side));
    room.id = spec.id;
    room.label_point = {spec.side / 2, spec.side / 2};
    if (spec.stairs) room.stairs = PlanStairs{};
    group.rooms.push_back(room);
    plan.groups.push_back(group);
    HardSurfaceEntry entry;
    entry.room_id = spec.id;
    entry.joists = spec.joists;
    entry.install = spec.install;
    plan.hard_surface.push_back(entry);
  }
  return plan;
}

// The pointers lead into the drawing's own list, so they hold only while the drawing lives and its
// items are not changed. They come in list order, which is the order of painting.
std::vector<const LabelItem*> joist_labels(const PlanDrawing& drawing) {
  std::vector<const LabelItem*> labels;
  for (const PlanDrawItem& item : drawing.items) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (label && label->subject.code == subject_joist_text) labels.push_back(label);
  }
  return labels;
}

class PaintJoists : public ::testing::Test {
 protected:
  // The cache outlives a single test. Without this a symbol found by one test could be handed to
  // the next, and the result would depend on the order in which the tests run.
  void SetUp() override { clear_joist_cache<JoistRequest, std::optional<JoistSymbol>>(); }
};

TEST_F(PaintJoists, RoomsThatDoNotQualifyGetNothingAndNothingIsMeasured) {
  // Unknown, not given and no value at all are three different states of the joists, and none of
  // them gives a symbol.
  const std::vector<std::vector<RoomSpec>> cases = {
      {},
      {{.id = "carpet-like", .install = 255}},
      {{.id = "unknown", .joists = job::Joists::unknown},
       {.id = "not given", .joists = joists_not_given},
       {.id = "none", .joists = std::nullopt}},
      {{.id = "stairs", .stairs = true}},
  };
  for (const std::vector<RoomSpec>& specs : cases) {
    // A new painter for each case starts with an empty record of calls, so an empty record
    // afterwards shows that the rooms are sorted out before any text is measured.
    const FixedMetricPainter painter;
    PlanDrawing drawing;
    paint_joists(drawing, plan_of_specs(specs), painter);
    EXPECT_TRUE(drawing.items.empty());
    EXPECT_TRUE(painter.calls.empty());
  }
}

TEST_F(PaintJoists, FourLabelStylesFromTheSmallTextSize) {
  PlanDrawing drawing;
  drawing.options = plan_canvas_options;
  drawing.den = 4;
  const std::vector<TextStyle> styles = joist_label_styles(drawing);
  ASSERT_EQ(styles.size(), 4u);
  // The first style has no size of its own, so the scale does not enter into it. The other three
  // are 100, 85 and 70 percent of the small text size, worked out for a scale of 1 to 4.
  EXPECT_EQ(styles[0], (TextStyle{std::nullopt, 0, 0, 3}));
  const std::int64_t percents[] = {100, 85, 70};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(
        styles[i + 1],
        (TextStyle{size_at_scale_percent(plan_canvas_options.small_text_size, 1, 4, percents[i]), 0,
                   0, 3}));
  }
}

TEST_F(PaintJoists, LabelSizesMeasureTheWordInEachStyleAtTheScale) {
  const FixedMetricPainter painter;
  const std::vector<TextStyle> styles{TextStyle{std::nullopt, 0, 0, 3}, TextStyle{2000, 0, 0, 3}};
  const std::vector<JoistLabelSize> sizes = joists_label_sizes(painter, styles, 1, 2);
  ASSERT_EQ(sizes.size(), 2u);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(sizes[i].style, styles[i]);
    EXPECT_EQ(painter.calls[i].text, "JOISTS");
    // Measuring again for the expected value adds to the painter's calls, but behind the two
    // already recorded, so calls[0] and calls[1] are still the ones made by joists_label_sizes.
    EXPECT_EQ(sizes[i].half, scale_plan_point(painter.measure_text("JOISTS", styles[i]), 1, 2));
  }
  // The two styles must give different sizes; otherwise a mix-up between them would go unnoticed
  // above.
  EXPECT_NE(sizes[0].half, sizes[1].half);
  EXPECT_TRUE(joists_label_sizes(painter, {}, 1, 2).empty());
}

TEST_F(PaintJoists, EachRoomGetsEightLinesAndItsLabel) {
  const FixedMetricPainter painter;
  PlanDrawing drawing;
  drawing.options = plan_canvas_options;
  // The first room is too small for any symbol; the next is still drawn.
  paint_joists(drawing, plan_of_specs({{.id = "tiny", .side = 30}, {.id = "big"}}), painter);
  // The tiny room adds nothing and the big one adds eight lines followed by its label, 9 items in
  // all.
  ASSERT_EQ(drawing.items.size(), 9u);
  for (std::size_t i = 0; i < 8; ++i) {
    const auto* line = std::get_if<LineItem>(&drawing.items[i]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->draw_class, class_joist);
  }
  const std::vector<const LabelItem*> labels = joist_labels(drawing);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, "JOISTS");
  EXPECT_EQ(labels[0]->style, 3);
  EXPECT_EQ(labels[0]->ink, 9);
  EXPECT_EQ(labels[0]->turned, 0);
  // The payload holds the group and then the room. The skipped room still counts, so the big room
  // is group 1, room 0.
  EXPECT_EQ(labels[0]->subject.payload[0], 1u);
  EXPECT_EQ(labels[0]->subject.payload[1], 0u);
  // The four styles are measured once for the whole call; measuring them for each of the two rooms
  // would make eight calls.
  EXPECT_EQ(painter.calls.size(), 4u);
}

TEST_F(PaintJoists, ALaterRoomKeepsClearOfAnEarlierRoomsJoists) {
  const FixedMetricPainter painter;
  PlanDrawing drawing;
  // Two rooms on one floor: the second is laid out around the first.
  paint_joists(drawing, plan_of_specs({{.id = "A"}, {.id = "B"}}), painter);
  const std::vector<const LabelItem*> labels = joist_labels(drawing);
  ASSERT_EQ(labels.size(), 2u);
  std::vector<geom::PlanPoint> first;
  std::vector<geom::PlanPoint> second;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& a = std::get<LineItem>(drawing.items[i]);
    // Each room puts 9 items in the list, eight lines and a label, so the second room's lines
    // start at index 9.
    const auto& b = std::get<LineItem>(drawing.items[i + 9]);
    first.insert(first.end(), {a.a, a.b});
    second.insert(second.end(), {b.a, b.b});
  }
  const auto with_label = [](std::vector<geom::PlanPoint> points, const LabelItem& label) {
    const geom::PlanBox box = box_around(label.centre, label.half_width, label.half_height);
    // Two opposite corners of the label's box are enough for the bounds to take in all of it.
    points.insert(points.end(), {{box.min_x, box.min_y}, {box.max_x, box.max_y}});
    return points_bounds(points);
  };
  const geom::PlanBox a = with_label(first, *labels[0]);
  const geom::PlanBox b = with_label(second, *labels[1]);
  // Both rooms cover the same square, so nothing but the layout keeps the symbols apart. Growing
  // the first by 8 asks for a gap between them, not just that they do not cross.
  EXPECT_FALSE(boxes_overlap(grow_box(a, 8), b));
}

TEST_F(PaintJoists, RoomPlanPagesShowTheJoistsWithOrWithoutWallLengths) {
  const FixedMetricPainter painter;
  const Plan plan = plan_of_specs({{.id = "A"}});
  for (const bool wall_lengths : {false, true}) {
    const PlanDrawing drawing =
        draw_plan_page(plan, wall_lengths, painter, 1, 1, room_plan_page_options);
    EXPECT_EQ(joist_labels(drawing).size(), 1u);
  }
}

// The room with unknown joists is listed, since the install decides here and not the direction.
// The part is left out because the job's merge names it.
TEST(RoomsNeedingJoists, NailedRoomsNotStairsNorMergeParts) {
  Plan plan = plan_of_specs({{.id = "nailed", .joists = job::Joists::unknown},
                             {.id = "floating", .install = 255},
                             {.id = "stairs", .stairs = true},
                             {.id = "part"}});
  job::Job job;
  job::Merge merge;
  merge.id = "M";
  merge.parts = {"part"};
  job.merges = std::vector<job::Merge>{merge};
  const std::vector<JoistQuestion> rooms = rooms_needing_joists(plan, job);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].group, 0u);
  EXPECT_EQ(rooms[0].entry.room_id, "nailed");
  // An empty job has no merges, so the part is listed beside the nailed room. Its joists are
  // already set, which shows that a known direction does not take a room off the list.
  EXPECT_EQ(rooms_needing_joists(plan, job::Job{}).size(), 2u);
}

// The entry list is read as given: the first entry of a room's id decides,
// names match byte for byte, and stairs are the caller's to leave out.
TEST(RoomsWithEntries, TheFirstEntryOfTheIdDecides) {
  // The plan carries entries of its own for all three rooms, yet the row with an empty list gives
  // no rooms: only the list passed in is read.
  const Plan plan = plan_of_specs({{.id = "oak"}, {.id = "elm"}, {.id = "ash", .stairs = true}});
  const auto entry = [](std::string id, std::uint8_t install) {
    HardSurfaceEntry e;
    e.room_id = std::move(id);
    e.install = install;
    return e;
  };
  struct Row {
    std::vector<HardSurfaceEntry> entries;
    std::vector<std::string> rooms;
  };
  const std::vector<Row> rows{
      {{}, {}},
      {{entry("elm", 1), entry("oak", 2)}, {"oak", "elm"}},  // plan order, not list order
      {{entry("oak", hard_surface_none), entry("oak", 1)}, {}},
      {{entry("oak", 1), entry("oak", hard_surface_none)}, {"oak"}},
      {{entry("Oak", 1), entry("oak ", 1)}, {}},
      {{entry("ash", 2)}, {"ash"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> ids;
    for (const JoistQuestion& q : rooms_with_entries(plan, nullptr, row.entries)) {
      ids.push_back(q.entry.room_id);
    }
    EXPECT_EQ(ids, row.rooms);
  }
}

// A plan editor over plan_of's rooms: "oak" laid with a boxed product
// installed as given, "rug" with carpet.
PlanEditor joist_editor(std::optional<job::Install> oak_install, bool with_layout) {
  PlanEditor editor;
  editor.plan = plan_of_specs({{.id = "oak"},
                               {.id = "rug"},
                               {.id = "stairs", .stairs = true},
                               {.id = "part"},
                               {.id = "merged"}});
  // Index 4 is the place of "merged" in the specs above and has to follow if that list changes.
  editor.plan.groups[4].rooms[0].merge = MergeComposition{};
  job::Merge merge;
  merge.id = "merged";
  merge.parts = {"part"};
  editor.job.merges = std::vector<job::Merge>{merge};
  // Without a layout no room has a product, so there is no install to go by and even "oak" is
  // refused as not nailed.
  if (!with_layout) return editor;
  job::Layout layout;
  job::Product boxed;
  boxed.name = "Oak";
  boxed.kind = job::ProductKind::boxed;
  boxed.install = oak_install;
  job::Product roll;
  roll.name = "Plush";
  layout.products = {boxed, roll};
  // The part and the merged room get the same product as "oak", so a different answer for the part
  // can come only from the merge. The stairs get no entry.
  for (const char* room : {"oak", "part", "merged"}) {
    job::RoomLayout entry;
    entry.room = room;
    entry.product = "Oak";
    layout.rooms.push_back(entry);
  }
  job::RoomLayout rug;
  rug.room = "rug";
  rug.product = "Plush";
  layout.rooms.push_back(rug);
  editor.job.layout = layout;
  return editor;
}

TEST(RoomJoistStatus, InstallOrRefusalCode) {
  using Status = std::expected<job::Install, RefusalCode>;
  const auto refused = [](RefusalCode code) { return Status(std::unexpected(code)); };
  struct Case {
    std::optional<job::Install> install;
    bool with_layout;
    std::string room;
    Status want;
  };
  // The rows also fix which reason wins. The part has a nailed product but is refused as a part of
  // a merge, and the stairs have no product but are answered with nothing to do, not with not
  // nailed. A room id that is not in the plan gets that same answer.
  const std::vector<Case> cases = {
      {job::Install::nail_down, true, "oak", Status(job::Install::nail_down)},
      {job::Install::staple_down, true, "oak", Status(job::Install::staple_down)},
      {job::Install::floating, true, "oak", refused(RefusalCode::not_nailed)},
      {job::Install::glue_down, true, "oak", refused(RefusalCode::not_nailed)},
      {std::nullopt, true, "oak", refused(RefusalCode::not_nailed)},
      {job::Install::nail_down, true, "rug", refused(RefusalCode::not_nailed)},
      {job::Install::nail_down, false, "oak", refused(RefusalCode::not_nailed)},
      {job::Install::nail_down, true, "stairs", refused(RefusalCode::nothing_to_do)},
      {job::Install::nail_down, true, "nowhere", refused(RefusalCode::nothing_to_do)},
      {job::Install::nail_down, true, "part", refused(RefusalCode::part_of_merge)},
      // The merged room itself is no part.
      {job::Install::nail_down, true, "merged", Status(job::Install::nail_down)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(snap::room_joist_status(joist_editor(c.install, c.with_layout), c.room), c.want);
  }
  // Pins the number behind the code: a new code put ahead of it in the enumeration would shift it
  // and fail here.
  EXPECT_EQ(static_cast<int>(RefusalCode::not_nailed), 24);
}

// A furniture fill counts by its bounds, so the triangle becomes the box 0, 0 to 30, 20. The label
// gives 100 - 10 to 100 + 10 and 50 - 5 to 50 + 5. The floor fill and the plank line are passed
// over, though the floor is the larger shape.
TEST_F(PaintJoists, LabelsAndFurnitureAreObstaclesInListOrder) {
  DrawList list;
  LabelItem label;
  label.centre = {100, 50};
  label.half_width = 10;
  label.half_height = 5;
  list.push_back(FillItem{{{0, 0}, {30, 0}, {30, 20}}, class_furniture, 0});
  list.push_back(FillItem{{{0, 0}, {300, 0}, {300, 200}}, class_hard_floor, 0});
  list.push_back(LineItem{{0, 0}, {9, 9}, class_plank, 0});
  list.push_back(label);
  const std::vector<geom::PlanBox> want = {{0, 0, 30, 20}, {90, 45, 110, 55}};
  EXPECT_EQ(joist_label_obstacles(list), want);
}

}  // namespace
}  // namespace plyfold::plan::draw
