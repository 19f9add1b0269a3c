/*
 * Draws the jobs list through the shared list fixture, then reads the access log and the colours
 * of the drawn vertices to check the grouped table's rows, legend and step bar. A change to the
 * jobs, the pick or the width shows only after another draw, which also renews the log, so nodes
 * needed across frames are copied. Hover help, click answers and step words are asked directly as
 * well, without a pointer. The last test runs its own frames so that it can steer the scrolling.
 */
#include "app/jobs/group_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/jobs/group_columns.hpp"
#include "app/jobs/step_bar.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "jobs_fixtures.hpp"

namespace plyfold::app::jobs {
namespace {

using test::JobsListTest;
using ui::AccessRole;

constexpr std::string_view row_help = "Click to see this job here; double-click to open it (Enter)";
constexpr std::string_view square_help =
    "Square: the job you picked. Its preview is at the right; Enter opens it.";

// Dots and step bars sit at fixed distances from this line, and the pointer's `dy` in the hover
// help is measured from it.
float mid_of(const ui::AccessNode& row) { return (row.rect.top + row.rect.bottom) / 2; }

// It looks for vertices, not covered pixels, so the rectangles passed in need a little margin to
// take in a shape's corners.
bool has_color_in(ui::Color c, const ui::Rect& r) {
  return ui::test::vertices_of_color_in(ui::im_color(c), r).has_value();
}

using GroupTable = JobsListTest;

TEST_F(GroupTable, UnsavedWorkShowsItsNoteInWarnInkUnlessANewerVersionWroteTheFile) {
  draw();
  const ui::AccessNode* note = node(AccessRole::label, test::unsaved_note);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(has_color_in(ui.colors().warn_ink, note->rect));
  // The note stands in the status's place; the two are not shown together.
  EXPECT_EQ(node(AccessRole::label, jobs[3].status), nullptr);

  jobs[3].progress.newer_format = 99;
  // The row prints the entry's stored status, so the text is built again from the changed progress
  // before drawing.
  jobs[3].status = store::job_status_line(jobs[3].progress);
  draw();
  EXPECT_EQ(node(AccessRole::label, test::unsaved_note), nullptr);
  const ui::AccessNode* status = node(AccessRole::label, jobs[3].status);
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(has_color_in(ui.colors().muted, status->rect));
  EXPECT_FALSE(has_color_in(ui.colors().warn_ink, status->rect));
}

TEST_F(GroupTable, NewerFormatRowHasNoDotNoStepBarAndOnlyItsStatusAsHelp) {
  draw();
  const ui::AccessNode& lee = row("Lee basement");
  const GroupColumns c = group_columns(width);
  const float mid = mid_of(lee);
  EXPECT_FALSE(has_color_in(ui.colors().warn_ink,
                            {lee.rect.left + 8, mid - 6, lee.rect.left + 20, mid + 6}));
  // The strip where the step bar would be: five segments, 25 apart and 21 wide, end at 4 x 25 + 21
  // = 121, and a point is added at each side. `lead` is the colour of steps not reached yet.
  EXPECT_FALSE(has_color_in(
      ui.colors().lead, {lee.rect.left + c.a - 1, mid - 18, lee.rect.left + c.a + 122, mid - 11}));
  const store::JobListEntry& entry = jobs[2];
  // No pointer, then the places of the dot, the picked square and the step bar. Each would have
  // its own help on an ordinary row; here the status wins even though the row is passed as picked.
  for (const std::optional<RowPointer> at :
       {std::optional<RowPointer>{}, std::optional<RowPointer>{{14, 0}},
        std::optional<RowPointer>{{26, 0}}, std::optional<RowPointer>{{c.a + 10, -5}}}) {
    EXPECT_EQ(row_hover_help(entry, true, c.a, at), entry.status);
  }
  // The job that adds up wrong has both.
  const ui::AccessNode& jones = row("Jones hall");
  // The same rectangle on a row that has the dot, which shows that the check on Lee's row looks in
  // the right place.
  EXPECT_TRUE(has_color_in(ui.colors().warn_ink, {jones.rect.left + 8, mid_of(jones) - 6,
                                                  jones.rect.left + 20, mid_of(jones) + 6}));
}

TEST_F(GroupTable, HoverHelpFollowsThePointersZone) {
  const float a = group_columns(width).a;
  const store::JobListEntry jones = test::numbers_off_job();
  const store::JobListEntry brown = test::unsaved_work_job();  // no red dot
  const std::string dot = "Red dot: 1 measurement doesn't add up. Open the job to fix it.";
  struct Case {
    const store::JobListEntry* entry;
    bool picked;
    std::optional<RowPointer> at;
    std::string help;
  };
  // The dot's zone counts only for a job with a red dot, and the square's only for the picked row;
  // elsewhere those spots give the row's help. The step bar's zone begins a little left of `a`: a
  // - 4 at 14 below the middle is still in it, while 16 below, or a + 200, is out.
  const Case cases[] = {
      {&jones, true, RowPointer{14, 0}, dot},
      {&jones, false, RowPointer{4, 12}, dot},
      {&brown, true, RowPointer{14, 0}, std::string(row_help)},
      {&jones, true, RowPointer{26, -3}, std::string(square_help)},
      {&jones, false, RowPointer{26, -3}, std::string(row_help)},
      {&jones, false, RowPointer{a + 60, -20}, store::job_step_tip(jones.stage)},
      {&brown, true, RowPointer{a - 4, 14}, store::job_step_tip(brown.stage)},
      {&brown, true, RowPointer{a + 60, 16}, std::string(row_help)},
      {&jones, true, RowPointer{a + 200, 0}, std::string(row_help)},
      {&jones, true, std::nullopt, std::string(row_help)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_hover_help(*c.entry, c.picked, a, c.at), c.help)
        << c.entry->name << " " << (c.at ? c.at->x : -1) << "," << (c.at ? c.at->dy : -1);
  }
}

TEST_F(GroupTable, RestingOnTheDotShowsItsTip) {
  draw();
  // A copy, because each of the draws that follow fills the log anew.
  const ui::AccessNode jones = row("Jones hall");
  ui.move_to(jones.rect.left + 14, mid_of(jones));
  // The tip waits until the pointer has rested for a while, so many frames go by with it held
  // still.
  for (int i = 0; i < 40; ++i) draw();
  EXPECT_NE(
      node(AccessRole::tooltip, "Red dot: 1 measurement doesn't add up. Open the job to fix it."),
      nullptr);
}

TEST_F(GroupTable, DoubleClickOnAnUnpickedRowPicksItThenOpensIt) {
  selected = jobs[1].path;
  draw();
  const ui::AccessNode brown = row("Brown stairs");
  // 300 from the left is well past the dot and the square, on the plain part of the row.
  ui.move_to(brown.rect.left + 300, mid_of(brown));
  // One frame with the pointer in place and the button up, so the press that follows is seen as
  // starting on this row.
  draw();
  ui.mouse_down[0] = true;
  draw();
  ui.mouse_down[0] = false;
  draw();
  // The first click alone picks the row and opens nothing.
  EXPECT_EQ(selected, jobs[3].path);
  EXPECT_FALSE(open);
  // The second press completes the double-click, and the row opens on the press, without waiting
  // for the release.
  ui.mouse_down[0] = true;
  draw();
  EXPECT_EQ(open, jobs[3].path);
  ui.mouse_down[0] = false;
  draw();
  EXPECT_EQ(selected, jobs[3].path);
}

TEST_F(GroupTable, TwoClicksInOneFrameOnlyPick) {
  // The first flag leads to opening only in the case where the second is down. With both set in
  // one frame the row is picked and not opened, and with none set there is no answer.
  EXPECT_EQ(row_answer(false, true, true), RowAnswer::pick);
  EXPECT_EQ(row_answer(true, false, true), RowAnswer::open);
  EXPECT_EQ(row_answer(true, true, false), RowAnswer::pick);
  EXPECT_EQ(row_answer(false, false, false), RowAnswer::none);
}

TEST_F(GroupTable, AClickInTheSecondGroupTakesThePickFromTheFirst) {
  selected = jobs[1].path;
  draw();
  const ui::AccessNode smith = row("Smith kitchen");  // handed off: the second group
  ui.click(smith.rect.left + 300, mid_of(smith), body());
  // One path holds the pick for both groups, so storing Smith's is all it takes for the first
  // group's row to lose it.
  EXPECT_EQ(selected, jobs[0].path);
  EXPECT_FALSE(open);
}

TEST_F(GroupTable, ALongNameEndsInAnEllipsisWithinTheJobColumn) {
  jobs[1].name = "Featherstonehaugh-Cholmondeley residence, upstairs hall and landing";
  // One unbroken run without spaces, so the cut can't rely on finding a word's end.
  jobs[1].name_more = std::string(80, 'w');
  draw();
  // The room for text in the job column: at a width of 1200, `a` is 276 and the text gets 224.
  const float cut = group_columns(width).a - 52;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role != AccessRole::label) continue;
    if (n.label.starts_with("Featherstone") || n.label.starts_with("www")) {
      EXPECT_TRUE(n.label.ends_with("\xE2\x80\xA6")) << n.label;
      EXPECT_LE(n.rect.width(), cut) << n.label;
      // The cut must also be close: text ending more than 30 short of the room would have lost
      // letters that fit.
      EXPECT_GT(n.rect.width(), cut - 30) << n.label;
    }
  }
  // The row's button keeps the whole name; only the drawn label is shortened.
  EXPECT_NE(node(AccessRole::button, jobs[1].name), nullptr);
}

