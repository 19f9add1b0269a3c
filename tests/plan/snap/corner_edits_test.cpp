/*
 * Checks edits to a ring of corners and the renumbering that has to follow them. The first half
 * gives a wall a typed length, recognises an upright box, puts a corner in the middle of a wall
 * and resizes a box. The second half changes a job in place after a corner is deleted or added or
 * the ring is flipped, with start corners and open walls updated by separate functions.
 * renumbering_job builds that job, and start_corners reads its corner numbers back in a fixed
 * order.
 */
#include "plan/snap/corner_edits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;
using Ring = std::vector<PlanPoint>;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

const Ring box12x10{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}};
// An L: 12'0 across the top, in at 6'0 and down to 10'0.
const Ring l_room{{0, 0}, {2304, 0}, {2304, 1152}, {1152, 1152}, {1152, 1920}, {0, 1920}};

TEST(WallLengthOutline, TheWallKeepsItsDirection) {
  struct Case {
    const char* name;
    Ring corners;
    std::uint64_t wall;
    units::Length length;
    // True moves the wall's second corner and false its first; the other one stays.
    bool far_end;
    std::optional<Ring> want;
  };
  // The length is spread over both axes in the wall's old proportion: (192, 384) is about 429.3
  // long, so 1920 scales it to 858.7 and 1717.3, rounded to 859 and 1717. In a box the
  // neighbouring corner moves too, which keeps the walls square; wall 3 ends at corner 0, so there
  // corners 0 and 1 move. An unusable wall or length, or a result out of range, gives nullopt and
  // not a clamped ring.
  const Case cases[] = {
      {"a 3-4-5 wall, far end",
       {{0, 0}, {576, 768}, {-500, 900}},
       0,
       1920,
       true,
       Ring{{0, 0}, {1152, 1536}, {-500, 900}}},
      {"each axis rounded to the nearest sixteenth",
       {{0, 0}, {192, 384}, {-500, 900}},
       0,
       1920,
       true,
       Ring{{0, 0}, {859, 1717}, {-500, 900}}},
      {"a 45-degree wall",
       {{0, 0}, {100, 100}, {-500, 900}},
       0,
       1920,
       true,
       Ring{{0, 0}, {1358, 1358}, {-500, 900}}},
      {"a 45-degree wall the other way, near end",
       {{100, -100}, {0, 0}, {-500, 900}},
       0,
       1920,
       false,
       Ring{{1358, -1358}, {0, 0}, {-500, 900}}},
      {"a box wall typed 10'0, far end: the box follows", box12x10, 0, 1920, true,
       Ring{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}}},
      {"a box wall typed 10'0, near end", box12x10, 0, 1920, false,
       Ring{{384, 0}, {2304, 0}, {2304, 1920}, {384, 1920}}},
      {"the last wall of a box", box12x10, 3, 1536, true,
       Ring{{0, 384}, {2304, 384}, {2304, 1920}, {0, 1920}}},
      {"an L: only the far corner moves", l_room, 0, 1920, true,
       Ring{{0, 0}, {1920, 0}, {2304, 1152}, {1152, 1152}, {1152, 1920}, {0, 1920}}},
      {"a length of 0", box12x10, 0, 0, true, std::nullopt},
      {"a negative length", box12x10, 0, -16, true, std::nullopt},
      {"a wall without length", {{0, 0}, {0, 0}, {0, 100}}, 0, 192, true, std::nullopt},
      {"a wall number past the corners", box12x10, 4, 192, true, std::nullopt},
      {"two corners", {{0, 0}, {100, 0}}, 0, 192, true, std::nullopt},
      {"a square past 128 bits", {{0, 0}, {3, 7}, {-5, 9}}, 0, kMax, true, std::nullopt},
      {"a corner past 64 bits", {{kMax - 10, 0}, {kMax, 0}, {0, 100}}, 0, 192, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall_length_outline(c.corners, c.wall, c.length, c.far_end), c.want);
  }
}

