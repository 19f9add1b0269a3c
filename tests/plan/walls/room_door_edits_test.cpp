/*
 * Runs the door edits against small jobs and checks the refusal code, the door texts written back,
 * the undo label and the change count. A PlanEditor is built from a job, one edit is called on it,
 * and the result is read from editor.job and editor.undo_steps. A refused edit has to leave the
 * job as it was. Lengths are whole sixteenths of an inch, so 1'0 is 192 and 3'0 is 576, while the
 * job stores them as text. Drawn rooms keep their doors in the room itself; measured rooms keep
 * openings, with placed doors that point at them by index.
 */
#include "plan/walls/room_door_edits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace door_edit_fixtures;
using editor_fixtures::After;
using editor_fixtures::after_of;

job::DrawnDoor drawn_door(std::uint64_t wall, std::string from, std::string width) {
  job::DrawnDoor d;
  d.wall = wall;
  d.from_corner = std::move(from);
  d.width = std::move(width);
  return d;
}

// Den, drawn 10'0 by 8'0 well away from the section, a 3'0 door 2'0 along
// its 10'0 north wall and a 2'0 door at 7'0 on it; the study beside it
// shares the lower half of its east wall with no wall between.
job::Job den_job() {
  job::DrawnRoom den = recompute_fixtures::drawn_box("D1", "Den", "0'0", "-40'0", "10'0", "-48'0");
  // In sixteenths the north wall holds doors at 384 to 960 and 1344 to 1728. The third door, on
  // the east wall, runs from 96 to 672 and so ends before the study's open stretch, which starts
  // 4'0 down at 768.
  den.doors = std::vector<job::DrawnDoor>{drawn_door(0, "2'0", "3'0"), drawn_door(0, "7'0", "2'0"),
                                          drawn_door(1, "0'6", "3'0")};
  job::DrawnRoom study =
      recompute_fixtures::drawn_box("D2", "Study", "10'0", "-44'0", "18'0", "-48'0");
  job::Job job = two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{den, study};
  return job;
}

// The den is the first drawn room. Both optionals are read unchecked, so call this only while the
// room still has a door list and i is inside it.
const job::DrawnDoor& den_door(const PlanEditor& editor, std::size_t i) {
  return (*(*editor.job.drawn)[0].doors)[i];
}

TEST(SetDrawnRoomDoorWidth, KeepsTheMiddleInsideTheWall) {
  struct Case {
    units::Length width;
    RefusalCode want;
    std::string from;
  };
  // The door starts out at 384 to 960, middle 672. A width of 480 gives 672 - 240 = 432, or 2'3,
  // and 960 gives a span of 192 to 1152. A width of 1728 would start at 672 - 864 = -192, so the
  // start is held at 0 and the end, 1728, runs over the door at 1344. The text in the last column
  // is the start expected afterwards, unchanged where the edit is refused.
  const Case cases[] = {
      {480, RefusalCode::done, "2'3"},                // the middle stays at 3'6 (672)
      {960, RefusalCode::done, "1'0"},                // 5'0 ends where the next door starts
      {1728, RefusalCode::door_does_not_fit, "2'0"},  // from 0 it runs over the door at 7'0
      {0, RefusalCode::door_does_not_fit, "2'0"},
      {1921, RefusalCode::door_does_not_fit, "2'0"},  // longer than the wall
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(den_job());
    const std::uint64_t count = editor.change_count;
    EXPECT_EQ(set_drawn_room_door_width(editor, "D1", 0, c.width), c.want) << c.width;
    EXPECT_EQ(den_door(editor, 0).from_corner, c.from) << c.width;
    if (c.want == RefusalCode::done) {
      EXPECT_EQ(den_door(editor, 0).width, units::length_text(c.width));
      EXPECT_EQ(after_of(editor), (After{1, "door width on Den", 0, count + 1}));
      // Undoing the accepted edit lets the comparison below serve both outcomes: the job must
      // equal the fresh den job whether the edit was refused or taken back.
      ASSERT_TRUE(undo_edit(editor));
    }
    EXPECT_EQ(editor.job, den_job()) << c.width;
    EXPECT_FALSE(editor.pending_label.has_value());
  }
}

// With the door at 7'0 removed, the 9'0 width refused above now fits: it runs from 0 to 1728 on a
// wall of 1920. The middle moves here, since keeping it would put the start before the corner.
TEST(SetDrawnRoomDoorWidth, AWholeWallStartsAtItsCorner) {
  job::Job job = den_job();
  (*job.drawn)[0].doors->erase((*job.drawn)[0].doors->begin() + 1);
  PlanEditor editor = editor_of(job);
  EXPECT_EQ(set_drawn_room_door_width(editor, "D1", 0, 1728), RefusalCode::done);
  EXPECT_EQ(den_door(editor, 0).from_corner, "0'0");  // 3'6 less 4'6 is below 0
  EXPECT_EQ(den_door(editor, 0).width, "9'0");
}

