/*
 * Checks the functions that write room records into a job: adding a drawn room, keeping the doors
 * that fit, baking or removing a room, carrying layout choices over and setting a start. They
 * change the job in place, and a refused addition must leave it exactly as it was. Optional lists
 * that run empty are reset rather than kept, which matters because jobs are compared whole.
 * Further checks cover names, who measured a room, and comparing rooms by area.
 */
#include "plan/edit/facts/room_records.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;

TEST(DrawnRoomFromOutline, ANewRoomWithHolesOnlyWhenTheShapeHasThem) {
  PlanEditor editor = open_editor();
  // Stored points are measured from the plan's centre, so building the outline around it gives
  // round texts: the centre itself is stored as 0'0, 0'0.
  const PlanPoint c = editor.plan.centre;
  const geom::Shape plain{{{c.x, c.y}, {c.x + 384, c.y}, {c.x + 384, c.y + 384}, {c.x, c.y + 384}},
                          {}};
  job::Job job = editor.job;
  const auto made = drawn_room_from_outline(job, editor.plan, "Nook", "Pat", plain, {}, {}, {});
  ASSERT_TRUE(made.has_value());
  // The open job already has D1 and D2, so the new room takes the next free id.
  EXPECT_EQ(made->id, "D3");
  const job::DrawnRoom& room = job.drawn->back();
  EXPECT_EQ(room.name, "Nook");
  EXPECT_EQ(room.measured_by, "Pat");
  EXPECT_EQ(room.corners.front(), (job::TextPoint{"0'0", "0'0"}));
  // 384 units are 2'0, and y is turned over on the way to text, so c.y + 384 is stored as -2'0.
  EXPECT_EQ(room.corners[2], (job::TextPoint{"2'0", "-2'0"}));
  EXPECT_FALSE(room.holes.has_value());
  EXPECT_FALSE(room.doors.has_value());

  geom::Shape holed = plain;
  holed.holes = {{{c.x + 96, c.y + 96}, {c.x + 96, c.y + 192}, {c.x + 192, c.y + 192}}};
  const auto with_hole = drawn_room_from_outline(job, editor.plan, "Ring", "", holed, {}, {}, {});
  ASSERT_TRUE(with_hole.has_value());
  EXPECT_EQ(with_hole->id, "D4");
  ASSERT_TRUE(job.drawn->back().holes.has_value());
  EXPECT_EQ(job.drawn->back().holes->size(), 1u);

  const job::Job before = job;
  // Three corners on one line enclose no area, so the outline is refused. Comparing with before
  // proves that no half-made room was added.
  const geom::Shape flat{{{0, 0}, {384, 0}, {768, 0}}, {}};
  EXPECT_EQ(drawn_room_from_outline(job, editor.plan, "Flat", "", flat, {}, {}, {}),
            std::unexpected(RefusalCode::walls_would_cross));
  EXPECT_EQ(job, before);
}

TEST(DoorsThatStillFit, EachDoorByItself) {
  const geom::Ring outline{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
  DoorOnOutline on;
  on.near_end = {192, 0};
  on.far_end = {768, 0};
  on.width = 576;
  DoorOnOutline overlapping = on;
  overlapping.near_end = {384, 0};
  overlapping.far_end = {960, 0};
  DoorOnOutline off = on;
  off.near_end = {192, 500};
  off.far_end = {768, 500};
  const std::vector<DoorOnOutline> doors{on, off, overlapping};
  const FittingDoors fitted = doors_that_still_fit(outline, doors);
  // Each door is tested against the outline alone. Those from 192 to 768 and from 384 to 960
  // overlap each other, yet both stay; the one at y 500 lies on no wall and goes. kept holds
  // positions in the given list, hence 0 and 2, so a caller can match the survivors to their
  // originals.
  EXPECT_EQ(fitted.kept, (std::vector<std::size_t>{0, 2}));
  ASSERT_TRUE(fitted.doors.has_value());
  EXPECT_EQ(fitted.doors->size(), 2u);
  // When no door fits, the list is left unset rather than stored empty.
  EXPECT_FALSE(doors_that_still_fit(outline, std::vector<DoorOnOutline>{off}).doors.has_value());
}

TEST(RoomRecords, LayoutEntriesGoAndAnEmptyLayoutWithThem) {
  job::Job job = open_job();
  job.layout = job::Layout{};
  job.layout->rooms = {recompute_fixtures::room_layout("DS1")};
  job::Job with_roll = job;
  with_roll.layout->roll = "12'0";
  bake_measured_room(job, "DS1");
  // The second call must change nothing: DS1 stands in baked once. Baking also takes out the
  // room's layout entry, and the layout, left with nothing in it, is reset.
  bake_measured_room(job, "DS1");
  EXPECT_FALSE(job.layout.has_value());
  EXPECT_EQ(job.baked, (std::vector<std::string>{"DS1"}));
  // The roll is still set here, so the layout stays even though its last room entry is gone.
  drop_layout_entry(with_roll, "DS1");
  ASSERT_TRUE(with_roll.layout.has_value());
  EXPECT_TRUE(with_roll.layout->rooms.empty());
}

TEST(RemoveRoomFromJob, AMergedRoomTakesItsPartsWithIt) {
  job::Job job = open_job();
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "LS1"}, std::nullopt}};
  job.windows = std::vector<job::PlacedWindow>{{"M1", 0, "1'0", "3'0"}, {"LS1", 0, "1'0", "3'0"}};
  job.starts = std::vector<job::Start>{{"D1", 1, std::nullopt}, {"D2", 2, std::nullopt}};
  job.locked = std::vector<std::string>{"D1"};
  PlanRoom merged;
  merged.id = "M1";
  merged.merge = MergeComposition{};
  merged.merge->parts = {"D1", "LS1"};
  job::Job removed = job;
  remove_room_from_job(removed, merged);
  // The two parts end differently. D1 is a drawn room, so its record, its start and its lock go.
  // LS1 has no drawn record to erase and is listed in baked instead, while its own window stays.
  // The window on M1 goes with the merge.
  job::Job want = job;
  want.merges.reset();
  want.windows = std::vector<job::PlacedWindow>{{"LS1", 0, "1'0", "3'0"}};
  want.drawn->erase(want.drawn->begin());
  want.starts = std::vector<job::Start>{{"D2", 2, std::nullopt}};
  want.locked.reset();
  want.baked = std::vector<std::string>{"LS1"};
  EXPECT_EQ(removed, want);

  PlanRoom drawn;
  drawn.id = "D2";
  drawn.measured_by = "Pat";
  remove_room_from_job(removed, drawn);
  // D2 held the last drawn record and the last start, so both lists become unset.
  EXPECT_FALSE(removed.drawn.has_value());
  EXPECT_FALSE(removed.starts.has_value());
}

