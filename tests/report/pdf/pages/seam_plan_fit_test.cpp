/*
 * Checks how a seam plan is fitted to its page and then painted. Each test makes a job and a plan,
 * gets a carpet layout from the layout code or builds one by hand, and passes all three to
 * `prepare_seam_plan`. Some tests look at the prepared result itself: its passes, notes, scale and
 * position, and the plan it chose to draw. The others hand it to `draw_seam_plan_page` with a new
 * document, and either read the finished file back with Poppler's tools or count the items on the
 * page.
 */
#include "report/pdf/pages/seam_plan_fit.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "layout/drafts/queries.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/rooms/place_group.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"
#include "report/pdf/pages/seam_plan_paint.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

// A job selling one carpet, Berber, on a 12' roll.
job::Job berber_job() {
  // Only the name and the roll width are set; the tests rely on the defaults for the rest of the
  // product.
  job::Product berber;
  berber.name = "Berber";
  berber.roll = "12'";
  return fixtures::job_with({berber});
}

// One pass is enough when each piece finds room for its label: no size is left over for the notes,
// so nothing has to be fitted again.
TEST(SeamPlanFit, OneRoomFitsInOnePass) {
  const job::Job job = berber_job();
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 15 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  // The label count below reads `rooms[0]`, so an empty layout must end the test here.
  ASSERT_FALSE(laid.whole.rooms.empty());
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, true, {});
  EXPECT_EQ(p.passes, 1u);
  EXPECT_TRUE(p.drawing.unplaced.empty());
  EXPECT_EQ(p.drawing.labels.size(), laid.whole.rooms[0].pieces.size());
  // The notes are just those the layout itself calls for, with no "Sizes" line added.
  EXPECT_EQ(p.notes, seam_plan_notes(job, plan, laid.whole, true));
  EXPECT_EQ(p.key, seam_plan_key(laid.whole, plan, test::page_context().paper.theme.legend));
  // What is drawn orders what the job orders.
  EXPECT_EQ(p.layout.length, laid.whole.length);
  EXPECT_EQ(p.layout.cuts.size(), laid.whole.cuts.size());
  // The drawing sits inside its area.
  EXPECT_GT(p.offset.x, p.page.drawing_x - 1);
  // Here and in the size checks below, one unit of slack allows for rounding at the edge of the
  // drawing area.
  EXPECT_GT(p.offset.y, p.page.drawing_y - 1);
  // The page is wider than it is high exactly when the chosen scale goes with a turned page.
  EXPECT_EQ(p.page.page_width > p.page.page_height, p.choice.turned);
  const plan::draw::DrawSize size = plan::draw::drawing_extent(seam_page_plan_drawing(p.drawing));
  EXPECT_LE(size.width, p.page.drawing_width + 1);
  EXPECT_LE(size.height, p.page.drawing_height + 1);
  EXPECT_GT(p.choice.num, 0);
}

