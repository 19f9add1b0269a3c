/*
 * Runs single commands on a sample job screen and checks the screen's own fields, the calls a
 * recording host noted, and what went into the frame context, such as stored flags, the theme or a
 * repaint. A table covers the plain cases: the command runs on one screen while the expected state
 * is set by hand on a second. Separate tests cover what a row can't hold, such as several commands
 * in turn, remembered panels and locking. An empty call list means that run_command changed the
 * screen by itself or ignored the command. The last two tests call clear_pick_and_typing directly.
 */
#include "app/commands/run_command.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::commands {
namespace {

// The choice of what prints is stored under this path, so the screen and the lookups have to use
// the same one.
constexpr std::string_view job_path = "/jobs/2026-10-02_lee.json";

// An open job with three measured rooms, a flight and two drawn rooms, on
// the Plan view.
JobScreen lee_screen() {
  // Two calls have to give equal screens, because the table compares one that a command changed
  // with one set by hand.
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  screen.file_path = std::string(job_path);
  return screen;
}

// Gives a reference for writing, used to lock a room directly. The editor must be open, as it is
// read without a check.
plan::PlanRoom& room_of(JobScreen& screen, std::string_view id) {
  for (plan::PlanGroup& group : screen.editor->plan.groups) {
    for (plan::PlanRoom& room : group.rooms) {
      if (room.id == id) return room;
    }
  }
  // An unknown id fails the test, but a reference still has to be returned, so the caller gets the
  // plan's first room. This needs a first group with at least one room in it.
  ADD_FAILURE() << "no room " << id;
  return screen.editor->plan.groups.front().rooms.front();
}

// length is 0 here. MoveSeams, which carries a distance, is written out as a full Command instead.
Command command_of(CommandCode code, std::uint8_t payload = 0) { return {code, payload, 0}; }

// Everything of the screen that a command may change by itself.
auto flags_of(const JobScreen& s) {
  // make_tuple copies the fields, so two screens can be compared in one go. A field that is not
  // listed here goes unchecked by the table: one that a command starts to change must be added.
  // The editor and the picked flight are compared apart.
  return std::make_tuple(
      s.quote_view, s.work_order_view, s.seams_view, s.cuts_view, s.plan_tool, s.numbers_mode,
      s.message_text, s.pattern_shown, s.contents_shut, s.properties_shut, s.strip_collapsed,
      s.room_plan_only, s.measure_sheet_page, s.shortcut_sheet_shown, s.north_dialog,
      s.settings_panel_open, s.view, s.picked_rooms, s.requests.library_request,
      s.requests.guide_request, s.requests.about_request, s.requests.sheet_request);
}

// before readies the screen the command runs on; calls is the exact list, in order, that the host
// must have noted. want starts from a fresh screen and not from what before left, so it has to
// repeat whatever should survive the command.
struct Row {
  std::string_view name;
  std::function<void(JobScreen&)> before;
  Command command;
  std::vector<std::string> calls;
  std::function<void(JobScreen&)> want;  // the screen as the command should leave it
};

// These helpers serve as both before and want. The same one in both places says that the command
// left the view alone.
void quote_shown(JobScreen& s) { s.quote_view = true; }
void work_order_shown(JobScreen& s) { s.work_order_view = true; }
void seams_shown(JobScreen& s) { s.seams_view = true; }
void cuts_shown(JobScreen& s) { s.seams_view = s.cuts_view = true; }
// As want it is a strict check: anything that before set must be gone, as when Plan closes both
// the Quote step and Seams.
void as_it_is(JobScreen&) {}

TEST(RunCommand, Table) {
  // Payloads past the range are ignored outright. Tool 10 is taken and tool 11 is not, and on the
  // Work order step tool 11 doesn't even close the step, which a valid tool does. View 5, text
  // size 3, side 4 and code 56 likewise leave no call and no change.
  const Row rows[] = {
      {"delete on the Quote step",
       quote_shown,
       command_of(CommandCode::DeletePicked),
       {},
       quote_shown},
      {"delete on Seams",
       seams_shown,
       command_of(CommandCode::DeletePicked),
       {"delete_picked"},
       seams_shown},
      {"delete on Cuts",
       cuts_shown,
       command_of(CommandCode::DeletePicked),
       {"delete_picked"},
       cuts_shown},
      {"a tool from the Work order step keeps the plan area",
       [](JobScreen& s) {
         // Two flags at once: the Work order step is shown, and seams_view tells what the plan
         // area holds behind it.
         s.work_order_view = true;
         s.seams_view = true;
       },
       command_of(CommandCode::SetTool, 1),
       {"commit_room_rename"},
       [](JobScreen& s) {
         // The step is closed but Seams stays. Leaving the step is what commits a room's rename;
         // the next row sets a tool with no step open and commits nothing.
         s.seams_view = true;
         s.plan_tool = 1;
       }},
      {"a tool on the plan commits nothing",
       as_it_is,
       command_of(CommandCode::SetTool, 10),
       {},
       [](JobScreen& s) { s.plan_tool = 10; }},
      {"wall lengths from Seams, the job's setting already walls",
       [](JobScreen& s) {
         s.seams_view = true;
         s.editor->job.numbers = job::Numbers::walls;
       },
       command_of(CommandCode::SetPlanNumbers, 1),
       {},
       [](JobScreen& s) {
         // Seams is gone too, as wall lengths bring back the Plan view. The host gets no call
         // because the job's setting is walls already; in the next row, where the job has none, it
         // is asked to toggle.
         s.numbers_mode = 1;
         // Repeated because want starts from a fresh screen, not because the command sets it.
         s.editor->job.numbers = job::Numbers::walls;
       }},
      {"wall lengths on a job with no setting",
       work_order_shown,
       command_of(CommandCode::SetPlanNumbers, 1),
       {"commit_room_rename", "toggle_plan_numbers walls"},
       [](JobScreen& s) { s.numbers_mode = 1; }},
      {"running numbers on a job that shows wall lengths",
       [](JobScreen& s) {
         // Screen and job both show wall lengths at first. Afterwards the screen's mode is back to
         // its start, while the job still says walls: the recording host notes the toggle but
         // edits nothing.
         s.numbers_mode = 1;
         s.editor->job.numbers = job::Numbers::walls;
       },
       command_of(CommandCode::SetPlanNumbers, 0),
       {"toggle_plan_numbers running"},
       [](JobScreen& s) { s.editor->job.numbers = job::Numbers::walls; }},
      {"Seams on a job with its carpet off",
       [](JobScreen& s) { s.editor->plan.carpet_on = false; },
       command_of(CommandCode::ShowView, 1),
       {},
       [](JobScreen& s) {
         // With the carpet off the view does not change. seams_view stays false and the message is
         // the only answer.
         s.editor->plan.carpet_on = false;
         s.message_text = std::string(no_carpet_text);
       }},
      {"Cuts on a job whose file didn't open",
       [](JobScreen& s) { s.editor.reset(); },
       command_of(CommandCode::ShowView, 2),
       {"commit_room_rename"},
       [](JobScreen& s) {
         // With no editor there is no carpet switch to refuse by, so Cuts does open, and it sets
         // both view flags.
         s.editor.reset();
         s.seams_view = s.cuts_view = true;
       }},
      {"Plan from the Quote step",
       [](JobScreen& s) { s.quote_view = s.seams_view = true; },
       command_of(CommandCode::ShowView, 0),
       {"commit_room_rename"},
       as_it_is},
      {"the Quote step",
       as_it_is,
       command_of(CommandCode::ShowView, 3),
       {"commit_room_rename", "show_quote_step"},
       as_it_is},
      {"the Work order step",
       as_it_is,
       command_of(CommandCode::ShowView, 4),
       {"switch_job_view 2"},
       as_it_is},
      {"the roll strip on Cuts",
       cuts_shown,
       command_of(CommandCode::ToggleRollStrip),
       {},
       cuts_shown},
      {"Lock with nothing picked", as_it_is, command_of(CommandCode::LockOrUnlock), {}, as_it_is},
      {"Lock with only stale ids picked",
       [](JobScreen& s) { plan::walls::add_picked_room(s.picked_rooms, "gone"); },
       command_of(CommandCode::LockOrUnlock),
       {},
       [](JobScreen& s) { plan::walls::add_picked_room(s.picked_rooms, "gone"); }},
      {"every room with Rooms unticked",
       [](JobScreen& s) { s.hidden_layers |= 1; },
       command_of(CommandCode::SelectEveryRoom),
       {},
       [](JobScreen& s) { s.hidden_layers |= 1; }},
      {"every room on the Quote step",
       quote_shown,
       command_of(CommandCode::SelectEveryRoom),
       {},
       quote_shown},
      {"seam rules with the settings window open",
       [](JobScreen& s) { s.settings_panel_open = true; },
       command_of(CommandCode::OpenSeamRules),
       {},
       [](JobScreen& s) { s.settings_panel_open = true; }},
      {"seam rules with it closed",
       as_it_is,
       command_of(CommandCode::OpenSeamRules),
       {"toggle_job_settings"},
       as_it_is},
      {"settings with the window open",
       [](JobScreen& s) { s.settings_panel_open = true; },
       command_of(CommandCode::OpenSettings),
       {"toggle_job_settings"},
       [](JobScreen& s) { s.settings_panel_open = true; }},
      {"pick from the library with no products",
       quote_shown,
       command_of(CommandCode::PickFromLibrary),
       {"commit_room_rename", "close_product_window"},
       as_it_is},
      {"pick from the library with a product",
       [](JobScreen& s) {
         s.work_order_view = true;
         // One product is enough: the window opens on index 0. With no products, or no job open,
         // the host is told to close the product window instead.
         s.editor->job.layout.emplace().products.emplace_back();
       },
       command_of(CommandCode::PickFromLibrary),
       {"commit_room_rename", "open_product_window 0"},
       [](JobScreen& s) { s.editor->job.layout.emplace().products.emplace_back(); }},
      {"pick from the library when the file didn't open",
       [](JobScreen& s) { s.editor.reset(); },
       command_of(CommandCode::PickFromLibrary),
       {"commit_room_rename", "close_product_window"},
       [](JobScreen& s) { s.editor.reset(); }},
      {"a carpet added drops every pick",
       [](JobScreen& s) {
         // Sets a step, a room and a flight, while want is the untouched screen, so adding the
         // carpet has to clear all three.
         s.quote_view = true;
         plan::walls::add_picked_room(s.picked_rooms, "D1");
         s.picked_flight = "F1";
       },
       command_of(CommandCode::AddCarpet),
       {"commit_room_rename", "add_job_product carpet"},
       as_it_is},
      {"a hard surface added",
       as_it_is,
       command_of(CommandCode::AddHardSurface),
       {"commit_room_rename", "add_job_product hard surface"},
       as_it_is},
      {"Align with no side", as_it_is, command_of(CommandCode::AlignRooms, 255), {}, as_it_is},
      {"Align with side 4", as_it_is, command_of(CommandCode::AlignRooms, 4), {}, as_it_is},
      {"Align top",
       as_it_is,
       command_of(CommandCode::AlignRooms, 2),
       {"align_command 2"},
       as_it_is},
      {"Align on the Work order step",
       work_order_shown,
       command_of(CommandCode::AlignRooms, 0),
       {},
       work_order_shown},
      {"tool 11", work_order_shown, command_of(CommandCode::SetTool, 11), {}, work_order_shown},
      {"view 5", as_it_is, command_of(CommandCode::ShowView, 5), {}, as_it_is},
      {"code 56", as_it_is, command_of(static_cast<CommandCode>(56)), {}, as_it_is},
      {"code 255", as_it_is, command_of(static_cast<CommandCode>(255)), {}, as_it_is},
      {"text size 3", as_it_is, command_of(CommandCode::SetTextSize, 3), {}, as_it_is},
      {"text size Larger",
       as_it_is,
       command_of(CommandCode::SetTextSize, 2),
       {"set_text_size 2"},
       as_it_is},
      {"what prints 2", as_it_is, command_of(CommandCode::SetWhatPrints, 2), {}, as_it_is},
      {"sheet as last page 2",
       as_it_is,
       command_of(CommandCode::SetSheetAsLastPage, 2),
       {},
       as_it_is},
      {"numbers mode 2", quote_shown, command_of(CommandCode::SetPlanNumbers, 2), {}, quote_shown},
      {"Quoted mark 2", as_it_is, command_of(CommandCode::MarkQuoted, 2), {}, as_it_is},
      {"Handed off on",
       as_it_is,
       command_of(CommandCode::MarkHandedOff, 1),
       {"set_step_mark 1 on"},
       as_it_is},
      {"carpet switch off",
       as_it_is,
       command_of(CommandCode::SetCarpetOnJob, 0),
       {"apply_carpet_switch off"},
       as_it_is},
      {"carpet switch 7", as_it_is, command_of(CommandCode::SetCarpetOnJob, 7), {}, as_it_is},
      {"corner added to the picked wall",
       as_it_is,
       command_of(CommandCode::AddPoint),
       {"picked_room_action 10 0"},
       as_it_is},
      {"corner taken out",
       as_it_is,
       command_of(CommandCode::DeletePoint),
       {"picked_room_action 11 0"},
       as_it_is},
      {"cut a hole", as_it_is, command_of(CommandCode::CutHole), {"cut_hole command"}, as_it_is},
      {"flip top to bottom",
       as_it_is,
       command_of(CommandCode::FlipTopToBottom),
       {"flip_picked 1"},
       as_it_is},
      {"Properties shut",
       as_it_is,
       command_of(CommandCode::ToggleProperties),
       {"set_properties_shut shut"},
       as_it_is},
      {"new job", as_it_is, command_of(CommandCode::NewJob), {"leave_job new job"}, as_it_is},
      {"back to Jobs", as_it_is, command_of(CommandCode::GoToJobs), {"leave_job jobs"}, as_it_is},
      {"the library",
       as_it_is,
       command_of(CommandCode::OpenProductLibrary),
       {},
       [](JobScreen& s) { s.requests.library_request = true; }},
      {"what needs a look",
       as_it_is,
       command_of(CommandCode::ShowWhatNeedsALook),
       {"job_summary_action 1"},
       as_it_is},
      {"Fit plan from the Quote step",
       [](JobScreen& s) { s.quote_view = s.view.fitted = true; },
       command_of(CommandCode::FitPlan),
       {"commit_room_rename"},
       as_it_is},
      {"choose a measure sheet",
       as_it_is,
       command_of(CommandCode::ChooseMeasureSheet),
       {},
       [](JobScreen& s) { s.requests.sheet_request = 0; }},
      {"remove the measure sheet",
       as_it_is,
       command_of(CommandCode::RemoveMeasureSheet),
       {},
       [](JobScreen& s) { s.requests.sheet_request = 1; }},
      {"shortcuts",
       as_it_is,
       command_of(CommandCode::ShowShortcuts),
       {},
       [](JobScreen& s) { s.shortcut_sheet_shown = true; }},
      {"guide",
       as_it_is,
       command_of(CommandCode::ShowGuide),
       {},
       [](JobScreen& s) { s.requests.guide_request = true; }},
      {"about",
       as_it_is,
       command_of(CommandCode::ShowAbout),
       {},
       [](JobScreen& s) { s.requests.about_request = true; }},
      {"north on a job with none",
       as_it_is,
       command_of(CommandCode::SetNorth),
       {},
       [](JobScreen& s) { s.north_dialog = 0; }},
      {"north on a job at -90",
       [](JobScreen& s) { s.editor->job.north = std::int16_t{-90}; },
       command_of(CommandCode::SetNorth),
       {},
       [](JobScreen& s) {
         s.editor->job.north = std::int16_t{-90};
         // The dialog opens on the job's present north, or on 0 when the job has none. With no job
         // open it stays shut, as the next row checks.
         s.north_dialog = std::int16_t{-90};
       }},
      {"north when the file didn't open",
       [](JobScreen& s) { s.editor.reset(); },
       command_of(CommandCode::SetNorth),
       {},
       [](JobScreen& s) { s.editor.reset(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both screens are made afresh for each row, and so are the context and host below, so no
    // stored flag or noted call passes from one row to the next.
    JobScreen screen = lee_screen();
    row.before(screen);
    JobScreen want = lee_screen();
    row.want(want);
    ui::FrameContext ctx;
    RecordingHost host;
    run_command(screen, ctx, host, row.command);
    EXPECT_EQ(host.calls, row.calls);
    // The panels' typing is committed once, before the command does anything.
    EXPECT_EQ(host.commits, std::vector<std::size_t>{0});
    // A mismatch here doesn't say which field differs; the trace gives the row's name to start
    // from.
    EXPECT_TRUE(flags_of(screen) == flags_of(want));
    EXPECT_EQ(screen.editor.has_value(), want.editor.has_value());
    // Some rows drop the editor, so the job's numbers are compared only when both screens have
    // one.
    if (screen.editor && want.editor) {
      EXPECT_EQ(screen.editor->job.numbers, want.editor->job.numbers);
    }
    // flags_of leaves the picked flight out, so it is checked here.
    EXPECT_EQ(screen.picked_flight, want.picked_flight);
  }
}

// Opening Seams clears the fitted flag so that the plan is fitted again, but only if the view was
// left alone since its last fit. A view that was moved, or one that follows a fitted area, keeps
// it.
TEST(RunCommand, ShowingSeamsFitsAPlanLeftAloneSinceItsFit) {
  struct Case {
    std::string_view name;
    bool fitted_area, changed, fitted_after;
  };
  const Case cases[] = {
      {"fitted and left alone", false, false, false},
      {"moved since", false, true, true},
      {"following its fitted area", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = lee_screen();
    // All three cases start fitted, so a false at the end can only come from the command.
    screen.view.fitted = true;
    screen.view.changed = c.changed;
    // The area's size plays no part in the check; what counts is that one is set.
    if (c.fitted_area) screen.view.fitted_area = screen::FittedArea{0, 0, 100, 100};
    ui::FrameContext ctx;
    RecordingHost host;
    run_command(screen, ctx, host, command_of(CommandCode::ShowView, 1));
    EXPECT_TRUE(screen.seams_view);
    EXPECT_FALSE(screen.cuts_view);
    EXPECT_EQ(screen.view.fitted, c.fitted_after);
  }
}

// The ribbon's and the menu's Split cut the one picked room; with no one
// room picked the tool has none and says so.
TEST(RunCommand, TheSplitToolCutsTheOnePickedRoom) {
  struct Case {
    std::vector<std::string> picked;
    std::optional<std::string> room;
  };
  // One room, two and none: only a pick of just one gives the tool its room.
  for (const Case& c :
       {Case{{"D1"}, "D1"}, Case{{"D1", "D2"}, std::nullopt}, Case{{}, std::nullopt}}) {
    SCOPED_TRACE(c.picked.size());
    JobScreen screen = lee_screen();
    screen.picked_rooms.ids = c.picked;
    // A draft for another room, with a point already placed. It has to be replaced or dropped;
    // left in place, the next click would go on cutting D2.
    screen.split = screen::SplitDraft{"D2", geom::PlanPoint{1, 1}};
    ui::FrameContext ctx;
    RecordingHost host;
    run_command(screen, ctx, host,
                command_of(CommandCode::SetTool, static_cast<std::uint8_t>(PlanTool::split)));
    EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(PlanTool::split));
    if (c.room) {
      // The new draft takes the picked room and starts without a point.
      EXPECT_EQ(screen.split, (screen::SplitDraft{*c.room, std::nullopt}));
      EXPECT_FALSE(screen.message_text);
    } else {
      // The tool is in hand all the same, as plan_tool shows above; it has no room, and the
      // message says what to pick.
      EXPECT_FALSE(screen.split);
      EXPECT_EQ(screen.message_text, "Pick one room first: Split cuts it in two.");
    }
  }
}

// The strip's fold is stored under one name for Seams and another for the Plan view, so folding it
// in one leaves the other as it was.
TEST(RunCommand, RollStripOnSeamsIsRememberedForSeams) {
  JobScreen screen = lee_screen();
  screen.seams_view = true;
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::ToggleRollStrip));
  EXPECT_TRUE(screen.strip_collapsed);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "strip collapsed seams"), true);
  // No value, as opposed to false: nothing has been written under the Plan view's name yet.
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "strip collapsed"), std::nullopt);

  // On the Quote step the cuts table is not in the strip's place.
  screen.quote_view = screen.cuts_view = true;
  // On Cuts itself this command does nothing, as the table's row shows. With the Quote step open
  // it goes through and is stored under the Seams name, since seams_view is still set.
  run_command(screen, ctx, host, command_of(CommandCode::ToggleRollStrip));
  EXPECT_FALSE(screen.strip_collapsed);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "strip collapsed seams"), false);

  // The screen is new but ctx is kept, so this run adds the Plan view's entry to the same memory.
  screen = lee_screen();
  run_command(screen, ctx, host, command_of(CommandCode::ToggleRollStrip));
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "strip collapsed"), true);
  EXPECT_TRUE(host.calls.empty());
}

