/*
 * Checks adding a drawn room, flipping one inside its own box, and cutting one out of the room
 * under it. The tests open an editor on a fixture job, make the edit, and compare the job, the
 * undo record and any message. Successful edits are then undone and the job must equal the one
 * opened, which also catches side changes to starts, layout, doors and merges. A flip takes a plan
 * group index, which group_of looks up from a room id against the current plan.
 */
#include "plan/edit/shapes/drawn_rooms.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "job/furniture.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;

TEST(AddDrawnRoom, EitherWayRoundIsStoredAlike) {
  // Both lists trace the same 2'0 by 1'0 rectangle from the same first corner, one turning each
  // way. The stored corners must not depend on the direction drawn.
  const std::vector<PlanPoint> one_way{{0, 0}, {384, 0}, {384, 192}, {0, 192}};
  const std::vector<PlanPoint> other_way{{0, 0}, {0, 192}, {384, 192}, {384, 0}};
  PlanEditor a = open_editor();
  PlanEditor b = open_editor();
  EXPECT_EQ(add_drawn_room(a, one_way, std::nullopt), "D3");
  EXPECT_EQ(add_drawn_room(b, other_way, "Nook"), "D3");
  EXPECT_EQ(a.job.drawn->back().corners, b.job.drawn->back().corners);
  // With no name given, the room takes the number of its new id: D3 becomes Room 3.
  EXPECT_EQ(a.job.drawn->back().name, "Room 3");
  EXPECT_EQ(b.job.drawn->back().name, "Nook");
  EXPECT_EQ(after_of(a), (After{1, "draw Room 3", 0, 1}));
  EXPECT_EQ(after_of(b), (After{1, "draw Nook", 0, 1}));
  // new_rooms_without_product was not set here, so drawing a room must not create a layout.
  EXPECT_FALSE(a.job.layout.has_value());
  ASSERT_TRUE(undo_edit(a));
  EXPECT_EQ(a.job, open_job());
}

