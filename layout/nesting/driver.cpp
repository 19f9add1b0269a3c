/*
 * Filters out the pieces too narrow to cut, packs the rest once per option and keeps the packing
 * with the smallest total length. Within an option the first-fit lanes compete with the nesting
 * core's cuts when the core is on. nest_pieces turns the winner into cuts laid end to end, while
 * nest_pieces_length walks the same options with lengths alone. Both must make the same choices,
 * ties included, or a measured length would differ from the cuts built later.
 */
#include "layout/nesting/driver.hpp"

#include <utility>

#include "base/arith.hpp"
#include "job/settings.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
inline namespace nesting {

using base::saturating_add;

std::vector<CutBlock> lanes_first_fit(std::span<const PieceSize> sizes,
                                      std::span<const std::uint8_t> keep_apart,
                                      const LayoutRules& rules, bool by_area) {
  const RollValues v = roll_values(rules);
  std::vector<CutLane> lanes;
  for (const std::size_t i : piece_order(sizes, by_area)) {
    const PieceSize size = sizes[i];
    const bool flagged = i < keep_apart.size() && keep_apart[i] != 0;
    bool placed = false;
    if (!flagged) {
      for (CutLane& lane : lanes) {
        if (lane.closed) continue;
        // With a lane used up to 60, a gap of 2 and a piece 40 wide, the piece starts at 62 and
        // ends at 102. It joins if the usable width is 102 or more, since ending exactly at the
        // edge is allowed.
        const Length across = saturating_add(lane.used_width, v.gap_across);
        const Length far = saturating_add(across, size.width);
        if (far > v.usable) continue;
        lane.pieces.push_back(i);
        lane.across.push_back(across);
        lane.used_width = far;
        if (size.length > lane.longest) lane.longest = size.length;
        placed = true;
        break;
      }
    }
    // The first piece of a lane starts at 0 with no gap and is not tested against the usable
    // width, so a piece wider than the roll still gets a lane.
    if (!placed) lanes.push_back({{i}, {0}, size.width, size.length, flagged});
  }
  std::vector<CutBlock> blocks;
  blocks.reserve(lanes.size());
  for (CutLane& lane : lanes) {
    CutBlock& block = blocks.emplace_back();
    // Sized before the piece list is moved out below, which would lose the count. The zeros mean
    // that each piece starts at the front of the cut and none is nested.
    block.along.assign(lane.pieces.size(), 0);
    block.nested.assign(lane.pieces.size(), 0);
    block.pieces = std::move(lane.pieces);
    block.across = std::move(lane.across);
    block.length = saturating_add(lane.longest, v.gap_along);
  }
  return blocks;
}

namespace {

// Where a packed piece came from: an index into the rooms given to the call and one into that
// room's pieces.
struct NestEntry {
  std::size_t room = 0;
  std::size_t piece = 0;
};

bool is_flight(const LaidRoom& room) { return room.lay_reason == reason_flight; }

Length blocks_length(const std::vector<CutBlock>& blocks) {
  Length sum = 0;
  for (const CutBlock& b : blocks) sum = saturating_add(sum, b.length);
  return sum;
}

std::vector<CutBlock> blocks_of_cuts(const std::vector<NestCut>& cuts, Length gap_along) {
  std::vector<CutBlock> blocks;
  blocks.reserve(cuts.size());
  for (const NestCut& cut : cuts) {
    CutBlock& block = blocks.emplace_back();
    for (std::size_t k = 0; k < cut.pieces.size(); ++k) {
      block.pieces.push_back(static_cast<std::size_t>(cut.pieces[k]));
      block.across.push_back(cut.positions[k].x);
      block.along.push_back(cut.positions[k].y);
    }
    block.nested = cut.nested;
    // The core's cut length leaves out the gap along the roll. Adding it here makes these blocks
    // comparable with the lanes, which already include it.
    block.length = saturating_add(cut.length, gap_along);
  }
  return blocks;
}

struct PackOption {
  // When false, each flight piece is flagged and gets a cut to itself; when true, flights are
  // packed like the other pieces.
  bool flights_mixed;
  bool by_area;
};

// What every packing option starts from: the pieces at least min_piece
// wide, their sizes, whether each is a flight's, the options to try and,
// for the nesting core, the pieces in the roll's frame.
struct PackInputs {
  // Entries, sizes and flight run in parallel, as does pieces when filled. An index into them is
  // the number the packings hand back.
  std::vector<NestEntry> entries;
  std::vector<PieceSize> sizes;
  std::vector<std::uint8_t> flight;
  std::vector<PackOption> options;
  std::vector<NestPiece> pieces;  // empty without the core
};

PackInputs pack_inputs(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                       bool stairs_option) {
  PackInputs in;
  bool any_flight = false;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    any_flight = any_flight || is_flight(rooms[r]);
    for (std::size_t p = 0; p < rooms[r].pieces.size(); ++p) {
      const LaidPiece& piece = rooms[r].pieces[p];
      // Skipping here shifts the later pieces, so a position in the lists is no longer the piece's
      // position in its room; entries keeps the way back.
      if (piece.width < rules.settings.min_piece) continue;
      in.entries.push_back({r, p});
      in.sizes.push_back({piece.cut_length, piece.width});
      in.flight.push_back(is_flight(rooms[r]) ? 1 : 0);
    }
  }
  // The two basic options keep flights apart and differ in packing order only. The mixed pair
  // joins them just when a flight exists and sharing is allowed, since without a flight it would
  // repeat the same packings.
  in.options = {{false, false}, {false, true}};
  if (stairs_option && !rooms.empty() && rules.settings.flight_share && any_flight) {
    in.options.push_back({true, false});
    in.options.push_back({true, true});
  }
  // The pieces in the roll's frame do not depend on the option; only
  // whether a flight keeps to its own cut does.
  if (try_core) {
    in.pieces.reserve(in.entries.size());
    for (std::size_t k = 0; k < in.entries.size(); ++k) {
      const LaidRoom& room = rooms[in.entries[k].room];
      const LaidPiece& piece = room.pieces[in.entries[k].piece];
      NestPiece& nest = in.pieces.emplace_back();
      // A flight goes in without its shape even if it has one, so add_to_cut treats it as a plain
      // rectangle.
      if (piece.shape && !is_flight(room)) {
        nest.shape = shape_to_layout_frame(*piece.shape, room.lay, {0, piece.pattern_offset});
      }
      nest.length = in.sizes[k].length;
      nest.width = in.sizes[k].width;
    }
  }
  return in;
}

// Writes an option's flags in both forms: the bytes the lane packing reads and own_cut on the
// core's pieces. Every flag is overwritten, so nothing is left over from the option before.
void set_flags(PackInputs& in, const PackOption& option, std::vector<std::uint8_t>& flags) {
  flags.assign(in.entries.size(), 0);
  for (std::size_t k = 0; k < in.entries.size(); ++k) {
    flags[k] = !option.flights_mixed && in.flight[k] != 0 ? 1 : 0;
  }
  for (std::size_t k = 0; k < in.pieces.size(); ++k) in.pieces[k].own_cut = flags[k] != 0;
}

// The lanes' lengths of lanes_first_fit's packing, in lane order, without
// the lanes' piece lists.
std::vector<Length> lane_lengths(std::span<const PieceSize> sizes,
                                 std::span<const std::uint8_t> keep_apart, const RollValues& v,
                                 bool by_area) {
  // Holds just the numbers the fit test needs. The loop below must stay in step with
  // lanes_first_fit in order, gap and comparison, or the two would form different lanes.
  struct Lane {
    Length used_width;
    Length longest;
    bool closed;
  };
  std::vector<Lane> lanes;
  for (const std::size_t i : piece_order(sizes, by_area)) {
    const PieceSize size = sizes[i];
    const bool flagged = i < keep_apart.size() && keep_apart[i] != 0;
    bool placed = false;
    if (!flagged) {
      for (Lane& lane : lanes) {
        if (lane.closed) continue;
        const Length far =
            saturating_add(saturating_add(lane.used_width, v.gap_across), size.width);
        if (far > v.usable) continue;
        lane.used_width = far;
        if (size.length > lane.longest) lane.longest = size.length;
        placed = true;
        break;
      }
    }
    if (!placed) lanes.push_back({size.width, size.length, flagged});
  }
  std::vector<Length> out;
  out.reserve(lanes.size());
  for (const Lane& lane : lanes) out.push_back(saturating_add(lane.longest, v.gap_along));
  return out;
}

Length sum_of(const std::vector<Length>& lengths) {
  Length sum = 0;
  for (const Length l : lengths) sum = saturating_add(sum, l);
  return sum;
}

// Used on the winner's cuts one at a time, after the choice; the options themselves are compared
// on lengths that have not been through this step.
Length cut_length_of(const LayoutRules& rules, Length block_length) {
  return rules.length_repeat <= 0 ? job::round_up_to_step(rules.settings, block_length)
                                  : block_length;
}

}  // namespace

