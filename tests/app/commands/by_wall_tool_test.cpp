/*
 * Tests the Draw by wall tool below its panel: clicks, typed lengths and keys change a session
 * held by the job screen, and a preview is worked out from that session, the pointer and the plan.
 * A start comes first, then steps that each add a corner, until one lands on the start or a close
 * is asked for and the room goes to the host. Refusals leave the drawing alone and put words in
 * the session's message. Lengths are sixteenths of an inch, 192 to the foot. Points have y up from
 * the plan's centre, while steps have y down.
 */
#include "app/commands/by_wall_tool.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/recording_host.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

using by_wall_fixtures::corners_of;
using by_wall_fixtures::drawing_screen;
using by_wall_fixtures::point_at;
using geom::PlanPoint;
using plan::PlanVector;
using screen::ByWallStartMode;

// A drawing from the start through each step in turn.
JobScreen drawn(PlanPoint start, std::vector<PlanVector> steps, RecordingHost& host) {
  JobScreen screen = drawing_screen();
  EXPECT_TRUE(by_wall_start_at(screen, start));
  // The results aren't checked here: a step may be refused or may close the room, and the callers
  // look at the corners, the message or the host to see which.
  for (const PlanVector& s : steps) by_wall_click(screen, host, s);
  return screen;
}

// Each row's steps are clicked in from (0, 0). A refused step adds no corner, so {192001, 0}
// leaves the start alone. The limit itself is allowed: 1000 feet is exactly 192000 sixteenths.
TEST(ByWallTool, WallsAddedRefusedAndClosed) {
  struct Row {
    std::string_view name;
    std::vector<PlanVector> steps;
    std::size_t corners;  // 0: the room was committed
    std::optional<std::string> message;
  };
  const Row rows[] = {
      {"two corners, onto the start",
       {{960, 0}, {-960, 0}},
       2,
       "Draw two walls or more first: then C closes the room."},
      {"three corners, onto the start", {{960, 0}, {0, 960}, {-960, -960}}, 0, std::nullopt},
      {"1000'0 across", {{192000, 0}}, 2, std::nullopt},
      {"1000'0 and a sixteenth across",
       {{192001, 0}},
       1,
       "That wall runs over 1000'0 from the start: no room runs that far."},
      {"no length", {{0, 0}}, 1, "A wall needs a length: type one, or point farther."},
      {"back over the last wall",
       {{960, 0}, {-480, 0}},
       2,
       "That wall crosses or runs back over another: a room's walls never do."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingHost host;
    JobScreen screen = drawn({0, 0}, row.steps, host);
    // The session outlives a committed room and only its drawing is dropped, so the message can be
    // read in every row.
    ASSERT_TRUE(screen.by_wall);
    EXPECT_EQ(screen.by_wall->message, row.message);
    if (row.corners == 0) {
      EXPECT_FALSE(screen.by_wall->drawing);
    } else {
      EXPECT_EQ(corners_of(screen).size(), row.corners);
    }
  }
}

// Fills in fields of both kinds, those that should last and those that shouldn't, then closes a
// triangle and compares the whole session with a new one. Pointer and open floor carry over, while
// the typed length and the drawing don't.
TEST(ByWallTool, ClosedRoomIsAddedPickedAndAFreshSessionKeepsPointerAndFloor) {
  RecordingHost host;
  JobScreen screen = drawing_screen();
  screen.by_wall->open_floor = true;
  point_at(screen, {-5, 7});
  ASSERT_TRUE(by_wall_start_at(screen, {0, 0}));
  screen.by_wall->typed_length = "3";
  // The steps add up to zero, so the third lands on the start. It closes the room with the three
  // corners already there and adds no fourth.
  for (const PlanVector s : {PlanVector{960, 0}, PlanVector{0, 960}, PlanVector{-960, -960}}) {
    by_wall_click(screen, host, s);
  }
  EXPECT_EQ(host.calls, (std::vector<std::string>{"finish_drawn_room 3"}));
  // The whole room is one undo step, however many walls it took.
  EXPECT_EQ(screen.editor->undo_steps.size(), 1u);
  EXPECT_EQ(screen.message_text, "Room 1 drawn: 12.00 SF.");
  EXPECT_EQ(screen.picked_rooms.ids, (std::vector<std::string>{"D1"}));
  screen::ByWallSession fresh;
  fresh.pointer = screen::ByWallPointer{{-5, 7}, false};
  fresh.open_floor = true;
  EXPECT_EQ(screen.by_wall, fresh);
  // The tool stays on after a room, ready for the next start.
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(PlanTool::by_wall));
}