TEST(RunCommand, ContentsFoldIsRemembered) {
  JobScreen screen = lee_screen();
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::ToggleContents));
  EXPECT_TRUE(screen.contents_shut);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "contents shut"), true);
  // The second toggle stores false instead of removing the entry, so an opened panel is remembered
  // as well as a shut one.
  run_command(screen, ctx, host, command_of(CommandCode::ToggleContents));
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "contents shut"), false);
}

TEST(RunCommand, PatternMessagesFromHidden) {
  JobScreen screen = lee_screen();
  ui::FrameContext ctx;
  RecordingHost host;
  // The pattern starts hidden, so the first toggle shows it. The two messages are not mirror
  // images: hiding affects only the screen, and the second one says that paper keeps the pattern.
  run_command(screen, ctx, host, command_of(CommandCode::TogglePattern));
  EXPECT_TRUE(screen.pattern_shown);
  EXPECT_EQ(screen.message_text, "Pattern shown on the plan");
  run_command(screen, ctx, host, command_of(CommandCode::TogglePattern));
  EXPECT_FALSE(screen.pattern_shown);
  EXPECT_EQ(screen.message_text, "Pattern hidden on screen: paper still shows it");
}

TEST(RunCommand, MixedPickIsLockedThenAllLockedIsUnlocked) {
  JobScreen screen = lee_screen();
  plan::walls::add_picked_room(screen.picked_rooms, "D1");
  plan::walls::add_picked_room(screen.picked_rooms, "D2");
  // D2 is locked and D1 is not. One unlocked room is enough for the command to lock the pick
  // instead of unlocking it.
  room_of(screen, "D2").locked = true;
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::LockOrUnlock));
  EXPECT_EQ(host.calls, std::vector<std::string>{"set_picked_locked lock"});

  // The recording host changes no room, so the lock is set by hand; without it the second run
  // would ask for a lock again.
  room_of(screen, "D1").locked = true;  // what the lock did
  run_command(screen, ctx, host, command_of(CommandCode::LockOrUnlock));
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"set_picked_locked lock", "set_picked_locked unlock"}));
}

