/*
 * Tests how cut plan labels find their place: the free room inside a piece, whether a label fits
 * there, the lines it is made of, and the spot outside for a piece too small to hold it. Most
 * tests call one step with small boxes whose answers can be worked out by hand. The last two run
 * place_deferred_labels on a real page and tell from the page record and the obstacles whether the
 * label went outside or was turned inside.
 */
#include "report/pdf/pages/cut_labels.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

// A plain piece unless fill is set. The flag matters to label_room, which keeps the labels of
// other pieces clear of fill cuts.
CutPiece box_piece(std::string id, units::Length x, units::Length y, units::Length w,
                   units::Length l, bool fill = false) {
  CutPiece p;
  p.id = std::move(id);
  p.room_text = "Room";
  p.x = x;
  p.y = y;
  p.width = w;
  p.length = l;
  p.fill_cut = fill;
  return p;
}

TEST(LabelRoom, FreeRectangleOfGreatestAreaFirstFoundOnATie) {
  // Piece 1.1 is 100 by 100 and the fill cut covers its corner from 60 to 100 across and 0 to 40
  // down. What is left offers 60 x 100 on one side and 100 x 60 on the other. Piece 1.3 starts at
  // 200 and takes nothing away. The result lists the two x values first, then the two y values.
  const std::vector<CutPiece> row = {box_piece("1.1", 0, 0, 100, 100),
                                     box_piece("1.2", 60, 0, 40, 40, true),
                                     box_piece("1.3", 200, 0, 50, 50, true)};
  // Left of the fill cut and below it tie at 6,000: the lower left,
  // then right, wins.
  EXPECT_EQ(label_room(row, row[0]), (LabelRoom{0, 60, 0, 100}));
  // A fill cut is labelled in its own box, whatever overlaps it.
  EXPECT_EQ(label_room(row, row[1]), (LabelRoom{60, 100, 0, 40}));
  // No fill cut overlaps: the whole box; touching is no overlap.
  const std::vector<CutPiece> touching = {box_piece("1.1", 0, 0, 100, 100),
                                          box_piece("1.2", 100, 0, 40, 40, true)};
  EXPECT_EQ(label_room(touching, touching[0]), (LabelRoom{0, 100, 0, 100}));
  // Covered whole: nothing is free, so the whole box.
  const std::vector<CutPiece> covered = {box_piece("1.1", 10, 10, 20, 20),
                                         box_piece("1.2", 0, 0, 40, 40, true)};
  EXPECT_EQ(label_room(covered, covered[0]), (LabelRoom{10, 30, 10, 30}));
}

