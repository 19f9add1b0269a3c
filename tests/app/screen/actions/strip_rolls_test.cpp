// The applied layout's strip rolls: the job-wide cut positions, laid-room
// indexes counted over the whole job, the pieces on a roll, the names of
// carpet groups, and picking a cut's rooms.

#include "app/screen/actions/strip_rolls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::screen {
namespace {

StripCut cut_numbered(std::uint64_t number, std::vector<std::uint64_t> rooms = {}) {
  StripCut cut;
  cut.number = number;
  cut.room_indexes = std::move(rooms);
  return cut;
}

// Cuts are numbered from 1 on each roll, so equal numbers on two rolls are told apart by the
// roll's index.
StripRoll roll_of_cuts(std::uint64_t cuts) {
  StripRoll roll;
  for (std::uint64_t n = 1; n <= cuts; ++n) roll.cuts.push_back(cut_numbered(n));
  return roll;
}

// The cuts of the three rolls take job-wide positions 0 to 4: three on roll 0, none on roll 1, two
// on roll 2. The empty roll uses up no position, yet the refs still name the last roll by its own
// index, 2.
TEST(StripRolls, JobWidePositionsSkipARollWithoutCuts) {
  JobScreen screen;
  screen.strip_rolls = {roll_of_cuts(3), roll_of_cuts(0), roll_of_cuts(2)};
  // Room 4 is put on the last cut of the last roll, position 4, and on the first cut of the first
  // roll, position 0. The positions are expected in rising order.
  screen.strip_rolls[2].cuts[1].room_indexes = {4};
  screen.strip_rolls[0].cuts[0].room_indexes = {4, 1};
  const std::vector<StripCutRef> refs = strip_cut_refs(screen);
  std::vector<std::pair<std::size_t, std::uint64_t>> seen;
  for (const StripCutRef& ref : refs) seen.emplace_back(ref.roll, ref.cut->number);
  EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::uint64_t>>{
                      {0, 1}, {0, 2}, {0, 3}, {2, 1}, {2, 2}}));
  EXPECT_EQ(cuts_covering_room(refs, 4), (std::vector<std::uint64_t>{0, 4}));
  EXPECT_TRUE(cuts_covering_room(refs, 9).empty());

  // Here the empty roll is dropped first, so the rows count rolls in the shortened list: the last
  // roll, index 2 above, becomes 1 in rows 3 and 4.
  const std::vector<StripRoll> with_cuts = rolls_with_cuts(screen.strip_rolls);
  const auto rows = strip_cut_rows(with_cuts);
  // Stops the test before rows[3] and rows[4] are read from a shorter list.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].first, 1u);
  EXPECT_EQ(rows[4].first, 1u);
  EXPECT_EQ(rows[4].second.number, 2u);
}

// A carpet of `rooms` rooms with one piece each, every piece on a cut of
// its own, 3'0 across and 10'0 along.
layout::CarpetLayout carpet_of(std::size_t rooms, std::string first_id) {
  layout::CarpetLayout carpet;
  // Lengths run 192 to the foot: 2,304 is a 12' roll, 576 is 3'0 and 1,920 is 10'0.
  carpet.rules.roll = 2'304;
  for (std::size_t r = 0; r < rooms; ++r) {
    // The references to the room and its piece are used only within this pass, since the next
    // emplace_back may move the rooms.
    layout::LaidRoom& room = carpet.rooms.emplace_back();
    room.id = first_id + std::to_string(r);
    room.name = "Room " + room.id;
    layout::LaidPiece& piece = room.pieces.emplace_back();
    piece.name = std::to_string(r + 1) + ".1";
    piece.width = 576;
    piece.cut_length = 1'920;
    piece.length = 1'920;
    layout::RollCut cut;
    // The pair is a room's index and the piece's index within that room. The three lists below
    // hold one entry for each pair, so they must grow along with it.
    cut.pieces = {{r, 0}};
    cut.across = {0};
    cut.along = {0};
    cut.nested = {0};
    // The cuts lie end to end: cut 0 starts at 0 and cut 1 at 1,920, so two rooms make a carpet
    // 3,840 long.
    cut.start = static_cast<units::Length>(r) * 1'920;
    cut.length = 1'920;
    carpet.cuts.push_back(cut);
  }
  carpet.length = static_cast<units::Length>(rooms) * 1'920;
  return carpet;
}