TEST(ByWallTool, RefusedCommitKeepsTheDrawingAndSaysWhy) {
  const std::optional<std::string> locked = edit_refusal_text(plan::RefusalCode::locked);
  // Must come before the loop, whose list takes the words out of this optional.
  ASSERT_TRUE(locked);
  // One refusal gets the tool's own sentence and the other the shared wording for refused edits,
  // so both sources of words are covered.
  for (const auto& [code, words] :
       {std::pair{plan::RefusalCode::nothing_to_do, std::string("The room wasn't drawn.")},
        std::pair{plan::RefusalCode::locked, *locked}}) {
    RecordingHost host;
    host.refuse_room = code;
    JobScreen screen = drawn({0, 0}, {{960, 0}, {0, 960}}, host);
    by_wall_click(screen, host, {-960, -960});
    EXPECT_EQ(screen.by_wall->message, words);
    // The drawing stays at three corners, as it was before the closing click, so the work isn't
    // lost and the close can be tried again.
    EXPECT_EQ(corners_of(screen).size(), 3u);
    EXPECT_TRUE(screen.editor->undo_steps.empty());
    EXPECT_FALSE(screen.message_text);
  }
}

// The wording follows from where the point falls and whether a wall is kept between rooms. With x
// = -20 the point is 30 left of Den's side at x = 10, inside the 64 of a four-inch wall. The last
// row uses negative y, where a mix-up of the two y directions would show.
TEST(ByWallTool, StartsInsideAnotherRoomAreRefused) {
  struct Row {
    std::string_view name;
    bool open_floor;
    PlanPoint at;
    std::string message;
  };
  const Row rows[] = {
      {"on the floor, no gap",
       true,
       {500, 4500},
       "That's inside Den. Start on its wall, or outside it."},
      {"on the floor, a gap",
       false,
       {500, 4500},
       "That's inside Den. Start past its wall, or outside it."},
      {"in the wall band",
       false,
       {-20, 4500},
       "That's in Den's wall (4\"). Start past it, or outside it."},
      {"right of and below the centre",
       false,
       {2500, -2500},
       "That's inside Study. Start past its wall, or outside it."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    JobScreen screen = drawing_screen();
    screen.by_wall->open_floor = row.open_floor;
    EXPECT_FALSE(by_wall_start_at(screen, row.at));
    EXPECT_EQ(screen.by_wall->message, row.message);
    EXPECT_FALSE(screen.by_wall->drawing);
  }
}

TEST(ByWallTool, StartPreviewRoundsThenLinesUpWithACorner) {
  JobScreen screen = drawing_screen();
  // On a one-inch step 12 rounds to 16. That is 6 from Den's corner at x = 10 and within the
  // tolerance of 8, so the start moves to 10 and a guide names the corner.
  point_at(screen, {12, 0});
  std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->kind, plan::walls::PreviewKind::start);
  EXPECT_EQ(preview->end, (PlanPoint{10, 0}));
  EXPECT_EQ(preview->guides,
            (std::vector<plan::walls::LineUp>{{"with Den's corner 1", {10, 4000}}}));
  EXPECT_FALSE(preview->note);

  // Here 7 rounds to 0, which is 10 from the corner and so too far to line up, although the
  // pointer itself was only 3 away. The rounded place is what counts.
  point_at(screen, {7, 0});
  preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->end, (PlanPoint{0, 0}));
  EXPECT_TRUE(preview->guides.empty());

  // A preview inside a room is still given, with a note. The refusal comes only when the start is
  // really placed.
  point_at(screen, {500, 4500});
  preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->note, "Inside Den");
}