TEST(DeleteDrawnRoomDoor, OthersKeepTheirOrder) {
  PlanEditor editor = editor_of(den_job());
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 1), RefusalCode::done);
  const std::vector<job::DrawnDoor> want{drawn_door(0, "2'0", "3'0"), drawn_door(1, "0'6", "3'0")};
  EXPECT_EQ((*editor.job.drawn)[0].doors, want);
  EXPECT_EQ(editor.undo_steps.back().label, "delete door on Den");
  // Indexes close up after a delete, so asking for door 0 twice removes both doors that are left.
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 0), RefusalCode::done);
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 0), RefusalCode::done);
  EXPECT_FALSE((*editor.job.drawn)[0].doors.has_value());  // the last one leaves no list
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 0), RefusalCode::nothing_to_do);
}

TEST(DeleteDrawnRoomDoor, ARoomThatDoesNotWorkOutStillRefuses) {
  job::Job job = den_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  std::swap(den.corners[1], den.corners[2]);  // the walls cross
  PlanEditor editor = editor_of(job);
  // Taking a door away does not touch the outline, yet the edit is still refused with the reason
  // the room itself fails, and the job keeps its doors.
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 0), RefusalCode::walls_would_cross);
  EXPECT_EQ(editor.job, job);
}

TEST(MoveDrawnRoomDoor, ChecksTheNewSpan) {
  struct Case {
    std::size_t door;
    units::Length start;
    RefusalCode want;
  };
  // Door 0 is 576 wide, so a start of 1000 ends at 1576, inside the door at 1344 to 1728, and 1400
  // ends at 1976, beyond 1920. A start of 0 overlaps only the door's own old place at 384, which
  // must not count against it. Door 2 may start at 192 because it ends at 768, just where the open
  // stretch begins; a start of 960 lies wholly within that stretch. Index 3 is past the last door.
  const Case cases[] = {
      {0, 0, RefusalCode::done},
      {0, 1000, RefusalCode::door_does_not_fit},  // over the door at 7'0
      {0, -1, RefusalCode::door_does_not_fit},
      {0, 1400, RefusalCode::door_does_not_fit},  // past the wall's end
      {2, 960, RefusalCode::open_floor},          // along the study's wall
      {2, 192, RefusalCode::done},
      {3, 0, RefusalCode::nothing_to_do},
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(den_job());
    EXPECT_EQ(move_drawn_room_door(editor, "move door on Den", "D1", c.door, c.start), c.want)
        << c.door << " " << c.start;
    if (c.want == RefusalCode::done) {
      EXPECT_EQ(den_door(editor, c.door).from_corner, units::length_text(c.start));
      EXPECT_EQ(editor.undo_steps.back().label, "move door on Den");
    } else {
      EXPECT_EQ(editor.job, den_job());
    }
  }
}

TEST(DrawnDoorEdits, LockedAndMissingRooms) {
  job::Job locked = den_job();
  locked.locked = std::vector<std::string>{"D1"};
  PlanEditor editor = editor_of(locked);
  EXPECT_EQ(delete_drawn_room_door(editor, "D1", 0), RefusalCode::locked);
  EXPECT_EQ(set_drawn_room_door_width(editor, "D1", 0, 480), RefusalCode::locked);
  EXPECT_EQ(move_drawn_room_door(editor, "m", "D1", 0, 0), RefusalCode::locked);
  // An unknown room id is answered like a missing door, with nothing to do, not as locked.
  EXPECT_EQ(delete_drawn_room_door(editor, "D9", 0), RefusalCode::nothing_to_do);
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_FALSE(editor.pending_label.has_value());
}

TEST(DrawnDoorEdits, InsideAnotherEditTheOuterLabelStands) {
  PlanEditor editor = editor_of(den_job());
  // Called by itself this delete is labelled \"delete door on Den\". Inside with_undo_label the
  // label already pending wins, and it must be cleared once the outer edit ends.
  with_undo_label(editor, "tidy Den", [&] { return delete_drawn_room_door(editor, "D1", 1); });
  EXPECT_EQ(editor.undo_steps.back().label, "tidy Den");
  EXPECT_FALSE(editor.pending_label.has_value());
}

