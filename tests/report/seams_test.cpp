#include "report/seams.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fake_measurer.hpp"
#include "geom/boolean.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report {
namespace {

using fixtures::ft;
using fixtures::rect;
using geom::PlanBox;
using geom::PlanPoint;
using test::fake_params;

SeamCutView cut_at(std::string name, units::Length x0, units::Length y0, units::Length x1,
                   units::Length y1) {
  return SeamCutView{std::move(name),
                     rect(x0, y0, x1, y1),
                     PlanPoint{(x0 + x1) / 2, (y0 + y1) / 2},
                     x1 - x0,
                     y1 - y0,
                     "W x L"};
}

// A 12' x 10' room with one seam at 7'6", in two pieces.
struct OneSeamRoom {
  plan::Plan plan = fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  SeamInputs inputs;
  OneSeamRoom() {
    SeamRoomView room;
    room.present = true;
    room.name = "Living";
    room.cuts = {cut_at("1.1", 0, 0, 12 * ft, 7 * ft + 96),
                 cut_at("1.2", 0, 7 * ft + 96, 12 * ft, 10 * ft)};
    room.seams = {layout::SeamLine{0, 7 * ft + 96, 12 * ft, 7 * ft + 96}};
    inputs.rooms = {room};
  }
};

std::vector<std::string> lines_of(const LabelCandidate& c) {
  std::vector<std::string> out;
  for (const LabelLine& l : c) out.push_back(l.text);
  return out;
}

TEST(Seams, FigureSizeSteps) {
  EXPECT_EQ(label_size_steps(2100, 1300),
            (std::vector<std::int64_t>{2100, 1890, 1680, 1512, 1386, 1302}));
  EXPECT_EQ(label_size_steps(1000, 900), (std::vector<std::int64_t>{1000, 900}));
  EXPECT_EQ(label_size_steps(500, 900), (std::vector<std::int64_t>{900}));
}

TEST(Seams, CandidateOrders) {
  const SeamLabelOptions options{true, 2100, 1300};
  const auto figure =
      figure_label_choices(fake_params, options, "12'6", "1.1 Den", "1.1", "9 x 12");
  ASSERT_EQ(figure.size(), 48u);
  const std::int64_t percents[] = {100, 90, 80, 70};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(figure[i][0].style.size, 2100) << i;
    EXPECT_EQ(figure[i][1].text, i < 4 ? "1.1 Den" : "1.1") << i;
    const std::int64_t p = percents[i % 4];
    EXPECT_EQ(figure[i][1].style.size,
              plan::draw::size_at_scale_percent(paper_seam_sizes.name, 1, 1, p));
    EXPECT_EQ(figure[i][2].style.size,
              plan::draw::size_at_scale_percent(paper_seam_sizes.size, 1, 1, p));
    EXPECT_EQ(figure[i][0].style.flag, 1);
    EXPECT_EQ(figure[i][1].style.style, 1);
  }
  EXPECT_EQ(figure[8][0].style.size, 1890);
  const auto from =
      from_cut_label_choices(fake_params, "1.1 Den", "1.1", "9 x 12", "from the 12'6 cut");
  ASSERT_EQ(from.size(), 8u);
  EXPECT_EQ(lines_of(from[0]),
            (std::vector<std::string>{"1.1 Den", "9 x 12", "from the 12'6 cut"}));
  EXPECT_EQ(from[0][2].style.size,
            plan::draw::size_at_scale_percent(paper_seam_sizes.size, 1, 1, 85));
  EXPECT_EQ(from[3][2].style.size,
            plan::draw::size_at_scale_percent(paper_seam_sizes.size, 1, 1, 59));
  EXPECT_EQ(from[0][2].style.style, 3);
  EXPECT_EQ(from[4][0].text, "1.1");
  const auto plain = plain_label_choices(fake_params, "1.1 Den", "1.1", "9 x 12");
  ASSERT_EQ(plain.size(), 12u);
  EXPECT_EQ(lines_of(plain[3]), (std::vector<std::string>{"1.1 Den", "9 x 12"}));
  EXPECT_EQ(lines_of(plain[4]), (std::vector<std::string>{"1.1", "9 x 12"}));
  EXPECT_EQ(lines_of(plain[11]), (std::vector<std::string>{"1.1"}));
}

