// The Quote step's side: the cached rows (built once per plan and
// settings, kept while the carpet is laid out again), the Quoted mark, the
// ribbon's next-step button with a recording host, and a copy clicked
// headless, the clipboard captured.
#include "app/views/quote_side.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/canvas/painters/plan_preview.hpp"
#include "app/jobpanel/needs_a_look_fetch.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/store/work/entry_plan.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/panel/rested_hover.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "app/views/quote_view.hpp"
#include "app/views/strip_fixtures.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

using screen::JobScreen;

// A job screen whose carpet is laid out on threads the test joins.
struct Fixture {
  // Held by a shared pointer because the start_thread hook keeps its own share: the hook can then
  // add threads without pointing back into the fixture.
  std::shared_ptr<std::vector<std::thread>> threads = std::make_shared<std::vector<std::thread>>();
  JobScreen screen;

  // Opens the Baker job and replaces both layout hooks. The layout is the same den carpet whatever
  // the plan, so tests that keep this hook look at when rows are built and not at their figures.
  Fixture() {
    screen.editor = plan::editor_fixtures::open_editor();
    screen.file_path = "/jobs/Baker.json";
    screen.layout_hooks.lay_out = [](const screen::LayoutInputs& inputs) {
      layout::CarpetLayout carpet = screen::den_carpet_layout();
      // The result carries the settings it was asked for, so a layout for changed settings differs
      // from the earlier one in its rules.
      carpet.rules.settings = inputs.settings;
      layout::JobCarpetLayout result;
      result.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
      result.whole = carpet;
      return result;
    };
    // Keeps the thread where join can reach it. A test can therefore wait for a layout to end
    // instead of polling for it.
    screen.layout_hooks.start_thread = [t = threads](std::string, std::function<void()> body) {
      t->emplace_back(std::move(body));
      return true;
    };
  }
  // Runs before the members go, so no layout thread outlives the screen. Destroying a thread that
  // is still joinable would end the program.
  ~Fixture() { join(); }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;
  // Finished threads stay in the list and are passed over, so this can be called again at any
  // time. It waits as long as the layout does: a layout held on a latch must be let go first, or
  // this does not return.
  void join() {
    for (std::thread& t : *threads) {
      if (t.joinable()) t.join();
    }
  }
  // The first update starts the layout on a thread, the join waits for it to end, and the second
  // update takes the result into the screen. Without the second, the screen would still be without
  // the new layout.
  void lay_out() {
    screen::update_carpet_layout(screen);
    join();
    screen::update_carpet_layout(screen);
  }
};

using screen::test::opened_sample;

// The practice jobs with measured closets: Brooks's walk-in closet,
// Kowalski's two and the closet off Nguyen's hall. The plan card draws
// them, and every room, hole and doorway, as the Jobs screen's preview does.
TEST(QuoteSide, ThePlanCardDrawsTheMeasuredClosetsAsTheJobsPreviewDoes) {
  struct Case {
    std::string_view job;
    std::size_t closets;
  };
  const Case cases[] = {
      {"2026-10-23_mbr.json", 1}, {"2026-10-20_bsmt.json", 2}, {"2026-09-22_stairs-hall.json", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    const screen::EditorResult opened = opened_sample(c.job);
    ASSERT_TRUE(opened.editor);
    const plan::Plan& plan = opened.editor->plan;
    QuoteSideCardsInputs cards;
    take_plan_rooms(cards, plan);
    // Counted from the plan itself. If a sample lost its closets, the search below would have
    // nothing to look for and would pass; the count against the table catches that.
    std::size_t closets = 0;
    for (const plan::PlanGroup& group : plan.groups) {
      for (const plan::PlanRoom& room : group.rooms) {
        for (const auto& closet : room.closet_outlines) {
          ++closets;
          EXPECT_NE(std::ranges::find(cards.room_outlines, closet), cards.room_outlines.end())
              << room.name << "'s closet";
        }
      }
    }
    EXPECT_EQ(closets, c.closets);
    const store::EntryPlan entry =
        store::entry_plan(opened.editor->job, opened.editor->solved, job::Settings{});
    // Whole lists are compared, so an outline too many, one missing or a changed order fails here,
    // where the search above would notice only a missing closet.
    EXPECT_EQ(cards.room_outlines, entry.outlines);
    EXPECT_EQ(cards.room_fills, entry.outline_fills);
  }
}

// The whole-house sample: carpet in the living room, plank vinyl in the
// kitchen. The plan card paints each room in its own product's colour, as
// the plan does, not every room in the carpet's.
TEST(QuoteSide, ThePlanCardPaintsEachRoomInItsProductsColour) {
  const screen::EditorResult opened = opened_sample("2026-06-22_whole-house.json");
  ASSERT_TRUE(opened.editor);
  const plan::Plan& plan = opened.editor->plan;
  QuoteSideCardsInputs cards;
  take_plan_rooms(cards, plan);
  // The light theme's colours worked out for this job's products, so that product 0 and product 1
  // each have a room fill to look up.
  const ui::ThemeColors colors =
      screen::job_room_colors(ui::test::built_in_theme().light, opened.editor->job);
  const auto outlines = canvas::preview_outlines(cards.room_outlines, {}, cards.room_fills, colors);
  ASSERT_EQ(outlines.size(), cards.room_outlines.size());
  std::optional<ui::Color> living;
  std::optional<ui::Color> kitchen;
  // k walks the rooms in plan order and does not count closets or holes. It finds the right
  // outline as long as nothing but rooms stands ahead of the two rooms looked for.
  std::size_t k = 0;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.name == "Living") living = outlines[k].fill;
      if (room.name == "Kitchen") kitchen = outlines[k].fill;
      ++k;
    }
  }
  ASSERT_TRUE(living && kitchen);
  EXPECT_EQ(*living, ui::product_room_fill(colors, 0)) << "the carpet's colour";
  EXPECT_EQ(*kitchen, ui::product_room_fill(colors, 1)) << "the plank vinyl's colour";
  // Were both products given one colour, the two checks above would hold even with every room
  // painted alike; this rules that out.
  EXPECT_NE(*living, *kitchen);
}

