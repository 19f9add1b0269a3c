#include "report/pdf/pages/plan_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "fake_renderer.hpp"
#include "plan/rooms/place_group.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

using test::CountingRenderer;

// Makes a group of one room, with the same key as section and source id. The bounds are recomputed
// last because they depend on the room just added.
plan::PlanGroup group_of(std::string key, plan::PlanRoom room, plan::PlanGroupKind kind) {
  plan::PlanGroup g;
  g.section_id = key;
  g.source_id = key;
  g.kind = kind;
  g.start_hidden = true;
  g.rooms.push_back(std::move(room));
  plan::recompute_group_bounds(g);
  return g;
}

// Leaves a gap of one side between neighbours, so n rooms span (2n - 1) sides: two rooms of 10
// feet lie at 0 to 10 and 20 to 30 feet, 30 feet in all.
plan::Plan rooms_in_a_line(std::size_t n, units::Length side, plan::PlanGroupKind kind) {
  plan::Plan p;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string id = "r" + std::to_string(i);
    const auto x = static_cast<units::Length>(i) * 2 * side;
    p.groups.push_back(group_of(id, fixtures::rect_room(id, id, x, 0, side, side), kind));
  }
  return p;
}

TEST(PlanPageBuilder, EveryDrawingOnceAndTheChosenOneFromTheCache) {
  const CountingRenderer renderer;
  const job::Job job;
  // Drawn groups cannot move: the three variants are equal and share entries.
  const plan::Plan plan = rooms_in_a_line(2, 10 * ft, plan::PlanGroupKind::drawn);
  const PlanPageSpec spec = make_plan_page_spec(test::page_context(), job, plan, 0, {},
                                                std::nullopt, std::nullopt, renderer);
  const std::set<std::tuple<std::size_t, std::int64_t, std::int64_t>> distinct(
      renderer.asked.begin(), renderer.asked.end());
  // A set drops repeats, so equal sizes mean that no request was made twice, neither while trying
  // scales nor when the chosen drawing was fetched.
  EXPECT_EQ(distinct.size(), renderer.asked.size());
  // 30 feet across on a page 744 wide: 1 inch to 36 inches, drawn once.
  EXPECT_EQ(spec.scale.scale, (Scale{PerInch{36}}));
  // The last two numbers are the chosen scale as a ratio: 96 over 16 × 36 = 576. Exactly one
  // request at that ratio shows that the final drawing was reused.
  EXPECT_EQ(std::ranges::count(renderer.asked,
                               std::tuple<std::size_t, std::int64_t, std::int64_t>{2, 96, 16 * 36}),
            1);
  EXPECT_EQ(spec.running_numbers_left, 3u);
  EXPECT_EQ(spec.items.size(), 2u);
  // The drawing's centre on the drawing area's centre.
  const float cx = spec.transform.offset_x + spec.transform.scale * (0 + 30 * ft) / 2;
  EXPECT_NEAR(cx, spec.layout.drawing_x + spec.layout.drawing_width / 2, 0.01);
}

TEST(PlanPageBuilder, NoCornersCentresTheOrigin) {
  const CountingRenderer renderer;
  const PlanPageSpec spec = make_plan_page_spec(test::page_context(), job::Job{}, plan::Plan{}, 0,
                                                {}, std::nullopt, std::nullopt, renderer);
  // With no rooms there are no bounds to centre, so the plan's origin itself goes to the middle of
  // the drawing area, on both axes.
  EXPECT_FLOAT_EQ(spec.transform.offset_x, spec.layout.drawing_x + spec.layout.drawing_width / 2);
  EXPECT_FLOAT_EQ(spec.transform.offset_y, spec.layout.drawing_y + spec.layout.drawing_height / 2);
}

TEST(PlanPageBuilder, PatternLinesAfterTheLeadingRun) {
  const CountingRenderer renderer;
  const plan::Plan plan = rooms_in_a_line(1, 10 * ft, plan::PlanGroupKind::drawn);
  PatternRoom room;
  room.room = "r0";
  room.outline = plan.groups[0].rooms[0].outline;
  room.length_repeat = 384;
  // One line across the room at the first repeat, 384 units in from the left edge.
  room.length_lines = {{{384, 0}, {384, 10 * ft}}};
  const PlanPageSpec spec = make_plan_page_spec(test::page_context(), job::Job{}, plan, 0, {},
                                                std::nullopt, PatternPlan{room}, renderer);
  // The renderer's item for the one room comes first and the pattern line is added behind it. The
  // size is asserted because items[1] is read next.
  ASSERT_EQ(spec.items.size(), 2u);
  const auto* line = std::get_if<plan::draw::LineItem>(&spec.items[1]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->draw_class, plan::draw::class_over_floor);
}

