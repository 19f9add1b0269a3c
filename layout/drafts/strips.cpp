/*
 * Intersects a room's floor with bands to get strips, then cuts those strips into named pieces.
 * The second stage reads the strips, offsets and narrow-strip records held in the room, so these
 * must be set before it runs. Both stages find seams alike: they take the edges which the floor on
 * either side has on the shared line and keep the stretches where the two overlap.
 */
#include "layout/drafts/strips.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "layout/drafts/steps.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::saturating_add;
using base::saturating_sub;

std::vector<Shape> floor_in_band(std::span<const Shape> shapes, std::uint8_t lay, Length from,
                                 Length to, const PlanBox& room_box, SegmentMemo* memo) {
  if (memo) {
    if (auto known = memo->find(SegmentMemo::Step::band_floor, lay, from, to, room_box, shapes)) {
      return std::move(*known);
    }
  }
  // The rectangle overshoots the room by one unit at both ends, so only its sides at from and to
  // are meant to cut floor.
  const Length start = saturating_sub(along_min(room_box, lay), 1);
  const Length end = saturating_add(along_max(room_box, lay), 1);
  const PlanPoint corners[] = {point_by_lay(start, from, lay), point_by_lay(end, from, lay),
                               point_by_lay(end, to, lay), point_by_lay(start, to, lay)};
  const Shape rect = geom::shape_from_outline(corners);
  // A floor beyond the booleans' range gives no pieces rather than wrong ones.
  std::vector<Shape> pieces = geom::intersect_shapes(shapes, std::span<const Shape>(&rect, 1))
                                  .value_or(std::vector<Shape>{});
  std::erase_if(pieces, [](const Shape& s) { return geom::shape_area(s) <= 0; });
  plan::stable_sort_small(pieces, [lay](const Shape& a, const Shape& b) {
    return along_min(box_or_zero(a), lay) < along_min(box_or_zero(b), lay);
  });
  // The store is handed the result but no key, so it must follow the find above with no other
  // lookup on this memo in between.
  if (memo) memo->store(pieces);
  return pieces;
}

// Measures the floor inside the band, not the band: one 130 wide still fits a usable width of 100
// if its floor pieces are at most 100 across.
bool band_fits_roll(std::span<const Shape> shapes, std::uint8_t lay, Length from, Length to,
                    const PlanBox& room_box, Length usable_width, SegmentMemo* memo) {
  for (const Shape& piece : floor_in_band(shapes, lay, from, to, room_box, memo)) {
    if (across_extent(box_or_zero(piece), lay) > usable_width) return false;
  }
  return true;
}

std::vector<Span> edge_spans_on_line(std::span<const Shape> shapes, std::uint8_t k,
                                     Length position) {
  std::vector<Span> spans;
  for (const RingEdge& e : axis_edges_on_line(shapes, k, position)) {
    const Length a = k == 0 ? e.from.x : e.from.y;
    const Length b = k == 0 ? e.to.x : e.to.y;
    spans.emplace_back(std::min(a, b), std::max(a, b));
  }
  return plan::merge_touching_intervals(std::move(spans));
}

std::vector<Span> overlapping_spans(std::span<const Span> first, std::span<const Span> second) {
  std::vector<Span> out;
  for (const Span& a : first) {
    for (const Span& b : second) {
      const Span overlap{std::max(a.first, b.first), std::min(a.second, b.second)};
      // Spans that merely meet, such as (0, 10) and (10, 20), would give a seam of no length.
      if (overlap.first < overlap.second) out.push_back(overlap);
    }
  }
  return out;
}