// The middle figure is 28% of the width: 0.28 × 1200 = 336. The same share would give 280 at 1000
// and 420 at 1500, and the results there are 300 and 360, in keeping with a lower and an upper
// limit.
TEST(QuoteSide, TheSidesWidth) {
  EXPECT_EQ(quote_side_width(1000), 300);
  EXPECT_EQ(quote_side_width(1200), 336);
  EXPECT_EQ(quote_side_width(1500), 360);
}

TEST(QuoteNumbersCached, BuiltOncePerPlanAndSettings) {
  Fixture f;
  f.lay_out();
  const screen::SharedQuoteRows first = quote_numbers_cached(f.screen);
  ASSERT_TRUE(first);
  // Shared pointers are compared here, not the rows in them: equal pointers mean the second call
  // handed back the very same list. The builds count says the same from the other side.
  EXPECT_EQ(quote_numbers_cached(f.screen), first);  // the same list, not a copy
  EXPECT_EQ(f.screen.quote_rows.builds, 1u);

  // A changed job setting: built again once the layout for it arrives.
  job::Settings settings = f.screen.editor->job.settings.value_or(job::Settings{});
  // 2,496 is 13 × 192, so lengths are in sixteenths of an inch, 192 to the foot.
  settings.roll = 2'496;  // a 13'0 roll
  f.screen.editor->job.settings = settings;
  // This call does two things: it hands back the old rows and it gets the layout for the new
  // settings started, since nothing else runs before the join below.
  EXPECT_EQ(quote_numbers_cached(f.screen), first);  // the last rows stand meanwhile
  EXPECT_TRUE(f.screen.quote_rows.updating);
  f.join();
  // The finished layout reaches the screen here. Only then can the next call build rows from it
  // and clear the updating flag.
  screen::update_carpet_layout(f.screen);
  const screen::SharedQuoteRows second = quote_numbers_cached(f.screen);
  EXPECT_NE(second, first);
  EXPECT_FALSE(f.screen.quote_rows.updating);
  EXPECT_EQ(f.screen.quote_rows.builds, 2u);

  // An edit: likewise.
  ASSERT_TRUE(plan::edit::quoted_mark_edit(*f.screen.editor, "2026-12-01"));
  // The quoted mark moves no wall and changes no product, yet it is an edit of the job, and that
  // alone is enough for the rows to be built a third time.
  f.lay_out();
  EXPECT_NE(quote_numbers_cached(f.screen), second);
  EXPECT_EQ(f.screen.quote_rows.builds, 3u);
}

TEST(QuoteNumbersCached, NoRowsBeforeTheFirstLayoutAndNoneForAJobThatDidntOpen) {
  Fixture f;
  // No layout has been taken yet, so there is nothing to show. The call still starts one, which is
  // why updating is set and a join follows.
  EXPECT_FALSE(quote_numbers_cached(f.screen));
  EXPECT_TRUE(f.screen.quote_rows.updating);
  f.join();
  // A screen with no editor and none of the fixture's hooks: the call has to give an empty pointer
  // without reaching for a plan.
  JobScreen closed;
  EXPECT_FALSE(quote_numbers_cached(closed));
}

TEST(SetQuotedMark, MarksOnceADayAndTakesOffOnlyAMark) {
  // The day may come with a zone after it. Just the date is kept, so both forms store 2026-12-14
  // and the second marking below counts as the same day.
  for (const std::string_view today : {"2026-12-14", "2026-12-14 UTC"}) {
    SCOPED_TRACE(today);
    Fixture f;
    set_quoted_mark_on(f.screen, true, today);
    EXPECT_EQ(f.screen.editor->job.quoted, "2026-12-14");
    EXPECT_EQ(f.screen.message_text, "Marked quoted 12-14-2026. Next: print the work order.");
    const std::size_t steps = f.screen.editor->undo_steps.size();
    // Cleared so that a message found after the next call can only have come from that call.
    f.screen.message_text.reset();
    set_quoted_mark_on(f.screen, true, today);
    EXPECT_EQ(f.screen.editor->undo_steps.size(), steps);
    EXPECT_FALSE(f.screen.message_text);

    set_quoted_mark_on(f.screen, false, "");
    EXPECT_FALSE(f.screen.editor->job.quoted);
    EXPECT_EQ(f.screen.message_text, "Quoted mark taken off.");
    f.screen.message_text.reset();
    set_quoted_mark_on(f.screen, false, "");
    // One step more than after the marking: taking the mark off added it, and the second taking
    // off, with no mark left, added none and said nothing.
    EXPECT_EQ(f.screen.editor->undo_steps.size(), steps + 1);
    EXPECT_FALSE(f.screen.message_text);
  }
}