TEST(PlanPageSet, NotesOnePageAndSplit) {
  CountingRenderer renderer;
  // Makes the renderer report one filled-in number, which is what the note about left-out numbers
  // depends on.
  renderer.filled = 1;
  const job::Job job;
  const plan::Plan small = rooms_in_a_line(1, 10 * ft, plan::PlanGroupKind::drawn);
  auto pages = plan_page_set(test::page_context(), job, small, 0, std::nullopt, renderer);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].layout.notes.back(),
            "Numbers filled in on screen are left off: they weren't measured.");
  EXPECT_TRUE(pages[0].totals.has_value());
  // Same plan and same filled-in count, but with 1 instead of 0 as the fourth argument the note
  // must not be the last one. The empty check comes first because back() needs at least one note.
  pages = plan_page_set(test::page_context(), job, small, 1, std::nullopt, renderer);
  EXPECT_TRUE(pages[0].layout.notes.empty() ||
              pages[0].layout.notes.back() !=
                  "Numbers filled in on screen are left off: they weren't measured.");
  // Two huge rooms far apart that cannot move: never split.
  const plan::Plan fixed = rooms_in_a_line(2, 400 * ft, plan::PlanGroupKind::drawn);
  EXPECT_EQ(plan_page_set(test::page_context(), job, fixed, 1, std::nullopt, renderer).size(), 1u);
  // The same rooms, free to move: each on its own page reads better.
  const plan::Plan free = rooms_in_a_line(2, 400 * ft, plan::PlanGroupKind::unplaced);
  pages = plan_page_set(test::page_context(), job, free, 1, std::nullopt, renderer);
  ASSERT_EQ(pages.size(), 2u);
  // After a split only the last page carries the totals table, with the rows of both rooms, and
  // the first page's closing note sends the reader there. Each page's own plan holds just the
  // groups drawn on it.
  EXPECT_FALSE(pages[0].totals.has_value());
  EXPECT_EQ(pages[0].layout.notes.back(), "Rooms, SF and perimeters: on room plan 2 of 2.");
  ASSERT_TRUE(pages[1].totals.has_value());
  EXPECT_EQ(pages[1].totals->rows.size(), 2u);
  EXPECT_EQ(pages[0].plan.groups.size(), 1u);
}