TEST_F(GroupTable, TheLegendLeavesWhenItWouldComeNearTheTitleAndComesBack) {
  draw();
  const ui::AccessNode* title = node(AccessRole::heading, "Needs you");
  const ui::AccessNode* first = node(AccessRole::label, "Needs a look");
  const ui::AccessNode* last = node(AccessRole::label, "Picked");
  ASSERT_TRUE(title && first && last);
  EXPECT_EQ(count(AccessRole::label, "Steps done, of 5"), 1);  // the first group only
  // These lengths are worked out before the next draw, while the three pointers still point into
  // the current log.
  const float title_end = title->rect.right - origin.x;
  const float total = last->rect.right - first->rect.left;
  EXPECT_FLOAT_EQ(last->rect.right - origin.x, width - 24);
  // The title, a gap of 24, the legend and its right margin of 24. With a title ending at 120 and
  // a legend of 300 that is 468, so the legend is gone at 467 and back at 469.
  const float least = title_end + 24 + total + 24;
  width = std::floor(least) - 1;
  draw();
  EXPECT_EQ(node(AccessRole::label, "Needs a look"), nullptr);
  width = std::ceil(least) + 1;
  draw();
  EXPECT_NE(node(AccessRole::label, "Needs a look"), nullptr);
}

TEST_F(GroupTable, NarrowRowsPutTheStatusUnderTheFirstLine) {
  // One width on each side of the switch: 720 is narrow and 725 is wide.
  for (const float w : {720.0f, 725.0f}) {
    width = w;
    draw();
    const GroupColumns c = group_columns(width);
    EXPECT_EQ(count(AccessRole::heading, "What happens next") > 0, !c.narrow) << w;
    const ui::AccessNode& jones = row("Jones hall");
    const ui::AccessNode* status = node(AccessRole::label, jobs[1].status);
    ASSERT_NE(status, nullptr);
    if (c.narrow) {
      EXPECT_FLOAT_EQ(status->rect.left - origin.x, c.a);
      EXPECT_FLOAT_EQ(status->rect.top, jones.rect.top + 56);
      // The status starts 56 down and the row ends 10 below it, so a status that wraps makes the
      // row taller.
      EXPECT_FLOAT_EQ(jones.rect.height(), status->rect.height() + 66);
    } else {
      EXPECT_FLOAT_EQ(status->rect.left - origin.x, c.a + 150);
      // Beside the step bar the status may be shorter than the row, which then keeps the theme's
      // least height.
      EXPECT_GE(jones.rect.height(), ui.theme().length(ui::LengthName::row_h));
    }
  }
}

