/*
 * Labels the pieces of a laid carpet on the floor plan. draw_seams makes two passes: the first
 * offers each piece a list of label candidates, best first, and place_measured takes one that fits
 * inside the piece; the second puts the pieces that failed outside, at the smallest sizes, joined
 * by a leader. Accepted label boxes go into one occupied list that later tries must avoid, so the
 * order of rooms and pieces decides who gets the space. add_seam_dimensions runs last because it
 * fits its texts around that list. Most of the remaining code makes the fit tests exact and cheap,
 * since a label may try hundreds of spots.
 */
#include "report/seams.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/boolean.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/model/transforms.hpp"
#include "report/seam_dimensions.hpp"

namespace plyfold::report {

namespace {

using geom::PlanBox;
using geom::PlanPoint;
using plan::draw::LabelItem;
using plan::draw::TextStyle;

constexpr std::int64_t name_percents[] = {100, 90, 80, 70};
constexpr std::uint8_t style_mark = 0;
constexpr std::uint8_t style_room_name = 1;
constexpr std::uint8_t style_small = 3;

LabelLine line_of(std::string text, std::int64_t size, std::uint8_t style, bool digits) {
  return LabelLine{std::move(text), TextStyle{size, static_cast<std::uint8_t>(digits), 0, style}};
}

// The percentage is handed to the size rule together with the scale, rather than applied to a
// finished size.
std::int64_t at_percent(const SeamDrawParams& p, const plan::draw::SizeRule& rule,
                        std::int64_t percent) {
  return plan::draw::size_at_scale_percent(rule, p.num, p.den, percent);
}

LabelLine name_line(const SeamDrawParams& p, const std::string& name, std::int64_t percent) {
  return line_of(name, at_percent(p, p.sizes.name, percent), style_room_name, false);
}

LabelLine size_line(const SeamDrawParams& p, const std::string& size, std::int64_t percent) {
  return line_of(size, at_percent(p, p.sizes.size, percent), style_mark, true);
}

LabelLine figure_line(const std::string& figure, std::int64_t size) {
  return line_of(figure, size, style_mark, true);
}

units::Length scaled(const SeamDrawParams& p, std::int64_t v) {
  return plan::draw::scale_round_up(p.num, p.den, v);
}

geom::Shape box_shape(const PlanBox& b) {
  return geom::shape_from_outline(std::vector<PlanPoint>{
      {b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.max_x, b.max_y}, {b.min_x, b.max_y}});
}

bool box_empty(const PlanBox& b) { return b.min_x >= b.max_x || b.min_y >= b.max_y; }

// Beyond this size the doubled coordinates and their cross products below
// could overflow; such boxes go to the clipping library.
constexpr std::int64_t exact_limit = std::int64_t{1} << 60;

// With both coordinates inside this open range, doubling and taking differences stays far within
// 128 bits.
bool within_limit(PlanPoint p) {
  return p.x > -exact_limit && p.x < exact_limit && p.y > -exact_limit && p.y < exact_limit;
}

// The winding number of the shape's rings (outline and holes, as they
// turn) around the point (x2 / 2, y2 / 2), which lies on no edge.
int winding_at(const geom::Shape& shape, base::i128 x2, base::i128 y2) {
  int w = 0;
  for (const auto ring : geom::shape_contours(shape)) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[(i + 1) % ring.size()];
      const base::i128 ay = 2 * static_cast<base::i128>(a.y);
      const base::i128 by = 2 * static_cast<base::i128>(b.y);
      // An edge counts only if it has one end at or below the height and the other above it. Level
      // edges therefore drop out, and a corner shared by two edges is not counted twice.
      if ((ay <= y2) == (by <= y2)) continue;
      const base::i128 ax = 2 * static_cast<base::i128>(a.x);
      const base::i128 bx = 2 * static_cast<base::i128>(b.x);
      // The sign tells which side of the edge the point is on. For a square from 0 to 10 and its
      // middle, passed as (10, 10), the edge from (10, 0) to (10, 10) gives 200 and adds one. The
      // opposite edge, running back down, gives 200 too and subtracts nothing, so the winding is
      // 1.
      const base::i128 side = (bx - ax) * (y2 - ay) - (x2 - ax) * (by - ay);
      if (ay <= y2 && side > 0) ++w;
      if (ay > y2 && side < 0) --w;
    }
  }
  return w;
}

