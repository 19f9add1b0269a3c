/*
 * Packs the rooms' pieces into cuts across the roll and lays the cuts end to end. The pieces are
 * gathered into one list, and lanes, blocks and nested cuts refer to them by index in that list
 * until the end, when indices become room and piece again. Several options are packed, each by
 * first fit and, if asked, by the nesting core, and the least total length is kept.
 */
#include "layout/driver.hpp"

#include <utility>

#include "base/arith.hpp"
#include "job/settings.hpp"
#include "layout/counters.hpp"
#include "layout/nest.hpp"

namespace plyfold::layout {

using base::saturating_add;

// Puts each piece in the first open lane with width left for it and the gap, or starts a new lane.
// With usable width 192 and gap 2, widths 100 and 80 share a lane, ending at 182; a following 30
// would reach 214 and opens another.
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
    // A new lane's first piece is not checked against the usable width, so an overwide piece still
    // gets a lane. A flagged piece closes its lane at once.
    if (!placed) lanes.push_back({{i}, {0}, size.width, size.length, flagged});
  }
  std::vector<CutBlock> blocks;
  blocks.reserve(lanes.size());
  for (CutLane& lane : lanes) {
    CutBlock& block = blocks.emplace_back();
    // These sizes must be read before the piece list is moved out below.
    block.along.assign(lane.pieces.size(), 0);
    block.nested.assign(lane.pieces.size(), 0);
    block.pieces = std::move(lane.pieces);
    block.across = std::move(lane.across);
    block.length = saturating_add(lane.longest, v.gap_along);
  }
  return blocks;
}

namespace {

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

// Brings the core's cuts into the lanes' form, with the same gap added to each length, so the two
// sums can be compared.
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
    block.length = saturating_add(cut.length, gap_along);
  }
  return blocks;
}

}  // namespace

std::vector<RollCut> nest_pieces(std::span<const LaidRoom> rooms, LayoutRules rules, bool try_core,
                                 bool stairs_option) {
  count_layout_event(LayoutCounter::nest_pieces_calls);
  const RollValues v = roll_values(rules);
  std::vector<NestEntry> entries;
  std::vector<PieceSize> sizes;
  bool any_flight = false;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    any_flight = any_flight || is_flight(rooms[r]);
    for (std::size_t p = 0; p < rooms[r].pieces.size(); ++p) {
      const LaidPiece& piece = rooms[r].pieces[p];
      // Pieces under the narrowest width get no place on the roll. Skipping both pushes keeps
      // entries and sizes in step.
      if (piece.width < rules.settings.min_piece) continue;
      entries.push_back({r, p});
      sizes.push_back({piece.cut_length, piece.width});
    }
  }

  struct Option {
    bool flights_mixed;
    bool by_area;
  };
  // Earlier options win ties, so mixing flights with other pieces must make the roll strictly
  // shorter to be chosen.
  std::vector<Option> options{{false, false}, {false, true}};
  if (stairs_option && !rooms.empty() && rules.settings.flight_share && any_flight) {
    options.push_back({true, false});
    options.push_back({true, true});
  }

  // The shapes in the roll's frame do not depend on the option.
  std::vector<std::optional<Shape>> frame_shapes;
  if (try_core) {
    frame_shapes.reserve(entries.size());
    for (const NestEntry& e : entries) {
      const LaidRoom& room = rooms[e.room];
      const LaidPiece& piece = room.pieces[e.piece];
      // An empty slot keeps the indices matched to entries; such a piece goes to the core with its
      // length and width alone.
      if (!piece.shape || is_flight(room)) {
        frame_shapes.emplace_back();
      } else {
        frame_shapes.push_back(
            shape_to_layout_frame(*piece.shape, room.lay, {0, piece.pattern_offset}));
      }
    }
  }

  std::vector<CutBlock> best;
  Length best_sum = 0;
  for (std::size_t o = 0; o < options.size(); ++o) {
    const Option& option = options[o];
    std::vector<std::uint8_t> flags(entries.size(), 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      flags[k] = !option.flights_mixed && is_flight(rooms[entries[k].room]) ? 1 : 0;
    }
    std::vector<CutBlock> blocks = lanes_first_fit(sizes, flags, rules, option.by_area);
    Length sum = blocks_length(blocks);
    if (try_core) {
      std::vector<NestPiece> pieces;
      pieces.reserve(entries.size());
      for (std::size_t k = 0; k < entries.size(); ++k) {
        pieces.push_back({frame_shapes[k], sizes[k].length, sizes[k].width, flags[k] != 0});
      }
      std::vector<CutBlock> core =
          blocks_of_cuts(nest_candidates(pieces, rules, option.by_area), v.gap_along);
      const Length core_sum = blocks_length(core);
      // On equal sums the first-fit lanes stay. The blocks and their sum must change together.
      if (core_sum < sum) {
        blocks = std::move(core);
        sum = core_sum;
      }
    }
    // The first option is taken outright, because best_sum starts at 0 and no sum would fall below
    // it.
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
      cut.pieces.emplace_back(entries[k].room, entries[k].piece);
    }
    cut.across = block.across;
    cut.along = block.along;
    cut.nested = block.nested;
    // Rounding applies only without a length repeat and comes after the options were compared. The
    // next start uses the rounded length, so cuts neither overlap nor leave a space.
    cut.length = rules.length_repeat <= 0 ? job::round_up_to_step(rules.settings, block.length)
                                          : block.length;
    cut.start = start;
    start = saturating_add(start, cut.length);
  }
  return cuts;
}

}  // namespace plyfold::layout