TEST(CarryLayoutChoices, OnlyProductCarpetAndNoProduct) {
  job::Job job;
  job.layout = job::Layout{};
  job::RoomLayout laid = recompute_fixtures::room_layout("R1");
  laid.lay = job::Axis::y;
  laid.shift = "3";
  job::RoomLayout priced = recompute_fixtures::room_layout("R2");
  priced.product = "Plush";
  priced.carpet = false;
  priced.lay = job::Axis::x;
  job.layout->rooms = {laid, priced, recompute_fixtures::room_layout("D9")};
  // R1 has a direction and a shift but no product, so it has nothing to hand over. D9's old entry
  // is still taken out, which brings three entries down to two.
  carry_layout_choices(job, "R1", "D9");
  EXPECT_EQ(job.layout->rooms.size(), 2u);  // the new id's old entry went, none was added
  carry_layout_choices(job, "R2", "D8");
  // This refers into the layout's own list, so it is read before the next call that may change
  // that list.
  const job::RoomLayout& carried = job.layout->rooms.back();
  EXPECT_EQ(carried.room, "D8");
  EXPECT_EQ(carried.product, "Plush");
  EXPECT_EQ(carried.carpet, false);
  EXPECT_FALSE(carried.lay.has_value());
  // R7 has no layout entry, so no entry is made for D7 and the count stays at three.
  carry_layout_choices(job, "R7", "D7");
  EXPECT_EQ(job.layout->rooms.size(), 3u);
}

TEST(RoomRecords, NamesMeasuredByAndTheLargerRoom) {
  job::Job job = open_job();
  (*job.drawn)[0].name = "Den (stored)";
  const PlanEditor editor = open_editor(job);
  const PlanRoom& den = *plan_room_by_id(editor.plan, "D1");
  EXPECT_EQ(solved_room_name(editor.job, den), "Den (stored)");
  EXPECT_EQ(room_measured_by(den), "Pat");
  EXPECT_EQ(room_measured_by(*plan_room_by_id(editor.plan, "DS1")), "");
  EXPECT_EQ(solved_room_name(editor.job, *plan_room_by_id(editor.plan, "DS1")), "DS1");

  Plan plan;
  plan.groups.resize(1);
  PlanRoom a;
  a.outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  PlanRoom b = a;
  plan.groups[0].rooms = {a, b};
  // Both rooms have the same area, so the first one passed wins; swapping the arguments swaps the
  // answer.
  EXPECT_EQ(larger_room(plan, {0, 0}, {0, 1}), (RoomRef{0, 0}));
  EXPECT_EQ(larger_room(plan, {0, 1}, {0, 0}), (RoomRef{0, 1}));
  // Moving the two right-hand corners out to x 200 doubles this room's area, so it wins even as
  // the second argument.
  plan.groups[0].rooms[1].outline[1].x = 200;
  plan.groups[0].rooms[1].outline[2].x = 200;
  EXPECT_EQ(larger_room(plan, {0, 0}, {0, 1}), (RoomRef{0, 1}));

  const std::vector<geom::Shape> one{{a.outline, {}}};
  const std::vector<geom::Shape> shifted{{{{50, 0}, {150, 0}, {150, 100}, {50, 100}}, {}}};
  const std::vector<geom::Shape> apart{{{{200, 0}, {300, 0}, {300, 100}, {200, 100}}, {}}};
  // The squares share the strip from x 50 to 100 over the full height of 100. The result is twice
  // the area, hence 2 * 50 * 100 = 10000.
  EXPECT_EQ(overlap_area(one, shifted), 2 * 50 * 100);
  EXPECT_EQ(overlap_area(one, apart), 0);
}

TEST(SetRoomStart, CornerZeroWithNoBoxCornerStoresNothing) {
  const geom::Ring outline{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  job::Job job;
  // The point picks the nearest corner of the outline. {1, 1} gives corner 0, which is not stored
  // when there is no box corner; {99, 98} gives corner 2, which is.
  set_room_start(job, "D1", outline, {1, 1}, std::nullopt);
  EXPECT_FALSE(job.starts.has_value());
  set_room_start(job, "D1", outline, {99, 98}, std::nullopt);
  EXPECT_EQ(job.starts, (std::vector<job::Start>{{"D1", 2, std::nullopt}}));
}

}  // namespace
}  // namespace plyfold::plan::edit
