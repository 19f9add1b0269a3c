// The needs-a-look list drawn headless over small jobs: how many rows and
// which buttons each item gets, marking an item looked at and putting it
// back (each one undo step), the empty states, and what showing an item
// picks. No layout thread starts.
#include "app/jobpanel/needs_a_look_list.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::jobpanel {
namespace {

using test::job_with_notes;

using ui::AccessRole;
using Lines = std::vector<std::string>;

// Fixture that draws the list frame by frame and reads the result back from the access log in
// ui.ctx. A test calls open first, then frame, and only then looks up nodes or clicks, since a
// lookup sees nothing but what has been drawn. The screen in js lasts across frames, so a click's
// effect on the job, the picks or the message can be checked after it.
class NeedsALookDrawn : public ::testing::Test {
 protected:
  void open(job::Job job) {
    js = test::baker_screen();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    // Set after js has been replaced as a whole, because that assignment would drop a hook set
    // earlier. Returning false reports that no thread was started.
    js.layout_hooks.start_thread = [](std::string, std::function<void()>) { return false; };
  }
  void draw(ui::FrameContext& ctx) {
    // The same position and size each frame keep a rectangle read from one frame valid for a click
    // in the next.
    ImGui::SetCursorScreenPos({1000, 100});
    ImGui::BeginChild("summary", {340, 800}, false);
    needs_a_look_list(js, ctx, ui.look, js.theme.colors(ui::ThemeKind::light));
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Presses the node where the last frame drew it, then draws once more so that lookups see the
  // list as the click left it. A missing label fails the test but returns only from this helper,
  // so the caller's later checks still run.
  void click(AccessRole role, std::string_view label) {
    const ui::AccessNode* n = node(role, label);
    ASSERT_NE(n, nullptr) << label;
    // Copied before the click draws again, since the node belongs to the log of the earlier frame.
    const ui::Rect r = n->rect;
    ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
    frame();
  }
  // Null means the last frame drew no such node, which is how the tests prove that a row or button
  // is hidden.
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Keeps the order of the log and any repeats, so comparing with a whole list also rules out
  // extra buttons.
  Lines labels(AccessRole role) const {
    Lines out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == role) out.push_back(n.label);
    }
    return out;
  }
  std::size_t count(AccessRole role, std::string_view label) const {
    std::size_t n = 0;
    // Each match adds 1 and each other node 0.
    for (const ui::AccessNode& a : ui.ctx.log) n += a.role == role && a.label == label;
    return n;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
};

TEST_F(NeedsALookDrawn, FourOpenItemsFoldToThreeAndUnfoldToAll) {
  open(job_with_notes({"UNKNOWN a", "UNKNOWN b", "UNKNOWN c", "UNKNOWN d"}));
  frame();
  EXPECT_NE(node(AccessRole::label, "4 to look at"), nullptr);
  EXPECT_NE(node(AccessRole::label, "UNKNOWN c"), nullptr);
  EXPECT_EQ(node(AccessRole::label, "UNKNOWN d"), nullptr);
  // Each open row here has one such button, so the count equals the rows drawn: 3 of 4 while
  // folded, 4 once unfolded.
  EXPECT_EQ(count(AccessRole::button, "Mark looked at"), 3u);
  click(AccessRole::button, "See all 4");
  EXPECT_NE(node(AccessRole::label, "UNKNOWN d"), nullptr);
  EXPECT_EQ(count(AccessRole::button, "Mark looked at"), 4u);
  click(AccessRole::button, "Show the first 3");
  EXPECT_EQ(node(AccessRole::label, "UNKNOWN d"), nullptr);
}

// The boundary of the fold: with three items nothing would be hidden, so neither fold label may
// appear.
TEST_F(NeedsALookDrawn, ExactlyThreeItemsHaveNoFoldButton) {
  open(job_with_notes({"UNKNOWN a", "UNKNOWN b", "UNKNOWN c"}));
  frame();
  EXPECT_EQ(count(AccessRole::button, "Mark looked at"), 3u);
  for (const std::string& b : labels(AccessRole::button)) {
    EXPECT_FALSE(b.starts_with("See all") || b.starts_with("Show the first")) << b;
  }
}

TEST_F(NeedsALookDrawn, AnItemWithNothingToShowHasOnlyMarkAndItsWordsDoNothing) {
  open(job_with_notes({"UNKNOWN gate code"}));
  frame();
  // An exact match, so a Show button or a fold button would fail here too.
  EXPECT_EQ(labels(AccessRole::button), Lines{"Mark looked at"});
  // A copy, as the click could change the picks in place.
  const plan::walls::PickedRooms before = js.picked_rooms;
  click(AccessRole::label, "UNKNOWN gate code");
  EXPECT_EQ(js.picked_rooms, before);
  EXPECT_FALSE(js.job_summary_open_picked);
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST_F(NeedsALookDrawn, MarkingMovesTheItemDownAsOneUndoStep) {
  open(job_with_notes({"UNKNOWN gate code", "UNKNOWN dog"}));
  frame();
  const ui::AccessNode* mark = node(AccessRole::button, "Mark looked at");
  ASSERT_NE(mark, nullptr);
  click(AccessRole::button, "Mark looked at");
  // Both rows carry the same button label; the stored words show that the press reached the first
  // note and left the second open.
  EXPECT_EQ(js.editor->job.looked, Lines{"UNKNOWN gate code"});
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "done with a look");
  EXPECT_EQ(js.message_text, "Moved to Looked at.");
  EXPECT_EQ(js.pending_undo_offer, screen::UndoOffer::undo);
  EXPECT_NE(node(AccessRole::label, "1 to look at"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Looked at (1)"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "Look again"), nullptr);  // closed until opened

  click(AccessRole::button, "Looked at (1)");
  EXPECT_NE(node(AccessRole::button, "Look again"), nullptr);
  // The undo goes straight to the editor and draws nothing, so the log is stale until the next
  // frame.
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  frame();
  EXPECT_NE(node(AccessRole::label, "2 to look at"), nullptr);
  // Undo brings back a job with no looked list at all, which is not the same as an empty one.
  EXPECT_FALSE(js.editor->job.looked.has_value());
}

TEST_F(NeedsALookDrawn, PuttingBackTheLastOneRemovesTheLookedList) {
  job::Job job = job_with_notes({"UNKNOWN gate code"});
  job.looked = Lines{"UNKNOWN gate code"};
  open(std::move(job));
  frame();
  EXPECT_NE(node(AccessRole::label, "Nothing open."), nullptr);
  click(AccessRole::button, "Looked at (1)");
  click(AccessRole::button, "Look again");
  // Taking out the last entry clears the optional instead of leaving an empty list in the job.
  EXPECT_FALSE(js.editor->job.looked.has_value());
  EXPECT_EQ(js.editor->undo_steps.back().label, "look again");
  EXPECT_EQ(js.message_text, "Open again.");
  // Putting back still adds an undo step, but unlike marking it offers no undo with its message.
  EXPECT_EQ(js.pending_undo_offer, screen::UndoOffer::none);
  EXPECT_NE(node(AccessRole::label, "1 to look at"), nullptr);
}

TEST_F(NeedsALookDrawn, NoItemsSaysNothingToLookAt) {
  // A note without UNKNOWN in it raises no item.
  open(job_with_notes({"Gate code 4411"}));
  frame();
  EXPECT_NE(node(AccessRole::label, "Needs a look"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Nothing to look at."), nullptr);
  EXPECT_TRUE(labels(AccessRole::button).empty());
}

TEST_F(NeedsALookDrawn, AJobWithNoPlanSaysSo) {
  js = test::baker_screen();
  // Done by hand because open would give the screen an editor.
  js.editor.reset();
  frame();
  EXPECT_NE(node(AccessRole::label, "No plan: the measured numbers don't add up."), nullptr);
}

TEST_F(NeedsALookDrawn, ARoomWithNoProductCanBeShownButNotMarked) {
  job::Job job = job_with_notes({});
  job::Layout layout;
  job::Product plush;
  plush.name = "Plush";
  layout.products.push_back(plush);
  // With a product listed but no default, a room that names none has no product to fall back on,
  // which raises the items.
  layout.no_default = true;
  job.layout = layout;
  open(std::move(job));
  frame();
  const Lines buttons = labels(AccessRole::button);
  ASSERT_FALSE(buttons.empty());
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Mark looked at"), 0);
  EXPECT_GE(std::count(buttons.begin(), buttons.end(), "Show"), 1);
  click(AccessRole::button, "Show");
  // Exactly one thing is picked, whichever kind the first item is about: one room and no flight
  // gives 1 + 0, a flight alone 0 + 1.
  EXPECT_EQ(js.picked_rooms.ids.size() + (js.picked_flight ? 1 : 0), 1u);
  EXPECT_TRUE(js.job_summary_open_picked);
}

TEST(PlanProblemsHeading, OneProblemStopsManyStop) {
  EXPECT_EQ(plan_problems_heading(1),
            "1 problem stops the plan: the measured numbers don't add up here.");
  EXPECT_EQ(plan_problems_heading(2),
            "2 problems stop the plan: the measured numbers don't add up here.");
}

// The wording of a box with no problem in it is left as written.
TEST(PlanProblemsHeading, ZeroProblemsStopThePlanAsWritten) {
  EXPECT_EQ(plan_problems_heading(0),
            "0 problems stop the plan: the measured numbers don't add up here.");
}

// The box's lines ran past its padding to its right edge; every line
// wraps inside the box, as far in from the right as the box's padding.
TEST(PlanProblemsBox, EveryLineWrapsInsideTheBox) {
  ui::test::UiHarness ui;
  const screen::JobScreen js = test::baker_screen();
  const ui::ThemeColors& colors = js.theme.colors(ui::ThemeKind::light);
  const std::vector<std::string> lines = {
      "Bedroom: the walls measured along the top add up to 12'4, along the bottom to 11'9.",
      "It solves with the built-in settings: a shop default or this job's setting (Settings, top "
      "right) is what stops it."};
  ui.frame([&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 100});
    ImGui::BeginChild("summary", {300, 800}, false);
    plan_problems_box(ctx, ui.look, js.theme, colors, lines, 1);
    ImGui::EndChild();
  });
  const ui::AccessNode* box = ui.ctx.find_node(AccessRole::group, "Problems");
  ASSERT_NE(box, nullptr);
  const float stroke = static_cast<float>(colors.stroke_rule);
  // The padding shrinks as the rule gets thicker: a stroke of 1 leaves 12, 3 leaves 10, and 9 or
  // more leaves 4.
  const float pad = 12 - std::round(std::clamp(stroke - 1, 0.0f, 8.0f));
  const float font = ui::style_font(ui.look, js.theme, ui::StyleName::body)->FontSize;
  std::size_t texts = 0;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role != AccessRole::label) continue;
    SCOPED_TRACE(n.label);
    ++texts;
    // Half a pixel of slack absorbs rounding.
    EXPECT_LE(n.rect.right, box->rect.right - pad + 0.5f) << "the words run into the padding";
    // Text taller than one and a half font heights takes at least two lines, so the right edge is
    // tested on words that really wrapped.
    EXPECT_GT(n.rect.height(), 1.5f * font) << "wrapped onto more lines";
  }
  // The two lines passed in and one more label; without this count the loop could pass having
  // checked nothing.
  EXPECT_EQ(texts, 3u);
}

TEST(ShowReviewItem, AMeasuredFlightIsPickedAndTheRoomsCleared) {
  screen::JobScreen js = test::baker_screen();
  // The plan drew no room for the flight (as when it leaves it off).
  for (plan::PlanGroup& group : js.editor->plan.groups) {
    std::erase_if(group.rooms, [](const plan::PlanRoom& room) { return room.id == "ST1"; });
  }
  const std::string d1[] = {"D1"};
  // A room is picked beforehand so that the empty list below proves it was cleared.
  plan::walls::set_picked_rooms(js.picked_rooms, d1);
  store::ReviewItem item;
  item.words = "Hall stairs: no tread thickness";
  item.room = "ST1";
  show_review_item(js, item);
  EXPECT_EQ(js.picked_flight, "ST1");
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  EXPECT_TRUE(js.job_summary_open_picked);
}

TEST(ShowReviewItem, ASeamNoteWithCarpetOffPicksTheRoomWithoutTheCarpetView) {
  job::Job job = plan::editor_fixtures::open_job();
  job::Layout layout;
  layout.carpet = false;
  job.layout = layout;
  screen::JobScreen js = test::baker_screen();
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  // A flight picked beforehand shows that picking a room drops it.
  js.picked_flight = "ST1";
  store::ReviewItem item;
  item.words = "Seam under the sofa";
  item.room = "D1";
  item.about_layout = true;
  show_review_item(js, item);
  // The item is about the layout, yet with carpet off the view stays as it was while the room is
  // still picked and revealed.
  EXPECT_FALSE(js.seams_view);
  EXPECT_EQ(js.picked_rooms.ids, Lines{"D1"});
  EXPECT_FALSE(js.picked_flight.has_value());
  EXPECT_EQ(js.reveal_room, "D1");

  // Only the editor is swapped, so seams_view is still false here and the second call must be what
  // turns it on.
  js.editor = plan::editor_fixtures::open_editor();  // carpet on
  show_review_item(js, item);
  EXPECT_TRUE(js.seams_view);
}

}  // namespace
}  // namespace plyfold::app::jobpanel
