#pragma once
// The nesting core: pieces to cut from the roll, the cuts they are nested
// into, the exact tests every placement rests on, the search for a free
// position in a cut (remembered per thread), the first-fit nesting of a list
// of pieces into cuts, and how long a strip each cut could still take.
//
// The frame of a cut: x across the roll from 0 at one edge of the usable
// width, y along it from 0 at the cut's start. A piece at (x, y) occupies
// [x, x + width] × [y, y + length]; pieces are never turned here. Positions
// found by the search are whole inches across, and whole inches (plain
// carpet) or whole repeats (patterned) along.
//
// Integer arithmetic only: sums saturate, products are exact. Nothing fails.
// Every call works on its own lists; the memo of free-position answers is
// the calling thread's own, so no call takes a lock.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace nesting {

// The roll values every nesting step works out afresh from the rules.
struct RollValues {
  Length usable = 16;     // U: usable width
  Length gap_across = 0;  // gx
  Length gap_along = 0;   // gy: none for patterned carpet
  Length repeat = 0;      // R: 0 for plain carpet

  friend bool operator==(const RollValues&, const RollValues&) = default;
};

RollValues roll_values(const LayoutRules& rules);

struct NestPiece {
  // Relative to the corner (0, 0) of the piece's rectangle; none for a
  // plain rectangle.
  std::optional<Shape> shape;
  Length length = 0;     // along the roll
  Length width = 0;      // across the roll
  bool own_cut = false;  // never set beside others; a cut it starts takes no more

  friend bool operator==(const NestPiece&, const NestPiece&) = default;
};

struct PlacedShape {
  Shape shape;  // what the piece occupies, in the cut's frame
  PlanBox bounds;

  friend bool operator==(const PlacedShape&, const PlacedShape&) = default;
};

struct NestCut {
  base::i128 area2 = 0;               // doubled area of the placed shapes
  std::vector<std::uint64_t> pieces;  // into the caller's pieces, as placed
  std::vector<PlanPoint> positions;
  std::vector<std::uint8_t> nested;  // 1: placed into free space by the search
  std::vector<PlacedShape> shapes;
  std::vector<std::pair<Length, Length>>
      refused;                           // (width, length) not found since the last change
  std::vector<std::uint64_t> signature;  // the placed geometry as words
  std::uint64_t signature_hash = 0;      // of the signature's words, kept as they are added
  Length length = 0;
  Length used_width = 0;  // greatest x + width of the pieces not nested
  bool own_cut = false;

  friend bool operator==(const NestCut&, const NestCut&) = default;
};

// Records the piece in the cut at the position. A nested piece occupies its
// whole rectangle and leaves the cut's length and used width alone; any
// other keeps its true outline, so later pieces can nest into what it
// leaves.
void add_to_cut(NestCut& cut, std::uint64_t index, const NestPiece& piece, PlanPoint position,
                bool nested);

// Calls f with the outline, then each hole, allocating nothing: the tests
// below run on the hot path of every nesting.
template <typename F>
void for_each_contour(const Shape& shape, F&& f) {
  f(std::span<const PlanPoint>(shape.outline));
  for (const geom::Ring& hole : shape.holes) f(std::span<const PlanPoint>(hole));
}

// Whether no placed shape reaches into the open rectangle (x0, y0)–(x1, y1):
// touching is allowed, and an empty or inverted rectangle is clear.
bool rect_clear_of_shapes(std::span<const PlacedShape> shapes, Length x0, Length y0, Length x1,
                          Length y1);

// Whether the point (x / 2, y / 2) lies inside the shape by the even-odd
// rule over all its contours.
bool inside_shape_doubled(const Shape& shape, base::i128 x, base::i128 y);

// The free-position memo of the calling thread. A lookup on a miss fills
// the thread's scratch key and leaves it for the store that must follow;
// a hit copies and allocates nothing. A full table starts afresh.
struct MemoAnswer {
  bool hit = false;
  std::optional<PlanPoint> position;  // the stored answer on a hit; none too
};
MemoAnswer nest_memo_get(const NestCut& cut, const NestPiece& piece, Length usable,
                         Length gap_across, Length gap_along, Length repeat);
void nest_memo_put(std::optional<PlanPoint> position);
// Drops the calling thread's entries and keeps the table's buckets.
void clear_nest_memo();
// For tests: with bypass on, the calling thread's searches neither read nor
// fill the memo.
void set_nest_memo_bypass(bool bypass);

// An axis-parallel edge of a placed shape as the search sees it: for a
// piece y with ylo < y < yhi it blocks x candidates [first, last).
struct RowBlock {
  Length ylo = 0;
  Length yhi = 0;
  std::size_t first = 0;
  std::size_t last = 0;

  friend bool operator==(const RowBlock&, const RowBlock&) = default;
};

// A slanted edge of a placed shape and the piece y range [lo, hi] it may
// block.
struct SlantedEdge {
  PlanPoint p;
  PlanPoint q;
  Length lo = 0;
  Length hi = 0;

  friend bool operator==(const SlantedEdge&, const SlantedEdge&) = default;
};

struct XSpan {
  Length lo = 0;
  Length hi = 0;

  friend bool operator==(const XSpan&, const XSpan&) = default;
};

// The x range of piece corners the slanted edge blocks within the row band
// (band_lo, band_hi): the edge clipped to the band, its x at both ends
// worked out exactly, [floor(lesser) - grown_width + 1, ceil(greater) + gap
// - 1]. None when the edge is outside the band or the range is empty.
// grown_width is the piece's width plus the gap across.
std::optional<XSpan> slant_blocked_span(PlanPoint p, PlanPoint q, Length band_lo, Length band_hi,
                                        Length gap_across, Length grown_width);

// 0, r, 2r, …, kr.
std::vector<Length> repeat_offsets(Length r, Length k);

// The piece y values at which the blocked set changes, unsorted: ylo + 1
// and yhi of every block, then hi + 1 of every slanted edge.
std::vector<Length> row_events(std::span<const RowBlock> blocks,
                               std::span<const SlantedEdge> slanted);

// The least y, then least x, at which the piece's rectangle grown by the
// gaps meets no placed shape of the cut, within [0, usable] × [0, cut
// length]; none when there is no such candidate. Only the piece's length
// and width are read. Answers come from and go to the thread's memo.
std::optional<PlanPoint> nest_at_positions(const NestCut& cut, const NestPiece& piece,
                                           Length usable, Length gap_across, Length gap_along,
                                           Length repeat);

// The pieces nested first fit, in area or length order, into cuts in the
// order they were started: beside the others at a cut's start, else into
// any cut's free room, else a new cut. Every piece ends in one cut.
std::vector<NestCut> nest_candidates(std::span<const NestPiece> pieces, const LayoutRules& rules,
                                     bool by_area);

// For each cut (not own_cut) of the length-order nesting: the longest whole
// number of steps c (under 2 counts as 1) of a strip b wide it could still
// take, descending, repeats dropped; empty when b is wider than the roll.
std::vector<Length> longest_fits_per_cut(std::span<const NestPiece> pieces,
                                         const LayoutRules& rules, Length b, Length c);

// Rounding to whole inches for the search: the least multiple of 16 not
// below v (2^63 - 16 where v + 15 would overflow), and the greatest not
// above it (the low four bits cleared, negative values too).
Length ceil16(Length v);
Length floor16(Length v);

}  // namespace nesting
}  // namespace plyfold::layout
