#pragma once
// The offsets the canvas tries, nearest first, when it puts a label or a
// small box beside a point without covering the boxes already there: every
// (6i, 6j) with i and j from -26 to 26 whose length is at most 160 points,
// 2,233 of them, ordered by x² + y² with ties kept in the order they were
// made (i ascending, then j ascending). (0, 0) comes first, so a box that
// fits where it was asked for stays there.
//
// The table is built on first use under a once-only guard and never
// changes afterwards, so any thread may read it without a lock.
#include <span>

namespace plyfold::app::canvas {
inline namespace painters {

// One offset from the point, in points.
struct FreeSpot {
  float x = 0;
  float y = 0;
  friend bool operator==(const FreeSpot&, const FreeSpot&) = default;
};

// The whole table; every call gives the same one.
std::span<const FreeSpot> free_spot_offsets();

}  // namespace painters
}  // namespace plyfold::app::canvas