// Twice the area the box shares with the shape, worked out exactly when
// every edge of the shape that reaches the box runs along an axis: the
// clipping library then makes no crossing off the grid, so its answer is
// this one. The box is cut along those edges into cells, each wholly in
// or out of the shape. None when a slanted edge reaches the box (the
// library rounds its crossings to the grid) or a coordinate is too large.
// Label searches ask this of hundreds of boxes per piece.
std::optional<base::i128> axis_common_area(const geom::Shape& shape, const PlanBox& box) {
  if (!within_limit({box.min_x, box.min_y}) || !within_limit({box.max_x, box.max_y})) {
    return std::nullopt;
  }
  struct Across {
    units::Length y, x0, x1;
  };
  // Fixed arrays keep this free of allocation. The x list includes the box's two sides, leaving
  // room for 14 breaks between them; a piece with more detail than that inside the box goes to the
  // clipping library.
  constexpr std::size_t most_breaks = 16;
  std::array<units::Length, most_breaks> xs{};
  std::array<Across, most_breaks> across{};
  std::size_t nx = 0;
  std::size_t na = 0;
  xs[nx++] = box.min_x;
  xs[nx++] = box.max_x;
  const auto add_x = [&](units::Length x) {
    // A position on or outside the box's sides cuts nothing, which still counts as success. False
    // means only that the list is full.
    if (x <= box.min_x || x >= box.max_x) return true;
    if (nx == most_breaks) return false;
    xs[nx++] = x;
    return true;
  };
  for (const auto ring : geom::shape_contours(shape)) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[(i + 1) % ring.size()];
      // Checking just the start of each edge is enough to cover the ring, because its end is the
      // start of the next one.
      if (!within_limit(a)) return std::nullopt;
      if (!plan::draw::segment_meets_box(box, a, b)) continue;
      if (a.x == b.x) {
        if (!add_x(a.x)) return std::nullopt;
      } else if (a.y == b.y) {
        // Both ends of a level edge become breaks, so that each strip between breaks is either
        // spanned by the edge or not reached by it. The height test at the strips below relies on
        // that.
        if (!add_x(a.x) || !add_x(b.x)) return std::nullopt;
        if (a.y > box.min_y && a.y < box.max_y) {
          if (na == most_breaks) return std::nullopt;
          across[na++] = Across{a.y, std::min(a.x, b.x), std::max(a.x, b.x)};
        }
      } else {
        return std::nullopt;
      }
    }
  }
  std::sort(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(nx));
  base::i128 area = 0;
  for (std::size_t i = 0; i + 1 < nx; ++i) {
    const units::Length x0 = xs[i];
    const units::Length x1 = xs[i + 1];
    if (x0 == x1) continue;
    // Room for the box's two sides and every recorded level edge, so this list cannot overflow.
    std::array<units::Length, most_breaks + 2> ys{};
    std::size_t ny = 0;
    ys[ny++] = box.min_y;
    ys[ny++] = box.max_y;
    for (std::size_t k = 0; k < na; ++k) {
      if (across[k].x0 <= x0 && across[k].x1 >= x1) ys[ny++] = across[k].y;
    }
    std::sort(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(ny));
    for (std::size_t j = 0; j + 1 < ny; ++j) {
      const units::Length y0 = ys[j];
      const units::Length y1 = ys[j + 1];
      if (y0 == y1) continue;
      // The middle of the cell stands for all of it, passed doubled because it may fall on a half
      // unit. Only a positive winding counts as inside, so the direction in which rings turn
      // matters.
      if (winding_at(shape, static_cast<base::i128>(x0) + x1, static_cast<base::i128>(y0) + y1) >
          0) {
        // For a box from 0 to 10 both ways and a shape covering it up to x = 4, the strips are 0
        // to 4 and 4 to 10. The first adds 2 * 4 * 10 = 80 and the second nothing: twice the
        // shared area of 40.
        area += 2 * static_cast<base::i128>(x1 - x0) * (y1 - y0);
      }
    }
  }
  return area;
}

// Both ways answer in doubled area, the scale box_inside_shape compares against. A failed
// intersection gives none, which both callers turn into false.
std::optional<base::i128> common_area(const geom::Shape& shape, const PlanBox& box) {
  if (const auto exact = axis_common_area(shape, box)) return exact;
  const geom::Shape clip = box_shape(box);
  const geom::BooleanAnswer common =
      geom::intersect_shapes(std::span(&shape, 1), std::span(&clip, 1));
  if (!common) return std::nullopt;
  base::i128 area = 0;
  for (const geom::Shape& s : *common) area += geom::shape_area(s);
  return area;
}

// The column's walk: the centre height of each entry in turn, the running
// top moving down by each entry's full height.
template <typename Visit>
void walk_column(std::span<const plan::draw::HalfSize> halves, units::Length top, Visit visit) {
  // From a top of 0 with half heights 5 and 3, the centres are 5 and 13: the first line ends at
  // 10, and the second is centred 3 further on.
  for (std::size_t i = 0; i < halves.size(); ++i) {
    const units::Length centre = base::saturating_add(top, halves[i].half_height);
    top = base::saturating_add(centre, halves[i].half_height);
    visit(i, centre);
  }
}

// Where a label's first line starts when its lines are centred on y.
units::Length column_top(std::span<const plan::draw::HalfSize> halves, units::Length y) {
  // The half heights add up to half the column's height. Half heights 5 and 3 centred on 100 start
  // at 92 and end at 108.
  units::Length total = 0;
  for (const plan::draw::HalfSize& h : halves) total = base::saturating_add(total, h.half_height);
  return base::saturating_sub(y, total);
}

// The lines stacked top to bottom and centred on the point.
std::vector<LabelItem> stacked(const LabelCandidate& lines,
                               std::span<const plan::draw::HalfSize> halves, PlanPoint centre) {
  return seam_notes_column(lines, halves, centre.x, column_top(halves, centre.y));
}

// The bounds of what stacked gives for the same lines, worked out without
// making the lines: the spiral tries hundreds of spots per label.
std::optional<PlanBox> stacked_bounds(std::span<const plan::draw::HalfSize> halves,
                                      PlanPoint centre) {
  std::optional<PlanBox> out;
  walk_column(halves, column_top(halves, centre.y), [&](std::size_t i, units::Length y) {
    const PlanBox b =
        plan::draw::box_around({centre.x, y}, halves[i].half_width, halves[i].half_height);
    out = out ? PlanBox{std::min(out->min_x, b.min_x), std::min(out->min_y, b.min_y),
                        std::max(out->max_x, b.max_x), std::max(out->max_y, b.max_y)}
              : b;
  });
  return out;
}