TEST(AddDrawnRoom, CornersThatEncloseNothingLeaveNoTrace) {
  PlanEditor editor = open_editor();
  // Three corners on one line: the walls fold back on themselves and the area is zero.
  EXPECT_EQ(add_drawn_room(editor, {{0, 0}, {384, 0}, {768, 0}}, std::nullopt),
            std::unexpected(RefusalCode::walls_would_cross));
  // A bow tie: the first and third walls cross at (192, 192), and the two halves turn opposite
  // ways, so their signed areas cancel to zero.
  EXPECT_EQ(add_drawn_room(editor, {{0, 0}, {384, 384}, {384, 0}, {0, 384}}, std::nullopt),
            std::unexpected(RefusalCode::walls_would_cross));
  EXPECT_EQ(editor.job, open_job());
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(AddDrawnRoom, UnpricedRoomsGetANoProductEntry) {
  PlanEditor editor = open_editor();
  // Set on the editor before the room is drawn; the new room then gets a layout entry in the same
  // undo step, so one undo takes back both.
  editor.new_rooms_without_product = true;
  ASSERT_EQ(add_drawn_room(editor, {{0, 0}, {384, 0}, {384, 192}}, std::nullopt), "D3");
  ASSERT_TRUE(editor.job.layout.has_value());
  ASSERT_EQ(editor.job.layout->rooms.size(), 1u);
  EXPECT_EQ(editor.job.layout->rooms[0].room, "D3");
  EXPECT_EQ(editor.job.layout->rooms[0].no_product, true);
  EXPECT_EQ(after_of(editor), (After{1, "draw Room 3", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, open_job());
}

// Gives the index of the first group holding the room, or groups.size() when no group does. That
// value is out of range, so test that the id was found before indexing with it.
std::size_t group_of(const Plan& plan, const std::string& id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (const PlanRoom& room : plan.groups[g].rooms)
      if (room.id == id) return g;
  return plan.groups.size();
}

TEST(FlipRoomEdit, TwiceGivesTheRoomBack) {
  job::Job job = open_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  // The slanted south wall makes the room lopsided. A plain box would look the same after a
  // left-to-right flip, and a flip that moved nothing could pass.
  den.corners = {{"0'0", "-40'0"}, {"12'0", "-40'0"}, {"12'0", "-46'0"}, {"4'0", "-50'0"}};
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "2'0";
  door.width = "3'0";
  den.doors = std::vector<job::DrawnDoor>{door};
  // Two starts on Den and one on Study, so the test sees corner 1 renumbered, corner 0 keep its
  // number, and another room's start left alone.
  job.starts = std::vector<job::Start>{
      {"D1", 1, std::nullopt}, {"D2", 1, std::nullopt}, {"D1", 0, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const Ring before = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D1"), false), RefusalCode::done);
  const Ring flipped = *drawn_room_corners(editor, "D1");
  EXPECT_EQ(flipped[0].x, before[1].x);  // the box's other side
  // New corner 1 is old corner 3 mirrored across the box: 0'0 + 12'0 - 4'0 puts it 8'0 across, at
  // the same height.
  EXPECT_EQ(flipped[1], (PlanPoint{before[0].x + before[1].x - before[3].x, before[3].y}));
  // Mirroring reverses the turn of the outline, so the corners are renumbered to keep it: old
  // corner k becomes (4 - k) mod 4. Corner 1 becomes 3 and corner 0 stays 0.
  EXPECT_EQ(editor.job.starts,
            (std::vector<job::Start>{
                {"D1", 3, std::nullopt}, {"D2", 1, std::nullopt}, {"D1", 0, std::nullopt}}));
  ASSERT_TRUE(editor.job.drawn->front().doors.has_value());
  EXPECT_EQ(editor.job.drawn->front().doors->front().wall, 3u);
  EXPECT_EQ(after_of(editor), (After{1, "flip Den", 0, 1}));
  EXPECT_FALSE(editor.message.has_value());
  // The group is looked up again because the first flip may have rebuilt the plan. The same
  // renumbering undoes itself: 3 goes back to 1.
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D1"), false), RefusalCode::done);
  EXPECT_EQ(*drawn_room_corners(editor, "D1"), before);
  EXPECT_EQ(editor.job.starts, job.starts);
  EXPECT_EQ(editor.job.drawn->front().doors, job.drawn->front().doors);
  // Two undos, since each flip is a step of its own even though the second restored the room.
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// Old wall k is new wall n - 1 - k, run the other way: open walls take the
// new numbers, and a window keeps its place along its wall, now counted
// from that wall's other end. A start on a box corner takes the mirrored
// box corner.
TEST(FlipRoomEdit, OpenWallsWindowsAndBoxCornersFollow) {
  job::Job job = open_job();
  job::DrawnRoom& den = (*job.drawn)[0];
  den.open = std::vector<job::OpenWall>{{0, "D2"}, {3, ""}};
  den.windows = std::vector<job::Window>{{1, "2'0", "3'0"}};
  job.starts = std::vector<job::Start>{{"D1", 1, job::BoxCorner::upper_right}};
  struct Case {
    bool top_to_bottom;
    job::BoxCorner box_corner;
  };
  // Both directions renumber walls and corners alike; what differs is the box corner, as upper
  // right mirrors to upper left or to lower right.
  for (const Case c :
       {Case{false, job::BoxCorner::upper_left}, Case{true, job::BoxCorner::lower_right}}) {
    PlanEditor editor = open_editor(job);
    ASSERT_EQ(flip_room_edit(editor, group_of(editor.plan, "D1"), c.top_to_bottom),
              RefusalCode::done);
    const job::DrawnRoom& flipped = editor.job.drawn->front();
    // The entries keep their places in the list and take new numbers: wall 0 becomes 3 and wall 3
    // becomes 0.
    EXPECT_EQ(flipped.open, (std::vector<job::OpenWall>{{3, "D2"}, {0, ""}}));
    // Wall 1 is 10'0 long and becomes wall 2. Counted from its other end, the window starts at
    // 10'0 - 2'0 - 3'0 = 5'0.
    EXPECT_EQ(flipped.windows, (std::vector<job::Window>{{2, "5'0", "3'0"}}));
    EXPECT_EQ(editor.job.starts, (std::vector<job::Start>{{"D1", 3, c.box_corner}}));
    EXPECT_EQ(after_of(editor), (After{1, "flip Den", 0, 1}));
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, job);
  }
}

TEST(FlipRoomEdit, TopToBottomAndADoorThatCannotBePlaced) {
  job::Job job = open_job();
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "2'0";
  // Not a length, so the door's place from the other end of the wall cannot be worked out. The
  // flip still goes through, drops the door and says so.
  door.width = "wide";
  (*job.drawn)[1].doors = std::vector<job::DrawnDoor>{door};
  PlanEditor editor = open_editor(job);
  const Ring before = *drawn_room_corners(editor, "D2");
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D2"), true), RefusalCode::done);
  EXPECT_EQ(editor.message, "1 door dropped: it no longer sits on a wall.");
  // With its one door gone the room has no door list at all, rather than an empty one.
  EXPECT_FALSE(editor.job.drawn->back().doors.has_value());
  const Ring flipped = *drawn_room_corners(editor, "D2");
  // Top to bottom, corner 0 lands on the height that the box's lower side had.
  EXPECT_EQ(flipped[0].y, before[3].y);
  EXPECT_EQ(after_of(editor), (After{1, "flip Study", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The piece's rectangle is mirrored across the room's box like the room,
// and keeps its turn.
TEST(FlipRoomEdit, FurnitureIsMirroredWithTheRoom) {
  job::Job job = open_job();
  job::Furniture sofa;
  sofa.name = "Sofa";
  sofa.width = *job::parse_furniture_side("6");
  sofa.depth = *job::parse_furniture_side("3");
  sofa.at = {384, -7872};  // 2'0 across, 41'0 down: inside Den
  (*job.drawn)[0].furniture = std::vector<job::Furniture>{sofa};
  PlanEditor editor = open_editor(job);
  const geom::PlanBox room = walls::corner_bounds(*drawn_room_corners(editor, "D1"));
  ASSERT_EQ(plan_room_by_id(editor.plan, "D1")->furniture.size(), 1u);
  // Copied out before the flip, as the plan it sits in may be rebuilt; the room pointer below is
  // fetched again for the same reason.
  const geom::PlanBox piece = plan_room_by_id(editor.plan, "D1")->furniture[0].box;
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D1"), false), RefusalCode::done);
  const PlanRoom* den = plan_room_by_id(editor.plan, "D1");
  ASSERT_EQ(den->furniture.size(), 1u);
  // Mirroring sends x to min + max - x. In a room from 0 to 12, a piece from 2 to 8 lands from 4
  // to 10; its right edge becomes its left, hence the swapped ends below.
  const units::Length sum = room.min_x + room.max_x;
  EXPECT_EQ(den->furniture[0].box,
            (geom::PlanBox{sum - piece.max_x, piece.min_y, sum - piece.min_x, piece.max_y}));
  EXPECT_EQ(editor.job.drawn->front().furniture->front().turned, sofa.turned);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(FlipRoomEdit, Refusals) {
  job::Job job = open_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  job.locked = std::vector<std::string>{"D2"};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D2"), false), RefusalCode::locked);
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "S9"), false), RefusalCode::nothing_to_do);
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "DS1"), false),
            RefusalCode::nothing_to_do);
  // One past the last group, which is also what group_of gives for an id that is not on the plan.
  EXPECT_EQ(flip_room_edit(editor, editor.plan.groups.size(), false), RefusalCode::nothing_to_do);

  job::Job merged = open_job();
  (*merged.drawn)[1] =
      recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  // Study was moved to start at 12'0, so it shares Den's east wall. The merged room is then found
  // on the plan under the merge's id.
  merged.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  PlanEditor with_merge = open_editor(merged);
  EXPECT_EQ(flip_room_edit(with_merge, group_of(with_merge.plan, "M1"), false),
            RefusalCode::merged_room);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

// Under Edit parts a drawn part of a merge is on the plan and flips, and a
// merge start on it follows the new corner numbers.
TEST(FlipRoomEdit, APartOfAMergeUnderEditParts) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges =
      std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, job::MergeStart{"D1", 1}}};
  PlanEditor editor = open_editor(job);
  // The focus is set directly on the editor, so the plan has to be refreshed before the parts
  // appear on it.
  editor.focus_merge_id = "M1";
  refresh_plan(editor);
  // Stops here if Den is not on the plan; otherwise group_of's out-of-range index would show up
  // below as a puzzling refusal.
  ASSERT_LT(group_of(editor.plan, "D1"), editor.plan.groups.size());
  EXPECT_EQ(flip_room_edit(editor, group_of(editor.plan, "D1"), false), RefusalCode::done);
  ASSERT_TRUE(editor.job.merges.has_value());
  ASSERT_TRUE(editor.job.merges->front().start.has_value());
  // The merge's start names a corner of the part, so it is renumbered like the job's own starts: 4
  // - 1 = 3.
  EXPECT_EQ(editor.job.merges->front().start->corner, 3u);
  EXPECT_EQ(after_of(editor), (After{1, "flip Den", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(CutHoleEdit, TheHoleIsCutIntoTheRoomUnderItAndTakenOff) {
  // A cut wholly inside Den adds a hole and leaves its 4 outer corners. A cut over Den's corner
  // makes no hole but a notch, which turns that one corner into three: 6 in all.
  struct Case {
    std::vector<job::TextPoint> corners;
    std::size_t den_holes;
    std::size_t den_corners;
  };
  const Case cases[] = {
      // An L whose box middle (3'0, -43'0 from the plan's centre) is off
      // its own floor but on Den's.
      {{{"1'0", "-41'0"},
        {"5'0", "-41'0"},
        {"5'0", "-42'0"},
        {"2'0", "-42'0"},
        {"2'0", "-45'0"},
        {"1'0", "-45'0"}},
       1,
       4},
      // As large as Den, over its bottom right corner, where its box
      // middle lies: Den is still the room cut from.
      {{{"6'0", "-45'0"}, {"18'0", "-45'0"}, {"18'0", "-55'0"}, {"6'0", "-55'0"}}, 0, 6},
  };
  for (const Case& c : cases) {
    job::Job job = open_job();
    job::DrawnRoom hole;
    hole.id = "H1";
    hole.name = "Hole";
    hole.corners = c.corners;
    job.drawn->push_back(hole);
    // This start and the layout entry below are the only ones in the job, so once the hole's are
    // removed both must be absent, not empty.
    job.starts = std::vector<job::Start>{{"H1", 1, std::nullopt}};
    job.layout = job::Layout{};
    job::set_room_no_product(job.layout->rooms, "H1");
    PlanEditor editor = open_editor(job);
    const auto cut = cut_hole_edit(editor, "H1");
    ASSERT_TRUE(cut.has_value()) << c.den_corners;
    // The edit answers with the id of the room that was cut, not that of the hole.
    EXPECT_EQ(*cut, "D1");
    EXPECT_EQ(editor.message, std::nullopt);
    EXPECT_EQ(after_of(editor), (After{1, "cut a hole in Den", 0, 2}));
    EXPECT_EQ(drawn_room_holes(editor, "D1").size(), c.den_holes);
    EXPECT_EQ(drawn_room_corners(editor, "D1")->size(), c.den_corners);
    EXPECT_FALSE(job::find_drawn_room(editor.job, "H1").has_value());
    EXPECT_FALSE(editor.job.starts.has_value());  // the hole's start and layout go with it
    EXPECT_FALSE(editor.job.layout.has_value());
    // One undo brings back the hole's room, its start and its layout entry along with Den's shape.
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, job);
  }
}

TEST(CutHoleEdit, Refusals) {
  job::Job job = open_job();
  job.drawn->push_back(recompute_fixtures::drawn_box("H1", "Away", "80'0", "0'0", "82'0", "-2'0"));
  // Reaches 2'0 past Den on all four sides, so cutting it out would leave no floor.
  job.drawn->push_back(
      recompute_fixtures::drawn_box("H2", "Big", "-2'0", "-38'0", "14'0", "-52'0"));
  job.drawn->push_back(
      recompute_fixtures::drawn_box("H3", "Same", "0'0", "-40'0", "12'0", "-50'0"));
  job.drawn->push_back(recompute_fixtures::drawn_box("H4", "Shut", "1'0", "-41'0", "2'0", "-42'0"));
  // H4 lies wholly inside Den and would cut a proper hole, so its lock is what refuses it.
  job.locked = std::vector<std::string>{"H4"};
  struct Case {
    const char* hole;
    RefusalCode want;
  };
  const Case cases[] = {
      {"Z9", RefusalCode::nothing_to_do},
      {"DS1", RefusalCode::nothing_to_do},
      {"H4", RefusalCode::locked},
      {"H1", RefusalCode::no_overlap},
      {"H2", RefusalCode::walls_would_cross},
      {"H3", RefusalCode::walls_would_cross},  // the same size: the room cut from is Den, and
                                               // nothing is left
  };
  for (const Case& c : cases) {
    // Opened afresh from the same job for each case, so no case sees what an earlier one did.
    PlanEditor editor = open_editor(job);
    EXPECT_EQ(cut_hole_edit(editor, c.hole), std::unexpected(c.want)) << c.hole;
    EXPECT_EQ(editor.job, job) << c.hole;
    EXPECT_TRUE(editor.undo_steps.empty()) << c.hole;
  }
}

}  // namespace
}  // namespace plyfold::plan::edit