TEST(RunCommand, AMeasuredFlightInThePickDoesNotKeepItFromUnlocking) {
  // A measured flight is never locked, so it cannot count against a pick
  // whose other rooms are all locked.
  JobScreen screen = lee_screen();
  plan::walls::add_picked_room(screen.picked_rooms, "D1");
  // ST1 is not locked. If it counted, the pick would look mixed and the command would lock once
  // more.
  plan::walls::add_picked_room(screen.picked_rooms, "ST1");
  room_of(screen, "D1").locked = true;
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::LockOrUnlock));
  EXPECT_EQ(host.calls, std::vector<std::string>{"set_picked_locked unlock"});
  // lockable_room makes the difference between the two: false for the flight, true for the drawn
  // room, locked though it is.
  EXPECT_FALSE(lockable_room(room_of(screen, "ST1")));
  EXPECT_TRUE(lockable_room(room_of(screen, "D1")));
}

TEST(RunCommand, LockIsGatedOnTheJobOpened) {
  JobScreen screen = lee_screen();
  plan::walls::add_picked_room(screen.picked_rooms, "D1");
  // The pick outlives the editor, so there is an id to act on but no plan to look it up in. Both
  // commands have to stop before they read the plan.
  screen.editor.reset();
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::LockOrUnlock));
  run_command(screen, ctx, host, command_of(CommandCode::SelectEveryRoom));
  EXPECT_TRUE(host.calls.empty());
  // SelectEveryRoom has not emptied the pick either: with no job open it is left as it stood.
  EXPECT_EQ(screen.picked_rooms.ids, std::vector<std::string>{"D1"});
}