// Each line's measure, taken once per text and style: the candidate lists
// repeat the same few lines at the same sizes, piece after piece.
class LineMeasures {
 public:
  // Keeps a reference to the parameters, so they must outlive this object.
  explicit LineMeasures(const SeamDrawParams& p) : p_(p) {}
  plan::draw::DrawSize of(const LabelLine& line) {
    const auto found = known_.find(line);
    if (found != known_.end()) return found->second;
    const plan::draw::DrawSize size = p_.measurer.measure_text(line.text, line.style);
    known_.emplace(line, size);
    return size;
  }

 private:
  struct Hash {
    std::size_t operator()(const LabelLine& l) const {
      std::size_t h = std::hash<std::string>{}(l.text);
      // An absent size hashes as -1, and the has_value bit below also goes in. A collision costs
      // only time, as the map still compares whole lines.
      const std::int64_t size = l.style.size.value_or(-1);
      h ^= std::hash<std::int64_t>{}(size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
      const std::size_t bits = (std::size_t{l.style.size.has_value()} << 24) |
                               (std::size_t{l.style.flag} << 16) |
                               (std::size_t{l.style.italic} << 8) | l.style.style;
      return h ^ (bits + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
  };
  const SeamDrawParams& p_;
  std::unordered_map<LabelLine, plan::draw::DrawSize, Hash> known_;
};

// `halves` is in plan units after scaling, whereas `last_height` stays as measured; lay_arrow
// applies the scale to it itself.
struct Measured {
  std::vector<plan::draw::HalfSize> halves;
  std::int64_t last_height = 0;
};

// The half extents of the stacked lines' box, when no sum on the way can
// saturate near the point: the box is then the same at every point, moved.
struct StackExtent {
  units::Length half_width = 0;
  units::Length half_height = 0;
  bool exact = false;
};

StackExtent stack_extent(const std::vector<plan::draw::HalfSize>& halves) {
  // Eight half heights of at most 2^56 add up to at most 2^59. With a centre inside 2^60, as
  // stacked_bounds_at demands, plain additions cannot overflow and the saturating walk can be
  // skipped.
  constexpr units::Length small = units::Length{1} << 56;
  StackExtent e;
  if (halves.empty() || halves.size() > 8) return e;
  for (const plan::draw::HalfSize& h : halves) {
    if (h.half_width < 0 || h.half_width > small || h.half_height < 0 || h.half_height > small) {
      return e;
    }
    e.half_width = std::max(e.half_width, h.half_width);
    e.half_height += h.half_height;
  }
  e.exact = true;
  return e;
}

// stacked_bounds at the point, by moving the extent where it is exact.
std::optional<PlanBox> stacked_bounds_at(const std::vector<plan::draw::HalfSize>& halves,
                                         const StackExtent& e, PlanPoint centre) {
  constexpr units::Length near = units::Length{1} << 60;
  if (!e.exact || centre.x <= -near || centre.x >= near || centre.y <= -near || centre.y >= near) {
    return stacked_bounds(halves, centre);
  }
  return PlanBox{centre.x - e.half_width, centre.y - e.half_height, centre.x + e.half_width,
                 centre.y + e.half_height};
}

// Into `m`, whose list keeps its room from one candidate to the next.
void measure_into(const SeamDrawParams& p, LineMeasures& measures, std::span<const LabelLine> lines,
                  Measured& m) {
  m.halves.clear();
  m.last_height = 0;
  for (const LabelLine& line : lines) {
    const plan::draw::DrawSize size = measures.of(line);
    m.halves.push_back(plan::draw::scale_plan_point(size, p.num, p.den));
    m.last_height = size.height;
  }
}

bool walls_touch(std::span<const SeamSegment> walls, const PlanBox& box) {
  return std::ranges::any_of(walls,
                             [&](const SeamSegment& w) { return segment_touches_box(w, box); });
}

std::vector<std::string> texts_of(const std::vector<LabelItem>& items) {
  std::vector<std::string> out;
  for (const LabelItem& i : items) out.push_back(i.text);
  return out;
}

// Gives the point of the box nearest to p, or p itself when it is already inside. Leaders use it
// to end on the label's edge.
PlanPoint clamp_into(PlanPoint p, const PlanBox& b) {
  return {std::clamp(p.x, b.min_x, b.max_x), std::clamp(p.y, b.min_y, b.max_y)};
}

bool strictly_inside(PlanPoint p, const PlanBox& b) {
  return p.x > b.min_x && p.x < b.max_x && p.y > b.min_y && p.y < b.max_y;
}

// Toward smaller y first, then around through the diagonals. A diagonal spot is a full step away
// on both axes. With 30 rings of eight directions, a label tries at most 240 spots.
constexpr std::pair<int, int> spiral_directions[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                     {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
constexpr std::int64_t spiral_rings = 30;

units::Length spiral_step(const SeamDrawParams& p) {
  // A step of zero would leave every ring on the anchor, so it is at least one unit.
  return std::max<units::Length>(scaled(p, 6), 1);
}

// The point k steps of u from the anchor in the direction.
PlanPoint spiral_point(PlanPoint anchor, std::int64_t k, units::Length u,
                       std::pair<int, int> direction) {
  const std::int64_t step = base::saturating_mul(k, u);
  return {base::saturating_add(anchor.x, base::saturating_mul(direction.first, step)),
          base::saturating_add(anchor.y, base::saturating_mul(direction.second, step))};
}

bool overlaps_any(const PlanBox& box, std::span<const PlanBox> boxes) {
  return std::ranges::any_of(boxes,
                             [&](const PlanBox& o) { return plan::draw::boxes_overlap(box, o); });
}

// The segments that meet the box, and the boxes that overlap it (strictly),
// in order: all that can refuse a box lying within it.
std::vector<SeamSegment> segments_meeting(std::span<const SeamSegment> segments,
                                          const PlanBox& box) {
  std::vector<SeamSegment> out;
  for (const SeamSegment& s : segments) {
    if (plan::draw::segment_meets_box(box, s.a, s.b)) out.push_back(s);
  }
  return out;
}

std::vector<PlanBox> boxes_over(std::span<const PlanBox> boxes, const PlanBox& box) {
  std::vector<PlanBox> out;
  for (const PlanBox& b : boxes) {
    if (plan::draw::boxes_overlap(b, box)) out.push_back(b);
  }
  return out;
}

bool box_within(const PlanBox& inner, const PlanBox& outer) {
  return inner.min_x >= outer.min_x && inner.min_y >= outer.min_y && inner.max_x <= outer.max_x &&
         inner.max_y <= outer.max_y;
}

enum class FigureKind : std::uint8_t { none, figure, from_cut };

// What the second pass needs to label a piece that found no spot inside. `shape` points into the
// layout handed to draw_seams, so the entry must not outlive that call.
struct Deferred {
  std::size_t room = 0;
  std::size_t cut = 0;
  FigureKind kind = FigureKind::none;
  std::string figure;  // the figure, or the from-cut text
  std::string cut_name;
  std::string size_text;
  const geom::Shape* shape = nullptr;
  PlanPoint anchor;
};

}  // namespace

SeamInputs seam_inputs_from_layout(const layout::CarpetLayout& layout) {
  SeamInputs out;
  for (const layout::LaidRoom& r : layout.rooms) {
    SeamRoomView v;
    v.present = r.room_ref.has_value();
    if (r.room_ref) {
      v.group = r.room_ref->group;
      v.room = r.room_ref->room;
    }
    v.name = r.name;
    v.lay = r.lay;
    for (const layout::LaidPiece& piece : r.pieces) {
      v.cuts.push_back(SeamCutView{piece.name, piece.shape, piece.spot, piece.length, piece.width,
                                   layout::cut_size_text(piece)});
    }
    for (const layout::NarrowStrip& strip : r.narrow_strips) {
      v.fills.push_back(SeamFillView{strip.start, base::saturating_add(strip.start, strip.length)});
    }
    // Stairs lose their ordinary seams here but keep their butt seams, so later steps that loop
    // over seams need no test for stairs.
    if (!r.stairs) v.seams = r.seams;
    v.butt_seams = r.butt_seams;
    out.rooms.push_back(std::move(v));
  }
  out.roll_cuts = layout.cuts;
  return out;
}

std::vector<plan::draw::CornerBox> seam_corner_boxes(const SeamInputs& layout) {
  std::vector<plan::draw::CornerBox> boxes;
  for (const SeamRoomView& room : layout.rooms) {
    if (!room.present) continue;
    for (const layout::SeamLine& s : room.seams) boxes.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    for (const layout::ButtSeam& s : room.butt_seams) boxes.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
  }
  return boxes;
}

std::optional<SeamEnd> seam_end_lookup(std::span<const layout::RollCut> cuts, std::size_t room,
                                       std::size_t piece) {
  // The first cut listing the piece wins. A `nested` list shorter than the member list reads as 0,
  // meaning straight off the roll; none means the piece is on no cut at all.
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const layout::RollCut& c = cuts[i];
    for (std::size_t j = 0; j < c.pieces.size(); ++j) {
      if (c.pieces[j].first == room && c.pieces[j].second == piece) {
        return SeamEnd{i, j < c.nested.size() ? c.nested[j] : std::uint8_t{0}};
      }
    }
  }
  return std::nullopt;
}

std::string seam_offset_text(const layout::RollCut& cut) {
  return units::length_text_whole_inches(cut.length);
}

std::vector<std::int64_t> label_size_steps(std::int64_t size, std::int64_t min) {
  std::vector<std::int64_t> out;
  // Sizes held up by the minimum repeat and are dropped: size 10 with a minimum of 8 gives 10, 9,
  // 8. A size already below the minimum gives the minimum alone.
  for (const std::int64_t p : {100, 90, 80, 72, 66, 62}) {
    const std::int64_t v = std::max(base::saturating_mul(size, p) / 100, min);
    if (out.empty() || out.back() != v) out.push_back(v);
  }
  return out;
}

std::vector<LabelCandidate> figure_label_choices(
    const SeamDrawParams& params, const SeamLabelOptions& options, const std::string& figure,
    const std::string& label_name, const std::string& cut_name, const std::string& size_text) {
  std::vector<LabelCandidate> out;
  // The figure's size is the outermost loop, so the name is shortened and shrunk through all eight
  // combinations before the figure itself gets smaller. With six distinct sizes that makes 48
  // candidates.
  for (const std::int64_t s : label_size_steps(options.figure_size, options.figure_min_size)) {
    for (const std::string* name : {&label_name, &cut_name}) {
      for (const std::int64_t p : name_percents) {
        out.push_back(
            {figure_line(figure, s), name_line(params, *name, p), size_line(params, size_text, p)});
      }
    }
  }
  return out;
}

std::vector<LabelCandidate> from_cut_label_choices(const SeamDrawParams& params,
                                                   const std::string& label_name,
                                                   const std::string& cut_name,
                                                   const std::string& size_text,
                                                   const std::string& from_cut) {
  constexpr std::pair<std::int64_t, std::int64_t> pairs[] = {
      {100, 85}, {90, 76}, {80, 68}, {70, 59}};
  std::vector<LabelCandidate> out;
  // The full label name is tried at all four sizes before the bare cut name. The note about the
  // source cut shrinks along with the other two lines.
  for (const std::string* name : {&label_name, &cut_name}) {
    for (const auto& [p, q] : pairs) {
      out.push_back(
          {name_line(params, *name, p), size_line(params, size_text, p),
           line_of(from_cut, at_percent(params, params.sizes.size, q), style_small, false)});
    }
  }
  return out;
}

std::vector<LabelCandidate> plain_label_choices(const SeamDrawParams& params,
                                                const std::string& label_name,
                                                const std::string& cut_name,
                                                const std::string& size_text) {
  // Words are given up in order: first the room's name, where the label name has one, and last of
  // all the size line. The returned list runs from most to least informative, as place_measured
  // expects.
  const std::pair<const std::string*, bool> forms[] = {
      {&label_name, true}, {&cut_name, true}, {&cut_name, false}};
  std::vector<LabelCandidate> out;
  for (const auto& [name, with_size] : forms) {
    for (const std::int64_t p : name_percents) {
      LabelCandidate c = {name_line(params, *name, p)};
      if (with_size) c.push_back(size_line(params, size_text, p));
      out.push_back(std::move(c));
    }
  }
  return out;
}

std::vector<SeamSegment> ring_walls(std::span<const PlanPoint> ring) {
  std::vector<SeamSegment> walls;
  for (const plan::PointPair& edge : plan::ring_edge_pairs(ring, 0, ring.size())) {
    walls.push_back(SeamSegment{edge.start, edge.end});
  }
  return walls;
}

std::vector<SeamSegment> collect_plan_walls(const plan::Plan& plan) {
  std::vector<SeamSegment> walls;
  const auto ring_edges = [&](const geom::Ring& ring) {
    const std::vector<SeamSegment> edges = ring_walls(ring);
    walls.insert(walls.end(), edges.begin(), edges.end());
  };
  // Closet outlines, closet openings and holes count alongside the room outlines, so labels placed
  // inside pieces keep off all of them.
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      ring_edges(r.outline);
      for (const geom::Ring& ring : r.closet_outlines) ring_edges(ring);
      for (const geom::Ring& ring : r.closet_openings) ring_edges(ring);
      for (const geom::Ring& ring : r.holes) ring_edges(ring);
    }
  }
  return walls;
}

std::vector<plan::draw::HalfSize> seam_label_half_sizes(const SeamDrawParams& params,
                                                        std::span<const LabelLine> lines) {
  LineMeasures measures(params);
  Measured measured;
  measure_into(params, measures, lines, measured);
  // A member of a local is not moved implicitly on return, so the move is spelled out to avoid
  // copying the list.
  return std::move(measured.halves);
}

std::vector<LabelItem> seam_notes_column(std::span<const LabelLine> lines,
                                         std::span<const plan::draw::HalfSize> halves,
                                         units::Length x, units::Length top) {
  std::vector<LabelItem> items;
  // Lines and half sizes are paired by index; the shorter list sets how many items come out.
  walk_column(halves.first(std::min(lines.size(), halves.size())), top,
              [&](std::size_t i, units::Length y) {
                LabelItem item;
                item.size = lines[i].style.size;
                item.flag = lines[i].style.flag;
                item.style = lines[i].style.style;
                item.text = lines[i].text;
                item.half_width = halves[i].half_width;
                item.half_height = halves[i].half_height;
                item.centre = {x, y};
                item.ink = label_line_class;
                items.push_back(std::move(item));
              });
  return items;
}

// The box is inside only if the whole of its area is shared: a box of 10 by 6 needs a doubled
// common area of exactly 120. An empty box is refused first, since 0 would otherwise equal 0.
bool box_inside_shape(const PlanBox& box, const geom::Shape& shape) {
  if (box_empty(box)) return false;
  const std::optional<base::i128> area = common_area(shape, box);
  const base::i128 own = static_cast<base::i128>(box.max_x - box.min_x) * (box.max_y - box.min_y);
  return area && *area == 2 * own;
}

bool shape_overlaps_box(const geom::Shape& shape, const PlanBox& box) {
  if (box_empty(box)) return false;
  const std::optional<base::i128> area = common_area(shape, box);
  return area && *area > 0;
}

// Gives none for no items, so callers must handle that apart from a real box.
std::optional<PlanBox> items_bounds(std::span<const LabelItem> items) {
  std::optional<PlanBox> out;
  for (const LabelItem& i : items) {
    const PlanBox b = plan::draw::box_around(i.centre, i.half_width, i.half_height);
    if (!out) {
      out = b;
      continue;
    }
    out = PlanBox{std::min(out->min_x, b.min_x), std::min(out->min_y, b.min_y),
                  std::max(out->max_x, b.max_x), std::max(out->max_y, b.max_y)};
  }
  return out;
}

PlanBox box_from_corners(PlanPoint a, PlanPoint b) {
  return PlanBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool segment_touches_box(const SeamSegment& segment, const PlanBox& box) {
  return plan::draw::segment_meets_box(box, segment.a, segment.b);
}

namespace {

// Works in two rounds. First every candidate is tried at the anchor, and the first one clear of
// everything wins, so a smaller label at the anchor is preferred to a larger one moved away. Only
// if that fails do candidates blocked by taken boxes alone move outward. One that does not fit the
// piece at the anchor is never tried elsewhere. The result carries the candidate's index and its
// last line's height, which the arrow is sized from.
std::optional<PlacedLabel> place_measured(const SeamDrawParams& params, LineMeasures& measures,
                                          const geom::Shape& shape,
                                          std::span<const SeamSegment> walls, PlanPoint anchor,
                                          std::span<const LabelCandidate> candidates,
                                          std::span<const PlanBox> taken) {
  // Candidates that fit the piece at the anchor but lie over a taken box.
  std::vector<std::size_t> blocked;
  Measured m;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    measure_into(params, measures, candidates[i], m);
    const std::optional<PlanBox> box = stacked_bounds(m.halves, anchor);
    // Wall contact and fit are tested before the taken boxes, so that `blocked` holds just the
    // candidates worth moving.
    if (!box || walls_touch(walls, *box) || !box_inside_shape(*box, shape)) continue;
    if (overlaps_any(*box, taken)) {
      blocked.push_back(i);
      continue;
    }
    return PlacedLabel{stacked(candidates[i], m.halves, anchor), *box, i, m.last_height};
  }
  if (blocked.empty()) return std::nullopt;
  const PlanBox bounds = plan::draw::points_bounds(shape.outline);
  // Every spot tried lies within the piece's bounds, so only the walls and
  // taken boxes that reach those bounds can refuse one.
  const std::vector<SeamSegment> near_walls = segments_meeting(walls, bounds);
  const std::vector<PlanBox> near_taken = boxes_over(taken, bounds);
  const units::Length u = spiral_step(params);
  for (const std::size_t i : blocked) {
    measure_into(params, measures, candidates[i], m);
    const StackExtent extent = stack_extent(m.halves);
    for (std::int64_t k = 1; k <= spiral_rings; ++k) {
      for (const auto& direction : spiral_directions) {
        const PlanPoint at = spiral_point(anchor, k, u, direction);
        const std::optional<PlanBox> box = stacked_bounds_at(m.halves, extent, at);
        // The bounds test comes before the filtered lists are used, because those lists are
        // complete only for boxes inside the bounds. The area test is the dearest and runs last.
        if (!box || !box_within(*box, bounds) || overlaps_any(*box, near_taken) ||
            walls_touch(near_walls, *box) || !box_inside_shape(*box, shape)) {
          continue;
        }
        return PlacedLabel{stacked(candidates[i], m.halves, at), *box, i, m.last_height};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlacedLabel> place_piece_label(const SeamDrawParams& params, const geom::Shape& shape,
                                             std::span<const SeamSegment> walls, PlanPoint anchor,
                                             std::span<const LabelCandidate> candidates,
                                             std::span<const PlanBox> taken) {
  // A single call gets its own cache of measures; draw_seams shares one among all its pieces
  // instead.
  LineMeasures measures(params);
  return place_measured(params, measures, shape, walls, anchor, candidates, taken);
}

// Puts an arrow next to the label, parallel to the lay, or gives none if neither side of the label
// has room inside the piece.
std::optional<SeamSegment> lay_arrow(const SeamDrawParams& params, const geom::Shape& shape,
                                     const PlanBox& label_box, std::uint8_t lay,
                                     std::int64_t last_line_height, units::Length smaller_side,
                                     std::span<const PlanBox> taken) {
  const units::Length g = scaled(params, 4);
  const units::Length l = std::max<units::Length>(
      std::min(scaled(params, base::saturating_mul(3, last_line_height)) / 2, smaller_side / 6), 1);
  const units::Length across = scaled(params, 5);
  const bool along_x = lay == layout::lay_along_x;
  const units::Length hx = along_x ? l : across;
  const units::Length hy = along_x ? across : l;
  const units::Length cx =
      static_cast<units::Length>((static_cast<base::i128>(label_box.min_x) + label_box.max_x) / 2);
  const auto fits = [&](units::Length cy) {
    // The tested box is wider than the line itself, leaving clearance across the arrow on both
    // sides.
    const PlanBox clearance = plan::draw::box_around({cx, cy}, hx, hy);
    return box_inside_shape(clearance, shape) && !overlaps_any(clearance, taken);
  };
  // The side of greater y is tried first, then the other, each with a gap of g between the label
  // and the clearance box.
  units::Length cy = base::saturating_add(base::saturating_add(label_box.max_y, g), hy);
  if (!fits(cy)) {
    cy = base::saturating_sub(base::saturating_sub(label_box.min_y, g), hy);
    if (!fits(cy)) return std::nullopt;
  }
  if (along_x) {
    return SeamSegment{{base::saturating_sub(cx, l), cy}, {base::saturating_add(cx, l), cy}};
  }
  return SeamSegment{{cx, base::saturating_sub(cy, l)}, {cx, base::saturating_add(cy, l)}};
}

SeamDrawing draw_seams(const plan::Plan& plan, const SeamInputs& layout,
                       const SeamDrawParams& params, const SeamLabelOptions& options,
                       std::span<const PlanBox> keep_clear) {
  SeamDrawing out;
  LineMeasures measures(params);
  const std::vector<SeamSegment> walls = collect_plan_walls(plan);
  // Starts as the boxes the caller wants kept clear and grows with each accepted label and arrow.
  // Later fits depend on everything already in it.
  std::vector<PlanBox> occupied(keep_clear.begin(), keep_clear.end());
  std::vector<std::pair<const geom::Shape*, PlanBox>> shapes;
  std::vector<SeamSegment> seams;
  for (const SeamRoomView& room : layout.rooms) {
    if (!room.present) continue;
    // Shapes are gathered only when figures are shown. Otherwise the list stays empty and a label
    // moved outside may lie over other pieces.
    if (options.show_figures) {
      for (const SeamCutView& cut : room.cuts) {
        if (!cut.shape || cut.shape->outline.empty()) continue;
        shapes.emplace_back(&*cut.shape, plan::draw::points_bounds(cut.shape->outline));
      }
    }
    for (const layout::SeamLine& s : room.seams) seams.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    for (const layout::ButtSeam& s : room.butt_seams) {
      seams.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    }
  }
  const auto add_label = [&](std::vector<LabelItem> items, const PlanBox& box,
                             const std::string& cut_name, const geom::Shape& shape,
                             std::size_t room, std::size_t cut, bool moved) {
    occupied.push_back(box);
    // The texts are copied for the record before the loop below moves the items away; swapping the
    // two would record emptied strings.
    out.labels.push_back(PieceLabel{cut_name, texts_of(items), shape, room, cut, box, moved});
    for (LabelItem& i : items) out.items.push_back(std::move(i));
  };

  std::vector<Deferred> deferred;
  for (std::size_t ri = 0; ri < layout.rooms.size(); ++ri) {
    const SeamRoomView& room = layout.rooms[ri];
    if (!room.present) continue;
    std::optional<std::size_t> largest;
    base::i128 most = -1;
    for (std::size_t ci = 0; ci < room.cuts.size(); ++ci) {
      const base::i128 area = base::saturating_mul(room.cuts[ci].length, room.cuts[ci].width);
      // A tie goes to the later piece, and starting at -1 lets a piece of zero area count. All
      // pieces take part, also those without a shape or spot; if the largest is one of those or is
      // deferred, the room gets no arrow.
      if (area >= most) {
        most = area;
        largest = ci;
      }
    }
    for (std::size_t ci = 0; ci < room.cuts.size(); ++ci) {
      const SeamCutView& cut = room.cuts[ci];
      if (!cut.spot || !cut.shape) continue;
      // The room's name appears on its first piece only, as in "3.1 Kitchen"; the others carry
      // just their own name.
      const std::string label_name = ci == 0 ? cut.name + " " + room.name : cut.name;
      FigureKind kind = FigureKind::none;
      std::string figure;
      if (const auto end = seam_end_lookup(layout.roll_cuts, ri, ci)) {
        figure = seam_offset_text(layout.roll_cuts[end->roll_cut]);
        kind = end->kind == 0 ? FigureKind::figure : FigureKind::from_cut;
        // A piece taken from a leftover names the length of the cut it shares, for example "from
        // the 12'6 cut", where the others show the bare length.
        if (kind == FigureKind::from_cut) figure = "from the " + figure + " cut";
      }
      std::vector<LabelCandidate> candidates;
      if (options.show_figures && kind == FigureKind::figure) {
        candidates =
            figure_label_choices(params, options, figure, label_name, cut.name, cut.size_text);
      } else if (options.show_figures && kind == FigureKind::from_cut) {
        candidates = from_cut_label_choices(params, label_name, cut.name, cut.size_text, figure);
      } else {
        candidates = plain_label_choices(params, label_name, cut.name, cut.size_text);
      }
      auto placed =
          place_measured(params, measures, *cut.shape, walls, *cut.spot, candidates, occupied);
      // Kept for the second pass, when the labels inside pieces are settled for all rooms and a
      // label moved outside can avoid them.
      if (!placed) {
        deferred.push_back(
            Deferred{ri, ci, kind, figure, cut.name, cut.size_text, &*cut.shape, *cut.spot});
        continue;
      }
      const PlanBox box = placed->box;
      add_label(std::move(placed->items), box, cut.name, *cut.shape, ri, ci, false);
      if (largest != ci) continue;
      const auto arrow = lay_arrow(params, *cut.shape, box, room.lay, placed->last_line_height,
                                   std::min(cut.length, cut.width), occupied);
      if (arrow) {
        out.lay_arrows.push_back(*arrow);
        occupied.push_back(box_from_corners(arrow->a, arrow->b));
      }
    }
  }

  const units::Length m = scaled(params, 3);
  const units::Length t = plan.wall_thickness;
  const units::Length u = spiral_step(params);
  const std::int64_t name_min = params.sizes.name.min;
  for (const Deferred& d : deferred) {
    // Outside the piece there is one fixed form instead of a list of candidates: the bare cut name
    // at its minimum size, with the figure and size lines when figures are shown.
    LabelCandidate lines;
    const bool figures = options.show_figures && d.kind != FigureKind::none;
    if (!figures) {
      lines = {line_of(d.cut_name, name_min, style_room_name, false)};
    } else if (d.kind == FigureKind::figure) {
      lines = {figure_line(d.figure, options.figure_min_size),
               line_of(d.cut_name, name_min, style_room_name, false),
               size_line(params, d.size_text, 70)};
    } else {
      lines = {line_of(d.cut_name, name_min, style_room_name, false),
               size_line(params, d.size_text, 70),
               line_of(d.figure, at_percent(params, params.sizes.size, 85), style_small, false)};
    }
    Measured measured;
    measure_into(params, measures, lines, measured);
    units::Length hw = 0;
    units::Length hh = 0;
    // The widest line and the sum of the half heights give the same box that stacking the lines
    // produces.
    for (const plan::draw::HalfSize& h : measured.halves) {
      hw = std::max(hw, h.half_width);
      hh = base::saturating_add(hh, h.half_height);
    }
    // Every spot of the spiral lies within `reach` of the anchor, so only
    // what meets the boxes around that reach can refuse one.
    const units::Length reach = base::saturating_mul(spiral_rings, u);
    // Three boxes for three margins: seams are kept off by m plus the wall thickness, occupied
    // boxes and other pieces by m, and the leader needs no margin. With reach 180, hw 20, m 3 and
    // a wall of 5, they extend 208, 203 and 200 sideways. They must cover at least what `refused`
    // tests, or a blocker would be missed.
    const PlanBox wide_all = plan::draw::box_around(
        d.anchor, base::saturating_add(reach, base::saturating_add(hw, m + t)),
        base::saturating_add(reach, base::saturating_add(hh, m + t)));
    const PlanBox near_all =
        plan::draw::box_around(d.anchor, base::saturating_add(reach, base::saturating_add(hw, m)),
                               base::saturating_add(reach, base::saturating_add(hh, m)));
    const PlanBox leader_all = plan::draw::box_around(d.anchor, base::saturating_add(reach, hw),
                                                      base::saturating_add(reach, hh));
    const std::vector<SeamSegment> near_seams = segments_meeting(seams, wide_all);
    const std::vector<PlanBox> near_occupied = boxes_over(occupied, near_all);
    std::vector<const std::pair<const geom::Shape*, PlanBox>*> near_shapes;
    for (const auto& entry : shapes) {
      if (plan::draw::boxes_overlap(entry.second, near_all)) near_shapes.push_back(&entry);
    }
    std::vector<PlanBox> near_keep;
    for (const PlanBox& k : keep_clear) {
      // A kept-clear box around the anchor is left out, because the leader starts inside it and
      // every spot would be refused.
      if (!strictly_inside(d.anchor, k) && plan::draw::boxes_meet(k, leader_all)) {
        near_keep.push_back(k);
      }
    }
    const auto refused = [&](PlanPoint c) {
      const PlanBox wide = plan::draw::box_around(c, base::saturating_add(hw, m + t),
                                                  base::saturating_add(hh, m + t));
      if (walls_touch(near_seams, wide)) return true;
      const PlanBox near =
          plan::draw::box_around(c, base::saturating_add(hw, m), base::saturating_add(hh, m));
      if (overlaps_any(near, near_occupied)) return true;
      for (const auto* entry : near_shapes) {
        // Overlap with the piece's bounds is a quick filter; the shape itself decides, so a label
        // may sit in the notch of a bent piece. The label's own piece is in the list too, which
        // pushes the label wholly outside it.
        if (plan::draw::boxes_overlap(near, entry->second) && !box_empty(near) &&
            shape_overlaps_box(*entry->first, near)) {
          return true;
        }
      }
      // The leader ends at the label's nearest point to the anchor and may not touch a kept-clear
      // box on the way. This is the same end point that is drawn once the spot is accepted.
      const PlanPoint end = clamp_into(d.anchor, plan::draw::box_around(c, hw, hh));
      return std::ranges::any_of(near_keep, [&](const PlanBox& k) {
        return segment_touches_box({d.anchor, end}, k);
      });
    };
    bool taken = false;
    for (std::int64_t k = 1; k <= spiral_rings && !taken; ++k) {
      for (const auto& direction : spiral_directions) {
        const PlanPoint c = spiral_point(d.anchor, k, u, direction);
        if (refused(c)) continue;
        std::vector<LabelItem> items = stacked(lines, measured.halves, c);
        // Measured again from the finished items, this is the box that later labels must avoid,
        // without the margins used in the search.
        const PlanBox box = items_bounds(items).value_or(PlanBox{});
        out.leaders.push_back(
            SeamSegment{d.anchor, clamp_into(d.anchor, plan::draw::box_around(c, hw, hh))});
        add_label(std::move(items), box, d.cut_name, *d.shape, d.room, d.cut, true);
        taken = true;
        break;
      }
    }
    // Without figures, a piece that finds no spot goes unreported. With them it is listed in
    // words, a leftover piece with its source cut in brackets, such as "(from the 12'6 cut)".
    if (taken || !options.show_figures) continue;
    out.unplaced.push_back(d.kind == FigureKind::from_cut
                               ? d.cut_name + " " + d.size_text + " (" + d.figure + ")"
                               : d.cut_name + " " + d.size_text);
    if (d.kind != FigureKind::figure) continue;
    std::vector<LabelCandidate> alone;
    for (const std::int64_t s : label_size_steps(options.figure_size, options.figure_min_size)) {
      alone.push_back({figure_line(d.figure, s)});
    }
    // A last try with the figure alone inside the piece. With no taken boxes passed in, nothing
    // can be blocked, so only the anchor is tried and the largest figure that fits is returned. It
    // is then checked against the occupied boxes, with no smaller size tried if it overlaps one.
    auto placed = place_measured(params, measures, *d.shape, walls, d.anchor, alone, {});
    if (!placed || overlaps_any(placed->box, occupied)) continue;
    const PlanBox box = placed->box;
    // The piece stays in the unplaced list as well, since this label shows neither its name nor
    // its size.
    add_label(std::move(placed->items), box, d.cut_name, *d.shape, d.room, d.cut, false);
  }
  // Runs after all labels so that the distance texts fill what space is left and never displace a
  // piece's label.
  add_seam_dimensions(plan, layout, params, occupied, out);
  return out;
}

}  // namespace plyfold::report
