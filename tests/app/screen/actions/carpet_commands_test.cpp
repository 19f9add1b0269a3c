// The room carpet commands on the editing fixture job (the Den D1 and the
// Study D2 drawn, the measured flight ST1) with a hand-made applied
// layout: the Den runs up and down with its seam 5" in, the Study left to
// right with its seam 1" in, the flight down its steps. Each row checks
// the room's layout entry as the job file writes it, the undo list, the
// message and the queue; then the turns and nudges queued while a room
// waits for its layout, replayed by the next apply.

#include "app/screen/actions/carpet_commands.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "job/derived/room_product.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/write_records.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::screen {
namespace {

using Offsets = std::vector<std::pair<std::string, units::Length>>;

// Lengths are in sixteenths of an inch, so 1'536 is 96" or 8' a side and 16 is the 1" seam.
// free_lay stays left to right whatever lay is passed, so study(lay_along_y) is a room laid
// against the layout's own pick.
layout::LaidRoom study(std::uint8_t lay) {
  layout::LaidRoom room;
  room.id = "D2";
  room.name = "Study";
  room.lay = lay;
  room.free_lay = layout::lay_along_x;
  room.lay_reason = layout::reason_pick;
  room.strips = {geom::shape_from_outline(
      std::vector<geom::PlanPoint>{{0, 0}, {1'536, 0}, {1'536, 1'536}, {0, 1'536}})};
  // One inch in across the run, whichever way it runs.
  room.seams = {lay == layout::lay_along_x ? layout::SeamLine{0, 16, 1'536, 16}
                                           : layout::SeamLine{16, 0, 16, 1'536}};
  return room;
}

// The stairs value is what sets a flight apart here; it has no strips or seams to turn or shift.
layout::LaidRoom flight() {
  layout::LaidRoom room;
  room.id = "ST1";
  room.name = "Hall stairs";
  room.lay_reason = layout::reason_flight;
  room.stairs.emplace();
  return room;
}

// Puts one carpet in twice, as the single roll and as the whole job, so the strip rolls and the
// applied layout built from it agree. The roll is 2'304 / 16 = 144", or 12' wide.
layout::JobCarpetLayout hand_made(std::vector<layout::LaidRoom> rooms,
                                  const job::ResolvedSettings& settings) {
  layout::CarpetLayout carpet;
  carpet.rules.roll = 2'304;
  carpet.rules.settings = settings;
  carpet.rooms = std::move(rooms);
  layout::JobCarpetLayout job;
  job.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
  job.whole = carpet;
  return job;
}

layout::LaidRoom den() {
  layout::LaidRoom room = den_carpet_layout().rooms[0];
  room.free_lay = layout::lay_along_y;
  room.lay_reason = layout::reason_pick;
  return room;
}

// The screen with the layout applied as it stands (current) or for an
// older revision (stale).
JobScreen screen_with(std::vector<job::RoomLayout> entries, std::vector<std::string> picked,
                      std::vector<layout::LaidRoom> laid = {den(), study(layout::lay_along_x),
                                                            flight()},
                      bool current = true) {
  job::Job job = plan::editor_fixtures::open_job();
  if (!entries.empty()) {
    job.layout.emplace();
    job.layout->rooms = std::move(entries);
  }
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor(std::move(job));
  const layout::JobCarpetLayout made =
      hand_made(std::move(laid), plan::editor_settings_in_force(*screen.editor));
  // The layout counts as current while its change count equals the editor's, so a count 7 off
  // makes it stale.
  screen.applied_layout =
      AppliedLayout{screen.editor->change_count + (current ? 0 : 7), made.whole};
  screen.strip_rolls = rebuild_strip_rolls(made);
  plan::walls::set_picked_rooms(screen.picked_rooms, picked);
  screen.seams_view = true;
  return screen;
}

// Builds a stored entry. The shift is text as in the job file, such as 0'4 for four inches, and
// each fill gives its piece and then its count.
job::RoomLayout entry(std::string room, std::optional<std::string> shift,
                      std::optional<job::Axis> lay, std::vector<job::FillEdit> fills = {}) {
  job::RoomLayout e = job::new_room_layout(room);
  e.shift = std::move(shift);
  e.lay = lay;
  e.fills = std::move(fills);
  return e;
}

// The room's entry as the job file writes it, on one line; "none".
std::string entry_json(const JobScreen& screen, std::string_view room) {
  // A job without a layout and a layout without this room both read as none, so a row can check
  // that an entry was cleared or not made.
  const std::optional<job::Layout>& layout = screen.editor->job.layout;
  const job::RoomLayout* found = layout ? job::find_room_layout(layout->rooms, room) : nullptr;
  if (found == nullptr) return "none";
  std::string out;
  job::JobWriter writer(out);
  job::serialize_room_layout(*found, writer);
  std::string line;
  // Set after a line break and until the first character that isn't a space, so breaks and indents
  // are dropped while spaces inside a line stay.
  bool indent = false;
  for (const char c : out) {
    if (c == '\n') {
      indent = true;
    } else if (!(indent && c == ' ')) {
      indent = false;
      line += c;
    }
  }
  return line;
}

std::string last_label(const JobScreen& screen) {
  return screen.editor->undo_steps.empty() ? "" : screen.editor->undo_steps.back().label;
}

struct Row {
  std::string_view name;
  std::vector<job::RoomLayout> entries;
  std::vector<std::string> picked;
  std::function<void(JobScreen&)> act;
  std::string room;
  std::string want_entry;
  std::size_t undo_steps;
  std::string label;
  std::optional<std::string> message;
  // The seam offsets remembered from the layout, in sixteenths. The rows that move seams in a room
  // with no stored shift expect one: 5" is 80 and 1" is 16.
  Offsets offsets = {};
};

void shift_by(JobScreen& s, std::int64_t amount) { room_carpet_command(s, CarpetShift{amount}); }

// A nudge adds to the stored shift, or to the laid seam's offset when none is stored, and writes
// the lay beside it. With no shift, the Den's 80 - 16 = 64 is stored as 0'4. Reaching zero differs
// by where it started: the layout's own 16 - 16 is stored as 0'0, while a typed 0'1 less 1" is
// cleared. A stored 0'0 goes on to -0'1.
const Row kRows[] = {
    {"-1\" with the layout's 5\" stores 0'4 and remembers 80",
     {},
     {"D1"},
     [](JobScreen& s) { shift_by(s, -16); },
     "D1",
     R"({"room": "D1","lay": "y","shift": "0'4"})",
     1,
     "shift seams in Den",
     std::nullopt,
     {{"D1", 80}}},
    {"a stored 0'0 nudged by -1\" gives -0'1, not the far side of the roll",
     {entry("D1", "0'0", std::nullopt)},
     {"D1"},
     [](JobScreen& s) { shift_by(s, -16); },
     "D1",
     R"({"room": "D1","lay": "y","shift": "-0'1"})",
     1,
     "shift seams in Den",
     std::nullopt},
    {"the layout's 1\" nudged by -1\" stores 0'0",
     {},
     {"D2"},
     [](JobScreen& s) { shift_by(s, -16); },
     "D2",
     R"({"room": "D2","lay": "x","shift": "0'0"})",
     1,
     "shift seams in Study",
     std::nullopt,
     {{"D2", 16}}},
    {"a typed 0'1 nudged by -1\" is cleared",
     {entry("D1", "0'1", job::Axis::y)},
     {"D1"},
     [](JobScreen& s) { shift_by(s, -16); },
     "D1",
     R"({"room": "D1","lay": "y"})",
     1,
     "shift seams in Den",
     std::nullopt},
    {"Alt+Right and Alt+Up on a left-to-right room: only Up counts, one step",
     {entry("D2", "0'3", std::nullopt)},
     {"D2"},
     [](JobScreen& s) {
       // Each move is an axis, 0 for left to right and 1 for up and down, and an amount. The Study
       // runs left to right, so its seams only move up and down: the first move is dropped and 0'3
       // less 1" gives 0'2.
       const std::vector<ui::SeamMove> moves{{0, 16}, {1, -16}};
       nudge_picked_room_seams(s, moves);
     },
     "D2",
     R"({"room": "D2","lay": "x","shift": "0'2"})",
     1,
     "shift seams in Study",
     std::nullopt},
    {"a turn clears a lay set against the layout's own pick",
     {entry("D2", std::nullopt, job::Axis::y)},
     {"D2"},
     [](JobScreen& s) { room_carpet_command(s, CarpetTurn{}); },
     "D2",
     "none",
     1,
     "flip lay on Study",
     std::nullopt},
    {"a turn of a room laid its own way sets the other lay",
     {},
     {"D2"},
     [](JobScreen& s) { room_carpet_command(s, CarpetTurn{}); },
     "D2",
     R"({"room": "D2","lay": "y"})",
     1,
     "flip lay on Study",
     std::nullopt},
    {"stairs turn no way",
     {},
     {"ST1"},
     [](JobScreen& s) { room_carpet_command(s, CarpetTurn{}); },
     "ST1",
     "none",
     0,
     "",
     std::string(stairs_no_turn_text)},
    {"stairs move no seams",
     {},
     {"ST1"},
     [](JobScreen& s) { shift_by(s, 16); },
     "ST1",
     "none",
     0,
     "",
     std::string(stairs_no_turn_text)},
    {"a turn with nothing picked",
     {},
     {},
     [](JobScreen& s) { room_carpet_command(s, CarpetTurn{}); },
     "D1",
     "none",
     0,
     "",
     "Pick a room first, to turn its carpet."},
    {"fill strip 2 in 3 over fills of 3 and 2 reads 2 then 3",
     {entry("D1", std::nullopt, job::Axis::y, {{3, 2, {}}, {2, 4, {}}})},
     {"D1"},
     [](JobScreen& s) {
       // Piece 2 had a count of 4, which the new 3 replaces; the fills are written in order of
       // piece, so 2 comes before the stored 3.
       room_carpet_command(s, CarpetFill{2, 3});
     },
     "D1",
     R"({"room": "D1","lay": "y","fills": [{"piece": 2,"count": 3},{"piece": 3,"count": 2}]})",
     1,
     "fill pieces in Den",
     std::nullopt},
    {"reset takes the lay, shift and fills and keeps the product",
     {[] {
       job::RoomLayout e = entry("D1", "0'2", job::Axis::x, {{1, 2, {}}});
       e.product = "Berber";
       return e;
     }()},
     {"D1"},
     [](JobScreen& s) { room_carpet_command(s, CarpetReset{}); },
     "D1",
     R"({"room": "D1","product": "Berber"})",
     1,
     "reset lay on Den",
     std::nullopt},
};

// Each row gets its own screen, so no undo step, message or remembered offset reaches the next.
// The layout is current here, so the queue has to stay empty.
TEST(CarpetCommands, Table) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    JobScreen screen = screen_with(row.entries, row.picked);
    row.act(screen);
    EXPECT_EQ(entry_json(screen, row.room), row.want_entry);
    EXPECT_EQ(screen.editor->undo_steps.size(), row.undo_steps);
    EXPECT_EQ(last_label(screen), row.label);
    EXPECT_EQ(screen.message_text, row.message);
    EXPECT_EQ(screen.layout_seam_offsets, row.offsets);
    EXPECT_TRUE(screen.queued_carpet_actions.empty());
  }
}

// screen_with() already turns the seams view on; with the cuts view set as well, both have to go
// when the job's carpet is switched off.
TEST(CarpetCommands, CarpetOffForTheJobLeavesTheCarpetViews) {
  JobScreen screen = screen_with({}, {"D1"});
  screen.cuts_view = true;
  apply_carpet_switch(screen, JobCarpetSwitch{false});
  EXPECT_EQ(last_label(screen), "carpet off");
  EXPECT_FALSE(screen.seams_view);
  EXPECT_FALSE(screen.cuts_view);
  apply_carpet_switch(screen, RoomCarpetSwitch{"D2", false});
  EXPECT_EQ(last_label(screen), "carpet off in Study");
  screen.editor.reset();
  apply_carpet_switch(screen, JobCarpetSwitch{true});  // nothing to switch
}

// The Study picked while the layout is stale and lays no Study yet.
JobScreen awaiting_study(std::vector<job::RoomLayout> entries = {}) {
  JobScreen screen = screen_with(std::move(entries), {"D2"}, {den()}, false);
  EXPECT_EQ(picked_room_awaiting_layout(screen), "D2");
  return screen;
}

// Hands over a result for the editor's present change count and inputs, so it is taken as current
// and the queued actions are replayed against the rooms in laid.
void apply_laying(JobScreen& screen, std::vector<layout::LaidRoom> laid) {
  apply_layout_result(screen, screen.editor->change_count,
                      hand_made(std::move(laid), plan::editor_settings_in_force(*screen.editor)),
                      layout_inputs_now(*screen.editor));
}

TEST(CarpetCommands, ATurnWhileStaleIsQueuedAndFlipsRightAfterTheNextApply) {
  JobScreen screen = awaiting_study();
  turn_room_carpet(screen);
  EXPECT_EQ(screen.queued_carpet_actions, (std::vector<QueuedCarpetAction>{QueuedTurn{"D2"}}));
  EXPECT_EQ(screen.message_text, std::nullopt);
  // Shifts from the menus don't wait.
  room_carpet_command(screen, CarpetShift{16});
  EXPECT_EQ(screen.queued_carpet_actions.size(), 1u);
  apply_laying(screen, {den(), study(layout::lay_along_x)});
  EXPECT_EQ(entry_json(screen, "D2"), R"({"room": "D2","lay": "y"})");
  EXPECT_EQ(last_label(screen), "flip lay on Study");
  EXPECT_TRUE(screen.queued_carpet_actions.empty());
}

// Both turns replay in one apply, each with its own undo step. The first sets y against the
// layout's pick; the second goes back to x, which is that pick, so the entry is cleared rather
// than written as x.
TEST(CarpetCommands, TwoQueuedTurnsFlipAndThenClear) {
  JobScreen screen = awaiting_study();
  turn_room_carpet(screen);
  turn_room_carpet(screen);
  apply_laying(screen, {den(), study(layout::lay_along_x)});
  EXPECT_EQ(entry_json(screen, "D2"), "none");
  EXPECT_EQ(screen.editor->undo_steps.size(), 2u);
}

// The queued shift keeps its axis, because the way the room runs isn't known until it is laid. It
// comes back running along axis 0, the axis of the nudge, so no seam moves and no undo step is
// made.
TEST(CarpetCommands, ANudgeAlongTheLayIsDroppedAtReplay) {
  JobScreen screen = awaiting_study();
  const std::vector<ui::SeamMove> right{{0, 16}};
  nudge_picked_room_seams(screen, right);
  EXPECT_EQ(screen.queued_carpet_actions,
            (std::vector<QueuedCarpetAction>{QueuedShift{"D2", 16, 0}}));
  apply_laying(screen, {den(), study(layout::lay_along_x)});
  EXPECT_TRUE(screen.editor->undo_steps.empty());
  EXPECT_TRUE(screen.queued_carpet_actions.empty());
}

// The Study set to run up and down against the layout's own pick; L and
// then Alt+Up while its layout is pending. The turn must hold, and the
// nudge be measured across the turned room's run.
TEST(CarpetCommands, AQueuedNudgeAfterAQueuedTurnWaitsForTheTurnedLayout) {
  JobScreen screen = awaiting_study({entry("D2", std::nullopt, job::Axis::y)});
  turn_room_carpet(screen);
  const std::vector<ui::SeamMove> up{{1, -16}};
  nudge_picked_room_seams(screen, up);
  ASSERT_EQ(screen.queued_carpet_actions.size(), 2u);
  // The first apply replays only the turn: y was stored against the pick, so turning clears the
  // entry. The nudge stays queued, since in the room as laid here, up and down, axis 1 runs along
  // the lay and the nudge would be dropped.
  apply_laying(screen, {den(), study(layout::lay_along_y)});
  EXPECT_EQ(entry_json(screen, "D2"), "none");
  EXPECT_EQ(screen.queued_carpet_actions,
            (std::vector<QueuedCarpetAction>{QueuedShift{"D2", -16, 1}}));
  // Now the room runs left to right with its seam at 16, so the nudge crosses the run: 16 - 16 =
  // 0, stored as 0'0 because it started from the layout's own seam.
  apply_laying(screen, {den(), study(layout::lay_along_x)});
  EXPECT_EQ(entry_json(screen, "D2"), R"({"room": "D2","lay": "x","shift": "0'0"})");
  EXPECT_EQ(last_label(screen), "shift seams in Study");
  EXPECT_TRUE(screen.queued_carpet_actions.empty());
}

}  // namespace
}  // namespace plyfold::app::screen
