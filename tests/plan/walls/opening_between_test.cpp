/*
 * Checks how a door between two rooms becomes a record of the opening that would join them: its
 * place across the wall, its area, and either the joined floor area or the merge's refusal. Each
 * test builds a job, turns it into a plan with editor_of, and asks for one door by room id and
 * index. The merge itself is replaced by a Preview, so a test picks the answer and can see which
 * ids were asked for. Some cases then change the plan directly, which sets up one condition
 * without rebuilding the job.
 */
#include "plan/walls/opening_between.hpp"

#include <gtest/gtest.h>

#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace door_edit_fixtures;

// What the preview was asked, and a stand-in answer.
struct Preview {
  // Each call replaces the list, so this holds the ids of the latest call and stays empty until
  // there is one.
  std::vector<std::string> asked;
  std::expected<std::vector<PreviewFloor>, Refusal> answer;

  // The callable keeps a pointer to this Preview, so the object must outlive it and stay where it
  // is. It returns a copy of the answer, so one Preview can serve several calls.
  JoinPreview fn() {
    return [this](const PlanEditor&, std::span<const std::string> ids) {
      asked.assign(ids.begin(), ids.end());
      return answer;
    };
  }
};

// The sheet's 3'0 door of the front room leads through the 4-inch wall at
// x = 10'0 into the dining room.
TEST(OpeningBetweenRooms, TheBoxThroughTheWallAndTheJoinedArea) {
  const PlanEditor editor = editor_of(two_room_job());
  // Floors come in as twice their area: 2 * 1000 + 2 * 500 = 3000, halved to the 1500 expected in
  // the joined text.
  Preview preview{{}, std::vector<PreviewFloor>{{"LS1", 2 * 1000}, {"DS1", 2 * 500}}};
  const auto record = opening_between_rooms(editor, "LS1", 0, preview.fn());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->first_id, "LS1");
  EXPECT_EQ(record->first_name, "Front room");
  EXPECT_EQ(record->second_id, "DS1");
  const PointPair span = *editor.plan.groups[0].rooms[0].doors[0].span;
  EXPECT_EQ(record->x1, span.start.x + 64);  // across the wall, toward the dining room
  EXPECT_EQ(record->y1, span.start.y);
  EXPECT_EQ(record->x2, span.end.x + 64);
  EXPECT_EQ(record->y2, span.end.y);
  // The 3'0 door is 576 sixteenths wide and the wall 64 thick: 36864 square sixteenths, which is
  // 144 * 256, or one square foot.
  EXPECT_EQ(record->area, 576 * 64);
  EXPECT_EQ(record->area_text, units::fmt_area(576 * 64));
  EXPECT_EQ(record->joined_area_text, units::fmt_area(1500));
  EXPECT_EQ(record->wall_thickness, 64);
  EXPECT_FALSE(record->doorwall);
  EXPECT_FALSE(record->door_beyond);
  EXPECT_EQ(preview.asked, (std::vector<std::string>{"LS1", "DS1"}));
}

TEST(OpeningBetweenRooms, WhatThePreviewSays) {
  const PlanEditor editor = editor_of(two_room_job());
  // A list with LS1 alone is enough for a joined area. The list without LS1, at the end of this
  // test, gives no record, unlike a refusal, which still gives one.
  Preview only_own{{}, std::vector<PreviewFloor>{{"LS1", 2 * 700}}};
  EXPECT_EQ(opening_between_rooms(editor, "LS1", 0, only_own.fn())->joined_area_text,
            units::fmt_area(700));
  EXPECT_EQ(opening_between_rooms(editor, "LS1", 0, only_own.fn())->refusal, std::nullopt);
  // The refusal comes through as the merge gave it, sentence and all.
  const Refusal why{RefusalCode::wall_between, "Not merged: the rooms are a wall apart."};
  Preview refused{{}, std::unexpected(why)};
  const auto record = opening_between_rooms(editor, "LS1", 0, refused.fn());
  ASSERT_TRUE(record.has_value());
  EXPECT_FALSE(record->joined_area_text.has_value());
  EXPECT_EQ(record->refusal, why);
  Preview without_own{{}, std::vector<PreviewFloor>{{"DS1", 2 * 700}}};
  EXPECT_FALSE(opening_between_rooms(editor, "LS1", 0, without_own.fn()));
}