// The pointer is a point with y up and the expected step has y down, so a pointer at y = 300 gives
// a wall with a negative y.
TEST(ByWallTool, WallPreviewFromThePointer) {
  struct Row {
    std::string_view name;
    units::Length snap;
    // The step corners are rounded to. With 96, a pointer at 144 is halfway and goes up to 192,
    // while 128 goes down to 96.
    PlanPoint pointer;
    bool square;
    // A typed length needs a way. It comes from the pointer only once that is beyond the
    // tolerance, so at (3, -3) there is no preview, and at (3, 300) the 10 feet go up as 1920.
    std::string typed;
    std::optional<PlanVector> step;  // none: no preview
    bool typed_preview;
  };
  const Row rows[] = {
      {"snap 6\", 9\" across", 96, {144, 0}, false, "", PlanVector{192, 0}, false},
      {"snap 6\", 8\" across", 96, {128, 0}, false, "", PlanVector{96, 0}, false},
      {"Shift, 5'0 across and 1'0 down", 16, {960, -192}, true, "", PlanVector{960, 0}, false},
      {"nearly square: the small part goes", 16, {960, -5}, false, "", PlanVector{960, 0}, false},
      {"pointer on the last corner", 16, {3, -2}, false, "", std::nullopt, false},
      {"10 typed, pointer within the tolerance", 16, {3, -3}, false, "10", std::nullopt, false},
      {"10 typed, pointer up", 16, {3, 300}, false, "10", PlanVector{0, -1920}, true},
      {"10 typed, pointer left", 16, {-300, 3}, false, "10", PlanVector{-1920, 0}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingHost host;
    JobScreen screen = drawn({0, 0}, {}, host);
    screen.wall_snap = row.snap;
    screen.by_wall->typed_length = row.typed;
    point_at(screen, row.pointer, row.square);
    const std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
    ASSERT_EQ(preview.has_value(), row.step.has_value());
    // Rows that expect no preview are done once its absence has been checked. Going on would read
    // an empty optional.
    if (!preview) continue;
    EXPECT_EQ(preview->kind, plan::walls::PreviewKind::next_wall);
    EXPECT_EQ(preview->step, *row.step);
    EXPECT_EQ(preview->typed, row.typed_preview);
  }
}

// From the last corner, 5 feet left ends straight below the start and doesn't close. Five left and
// five up ends on it, so the preview is marked as closing and gets a guide to the start.
TEST(ByWallTool, TypedPreviewFollowsTheChosenWayAndMarksTheStart) {
  RecordingHost host;
  JobScreen screen = drawn({0, 0}, {{960, 0}, {0, 960}}, host);
  screen.by_wall->typed_length = "5";
  screen.by_wall->way = plan::walls::WallWay::left;
  std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->step, (PlanVector{-960, 0}));
  EXPECT_FALSE(preview->closes);

  // The plain length and way are emptied first, so the angled entry is the only typed input the
  // next preview can come from.
  screen.by_wall->typed_length.clear();
  screen.by_wall->way = plan::walls::WallWay::none;
  screen.by_wall->angled_entry =
      plan::walls::AngledEntry{"5", "5", plan::walls::EntryFocus::across,
                               plan::walls::WallWay::left, plan::walls::WallWay::up};
  preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->step, (PlanVector{-960, -960}));
  EXPECT_TRUE(preview->closes);
  EXPECT_TRUE(preview->typed);
  EXPECT_EQ(preview->guides, (std::vector<plan::walls::LineUp>{{"with the start", {0, 0}}}));
}