TEST(RunCommand, EveryRoomIsPickedGroupByGroup) {
  JobScreen screen = lee_screen();
  // An id that no room has. It must be gone afterwards, which shows that the command replaces the
  // pick instead of adding to it.
  plan::walls::add_picked_room(screen.picked_rooms, "gone");
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::SelectEveryRoom));
  std::vector<std::string> want;
  for (const plan::PlanGroup& group : screen.editor->plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) want.push_back(room.id);
  }
  // Keeps the comparison below from passing on an empty plan.
  EXPECT_GE(want.size(), 5u);
  // The order counts too: groups in plan order, and the rooms of each group in theirs.
  EXPECT_EQ(screen.picked_rooms.ids, want);
  EXPECT_TRUE(host.calls.empty());
}

// The new preference is the opposite of the look in use, not of the stored preference. Following a
// dark system therefore turns into a fixed light, and the system is no longer followed.
TEST(RunCommand, DarkModeSetsTheOtherLook) {
  struct Case {
    std::string_view name;
    ui::ThemePreference preference;
    bool dark_in_use;
    ui::ThemePreference want;
  };
  const Case cases[] = {
      {"following a dark system", ui::ThemePreference::system, true, ui::ThemePreference::light},
      {"following a light system", ui::ThemePreference::system, false, ui::ThemePreference::dark},
      {"dark", ui::ThemePreference::dark, true, ui::ThemePreference::light},
      {"light", ui::ThemePreference::light, false, ui::ThemePreference::dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = lee_screen();
    ui::FrameContext ctx;
    ctx.theme_preference = c.preference;
    // Set apart from the preference because under system the preference alone doesn't tell which
    // look is showing.
    ctx.dark = c.dark_in_use;
    RecordingHost host;
    run_command(screen, ctx, host, command_of(CommandCode::ToggleDarkMode));
    EXPECT_EQ(ctx.theme_preference, c.want);
    EXPECT_TRUE(host.calls.empty());
  }
}

TEST(RunCommand, WhatPrintsIsKeptPerJobFile) {
  JobScreen screen = lee_screen();
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::SetWhatPrints, 1));
  EXPECT_TRUE(screen.room_plan_only);
  EXPECT_EQ(ui::stored_print_pages(ctx.memory, job_path), ui::PrintPages{1});
  // Another job's path has no entry, so one job's choice doesn't reach the next.
  EXPECT_EQ(ui::stored_print_pages(ctx.memory, "/jobs/other.json"), std::nullopt);
  run_command(screen, ctx, host, command_of(CommandCode::SetWhatPrints, 0));
  EXPECT_FALSE(screen.room_plan_only);
  // Going back to all pages stores 0 and keeps the entry, so a choice of all pages can be told
  // from no choice at all.
  EXPECT_EQ(ui::stored_print_pages(ctx.memory, job_path), ui::PrintPages{0});
}

