// The frame's look-ups of the pick as the program runs them: a picked door,
// window or piece of furniture that the plan no longer holds is dropped,
// and one it holds stays.
#include "app/frame_parts.hpp"

#include <gtest/gtest.h>

#include "app/canvas/painters/door_refs.hpp"
#include "app/job_host/step_view_area.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

TEST(FrameParts, ThePickLookupsFindWhatThePlanHolds) {
  const screen::JobFrameParts parts = job_frame_parts();
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const plan::Plan& plan = editor.plan;

  // Each of these keeps the first match in group and room order. One stays empty when the fixture
  // has no such item, and its block below is then skipped.
  std::optional<screen::OpeningRef> door;
  std::optional<screen::WindowPick> window;
  std::optional<plan::FurnitureRef> furniture;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const plan::PlanRoom& room = plan.groups[g].rooms[r];
      if (!door && !room.doors.empty()) door = canvas::measured_opening_ref(plan.groups, g, r, 0);
      if (!window && !room.windows.empty()) window = canvas::window_pick_of(room.windows.front());
      if (!furniture && !room.furniture.empty()) furniture = room.furniture.front().ref;
    }
  }
  if (door) {
    EXPECT_TRUE(parts.pick_lookups.door(plan, *door));
    screen::OpeningRef gone = *door;
    // Only the number changes, so a look-up that matched on the rest of the reference alone would
    // still find a door and fail here. This relies on the fixture having no door numbered 1000
    // higher.
    gone.number += 1000;
    EXPECT_FALSE(parts.pick_lookups.door(plan, gone));
  }
  if (window) {
    EXPECT_TRUE(parts.pick_lookups.window(plan, *window));
    screen::WindowPick gone = *window;
    // The rest of the pick still matches a real window, so the look-up has to take the room into
    // account to return false.
    gone.room_id = "no such room";
    EXPECT_FALSE(parts.pick_lookups.window(plan, gone));
  }
  if (furniture) {
    EXPECT_TRUE(parts.pick_lookups.furniture(plan, *furniture));
  }
  // Stands outside the block above, so the missing case is checked even when the fixture has no
  // furniture.
  EXPECT_FALSE(parts.pick_lookups.furniture(plan, plan::FurnitureRef{"no such room", 0, true}));
  // Without this, a fixture with nothing to pick would skip all three blocks and still pass.
  EXPECT_TRUE(door || window || furniture) << "the fixture has something to pick";
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

// Each case sets up a fresh job screen and compares the whole reason; an empty one means the sheet
// can be the last page.
TEST(FrameParts, WhyTheSheetCantBeTheLastPage) {
  const screen::JobFrameParts parts = job_frame_parts();
  const std::string damaged =
      "This job's measure sheet (smith_sheet.jpg) can't be read: it may be damaged, or not a JPG "
      "or PNG.";
  struct Case {
    const char* name;
    bool opened;
    std::optional<std::string> sheet;  // the file
    bool reads;
    bool room_plan_only;
    std::optional<std::string> want;
  };
  // The cases also fix which reason wins: "no sheet" and "damaged" both have room plan only set,
  // yet expect the text about the sheet.
  const std::vector<Case> cases{
      {"didn't open", false, "/jobs/smith_sheet.jpg", true, false,
       "This job's file didn't open. Go back to Jobs."},
      {"no sheet", true, std::nullopt, false, true,
       "This job has no measure sheet. Add one with Choose, on the View tab."},
      {"damaged", true, "/jobs/smith_sheet.jpg", false, true,
       damaged + " Replace it on the View tab."},
      {"room plan only", true, "/jobs/smith_sheet.jpg", true, true,
       "Room plan only prints one page."},
      {"fine", true, "/jobs/smith_sheet.jpg", true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::JobScreen js;
    if (c.opened) js.editor = plan::editor_fixtures::open_editor();
    if (c.sheet) js.sheet.path = *c.sheet;
    if (c.reads) {
      js.sheet.photo = screen::SheetPhoto{nullptr, 10, 10};
    } else if (c.sheet) {
      // The stored error is the first part of the expected text, and the advice to replace the
      // sheet is added after it.
      js.sheet.photo = std::unexpected(damaged);
    }
    js.room_plan_only = c.room_plan_only;
    EXPECT_EQ(parts.sheet_page_unavailable_reason(js), c.want);
  }
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

TEST(JobSideBody, TheQuoteStepDrawsTheQuoteSideElseTheWorkOrderView) {
  const ui::UiLook look;
  const ui::Theme theme;
  ui::FrameContext ctx;
  screen::JobScreen js;
  const screen::PanelArgs args{look, theme, ui::ThemeKind::dark, {10, 20, 900, 700}};
  // Keeps addresses of the screen and theme, so the checks can tell the caller's own objects from
  // equal copies.
  struct Call {
    std::string body;
    const screen::JobScreen* screen;
    const ui::Theme* theme;
    ui::Rect rect;
  };
  std::vector<Call> calls;
  const auto recording = [&](std::string name) {
    // The name is captured by value because the returned lambda outlives the parameter; the list
    // is captured by reference so both bodies record into one.
    return [&calls, name](screen::JobScreen& s, ui::FrameContext&, const screen::PanelArgs& a) {
      calls.push_back({name, &s, &a.theme, a.rect});
    };
  };
  const SideBodies bodies{recording("quote side"), recording("work order")};
  for (const bool quote : {true, false}) {
    SCOPED_TRACE(quote);
    calls.clear();
    job_side_body(quote, js, ctx, args, bodies);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].body, quote ? "quote side" : "work order");
    EXPECT_EQ(calls[0].screen, &js);
    EXPECT_EQ(calls[0].theme, &theme);
    EXPECT_EQ(calls[0].rect, args.rect);
  }
  // A body that hasn't come yet draws nothing.
  job_side_body(false, js, ctx, args, SideBodies{recording("quote side"), nullptr});
  // The list isn't cleared after the loop, so the one call left is from its last pass, and a count
  // still at 1 means neither body ran.
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace plyfold::app
