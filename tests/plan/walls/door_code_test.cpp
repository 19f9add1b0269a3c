/*
 * Sets and clears the code in a door's to field, and ties a door's edge to a mark of its section.
 * An edit that changes the job adds one labelled undo step, a code that is already as asked
 * answers false and leaves the history alone, and a refusal leaves the job and the pending label
 * as they were. set_door_code reaches doors of measured and drawn rooms through a DoorReference,
 * while set_carpet_edge takes a measured room's opening and picks by id from a list of choices.
 */
#include "plan/walls/door_code.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/ref.hpp"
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

job::DrawnDoor drawn_door(std::string from, std::string width) {
  job::DrawnDoor d;
  d.from_corner = std::move(from);
  d.width = std::move(width);
  return d;
}

job::Job with_den(job::DrawnDoor door) {
  job::DrawnRoom den = recompute_fixtures::drawn_box("D1", "Den", "0'0", "-40'0", "10'0", "-48'0");
  den.doors = std::vector<job::DrawnDoor>{std::move(door)};
  job::Job job = two_room_job();
  job.drawn = std::vector<job::DrawnRoom>{den};
  return job;
}

TEST(SetDoorCode, MeasuredRoom) {
  PlanEditor editor = editor_of(two_room_job());
  // The first value is the room's id and the second the door's index in it; the fourth is true in
  // the tests below where the door belongs to a drawn room.
  const DoorReference sheet_door{"LS1", 0, 0, false, false};
  const std::uint64_t count = editor.change_count;
  EXPECT_EQ(set_door_code(editor, sheet_door, "VP"), true);
  EXPECT_EQ((*front_room(editor.job).openings)[0].to, "VP");
  EXPECT_EQ(after_of(editor), (After{1, "door code on Front room", 0, count + 1}));
  EXPECT_EQ(set_door_code(editor, sheet_door, "VP"), false);  // already so
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, two_room_job());

  // Clearing a code that is not there changes nothing.
  EXPECT_EQ(set_door_code(editor, sheet_door, std::nullopt), false);
  // The undo above moved the one step to the redo list. Clearing nothing records no edit, so that
  // step can still be redone.
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(editor.redo_steps.size(), 1u);
}

TEST(SetDoorCode, RefusalsLeaveThePendingLabel) {
  job::Job locked = two_room_job();
  locked.locked = std::vector<std::string>{"LS1"};
  struct Case {
    const char* what;
    job::Job job;
    DoorReference door;
    RefusalCode want;
  };
  // This door ends at 1'0 + 3'0 = 4'0, well inside the 10'0 wall, so the refusal comes from the
  // outline alone. In the case past its wall the door would end at 8'0 + 3'0 = 11'0.
  job::Job broken = with_den(drawn_door("1'0", "3'0"));
  // Swapping two neighbouring corners turns the box into a bow tie whose sides cross.
  std::swap((*broken.drawn)[0].corners[1], (*broken.drawn)[0].corners[2]);
  const Case cases[] = {
      {"locked", locked, {"LS1", 0, 0, false, false}, RefusalCode::locked},
      {"no such room", two_room_job(), {"XX", 0, 0, false, false}, RefusalCode::nothing_to_do},
      {"no such door", two_room_job(), {"LS1", 1, 0, false, false}, RefusalCode::nothing_to_do},
      {"no such drawn door",
       with_den(drawn_door("1'0", "3'0")),
       {"D1", 1, 0, true, false},
       RefusalCode::nothing_to_do},
      // The den's door already runs past its 10'0 wall.
      {"a drawn door past its wall",
       with_den(drawn_door("8'0", "3'0")),
       {"D1", 0, 0, true, false},
       RefusalCode::door_does_not_fit},
      {"a drawn room that does not work out",
       broken,
       {"D1", 0, 0, true, false},
       RefusalCode::walls_would_cross},
  };
  for (const Case& c : cases) {
    // Each case runs with and without a waiting label. A refused edit has to leave the label in
    // place, or the outer command's next edit would be recorded under another name.
    for (const std::optional<std::string>& pending :
         {std::optional<std::string>{}, std::optional<std::string>{"outer"}}) {
      PlanEditor editor = editor_of(c.job);
      editor.pending_label = pending;
      const auto answer = set_door_code(editor, c.door, "CER");
      ASSERT_FALSE(answer.has_value()) << c.what;
      EXPECT_EQ(answer.error(), c.want) << c.what;
      EXPECT_EQ(editor.pending_label, pending) << c.what;
      EXPECT_EQ(editor.job, c.job) << c.what;
    }
  }
}