TEST(RunCommand, SheetAsLastPageAsksForARepaint) {
  JobScreen screen = lee_screen();
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::SetSheetAsLastPage, 1));
  EXPECT_TRUE(screen.measure_sheet_page);
  // Changing the screen's field is not enough: the command also has to ask the context for a
  // repaint.
  EXPECT_TRUE(ctx.repaint.now);
}

// Three commands reach the host through one call, told apart by its first number: 0 turns, 2
// resets and 1 moves the seams. No room is picked here and the calls still go out, so run_command
// leaves that check to the host.
TEST(RunCommand, CarpetCommandsOfThePickedRoom) {
  JobScreen screen = lee_screen();
  ui::FrameContext ctx;
  RecordingHost host;
  run_command(screen, ctx, host, command_of(CommandCode::TurnCarpet));
  run_command(screen, ctx, host, command_of(CommandCode::ResetCarpet));
  // The distance goes through with its sign, so -48 arrives as -48.
  run_command(screen, ctx, host, Command{CommandCode::MoveSeams, 0, -48});
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"room_carpet_command 0 0", "room_carpet_command 2 0",
                                      "room_carpet_command 1 -48"}));
}

TEST(RunCommand, EveryPickIsCleared) {
  JobScreen screen = lee_screen();
  plan::walls::add_picked_room(screen.picked_rooms, "D1");
  // The cycle is part of PickedRooms, so the comparison with a default one below fails if only the
  // ids are cleared.
  screen.picked_rooms.cycle = std::vector<std::string>{"D1"};
  screen.picked_door = screen::OpeningRef{"D1", "1", 1, 0, 0};
  screen.picked_window = screen::WindowPick{"D1", 4, 0};
  screen.picked_furniture = plan::FurnitureRef{"D1", 0, true};
  screen.picked_leftover_wall = screen::LeftoverWallPick{"D1", {0, 0}, {16, 0}};
  screen.picked_flight = "F1";
  // One call has to empty every kind of pick set above; a kind that it missed would stay picked
  // with no other check to catch it.
  clear_pick_and_typing(screen);
  EXPECT_EQ(screen.picked_rooms, plan::walls::PickedRooms{});
  EXPECT_FALSE(screen.picked_door);
  EXPECT_FALSE(screen.picked_window);
  EXPECT_FALSE(screen.picked_furniture);
  EXPECT_FALSE(screen.picked_leftover_wall);
  EXPECT_FALSE(screen.picked_flight);
}

