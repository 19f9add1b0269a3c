/*
 * Draws the jobs list in a headless ImGui frame and checks what the user would meet: which texts
 * and buttons are there, where they stand, and in which colours. A test sets the fixture's fields,
 * draws, then finds nodes by role and label in the frame's access log; colours come from the
 * vertices in the draw list. The panel also writes back into those fields, so clicks are checked
 * through new_job_asked and selected. One test skips the drawing and calls split_jobs_by_status
 * directly.
 */
#include "app/jobs/jobs_list_panel.hpp"

#include <gtest/gtest.h>

#include "app/jobs/group_columns.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "jobs_fixtures.hpp"

namespace plyfold::app::jobs {
namespace {

using test::JobsListTest;
using ui::AccessRole;

constexpr std::string_view card_text =
    "Start a new job, then draw its rooms. You can also drop a job file on this window.";
// Shown under a list that has jobs, even when the search matches none of them. With no jobs at all
// the dashed zone takes its place.
constexpr std::string_view drop_hint = "Drop a job file (.json) here to open it.";

using JobsList = JobsListTest;

TEST_F(JobsList, AnEmptyFolderInvitesANewJobInADashedZone) {
  jobs.clear();
  draw();
  EXPECT_NE(node(AccessRole::heading, "No jobs yet"), nullptr);
  EXPECT_NE(node(AccessRole::label, card_text), nullptr);
  const ui::AccessNode* button = node(AccessRole::button, "New job");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(node(AccessRole::heading, "Needs you"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "With someone else"), nullptr);
  EXPECT_EQ(node(AccessRole::label, drop_hint), nullptr);
  const ui::AccessNode* zone = node(AccessRole::group, "Drop a job file here to open it");
  ASSERT_NE(zone, nullptr);
  // The height is fixed at 300 points, while the width follows the list, 1200 by default in the
  // fixture.
  EXPECT_FLOAT_EQ(zone->rect.height(), 300);
  EXPECT_FLOAT_EQ(zone->rect.width(), width);
  // A thin strip around the zone's top border, from 1 point outside to 4 points inside. With the
  // zone's top at 100 it covers 99 to 104, so the border's colour is read without the texts and
  // the button further down.
  const ui::Rect edge{zone->rect.left - 1, zone->rect.top - 1, zone->rect.right + 1,
                      zone->rect.top + 4};
  const ui::ThemeColors& c = ui.colors();
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(c.field_border), edge));
  EXPECT_FALSE(ui::test::vertices_of_color_in(ui::im_color(c.accent), edge));

  const ui::Rect b = button->rect;
  // The click runs its frames with the same body, so the panel sees the press and raises
  // new_job_asked itself.
  ui.click(b, body());
  EXPECT_TRUE(new_job_asked);
  // The request holds for one frame only: the next draw without a click puts it back to false.
  // Code that reads it has to do so before the next frame.
  draw();
  EXPECT_FALSE(new_job_asked);

  // Files held over the window change the border to the accent colour and fill the zone with the
  // soft accent.
  files_hovering = true;
  draw();
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(c.accent), edge));
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(c.accent_soft), zone->rect));
}

TEST_F(JobsList, AnUnreachableEmptyFolderShowsItsNoticeThenTheZoneWithoutNewJob) {
  jobs.clear();
  unreachable = true;
  problem = "The jobs folder can't be reached (/mnt/shop/jobs).";
  message = problem;  // the same text shows once
  draw();
  EXPECT_EQ(count(AccessRole::label, *problem), 1);
  const ui::AccessNode* notice = node(AccessRole::label, *problem);
  const ui::AccessNode* zone = node(AccessRole::group, "Drop a job file here to open it");
  ASSERT_TRUE(notice && zone);
  EXPECT_LT(notice->rect.bottom, zone->rect.top);
  EXPECT_NE(node(AccessRole::heading, "No jobs yet"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "New job"), nullptr);

  // Once the two texts differ both are shown, the folder's problem above the passing message.
  message = "Something else happened.";
  draw();
  const ui::AccessNode* folder = node(AccessRole::label, *problem);
  const ui::AccessNode* other = node(AccessRole::label, *message);
  ASSERT_TRUE(folder && other);
  EXPECT_LT(folder->rect.bottom, other->rect.top);
}

TEST_F(JobsList, TheSearchFindsLastNamesTitlesAndBothFormsOfTheDate) {
  struct Case {
    std::string search;
    std::vector<std::string> rows;
  };
  // Blanks around the search are dropped, so three spaces match everything, and capitals don't
  // matter: "SMI" finds Smith. "2026-11" occurs only in the stored form of the date, since the
  // shown form is 11-13-2026. Rows are expected in the order they are drawn, which puts the
  // handed-off Smith kitchen last although it comes first in jobs.
  const Case cases[] = {
      {"   ", {"Jones hall", "Lee basement", "Brown stairs", "Smith kitchen"}},
      {"SMI", {"Smith kitchen"}},
      {"11-13", {"Smith kitchen"}},    // shown 11-13-2026
      {"2026-11", {"Smith kitchen"}},  // stored 2026-11-13
      {" stairs ", {"Brown stairs"}},
  };
  for (const Case& c : cases) {
    search = c.search;
    draw();
    EXPECT_EQ(rows(), c.rows) << '"' << c.search << '"';
    EXPECT_NE(node(AccessRole::label, drop_hint), nullptr);
  }
}