TEST(SetDoorCode, DrawnRoom) {
  PlanEditor editor = editor_of(with_den(drawn_door("1'0", "3'0")));
  EXPECT_EQ(set_door_code(editor, DoorReference{"D1", 0, 0, true, false}, "H/W"), true);
  EXPECT_EQ((*(*editor.job.drawn)[0].doors)[0].to, "H/W");
  EXPECT_EQ(editor.undo_steps.back().label, "door code on Den");
  // The outer label replaces the edit's own, so the clearing is recorded as outer and not as a
  // door code on Den.
  with_undo_label(editor, "outer", [&] {
    return set_door_code(editor, DoorReference{"D1", 0, 0, true, false}, std::nullopt);
  });
  EXPECT_EQ(editor.undo_steps.back().label, "outer");
  EXPECT_EQ(set_door_code(editor, DoorReference{"D1", 0, 0, true, false}, std::nullopt), false);
}

// The front room's door on the shared east wall (x = 10'0); the reader
// could not place the number m1 (10'3), and the section has a mark m1 and
// a transition mark E1 at 10'2.
job::Job edge_job(bool unsure, bool others) {
  // The id m1 stands both for this mark on the y axis and for the unplaced number on the x axis,
  // so the number needs another id when it becomes a mark.
  job::Job job = two_room_job();
  job.sections[0].marks.push_back(test_data::solve_mark("m1", "5'0", "A", job::Axis::y));
  job::Mark edge = test_data::solve_mark("E1", "10'2", "A", job::Axis::x);
  edge.transition = true;
  job.sections[0].marks.push_back(edge);
  job::ReaderNotes notes;
  job::Unplaced number;
  number.id = "m1";
  number.value = "10'3";
  number.axis = job::Axis::x;
  number.unsure = unsure;
  notes.unplaced.push_back(number);
  if (others) notes.unsure.push_back("X9");
  job.reader = notes;
  return job;
}

// The last value is how far the choice lies past the wall at 10'0: 3 inches are 48 sixteenths, 2
// inches are 32. The third is the code a door without one takes from the choice.
const std::vector<TransitionAcross> edge_choices{{"m1", "10'3", "VP", 48},
                                                 {"E1", "10'2", std::nullopt, 32}};

TEST(SetCarpetEdge, AnUnplacedNumberBecomesAMark) {
  PlanEditor editor = editor_of(edge_job(false, false));
  const std::uint64_t count = editor.change_count;
  EXPECT_EQ(set_carpet_edge(editor, "LS1", 0, "m1", edge_choices), RefusalCode::done);
  const job::Section& section = editor.job.sections[0];
  const job::Mark& mark = section.marks.back();
  EXPECT_EQ(mark.id, "m2");  // m1 is taken
  EXPECT_EQ(mark.value, "10'3");
  EXPECT_EQ(mark.origin, "A");
  EXPECT_EQ(mark.axis, job::Axis::x);
  EXPECT_EQ(mark.to, "VP");
  EXPECT_FALSE(mark.on);
  const job::Opening& door = (*section.rooms[0].openings)[0];
  // The door refers to its edge by the mark's id, so it has to carry the new m2: m1 would lead to
  // the mark at 5'0 on the other axis.
  EXPECT_EQ(door.edge, job::ref_name("m2"));
  EXPECT_EQ(door.to, "VP");
  EXPECT_FALSE(editor.job.reader.has_value());  // its last number placed, nothing else in it
  EXPECT_EQ(after_of(editor), (After{1, "carpet edge on Front room", 0, count + 1}));
  // One undo takes back the mark, the door's edge and code, and the removal of the reader's notes
  // together.
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, edge_job(false, false));
}