// Closing takes one press when a single square wall reaches the start, and two when it doesn't.
TEST(ByWallTool, CloseSquareThenToCloseThenOneAngledWall) {
  RecordingHost host;
  // The last corner is 2'0 short of the start across and 1'0 short down.
  JobScreen screen = drawn({0, 0}, {{960, 0}, {0, 960}, {-1344, 0}, {0, -768}}, host);
  ASSERT_EQ(corners_of(screen).size(), 5u);
  // The first press only marks the session as closing. It changes no walls, gives no message and
  // doesn't call the host.
  close_by_wall_room(screen, host);
  EXPECT_TRUE(screen.by_wall->closing);
  EXPECT_FALSE(screen.by_wall->message);
  EXPECT_TRUE(host.calls.empty());
  // The second press accepts one angled wall across the gap. The five corners stay as they are and
  // the room is made from them.
  close_by_wall_room(screen, host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"finish_drawn_room 5"}));
  EXPECT_FALSE(screen.by_wall->drawing);

  RecordingHost square_host;
  // The last corner is straight below the start, so one upright wall closes the room at the first
  // press.
  JobScreen square = drawn({0, 0}, {{960, 0}, {0, 960}, {-960, 0}}, square_host);
  close_by_wall_room(square, square_host);
  EXPECT_EQ(square_host.calls, (std::vector<std::string>{"finish_drawn_room 4"}));

  RecordingHost few_host;
  JobScreen few = drawn({0, 0}, {{960, 0}}, few_host);
  close_by_wall_room(few, few_host);
  EXPECT_EQ(few.by_wall->message, "Draw two walls or more first: then C closes the room.");
  // With no start at all there is no drawing to count walls in, and the answer is the same as for
  // a single wall.
  JobScreen empty = drawing_screen();
  close_by_wall_room(empty, few_host);
  EXPECT_EQ(empty.by_wall->message, "Draw two walls or more first: then C closes the room.");
}

// The rows go down the ladder from the stop offer to ending the tool. Several also set state
// belonging to lower rungs, such as a typed length under the offer, to prove that one press leaves
// it alone.
TEST(ByWallTool, EscapeUnwindsOneRungAtATime) {
  using Session = screen::ByWallSession;
  const plan::walls::ByWallDrawing two{{{0, 0}, {960, 0}}, {}};
  const plan::walls::ByWallDrawing one{{{0, 0}}, {}};
  // Shared by the rows that need an open angled entry. What is typed in it doesn't matter, only
  // that it is there.
  const plan::walls::AngledEntry entry{"1", "", plan::walls::EntryFocus::across,
                                       plan::walls::WallWay::none, plan::walls::WallWay::none};
  const ByWallStartMode off_corner{ByWallStartMode::Kind::OffCorner, 2};
  struct Row {
    std::string_view name;
    std::function<void(Session&)> before;
    std::function<void(Session&)> after;  // on the state before; none: the tool ends
  };
  const Row rows[] = {
      {"a stop offer",
       [&](Session& s) {
         s.drawing = two;
         s.stop_offer = PlanVector{5, 0};
         s.typed_length = "3";
         s.closing = true;
       },
       [](Session& s) { s.stop_offer.reset(); }},
      {"a typed length and way",
       [&](Session& s) {
         s.drawing = two;
         s.typed_length = "3";
         s.way = plan::walls::WallWay::up;
         s.angled_entry = entry;
       },
       [](Session& s) {
         s.typed_length.clear();
         s.way = plan::walls::WallWay::none;
       }},
      {"the angled entry",
       [&](Session& s) {
         s.drawing = two;
         s.angled_entry = entry;
         s.fixing_wall = 0;
         s.closing = true;
       },
       [](Session& s) {
         s.angled_entry.reset();
         s.fixing_wall.reset();
       }},
      {"a start off a corner", [&](Session& s) { s.start_mode = off_corner; },
       [](Session& s) { s.start_mode = {}; }},
      {"fixing a wall",
       [&](Session& s) {
         s.drawing = two;
         s.fixing_wall = 0;
         s.closing = true;
       },
       [](Session& s) { s.fixing_wall.reset(); }},
      {"to close",
       [&](Session& s) {
         s.drawing = two;
         s.closing = true;
       },
       [](Session& s) { s.closing = false; }},
      {"the last corner", [&](Session& s) { s.drawing = two; },
       [&](Session& s) { s.drawing->corners.pop_back(); }},
      {"the start", [&](Session& s) { s.drawing = one; }, [](Session& s) { s.drawing.reset(); }},
      {"nothing", [](Session&) {}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    JobScreen screen = drawing_screen();
    row.before(*screen.by_wall);
    // Planted in every row, as Escape clears the message along with whichever rung it undoes.
    screen.by_wall->message = "Some words.";
    // A copy of the session as it was, less the message. The row then makes its one change to the
    // copy and the two are compared whole, so a field changed by mistake shows up too.
    Session want = *screen.by_wall;
    want.message.reset();
    by_wall_escape(screen);
    // The last row has no function because nothing is left to undo: the session ends and the
    // select tool comes back.
    if (!row.after) {
      EXPECT_FALSE(screen.by_wall);
      EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(PlanTool::select));
      continue;
    }
    row.after(want);
    EXPECT_EQ(screen.by_wall, want);
  }
}