// Settles the bands first and intersects the floor afterwards, so strips and seams follow the
// joined bands. With a box from 0 to 250, width 100 and shift 30, the first band starts at -70 and
// is clipped, giving 0-30, 30-130, 130-230 and 230-250.
RoomStrips cut_room_into_strips(std::span<const Shape> shapes, std::uint8_t lay, Length shift,
                                Length usable_width, Length min_piece, SegmentMemo* memo) {
  const Length w = usable_width < 2 ? 1 : usable_width;
  const PlanBox box = box_or_zero(shapes);
  const Length lo = across_min(box, lay);
  const Length hi = across_max(box, lay);
  const Length r = base::rem_euclid(shift, w);
  RoomStrips out;
  // The remainder is never negative, so shifts of -70 and 30 act alike at width 100. A zero
  // remainder starts at lo, since stepping back would add an empty band.
  for (Length s = r != 0 ? saturating_sub(saturating_add(lo, r), w) : lo; s < hi;) {
    const Length next = saturating_add(s, w);
    out.bands.push_back({std::max(s, lo), std::min(next, hi)});
    if (next == s) break;
    s = next;
  }
  auto& bands = out.bands;
  // A joined band may be wider than w, hence the test on its floor. In the example, with min_piece
  // 48, 0-30 joins its neighbour if the floor within 0-130 fits 100.
  if (bands.size() >= 2) {
    const Band first = bands[0];
    if (saturating_sub(first.to, first.from) < min_piece &&
        band_fits_roll(shapes, lay, first.from, bands[1].to, box, w, memo)) {
      bands[1].from = first.from;
      bands.erase(bands.begin());
    }
  }
  if (bands.size() >= 2) {
    const std::size_t n = bands.size();
    const Band last = bands[n - 1];
    if (saturating_sub(last.to, last.from) < min_piece &&
        band_fits_roll(shapes, lay, bands[n - 2].from, last.to, box, w, memo)) {
      bands[n - 2].to = last.to;
      bands.pop_back();
    }
  }

  // Floors are kept per band because out.strips is one flat list, where a band may have several
  // strips or none, and seams need both sides of a border.
  std::vector<std::vector<Shape>> floors;
  floors.reserve(bands.size());
  for (const Band& band : bands) {
    floors.push_back(floor_in_band(shapes, lay, band.from, band.to, box, memo));
    out.strips.insert(out.strips.end(), floors.back().begin(), floors.back().end());
  }
  for (std::size_t i = 1; i < bands.size(); ++i) {
    const Length c = bands[i].from;
    const auto a = edge_spans_on_line(floors[i - 1], lay == lay_along_y ? 1 : 0, c);
    const auto b = edge_spans_on_line(floors[i], lay == lay_along_y ? 1 : 0, c);
    for (const Span& s : overlapping_spans(a, b)) {
      if (lay == lay_along_y) {
        out.seams.push_back({c, s.first, c, s.second});
      } else {
        out.seams.push_back({s.first, c, s.second, c});
      }
    }
  }
  return out;
}

std::string sliver_width_text(Length min_piece) {
  // To the nearest whole inch on the magnitude, then the sign back; at
  // most 2^63, which only the negative side can hold.
  const std::uint64_t rounded = (base::magnitude(min_piece) + 8) & ~std::uint64_t{15};
  constexpr std::uint64_t most = std::uint64_t{1} << 63;
  Length r = 0;
  if (min_piece < 0) {
    r = rounded == most ? std::numeric_limits<Length>::min() : -static_cast<Length>(rounded);
  } else {
    r = rounded == most ? std::numeric_limits<Length>::max() - 15 : static_cast<Length>(rounded);
  }
  if (min_piece < 0 || r < 192) return std::to_string(r / 16) + "\"";
  return units::length_text(r);
}

namespace {

RoomNote sliver_note_with(const std::string& width_text, const LaidPiece& piece) {
  return {piece.spot, piece.name + " is a sliver: under " + width_text + " wide", note_sliver};
}

std::string piece_name(std::uint64_t room, std::uint64_t piece) {
  return std::to_string(room) + "." + std::to_string(piece);
}

}  // namespace

RoomNote sliver_note(Length min_piece, const LaidPiece& piece) {
  return sliver_note_with(sliver_width_text(min_piece), piece);
}