TEST(IsAxisBox, FourAlternatingWallsWithLength) {
  EXPECT_TRUE(is_axis_box(box12x10));
  // The first wall may be vertical; both turning senses count as a box.
  EXPECT_TRUE(is_axis_box(Ring{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  EXPECT_FALSE(is_axis_box(l_room));
  EXPECT_FALSE(is_axis_box(Ring{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_FALSE(is_axis_box(Ring{{0, 0}, {10, 0}, {10, 0}, {0, 10}}));
  EXPECT_FALSE(is_axis_box(Ring{{0, 0}, {10, 1}, {10, 10}, {0, 10}}));
  // Four corners on one line: horizontal walls one after another.
  EXPECT_FALSE(is_axis_box(Ring{{0, 0}, {5, 0}, {10, 0}, {20, 0}}));
}

TEST(InsertMidpointCorner, TheMiddleRoundedTowardZero) {
  // The middle of -3 and 0 is -1.5 and goes to -1, where rounding down would give -2.
  EXPECT_EQ(insert_midpoint_corner(Ring{{-3, 0}, {0, 0}, {0, 5}}, 0),
            (Ring{{-3, 0}, {-1, 0}, {0, 0}, {0, 5}}));
  EXPECT_EQ(insert_midpoint_corner(Ring{{3, 0}, {0, 0}, {0, 5}}, 0),
            (Ring{{3, 0}, {1, 0}, {0, 0}, {0, 5}}));
  // Wall 3 closes the ring, so its new corner goes at the end of the list and corners 0 to 3 keep
  // their numbers.
  EXPECT_EQ(insert_midpoint_corner(box12x10, 3),
            (Ring{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}, {0, 960}}));
  // A wall number past the end gives the ring back unchanged, where wall_length_outline gives
  // nullopt.
  EXPECT_EQ(insert_midpoint_corner(box12x10, 4), box12x10);
  EXPECT_EQ(insert_midpoint_corner(Ring{}, 0), Ring{});
  // kMax + (kMax - 1) is out of range, so the plain sum cannot be halved. The middle of two
  // neighbouring values goes to the one nearer zero, here the wall's far end, which leaves two
  // equal corners in the ring.
  EXPECT_EQ(insert_midpoint_corner(Ring{{kMax, kMin}, {kMax - 1, kMin + 1}, {0, 0}}, 0),
            (Ring{{kMax, kMin}, {kMax - 1, kMin + 1}, {kMax - 1, kMin + 1}, {0, 0}}));
  EXPECT_EQ(insert_midpoint_corner(Ring{{kMin, kMax}, {kMin + 1, kMax}, {0, 0}}, 0),
            (Ring{{kMin, kMax}, {kMin + 1, kMax}, {kMin + 1, kMax}, {0, 0}}));
}

TEST(ResizeBoxOutline, FromCornerZeroTowardCornerTwo) {
  struct Case {
    const char* name;
    Ring corners;
    units::Length width;
    units::Length length;
    std::optional<Ring> want;
  };
  // Corner 0 stays, and the sizes are laid off toward the side where corner 2 was: with corner 2
  // at smaller values, 100 - 200 = -100 and 50 - 80 = -30. A zero width is not refused, and its
  // ring is numbered as if the first wall were vertical, with corner 1 at (0, 80). Sums past the
  // range stop at kMax, unlike in wall_length_outline.
  const Case cases[] = {
      {"a box",
       {{0, 0}, {100, 0}, {100, 50}, {0, 50}},
       200,
       80,
       Ring{{0, 0}, {200, 0}, {200, 80}, {0, 80}}},
      {"corner 2 at smaller x and y",
       {{100, 50}, {0, 50}, {0, 0}, {100, 0}},
       200,
       80,
       Ring{{100, 50}, {-100, 50}, {-100, -30}, {100, -30}}},
      {"the other turning sense keeps its numbering",
       {{0, 0}, {0, 50}, {100, 50}, {100, 0}},
       200,
       80,
       Ring{{0, 0}, {0, 80}, {200, 80}, {200, 0}}},
      {"zero width: a flat ring of four",
       {{0, 0}, {100, 0}, {100, 50}, {0, 50}},
       0,
       80,
       Ring{{0, 0}, {0, 80}, {0, 80}, {0, 0}}},
      {"not a box", l_room, 200, 80, std::nullopt},
      {"the sums saturate",
       {{kMax - 10, 0}, {kMax, 0}, {kMax, 50}, {kMax - 10, 50}},
       100,
       80,
       Ring{{kMax - 10, 0}, {kMax, 0}, {kMax, 80}, {kMax - 10, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resize_box_outline(c.corners, c.width, c.length), c.want);
  }
}

// D1 and D2 both have a start at corner 4, so a test can see that only D1's number changes. D2's
// open wall names D1, but its number counts D2's own walls.
job::Job renumbering_job(std::vector<job::OpenWall> open) {
  job::Job job;
  job::DrawnRoom d1;
  d1.id = "D1";
  d1.open = std::move(open);
  job::DrawnRoom d2;
  d2.id = "D2";
  d2.open = std::vector<job::OpenWall>{{0, "D1"}};
  job.drawn = std::vector<job::DrawnRoom>{d1, d2};
  job.starts = std::vector<job::Start>{
      {"D1", 4, std::nullopt}, {"D2", 4, std::nullopt}, {"D1", 0, std::nullopt}};
  job::Merge merge;
  merge.id = "M1";
  merge.parts = {"D1", "D2"};
  // A merge holds a corner number of one of its parts, so it has to be renumbered along with the
  // starts.
  merge.start = job::MergeStart{"D1", 4};
  job.merges = std::vector<job::Merge>{merge};
  return job;
}

// Gives the starts in list order, then the first merge's start. The optionals are read without a
// check, so all of them must be set.
std::vector<std::uint64_t> start_corners(const job::Job& job) {
  std::vector<std::uint64_t> out;
  for (const job::Start& s : *job.starts) out.push_back(s.corner);
  out.push_back((*job.merges)[0].start->corner);
  return out;
}

using Open = std::optional<std::vector<job::OpenWall>>;

TEST(CornerRenumbering, DeletesAddsAndFlips) {
  // A five-corner room, corner 0 taken out.
  job::Job job = renumbering_job({{0, "D2"}, {2, "D2"}});
  // The last two arguments are the corner taken out and the number of corners left.
  corner_refs_after_corner_delete(job, "D1", 0, 4);
  open_walls_after_corner_delete(job, "D1", 0, 4);
  EXPECT_EQ(start_corners(job), (std::vector<std::uint64_t>{3, 4, 0, 3}));
  // Wall 0 began at the deleted corner, so it joins old wall 4, which is now number 3. Wall 2 just
  // moves down to 1.
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{3, "D2"}, {1, "D2"}}}));
  EXPECT_EQ((*job.drawn)[1].open, (Open{{{0, "D1"}}}));  // another room's list stays

  // The last corner (4 of five) taken out: a start on it wraps to 0.
  job = renumbering_job({{4, "D2"}});
  corner_refs_after_corner_delete(job, "D1", 4, 4);
  open_walls_after_corner_delete(job, "D1", 4, 4);
  EXPECT_EQ(start_corners(job), (std::vector<std::uint64_t>{0, 4, 0, 0}));
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{3, "D2"}}}));

  // Open walls to one room on both sides of the taken corner become one.
  job = renumbering_job({{1, "D2"}, {2, "D2"}, {2, "D3"}});
  open_walls_after_corner_delete(job, "D1", 2, 4);
  // Walls 1 and 2 join as wall 1. The D3 entry stays, since an entry repeats another only if both
  // wall and room are the same.
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{1, "D2"}, {1, "D3"}}}));

  // A corner put on wall 2: both halves stay open, later walls move up.
  job = renumbering_job({{2, "D2"}, {0, "D3"}, {3, "D2"}});
  corner_refs_after_corner_add(job, "D1", 3);
  // Starts need just the new corner's number, 3, but open walls also need the wall that was split,
  // 2.
  open_walls_after_corner_add(job, "D1", 2, 3);
  EXPECT_EQ(start_corners(job), (std::vector<std::uint64_t>{5, 4, 0, 5}));
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{2, "D2"}, {3, "D2"}, {0, "D3"}, {4, "D2"}}}));

  // A flip of four corners, and a second flip giving the numbers back.
  job = renumbering_job({{0, "D2"}, {1, "D3"}, {9, "D4"}});
  corner_refs_after_flip(job, "D1", 4);
  open_walls_after_flip(job, "D1", 4);
  EXPECT_EQ(start_corners(job), (std::vector<std::uint64_t>{0, 4, 0, 0}));
  // Wall w becomes 3 - w, and corner 1 becomes 3 while corner 0 stays. Numbers past the end are
  // brought into range: corner 4 counts as 0, and wall 9 counts as 1 and becomes 2.
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{3, "D2"}, {2, "D3"}, {2, "D4"}}}));
  job = renumbering_job({{0, "D2"}, {1, "D3"}});
  // The round trip needs a start within range: 4 would go to 0 and stay there.
  job.starts = std::vector<job::Start>{{"D1", 1, std::nullopt}};
  corner_refs_after_flip(job, "D1", 4);
  EXPECT_EQ((*job.starts)[0].corner, 3u);
  corner_refs_after_flip(job, "D1", 4);
  open_walls_after_flip(job, "D1", 4);
  open_walls_after_flip(job, "D1", 4);
  EXPECT_EQ((*job.starts)[0].corner, 1u);
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{0, "D2"}, {1, "D3"}}}));
}