// Picking starts at the last wall and here steps back to the first. An angled wall opens its entry
// filled in, so 192 right and 96 up reads 1'0 and 0'6. A straight one opens none.
TEST(ByWallTool, FixingAWall) {
  RecordingHost host;
  JobScreen screen = drawn({0, 0}, {{960, 0}, {192, -96}}, host);
  // Typed for a new wall, so it must be gone once a wall is picked, or it would be taken as that
  // wall's length.
  screen.by_wall->typed_length = "4";
  pick_wall_to_fix(screen, false, 0);
  EXPECT_EQ(screen.by_wall->fixing_wall, 1u);
  EXPECT_EQ(screen.by_wall->typed_length, "");
  EXPECT_EQ(screen.by_wall->angled_entry,
            (plan::walls::AngledEntry{"1'0", "0'6", plan::walls::EntryFocus::across,
                                      plan::walls::WallWay::right, plan::walls::WallWay::up}));
  pick_wall_to_fix(screen, true, 0);
  EXPECT_EQ(screen.by_wall->fixing_wall, 0u);
  EXPECT_FALSE(screen.by_wall->angled_entry);
  // The first wall is straight and nothing has been typed for it yet, so there is nothing to
  // preview.
  EXPECT_FALSE(by_wall_preview(screen));

  JobScreen start_only = drawn({0, 0}, {}, host);
  pick_wall_to_fix(start_only, false, 0);
  EXPECT_EQ(start_only.by_wall->message, "No wall to fix yet.");
  EXPECT_FALSE(start_only.by_wall->fixing_wall);
}

// Opening the entry moves the typed 7 into its across box, so it needn't be typed again, and drops
// a waiting stop offer.
TEST(ByWallTool, AngledEntryTakesTheTypedLength) {
  JobScreen screen = drawing_screen();
  screen.by_wall->typed_length = "7";
  screen.by_wall->stop_offer = PlanVector{1, 0};
  toggle_angled_entry(screen);
  EXPECT_EQ(screen.by_wall->angled_entry,
            (plan::walls::AngledEntry{"7", "", plan::walls::EntryFocus::across,
                                      plan::walls::WallWay::none, plan::walls::WallWay::none}));
  EXPECT_EQ(screen.by_wall->typed_length, "");
  EXPECT_FALSE(screen.by_wall->stop_offer);
  toggle_angled_entry(screen);
  EXPECT_FALSE(screen.by_wall->angled_entry);
  // A start off a corner has across and down boxes already, so here the toggle opens nothing.
  screen.by_wall->start_mode = {ByWallStartMode::Kind::OffCorner, 0};
  toggle_angled_entry(screen);
  EXPECT_FALSE(screen.by_wall->angled_entry);
}