TEST(Seams, InputsFromLayoutAndEndLookup) {
  layout::CarpetLayout l;
  layout::LaidRoom room = fixtures::laid_room("r", "Den", {fixtures::piece("1.1", 2304, 1920)});
  room.room_ref = plan::RoomRef{2, 1};
  room.lay = 1;
  room.seams = {layout::SeamLine{0, 1, 2, 3}};
  layout::NarrowStrip strip;
  strip.start = 100;
  strip.length = 50;
  room.narrow_strips = {strip};
  l.rooms = {fixtures::laid_room("x", "Off plan", {}), room};
  l.cuts = {fixtures::roll_cut(0, 1920, {{1, 0, 0, 0, 1}}), fixtures::roll_cut(1920, 100, {})};
  const SeamInputs in = seam_inputs_from_layout(l);
  ASSERT_EQ(in.rooms.size(), 2u);
  EXPECT_FALSE(in.rooms[0].present);
  const SeamRoomView& v = in.rooms[1];
  EXPECT_TRUE(v.present);
  EXPECT_EQ(v.group, 2u);
  EXPECT_EQ(v.room, 1u);
  EXPECT_EQ(v.name, "Den");
  EXPECT_EQ(v.lay, 1);
  ASSERT_EQ(v.cuts.size(), 1u);
  EXPECT_EQ(v.cuts[0].name, "1.1");
  EXPECT_EQ(v.cuts[0].size_text, layout::cut_size_text(room.pieces[0]));
  EXPECT_EQ(v.fills, (std::vector<SeamFillView>{{100, 150}}));
  EXPECT_EQ(v.seams, room.seams);
  EXPECT_EQ(in.roll_cuts, l.cuts);
  EXPECT_EQ(seam_end_lookup(l.cuts, 1, 0), (SeamEnd{0, 1}));
  EXPECT_EQ(seam_end_lookup(l.cuts, 1, 1), std::nullopt);
  EXPECT_EQ(seam_offset_text(l.cuts[0]), "10'0");
}

TEST(Seams, LabelsThatFitLeaveNoLeaders) {
  const OneSeamRoom f;
  const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {}, {});
  EXPECT_TRUE(d.leaders.empty());
  EXPECT_TRUE(d.unplaced.empty());
  ASSERT_EQ(d.labels.size(), 2u);
  EXPECT_EQ(d.labels[0].lines, (std::vector<std::string>{"1.1 Living", "W x L"}));
  EXPECT_EQ(d.labels[1].lines, (std::vector<std::string>{"1.2", "W x L"}));
  EXPECT_FALSE(d.labels[0].moved);
  // The lay arrow goes with the largest piece, under its label.
  ASSERT_EQ(d.lay_arrows.size(), 1u);
  EXPECT_GT(d.lay_arrows[0].a.y, d.labels[0].box.max_y);
  EXPECT_LT(d.lay_arrows[0].a.y, 7 * ft + 96);
  // The seam measured to the nearer wall, a quarter along: 2'6 to the
  // wall at 10', its text turned along the line.
  ASSERT_EQ(d.items.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(std::get<plan::draw::LabelItem>(d.items[i]).ink, label_line_class);
  }
  const auto& dim = std::get<plan::draw::LabelItem>(d.items[4]);
  EXPECT_EQ(dim.ink, dimension_text_class);
  EXPECT_EQ(dim.text, "2'6");
  EXPECT_EQ(dim.turned, 1);
  ASSERT_EQ(d.dimension_lines.size(), 1u);
  EXPECT_EQ(d.dimension_lines[0], (SeamSegment{{3 * ft, 7 * ft + 96}, {3 * ft, 10 * ft}}));
  EXPECT_EQ(draw_seams(f.plan, f.inputs, fake_params, {}, {}), d);
}