TEST_F(JobsList, NoMatchSaysSoThenTheDropHintWithoutGroups) {
  // The sentence quotes the search without its outer blanks, so "  xq " is shown as "xq".
  search = "  xq ";
  draw();
  const ui::AccessNode* line = node(AccessRole::label, "No job's last name has \"xq\".");
  const ui::AccessNode* hint = node(AccessRole::label, drop_hint);
  ASSERT_TRUE(line && hint);
  EXPECT_LT(line->rect.bottom, hint->rect.top);
  EXPECT_EQ(node(AccessRole::heading, "Needs you"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "With someone else"), nullptr);
  // The legend belongs to a group's title line, so it goes when neither group is drawn.
  EXPECT_EQ(node(AccessRole::label, "Needs a look"), nullptr);
  EXPECT_TRUE(rows().empty());
}

// The lines under the list start where the rows' names do, not at the
// window's edge.
TEST_F(JobsList, TheDropHintAndTheNoMatchLineLineUpWithTheRowsNames) {
  draw();
  const ui::AccessNode* name = node(AccessRole::label, "Jones hall");
  const ui::AccessNode* hint = node(AccessRole::label, drop_hint);
  ASSERT_TRUE(name && hint);
  EXPECT_FLOAT_EQ(hint->rect.left, name->rect.left);

  // With no match there is no row left to compare with, so the second half measures from the
  // list's own left corner plus the name column's offset.
  search = "xq";
  draw();
  const ui::AccessNode* line = node(AccessRole::label, "No job's last name has \"xq\".");
  hint = node(AccessRole::label, drop_hint);
  ASSERT_TRUE(line && hint);
  EXPECT_FLOAT_EQ(line->rect.left, origin.x + job_column_x);
  EXPECT_FLOAT_EQ(hint->rect.left, origin.x + job_column_x);
}

// The jobs folder's sentences over the list keep the rows' margins: they
// start where the rows' names do and wrap before the last column's edge,
// in a wide list and a narrow one, with jobs listed or none.
TEST_F(JobsList, TheFoldersSentencesKeepTheListsMargins) {
  // The path in this sentence is one long run without a space, which makes the narrow list the
  // hard case for staying inside the right margin.
  const std::string moved =
      "Another window of Plyfold Pro moved the jobs to /mnt/nas01/estimating/2026-archive/"
      "customers/plyfold-jobs-folder-kept-for-the-whole-shop.";
  const std::string cant =
      "The last move of the jobs folder didn't finish, and it can't go on now: /mnt/shop/new "
      "can't be reached. /mnt/shop/jobs holds 4 jobs.";
  const std::string left =
      "The jobs a move left in /mnt/shop/old-jobs-folder-from-the-first-computer aren't listed "
      "while that folder can't be reached.";
  struct Case {
    std::string_view name;
    std::string text;
    bool unreachable;
    float width;
    bool listed;
  };
  const Case cases[] = {
      {"moved, wide", moved, false, 1200, true},
      {"moved, narrow", moved, false, 420, true},
      {"can't go on, narrow", cant, false, 420, true},
      {"left away, narrow, no jobs", left, true, 420, false},
  };
  // The last case empties jobs, so each case starts again from this copy.
  const auto all = jobs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jobs = c.listed ? all : std::vector<store::JobListEntry>{};
    message = c.text;
    unreachable = c.unreachable;
    width = c.width;
    draw();
    const ui::AccessNode* said = node(AccessRole::label, c.text);
    ASSERT_NE(said, nullptr);
    EXPECT_FLOAT_EQ(said->rect.left, origin.x + job_column_x) << "where the rows' names start";
    // carpet_from_right counts back from the list's right edge, and the half point allows for
    // rounding.
    EXPECT_LE(said->rect.right, origin.x + c.width - carpet_from_right + 0.5f);
    // Over 40 points of height means more than one line of text. It shows that the narrow list
    // wrapped the sentence and didn't cut it off at the margin.
    if (c.width < 500) {
      EXPECT_GT(said->rect.height(), 40.0f) << "wrapped";
    }
    // The button isn't offered in every case, so its place is checked only when it is drawn.
    if (const ui::AccessNode* change = node(AccessRole::button, "Change folder...")) {
      EXPECT_FLOAT_EQ(change->rect.left, origin.x + job_column_x);
    }
  }
}