// Study lies right of and below the plan's centre: the drawing's checks
// must meet its walls exactly where the plan has them.
TEST(ByWallTool, RoomsAwayFromTheCentreAreMetWhereThePlanHasThem) {
  JobScreen screen = drawing_screen();
  // Study's left side is at x = 2000, so a four-inch wall's outer face is at 1936. The pointer is
  // 3 short of it and snaps there, while y only rounds, from -2500 to -2496.
  point_at(screen, {1933, -2500});
  std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->end, (PlanPoint{1936, -2496}));
  ASSERT_TRUE(preview->place);
  EXPECT_EQ(preview->place->name, "Study");

  RecordingHost host;
  // A start given directly keeps its exact place and isn't rounded, which is why the last check
  // finds y still at -2500.
  ASSERT_TRUE(by_wall_start_at(screen, {1000, -2500}));
  point_at(screen, {3000, -2500});
  preview = by_wall_preview(screen);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->note, "runs into Study's wall (4\")");
  // Two thousand across from x = 1000 would end at 3000, through the room. The offer is what is
  // left up to the wall's face: 1936 - 1000 = 936.
  by_wall_click(screen, host, {2000, 0});
  EXPECT_EQ(screen.by_wall->message, "That runs into Study's wall (4\"). Stop against it?");
  EXPECT_EQ(screen.by_wall->stop_offer, (PlanVector{936, 0}));
  by_wall_click(screen, host, *screen.by_wall->stop_offer);
  EXPECT_EQ(corners_of(screen).back(), (PlanPoint{1936, -2500}));
}

// The set depends on two things, the plan's change count and the gap, and the test changes them
// one at a time. Equal handles mean the same set was used again, not one rebuilt with equal
// contents.
TEST(ByWallTool, SnappingSetIsRebuiltOnlyForANewPlanOrGap) {
  JobScreen screen = drawing_screen();
  refresh_by_wall_snaps(screen);
  const SharedSnapSet first = screen.by_wall->snaps;
  ASSERT_TRUE(first);
  // One entry for each of the fixture's three rooms, with the stairs among them.
  EXPECT_EQ(first->size(), 3u);
  EXPECT_EQ(screen.by_wall->snaps_gap, 64);
  refresh_by_wall_snaps(screen);
  EXPECT_EQ(screen.by_wall->snaps, first);
  EXPECT_EQ(cached_wall_snaps(screen, 64), first);
  EXPECT_NE(cached_wall_snaps(screen, 0), first);

  // Raising the count alone is enough. The set isn't compared with the plan, so an edit that left
  // the count as it was would go on using the old one.
  ++screen.editor->change_count;
  refresh_by_wall_snaps(screen);
  const SharedSnapSet second = screen.by_wall->snaps;
  EXPECT_NE(second, first);
  screen.by_wall->open_floor = true;
  refresh_by_wall_snaps(screen);
  EXPECT_NE(screen.by_wall->snaps, second);
  EXPECT_EQ(screen.by_wall->snaps_gap, 0);
}

// Eight points divided by the view's scale and rounded, so 3 gives 2.67 and then 3. It never falls
// below 1, or a close zoom would leave nothing to snap to. A scale of zero or less can't be
// divided by sensibly and gives a very large fixed value.
TEST(ByWallTool, ToleranceIsEightScreenPoints) {
  EXPECT_EQ(snap_tolerance(1), 8);
  EXPECT_EQ(snap_tolerance(0.5f), 16);
  EXPECT_EQ(snap_tolerance(3), 3);
  EXPECT_EQ(snap_tolerance(100), 1);
  EXPECT_EQ(snap_tolerance(0), 1 << 26);
  EXPECT_EQ(snap_tolerance(-4), 1 << 26);
}

// The screen has no editor here, so turning the tool on, asking for a preview and committing a
// room must all cope without a plan. The commit then doesn't reach the host.
TEST(ByWallTool, StartAndEndTurnTheToolOnAndOff) {
  JobScreen screen;
  // Turning the tool on drops the picked rooms, so there has to be one to drop.
  screen.picked_rooms.ids = {"A"};
  start_draw_by_wall(screen);
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(PlanTool::by_wall));
  EXPECT_EQ(screen.by_wall, screen::ByWallSession{});
  EXPECT_TRUE(screen.picked_rooms.ids.empty());
  EXPECT_FALSE(by_wall_preview(screen));  // no plan
  RecordingHost host;
  commit_by_wall_room(screen, host, plan::walls::ByWallDrawing{{{0, 0}, {9, 0}, {9, 9}}, {}});
  EXPECT_TRUE(host.calls.empty());
  end_draw_by_wall(screen);
  EXPECT_FALSE(screen.by_wall);
}

