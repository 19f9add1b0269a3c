// The Work order step's side cards headless: what each card says for its
// values, the greyed controls and their reasons, and the requests handed
// back; then the view carrying out a picked page choice.
#include "app/views/side_cards.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/views/work_order_view.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

using ui::AccessRole;

// The inset gives up what the border takes beyond its first point: 2 leaves 19, and 3.4 counts as
// 3 and leaves 18, so border and inset still make 21 across. It stops shrinking at 12 across and
// 10 down, as the border of 20 shows.
TEST(SideCardInset, AThickBorderNeverPushesTheContentIn) {
  struct Case {
    float border, across, down;
  } cases[] = {{1, 20, 18}, {0, 20, 18}, {2, 19, 17}, {3.4f, 18, 16}, {20, 12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    const CardInset inset = side_card_inset(c.border);
    EXPECT_FLOAT_EQ(inset.across, c.across);
    EXPECT_FLOAT_EQ(inset.down, c.down);
  }
}

// Draws the side cards alone, without the view around them. A test sets in, draws, and reads
// either the recorded nodes or out.
class WorkOrderSide : public ::testing::Test {
 protected:
  // Starts from a job that opened and has three pages, so each test states only what differs. in
  // points at the fixture's own list and does not copy it.
  void SetUp() override {
    pages.resize(3);
    pages[0].title = "Work order";
    pages[1].title = "Room plan";
    pages[2].title = "Cut plan";
    in.job_opened = true;
    in.pages = &pages;
  }
  // Leaves out as it is, so whoever calls it clears the requests first. EndChild has to follow
  // BeginChild whatever that returned.
  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 0});
    ImGui::BeginChild("side", {340, 900});
    work_order_side_sections(ctx, ui.look, ui.theme(), ui.colors(), in, out);
    ImGui::EndChild();
  }
  void frame() {
    out = {};
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) {
    return ui.ctx.find_node(role, label);
  }
  // Draws once to learn where the button is, then clicks it. A click takes more than one frame and
  // the request stands in only one of them, so it is copied aside before the next frame clears
  // out. A greyed button gives an empty result, and a missing one also fails the test.
  WorkOrderSideOut click(std::string_view button) {
    frame();
    const ui::AccessNode* b = node(AccessRole::button, button);
    EXPECT_NE(b, nullptr) << button;
    if (b == nullptr) return {};
    WorkOrderSideOut got;
    ui.click(b->rect, [&](ui::FrameContext& ctx) {
      out = {};
      draw(ctx);
      // A request field that is not named in this condition is dropped, so a new one has to be
      // added here before click can return it.
      if (out.save || out.scroll_to_page || out.handed_off || out.room_plan_only ||
          out.sheet_last) {
        got = out;
      }
    });
    return got;
  }
  // Rests the pointer on the middle of the control and draws up to 45 frames, since a tooltip need
  // not appear at once. It is false both for a control that isn't there and for a tooltip with
  // other words.
  bool hover_says(AccessRole role, std::string_view label, std::string_view help) {
    frame();
    const ui::AccessNode* b = node(role, label);
    if (b == nullptr) return false;
    ui.move_to((b->rect.left + b->rect.right) / 2, (b->rect.top + b->rect.bottom) / 2);
    for (int i = 0; i < 45; ++i) {
      frame();
      if (node(AccessRole::tooltip, help) != nullptr) return true;
    }
    return false;
  }

  ui::test::UiHarness ui;
  std::vector<report::pdf::PageRecord> pages;
  WorkOrderSideIn in;
  WorkOrderSideOut out;
};

TEST_F(WorkOrderSide, TheCardsAndWhatEachChoicePrints) {
  frame();
  for (const char* title : {"What prints", "Pages", "With the installer"}) {
    EXPECT_NE(node(AccessRole::label, title), nullptr) << title;
  }
  EXPECT_NE(node(AccessRole::label,
                 "All pages: the work order, room plan, seam plan and cut plan (with carpet off, "
                 "the work order and the room plan)"),
            nullptr);
  EXPECT_NE(node(AccessRole::label, "Print is the button at the top right (Ctrl+P)."), nullptr);
  in.room_plan_only = true;
  in.sheet_reason = "Room plan only prints one page.";
  in.sheet_last = false;
  frame();
  EXPECT_NE(node(AccessRole::label, "The room plan as shown"), nullptr);
  const ui::AccessNode* tick = node(AccessRole::check_box, "Measure sheet as the last page");
  ASSERT_NE(tick, nullptr);
  EXPECT_FALSE(tick->state.checked);
  EXPECT_TRUE(hover_says(AccessRole::check_box, "Measure sheet as the last page",
                         "Room plan only prints one page."));
  // Greyed: a click flips nothing.
  frame();
  // Gathered over all the frames of the click, because each frame clears out and would hide an
  // earlier flip.
  bool flipped = false;
  // Looked up again, as hover_says and the frame above have drawn since the tick was last found.
  ui.click(node(AccessRole::check_box, "Measure sheet as the last page")->rect,
           [&](ui::FrameContext& ctx) {
             out = {};
             draw(ctx);
             flipped = flipped || out.sheet_last.has_value();
           });
  EXPECT_FALSE(flipped);
}

TEST_F(WorkOrderSide, NoPagesNoPagesCard) {
  // A null list drops the whole card and leaves its neighbours in place.
  in.pages = nullptr;
  frame();
  EXPECT_EQ(node(AccessRole::label, "Pages"), nullptr);
  EXPECT_NE(node(AccessRole::label, "With the installer"), nullptr);
}