TEST_F(GroupTable, StepBarFillsTheStepsDoneOrMarksTheCurrentOne) {
  const ui::ThemeColors& colors = ui.colors();
  const auto segments = [&](std::uint8_t step, bool marker) {
    return ui.frame([&](ui::FrameContext&) {
      paint_step_bar(ImGui::GetWindowDrawList(), ui.look, ui.theme(), colors, 100, 100, step,
                     marker);
    });
  };
  // Where segment `i` lies, with a point to spare on the left, right and bottom: segment 1 starts
  // at 125, so its rectangle runs from 124 to 147.
  const auto seg = [](int i) {
    const float x = 100 + 25.0f * static_cast<float>(i);
    return ui::Rect{x - 1, 99, x + 22, 106};
  };
  segments(4, false);
  // Steps count from 0, so step 4 without a marker fills all five segments, its own included.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(has_color_in(colors.muted, seg(i))) << i;
  EXPECT_FALSE(has_color_in(colors.this_one, {90, 90, 240, 106}));
  // With the marker the current step leaves the muted fill and takes the picked colours, edge
  // included; the four before it stay muted.
  segments(4, true);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(has_color_in(colors.muted, seg(i))) << i;
  EXPECT_FALSE(has_color_in(colors.muted, seg(4)));
  EXPECT_TRUE(has_color_in(colors.this_one, seg(4)));
  EXPECT_TRUE(has_color_in(colors.this_one_edge, seg(4)));
  segments(1, false);
  // Step 1 fills segments 0 and 1, and the remaining three take the colour of steps still to come.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(has_color_in(colors.muted, seg(i))) << i;
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(has_color_in(colors.lead, seg(i))) << i;
  EXPECT_EQ(step_bar_word(1), "Check");
  // Step 5 lies past the last segment, so it means finished: the whole bar and its word change to
  // the ok ink.
  segments(5, false);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(has_color_in(colors.ok_ink, seg(i))) << i;
  EXPECT_FALSE(has_color_in(colors.muted, {90, 90, 240, 106}));
  EXPECT_TRUE(has_color_in(colors.ok_ink, {99, 111, 240, 140}));  // the word
  EXPECT_EQ(step_bar_word(5), "Handed off");
}