// The label's box stands 16 points below and right of the point, 18 wider
// and 10 taller than its text, which is written 25 and 21 points from the
// point; an empty label is the box alone.
TEST(ByWallTool, PlanTextLabelBoxesItsTextBelowRightOfThePoint) {
  ui::test::UiHarness ui;
  // Two colours that differ from each other let the vertices be sorted into box and text by colour
  // alone.
  const ImU32 fill = IM_COL32(10, 20, 30, 255);
  const ImU32 ink = IM_COL32(200, 100, 50, 255);
  ImFont* strong = ui.look.font(ui.theme().style(ui::StyleName::strong).font);
  ASSERT_NE(strong, nullptr);
  struct Drawn {
    // The bounds start inside out, so the first box vertex sets both of them. With no box drawn
    // they stay that way and the checks fail.
    ImVec2 box_min{1e9f, 1e9f}, box_max{-1e9f, -1e9f};
    std::vector<ImVec2> text;
  };
  // What one call adds to an unsmoothed draw list, by colour.
  const auto drawn = [&](auto paint) {
    Drawn d;
    ui.frame([&](ui::FrameContext&) {
      ImDrawList& list = *ImGui::GetForegroundDrawList();
      // With smoothing on, a filled path gets extra edge vertices and its full-colour ones move
      // inward, so the measured box would no longer match the exact numbers.
      list.Flags = ImDrawListFlags_None;
      // The list may already hold vertices from this frame, so only those added after this point
      // are read.
      const int first = list.VtxBuffer.Size;
      paint(list);
      for (int i = first; i < list.VtxBuffer.Size; ++i) {
        const ImDrawVert& v = list.VtxBuffer[i];
        if (v.col == fill) {
          d.box_min = {std::min(d.box_min.x, v.pos.x), std::min(d.box_min.y, v.pos.y)};
          d.box_max = {std::max(d.box_max.x, v.pos.x), std::max(d.box_max.y, v.pos.y)};
        } else if (v.col == ink) {
          d.text.push_back(v.pos);
        }
      }
    });
    return d;
  };
  const std::string text = "12'0, on Den's wall";
  const ImVec2 size = strong->CalcTextSizeA(strong->FontSize, 1e9f, 0, text.c_str());
  const Drawn label =
      drawn([&](ImDrawList& list) { plan_text_label(list, strong, fill, ink, 100, 50, text); });
  EXPECT_FLOAT_EQ(label.box_min.x, 116);
  EXPECT_FLOAT_EQ(label.box_min.y, 66);
  EXPECT_FLOAT_EQ(label.box_max.x, 116 + size.x + 18);
  EXPECT_FLOAT_EQ(label.box_max.y, 66 + size.y + 10);
  // The same text drawn directly where the label should put it: 100 + 25 and 50 + 21. Comparing
  // vertex by vertex covers the font, size and place together.
  const Drawn alone = drawn([&](ImDrawList& list) {
    list.AddText(strong, strong->FontSize, {125, 71}, ink, text.c_str());
  });
  // Without this, two empty lists would agree and the loop would check nothing.
  ASSERT_FALSE(alone.text.empty());
  ASSERT_EQ(label.text.size(), alone.text.size());
  for (std::size_t i = 0; i < alone.text.size(); ++i) {
    EXPECT_FLOAT_EQ(label.text[i].x, alone.text[i].x);
    EXPECT_FLOAT_EQ(label.text[i].y, alone.text[i].y);
  }
  const Drawn empty =
      drawn([&](ImDrawList& list) { plan_text_label(list, strong, fill, ink, 100, 50, ""); });
  // An empty string has no width but still measures one line high, so the box shrinks to its 18
  // points of side space and keeps its usual height.
  EXPECT_TRUE(empty.text.empty());
  EXPECT_FLOAT_EQ(empty.box_max.x, 116 + 18);
  EXPECT_FLOAT_EQ(empty.box_max.y,
                  66 + strong->CalcTextSizeA(strong->FontSize, 1e9f, 0, "").y + 10);
}

}  // namespace
}  // namespace plyfold::app::commands
