/*
 * Colours carpet pieces room by room so that touching ones can be told apart. Each room's cut
 * shapes get lists of candidate shades, made with the pieces already placed in earlier rooms at
 * hand, and a bounded backtracking search picks from them, with a first-fit pass as the fallback.
 * Rooms must go in order, because each adds its pieces to the list the next one is given.
 */
#include "report/pdf/pages/seam_shades.hpp"

#include <algorithm>

#include "geom/fill.hpp"
#include "report/content_rows.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

constexpr std::uint64_t shades = 3;

// The shades of the room's pieces: backtracking over the candidates so no
// two touching pieces share one; none when the search gives up.
std::optional<std::vector<std::uint64_t>> searched_shades(
    const std::vector<std::vector<std::uint64_t>>& candidates,
    const std::vector<std::vector<std::size_t>>& neighbours) {
  const std::size_t n = candidates.size();
  std::vector<std::uint64_t> shade(n, 0);
  std::vector<std::size_t> next(n, 0);
  std::size_t i = 0;
  std::uint64_t steps = 0;
  while (i < n && steps < shade_search_steps) {
    ++steps;
    bool found = false;
    while (next[i] < candidates[i].size()) {
      // The cursor is kept when a later piece steps back here, so the search resumes at the next
      // candidate. With touching pieces listing {0, 1} and {0}, piece 0 takes 0, piece 1 fails,
      // piece 0 takes 1 and piece 1 takes 0, in four steps.
      const std::uint64_t s = candidates[i][next[i]++];
      if (std::ranges::none_of(neighbours[i], [&](std::size_t j) { return shade[j] == s; })) {
        shade[i] = s;
        found = true;
        break;
      }
    }
    if (found) {
      ++i;
      continue;
    }
    next[i] = 0;
    if (i == 0) break;
    --i;
  }
  if (i < n) return std::nullopt;
  return shade;
}

std::vector<std::uint64_t> greedy_shades(const std::vector<std::vector<std::uint64_t>>& candidates,
                                         const std::vector<std::vector<std::size_t>>& neighbours) {
  std::vector<std::uint64_t> shade(candidates.size(), 0);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const auto free = std::ranges::find_if(candidates[i], [&](std::uint64_t s) {
      return std::ranges::none_of(neighbours[i], [&](std::size_t j) { return shade[j] == s; });
    });
    // When every candidate is taken the first is used although a neighbour has it, so each list
    // must hold at least one shade.
    shade[i] = free != candidates[i].end() ? *free : candidates[i].front();
  }
  return shade;
}

}  // namespace

std::vector<PieceFill> seam_page_piece_fills(const SeamInputs& layout) {
  std::vector<PieceFill> out;
  std::vector<PlacedSlot> earlier;
  std::uint64_t base = 0;
  for (const SeamRoomView& room : layout.rooms) {
    if (!room.present) continue;
    std::vector<geom::Shape> pieces;
    for (const SeamCutView& cut : room.cuts) {
      if (cut.shape) pieces.push_back(*cut.shape);
    }
    if (pieces.empty()) continue;
    const auto candidates = slot_candidates(pieces, 0, earlier, shades, base);
    const auto neighbours = overlapping_earlier_lists(pieces, 0, pieces.size());
    // The argument of value_or is worked out either way, so the greedy pass runs for solved rooms
    // too.
    const std::vector<std::uint64_t> shade =
        searched_shades(candidates, neighbours).value_or(greedy_shades(candidates, neighbours));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (geom::Ring& ring : geom::shape_fill_pieces(pieces[i])) {
        out.push_back(PieceFill{std::move(ring), static_cast<std::uint8_t>(shade[i])});
      }
      earlier.push_back(PlacedSlot{pieces[i], shade[i]});
    }
    // Keeps base equal to the number of entries in earlier.
    base += pieces.size();
  }
  return out;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