// The words are joined to a second sentence, so they need exactly one full stop. Given with or
// without it, they come out the same.
TEST(PickedRoomSentence, AddsTheFullStopWhenMissing) {
  EXPECT_EQ(picked_room_sentence("Den has no product."),
            "Den has no product. Its room is picked on the plan.");
  EXPECT_EQ(picked_room_sentence("Den has no product"),
            "Den has no product. Its room is picked on the plan.");
}

// Writes down the calls in the order they come, so a test can check both which were made and which
// came first. The calls do no work, apart from the one that opens the Quote.
struct RecordingHost : commands::CommandHost {
  std::vector<std::string> calls;
  void commit_room_rename(JobScreen&) override { calls.push_back("rename"); }
  void show_quote_step(JobScreen& s) override {
    calls.push_back("quote");
    // The screen is changed as well as the call noted, because tests read quote_view after the
    // action to see whether the Quote is still open.
    s.quote_view = true;
  }
  void print_work_order(JobScreen&, const ui::RepaintHandle&) override { calls.push_back("print"); }
  void save_work_order_pdf(JobScreen&, const ui::RepaintHandle&) override {
    calls.push_back("pdf");
  }
  void show_review_item(JobScreen&, const store::ReviewItem& item) override {
    calls.push_back("show " + item.words);
  }
  void open_customer_form(JobScreen&) override { calls.push_back("customer"); }
  void show_job_product(JobScreen&, std::size_t index) override {
    calls.push_back("product " + std::to_string(index));
  }
  void set_quoted_mark(JobScreen&, bool on) override { calls.push_back(on ? "mark" : "unmark"); }
};

// The Quote's side panel over the whole 1400 by 900 screen, for the frames.
auto quote_panel_body(ui::test::UiHarness& h, JobScreen& screen, RecordingHost& host) {
  // The body keeps references to the harness, the screen and the host, so all three must outlive
  // it. The panel's arguments are made anew for each frame.
  return [&h, &screen, &host](ui::FrameContext& ctx) {
    const screen::PanelArgs args{h.look, h.theme(), ui::ThemeKind::light, {0, 0, 1400, 900}};
    quote_side_panel(screen, ctx, args, host);
  };
}

TEST(JobSummaryAction, EachKind) {
  struct Case {
    // The kind is a bare number. 255 stands in the table as one with no action: it must call
    // nothing and leave the view as it was.
    std::uint8_t kind;
    std::vector<std::string> calls;
    bool quote_view;
  };
  const Case cases[] = {
      {0, {"rename"}, false}, {2, {"quote"}, true}, {3, {"quote"}, true}, {4, {"print"}, true},
      {5, {"print"}, true},   {6, {}, true},        {255, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Fixture f;
    // The Quote starts open, so that the kind that leaves it shows a change and the kinds that
    // stay are seen to stay.
    f.screen.quote_view = true;
    RecordingHost host;
    job_summary_action(f.screen, host, c.kind);
    EXPECT_EQ(host.calls, c.calls);
    EXPECT_EQ(f.screen.quote_view, c.quote_view);
  }
  // Kind 0 again, for its other effect: besides committing a room rename and leaving the Quote, it
  // picks the box tool, which the table does not cover.
  Fixture f;
  f.screen.quote_view = true;
  RecordingHost host;
  job_summary_action(f.screen, host, 0);
  EXPECT_EQ(f.screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::box));
}

TEST(JobSummaryAction, TheFirstOpenItemIsShown) {
  Fixture f;
  f.screen.quote_view = true;
  // Taken before the action runs, so that it lists what was open when the button was pressed.
  const std::vector<store::ReviewItem> open =
      store::keep_open_review_items(jobpanel::needs_a_look_items(f.screen));
  RecordingHost host;
  job_summary_action(f.screen, host, 1);
  EXPECT_FALSE(f.screen.quote_view);
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls.front(), "rename");
  // With nothing open there is no item to show. Committing the rename and leaving the Quote are
  // still required, and were checked above.
  if (open.empty()) return;
  EXPECT_EQ(host.calls.back(), "show " + open.front().words);
  // The sentence about a picked room is due only when the item names a room and has no other_ref;
  // for other items the message is not checked.
  if (!open.front().other_ref && open.front().room) {
    EXPECT_EQ(f.screen.message_text, picked_room_sentence(open.front().words));
  }
}

// Makes a hard-surface row whose label is its key. Tests that need a carpet or a room row set the
// section, and the label if it matters, afterwards.
report::QuoteRow quote_row(std::string key, std::string text, std::optional<std::string> copy,
                           report::QuoteFixKind fix = report::QuoteFixKind::none) {
  report::QuoteRow r;
  r.key = key;
  r.label = key;
  r.text = std::move(text);
  r.copy = std::move(copy);
  // The 2 is the product the fix points at. It comes back as "product 2" when the waste and carton
  // fix is followed.
  r.fix = {fix, 2};
  r.section = report::QuoteSection::hard_surface;
  return r;
}