TEST(Seams, TiedLargestPiecesArrowTheLater) {
  OneSeamRoom f;
  f.inputs.rooms[0].cuts = {cut_at("1.1", 0, 0, 12 * ft, 5 * ft),
                            cut_at("1.2", 0, 5 * ft, 12 * ft, 10 * ft)};
  const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {}, {});
  ASSERT_EQ(d.lay_arrows.size(), 1u);
  EXPECT_GT(d.lay_arrows[0].a.y, 5 * ft);
}

TEST(Seams, LabelWithoutRoomForItsArrow) {
  OneSeamRoom f;
  // Just the label's box (60 x 24 about the centre) and a little more.
  const PlanPoint c{1000, 1000};
  SeamCutView tight{"1.1", rect(c.x - 40, c.y - 20, c.x + 40, c.y + 20), c, 600, 600, "W x L"};
  f.inputs.rooms[0].cuts = {tight};
  const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {}, {});
  ASSERT_EQ(d.labels.size(), 1u);
  EXPECT_EQ(d.labels[0].box, (PlanBox{c.x - 30, c.y - 12, c.x + 30, c.y + 12}));
  EXPECT_TRUE(d.lay_arrows.empty());
}

TEST(Seams, MovedLabelWithNoPlace) {
  OneSeamRoom f;
  const PlanPoint c{1000, 1000};
  f.inputs.rooms[0].cuts = {
      SeamCutView{"1.1", rect(c.x - 5, c.y - 5, c.x + 5, c.y + 5), c, 10, 10, "W x L"}};
  f.inputs.roll_cuts = {fixtures::roll_cut(0, 10 * ft, {{0, 0, 0, 0, 0}})};
  const std::vector<PlanBox> everywhere = {{-100000, -100000, 100000, 100000}};
  const SeamDrawing on = draw_seams(f.plan, f.inputs, fake_params, {true, 2100, 1300}, everywhere);
  EXPECT_EQ(on.unplaced, (std::vector<std::string>{"1.1 W x L"}));
  EXPECT_TRUE(on.labels.empty());
  const SeamDrawing off = draw_seams(f.plan, f.inputs, fake_params, {}, everywhere);
  EXPECT_TRUE(off.unplaced.empty());
  EXPECT_TRUE(off.labels.empty());
  // With room around it, the label moves out along the spiral with a
  // leader from the piece's anchor.
  const SeamDrawing moved = draw_seams(f.plan, f.inputs, fake_params, {}, {});
  ASSERT_EQ(moved.labels.size(), 1u);
  EXPECT_TRUE(moved.labels[0].moved);
  ASSERT_EQ(moved.leaders.size(), 1u);
  EXPECT_EQ(moved.leaders[0].a, c);
}

// A label with no place anywhere: its size text is listed, with the
// from-cut text in brackets for a piece cut from another's waste; a piece
// with a figure then gets its figure alone at its anchor when that fits
// inside the piece and over no taken box.
TEST(Seams, UnplacedTextsAndTheFigureAlone) {
  OneSeamRoom f;
  // A long, low piece: too low for any three-line label, high enough for
  // the figure alone; everything around it is taken, and every spiral
  // place over the piece itself is refused.
  f.inputs.rooms[0].cuts = {
      SeamCutView{"1.1", rect(0, 0, 2000, 30), PlanPoint{1000, 15}, 30, 2000, "W x L"}};
  const std::vector<PlanBox> around = {{-10000, -10000, 10000, 0},
                                       {-10000, 30, 10000, 10000},
                                       {-10000, 0, 0, 30},
                                       {2000, 0, 10000, 30}};
  struct Case {
    std::uint8_t kind_byte;
    std::vector<std::string> unplaced;
    std::vector<PieceLabel> labels;
  };
  const PieceLabel figure_alone{
      "1.1", {"10'0"}, rect(0, 0, 2000, 30), 0, 0, PlanBox{988, 9, 1012, 21}, false};
  const Case cases[] = {
      {0, {"1.1 W x L"}, {figure_alone}},
      {1, {"1.1 W x L (from the 10'0 cut)"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind_byte));
    f.inputs.roll_cuts = {fixtures::roll_cut(0, 10 * ft, {{0, 0, 0, 0, c.kind_byte}})};
    const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {true, 2100, 1300}, around);
    EXPECT_EQ(d.unplaced, c.unplaced);
    EXPECT_EQ(d.labels, c.labels);
    EXPECT_TRUE(d.leaders.empty());
  }
}