TEST(ResizeRoomDoor, DrawnRoom) {
  struct Case {
    units::Length offset;
    units::Length base;
    units::Length width;
    RefusalCode want;
  };
  // The new start is offset plus base: 96 + 96 = 192, which is 1'0. Here the start is given, so
  // the middle is not kept as it is when only a width is set. The refusals sit close to the
  // limits: an inch is 16, -97 + 96 = -1, 1152 + 576 = 1728 passes 1344, and 1500 + 421 = 1921 is
  // one over the wall.
  const Case cases[] = {
      {96, 96, 480, RefusalCode::done},                // starts at 1'0
      {0, 0, 15, RefusalCode::door_does_not_fit},      // under an inch
      {-97, 96, 480, RefusalCode::door_does_not_fit},  // before the corner
      {0, 1152, 576, RefusalCode::door_does_not_fit},  // over the door at 7'0
      {1500, 0, 421, RefusalCode::door_does_not_fit},  // past the wall's end
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(den_job());
    // The final argument, movable, is false here and the first case still succeeds, so that flag
    // does not hold back doors of drawn rooms.
    EXPECT_EQ(resize_room_door(editor, "D1", 0, c.offset, c.base, c.width, true, false), c.want)
        << c.offset << " " << c.width;
    if (c.want == RefusalCode::done) {
      EXPECT_EQ(den_door(editor, 0).from_corner, "1'0");
      EXPECT_EQ(den_door(editor, 0).width, "2'6");
      EXPECT_EQ(editor.undo_steps.back().label, "door width on Den");
    } else {
      EXPECT_EQ(editor.job, den_job());
    }
  }
}

// The front room with the user's 3'0 door at 1'0 on its north wall and
// another 2'0 at 6'0.
job::Job front_doors_job() {
  job::Job job = two_room_job();
  // The sheet's own opening is at index 0, so these two become 1 and 2. The placements below name
  // them by those indexes and rely on this order.
  front_room(job).openings->push_back(your_door(0, 1));
  front_room(job).openings->push_back(your_door(0, 1, "2'0"));
  place_door(job, "LS1", 1, "1'0");
  place_door(job, "LS1", 2, "6'0");
  return job;
}

TEST(ResizeRoomDoor, MeasuredRoom) {
  struct Case {
    std::size_t door;
    units::Length start;
    units::Length width;
    bool movable;
    RefusalCode want;
  };
  // Door 1 may reach 1152, where the door at 6'0 starts, so a width of 1153 from 0 is one too
  // many, and 1500 + 576 = 2076 passes 1920. Door 0 is refused even when marked movable, and index
  // 5 has no opening.
  const Case cases[] = {
      {1, 0, 480, true, RefusalCode::done},
      {1, 0, 480, false, RefusalCode::spot_measured},        // not marked movable
      {0, 0, 480, true, RefusalCode::spot_measured},         // the sheet shows it
      {1, 1500, 576, true, RefusalCode::door_does_not_fit},  // past the 10'0 wall
      {1, 0, 1153, true, RefusalCode::door_does_not_fit},    // into the door at 6'0
      {5, 0, 480, true, RefusalCode::nothing_to_do},
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(front_doors_job());
    const std::uint64_t count = editor.change_count;
    EXPECT_EQ(resize_room_door(editor, "LS1", c.door, c.start, 0, c.width, false, c.movable),
              c.want)
        << c.door << " " << c.start << " " << c.width;
    if (c.want == RefusalCode::done) {
      EXPECT_EQ((*front_room(editor.job).openings)[1].width, "2'6");
      // The placement is rewritten along with the width: the door stood at 1'0 and now starts at
      // the corner.
      EXPECT_EQ(placed(editor).front(), (job::PlacedDoor{"LS1", 1, "0'0"}));
      EXPECT_EQ(after_of(editor), (After{1, "door width on Front room", 0, count + 1}));
    } else {
      EXPECT_EQ(editor.job, front_doors_job());
    }
  }
  job::Job locked = front_doors_job();
  locked.locked = std::vector<std::string>{"LS1"};
  PlanEditor editor = editor_of(locked);
  EXPECT_EQ(resize_room_door(editor, "LS1", 1, 0, 0, 480, false, true), RefusalCode::locked);

  PlanEditor crowded = editor_of(east_door_job());
  EXPECT_EQ(resize_room_door(crowded, "LS1", 1, 0, 0, 1920, false, true),
            RefusalCode::door_does_not_fit);
  EXPECT_EQ(crowded.job, east_door_job());
  // A refusal must leave neither an undo step nor a pending label, since a label left behind could
  // name a later edit.
  EXPECT_TRUE(crowded.undo_steps.empty());
  EXPECT_FALSE(crowded.pending_label.has_value());
}

