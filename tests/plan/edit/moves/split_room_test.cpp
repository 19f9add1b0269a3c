/*
 * Opens an editor on small jobs built in code, splits a room along a line between two plan points
 * or takes a merge apart, and reads the result back from the job and the rebuilt plan. The
 * yardstick is a job_state_of snapshot taken before the edit: a refusal must leave the job equal
 * to it, and one undo_edit must bring a finished edit back to it. Plan lengths are whole
 * sixteenths of an inch, 192 to the foot, with y running down, while drawn corners are
 * feet-and-inches text with y running up.
 */
#include "plan/edit/shapes/split_room.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using namespace recompute_fixtures;

// Null when the job has no drawn list or no room with this id. The pointer reaches into job.drawn,
// so look the room up again after an edit that adds or removes drawn rooms.
const job::DrawnRoom* drawn_room(const job::Job& job, std::string_view id) {
  if (!job.drawn) return nullptr;
  for (const job::DrawnRoom& room : *job.drawn) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

// Searches the plan, not the job: a room can be in the job and yet have no place of its own on the
// plan, as with the parts of a merge. Look it up again once the plan is rebuilt.
const PlanRoom* plan_room(const Plan& plan, std::string_view id) {
  for (const PlanGroup& g : plan.groups) {
    for (const PlanRoom& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// Starts from the first corner, so the outline must not be empty. For a room that is not a
// rectangle the box also covers floor outside the room.
geom::PlanBox box_of(const PlanRoom& room) {
  geom::PlanBox b{room.outline[0].x, room.outline[0].y, room.outline[0].x, room.outline[0].y};
  for (const geom::PlanPoint& p : room.outline) {
    b.min_x = std::min(b.min_x, p.x);
    b.min_y = std::min(b.min_y, p.y);
    b.max_x = std::max(b.max_x, p.x);
    b.max_y = std::max(b.max_y, p.y);
  }
  return b;
}

// Only facts about what lies under the floor, the kind both halves of a split keep. Tests add a
// vent to have something that goes to one half alone.
job::RoomDetails details_with_joists() {
  job::RoomDetails d;
  d.subfloor = job::Subfloor::of(job::SubfloorKind::plywood);
  d.joists = job::Joists::x;
  return d;
}

class SplitRoom : public ::testing::Test {
 protected:
  void SetUp() override { clear_centre_memo(); }

  // The snapshot is taken after opening, so anything open_editor does to the job is already part
  // of it. Calling this again replaces both the editor and the snapshot, which lets one test run
  // several rounds.
  void open(job::Job job) {
    editor = editor_fixtures::open_editor(std::move(job));
    before = job_state_of(editor.job);
  }

  // A 12'0 by 10'0 room with a layout entry that has both a product and a shift, because a split
  // treats them differently: the product carries over and the shift does not.
  job::Job den_job() {
    job::Job job = job_of({}, {drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0")});
    job.layout = job::Layout{};
    job.layout->rooms.push_back(room_layout("D1"));
    job.layout->rooms.back().product = "Berber";
    job.layout->rooms.back().shift = "0'6";
    return job;
  }

  PlanEditor editor;
  JobState before;
};

TEST_F(SplitRoom, ADrawnRoomSplitThroughItsMiddleBothWays) {
  // Each direction gets a freshly opened job, so the single undo step expected below is that
  // round's own.
  for (const bool vertical : {true, false}) {
    open(den_job());
    const geom::PlanBox b = box_of(*plan_room(editor.plan, "D1"));
    const units::Length mx = (b.min_x + b.max_x) / 2;
    const units::Length my = (b.min_y + b.max_y) / 2;
    // Both ends lie 16 units, one inch, outside opposite walls, so the line crosses the whole
    // room. For the upright cut mx is 1152 units, 6'0, in from the left wall.
    const geom::PlanPoint p =
        vertical ? geom::PlanPoint{mx, b.min_y - 16} : geom::PlanPoint{b.min_x - 16, my};
    const geom::PlanPoint q =
        vertical ? geom::PlanPoint{mx, b.max_y + 16} : geom::PlanPoint{b.max_x + 16, my};
    const auto ids = split_room(editor, "D1", p, q);
    ASSERT_TRUE(ids.has_value());
    EXPECT_TRUE(ids->first.starts_with("D"));
    EXPECT_NE(ids->first, ids->second);
    const PlanRoom* a = plan_room(editor.plan, ids->first);
    const PlanRoom* c = plan_room(editor.plan, ids->second);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->name, "Den A");
    EXPECT_EQ(c->name, "Den B");
    if (vertical) {
      // The order of the ids carries meaning: the first is the left half of an upright cut or the
      // upper half of a level one, since plan y grows downward. The A and B names follow the same
      // order.
      EXPECT_LT(box_of(*a).min_x, box_of(*c).min_x);
    } else {
      EXPECT_LT(box_of(*a).min_y, box_of(*c).min_y);
    }
    // The split room does not live on as one of the halves. Both are new rooms and the old id is
    // gone from the drawn list.
    EXPECT_EQ(drawn_room(editor.job, "D1"), nullptr);
    ASSERT_TRUE(editor.job.layout.has_value());
    for (const job::RoomLayout& entry : editor.job.layout->rooms) {
      EXPECT_EQ(entry.product, std::optional<std::string>("Berber"));
      EXPECT_EQ(entry.shift, std::nullopt);
    }
    EXPECT_EQ(editor.job.starts, std::nullopt);
    // Removing the old room, adding two and rewriting the layout make one step, so a single undo
    // brings all of it back.
    ASSERT_EQ(editor.undo_steps.size(), 1u);
    EXPECT_EQ(editor.undo_steps.back().label, "split Den");
    undo_edit(editor);
    EXPECT_EQ(job_state_of(editor.job), before);
  }
}

TEST_F(SplitRoom, RefusalsChangeNothing) {
  job::Job job = den_job();
  // Hall is 10'0 square with a 2'0 square hole in its middle, from 4'0 to 6'0 along both sides. A
  // level line at half height, 5'0 down, must run through the hole.
  job.drawn->push_back(drawn_box("D2", "Hall", "20'0", "-40'0", "30'0", "-50'0"));
  job.drawn->back().holes = std::vector<std::vector<job::TextPoint>>{
      {{"24'0", "-44'0"}, {"26'0", "-44'0"}, {"26'0", "-46'0"}, {"24'0", "-46'0"}}};
  job.locked = std::vector<std::string>{"D1"};
  open(job);
  const geom::PlanBox hall = box_of(*plan_room(editor.plan, "D2"));
  const units::Length mid_y = (hall.min_y + hall.max_y) / 2;
  // One editor serves all the cases, which works because a refusal leaves nothing behind for the
  // next one. The checks after the loop therefore cover the whole table.
  struct Case {
    const char* room;
    geom::PlanPoint p, q;
    RefusalCode code;
  };
  // For D9 and D1 the points do not matter: the missing room and the lock are found first. The
  // third line crosses fully but meets the hole. The fourth runs one inch inside the left wall,
  // clear of the hole, and stops two inches below the top wall. The fifth is long enough but
  // passes 900 units, about 4'8, west of Hall.
  const Case cases[] = {
      {"D9", {0, 0}, {1, 1}, RefusalCode::nothing_to_do},
      {"D1", {0, 0}, {1, 1}, RefusalCode::locked},
      {"D2", {hall.min_x - 16, mid_y}, {hall.max_x + 16, mid_y}, RefusalCode::split_crosses_hole},
      {"D2",
       {hall.min_x + 16, hall.min_y - 16},
       {hall.min_x + 16, hall.min_y + 32},
       RefusalCode::split_not_across},
      {"D2",
       {hall.min_x - 900, hall.min_y - 16},
       {hall.min_x - 900, hall.max_y + 16},
       RefusalCode::no_overlap},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_room(editor, c.room, c.p, c.q), std::unexpected(c.code)) << c.room;
  }
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

// An L, 12'0 along the top and 4'0 deep, 4'0 wide down the left side to
// 12'0: a line through its inner corner leaves one side in two pieces
// that meet only there.
TEST_F(SplitRoom, AnLCutThroughItsInnerCornerLeavesASideInTwoPieces) {
  job::Job job = den_job();
  // Replaces only the corners of Den and leaves its id and layout entry alone. The inner corner is
  // the fourth one, 4'0 in and 4'0 down from the top left.
  job.drawn->front().corners = {text_point("0'0", "-40'0"),  text_point("12'0", "-40'0"),
                                text_point("12'0", "-44'0"), text_point("4'0", "-44'0"),
                                text_point("4'0", "-52'0"),  text_point("0'0", "-52'0")};
  open(job);
  const PlanRoom* room = plan_room(editor.plan, "D1");
  ASSERT_NE(room, nullptr);
  // Six corners show that the L reached the plan unsimplified. The top left of its box is also a
  // true corner of the room, which the conversion below counts on.
  ASSERT_EQ(room->outline.size(), 6u);
  // Drawn feet from the top left corner to the plan, whose y runs down.
  const geom::PlanBox b = box_of(*room);
  // Takes whole feet with y running up, so y is subtracted. The line used below goes from (-1, -9)
  // to (9, 1), where y is x less 8: it enters the left wall at (0, -8), touches the inner corner
  // at (4, -4) and leaves the top wall at (8, 0). The right end of the top arm and the foot of the
  // left leg then fall on the same side, joined at one point only.
  const auto at = [&](units::Length x, units::Length y) {
    return geom::PlanPoint{b.min_x + x * 192, b.min_y - y * 192};
  };
  // From past the left wall, through the inner corner, past the top wall.
  EXPECT_EQ(split_room(editor, "D1", at(-1, -9), at(9, 1)),
            std::unexpected(RefusalCode::more_than_one_piece));
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

// Stairs, a part of a merge: refused in that order after the lock.
TEST_F(SplitRoom, StairsAndAPartOfAMergeAreRefused) {
  job::Job job = den_job();
  job.drawn->push_back(drawn_box("D2", "Hall", "12'0", "-40'0", "20'0", "-50'0"));
  job.drawn->push_back(drawn_box("D3", "Nook", "20'0", "-40'0", "24'0", "-50'0"));
  job.drawn->push_back(drawn_stairs());
  // Hall and Nook share the wall at 20'0 and form M1. D1 stays outside the merge, and the stairs
  // are a drawn room of their own, S9.
  job.merges = std::vector<job::Merge>{{"M1", "Hall", {"D2", "D3"}, std::nullopt}};
  open(job);
  const geom::PlanBox s = box_of(*plan_room(editor.plan, "S9"));
  const units::Length sx = (s.min_x + s.max_x) / 2;
  EXPECT_EQ(split_room(editor, "S9", {sx, s.min_y - 16}, {sx, s.max_y + 16}),
            std::unexpected(RefusalCode::stairs));
  // Focused, the merge's parts stand on the plan and are still its parts.
  editor.focus_merge_id = "M1";
  // Setting the id alone does not touch the plan. It has to be rebuilt before D2 can be looked up,
  // and the next line dereferences the result.
  refresh_plan(editor);
  const geom::PlanBox h = box_of(*plan_room(editor.plan, "D2"));
  const units::Length hx = (h.min_x + h.max_x) / 2;
  EXPECT_EQ(split_room(editor, "D2", {hx, h.min_y - 16}, {hx, h.max_y + 16}),
            std::unexpected(RefusalCode::part_of_merge));
  EXPECT_TRUE(editor.undo_steps.empty());
  // The snapshot is made from the job alone, so the focus set on the editor does not disturb this
  // comparison.
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(SplitRoom, ALockedStairsRoomIsRefusedAsLocked) {
  job::Job job = job_of({}, {drawn_stairs()});
  job.locked = std::vector<std::string>{"S9"};
  open(job);
  // Locked comes before stairs.
  const geom::PlanBox s = box_of(*plan_room(editor.plan, "S9"));
  const units::Length sx = (s.min_x + s.max_x) / 2;
  // The line runs right across the flight, so the lock and the stairs are the two reasons in play,
  // and the code shows which is tested first.
  EXPECT_EQ(split_room(editor, "S9", {sx, s.min_y - 16}, {sx, s.max_y + 16}),
            std::unexpected(RefusalCode::locked));
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(SplitRoom, ADoorAcrossTheLineFitsNeitherRoomAndIsCountedAsDropped) {
  job::Job job = den_job();
  // 7'0 wide from 2'6 along the top wall: the cut at 6'0 runs through it,
  // and neither new room has a wall it could slide along and still fit.
  job::DrawnDoor door;
  // The door reaches from 2'6 to 9'6, with 3'6 of it on either side of the cut. Each half keeps
  // only 6'0 of the top wall, too short for a 7'0 door.
  door.wall = 0;
  door.from_corner = "2'6";
  door.width = "7'0";
  job.drawn->front().doors = std::vector<job::DrawnDoor>{door};
  open(job);
  const geom::PlanBox b = box_of(*plan_room(editor.plan, "D1"));
  const units::Length mx = (b.min_x + b.max_x) / 2;
  const auto ids = split_room(editor, "D1", {mx, b.min_y - 16}, {mx, b.max_y + 16});
  ASSERT_TRUE(ids.has_value());
  for (const std::string& id : {ids->first, ids->second}) {
    const job::DrawnRoom* room = drawn_room(editor.job, id);
    ASSERT_NE(room, nullptr);
    // A missing door list and an empty one both count as no doors.
    EXPECT_FALSE(room->doors.has_value() && !room->doors->empty()) << id;
  }
  EXPECT_EQ(editor.message,
            std::optional<std::string>("1 door dropped: it no longer sits on a wall."));
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(SplitRoom, AMeasuredRoomIsBakedAndItsDetailsGoToTheFirstNewRoom) {
  job::Job job = job_of({row_section()});
  // Details of a measured room are kept in job.details under the room's id, whereas a drawn room
  // carries its own. The split has to move them from the one place to the other.
  job::PlacedDetails details = job::new_room_details("LS1");
  details.vents.push_back(job::new_vent());
  details.subfloor = job::Subfloor::of(job::SubfloorKind::plywood);
  details.wall_base = job::WallBase::of(job::WallBaseKind::cove);
  details.joists = job::Joists::y;
  job.details = std::vector<job::PlacedDetails>{details};
  open(job);
  const geom::PlanBox b = box_of(*plan_room(editor.plan, "LS1"));
  const units::Length my = (b.min_y + b.max_y) / 2;
  const auto ids = split_room(editor, "LS1", {b.min_x - 16, my}, {b.max_x + 16, my});
  ASSERT_TRUE(ids.has_value());
  ASSERT_TRUE(editor.job.baked.has_value());
  // A measured room comes from the sections and is not in the drawn list. Its id is recorded in
  // baked instead, and from then on two drawn rooms stand on the plan in its place.
  EXPECT_NE(std::ranges::find(*editor.job.baked, "LS1"), editor.job.baked->end());
  EXPECT_EQ(plan_room(editor.plan, "LS1"), nullptr);
  const job::DrawnRoom* first = drawn_room(editor.job, ids->first);
  const job::DrawnRoom* second = drawn_room(editor.job, ids->second);
  ASSERT_TRUE(first && second && first->details && second->details);
  EXPECT_EQ(first->name, "Front room A");
  EXPECT_EQ(first->details->vents.size(), 1u);
  EXPECT_EQ(first->details->subfloor, details.subfloor);
  // Built up from defaults and compared whole, so a vent or any other extra carried to the second
  // room would fail the test as surely as a missing joist direction.
  job::RoomDetails under;
  under.subfloor = details.subfloor;
  under.wall_base = details.wall_base;
  under.joists = details.joists;
  EXPECT_EQ(*second->details, under);
  // The list may be gone altogether or still hold other rooms. Either will do, as long as no entry
  // names the room that was split.
  if (editor.job.details) {
    for (const job::PlacedDetails& d : *editor.job.details) EXPECT_NE(d.room, "LS1");
  }
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "split Front room");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST_F(SplitRoom, DetailsGoToTheFirstAndTheSecondKeepsWhatLiesUnderTheFloor) {
  job::Job job = den_job();
  job::RoomDetails details = details_with_joists();
  details.vents.push_back(job::Vent{});
  // Set on the drawn room itself, so this follows the other path into the split than the measured
  // room above.
  job.drawn->front().details = details;
  open(job);
  const geom::PlanBox b = box_of(*plan_room(editor.plan, "D1"));
  const units::Length mx = (b.min_x + b.max_x) / 2;
  const auto ids = split_room(editor, "D1", {mx, b.min_y - 16}, {mx, b.max_y + 16});
  ASSERT_TRUE(ids.has_value());
  const job::DrawnRoom* first = drawn_room(editor.job, ids->first);
  const job::DrawnRoom* second = drawn_room(editor.job, ids->second);
  ASSERT_TRUE(first->details && second->details);
  // The vent stays with the first room and is not doubled, while joists and subfloor hold for the
  // floor on both sides of the cut.
  EXPECT_EQ(first->details->vents.size(), 1u);
  EXPECT_TRUE(second->details->vents.empty());
  EXPECT_EQ(second->details->joists, job::Joists::x);
  EXPECT_EQ(second->details->subfloor, details.subfloor);
}

TEST_F(SplitRoom, UnmergeHandsTheDetailsBackAndAnIdThatIsNoMergeChangesNothing) {
  job::Job job = job_of({}, {drawn_box("D1", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
                             drawn_box("D2", "Pantry", "12'0", "-40'0", "16'0", "-50'0")});
  // The merge bears the name of its part D1, and that decides which part takes over the merged
  // room's own details.
  job.merges = std::vector<job::Merge>{{"M1", "Kitchen", {"D1", "D2"}, std::nullopt}};
  // D1 says concrete and the merged room says plywood with joists along y. The clash on subfloor
  // shows which side wins, and the joists show that gaps are still filled.
  job::RoomDetails own;
  own.subfloor = job::Subfloor::of(job::SubfloorKind::concrete);
  job.drawn->front().details = own;
  job::PlacedDetails merged;
  merged.room = "M1";
  merged.subfloor = job::Subfloor::of(job::SubfloorKind::plywood);
  merged.joists = job::Joists::y;
  job.details = std::vector<job::PlacedDetails>{merged};
  // This window and the M1 layout entry belong to the merged room itself and have no part to go
  // to, so unmerge removes them. D2's own layout entry must survive.
  job.windows = std::vector<job::PlacedWindow>{{"M1", 0, "1'0", "3'0"}};
  job.layout = job::Layout{};
  job.layout->rooms = {room_layout("M1"), room_layout("D2")};
  job.layout->rooms.front().product = "Berber";
  open(job);
  // A message set beforehand shows that unmerge leaves the editor's message alone.
  editor.message = "kept";

  // D1 is a part of the merge but not a merge id, so it is turned down without an undo step.
  EXPECT_EQ(unmerge(editor, "D1"), RefusalCode::nothing_to_do);
  EXPECT_TRUE(editor.undo_steps.empty());

  EXPECT_EQ(unmerge(editor, "M1"), RefusalCode::done);
  // Taking away the last merge leaves the optional unset, not an empty list. The same goes for
  // windows on the next line.
  EXPECT_EQ(editor.job.merges, std::nullopt);
  EXPECT_EQ(editor.job.windows, std::nullopt);
  ASSERT_TRUE(editor.job.layout.has_value());  // the merged room's carpet choices go
  ASSERT_EQ(editor.job.layout->rooms.size(), 1u);
  EXPECT_EQ(editor.job.layout->rooms.front().room, "D2");
  const job::DrawnRoom* kitchen = drawn_room(editor.job, "D1");
  const job::DrawnRoom* pantry = drawn_room(editor.job, "D2");
  ASSERT_TRUE(kitchen->details && pantry->details);
  EXPECT_EQ(kitchen->details->subfloor, own.subfloor);  // its own first
  EXPECT_EQ(kitchen->details->joists, job::Joists::y);
  EXPECT_EQ(pantry->details->joists, job::Joists::y);
  // Pantry does not bear the merge's name, so the plywood is not passed on to it. The joists are,
  // since they reach all the parts.
  EXPECT_EQ(pantry->details->subfloor, std::nullopt);
  EXPECT_EQ(editor.message, std::optional<std::string>("kept"));
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_EQ(editor.undo_steps.back().label, "unmerge Kitchen");
  undo_edit(editor);
  EXPECT_EQ(job_state_of(editor.job), before);
}

// Kitchen (12'0 by 10'0) and Pantry (4'0 wide) side by side, merged as
// `name`, with a table put down in the merged room over Pantry's floor.
struct MergedKitchen {
  // The merge's name is the one thing the tests vary: "Kitchen" matches part D1, and "Great room"
  // matches neither part.
  explicit MergedKitchen(std::string name) {
    job::Job job = job_of({}, {drawn_box("D1", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
                               drawn_box("D2", "Pantry", "12'0", "-40'0", "16'0", "-50'0")});
    job.merges = std::vector<job::Merge>{{"M1", std::move(name), {"D1", "D2"}, std::nullopt}};
    job::PlacedDetails merged = job::new_room_details("M1");
    merged.subfloor = job::Subfloor::of(job::SubfloorKind::plywood);
    merged.joists = job::Joists::y;
    job.details = std::vector<job::PlacedDetails>{merged};
    editor = editor_fixtures::open_editor(std::move(job));
    const geom::PlanPoint c = editor.plan.centre;
    const RoomRef m1 = *snap::room_ref_by_id(editor.plan, "M1");
    // The centre stands for 0'0, 0'0 of the drawing, so the point is 14'0 east and 45'0 south, the
    // middle of Pantry. The table is 384 units, 2'0, each way and fits between 12'0 and 16'0.
    table = place_furniture(editor, m1, {c.x + 14 * 192, c.y + 45 * 192}, {"Table", 384, 384});
    // Taken with the table already placed, so one undo after unmerge must return to the merged
    // room with its table still in it.
    before = job_state_of(editor.job);
  }
  PlanEditor editor;
  // Kept for the tests to check, because the ASSERT macros return from the function and cannot be
  // used in a constructor.
  std::expected<FurnitureRef, RefusalCode> table;
  JobState before;
};

// A null room, a missing list and an empty list all count as 0.
std::size_t furniture_count(const job::DrawnRoom* room) {
  return room && room->furniture ? room->furniture->size() : 0;
}

TEST(Unmerge, FurnitureGoesBackToThePartItStandsIn) {
  MergedKitchen f("Kitchen");
  ASSERT_TRUE(f.table.has_value());
  EXPECT_EQ(unmerge(f.editor, "M1"), RefusalCode::done);
  // Furniture goes by where it stands and not by name: the merge is called Kitchen, yet the table
  // lands in Pantry.
  EXPECT_EQ(furniture_count(drawn_room(f.editor.job, "D1")), 0u);
  EXPECT_EQ(furniture_count(drawn_room(f.editor.job, "D2")), 1u);
  if (f.editor.job.furniture) {
    for (const job::PlacedFurniture& piece : *f.editor.job.furniture) EXPECT_NE(piece.room, "M1");
  }
  undo_edit(f.editor);
  EXPECT_EQ(job_state_of(f.editor.job), f.before);
}

// With no part named "Great room" no one takes over the plywood, so subfloor stays unset on both
// parts. Joists reach both all the same.
TEST(Unmerge, ANameNoPartBearsHandsBackOnlyJoistsAndPlanks) {
  MergedKitchen f("Great room");
  ASSERT_TRUE(f.table.has_value());
  EXPECT_EQ(unmerge(f.editor, "M1"), RefusalCode::done);
  for (const char* id : {"D1", "D2"}) {
    const job::DrawnRoom* part = drawn_room(f.editor.job, id);
    ASSERT_TRUE(part && part->details) << id;
    EXPECT_EQ(part->details->joists, job::Joists::y) << id;
    EXPECT_EQ(part->details->subfloor, std::nullopt) << id;
  }
  EXPECT_EQ(f.editor.undo_steps.back().label, "unmerge Great room");
}

// From the Edit parts card the plan shows the parts, not the merged room:
// the step is still named by the merged room's name.
TEST(Unmerge, WhileItsPartsAreEditedTheStepIsNamedByTheMergedRoom) {
  MergedKitchen f("Great room");
  ASSERT_EQ(focus_merged_room(f.editor, "M1"), RefusalCode::done);
  ASSERT_TRUE(f.editor.plan.focus_merge.has_value());
  EXPECT_EQ(unmerge(f.editor, "M1"), RefusalCode::done);
  // Calling back() on an empty vector is undefined, so the test stops here if no step was made.
  ASSERT_FALSE(f.editor.undo_steps.empty());
  EXPECT_EQ(f.editor.undo_steps.back().label, "unmerge Great room");
}

TEST(Unmerge, FurnitureStandingInNoPartGoesToTheFirstPartWhenNoneIsNamedSo) {
  MergedKitchen f("Great room");
  ASSERT_TRUE(f.table.has_value());
  ASSERT_TRUE(f.editor.job.furniture.has_value());
  ASSERT_EQ(f.editor.job.furniture->size(), 1u);
  // Moves the table from 14'0 to 114'0 by writing to the job directly. No edit has run, so the
  // plan has to be refreshed by hand before unmerge.
  f.editor.job.furniture->front().at.x += 100 * 192;  // far east of both parts
  refresh_plan(f.editor);
  EXPECT_EQ(unmerge(f.editor, "M1"), RefusalCode::done);
  // Neither position nor name picks a part here, so the table falls to D1, the first in the
  // merge's list.
  EXPECT_EQ(furniture_count(drawn_room(f.editor.job, "D1")), 1u);
  EXPECT_EQ(furniture_count(drawn_room(f.editor.job, "D2")), 0u);
}

}  // namespace
}  // namespace plyfold::plan::edit