TEST(QuoteViewActions, ACopyTicksTheRowAndTheFixesGoWhereTheyAre) {
  Fixture f;
  f.screen.quote_view = true;
  RecordingHost host;
  ui::UiMemory memory;
  const report::QuoteRow row = quote_row("oak-sf", "1,234.56 SF", "1234.56");
  // The row was copied already by the time this runs; what is left is to say so and to tick the
  // row under the job's file path.
  apply_quote_view_action(f.screen, host, memory, {QuoteViewAction::Kind::copied, row, {}});
  EXPECT_EQ(f.screen.message_text, "Copied 1,234.56 SF");
  const ui::QuoteTicks ticks = ui::quote_ticks_of_job(memory, "/jobs/Baker.json");
  // A tick remembers the value it was made for. The same row is ticked, but the same key with
  // 1,240 SF in place of 1,234.56 SF reads as changed, so a figure typed into a quote earlier is
  // not taken for the current one.
  EXPECT_EQ(quote_tick_state(ticks, row).tick, QuoteTick::ticked);
  EXPECT_EQ(quote_tick_state(ticks, quote_row("oak-sf", "1,240 SF", "1240")).tick,
            QuoteTick::changed);
  EXPECT_TRUE(ui::quote_ticks_of_job(memory, "/jobs/Other.json").empty());
  EXPECT_TRUE(f.screen.quote_view);

  store::ReviewItem den_item;
  den_item.words = "Check the den.";
  struct Case {
    QuoteViewAction action;
    std::string call;
    // Whether the action closes the Quote. Going to a customer, a product or an item needs the
    // plan screen; saving the PDF and taking off the mark do not.
    bool leaves;
  };
  const Case cases[] = {
      {{QuoteViewAction::Kind::go_to,
        quote_row("last", "", std::nullopt, report::QuoteFixKind::add_customer),
        {}},
       "customer",
       true},
      {{QuoteViewAction::Kind::go_to,
        quote_row("oak", "", std::nullopt, report::QuoteFixKind::set_waste_and_carton),
        {}},
       "product 2",
       true},
      {{QuoteViewAction::Kind::save_pdf, {}, {}}, "pdf", false},
      {{QuoteViewAction::Kind::take_off_quoted, {}, {}}, "unmark", false},
      {{QuoteViewAction::Kind::show_item, {}, den_item}, "show Check the den.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    f.screen.quote_view = true;
    // One host and one screen serve all the cases, so the calls and the view are put back before
    // each.
    host.calls.clear();
    apply_quote_view_action(f.screen, host, memory, c.action);
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
    EXPECT_EQ(f.screen.quote_view, !c.leaves);
  }
  f.screen.quote_view = true;
  apply_quote_view_action(f.screen, host, memory, {QuoteViewAction::Kind::leave_view, {}, {}});
  EXPECT_FALSE(f.screen.quote_view);
}

TEST(QuoteViewActions, PickTheProductShowsTheFirstCarpetElseProductZero) {
  job::Product tile;
  tile.kind = job::ProductKind::boxed;
  // Left at its default kind, which counts as a carpet here: the first case below goes to it and
  // passes over the tile.
  job::Product carpet;
  struct Case {
    std::vector<job::Product> products;
    std::string call;
  };
  // The row made by quote_row points at product 2, but picking a product ignores that index. With
  // a tile and a carpet the answer is 1, the carpet's place; with two tiles, or no products, it
  // falls back to 0.
  const Case cases[] = {
      {{tile, carpet}, "product 1"},
      {{tile, tile}, "product 0"},
      {{}, "product 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Fixture f;
    job::Layout layout;
    layout.products = c.products;
    f.screen.editor->job.layout = layout;
    RecordingHost host;
    ui::UiMemory memory;
    apply_quote_view_action(
        f.screen, host, memory,
        {QuoteViewAction::Kind::go_to,
         quote_row("carpet", "", std::nullopt, report::QuoteFixKind::pick_product),
         {}});
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
  }
}

TEST(QuoteRowsList, CopyPutsTheValueOnTheClipboardAndTheNextMarkMoves) {
  ui::test::UiHarness h;
  const std::vector<report::QuoteRow> rows = {
      quote_row("oak-sf", "1,234.56 SF", "1234.56"),
      quote_row("oak-cartons", "58 cartons", "58"),
  };
  ui::QuoteTicks ticks;
  QuoteViewAction action;
  const auto body = [&](ui::FrameContext& ctx) {
    QuoteListInputs in;
    in.title = "Type these into your quote";
    in.rows = &rows;
    in.ticks = &ticks;
    // Cleared on each pass, so after a click it holds what the last pass of that click reported.
    action = {};
    quote_rows_list(ctx, h.look, h.theme(), h.colors(), in, action);
  };
  h.frame(body);
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Type these into your quote"));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Hard surface"));
  // This row gets no label with its unit spelled out in words. The carpet figure in a later test,
  // 112.40 SY, does get one.
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "1,234.56 square feet") == nullptr);
  const ui::AccessNode* copy = h.ctx.find_node(ui::AccessRole::button, "Copy oak-sf");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->rect.right - copy->rect.left, 96);
  EXPECT_GE(copy->rect.bottom - copy->rect.top, 1);
  h.click(copy->rect, body);
  // The clipboard takes the row's copy value and not its text: no thousands comma and no unit,
  // ready to be typed into a number field.
  EXPECT_EQ(h.clipboard, "1234.56");
  ASSERT_EQ(action.kind, QuoteViewAction::Kind::copied);
  EXPECT_EQ(action.row.key, "oak-sf");
  // The list only reports that a row was copied; it does not change the ticks it was given. In the
  // panel the action's handler ticks the row, and here the test does it.
  tick_quote_row(ticks, action.row);
  h.frame(body);
  const ui::AccessNode* copied = h.ctx.find_node(ui::AccessRole::button, "Copied oak-sf");
  ASSERT_TRUE(copied);
  // The button grows from 96 to 146 once its row is ticked, which shows that the tick reached the
  // drawing and not just the label.
  EXPECT_EQ(copied->rect.right - copied->rect.left, 146);
  // The first row is ticked, so the mark for the next one to copy has moved on to index 1.
  EXPECT_EQ(quote_row_flags(rows, ticks, false, false)[1].next, true);
}

}  // namespace
}  // namespace plyfold::app::views