// A moved label takes the first place of the spiral, ring by ring, the
// eight directions in their order: up first, then clockwise.
TEST(Seams, MovedLabelsWalkTheSpiral) {
  const PlanPoint c{1000, 1000};
  const struct {
    std::vector<PlanBox> keep_clear;
    PlanPoint centre;
  } cases[] = {
      {{}, {1000, 994}},                        // ring 1, up
      {{{990, 960, 1010, 990}}, {1006, 1000}},  // up and up-right blocked: right
      {{{970, 970, 1030, 1030}}, {1000, 958}},  // nothing before ring 7 clears it
  };
  for (const auto& k : cases) {
    OneSeamRoom f;
    f.inputs.rooms[0].cuts = {
        SeamCutView{"1.1", rect(c.x - 5, c.y - 5, c.x + 5, c.y + 5), c, 10, 10, "W x L"}};
    const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {}, k.keep_clear);
    ASSERT_EQ(d.labels.size(), 1u);
    EXPECT_TRUE(d.labels[0].moved);
    // "1.1": 18 x 12 about the centre.
    EXPECT_EQ(d.labels[0].box,
              (PlanBox{k.centre.x - 9, k.centre.y - 6, k.centre.x + 9, k.centre.y + 6}));
    ASSERT_EQ(d.leaders.size(), 1u);
    EXPECT_EQ(d.leaders[0].a, c);
  }
}

// A piece label whose place at its anchor lies over one of the plan's own
// labels (the room's name) stays on its piece, stepped clear of it, and
// is not printed over it; its lay arrow keeps clear too.
TEST(Seams, PieceLabelsStepClearOfThePlansLabels) {
  const OneSeamRoom f;
  const PlanPoint anchor{6 * ft, (7 * ft + 96) / 2};  // (1152, 720)
  const std::vector<PlanBox> room_name = {
      {anchor.x - 40, anchor.y - 20, anchor.x + 40, anchor.y + 20}};
  const SeamDrawing d = draw_seams(f.plan, f.inputs, fake_params, {}, room_name);
  ASSERT_EQ(d.labels.size(), 2u);
  EXPECT_FALSE(d.labels[0].moved);
  EXPECT_TRUE(d.leaders.empty());
  // "1.1 Living" over "W x L", 60 x 24: six steps up is the first place
  // clear of the name.
  EXPECT_EQ(d.labels[0].box, (PlanBox{1122, 672, 1182, 696}));
  EXPECT_TRUE(box_inside_shape(d.labels[0].box, d.labels[0].shape));
  ASSERT_EQ(d.lay_arrows.size(), 1u);
  const PlanBox arrow = box_from_corners(d.lay_arrows[0].a, d.lay_arrows[0].b);
  EXPECT_FALSE(plan::draw::boxes_overlap(arrow, room_name[0]));
  EXPECT_LT(arrow.max_y, d.labels[0].box.min_y) << "over the label, the name being under it";
  // Without the name the label sits on its anchor.
  const SeamDrawing free = draw_seams(f.plan, f.inputs, fake_params, {}, {});
  EXPECT_EQ(free.labels[0].box, (PlanBox{1122, 708, 1182, 732}));
}