TEST(SetCarpetEdge, AnUnsureNumberIsRememberedAsUnsure) {
  // The first flag makes the number unsure, the second puts X9 in the notes. With entries left in
  // the unsure list the notes stay, although no unplaced number remains.
  PlanEditor editor = editor_of(edge_job(true, true));
  EXPECT_EQ(set_carpet_edge(editor, "LS1", 0, "m1", edge_choices), RefusalCode::done);
  ASSERT_TRUE(editor.job.reader.has_value());
  EXPECT_EQ(editor.job.reader->unsure, (std::vector<std::string>{"X9", "m1"}));
  EXPECT_TRUE(editor.job.reader->unplaced.empty());
}

TEST(SetCarpetEdge, AMarkOfTheSectionIsNamedAsItIs) {
  job::Job job = edge_job(false, false);
  (*front_room(job).openings)[0].to = "CER";
  PlanEditor editor = editor_of(job);
  EXPECT_EQ(set_carpet_edge(editor, "LS1", 0, "E1", edge_choices), RefusalCode::done);
  const job::Opening& door = (*front_room(editor.job).openings)[0];
  EXPECT_EQ(door.edge, job::ref_name("E1"));
  EXPECT_EQ(door.to, "CER");  // a code already there stays
  // E1 is a mark already, so the section gains none, and the reader's notes keep m1 as unplaced
  // because that number was not chosen.
  EXPECT_EQ(editor.job.sections[0].marks.size(), job.sections[0].marks.size());
  EXPECT_EQ(editor.job.reader, job.reader);
}

TEST(SetCarpetEdge, Refusals) {
  job::Job locked = edge_job(false, false);
  locked.locked = std::vector<std::string>{"LS1"};
  // 10'x is no length, yet the choice is still found by its id. The refusal therefore comes from
  // the numbers and not from a missing choice.
  const std::vector<TransitionAcross> unreadable{{"m1", "10'x", std::nullopt, 48}};
  struct Case {
    const char* what;
    job::Job job;
    std::string room;
    std::uint64_t opening;
    std::string choice;
    std::vector<TransitionAcross> choices;
    RefusalCode want;
  };
  const Case cases[] = {
      {"locked", locked, "LS1", 0, "m1", edge_choices, RefusalCode::locked},
      {"no such room", edge_job(false, false), "XX", 0, "m1", edge_choices,
       RefusalCode::nothing_to_do},
      {"no such choice", edge_job(false, false), "LS1", 0, "E7", edge_choices,
       RefusalCode::nothing_to_do},
      {"no such opening", edge_job(false, false), "LS1", 4, "m1", edge_choices,
       RefusalCode::nothing_to_do},
      {"the numbers no longer solve", edge_job(false, false), "LS1", 0, "m1", unreadable,
       RefusalCode::numbers_refuse},
  };
  for (const Case& c : cases) {
    PlanEditor editor = editor_of(c.job);
    editor.pending_label = "outer";
    EXPECT_EQ(set_carpet_edge(editor, c.room, c.opening, c.choice, c.choices), c.want) << c.what;
    // A successful edit touches the marks, the door and the reader's notes, so the whole job is
    // compared to show that a refusal leaves no part of it behind.
    EXPECT_EQ(editor.job, c.job) << c.what;
    EXPECT_EQ(editor.pending_label, "outer") << c.what;
    EXPECT_TRUE(editor.undo_steps.empty()) << c.what;
  }
}

}  // namespace
}  // namespace plyfold::plan::walls