std::vector<RollCut> nest_pieces(std::span<const LaidRoom> rooms, LayoutRules rules, bool try_core,
                                 bool stairs_option) {
  count_layout_event(LayoutCounter::nest_pieces_calls);
  const RollValues v = roll_values(rules);
  PackInputs in = pack_inputs(rooms, rules, try_core, stairs_option);

  std::vector<CutBlock> best;
  Length best_sum = 0;
  std::vector<std::uint8_t> flags;
  for (std::size_t o = 0; o < in.options.size(); ++o) {
    const PackOption& option = in.options[o];
    set_flags(in, option, flags);
    std::vector<CutBlock> blocks = lanes_first_fit(in.sizes, flags, rules, option.by_area);
    Length sum = blocks_length(blocks);
    if (try_core) {
      std::vector<CutBlock> core =
          blocks_of_cuts(nest_candidates(in.pieces, rules, option.by_area), v.gap_along);
      const Length core_sum = blocks_length(core);
      // Strictly shorter, so on a tie the plain lanes stay.
      if (core_sum < sum) {
        blocks = std::move(core);
        sum = core_sum;
      }
    }
    // The first option is taken whatever its length, because best_sum's starting zero is not a
    // real result. After that a tie keeps the earlier option: sums of 300, 280, 280 and 290 choose
    // the second.
    if (o == 0 || sum < best_sum) {
      best = std::move(blocks);
      best_sum = sum;
    }
  }

  std::vector<RollCut> cuts;
  cuts.reserve(best.size());
  Length start = 0;
  for (const CutBlock& block : best) {
    RollCut& cut = cuts.emplace_back();
    for (const std::size_t k : block.pieces) {
      // Turns a position in the filtered lists back into the room and piece indexes the caller
      // knows.
      cut.pieces.emplace_back(in.entries[k].room, in.entries[k].piece);
    }
    cut.across = block.across;
    cut.along = block.along;
    cut.nested = block.nested;
    cut.length = cut_length_of(rules, block.length);
    // Each cut starts where the one before ends, since the gap along is already in the lengths.
    // Cuts of 120 and 96 start at 0 and 120, and a third would start at 216.
    cut.start = start;
    start = saturating_add(start, cut.length);
  }
  return cuts;
}