// The carpet is laid again for a rearranged plan only to draw it: when
// that would order another length of roll or another number of cuts than
// the job's layout, the page draws the job's own plan and layout, on an
// upright page and on a turned one alike.
TEST(SeamPlanFit, RearrangingNeverChangesWhatIsCut) {
  const job::Job job = berber_job();
  // Four rooms in a row, or in a column, each in a group of its own
  // without a saved place, so the page may move them about.
  const auto movable = [](bool row) {
    // Rooms start every 13', at 0, 13', 26' and 39'. Being 12' by 9', they make a row of 51' by 9'
    // with gaps of 1', or a column of 12' by 48' with gaps of 4'.
    std::vector<plan::PlanRoom> rooms;
    for (int i = 0; i < 4; ++i) {
      const units::Length at = i * 13 * ft;
      rooms.push_back(fixtures::rect_room("r" + std::to_string(i), "Room", row ? at : 0,
                                          row ? 0 : at, 12 * ft, 9 * ft));
    }
    plan::Plan plan = fixtures::plan_of(std::move(rooms));
    for (plan::PlanGroup& g : plan.groups) {
      g.kind = plan::PlanGroupKind::unplaced;
      g.section_id = g.source_id;
      // The bounds are worked out again once the group's fields are changed, before the plan is
      // used.
      plan::recompute_group_bounds(g);
    }
    return plan;
  };
  const plan::Plan tall = movable(false);
  const plan::Plan wide = movable(true);
  // 16 units are one inch of roll. Each of the two changes touches one figure only, the length or
  // the number of cuts, so each must be enough by itself to stop the page from using the moved
  // plan.
  const auto longer = [](layout::JobCarpetLayout& l) { l.whole.length += 16; };
  const auto one_more_cut = [](layout::JobCarpetLayout& l) {
    // Copies the last cut, so the layout needs at least one; the assertion on `cuts` in the loop
    // sees to that.
    l.whole.cuts.push_back(l.whole.cuts.back());
  };
  // These gather over both plans and both changes and are checked once at the end, since one plan
  // alone need not show each case.
  bool upright = false;
  bool turned = false;
  bool rearranged = false;
  for (const plan::Plan* plan : {&tall, &wide}) {
    const layout::JobCarpetLayout laid =
        layout::lay_out_carpets(*plan, {}, job.layout, job::ResolvedSettings{});
    ASSERT_FALSE(laid.whole.cuts.empty());
    // As laid, the page may draw the plan moved about.
    const PreparedSeamPlan as_laid =
        prepare_seam_plan(job, *plan, laid, {}, test::page_context(), std::nullopt, false, {});
    // Set when the page moved the rooms of at least one plan. Without that, the checks below would
    // pass even if the page never compared lengths or cuts.
    rearranged = rearranged || !(as_laid.plan == *plan);
    // The two lambdas have different types, so `std::function` is what lets them share one list.
    for (const auto& change : {std::function<void(layout::JobCarpetLayout&)>(longer),
                               std::function<void(layout::JobCarpetLayout&)>(one_more_cut)}) {
      // Each change works on a fresh copy, or the extra inch would still be there when the extra
      // cut is tried.
      layout::JobCarpetLayout job_laid = laid;
      change(job_laid);
      const PreparedSeamPlan p = prepare_seam_plan(job, *plan, job_laid, {}, test::page_context(),
                                                   std::nullopt, false, {});
      // Carpet laid on the moved plan cannot match the altered figures, so the page has to fall
      // back to the job's plan together with the job's layout, altered figure included.
      EXPECT_TRUE(p.plan == *plan);
      EXPECT_TRUE(seam_layouts_equal(p.layout, job_laid.whole));
      (p.choice.turned ? turned : upright) = true;
    }
  }
  EXPECT_TRUE(rearranged) << "neither plan is moved on paper: the case shows nothing";
  EXPECT_TRUE(upright);
  EXPECT_TRUE(turned);
}