// The box tests answer as the clipping library's common area does, for
// every box of a grid over shapes with square corners, a hole, a shape
// touching itself and slanted edges (where the library rounds crossings).
TEST(Seams, BoxTestsMatchTheClippedArea) {
  const std::vector<geom::Shape> shapes = {
      {{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}, {}},
      {{{0, 0}, {120, 0}, {120, 90}, {0, 90}}, {{{30, 20}, {30, 60}, {70, 60}, {70, 20}}}},
      {{{0, 0}, {60, 0}, {60, 60}, {30, 60}, {30, 30}, {0, 30}, {0, 60}, {-30, 60}, {-30, 0}}, {}},
      {{{0, 0}, {97, 0}, {97, 61}, {61, 97}, {0, 97}}, {}},
      {{{0, 0}, {90, 7}, {83, 95}, {-4, 88}}, {{{20, 20}, {25, 60}, {60, 55}}}},
  };
  const auto clipped_area = [](const geom::Shape& shape, const PlanBox& b) {
    const geom::Shape clip{
        {{b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.max_x, b.max_y}, {b.min_x, b.max_y}}, {}};
    const geom::BooleanAnswer common =
        geom::intersect_shapes(std::span(&shape, 1), std::span(&clip, 1));
    base::i128 area = 0;
    for (const geom::Shape& s : common.value()) area += geom::shape_area(s);
    return area;
  };
  int inside = 0;
  int outside = 0;
  for (const geom::Shape& shape : shapes) {
    for (units::Length x0 = -40; x0 <= 120; x0 += 9) {
      for (units::Length y0 = -10; y0 <= 100; y0 += 11) {
        for (const auto& [w, h] : {std::pair{7, 5}, {20, 26}, {33, 9}, {1, 1}, {0, 12}}) {
          const PlanBox box{x0, y0, x0 + w, y0 + h};
          const base::i128 own = 2 * static_cast<base::i128>(w) * h;
          const base::i128 area = clipped_area(shape, box);
          const bool in = own > 0 && area == own;
          EXPECT_EQ(box_inside_shape(box, shape), in) << x0 << "," << y0 << " " << w << "x" << h;
          EXPECT_EQ(shape_overlaps_box(shape, box), own > 0 && area > 0)
              << x0 << "," << y0 << " " << w << "x" << h;
          in ? ++inside : ++outside;
        }
      }
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_GT(outside, 100);
}

TEST(Seams, BoxHelpers) {
  const geom::Shape l_shape{{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}, {}};
  EXPECT_TRUE(box_inside_shape({10, 10, 40, 90}, l_shape));
  EXPECT_FALSE(box_inside_shape({40, 40, 60, 60}, l_shape));
  EXPECT_FALSE(box_inside_shape({10, 10, 10, 40}, l_shape));
  EXPECT_TRUE(shape_overlaps_box(l_shape, {40, 40, 60, 60}));
  EXPECT_FALSE(shape_overlaps_box(l_shape, {60, 60, 90, 90}));
  EXPECT_EQ(box_from_corners({5, 1}, {2, 9}), (PlanBox{2, 1, 5, 9}));
  EXPECT_EQ(items_bounds({}), std::nullopt);
  EXPECT_EQ(collect_plan_walls(OneSeamRoom().plan).size(), 4u);
  // An end on the box, a crossing and a touch at a corner all count.
  const PlanBox box{10, 10, 20, 20};
  const std::pair<SeamSegment, bool> segments[] = {
      {{{20, 15}, {40, 15}}, true}, {{{0, 15}, {40, 15}}, true}, {{{0, 30}, {30, 0}}, true},
      {{{21, 0}, {21, 40}}, false}, {{{0, 0}, {9, 9}}, false},
  };
  for (const auto& [segment, touches] : segments) {
    EXPECT_EQ(segment_touches_box(segment, box), touches);
  }
}

// Each label line measured, both sides scaled up to plan units and halved
// rounding half up; at 2/3, a 3-character line is 18 x 12 units, so 27 x 18
// sixteenths and half sizes 14 and 9.
TEST(Seams, LabelHalfSizes) {
  const SeamDrawParams third{test::fake_measurer, 2, 3, paper_seam_sizes};
  const LabelCandidate lines = {{"abc", {}}, {"a", {}}};
  EXPECT_EQ(seam_label_half_sizes(third, lines),
            (std::vector<plan::draw::HalfSize>{{14, 9}, {5, 9}}));
  EXPECT_EQ(seam_label_half_sizes(fake_params, lines),
            (std::vector<plan::draw::HalfSize>{{9, 6}, {3, 6}}));
  EXPECT_TRUE(seam_label_half_sizes(fake_params, {}).empty());
}

// One column: each centre is the running top plus its half height, the top
// moving on by the full height, saturating at the plan's edge.
TEST(Seams, NotesColumn) {
  const LabelCandidate lines = {{"1.1 Den", {1100, 0, 0, 1}}, {"9 x 12", {900, 1, 0, 0}}};
  const std::vector<plan::draw::HalfSize> halves = {{21, 6}, {18, 7}};
  const std::vector<plan::draw::LabelItem> items = seam_notes_column(lines, halves, 100, 50);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "1.1 Den");
  EXPECT_EQ(items[0].centre, (PlanPoint{100, 56}));
  EXPECT_EQ(items[1].centre, (PlanPoint{100, 69}));
  EXPECT_EQ(items[0].size, 1100);
  EXPECT_EQ(items[0].style, 1);
  EXPECT_EQ(items[1].flag, 1);
  EXPECT_EQ(items[1].half_width, 18);
  EXPECT_EQ(items[1].half_height, 7);
  EXPECT_EQ(items[1].ink, label_line_class);

  constexpr units::Length most = std::numeric_limits<units::Length>::max();
  const std::vector<plan::draw::LabelItem> edge = seam_notes_column(lines, halves, 0, most - 8);
  ASSERT_EQ(edge.size(), 2u);
  EXPECT_EQ(edge[0].centre.y, most - 2);
  EXPECT_EQ(edge[1].centre.y, most);
  // A line without its half sizes is left out.
  EXPECT_EQ(seam_notes_column(lines, std::span(halves).first(1), 0, 0).size(), 1u);
}

// A placed label is that column of its lines' half sizes, centred on the
// anchor.
TEST(Seams, PlacedLabelIsItsNotesColumn) {
  const OneSeamRoom f;
  const LabelCandidate lines = {{"1.1 Living", {1100, 0, 0, 1}}, {"W x L", {900, 1, 0, 0}}};
  const PlanPoint anchor{6 * ft, 3 * ft};
  const std::vector<LabelCandidate> candidates = {lines};
  const auto placed = place_piece_label(fake_params, f.inputs.rooms[0].cuts[0].shape.value(),
                                        collect_plan_walls(f.plan), anchor, candidates);
  ASSERT_TRUE(placed);
  const std::vector<plan::draw::HalfSize> halves = seam_label_half_sizes(fake_params, lines);
  EXPECT_EQ(placed->items, seam_notes_column(lines, halves, anchor.x, anchor.y - 12));
  EXPECT_EQ(placed->last_line_height, 12);
}

// The walls of a closed outline: corner i to corner (i + 1) mod n.
TEST(Seams, RingWalls) {
  const std::vector<PlanPoint> triangle = {{0, 0}, {10, 0}, {0, 10}};
  EXPECT_EQ(ring_walls(triangle),
            (std::vector<SeamSegment>{{{0, 0}, {10, 0}}, {{10, 0}, {0, 10}}, {{0, 10}, {0, 0}}}));
  EXPECT_TRUE(ring_walls({}).empty());
  EXPECT_EQ(collect_plan_walls(OneSeamRoom().plan),
            ring_walls(OneSeamRoom().plan.groups[0].rooms[0].outline));
}

}  // namespace
}  // namespace plyfold::report