TEST(PlanPageSet, ScaleMeasure) {
  EXPECT_EQ(scale_measure(PerInch{121}), 121);
  // An eighth of an inch to the foot is 12 × 8 / 1 = 96 inches to the inch, the same measure
  // PerInch uses, so the two kinds can be compared. A zero numerator would divide by zero and
  // gives no value; a drawing not to scale gets the largest number, so no real scale measures
  // coarser.
  EXPECT_EQ(scale_measure(PerFoot{1, 8}), 96);
  EXPECT_EQ(scale_measure(PerFoot{0, 8}), std::nullopt);
  EXPECT_EQ(scale_measure(NotToScale{}), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace plyfold::report::pdf

#include "plan/draw/basics/scale.hpp"
#include "report/pdf/pages/paper_renderer.hpp"

namespace plyfold::report::pdf {
namespace {

// Both groups hold marks with the same ids, "a" and "b", so an id alone does not tell which mark
// is meant; it takes the section id as well. The section ids are renamed here while the source ids
// stay "r0" and "r1", which makes a lookup by the wrong one fail.
plan::Plan plan_with_marks() {
  plan::Plan p = rooms_in_a_line(2, 10 * ft, plan::PlanGroupKind::placed);
  p.groups[0].section_id = "A";
  p.groups[1].section_id = "B";
  for (plan::PlanGroup& g : p.groups) {
    for (const char* id : {"a", "b"}) {
      plan::PlanMark m;
      m.id = id;
      g.marks.push_back(m);
    }
  }
  return p;
}

// Packs the indexes the way the subject code lays them out: group, room, mark for a mark inside a
// room, and group, mark for the others. The room argument is ignored unless the code is
// subject_room_mark.
plan::draw::LabelItem mark_label(std::uint8_t code, std::uint64_t group, std::uint64_t room,
                                 std::uint64_t mark) {
  plan::draw::LabelItem l;
  l.subject.code = code;
  l.subject.payload[0] = group;
  if (code == plan::draw::subject_room_mark) {
    l.subject.payload[1] = room;
    l.subject.payload[2] = mark;
  } else {
    l.subject.payload[1] = mark;
  }
  return l;
}

TEST(ListedMarks, OnlyListedMeasuredMarksStay) {
  const plan::Plan plan = plan_with_marks();
  // Crossed on purpose: "b" counts in A and "a" in B, so matching by id only would keep all four
  // marks.
  const std::vector<ListedMark> listed = {{"A", "b"}, {"B", "a"}};
  using namespace plan::draw;
  LabelItem room_name;
  room_name.subject.code = subject_room_name;
  const DrawList list = {
      mark_label(subject_mark, 0, 0, 0),       // A a: not listed
      mark_label(subject_mark, 0, 0, 1),       // A b: listed
      mark_label(subject_room_mark, 1, 0, 0),  // B a through its room: listed
      mark_label(subject_room_mark, 1, 3, 1),  // B b: not listed
      mark_label(subject_mark, 7, 0, 0),       // no such group
      mark_label(subject_zero_mark, 0, 0, 0),  // a zero mark: no id
      RingItem{{0, 0}, 5},
      LineItem{{0, 0}, {1, 1}, class_start_arms, 0},
      LineItem{{0, 0}, {1, 1}, class_wall_face, 0},
      FillItem{{{0, 0}, {1, 0}, {1, 1}}, class_carpet_floor, 0},
      room_name,
  };
  const DrawList kept = keep_listed_marks(list, plan, listed);
  // Besides the two listed marks, the wall line, the floor fill and the room name stay, in their
  // old order. The ring and the start arms go, as do the labels whose group or id can't be found.
  const DrawList want = {list[1], list[2], list[8], list[9], list[10]};
  EXPECT_EQ(kept, want);
  EXPECT_TRUE(mark_id_listed(plan, listed, list[1]));
  EXPECT_FALSE(mark_id_listed(plan, listed, list[0]));
  // The ring has no mark subject to look up, so the answer is false.
  EXPECT_FALSE(mark_id_listed(plan, listed, list[6]));
}

// The plan renderer's own counting, through the real paper drawing.
class RecordingRenderer final : public PaperPlanRenderer {
 public:
  explicit RecordingRenderer(const PaperContext& paper) : real_(paper) {}
  RenderedPlan draw(const plan::Plan& plan, std::uint8_t labels, std::int64_t a,
                    std::int64_t b) const override {
    // Draws first and then keeps a copy of the items next to the ratio asked for, so the page's
    // own list can later be compared with what was really drawn.
    RenderedPlan r = real_.draw(plan, labels, a, b);
    drawn.push_back({a, b, r.items});
    return r;
  }
  std::uint64_t filled_in_number_count(const plan::Plan& plan) const override {
    return real_.filled_in_number_count(plan);
  }
  struct Drawn {
    std::int64_t a;
    std::int64_t b;
    plan::draw::DrawList items;
  };
  // Mutable because draw is const in the interface but has to add to this list.
  mutable std::vector<Drawn> drawn;

 private:
  PlanPageRenderer real_;
};

TEST(PlanPageSpec, RealRendererDrawingIsTheCachedOne) {
  const RecordingRenderer renderer(test::paper_context());
  const plan::Plan plan = rooms_in_a_line(3, 12 * ft, plan::PlanGroupKind::drawn);
  const PlanPageSpec spec = make_plan_page_spec(test::page_context(), job::Job{}, plan, 1, {},
                                                std::nullopt, std::nullopt, renderer);
  ASSERT_FALSE(spec.items.empty());
  // Turns the page's chosen scale back into the ratio the renderer was called with, which is the
  // key for finding its drawing among the recorded ones.
  const auto [a, b] =
      scale_ratio(ScaleFound{spec.scale.scale, spec.scale.fitted, choice_arrangement(spec.scale)});
  std::size_t at_chosen = 0;
  for (const RecordingRenderer::Drawn& d : renderer.drawn) {
    if (d.a != a || d.b != b) continue;
    ++at_chosen;
    EXPECT_EQ(d.items, spec.items);
  }
  EXPECT_EQ(at_chosen, 1u) << "drawn once, then taken from the cache";
  // Measured at the same ratio, the drawing must fit the area the layout set aside; the width
  // above zero rules out an empty drawing that would fit anywhere.
  const plan::draw::DrawSize extent = plan::draw::drawing_extent(spec.items, {a, b});
  EXPECT_LE(extent.width, static_cast<std::int64_t>(spec.layout.drawing_width));
  EXPECT_LE(extent.height, static_cast<std::int64_t>(spec.layout.drawing_height));
  EXPECT_GT(extent.width, 0);
}

}  // namespace
}  // namespace plyfold::report::pdf