// A piece too small for any label, far from the room's walls, leaves its
// size for the notes: the next pass lists it in "Sizes", finds no new
// one and stops, and the page is that pass's.
TEST(SeamPlanFit, SizesLeftByTheDrawingJoinTheNotes) {
  // The layout is built by hand, because the patch is only 2 units, an eighth of an inch, on each
  // side. It lies 20' from the walls in the middle of a 40' room.
  const job::Job job = berber_job();
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Great room", 0, 0, 40 * ft, 40 * ft)});
  layout::LaidPiece floor = fixtures::piece("1.1", 40 * ft, 40 * ft);
  floor.spot = geom::PlanPoint{10 * ft, 10 * ft};
  layout::LaidPiece patch = fixtures::piece("1.2", 2, 2);
  patch.shape = geom::Shape{{{20 * ft, 20 * ft},
                             {20 * ft + 2, 20 * ft},
                             {20 * ft + 2, 20 * ft + 2},
                             {20 * ft, 20 * ft + 2}},
                            {}};
  // The spot is the patch's middle, one unit in from each edge; the floor's own spot at 10', 10'
  // keeps well away from it.
  patch.spot = geom::PlanPoint{20 * ft + 1, 20 * ft + 1};
  layout::LaidRoom room = fixtures::laid_room("r", "Great room", {floor, patch});
  room.room_ref = plan::RoomRef{0, 0};
  layout::JobCarpetLayout laid;
  laid.whole.rooms = {room};
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, false, {});
  const std::string size = "1.2 " + layout::cut_size_text(patch);
  EXPECT_EQ(p.drawing.unplaced, (std::vector<std::string>{size}));
  // The first pass leaves "1.2" without a label, the second adds it to the notes and finds nothing
  // new. A size that appears only in a later pass would cost one pass more.
  EXPECT_EQ(p.passes, 2u);
  ASSERT_FALSE(p.notes.empty());
  EXPECT_EQ(p.notes.back(), "Sizes: " + size + ".");
  // The sizes take one line after the usual notes, and those keep their number.
  EXPECT_EQ(p.notes.size(), seam_plan_notes(job, plan, laid.whole, false).size() + 1);
}