TEST_F(WorkOrderSide, EachCardHandsItsRequestBack) {
  // The button counts pages from 1 and the request from 0, so the third page comes back as 2.
  EXPECT_EQ(click("3  Cut plan").scroll_to_page, std::optional<std::size_t>(2));
  EXPECT_TRUE(click("Save as PDF").save);
  EXPECT_EQ(click("Mark handed off").handed_off, std::optional<bool>(true));
  // With a date set, the same place offers to take the mark off. That request is an explicit
  // false, which differs from the empty value that means nothing was asked.
  in.handed_off = "11-13-2026";
  frame();
  EXPECT_NE(
      node(AccessRole::label, "Handed off 11-13-2026. Jobs lists it under With someone else."),
      nullptr);
  EXPECT_EQ(click("Take off the handed off mark").handed_off, std::optional<bool>(false));
  // The tick, where the sheet can be the last page.
  frame();
  const ui::AccessNode* tick = node(AccessRole::check_box, "Measure sheet as the last page");
  ASSERT_NE(tick, nullptr);
  std::optional<bool> flipped;
  ui.click(tick->rect, [&](ui::FrameContext& ctx) {
    out = {};
    draw(ctx);
    if (out.sheet_last) flipped = out.sheet_last;
  });
  // The request carries the state wanted, not just the news of a click.
  EXPECT_EQ(flipped, std::optional<bool>(true));
}

TEST_F(WorkOrderSide, AJobThatDidNotOpenGreysTheControlsAndSaysWhy) {
  in.job_opened = false;
  in.pages = nullptr;
  EXPECT_TRUE(hover_says(AccessRole::button, "Save as PDF", didnt_open_reason));
  // click fails the test if the button is missing, so an empty result here means it was drawn and
  // did nothing.
  EXPECT_FALSE(click("Save as PDF").save);
  EXPECT_FALSE(click("Mark handed off").handed_off);
  frame();
  EXPECT_TRUE(node(AccessRole::button, "print-pages")->state.disabled);
}

// Stands in for the host and notes each mark it is sent. The mark is kept as an int, so a failed
// check prints a number and not a character.
struct MarkHost : commands::CommandHost {
  std::vector<std::pair<int, bool>> marks;
  void set_step_mark(screen::JobScreen&, std::uint8_t mark, bool on) override {
    marks.emplace_back(mark, on);
  }
};

TEST(WorkOrderSideInTheView, APickedChoiceIsKeptForTheFileAndAMarkGoesToTheHost) {
  ui::test::UiHarness ui;
  screen::JobScreen js;
  js.file_path = "/jobs/smith.json";
  MarkHost host;
  PrintSeams seams;
  const auto body = [&](ui::FrameContext& ctx) {
    const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light, {0, 0, 1400, 900}};
    work_order_view(js, ctx, args, host, seams);
  };
  js.editor = plan::editor_fixtures::open_editor();  // opened: the drop-down takes input
  // Reports that no thread was started and never runs the work it is given, so the view draws
  // without anything in the background.
  seams.start_thread = [](std::string, std::function<void()>) { return false; };
  ui.frame(body);
  const ui::AccessNode* box = ui.ctx.find_node(AccessRole::button, "print-pages");
  ASSERT_NE(box, nullptr);
  ui.click(box->rect, body);
  // The click opens the list, and this further frame records its choices so that they can be
  // found.
  ui.frame(body);
  const ui::AccessNode* entry = nullptr;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role == AccessRole::button && n.label == "Room plan only") entry = &n;
  }
  ASSERT_NE(entry, nullptr);
  // The open list keeps its last choice clear of its bottom border.
  const ImGuiWindow* list = nullptr;
  // Looks through ImGui's own windows for the popup that is open now. Closed popups stay in that
  // list, hence the check on Active.
  for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
    if ((w->Flags & ImGuiWindowFlags_Popup) != 0 && w->Active) list = w;
  }
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->Pos.y + list->Size.y - entry->rect.bottom, 4.0f);
  // No scroll range means that the whole content fits in the list.
  EXPECT_EQ(list->ScrollMax.y, 0.0f) << "both choices in view";
  ui.click(entry->rect, body);
  EXPECT_TRUE(js.room_plan_only);
  // Kept under the job's file path, so the choice belongs to this job. Room plan only is stored as
  // 1.
  const auto kept = ui::stored_print_pages(ui.ctx.memory, "/jobs/smith.json");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->choice, 1);
  ui.frame(body);
  const ui::AccessNode* mark = ui.ctx.find_node(AccessRole::button, "Mark handed off");
  ASSERT_NE(mark, nullptr);
  ui.click(mark->rect, body);
  // The click spans several frames, but the host must hear of it once.
  ASSERT_EQ(host.marks.size(), 1u);
  EXPECT_EQ(host.marks[0], (std::pair<int, bool>{1, true}));
  // The tick, where nothing stands in its way, sets the screen's option.
  js.room_plan_only = false;
  ui.frame(body);
  const ui::AccessNode* tick =
      ui.ctx.find_node(AccessRole::check_box, "Measure sheet as the last page");
  ASSERT_NE(tick, nullptr);
  ui.click(tick->rect, body);
  EXPECT_TRUE(js.measure_sheet_page);
}

}  // namespace
}  // namespace plyfold::app::views