TEST_F(GroupTable, AKeyMovedPickScrollsIntoViewAClickedOneDoesNot) {
  // Enough rows to push the last one below the list's 880 high view.
  for (int i = 0; i < 30; ++i) {
    jobs.push_back(test::job_entry("more" + std::to_string(i) + ".json",
                                   "More " + std::to_string(i), store::JobProgress{}));
  }
  selected = jobs.back().path;
  draw();
  const float below = row("More 29").rect.top;
  EXPECT_GT(below, 880);
  // A pick made without the keys must leave the list where it is, even on a later frame.
  draw();
  EXPECT_FLOAT_EQ(row("More 29").rect.top, below);
  pick_moved_by_keys = true;
  // The scroll asked for in the first of these frames moves the rows in the second, so both are
  // needed before measuring.
  draw();
  draw();
  EXPECT_LE(row("More 29").rect.bottom, top + 880 + 1);
}

// A long list lays out the rows in the list's view, and the picked one,
// not every row. A row out of view still takes its height: the picked row
// far below sits where the rows above it, each under the one before,
// put it, and scrolled through from top to bottom every row shows.
TEST_F(GroupTable, ALongListLaysOutOnlyTheRowsInViewAndEveryRowKeepsItsPlace) {
  jobs.clear();
  notes.clear();
  store::JobProgress p;
  p.drawn = true;
  for (int i = 0; i < 300; ++i) {
    store::JobListEntry e =
        test::job_entry("job" + std::to_string(i) + ".json", "Job " + std::to_string(i), p);
    // Every seventh row's status wraps: a taller row.
    if (i % 7 == 3) {
      e.status.clear();
      for (int k = 0; k < 5; ++k) e.status += "Measure the hall closet and the stairs again. ";
    }
    jobs.push_back(std::move(e));
  }
  selected = jobs[200].path;
  const auto name = [](int i) { return "Job " + std::to_string(i); };
  std::map<std::string, float> heights;
  std::map<std::string, float> tops_unscrolled;
  // Below any real scroll position, so the first frame isn't mistaken for having reached the
  // bottom.
  float scroll = -1;
  for (int frame = 0; frame < 200; ++frame) {
    const float before = scroll;
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::BeginChild("list", {width, 880}, false);
      scroll = ImGui::GetScrollY();
      JobsListState state{jobs,     search, unreachable,   problem,           message,
                          selected, notes,  new_job_asked, folder_pick_asked, files_hovering};
      jobs_list_panel(ctx, look(), state, false, open);
      // The step is shorter than the 880 high view, so neighbouring views overlap by 80 and no row
      // can slip between them.
      ImGui::SetScrollY(scroll + 800);  // for the next frame
      ImGui::EndChild();
    });
    // The toolkit holds the scroll at its largest value, so the same position twice means the end.
    // That view was already recorded by the frame before.
    if (scroll == before) break;  // at the bottom
    int laid = 0;
    for (const ui::AccessNode& a : ui.ctx.log) {
      if (a.role != AccessRole::button || !a.label.starts_with("Job ")) continue;
      ++laid;
      heights[a.label] = a.rect.height();
      if (frame == 0) tops_unscrolled[a.label] = a.rect.top;
    }
    EXPECT_NE(node(AccessRole::button, name(200)), nullptr) << "the picked row is laid out";
    // A bound well under the 300 rows, with room for the picked row, which is laid out even when
    // out of view.
    EXPECT_LE(laid, 24) << "at scroll " << scroll;
  }
  ASSERT_EQ(heights.size(), 300u) << "every row shows once scrolled to";
  // Proves that the long statuses did wrap, so the heights differ and the position check further
  // down means something.
  EXPECT_GT(heights[name(3)], heights[name(4)] + 10);
  ASSERT_TRUE(tops_unscrolled.contains(name(0)));
  ASSERT_TRUE(tops_unscrolled.contains(name(200)));
  // Neither in view nor picked, so it has no item in the log at all.
  EXPECT_FALSE(tops_unscrolled.contains(name(100)));
  // Each row's item ends on a whole pixel, as the toolkit places items.
  float top = tops_unscrolled[name(0)];
  // Rounding down after each row matters. From 100, two rows of 40.6 give 140 and then 180, while
  // rounding just the sum would give 181.
  for (int i = 0; i < 200; ++i) top = std::floor(top + heights[name(i)]);
  EXPECT_FLOAT_EQ(tops_unscrolled[name(200)], top);
}

}  // namespace
}  // namespace plyfold::app::jobs