Length nest_pieces_length(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option) {
  // Shares nest_pieces' counter, so that figure covers measurements as well as cuts really built.
  count_layout_event(LayoutCounter::nest_pieces_calls);
  const RollValues v = roll_values(rules);
  PackInputs in = pack_inputs(rooms, rules, try_core, stairs_option);

  std::vector<Length> best;
  Length best_sum = 0;
  std::vector<std::uint8_t> flags;
  for (std::size_t o = 0; o < in.options.size(); ++o) {
    const PackOption& option = in.options[o];
    set_flags(in, option, flags);
    std::vector<Length> lengths = lane_lengths(in.sizes, flags, v, option.by_area);
    Length sum = sum_of(lengths);
    if (try_core) {
      std::vector<Length> core;
      for (const NestCut& cut : nest_candidates(in.pieces, rules, option.by_area)) {
        // Adds the gap just as blocks_of_cuts does, which keeps both functions' core sums equal.
        core.push_back(saturating_add(cut.length, v.gap_along));
      }
      const Length core_sum = sum_of(core);
      if (core_sum < sum) {
        lengths = std::move(core);
        sum = core_sum;
      }
    }
    if (o == 0 || sum < best_sum) {
      best = std::move(lengths);
      best_sum = sum;
    }
  }
  Length total = 0;
  // Each length is adjusted before it is added, as nest_pieces does cut by cut; adjusting the
  // finished sum instead could give a different total.
  for (const Length l : best) total = saturating_add(total, cut_length_of(rules, l));
  return total;
}

}  // namespace nesting
}  // namespace plyfold::layout