TEST(CornerRenumbering, EdgesOfTheNumbers) {
  const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  job::Job job = renumbering_job({{top, "D2"}});
  job.starts = std::vector<job::Start>{{"D1", top, std::nullopt}};
  corner_refs_after_corner_add(job, "D1", 0);
  open_walls_after_corner_add(job, "D1", 0, 1);
  EXPECT_EQ((*job.starts)[0].corner, top);  // saturates
  EXPECT_EQ((*job.drawn)[0].open, (Open{{{top, "D2"}}}));
  // A ring without corners gives a count of 0, which cannot be divided by; the start goes to 0.
  corner_refs_after_flip(job, "D1", 0);
  EXPECT_EQ((*job.starts)[0].corner, 0u);
  // An empty list becomes absent; an id that is no drawn room changes nothing.
  job = renumbering_job({});
  open_walls_after_flip(job, "D1", 4);
  EXPECT_EQ((*job.drawn)[0].open, std::nullopt);
  const job::Job before = renumbering_job({{0, "D2"}});
  job = before;
  open_walls_after_corner_delete(job, "Nowhere", 0, 3);
  corner_refs_after_corner_delete(job, "Nowhere", 0, 3);
  EXPECT_EQ(job, before);
}

}  // namespace
}  // namespace plyfold::plan::snap
