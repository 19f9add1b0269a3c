// The named passes of the merged-room rebuild, on small hand-made parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/merged_rooms.hpp"

namespace plyfold::plan {
namespace {

// Sets only what the passes under test read first; tests that need notes or wall segments add them
// afterwards.
PlanRoom part(std::string id, Ring outline) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = std::move(outline);
  return room;
}

TEST(NearestCorner, TheEarliestOfEquallyNearCornersWins) {
  const Ring corners{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const geom::PlanPoint target{50, 40};  // as near to corners 0 and 1
  // The search starts from a best corner found so far, here corner 0, and walks on from corner 1.
  // Both are 50² + 40² = 4100 away, and a tie does not replace the earlier one.
  const NearestCorner start{squared_distance(corners[0], target), 0};
  EXPECT_EQ(nearest_corner(corners, 1, corners.size(), target, start).index, 0u);
  const geom::PlanPoint lower{50, 60};  // corners 2 and 3 are nearer, equally
  const NearestCorner from_zero{squared_distance(corners[0], lower), 0};
  const NearestCorner best = nearest_corner(corners, 1, corners.size(), lower, from_zero);
  // Corner 0 is now 50² + 60² = 6100 away and corners 2 and 3 are 4100, so 2 takes over and 3 ties
  // with it.
  EXPECT_EQ(best.index, 2u);
  EXPECT_EQ(best.squared, squared_distance(corners[2], lower));
  // Only the range given is walked.
  EXPECT_EQ(nearest_corner(corners, 1, 2, lower, from_zero).index, 0u);
  // The end of 99 lies past the ring and is cut to its size. Corner 3 at 4100 then beats the
  // starting 6100.
  EXPECT_EQ(nearest_corner(corners, 3, 99, lower, from_zero).index, 3u);
}

TEST(NearestCorner, SquaredDistancesPastOneHundredAndTwentyEightBits) {
  const geom::PlanPoint far_a{INT64_MIN, INT64_MIN};
  const geom::PlanPoint far_b{INT64_MAX, INT64_MAX};
  // Each axis differs by 2^64 - 1, whose square just fits in 128 bits, but the sum of two such
  // squares does not.
  const SquaredDistance huge = squared_distance(far_a, far_b);
  EXPECT_TRUE(huge.past_128_bits);
  // The wrapped low bits of the larger sum are smaller than the one-axis square, so comparing them
  // without the overflow flag would give the wrong order.
  EXPECT_LT(squared_distance(far_a, {INT64_MAX, INT64_MIN}), huge);
  EXPECT_LT(squared_distance({0, 0}, {3, 4}), squared_distance({0, 0}, {4, 4}));
}

// A box and a lower, shorter box against its east wall: the corner
// (100, 100) is both parts'.
TEST(MergedCornerSources, FirstPartInOrderAndNoneForCornersTheUnionMade) {
  const PlanRoom a = part("A", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const PlanRoom b = part("B", {{100, 50}, {200, 50}, {200, 100}, {100, 100}});
  const PlanRoom* parts[] = {&a, &b};
  const std::vector<std::string> names{"A", "B"};
  // Each result holds the part's name, the corner's place in the merged ring and its place in the
  // part's own ring. Corner 3 here, (200, 50), is B's corner 1.
  const Ring merged{{0, 0}, {100, 0}, {100, 50}, {200, 50}, {200, 100}, {100, 100}, {0, 100}};
  const std::vector<CornerSource> got = merged_corner_sources(merged, 0, parts, names);
  // (100, 50) is B's own corner; (100, 100) both have: A, the first, names it.
  const std::vector<CornerSource> want{{"A", 0, 0}, {"A", 1, 1}, {"B", 2, 0}, {"B", 3, 1},
                                       {"B", 4, 2}, {"A", 5, 2}, {"A", 6, 3}};
  EXPECT_EQ(got, want);
  // The unmatched corner is left out without renumbering, so (100, 100) keeps its merged place 2.
  const Ring with_made{{0, 0}, {150, 0}, {100, 100}};  // (150, 0) is no part's
  EXPECT_EQ(merged_corner_sources(with_made, 0, parts, names),
            (std::vector<CornerSource>{{"A", 0, 0}, {"A", 2, 2}}));
  // The second argument is where the walk begins; places are still counted from the start of the
  // ring.
  EXPECT_EQ(merged_corner_sources(merged, 5, parts, names),
            (std::vector<CornerSource>{{"A", 5, 2}, {"A", 6, 3}}));
}

TEST(MergePasses, NotesSegmentsAndPartRooms) {
  PlanRoom a = part("LS1", {});
  a.assumption_texts = {"door width assumed", "closet depth assumed"};
  a.on_walls = {PointPair{{0, 0}, {10, 0}}};
  PlanRoom b = part("D2", {});
  b.assumption_texts = {"no start"};
  b.on_walls = {PointPair{{5, 5}, {6, 6}}, PointPair{{7, 7}, {8, 8}}};
  PlanRoom further = part("X", {});
  further.assumption_texts = {"extra"};
  const PlanRoom* parts[] = {&a, &b};
  // Notes keep the order of the parts and then their own, each with its part's id in front so its
  // origin stays readable. A null further room adds nothing.
  EXPECT_EQ(part_notes(parts, nullptr),
            (std::vector<std::string>{"LS1: door width assumed", "LS1: closet depth assumed",
                                      "D2: no start"}));
  EXPECT_EQ(part_notes(parts, &further).back(), "X: extra");
  const PointPair more{{9, 9}, {1, 1}};
  // One segment from the first part, two from the second and the extra one last make 4.
  const std::vector<PointPair> segments = part_wall_segments(parts, {&more, 1});
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[0], a.on_walls[0]);
  EXPECT_EQ(segments[2], b.on_walls[1]);
  EXPECT_EQ(segments[3], more);

  const std::vector<RoomRef> refs{{2, 3}, {0, 1}, {2, 0}, {1, 0}};
  // The first number of a reference is the group and the second the room. The answer follows the
  // order of the references and is not sorted.
  EXPECT_EQ(part_rooms_of_group(refs, 2), (std::vector<std::size_t>{3, 0}));
  EXPECT_TRUE(part_rooms_of_group(refs, 5).empty());
}

}  // namespace
}  // namespace plyfold::plan
