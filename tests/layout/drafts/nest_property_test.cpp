// Properties of the nesting over seeded piece lists: every piece in exactly
// one cut, nested pieces inside their cut, no two occupied shapes of a cut
// overlapping, and the memo never changing an answer.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geom/boolean.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// mt19937 yields the same numbers everywhere, but the distributions may map them differently in
// another standard library, so a trial number names the same list only under the same one.
constexpr std::uint32_t nest_seed = 20'240'611;

struct Trial {
  LayoutRules rules;
  std::vector<LaidRoom> rooms;
};

// Rooms of strip pieces, rectangles and L shapes, laid either way; every
// piece fits the usable width.
Trial make_trial(std::mt19937& rng) {
  Trial t;
  t.rules = plain_rules();
  std::uniform_int_distribution<int> coin(0, 1);
  if (coin(rng)) {
    t.rules.gap_in_force = true;
    t.rules.settings.gap_size = 48;
  }
  // A repeat from 96 to 576, always a multiple of 16, which may come together with the gap.
  if (coin(rng)) t.rules.length_repeat = 16 * std::uniform_int_distribution<int>(6, 36)(rng);
  const int pieces = std::uniform_int_distribution<int>(1, 150)(rng);
  const Length usable = usable_roll_width(t.rules);
  std::uniform_int_distribution<Length> across(3, usable / 16);
  std::uniform_int_distribution<Length> along(6, 300);
  std::vector<LaidPiece> list;
  for (int i = 0; i < pieces; ++i) {
    const std::uint8_t lay = static_cast<std::uint8_t>(coin(rng));
    // The extra 5 takes some widths off the grid of 16, so that snapped positions and real edges
    // differ.
    const Length w = across(rng) * 16 + (coin(rng) ? 5 : 0);
    const Length l = along(rng) * 16;
    const Length x0 = std::uniform_int_distribution<Length>(-500, 500)(rng);
    const Length y0 = std::uniform_int_distribution<Length>(-500, 500)(rng);
    // Needed at the top of the range: 141 × 16 + 5 = 2261 exceeds the usable 2256.
    const Length width = std::min(w, usable);
    // In the plan's frame: along is x for lay 0, y for lay 1.
    const Length dx = lay == lay_along_y ? width : l;
    const Length dy = lay == lay_along_y ? l : width;
    const Shape shape = coin(rng) ? rect(x0, y0, x0 + dx, y0 + dy) : l_shape(x0, y0, dx, dy);
    LaidPiece piece =
        laid_piece_from_shape(shape, "1." + std::to_string(i + 1), lay, t.rules, 0, 0);
    // One room for each piece, because the lay belongs to the room.
    LaidRoom room = strip_room(static_cast<std::uint64_t>(i + 1), {piece}, lay);
    t.rooms.push_back(std::move(room));
  }
  return t;
}

// Flattens the rooms into the list nest_candidates takes, in the layout frame. The order matters,
// as cut.pieces holds indices into it. Every piece must have a shape, which make_trial sees to.
std::vector<NestPiece> nest_list(const Trial& t) {
  std::vector<NestPiece> out;
  for (const LaidRoom& room : t.rooms) {
    for (const LaidPiece& piece : room.pieces) {
      out.push_back({shape_to_layout_frame(*piece.shape, room.lay, {0, piece.pattern_offset}),
                     piece.cut_length, piece.width, false});
    }
  }
  return out;
}

class NestProperty : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_nest_memo();
    set_nest_memo_bypass(false);
  }
  void TearDown() override { set_nest_memo_bypass(false); }
};

TEST_F(NestProperty, EveryPieceOnceInsideItsCutWithoutOverlap) {
  std::mt19937 rng(nest_seed);
  // Counted over all trials, so that the checks on nested pieces cannot pass merely by never
  // running.
  std::size_t nested_pieces = 0;
  for (int trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE(::testing::Message() << "seed " << nest_seed << ", trial " << trial);
    const Trial t = make_trial(rng);
    const std::vector<NestPiece> pieces = nest_list(t);
    const RollValues v = roll_values(t.rules);
    for (const bool by_area : {false, true}) {
      const auto cuts = nest_candidates(pieces, t.rules, by_area);
      std::vector<int> seen(pieces.size(), 0);
      for (const NestCut& cut : cuts) {
        for (std::size_t k = 0; k < cut.pieces.size(); ++k) {
          // Counted before the skip below, so that pieces not nested are checked for loss and
          // doubling too.
          ++seen[cut.pieces[k]];
          if (cut.nested[k] == 0) continue;
          ++nested_pieces;
          const NestPiece& p = pieces[cut.pieces[k]];
          const PlanPoint at = cut.positions[k];
          EXPECT_GE(at.x, 0);
          EXPECT_GE(at.y, 0);
          EXPECT_LE(at.x + p.width, v.usable);
          // A nested piece does not lengthen its cut, so it has to end within the length the
          // others set.
          EXPECT_LE(at.y + p.length, cut.length);
          EXPECT_EQ(at.x % 16, 0);
          // With a repeat, a start on the grid of 16 is not enough: it must be a whole number of
          // repeats along the roll.
          if (v.repeat > 0) {
            EXPECT_EQ(at.y % v.repeat, 0);
          } else {
            EXPECT_EQ(at.y % 16, 0);
          }
        }
        // Takes each pair once. Nested pieces are stored as full rectangles, so a nested L has to
        // keep its whole box clear. Touching edges are allowed, as their common area is 0.
        for (std::size_t a = 0; a < cut.shapes.size(); ++a) {
          for (std::size_t b = a + 1; b < cut.shapes.size(); ++b) {
            const auto both = geom::intersect_shapes(std::span(&cut.shapes[a].shape, 1),
                                                     std::span(&cut.shapes[b].shape, 1))
                                  .value();
            base::i128 area = 0;
            for (const Shape& s : both) area += geom::shape_area(s);
            EXPECT_EQ(area, 0) << "pieces " << cut.pieces[a] << " and " << cut.pieces[b];
          }
        }
      }
      for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "piece " << i;
    }
  }
  // The lists are such that the search does place pieces.
  EXPECT_GT(nested_pieces, 0U);
}

TEST_F(NestProperty, TheMemoNeverChangesTheCuts) {
  std::mt19937 rng(nest_seed + 1);
  for (int trial = 0; trial < 16; ++trial) {
    SCOPED_TRACE(::testing::Message() << "seed " << nest_seed + 1 << ", trial " << trial);
    const Trial t = make_trial(rng);
    // Each trial starts cold: the first nesting fills the table, the second can answer from it,
    // and the third works without it.
    clear_nest_memo();
    const auto with_memo = nest_pieces(t.rooms, t.rules, true, false);
    const auto again = nest_pieces(t.rooms, t.rules, true, false);
    set_nest_memo_bypass(true);
    const auto without = nest_pieces(t.rooms, t.rules, true, false);
    // Turned off again before the next trial, which has to fill the table anew.
    set_nest_memo_bypass(false);
    EXPECT_EQ(with_memo, without);
    EXPECT_EQ(again, without);
  }
}

}  // namespace
}  // namespace plyfold::layout