// Each legend mark stands clear of its name: the name's first glyph starts
// at least 4 points after the mark ends.
TEST_F(JobsList, TheLegendsMarksStandClearOfTheirNames) {
  draw();
  const ui::ThemeColors& c = ui.colors();
  struct Case {
    std::string_view name;
    ui::Color mark;  // the colour the mark's right end is drawn in
  };
  const Case cases[] = {
      {"Needs a look", c.warn_ink}, {"Steps done, of 5", c.lead}, {"Picked", c.this_one_edge}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ui::AccessNode* item = node(AccessRole::label, k.name);
    ASSERT_NE(item, nullptr);
    // The item's rectangle holds both mark and name, so the two are told apart by colour: this
    // gives the extent of the vertices in the mark's colour.
    const std::optional<ui::Rect> mark =
        ui::test::vertices_of_color_in(ui::im_color(k.mark), item->rect);
    ASSERT_TRUE(mark);
    ui::Rect after = item->rect;
    // The search for the name starts just past the mark. If the mark ends at 20, the words are
    // looked for from 20.01 on and have to start at 24 or later.
    after.left = mark->right + 0.01f;
    const std::optional<ui::Rect> words =
        ui::test::vertices_of_color_in(ui::im_color(c.muted), after);
    ASSERT_TRUE(words);
    EXPECT_GE(words->left - mark->right, 4.0f);
  }
}

TEST_F(JobsList, HandedOffJobsThatAreFineGoToTheSecondGroupWhichThenShowsTheLegend) {
  jobs = {test::handed_off_job()};
  store::JobListEntry looked = test::handed_off_job();
  looked.path = "/jobs/smith2.json";
  looked.name = "Smith porch";
  // Open items alone don't bring a handed-off job back under "Needs you"; they only make it one to
  // look at.
  looked.progress.open_items = 2;  // needs a look, yet handed off
  jobs.push_back(looked);
  draw();
  EXPECT_EQ(node(AccessRole::heading, "Needs you"), nullptr);
  const ui::AccessNode* title = node(AccessRole::heading, "With someone else");
  const ui::AccessNode* legend = node(AccessRole::label, "Needs a look");
  ASSERT_TRUE(title && legend);
  // The legend shares the line of the first group's title. Here the first group is empty and isn't
  // drawn, so the legend moves to the second one's line, with bottoms within 1 point.
  EXPECT_NEAR(legend->rect.bottom, title->rect.bottom, 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Smith kitchen", "Smith porch"}));
}

TEST_F(JobsList, AHandedOffJobThatWontOpenOrDoesntAddUpStaysUnderNeedsYou) {
  store::JobListEntry broken = test::handed_off_job();
  broken.progress.wont_open = true;
  store::JobListEntry off = test::handed_off_job();
  off.progress.numbers_off = 3;
  // The groups hold pointers into this vector, not copies, so it has to outlive them and mustn't
  // grow meanwhile. That is also why addresses are compared: the three entries share one name and
  // path.
  const std::vector<store::JobListEntry> list{test::handed_off_job(), broken, off};
  const StatusGroups groups = split_jobs_by_status(list, "");
  EXPECT_EQ(groups.needs_you, (std::vector<const store::JobListEntry*>{&list[1], &list[2]}));
  EXPECT_EQ(groups.others, (std::vector<const store::JobListEntry*>{&list[0]}));
}

TEST_F(JobsList, GroupsKeepTheListsOrder) {
  draw();
  const ui::AccessNode* needs = node(AccessRole::heading, "Needs you");
  const ui::AccessNode* others = node(AccessRole::heading, "With someone else");
  ASSERT_TRUE(needs && others);
  EXPECT_LT(needs->rect.top, others->rect.top);
  // Each group keeps the order of jobs. Entries 1, 2 and 3 come first as Jones, Lee and Brown,
  // then entry 0, Smith, from the second group.
  EXPECT_EQ(rows(), (std::vector<std::string>{"Jones hall", "Lee basement", "Brown stairs",
                                              "Smith kitchen"}));
  EXPECT_LE(row("Brown stairs").rect.bottom, others->rect.top);
  EXPECT_GT(row("Smith kitchen").rect.top, others->rect.bottom);
}

TEST_F(JobsList, JobTextsDrawAsTyped) {
  // ImGui's formatted text calls read "%" as the start of a format, and its widget labels hide
  // what follows "##". Names are typed by users, so both have to come out unchanged.
  jobs[1].name = "50% off";
  jobs[3].name = "A##2";
  draw();
  EXPECT_NE(node(AccessRole::label, "50% off"), nullptr);
  EXPECT_NE(node(AccessRole::label, "A##2"), nullptr);
  const ui::AccessNode hashed = row("A##2");
  // The click lands 300 points into the row at half its height, so it is the row that takes the
  // pick, not just the start of the name.
  ui.click(hashed.rect.left + 300, (hashed.rect.top + hashed.rect.bottom) / 2, body());
  EXPECT_EQ(selected, jobs[3].path);
}

}  // namespace
}  // namespace plyfold::app::jobs