// The pair follows the order of rooms in the plan, not the room whose door was asked about. The
// preview is asked in that same order, even though its answer here lists DS1 first.
TEST(OpeningBetweenRooms, TheLaterRoomsDoorNamesTheEarlierRoomFirst) {
  job::Job job = two_room_job();
  dining_room(job).openings = std::vector<job::Opening>{your_door(3, 0)};  // its west wall
  const PlanEditor editor = editor_of(job);
  Preview preview{{}, std::vector<PreviewFloor>{{"DS1", 2}, {"LS1", 2}}};
  const auto record = opening_between_rooms(editor, "DS1", 0, preview.fn());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->first_id, "LS1");
  EXPECT_EQ(record->second_id, "DS1");
  EXPECT_EQ(preview.asked, (std::vector<std::string>{"LS1", "DS1"}));
  // Both rooms' doors stand in the middle of the wall, face to face.
  EXPECT_TRUE(record->door_beyond);
  // The door beyond is found with its ends the other way round; moved a
  // sixteenth, it is not.
  PlanEditor swapped = editor_of(job);
  // This refers into the plan of swapped, so the changes below reach the next calls without a
  // rebuild.
  PointPair& beyond = *swapped.plan.groups[0].rooms[0].doors[0].span;
  std::swap(beyond.start, beyond.end);
  EXPECT_TRUE(opening_between_rooms(swapped, "DS1", 0, preview.fn())->door_beyond);
  // Both ends move by the same 16 units, one inch, so the door keeps its width and its face and
  // differs only in its spot along the wall.
  beyond.start.y += 16;
  beyond.end.y += 16;
  EXPECT_FALSE(opening_between_rooms(swapped, "DS1", 0, preview.fn())->door_beyond);
}

TEST(OpeningBetweenRooms, DoorsThatCannotBecomeOpenings) {
  // A refused preview still yields a record, so a missing record below is due to the door or its
  // rooms and not to this answer. The last check confirms that with the unchanged job.
  Preview preview{{}, std::unexpected(Refusal{})};
  job::Job exterior = two_room_job();
  (*front_room(exterior).openings)[0].exterior = job::Threshold{};
  job::Job drawn = two_room_job();
  drawn.drawn = std::vector<job::DrawnRoom>{porch_on_the_north_wall()};
  job::DrawnDoor porch_door;
  porch_door.wall = 0;
  porch_door.from_corner = "2'0";
  porch_door.width = "3'0";
  (*drawn.drawn)[0].doors = std::vector<job::DrawnDoor>{porch_door};
  job::Job outside = two_room_job();
  front_room(outside).openings->push_back(your_door(3, 0));  // the west wall leads nowhere

  EXPECT_FALSE(opening_between_rooms(editor_of(exterior), "LS1", 0, preview.fn()));
  EXPECT_FALSE(opening_between_rooms(editor_of(drawn), "D1", 0, preview.fn()));
  EXPECT_FALSE(opening_between_rooms(editor_of(outside), "LS1", 1, preview.fn()));
  EXPECT_FALSE(opening_between_rooms(editor_of(two_room_job()), "LS1", 5, preview.fn()));
  EXPECT_FALSE(opening_between_rooms(editor_of(two_room_job()), "XX", 0, preview.fn()));

  PlanEditor thin = editor_of(two_room_job());
  thin.plan.wall_thickness = 0;
  EXPECT_FALSE(opening_between_rooms(thin, "LS1", 0, preview.fn()));

  PlanEditor slanted = editor_of(two_room_job());
  // Equal parts in x and y make the normal diagonal, so the wall is neither level nor upright.
  slanted.plan.groups[0].rooms[0].doors[0].normal = PlanVector{-724, 724};
  EXPECT_FALSE(opening_between_rooms(slanted, "LS1", 0, preview.fn()));

  PlanEditor into_stairs = editor_of(two_room_job());
  const RoomRef dining = *snap::room_ref_by_id(into_stairs.plan, "DS1");
  into_stairs.plan.groups[dining.group].rooms[dining.room].stairs = PlanStairs{};
  EXPECT_FALSE(opening_between_rooms(into_stairs, "LS1", 0, preview.fn()));
  PlanEditor of_stairs = editor_of(two_room_job());
  of_stairs.plan.groups[0].rooms[0].stairs = PlanStairs{};
  EXPECT_FALSE(opening_between_rooms(of_stairs, "LS1", 0, preview.fn()));
  EXPECT_TRUE(opening_between_rooms(editor_of(two_room_job()), "LS1", 0, preview.fn()));
}

TEST(OpeningBetweenRooms, ADoorwallSaysSo) {
  job::Job job = two_room_job();
  (*front_room(job).openings)[0].kind = job::DoorKind::doorwall;
  Preview preview{{}, std::unexpected(Refusal{})};
  const auto record = opening_between_rooms(editor_of(job), "LS1", 0, preview.fn());
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->doorwall);
}

}  // namespace
}  // namespace plyfold::plan::walls