namespace plyfold::app::views {
namespace {

TEST(QuoteRowsList, CarpetFiguresShowUpdatingWhileTheLayoutIsRedoneAndStillCopy) {
  ui::test::UiHarness h;
  report::QuoteRow carpet = quote_row("carpet-sy", "112.40 SY", "112.40");
  // quote_row makes a hard-surface row with figure unset. Both are changed here because the
  // Updating word belongs to figures that hang on the carpet's layout.
  carpet.section = report::QuoteSection::carpet;
  carpet.figure = true;
  const std::vector<report::QuoteRow> rows = {carpet};
  const ui::QuoteTicks ticks;
  QuoteViewAction action;
  // The body reads this by reference, so changing it later shows in the next frame without a new
  // body.
  bool updating = true;
  const auto body = [&](ui::FrameContext& ctx) {
    QuoteListInputs in;
    in.rows = &rows;
    in.ticks = &ticks;
    in.updating = updating;
    action = {};
    quote_rows_list(ctx, h.look, h.theme(), h.colors(), in, action);
  };
  h.frame(body);
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "112.40 square yards"));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Updating"));
  const ui::AccessNode* copy = h.ctx.find_node(ui::AccessRole::button, "Copy carpet-sy");
  ASSERT_TRUE(copy);
  // The old figure can still be copied while its replacement is being worked out. A layout that
  // failed is another matter, and a later test has its figures withheld.
  h.click(copy->rect, body);
  EXPECT_EQ(h.clipboard, "112.40");
  EXPECT_EQ(action.kind, QuoteViewAction::Kind::copied);
  updating = false;
  h.frame(body);
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Updating"));
}

TEST(QuoteSidePanel, AJobThatDidntOpenHasNothingToQuote) {
  ui::test::UiHarness h;
  JobScreen closed;
  RecordingHost host;
  h.frame([&](ui::FrameContext& ctx) {
    const screen::PanelArgs args{h.look, h.theme(), ui::ThemeKind::light, {0, 0, 1200, 800}};
    quote_side_panel(closed, ctx, args, host);
  });
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label,
                              "This job didn't open, so there's nothing to quote yet."));
  // The sentence stands in place of the side's cards, so their first heading must be absent too.
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Done so far"));
}

}  // namespace
}  // namespace plyfold::app::views

namespace plyfold::app::views {
namespace {

// Finds the first carpet row that has a figure and something to copy, or null. A figure without a
// copy value, as after a failed first layout, is passed over. The pointer reaches into the list
// given, so the list must outlive it.
const report::QuoteRow* carpet_figure_row(const std::vector<report::QuoteRow>& rows) {
  for (const report::QuoteRow& row : rows) {
    if (row.section == report::QuoteSection::carpet && row.figure && row.copy) return &row;
  }
  return nullptr;
}

// Lets a blocked layout go however the test ends, before the fixture joins.
struct Release {
  std::latch& latch;
  ~Release() {
    if (!latch.try_wait()) latch.count_down();
  }
};

TEST(QuoteSidePanel, WhileTheCarpetIsLaidOutAgainTheRowsStayAndNoFrameWaits) {
  // The three-room job of two rolls, laid out for real on the fixture's
  // threads; once armed, a run waits on the latch. A run on this thread is
  // only counted, never held.
  std::latch go{1};
  // Off during the first layout, which must run through to give rows to compare with. It is atomic
  // because the layout threads read it while this thread sets it.
  std::atomic<bool> armed{false};
  std::atomic<int> inline_runs{0};
  const std::thread::id interface_thread = std::this_thread::get_id();
  Fixture f;
  // Declared after the fixture, so it is destroyed before it: the latch opens first and the
  // fixture's join can end. Were the order turned round, a failed assertion halfway would leave
  // the join waiting for good.
  Release release{go};
  f.screen.editor = screen::editor_from_job(test::two_rolls_job(), job::Settings{}).editor;
  ASSERT_TRUE(f.screen.editor);
  f.screen.layout_hooks.lay_out = [&](const screen::LayoutInputs& inputs) {
    // The thread's id tells a layout run inside a frame from one on a fixture thread. The first
    // kind must not wait on the latch, since this same thread is the one that opens it.
    if (std::this_thread::get_id() == interface_thread) {
      ++inline_runs;
    } else if (armed) {
      go.wait();
    }
    return layout::lay_out_carpets(inputs.plan, inputs.flights, inputs.layout, inputs.settings, 1);
  };
  f.lay_out();
  ui::test::UiHarness h;
  RecordingHost host;
  const auto body = quote_panel_body(h, f.screen, host);
  h.frame(body);
  // Holding this pointer keeps the first list alive, so the comparisons below cannot be fooled by
  // a new list placed at the same address.
  const screen::SharedQuoteRows before = f.screen.quote_rows.rows;
  ASSERT_TRUE(before);
  const report::QuoteRow* figure = carpet_figure_row(*before);
  ASSERT_TRUE(figure);
  // A copy of the row, kept for comparing with the figure that replaces it once the hall's carpet
  // is gone.
  const report::QuoteRow old = *figure;
  // The label read out spells the unit, where the row's text has it short, so the number is taken
  // from the text and the words are put after it.
  const std::string old_words = ui::panel::amount_words(old.text).number + " square yards";
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, old_words)) << old_words;
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Updating"));

