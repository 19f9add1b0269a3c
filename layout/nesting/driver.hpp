#pragma once
// The nesting driver: every piece of a carpet's laid rooms that is cut from
// the roll packed into cuts across the roll, in lanes first fit or with the
// nesting core, trying a small fixed set of packing options and keeping the
// one that uses the least roll; the cuts come back in roll order with where
// each starts and how long it is.
//
// Keeps nothing between calls and changes nothing it is given. Runs on the
// calling thread; the nesting core's memo it fills is that thread's own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "layout/nesting/orders.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace nesting {

// One lane of the first-fit packing.
struct CutLane {
  std::vector<std::size_t> pieces;  // positions in the packed list
  std::vector<Length> across;
  Length used_width = 0;
  Length longest = 0;
  bool closed = false;  // holds a piece that keeps to itself

  friend bool operator==(const CutLane&, const CutLane&) = default;
};

// What a packing gives for one cut before it becomes a RollCut.
struct CutBlock {
  std::vector<std::size_t> pieces;  // positions in the packed list
  std::vector<Length> across;
  std::vector<Length> along;
  std::vector<std::uint8_t> nested;
  Length length = 0;

  friend bool operator==(const CutBlock&, const CutBlock&) = default;
};

// The pieces (length along the roll, width across) packed side by side
// into lanes, longest first (by_area: largest first, equal areas longest
// first), each into the first open lane it fits with the gap across, else
// a new one. A flagged piece gets a lane no later piece joins; flags past
// the list's end count as clear. Each lane is as long as its longest piece
// plus the gap along the roll.
std::vector<CutBlock> lanes_first_fit(std::span<const PieceSize> sizes,
                                      std::span<const std::uint8_t> keep_apart,
                                      const LayoutRules& rules, bool by_area);

// The cuts of every piece at least min_piece wide, in roll order.
std::vector<RollCut> nest_pieces(std::span<const LaidRoom> rooms, LayoutRules rules, bool try_core,
                                 bool stairs_option);

// The sum of the lengths of the cuts nest_pieces gives for the same
// arguments, saturating, without building the cuts.
Length nest_pieces_length(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option);

}  // namespace nesting
}  // namespace plyfold::layout
