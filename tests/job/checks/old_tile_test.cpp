/*
 * Checks which floor texts count as 9x9 tile and how a room or merge is looked up for that
 * question. The text rule is plain: a 9, an x of either case and a 9 side by side, anywhere in the
 * text. A room answers for its own floor list, a merge for the rooms it names as parts.
 */
#include "job/checks/old_tile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::job {
namespace {

Room measured(std::optional<std::string> id, std::string name, std::vector<std::string> floor) {
  Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.floor = std::move(floor);
  return r;
}

// Puts the rooms in one section, A, so the lookup order is the order given.
Job sheet(std::vector<Room> rooms) {
  Job job;
  Section s;
  s.id = "A";
  s.rooms = std::move(rooms);
  job.sections.push_back(std::move(s));
  return job;
}

TEST(RoomHas9x9Floor, FloorTexts) {
  struct Case {
    std::vector<std::string> floor;
    bool want;
  };
  const std::vector<Case> cases = {
      {{"CER", "9X9 under"}, true}, {{"9x9"}, true}, {{"9 x 9"}, false}, {{"99"}, false},
      {{"12x12"}, false},           {{}, false},
  };
  for (const Case& c : cases) {
    const Job job = sheet({measured("k1", "Kitchen", c.floor)});
    EXPECT_EQ(room_has_9x9_floor(job, "k1"), c.want) << (c.floor.empty() ? "" : c.floor[0]);
  }
  // An unknown room answers false rather than failing.
  EXPECT_FALSE(room_has_9x9_floor(sheet({}), "k1")) << "not a measured room";
}

// One part with the tile is enough for the whole merge; a merge with no parts has none.
TEST(RoomHas9x9Floor, MergesLookAtTheirParts) {
  Job job = sheet({measured("k1", "Kitchen", {"CER"}), measured("b1", "Bath", {"9x9"})});
  job.merges = std::vector<Merge>{{"M1", "Great room", {"k1", "b1"}, std::nullopt},
                                  {"M2", "Empty", {}, std::nullopt}};
  EXPECT_TRUE(room_has_9x9_floor(job, "M1"));
  EXPECT_FALSE(room_has_9x9_floor(job, "M2"));
}

TEST(RoomHas9x9Floor, AnIdWinsOverAnotherRoomsName) {
  // The first room is named like the second room's id.
  const Job job = sheet({measured("k1", "b1", {"CER"}), measured("b1", "Bath", {"9x9 tile"})});
  EXPECT_TRUE(room_has_9x9_floor(job, "b1"));
}

// 9X99 counts because it begins with 9X9; what follows the match doesn't matter.
TEST(MentionsNineByNine, AnyCaseAnywhereButNoSpacesOrTwoNines) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"Tile 9X9 grey", true}, {"9x9", true}, {"old 9x9", true}, {"9 x 9", false},
      {"99", false},           {"", false},   {"9x", false},     {"9X99", true}};
  for (const auto& [text, want] : cases) EXPECT_EQ(mentions_nine_by_nine(text), want) << text;
}

}  // namespace
}  // namespace plyfold::job