  // Hall's carpet off: Plush's figure goes down once laid out.
  armed = true;
  ASSERT_TRUE(plan::edit::set_room_carpet(*f.screen.editor, "H1", false));
  // The layout is still held on the latch during these frames. If a frame waited for it, the test
  // would hang here, because the latch opens only further down on this thread.
  for (int i = 0; i < 3; ++i) h.frame(body);
  EXPECT_EQ(f.screen.quote_rows.rows, before);  // the same rows stand
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, old_words));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Updating"));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Copy " + old.label));
  EXPECT_EQ(inline_runs.load(), 0);

  // The latch must open before the join: the held thread cannot end until it does.
  go.count_down();
  f.join();
  for (int i = 0; i < 2; ++i) h.frame(body);
  ASSERT_NE(f.screen.quote_rows.rows, before);
  const report::QuoteRow* now = carpet_figure_row(*f.screen.quote_rows.rows);
  ASSERT_TRUE(now);
  // The hall no longer has carpet, so the same figure must come to another value. An unchanged one
  // would mean the new rows were built from the old layout.
  EXPECT_NE(now->copy, old.copy);
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label,
                              ui::panel::amount_words(now->text).number + " square yards"));
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Updating"));
  EXPECT_EQ(inline_runs.load(), 0);
}

TEST(QuoteSidePanel, BeforeTheFirstRowsItSaysTheCarpetIsBeingLaidOut) {
  std::latch go{1};
  Fixture f;
  Release release{go};
  // Held from the very first run, so there are no older rows to fall back on and the panel has to
  // say what it is waiting for. What it returns in the end is not looked at.
  f.screen.layout_hooks.lay_out = [&go](const screen::LayoutInputs&) {
    go.wait();
    return layout::JobCarpetLayout{};
  };
  ui::test::UiHarness h;
  RecordingHost host;
  for (int i = 0; i < 2; ++i) {
    h.frame([&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{h.look, h.theme(), ui::ThemeKind::light, {0, 0, 1400, 900}};
      quote_side_panel(f.screen, ctx, args, host);
    });
  }
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Updating: laying out the carpet."));
}

// The layout function replaced by one that throws: before the first rows
// and over rows laid out before, the Quote says the carpet couldn't be
// laid out and why, offers none of the figures that hang on the layout,
// and Try again lays it out again.
TEST(QuoteSidePanel, ALayoutThatFailsIsSaidWithTryAgainAndItsFiguresAreNotOffered) {
  const std::string said =
      "The carpet couldn't be laid out: the layout stopped on an error (no roll fits).";
  Fixture f;
  // Set by the test between runs and read on the layout threads, hence atomic.
  std::atomic<bool> fail{true};
  f.screen.editor = screen::editor_from_job(test::two_rolls_job(), job::Settings{}).editor;
  ASSERT_TRUE(f.screen.editor);
  f.screen.layout_hooks.lay_out = [&](const screen::LayoutInputs& inputs) {
    // Thrown on the layout's thread. Its text has to travel to the panel, where it stands in
    // brackets at the end of the sentence looked for.
    if (fail) throw std::runtime_error("no roll fits");
    return layout::lay_out_carpets(inputs.plan, inputs.flights, inputs.layout, inputs.settings, 1);
  };
  ui::test::UiHarness h;
  RecordingHost host;
  const auto body = quote_panel_body(h, f.screen, host);
  // The first frame asks for a layout, the join waits for it to end or fail, and two more frames
  // let the outcome be taken in and drawn.
  const auto settle = [&] {
    h.frame(body);
    f.join();
    h.frame(body);
    h.frame(body);
  };
  settle();
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, said));
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Updating: laying out the carpet."))
      << "its end is told, not waited for";
  const ui::AccessNode* again = h.ctx.find_node(ui::AccessRole::button, "Try again");
  ASSERT_TRUE(again);
  // Changed before the click, because the frames of the click may already start the new layout,
  // and it has to succeed.
  fail = false;
  h.click(again->rect, body);
  settle();
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, said));
  ASSERT_TRUE(f.screen.quote_rows.rows);
  const report::QuoteRow* figure = carpet_figure_row(*f.screen.quote_rows.rows);
  ASSERT_TRUE(figure);
  const report::QuoteRow old = *figure;
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Copy " + old.label));

  // Hall's carpet off, and that layout fails: the old figure shows, muted,
  // and is not offered for copying.
  fail = true;
  // This time there are rows from a layout that worked, so the failure has to withdraw a figure
  // that was on offer a moment ago.
  ASSERT_TRUE(plan::edit::set_room_carpet(*f.screen.editor, "H1", false));
  settle();
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, said));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Not laid out"));
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::button, "Copy " + old.label));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Try again"));
}

