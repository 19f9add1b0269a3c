#pragma once
// A carpeted room's floor cut into strips along a lay, and the strips cut
// into the pieces that come off the roll.
//
// Bands one usable width wide run across the lay, the first placed by the
// room's shift; a too-narrow band at either edge joins its neighbour where
// the floor there still fits the roll. Seams run where two strips have
// floor along their common border. A narrow strip with cut positions is cut
// across into pieces joined end to end with a butt seam at every cut, and a
// piece narrower than the narrowest piece cut gets a sliver note (a cut
// narrow strip once, as a whole).
//
// Plain functions of their inputs; nothing fails and every sum saturates.
// Any thread may call them on its own rooms. A memo, where one is taken,
// belongs to the caller's thread.
#include <cstdint>
#include <span>
#include <vector>

#include "layout/drafts/cut_shapes.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/nesting/records.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::layout {
inline namespace drafts {

// A stretch (from, to) along one line.
using Span = plan::Interval;

RoomStrips cut_room_into_strips(std::span<const Shape> shapes, std::uint8_t lay, Length shift,
                                Length usable_width, Length min_piece, SegmentMemo* memo = nullptr);

// Rebuilds the room's pieces and butt seams from its strips and narrow-strip
// records, and its sliver notes; other notes stay, after the slivers.
void cut_strips_into_pieces(LaidRoom& room, const LayoutRules& rules, SegmentMemo* memo = nullptr);

// The floor within [from, to] across the lay, along the whole room box and
// a sixteenth beyond: pieces of positive area by least along coordinate.
std::vector<Shape> floor_in_band(std::span<const Shape> shapes, std::uint8_t lay, Length from,
                                 Length to, const PlanBox& room_box, SegmentMemo* memo = nullptr);

// Whether every piece of floor within [from, to] is at most the usable
// width across; no floor at all fits.
bool band_fits_roll(std::span<const Shape> shapes, std::uint8_t lay, Length from, Length to,
                    const PlanBox& room_box, Length usable_width, SegmentMemo* memo = nullptr);

// The merged stretches of coordinate k (0 x, 1 y) covered by the shapes'
// edges that lie on the line where coordinate 1 - k is the position.
// Stretches that touch are joined.
std::vector<Span> edge_spans_on_line(std::span<const Shape> shapes, std::uint8_t k,
                                     Length position);

// Every positive overlap of a span of the first list with one of the
// second, first list outermost.
std::vector<Span> overlapping_spans(std::span<const Span> first, std::span<const Span> second);

// `3"` below a foot, else `1'0`: the narrowest piece to the nearest inch.
std::string sliver_width_text(Length min_piece);

// "<name> is a sliver: under <width> wide" at the piece's spot.
RoomNote sliver_note(Length min_piece, const LaidPiece& piece);

}  // namespace drafts
}  // namespace plyfold::layout