void cut_strips_into_pieces(LaidRoom& room, const LayoutRules& rules, SegmentMemo* memo) {
  const Length min_piece = rules.settings.min_piece;
  const std::string width_text = sliver_width_text(min_piece);
  const std::uint8_t lay = room.lay;
  // A strip's first piece keeps the strip's number and further pieces count on from here, so names
  // stay distinct. With three strips, the second cut in three, the list runs 1, 2, 4, 5, 3.
  std::uint64_t next = room.strips.size() + 1;
  std::vector<LaidPiece> pieces;
  std::vector<ButtSeam> butt_seams;
  std::vector<RoomNote> slivers;

  for (std::size_t i = 0; i < room.strips.size(); ++i) {
    const Shape& strip = room.strips[i];
    const std::uint64_t d = i + 1;
    const Length offset = i < room.strip_offsets.size() ? room.strip_offsets[i] : 0;
    const PlanBox box = box_or_zero(strip);
    const Length m = across_extent(box, lay);
    std::optional<std::size_t> record;
    // Records number strips from 1. The first usable record wins, and without one the strip stays
    // whole.
    for (std::size_t k = 0; k < room.narrow_strips.size(); ++k) {
      const NarrowStrip& n = room.narrow_strips[k];
      if (n.strip == d && n.pieces >= 2 && !n.cuts.empty()) {
        record = k;
        break;
      }
    }
    if (!record) {
      LaidPiece piece = laid_piece_from_shape(strip, piece_name(room.number, d), lay, rules,
                                              room.pattern_origin, offset);
      if (m < min_piece) slivers.push_back(sliver_note_with(width_text, piece));
      pieces.push_back(std::move(piece));
      continue;
    }
    const NarrowStrip& narrow = room.narrow_strips[*record];
    // The note carries the uncut strip's number and spot; the test on m below then keeps its
    // pieces from being noted again.
    if (m < min_piece) {
      const LaidPiece whole = laid_piece_from_shape(strip, piece_name(room.number, d), lay, rules,
                                                    room.pattern_origin, offset);
      slivers.push_back(sliver_note_with(width_text, whole));
    }
    // Cuts are relative to narrow.start and are not sorted here, so they must ascend for
    // neighbouring positions to bound a segment. The outer two lie one unit beyond the strip.
    std::vector<Length> positions;
    positions.reserve(narrow.cuts.size() + 2);
    positions.push_back(saturating_sub(along_min(box, lay), 1));
    for (const Length cut : narrow.cuts) positions.push_back(saturating_add(narrow.start, cut));
    positions.push_back(saturating_add(along_max(box, lay), 1));

    std::vector<std::vector<Shape>> segments;
    segments.reserve(positions.size() - 1);
    bool first = true;
    for (std::size_t j = 0; j + 1 < positions.size(); ++j) {
      // A segment without floor still takes its slot, because cut j is later matched with segments
      // j and j + 1.
      segments.push_back(
          fill_segment_pieces(positions[j], positions[j + 1], strip, box, lay, memo));
      for (const Shape& shape : segments.back()) {
        // A piece clears the flag, not a segment, so an empty first segment does not use up the
        // strip's number.
        const std::uint64_t number = first ? d : next++;
        first = false;
        LaidPiece piece = laid_piece_from_shape(shape, piece_name(room.number, number), lay, rules,
                                                room.pattern_origin, offset);
        if (piece.width < min_piece && m >= min_piece) {
          slivers.push_back(sliver_note_with(width_text, piece));
        }
        pieces.push_back(std::move(piece));
      }
    }
    // Butt seams run across the lay, so this is the opposite coordinate to that of the strip
    // seams.
    const std::uint8_t k = lay == lay_along_y ? 0 : 1;
    for (std::size_t j = 0; j < narrow.cuts.size(); ++j) {
      const Length p = saturating_add(narrow.start, narrow.cuts[j]);
      const auto a = edge_spans_on_line(segments[j], k, p);
      const auto b = edge_spans_on_line(segments[j + 1], k, p);
      for (const Span& s : overlapping_spans(a, b)) {
        if (lay == lay_along_y) {
          butt_seams.push_back({s.first, p, s.second, p, *record, j});
        } else {
          butt_seams.push_back({p, s.first, p, s.second, *record, j});
        }
      }
    }
  }

  room.pieces = std::move(pieces);
  room.butt_seams = std::move(butt_seams);
  // Old sliver notes are left behind, so rebuilding a room does not pile them up.
  for (RoomNote& note : room.notes) {
    if (note.kind != note_sliver) slivers.push_back(std::move(note));
  }
  room.notes = std::move(slivers);
}

}  // namespace drafts
}  // namespace plyfold::layout