// The very first layout of the job fails. Every row that needs no layout
// shows as it does once the carpet is laid out: the customer's, the hard
// surface's, the counted ones and the rooms'. The carpet's rows stand under
// the keys a layout gives them, with the sentence and Try again over them,
// muted "Not laid out" and offered for no copy, as after a later edit's
// layout failed. Two rolls, one carpet with a hard surface, and stairs.
TEST(QuoteSidePanel, WhenTheFirstLayoutFailsEveryRowShowsAndTheCarpetsAreNotLaidOut) {
  struct Case {
    std::string_view name;
    // A function and not a job, since it is called twice per case: once for the layout that works
    // and once for the one that fails. Both start from the same unedited job.
    std::function<job::Job()> job;
  };
  const auto sample = [](std::string_view name) {
    return [name] {
      const screen::EditorResult opened = opened_sample(name);
      EXPECT_TRUE(opened.editor);
      // A lambda that returns a value cannot hold an ASSERT, so a sample that fails to open is
      // noted above and an empty job goes on in its place.
      return opened.editor ? opened.editor->job : job::Job{};
    };
  };
  const Case cases[] = {{"two rolls", [] { return test::two_rolls_job(); }},
                        {"whole house", sample("2026-06-22_whole-house.json")},
                        {"stairs and hall", sample("2026-09-22_stairs-hall.json")}};
  const std::string said =
      "The carpet couldn't be laid out: the layout stopped on an error (the layout failed).";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outlives the block below, in which the job is laid out properly. The rows are copied out
    // because the fixture and its cache go when the block ends.
    std::vector<report::QuoteRow> laid_out;
    {
      Fixture ok;
      ok.screen.editor = screen::editor_from_job(c.job(), job::Settings{}).editor;
      ASSERT_TRUE(ok.screen.editor);
      ok.screen.layout_hooks.lay_out = [](const screen::LayoutInputs& inputs) {
        return layout::lay_out_carpets(inputs.plan, inputs.flights, inputs.layout, inputs.settings,
                                       1);
      };
      ok.lay_out();
      ASSERT_TRUE(quote_numbers_cached(ok.screen));
      laid_out = *quote_numbers_cached(ok.screen);
    }
    // Without a carpet figure to copy in the good layout, the carpet checks below would have
    // little to look at and the case would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(laid_out, [](const report::QuoteRow& row) {
      return row.section == report::QuoteSection::carpet && row.figure && row.copy;
    }));

    Fixture f;
    f.screen.editor = screen::editor_from_job(c.job(), job::Settings{}).editor;
    // The return type is written out because the body only throws: left to be worked out it would
    // be void, which the hook could not take.
    f.screen.layout_hooks.lay_out = [](const screen::LayoutInputs&) -> layout::JobCarpetLayout {
      throw std::runtime_error("the layout failed");
    };
    ui::test::UiHarness h;
    RecordingHost host;
    const auto body = quote_panel_body(h, f.screen, host);
    h.frame(body);
    f.join();
    h.frame(body);
    h.frame(body);
    ASSERT_TRUE(h.ctx.find_node(ui::AccessRole::label, said));
    EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Try again"));
    ASSERT_TRUE(f.screen.quote_rows.rows) << "rows, though the carpet wasn't laid out";
    const std::vector<report::QuoteRow>& shown = *f.screen.quote_rows.rows;
    // The rows are compared by place below, so the counts must agree first. A carpet row left out
    // for want of a layout would shift those after it.
    ASSERT_EQ(shown.size(), laid_out.size());
    // Looks a row's parts up by the id made from its key and not by label, so two rows with the
    // same words cannot stand in for one another.
    const auto logged = [&](ui::UiId id) {
      return std::ranges::find(h.ctx.log, id, &ui::AccessNode::id) != h.ctx.log.end();
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const report::QuoteRow& row = shown[i];
      const report::QuoteRow& want = laid_out[i];
      SCOPED_TRACE(want.key);
      EXPECT_EQ(row.key, want.key);
      EXPECT_EQ(row.label, want.label);
      EXPECT_EQ(row.section, want.section);
      // The fold starts closed, so a room row draws no label or button. Its key, label and section
      // were still compared above.
      if (row.section == report::QuoteSection::rooms) continue;  // folded away
      EXPECT_TRUE(logged(ui::id("quote-label", row.key)));
      if (row.section != report::QuoteSection::carpet) {
        // No part of these rows comes from the carpet's layout, so they must match the good ones
        // whole, figures included.
        EXPECT_EQ(row, want);
        if (want.copy) {
          EXPECT_TRUE(logged(ui::id("quote-button", row.key)));
        }
        continue;
      }
      EXPECT_FALSE(logged(ui::id("quote-button", row.key))) << "nothing of the carpet is offered";
      // Carpet rows come in two sorts. A figure needs the layout, so it loses its copy value and
      // is marked; a row of words is the same as ever, though its button is withheld along with
      // the others.
      if (want.figure) {
        EXPECT_FALSE(row.copy);
        EXPECT_TRUE(logged(ui::id("quote-updating", row.key)));
        EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::label, "Not laid out"));
      } else {
        EXPECT_EQ(row, want) << "the product's own words need no layout";
      }
    }
  }
}

TEST(QuoteSidePanel, TicksBelongToTheJobFileAndLastWhileTheProgramRuns) {
  Fixture f;
  f.lay_out();
  ui::test::UiHarness h;
  RecordingHost host;
  const auto panel = [&](JobScreen& js) {
    return [&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{h.look, h.theme(), ui::ThemeKind::light, {0, 0, 1400, 900}};
      quote_side_panel(js, ctx, args, host);
    };
  };
  h.frame(panel(f.screen));
  // One of the job's own rows, found by its label. Which row it is does not matter, so long as the
  // other fixtures below have it as well.
  const ui::AccessNode* last = h.ctx.find_node(ui::AccessRole::button, "Copy Floor");
  ASSERT_TRUE(last);
  h.click(last->rect, panel(f.screen));
  h.frame(panel(f.screen));
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Copied Floor"));

  // The same file opened again: still ticked. Another file with the same
  // rows: nothing copied yet.
  for (const auto& [path, ticked] : std::vector<std::pair<std::string, bool>>{
           {"/jobs/Baker.json", true}, {"/jobs/Baker copy.json", false}}) {
    SCOPED_TRACE(path);
    // A new screen drawn with the old harness. The ticks live in the harness's memory under the
    // file path and not in the screen, so the path alone decides whether the row shows as copied.
    Fixture again;
    again.screen.file_path = path;
    again.lay_out();
    h.frame(panel(again.screen));
    h.frame(panel(again.screen));
    EXPECT_EQ(h.ctx.find_node(ui::AccessRole::button, "Copied Floor") != nullptr, ticked);
    EXPECT_EQ(h.ctx.find_node(ui::AccessRole::button, "Copy Floor") != nullptr, !ticked);
  }
}

