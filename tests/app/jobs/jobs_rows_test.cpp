/*
 * Checks the two rows around the jobs list, the one with the buttons and the search and the one
 * with the counts, each drawn alone in a harness frame. Tests set the fixture's fields, draw with
 * top() or status(), then look up the access nodes by role and label. The width and text helpers
 * behind the rows are also called directly, so that their limits and number forms are pinned
 * without drawing.
 */
#include "app/jobs/jobs_rows.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::jobs {
namespace {

using ui::AccessRole;

class JobsRows : public ::testing::Test {
 protected:
  ListLook look() const { return {ui.look, ui.theme(), ui.colors()}; }
  // Returned as a function so that plain frames and clicks draw the same row. It reads the
  // fixture's fields anew on every frame, so a test changes them first and draws afterwards.
  auto top_body() {
    return [this](ui::FrameContext& ctx) {
      ImGui::BeginChild("row", {row_width, 56}, false);
      TopRowInput in{reachable, primary, false, search, shown, listed};
      answers = jobs_top_row(ctx, look(), ui::id("top"), in);
      ImGui::EndChild();
    };
  }
  void top() { ui.frame(top_body()); }
  void status(std::size_t n, std::size_t k) {
    ui.frame([&](ui::FrameContext& ctx) { jobs_status_row(ctx, look(), ui::id("status"), n, k); });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }

  ui::test::UiHarness ui;
  bool reachable = true;
  bool primary = false;
  std::string search;
  std::size_t shown = 12;
  std::size_t listed = 12;
  float row_width = 1400;
  TopRowAnswers answers;
};

TEST_F(JobsRows, AnUnreachableFolderHasNoNewJobButOpenAndTheSearchStay) {
  reachable = false;
  top();
  EXPECT_EQ(node(AccessRole::button, "New job"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Open..."), nullptr);
  EXPECT_NE(node(AccessRole::text_field, "home-search"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Product library"), nullptr);
}

TEST_F(JobsRows, NewJobIsFilledWithAccentOnlyWhenItIsTheMainAction) {
  // The accent colour has to be there when primary is true and gone when it is false, looked for
  // only inside the button's rectangle.
  for (const bool p : {true, false}) {
    primary = p;
    top();
    const ui::AccessNode* b = node(AccessRole::button, "New job");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent), b->rect).has_value(),
              p)
        << p;
  }
}

TEST_F(JobsRows, ClearAndTheCountShowWhileTheSearchHoldsText) {
  struct Case {
    std::string search;
    std::size_t shown;
    std::optional<std::string> count;
  };
  // "Clear" and the count depend on the search field holding any characters, not on what it
  // filters. Three blanks match all 12 jobs, yet there is something to clear, so both are shown.
  const Case cases[] = {
      {"", 12, std::nullopt},
      {"s", 5, "5 of 12 jobs"},
      {"   ", 12, "12 of 12 jobs"},
  };
  for (const Case& c : cases) {
    search = c.search;
    shown = c.shown;
    top();
    EXPECT_EQ(node(AccessRole::button, "Clear") != nullptr, c.count.has_value()) << c.search;
    if (c.count) {
      EXPECT_NE(node(AccessRole::label, *c.count), nullptr) << c.search;
    }
  }
  search = "s";
  const ui::AccessNode* clear = node(AccessRole::button, "Clear");
  ASSERT_NE(clear, nullptr);
  const ui::Rect r = clear->rect;
  // The row works on the fixture's own search string, so pressing "Clear" empties it in place. The
  // following draw then has neither the button nor the count.
  ui.click(r, top_body());
  EXPECT_EQ(search, "");
  top();
  EXPECT_EQ(node(AccessRole::button, "Clear"), nullptr);
  EXPECT_EQ(node(AccessRole::label, "5 of 12 jobs"), nullptr);
}

TEST_F(JobsRows, TheSearchBoxKeepsItsLeastAndGreatestWidth) {
  // A 500 wide row gets the least width, 220, and a 2000 wide one the greatest, 520. At 700 the
  // box is between the two, at 340.
  EXPECT_FLOAT_EQ(search_box_width(500), 220);
  EXPECT_FLOAT_EQ(search_box_width(700), 340);
  EXPECT_FLOAT_EQ(search_box_width(2000), 520);
  // Narrow enough to reach the lower limit in a drawn row, so the box keeps its 220 points there
  // too.
  row_width = 560;
  top();
  const ui::AccessNode* box = node(AccessRole::text_field, "home-search");
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->rect.width(), 220);
}

TEST_F(JobsRows, TheStatusRowCountsTheJobsAndThoseToLookAt) {
  struct Case {
    std::size_t n, k;
    std::string word;
  };
  // Only a count of exactly 1 takes the singular; 0 is plural like 12. The number and its word are
  // separate labels, and the "to look at" part is left out when its count is 0.
  const Case cases[] = {{1, 0, "job"}, {0, 0, "jobs"}, {12, 3, "jobs"}};
  for (const Case& c : cases) {
    status(c.n, c.k);
    EXPECT_NE(node(AccessRole::label, std::to_string(c.n)), nullptr) << c.n;
    EXPECT_NE(node(AccessRole::label, c.word), nullptr) << c.n;
    EXPECT_EQ(node(AccessRole::label, "to look at") != nullptr, c.k != 0) << c.n;
    if (c.k) {
      EXPECT_NE(node(AccessRole::label, std::to_string(c.k)), nullptr);
    }
    EXPECT_NE(node(AccessRole::button, "Show in folder"), nullptr);
  }
}

TEST_F(JobsRows, WhileTheRowsAreReadTheStatusRowSaysHowManyWithTheirThousands) {
  struct Case {
    std::size_t n;
    std::string text;
  };
  // The comma comes in at 1,000, so 999 and 1000 stand on both sides of that edge, and 1,234,567
  // needs two of them.
  const Case cases[] = {{1, "Reading 1 job\u2026"},
                        {999, "Reading 999 jobs\u2026"},
                        {1000, "Reading 1,000 jobs\u2026"},
                        {1234567, "Reading 1,234,567 jobs\u2026"}};
  for (const Case& c : cases) {
    EXPECT_EQ(reading_jobs_text(c.n), c.text);
    ui.frame([&](ui::FrameContext& ctx) {
      // The final true says that the rows are still being read. A count of 2 to look at is passed
      // along, and the row has to keep it back.
      jobs_status_row(ctx, look(), ui::id("status"), c.n, 2, true);
    });
    EXPECT_NE(node(AccessRole::label, c.text), nullptr) << c.n;
    EXPECT_EQ(node(AccessRole::label, "to look at"), nullptr) << "not known yet";
    EXPECT_NE(node(AccessRole::button, "Show in folder"), nullptr);
  }
  EXPECT_EQ(count_text(0), "0");
  EXPECT_EQ(count_text(100000), "100,000");
}

}  // namespace
}  // namespace plyfold::app::jobs