TEST(SeamPlanFit, PaintedPageReadsAndRenders) {
  // Stands first because the rest of the test runs Poppler's programs.
  PLYFOLD_NEED_POPPLER();
  job::Job job = berber_job();
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 15 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, true, {});
  auto made = PdfDocument::create();
  ASSERT_TRUE(made.has_value());
  PdfDocument doc = std::move(*made);
  // The page is told that it is page 2 of 3, which is what its texts must say, although it is the
  // only page in this file; that is why page 1 is rendered at the end.
  const SeamPlanPageFacts facts{job, laid.whole, "Okafor, front hall", "2025-06-03", 2, 3};
  const auto page = draw_seam_plan_page(p, test::page_context(), doc, facts);
  ASSERT_TRUE(page.has_value()) << page.error();
  EXPECT_EQ(page->title, "Seam plan");
  const auto file = doc.finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("seam_plan.pdf", *file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  // Taken from the same layout as the page, so the expected text follows if the carpet is laid in
  // another number of pieces.
  const std::string pieces = pieces_count_text(laid.whole);
  for (const std::string& want :
       {std::string("Seam plan, page 2"), std::string("Pieces"), pieces, std::string("Page 2 of 3"),
        std::string("Berber rooms"), std::string("Living")}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  EXPECT_TRUE(test::render_page(path, 1).has_value());
}

// Two rooms laid in several pieces with a seam: the page reads with its notes, its
// labels and its seam distance, and keeps its drawn keys in the title's
// order.
TEST(SeamPlanFit, TwoRoomsThreePiecesOneSeamPage) {
  PLYFOLD_NEED_POPPLER();
  job::Product plush;
  plush.name = "Plush";
  plush.roll = "12'";
  const job::Job job = fixtures::job_with({plush});
  // The hall starts at 15', just where the living room ends, so the two rooms share a wall line.
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r1", "Living", 0, 0, 15 * ft, 10 * ft),
                         fixtures::rect_room("r2", "Hall", 15 * ft, 0, 4 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  // Counted over both rooms, with butt seams included. The assertions after the loop make sure
  // that the layout really has several pieces and a seam; otherwise the page checks would show
  // little.
  std::size_t pieces = 0;
  std::size_t seams = 0;
  for (const layout::LaidRoom& r : laid.whole.rooms) {
    pieces += r.pieces.size();
    seams += r.seams.size() + r.butt_seams.size();
  }
  ASSERT_GE(pieces, 3u);
  ASSERT_GE(seams, 1u);
  const PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, false, {});
  auto made = PdfDocument::create();
  ASSERT_TRUE(made.has_value());
  PdfDocument doc = std::move(*made);
  const SeamPlanPageFacts facts{job, laid.whole, "Okafor, front hall", "2025-06-03", 1, 1};
  const auto page = draw_seam_plan_page(p, test::page_context(), doc, facts);
  ASSERT_TRUE(page.has_value()) << page.error();
  // Key kinds in the order they must come on the page. Kinds may be left out, but none may repeat
  // or come early.
  const std::vector<std::uint8_t> order = {10, 11, 8, 3, 4, 5, 6, 7, 9};
  std::size_t at = 0;
  for (const LegendKey& k : page->drawn_keys) {
    // The search starts after the last match. Kinds 10, 8, 3 are found at places 0, 2 and 3 and
    // leave `at` at 1, 3 and 4; an 11 after them would fail, as its place 1 is already passed.
    const auto found =
        std::find(order.begin() + static_cast<std::ptrdiff_t>(at), order.end(), k.kind);
    ASSERT_NE(found, order.end()) << int(k.kind);
    at = static_cast<std::size_t>(found - order.begin()) + 1;
  }
  EXPECT_GE(page->drawn_keys.size(), 3u);
  const auto file = doc.finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("seam_plan_two_rooms.pdf", *file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  // `find` needs each string unbroken, so the long note about the pieces must come out on a single
  // line of the extracted text.
  std::vector<std::string> wants = {
      "Seam plan, page 1", "Pieces", "Rooms: ",
      "Pieces are room.piece, width x length. Big figure: the cut across the roll it comes from "
      "(page 1)."};
  for (const PieceLabel& l : p.drawing.labels) wants.push_back(l.cut_name);
  std::size_t distances = 0;
  for (const plan::draw::PlanDrawItem& item : p.drawing.items) {
    // Seam distances are recognised by their ink, as the drawing's other labels are held in the
    // same kind of item.
    const auto* l = std::get_if<plan::draw::LabelItem>(&item);
    if (l != nullptr && l->ink == dimension_text_class) {
      wants.push_back(l->text);
      ++distances;
    }
  }
  // Without this the test would pass when no distance was drawn at all, because nothing would have
  // been added to `wants`.
  EXPECT_GE(distances, 1u);
  for (const std::string& want : wants) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  EXPECT_TRUE(test::render_page(path, 1).has_value());
}

TEST(SeamPlanFit, ZeroLengthDimensionLineDrawsNothing) {
  const job::Job job = berber_job();
  const plan::Plan plan =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 15 * ft, 10 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(plan, {}, job.layout, job::ResolvedSettings{});
  // Not const, because the lambda below swaps the dimension lines and leaves everything else in
  // place; a change in the item count can then only come from those lines.
  PreparedSeamPlan p =
      prepare_seam_plan(job, plan, laid, {}, test::page_context(), std::nullopt, true, {});
  const auto items_with = [&](std::vector<SeamSegment> lines) {
    p.drawing.dimension_lines = std::move(lines);
    // A new document for each call keeps one drawing from affecting the next.
    auto made = PdfDocument::create();
    EXPECT_TRUE(made.has_value());
    const SeamPlanPageFacts facts{job, laid.whole, "x", "2025-06-03", 1, 1};
    const auto page = draw_seam_plan_page(p, test::page_context(), *made, facts);
    EXPECT_TRUE(page.has_value());
    // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed page is
    // reported above and counts as 0 items.
    return page ? page->items.size() : 0;
  };
  // The count with no dimension lines is the base for both comparisons, so the test does not
  // depend on how many items the rest of the page takes.
  const std::size_t none = items_with({});
  EXPECT_EQ(items_with({{{100, 100}, {100, 100}}}), none);
  // A line of some length draws itself and its two ticks.
  EXPECT_EQ(items_with({{{100, 100}, {400, 100}}}), none + 3);
}

}  // namespace
}  // namespace plyfold::report::pdf