TEST(QuoteRowsList, TheRoomsFoldShowsOnlyWithRoomRowsAndOpensOnAClick) {
  ui::test::UiHarness h;
  report::QuoteRow den = quote_row("room-den", "212.40 SF", "212.40");
  // The key and the label differ here, and the button's name is made from the label: it is looked
  // for as "Copy Den".
  den.label = "Den";
  den.section = report::QuoteSection::rooms;
  report::QuoteRow hall = den;
  hall.key = "room-hall";
  hall.label = "Hall";
  const std::vector<report::QuoteRow> none = {quote_row("oak-sf", "1,234.56 SF", "1234.56")};
  const std::vector<report::QuoteRow> one = {none[0], den};
  const std::vector<report::QuoteRow> two = {none[0], den, hall};
  const ui::QuoteTicks ticks;
  // The body follows this pointer on each pass, so pointing it at another list changes what the
  // next frame shows.
  const std::vector<report::QuoteRow>* rows = &none;
  QuoteViewAction action;
  const auto body = [&](ui::FrameContext& ctx) {
    QuoteListInputs in;
    in.rows = rows;
    in.ticks = &ticks;
    action = {};
    quote_rows_list(ctx, h.look, h.theme(), h.colors(), in, action);
  };
  h.frame(body);
  // The heading belongs to the room rows: with only a hard-surface row it is not drawn at all.
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::label, "Rooms"));

  rows = &two;
  h.frame(body);
  EXPECT_TRUE(
      h.ctx.find_node(ui::AccessRole::label, "2 rooms one by one, for shops that quote by room"));
  rows = &one;
  h.frame(body);
  EXPECT_TRUE(
      h.ctx.find_node(ui::AccessRole::label, "1 room one by one, for shops that quote by room"));
  EXPECT_FALSE(h.ctx.find_node(ui::AccessRole::button, "Copy Den"));  // closed
  // The open state is kept in the harness's memory and not in the list, which is why it can be
  // asked for here and lasts from one frame to the next.
  EXPECT_FALSE(ui::quote_rooms_open(h.ctx.memory));
  const ui::AccessNode* heading = h.ctx.find_node(ui::AccessRole::label, "Rooms");
  ASSERT_TRUE(heading);
  h.click(heading->rect, body);
  EXPECT_TRUE(ui::quote_rooms_open(h.ctx.memory));
  h.frame(body);
  EXPECT_TRUE(h.ctx.find_node(ui::AccessRole::button, "Copy Den"));
  // The room row is never the next to copy, even once the rest is copied.
  ui::QuoteTicks copied;
  // The oak row is ticked in a set of its own, apart from the ticks being drawn. The den is then
  // the one row left uncopied, and as a room it must not take the mark.
  tick_quote_row(copied, none[0]);
  for (const QuoteRowFlags& flag : quote_row_flags(one, copied, false, false))
    EXPECT_FALSE(flag.next);
  // Looked up again, since frames have been drawn since the heading was first found and the fold
  // is now open.
  const ui::AccessNode* again = h.ctx.find_node(ui::AccessRole::label, "Rooms");
  ASSERT_TRUE(again);
  h.click(again->rect, body);
  EXPECT_FALSE(ui::quote_rooms_open(h.ctx.memory));
}

// The list is given no rows at all, so the way back to the plan must not depend on there being
// something to quote.
TEST(QuoteRowsList, BackToThePlanSaysItsKey) {
  ui::test::UiHarness h;
  const std::vector<report::QuoteRow> rows;
  const ui::QuoteTicks ticks;
  QuoteViewAction action;
  const auto body = [&](ui::FrameContext& ctx) {
    QuoteListInputs in;
    in.rows = &rows;
    in.ticks = &ticks;
    quote_rows_list(ctx, h.look, h.theme(), h.colors(), in, action);
  };
  h.frame(body);
  const ui::AccessNode* back = h.ctx.find_node(ui::AccessRole::button, "Back to the plan");
  ASSERT_TRUE(back);
  // Copied out because the hover below draws many more frames, while back belongs to the one just
  // drawn.
  const ui::Rect rect = back->rect;
  // The pointer rests 2 in from the button's corner, inside its edge. The space before the key is
  // a no-break one, which keeps "(Esc)" on the line with the word before it.
  EXPECT_EQ(ui::test::rested_hover_text(h, {rect.left + 2, rect.top + 2}, body),
            "Go back to the plan\u00a0(Esc)");
  h.click(rect, body);
  // This body does not clear action, so what the click reported stays whatever passes come after
  // it.
  EXPECT_EQ(action.kind, QuoteViewAction::Kind::leave_view);
}

}  // namespace
}  // namespace plyfold::app::views