// Room indexes run on from roll to roll. The first roll lays A0 and A1 as 0 and 1, so its offset
// is 0, and B0 on the second becomes 0 + 2 = 2. A roll laid for product 0 gets that product's
// group key, and one without a product gets the default key.
TEST(StripRolls, TheSecondRollsRoomsAreNumberedAfterTheFirsts) {
  layout::JobCarpetLayout job;
  job.rolls.push_back(layout::RollLayout{std::uint64_t{0}, carpet_of(2, "A")});
  job.rolls.push_back(layout::RollLayout{std::nullopt, carpet_of(1, "B")});
  const std::vector<StripRoll> rolls = rebuild_strip_rolls(job);
  ASSERT_EQ(rolls.size(), 2u);
  EXPECT_EQ(rolls[0].group, (GroupKey{product_group, 0}));
  EXPECT_EQ(rolls[1].group, GroupKey{});
  EXPECT_EQ(rolls[0].room_offset, 0u);
  EXPECT_EQ(rolls[1].room_offset, 2u);
  ASSERT_EQ(rolls[1].cuts.size(), 1u);
  EXPECT_EQ(rolls[1].cuts[0].room_indexes, (std::vector<std::uint64_t>{2}));
  EXPECT_EQ(rolls[1].cuts[0].length_text, "10'0");
  EXPECT_EQ(rolls[0].roll_width, 2'304);
  EXPECT_EQ(rolls[0].length, 3'840);
  // Pieces lie where the cuts put them, x across and y along the roll.
  ASSERT_EQ(rolls[0].pieces.size(), 2u);
  const StripPiece& second = rolls[0].pieces[1];
  EXPECT_EQ(second.label, "2.1");
  EXPECT_EQ(second.room, "A1");
  EXPECT_EQ(second.size, "3'0 x 10'0");
  EXPECT_EQ(second.cut, 1u);
  EXPECT_EQ(second.room_index, 1u);
  EXPECT_EQ(std::pair(second.x0, second.x1), std::pair(units::Length{0}, units::Length{576}));
  // The piece's place along the roll is its cut's start plus its own offset in the cut: 1,920 + 0,
  // then 1,920 more for its length.
  EXPECT_EQ(std::pair(second.y0, second.y1), std::pair(units::Length{1'920}, units::Length{3'840}));
}

TEST(StripRolls, APairThatNamesNoPieceIsSkippedAndLaterCutsStillWalked) {
  layout::CarpetLayout carpet = carpet_of(2, "A");
  // Room 0 has one piece, so piece 7 names nothing. The bad pair goes in front of the good one,
  // which shows that the walk goes on within the cut as well as to the next cut.
  carpet.cuts[0].pieces.insert(carpet.cuts[0].pieces.begin(), {0, 7});
  // The offset lists get an entry too, to stay as long as the list of pairs. All offsets are 0, so
  // adding at the end gives the same lists as adding in front.
  carpet.cuts[0].across.push_back(0);
  carpet.cuts[0].along.push_back(0);
  carpet.cuts[0].nested.push_back(0);
  const std::vector<StripPiece> pieces = strip_pieces(carpet);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].label, "1.1");
  EXPECT_EQ(pieces[1].label, "2.1");
}