// Dropping the pick drops every typed value and draft on the plan with it,
// but never the room being drawn wall by wall.
TEST(RunCommand, TypingOnThePlanGoesWithThePickButTheDrawingStays) {
  JobScreen screen = lee_screen();
  plan::walls::add_picked_room(screen.picked_rooms, "D1");
  screen.typed_box = screen::TypedBox{"10x12", "D1", {0, 0}, 0, 0};
  // This draft has a point placed already, and it is dropped just the same.
  screen.split = screen::SplitDraft{"D1", geom::PlanPoint{0, 0}};
  screen.room_wall_edit = {{screen::WallEditState::Kind::Wall, 1}, "D1", "9'", false};
  screen.by_wall = screen::ByWallSession{};
  // Text typed inside the drawing session belongs to the drawing, not to the typing that goes with
  // the pick, so it has to survive.
  screen.by_wall->typed_length = "4";
  // A copy taken before the call, so any change to the session shows in the last comparison.
  const screen::ByWallSession drawing = *screen.by_wall;
  clear_pick_and_typing(screen);
  EXPECT_EQ(screen.picked_rooms, plan::walls::PickedRooms{});
  EXPECT_FALSE(screen.typed_box);
  EXPECT_FALSE(screen.split);
  // Compared with a default edit, so the room, the wall and the typed text all have to be cleared.
  EXPECT_EQ(screen.room_wall_edit, screen::RoomWallEdit{});
  EXPECT_EQ(screen.by_wall, drawing);
}

}  // namespace
}  // namespace plyfold::app::commands