TEST(MoveRoomDoor, MeasuredAndDrawnDoors) {
  PlanEditor editor = editor_of(den_job());
  const auto front = std::find_if(editor.plan.groups.begin(), editor.plan.groups.end(),
                                  [](const PlanGroup& g) { return g.rooms.at(0).id == "LS1"; });
  ASSERT_NE(front, editor.plan.groups.end());
  // A RoomRef is a group index and a room index. The group is searched for by its first room's id,
  // so the test does not depend on the order of the groups.
  const RoomRef front_ref{static_cast<std::size_t>(front - editor.plan.groups.begin()), 0};
  // The sheet's door has no measured spot, so it moves like the user's.
  EXPECT_EQ(move_room_door(editor, front_ref, 0, 192), RefusalCode::done);
  EXPECT_EQ(placed(editor).back(), (job::PlacedDoor{"LS1", 0, "1'0"}));
  EXPECT_EQ(editor.undo_steps.back().label, "move door on Front room");
  EXPECT_EQ(move_room_door(editor, front_ref, 9, 192), RefusalCode::nothing_to_do);
  EXPECT_EQ(move_room_door(editor, RoomRef{99, 0}, 0, 192), RefusalCode::nothing_to_do);

  // The den is looked up afresh because the move above may have rebuilt the groups, and the
  // earlier iterator should not be used after it.
  const auto den = std::find_if(editor.plan.groups.begin(), editor.plan.groups.end(),
                                [](const PlanGroup& g) { return g.rooms.at(0).id == "D1"; });
  ASSERT_NE(den, editor.plan.groups.end());
  const RoomRef den_ref{static_cast<std::size_t>(den - editor.plan.groups.begin()), 0};
  EXPECT_EQ(move_room_door(editor, den_ref, 0, 96), RefusalCode::done);
  EXPECT_EQ(den_door(editor, 0).from_corner, "0'6");
  EXPECT_EQ(editor.undo_steps.back().label, "move door on Den");
  // Just the two successful moves are counted; the refused ones in between added no step.
  EXPECT_EQ(editor.undo_steps.size(), 2u);

  // The lock is set straight on the job with no rebuild, so the move has to read it from there
  // when it is called.
  editor.job.locked = std::vector<std::string>{"D1"};
  EXPECT_EQ(move_room_door(editor, den_ref, 0, 0), RefusalCode::locked);
}

TEST(AddDoorwallToRoom, TakesTheDoubleDoorWidth) {
  PlanEditor editor = editor_of(den_job());
  struct Put {
    std::string room;
    std::uint64_t wall = 0;
    units::Length spot = 0;
    units::Length width = 0;
    bool doorwall = false;
    std::optional<std::string> label;
  } put;
  // Stands in for the drawn-room put. It changes nothing but notes its arguments and the label
  // pending at that moment, which shows the label is set before the put runs. The 3 it returns
  // must come back as the door index in the reference.
  const DrawnDoorPut fake = [&](PlanEditor& e, std::string_view room, std::uint64_t wall,
                                units::Length spot, units::Length width,
                                bool doorwall) -> std::expected<std::uint64_t, RefusalCode> {
    put = Put{std::string(room), wall, spot, width, doorwall, e.pending_label};
    return 3;
  };
  const auto drawn = add_doorwall_to_room(editor, "D1", 2, 960, fake);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(*drawn, (DoorReference{"D1", 3, 0, true, false}));
  EXPECT_EQ(put.width, 1152);
  EXPECT_TRUE(put.doorwall);
  EXPECT_EQ(put.wall, 2u);
  EXPECT_EQ(put.spot, 960);
  EXPECT_EQ(put.label, "doorwall on Den");
  EXPECT_FALSE(editor.pending_label.has_value());

  const auto measured = add_doorwall_to_room(editor, "LS1", 0, 960, fake);
  ASSERT_TRUE(measured.has_value());
  // The index is 1, not the 3 of the fake: for a measured room it is the place of the new opening,
  // right after the sheet's own.
  EXPECT_EQ(*measured, (DoorReference{"LS1", 1, 0, false, true}));
  const job::Opening& added = front_room(editor.job).openings->back();
  EXPECT_EQ(added.width, "6'0");
  EXPECT_EQ(added.kind, job::DoorKind::doorwall);
  EXPECT_EQ(editor.undo_steps.back().label, "doorwall on Front room");

  job::Job narrow = den_job();
  narrow.settings = job::Settings{};
  // The width comes from the job's double door setting when there is one; without settings the
  // first case got 1152, which is 6'0.
  narrow.settings->double_door = 960;
  PlanEditor other = editor_of(narrow);
  ASSERT_TRUE(add_doorwall_to_room(other, "D1", 0, 960, fake).has_value());
  EXPECT_EQ(put.width, 960);
  EXPECT_EQ(add_doorwall_to_room(other, "XX", 0, 960, fake).error(), RefusalCode::nothing_to_do);
}

}  // namespace
}  // namespace plyfold::plan::walls