TEST(StripRolls, CarpetProductNames) {
  job::Product named;
  named.name = "  Berber  ";
  job::Product unnamed;
  job::Product hard;
  hard.kind = job::ProductKind::boxed;
  job::Product blank;
  blank.name = " ";
  // An unnamed carpet is numbered by its place among the carpets, not in the whole list. Index 1
  // is the second carpet. Index 3 is the third, because the boxed product at index 2 is left out
  // of the count.
  const std::vector<job::Product> products{named, unnamed, hard, unnamed};
  const std::vector<job::Product> blank_first{blank, named};
  struct Case {
    std::string_view name;
    std::optional<std::span<const job::Product>> products;
    bool is_product;
    std::uint64_t index;
    std::string want;
  };
  const Case cases[] = {
      {"a named carpet, trimmed", products, true, 0, "Berber"},
      {"unnamed after a named carpet", products, true, 1, "Carpet 2"},
      {"a hard surface before it does not count", products, true, 3, "Carpet 3"},
      {"a blank first name", blank_first, true, 0, "Carpet"},
      {"an index past the list", products, true, 4, "Carpet"},
      {"no product list", std::nullopt, true, 0, "Carpet"},
      {"rooms laid without a product", products, false, 1, "Carpet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(carpet_product_name(c.products, c.is_product, c.index), c.want);
  }
}

// The editing fixture job with an applied layout of the given cuts, each
// covering rooms by id (each id laid once), on one roll, and a half-typed wall and box.
JobScreen screen_with_cut_rooms(const std::vector<std::vector<std::string>>& cuts) {
  JobScreen screen;
  screen.editor = plan::editor_fixtures::open_editor();
  layout::CarpetLayout carpet;
  StripRoll roll;
  for (const std::vector<std::string>& ids : cuts) {
    StripCut cut;
    for (const std::string& id : ids) {
      const auto found = std::ranges::find(carpet.rooms, id, &layout::LaidRoom::id);
      // For an id not yet laid, found is the end, so the difference is the index the room gets
      // when it is added below. It has to be worked out before emplace_back, which may make found
      // invalid.
      cut.room_indexes.push_back(static_cast<std::uint64_t>(found - carpet.rooms.begin()));
      if (found == carpet.rooms.end()) carpet.rooms.emplace_back().id = id;
    }
    roll.cuts.push_back(cut);
  }
  screen.applied_layout = AppliedLayout{screen.editor->change_count, carpet};
  screen.strip_rolls = {roll};
  // D2 is picked beforehand so the cases can tell a pick that was kept from one that was replaced
  // or emptied.
  plan::walls::set_picked_rooms(screen.picked_rooms, std::vector<std::string>{"D2"});
  screen.room_wall_edit.typed = "12'6";
  screen.typed_box = TypedBox{"10x12", "D2"};
  return screen;
}

TEST(StripRolls, PickingACutsRooms) {
  struct Case {
    std::string_view name;
    std::vector<std::vector<std::string>> cuts;
    std::uint64_t position;
    std::vector<std::string> picked;
    std::optional<std::string> flight;
    // One flag stands for three effects that come together: the seams view turned on, the typed
    // wall text emptied and the typed box dropped.
    bool dropped_and_turned;
  };
  const Case cases[] = {
      {"the plan rooms it covers", {{"ST1"}, {"Gone", "D1"}}, 1, {"D1"}, std::nullopt, true},
      {"a cut of only a measured flight picks that flight", {{"ST1"}}, 0, {}, "ST1", true},
      {"rooms all gone keep the pick", {{"Gone", "Lost"}}, 0, {"D2"}, std::nullopt, true},
      {"a position past the cuts does nothing", {{"D1"}}, 1, {"D2"}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobScreen screen = screen_with_cut_rooms(c.cuts);
    // The measured flight as a flight alone, with no room of the plan.
    for (plan::PlanGroup& group : screen.editor->plan.groups) {
      // The layout still lists ST1 after this, so a cut can cover it although the plan has no such
      // room.
      std::erase_if(group.rooms, [](const plan::PlanRoom& room) { return room.id == "ST1"; });
    }
    pick_cut_rooms(screen, c.position);
    EXPECT_EQ(screen.picked_rooms.ids, c.picked);
    EXPECT_EQ(screen.picked_flight, c.flight);
    EXPECT_EQ(screen.seams_view, c.dropped_and_turned);
    EXPECT_EQ(screen.room_wall_edit.typed.empty(), c.dropped_and_turned);
    EXPECT_EQ(screen.typed_box.has_value(), !c.dropped_and_turned);
  }
}

TEST(StripRolls, CutsOfAPlanRoom) {
  JobScreen screen = screen_with_cut_rooms({{"D2"}, {"D1"}, {"D1", "D2"}});
  const plan::Plan& plan = screen.editor->plan;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const std::string& id = plan.groups[g].rooms[r].id;
      SCOPED_TRACE(id);
      // Expected by position: D1 is on cuts 1 and 2, D2 on cuts 0 and 2, and the plan's other
      // rooms on none.
      const std::vector<std::uint64_t> want = id == "D1"   ? std::vector<std::uint64_t>{1, 2}
                                              : id == "D2" ? std::vector<std::uint64_t>{0, 2}
                                                           : std::vector<std::uint64_t>{};
      EXPECT_EQ(cuts_of_plan_room(screen, g, r), want);
    }
  }
  // A group index equal to the number of groups is one past the end and gives an empty list.
  EXPECT_TRUE(cuts_of_plan_room(screen, plan.groups.size(), 0).empty());
  // The reference plan points into the editor, so it must not be used after this reset.
  screen.editor.reset();
  EXPECT_TRUE(cuts_of_plan_room(screen, 0, 0).empty());
}

}  // namespace
}  // namespace plyfold::app::screen