TEST(OutsideLabelOffsets, NearestFirstInTheirOrder) {
  const auto& t = outside_label_offsets();
  // The centre and its eight neighbours: distance 0, then 1, then the diagonals. The order among
  // equal distances is pinned as well.
  const std::vector<std::pair<int, int>> first(t.begin(), t.begin() + 9);
  const std::vector<std::pair<int, int>> want = {{0, 0},   {0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                                 {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  EXPECT_EQ(first, want);
  // The farthest corner of the table, 40 steps away in both directions, comes last.
  EXPECT_EQ(t.back(), (std::pair<int, int>{40, 40}));
}

TEST(LabelPlanFits, TurnedPlansSwapTheBox) {
  const RoomLabelLayout upright{{0, 2}, 1, false};
  const RoomLabelLayout turned{{0, 2}, 1, true};
  const std::pair<float, float> size{50, 20};
  // The box has to be larger than the text by 6 each way: 50 + 6 = 56 and 20 + 6 = 26. An exact
  // fit passes, and 25.9 in the last check is already too little. The plan itself is returned when
  // it fits, nothing when it doesn't.
  EXPECT_EQ(label_plan_fits(upright, size, 56, 26), upright);
  EXPECT_EQ(label_plan_fits(upright, size, 26, 56), std::nullopt);
  // Turned: the widest line against the height, the heights against the width.
  EXPECT_EQ(label_plan_fits(turned, size, 26, 56), turned);
  EXPECT_EQ(label_plan_fits(turned, size, 56, 26), std::nullopt);
  EXPECT_EQ(label_plan_fits(turned, size, 25.9f, 56), std::nullopt);
}

TEST(PieceLabelRuns, LinesOfEachKind) {
  // There are 192 units to a foot, so the extra 7 come to less than half an inch and the size line
  // still reads 12'0.
  CutPiece p = box_piece("2.1", 0, 0, 12 * 192 + 7, 10 * 192);
  p.room_text = "Hall \u00B7 Stairs";
  PieceLabelLines lines;
  // Kind 0 is the id, 1 the whole room text, 3 and 4 the parts before and after the dot, and 2 the
  // size. The lines come out in the order asked for, not in the order of the numbers.
  const std::vector<std::uint8_t> kinds = {0, 1, 3, 4, 2};
  piece_label_runs(test::paper_context().theme, p, kinds, 0.5f, lines);
  const std::vector<std::string> want = {"2.1", "Hall \u00B7 Stairs", "Hall", "Stairs",
                                         "12'0 x 10'0"};
  EXPECT_EQ(lines.texts, want);
  ASSERT_EQ(lines.runs.size(), 5u);
  EXPECT_FLOAT_EQ(lines.runs[0].size, 9);
  EXPECT_FLOAT_EQ(lines.runs[1].size, 6);
  EXPECT_EQ(lines.runs[4].font, 2u);
  EXPECT_FLOAT_EQ(lines.runs[4].size, 7);
  p.room_text = "Hall";
  // The same object is used again and must be filled afresh: lines added after the old ones would
  // leave "Stairs" at index 3. Without a dot the whole name is the first part and the second is
  // empty, but it keeps its place.
  piece_label_runs(test::paper_context().theme, p, kinds, 1, lines);
  EXPECT_EQ(lines.texts[2], "Hall");
  EXPECT_EQ(lines.texts[3], "");
}

// Boxes that only share an edge don't overlap: one ending at 110 and one starting at 110 give
// false.
bool boxes_overlap(const PageBox& a, const PageBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(OutsideLabelSpot, TwoSmallPiecesSideBySideGetDifferentSpots) {
  CutPiece a = box_piece("1.1", 0, 0, 10, 10);
  CutPiece b = box_piece("1.2", 10, 0, 10, 10);
  const PageBox strip{0, 0, 300, 300};
  LabelObstacles obstacles;
  // The outlines of both pieces, which meet at x 110, so neither label may lie on its own piece or
  // on its neighbour.
  obstacles.first = {{{100, 100}, {110, 100}, {110, 110}, {100, 110}},
                     {{110, 100}, {120, 100}, {120, 110}, {110, 110}}};
  const DeferredLabel la{&a, {100, 100, 110, 110}, {100, 100, 110, 110}, {0, 300}};
  const DeferredLabel lb{&b, {110, 100, 120, 110}, {110, 100, 120, 110}, {0, 300}};
  const auto first = outside_label_spot(la, 20, 12, strip, obstacles, true);
  ASSERT_TRUE(first.has_value());
  // The spot just found joins the obstacles as a four-cornered outline; this is what keeps the
  // second label off the first.
  obstacles.first.push_back({{first->left, first->top},
                             {first->right, first->top},
                             {first->right, first->bottom},
                             {first->left, first->bottom}});
  const auto second = outside_label_spot(lb, 20, 12, strip, obstacles, true);
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*first, *second);
  EXPECT_FALSE(boxes_overlap(*first, *second));
  // Neither covers either piece.
  for (const PageBox& s : {*first, *second}) {
    // This box spans both pieces together.
    EXPECT_FALSE(boxes_overlap(s, {100, 100, 120, 110}));
  }
}

class DeferredLabels : public test::OnePage {};

TEST_F(DeferredLabels, TallNarrowRoomWithNoSpotGetsItsIdTurnedInside) {
  CutPiece p = box_piece("7.3", 0, 0, 32, 160);
  // The strip is the room itself: no box outside it can lie on the strip.
  const PageBox room{100, 100, 112, 160};
  // A label points to its piece, so the piece has to outlive the list.
  const std::vector<DeferredLabel> labels = {{&p, room, room, {100, 160}}};
  LabelObstacles obstacles;
  place_deferred_labels(test::paper_context(), *doc, labels, room, obstacles);
  // No spot outside was taken, so nothing was added for later labels to avoid.
  EXPECT_TRUE(obstacles.first.empty());
  const PageRecord r = finish();
  const bool turned = std::ranges::any_of(
      r.items, [](const PageItem& i) { return std::holds_alternative<item::Turn>(i); });
  EXPECT_TRUE(turned);
  // Just the id is drawn; the room name and the size are left out.
  EXPECT_EQ(r.drawn_texts, std::vector<std::string>{"7.3"});
}

TEST_F(DeferredLabels, PlacedOutsideWithALeaderAndKeptClearOf) {
  CutPiece p = box_piece("7.3", 0, 0, 8, 8);
  // Only 3 by 3, far too small for text, but the strip around it is 300 by 300 and leaves plenty
  // of room outside.
  const PageBox room{100, 100, 103, 103};
  const std::vector<DeferredLabel> labels = {{&p, room, room, {0, 300}}};
  LabelObstacles obstacles;
  place_deferred_labels(test::paper_context(), *doc, labels, {0, 0, 300, 300}, obstacles);
  // The list started empty, so this one entry is the label's own spot, recorded to keep later
  // labels clear of it.
  ASSERT_EQ(obstacles.first.size(), 1u);
  const PageRecord r = finish();
  EXPECT_EQ(r.drawn_texts, std::vector<std::string>{"7.3"});
  const bool turned = std::ranges::any_of(
      r.items, [](const PageItem& i) { return std::holds_alternative<item::Turn>(i); });
  EXPECT_FALSE(turned);
}

}  // namespace
}  // namespace plyfold::report::pdf
