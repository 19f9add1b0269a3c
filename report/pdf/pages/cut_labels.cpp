/*
 * Finds a place for the label of a piece on a cut plan and draws it. label_piece_inside takes the
 * largest part of the piece that fill cuts leave free and draws the label there if it fits;
 * otherwise it returns a DeferredLabel. Such labels go to place_deferred_labels, which looks
 * outward for a clear spot and joins it to the piece with a leader line. A spot taken is added to
 * the obstacles, so the order of the labels affects the result.
 */
#include "report/pdf/pages/cut_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/arith.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/row_labels.hpp"
#include "report/pdf/pages/plain_ink.hpp"
#include "report/pdf/pages/roll_drawing.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

constexpr std::string_view part_joiner = " \u00B7 ";

// Strict on both sides, so boxes that only touch do not overlap: 0 to 10 and 10 to 20 gives false.
// A label room may thus share a side with a fill cut.
bool open_overlap(units::Length a0, units::Length a1, units::Length b0, units::Length b1) {
  return a0 < b1 && b0 < a1;
}

struct Box {
  units::Length x0, x1, y0, y1;
};

Box piece_box(const CutPiece& p) {
  return Box{p.x, base::saturating_add(p.x, p.width), p.y, base::saturating_add(p.y, p.length)};
}

// The box's own sides and the obstacles' sides within it, sorted, each once.
std::vector<units::Length> cut_values(
    units::Length low, units::Length high,
    const std::vector<std::pair<units::Length, units::Length>>& sides) {
  std::vector<units::Length> v = {low, high};
  for (const auto& [a, b] : sides) {
    for (const units::Length s : {a, b}) {
      // A side outside the box cannot bound a room within it: for 0 to 100 and an obstacle from 80
      // to 130 the values are 0, 80 and 100.
      if (s >= low && s <= high) v.push_back(s);
    }
  }
  std::stable_sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

PageBox polygon_bounds(const Polygon& polygon) {
  // Starts inside out, so a polygon without points keeps bounds that meet no box and blocks
  // nothing.
  PageBox b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const PagePoint& p : polygon) {
    b.left = std::fmin(b.left, p.x);
    b.top = std::fmin(b.top, p.y);
    b.right = std::fmax(b.right, p.x);
    b.bottom = std::fmax(b.bottom, p.y);
  }
  return b;
}

bool boxes_meet(const PageBox& a, const PageBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool inside_or_on(const PageBox& b, PagePoint p) {
  return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}

bool strictly_inside(const PageBox& b, PagePoint p) {
  return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom;
}

// The max keeps each upper limit from falling below the lower one, which clamp does not allow.
PagePoint nearest_in(const PageBox& b, PagePoint p) {
  return PagePoint{std::clamp(p.x, b.left, std::max(b.left, b.right)),
                   std::clamp(p.y, b.top, std::max(b.top, b.bottom))};
}

PagePoint centre_of(const PageBox& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

Polygon box_polygon(const PageBox& b) {
  return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

void fill_box(PdfDocument& page, const PageBox& b) { fill_polygon(page, box_polygon(b), 0xFFFFFF); }

void draw_leader(PdfDocument& page, PagePoint a, PagePoint b) {
  draw_polyline(page, {a, b}, StrokeStyle{0, 0, 0, 0.75f, black});
}

// Rounds up to whole steps, 30.2 giving 31, so that points spread over v lie at most 1 apart; NaN
// and negative values give 0.
std::int64_t whole_steps(float v) {
  if (std::isnan(v)) return 0;
  return std::max<std::int64_t>(base::saturating_i64(std::ceil(v)), 0);
}

// Borrows its polygon, so the list behind it must not change while it is in use. The bounds are
// kept because the search tests them for many positions.
struct Obstacle {
  const Polygon* polygon;
  PageBox bounds;
};

std::vector<Obstacle> with_bounds(const std::vector<Polygon>& list) {
  std::vector<Obstacle> out;
  out.reserve(list.size());
  for (const Polygon& p : list) out.push_back({&p, polygon_bounds(p)});
  return out;
}

// No point of the box's grid inside the polygon and no corner of the
// polygon inside the box.
bool box_clear_of(const PageBox& box, const Obstacle& o, std::int64_t nx, std::int64_t ny) {
  if (!boxes_meet(box, o.bounds)) return true;
  // A polygon small enough to slip between the grid points still has corners in the box.
  for (const PagePoint& c : *o.polygon) {
    if (strictly_inside(box, c)) return false;
  }
  const float w = box.right - box.left;
  const float h = box.bottom - box.top;
  for (std::int64_t i = 0; i <= nx; ++i) {
    const float x = box.left + (nx == 0 ? 0 : w * static_cast<float>(i) / static_cast<float>(nx));
    if (x < o.bounds.left || x > o.bounds.right) continue;
    for (std::int64_t j = 0; j <= ny; ++j) {
      const float y = box.top + (ny == 0 ? 0 : h * static_cast<float>(j) / static_cast<float>(ny));
      if (y < o.bounds.top || y > o.bounds.bottom) continue;
      if (point_in_polygon(*o.polygon, {x, y})) return false;
    }
  }
  return true;
}

}  // namespace

// Tries the rectangles whose sides lie on the piece's own sides or on those of the fill cuts over
// it, and keeps the largest that no fill cut enters. For a piece 100 by 50 with a fill cut over x
// 80 to 100 and y 0 to 20, the room is x 0 to 80 at full height, area 4000, ahead of the
// full-width strip below the cut, area 3000. A fill cut itself gets its whole box.
LabelRoom label_room(std::span<const CutPiece> row_pieces, const CutPiece& piece) {
  const Box box = piece_box(piece);
  const LabelRoom whole{box.x0, box.x1, box.y0, box.y1};
  if (piece.fill_cut) return whole;
  std::vector<Box> obstacles;
  for (const CutPiece& q : row_pieces) {
    if (!q.fill_cut || &q == &piece) continue;
    const Box b = piece_box(q);
    if (open_overlap(b.x0, b.x1, box.x0, box.x1) && open_overlap(b.y0, b.y1, box.y0, box.y1)) {
      obstacles.push_back(b);
    }
  }
  if (obstacles.empty()) return whole;
  std::vector<std::pair<units::Length, units::Length>> xs_sides;
  std::vector<std::pair<units::Length, units::Length>> ys_sides;
  for (const Box& b : obstacles) {
    xs_sides.push_back({b.x0, b.x1});
    ys_sides.push_back({b.y0, b.y1});
  }
  // These values are enough: a free rectangle can be widened until each side meets a fill cut or
  // the piece's edge.
  const std::vector<units::Length> xs = cut_values(box.x0, box.x1, xs_sides);
  const std::vector<units::Length> ys = cut_values(box.y0, box.y1, ys_sides);
  std::optional<LabelRoom> best;
  base::i128 best_area = 0;
  for (std::size_t l = 0; l < xs.size(); ++l) {
    for (std::size_t r = l + 1; r < xs.size(); ++r) {
      for (std::size_t t = 0; t < ys.size(); ++t) {
        for (std::size_t b = t + 1; b < ys.size(); ++b) {
          const bool free = std::ranges::none_of(obstacles, [&](const Box& o) {
            return open_overlap(o.x0, o.x1, xs[l], xs[r]) && open_overlap(o.y0, o.y1, ys[t], ys[b]);
          });
          if (!free) continue;
          const base::i128 area =
              static_cast<base::i128>(xs[r] - xs[l]) * static_cast<base::i128>(ys[b] - ys[t]);
          // On equal areas the first found stays, and the search runs from the left.
          if (!best || area > best_area) {
            best = LabelRoom{xs[l], xs[r], ys[t], ys[b]};
            best_area = area;
          }
        }
      }
    }
  }
  // Fill cuts that leave nothing free give the whole piece back.
  return best.value_or(whole);
}

// Fills out with one text and one run for each kind, in the same order: 0 is the piece's id, 1 the
// room text, 3 and 4 its parts before and after the first joiner, and other values the size.
// Earlier content is cleared, so one object can serve many calls.
void piece_label_runs(const PaperTheme& theme, const CutPiece& piece,
                      std::span<const std::uint8_t> kinds, float scale, PieceLabelLines& out) {
  out.texts.clear();
  out.runs.clear();
  const std::size_t cut = piece.room_text.find(part_joiner);
  for (const std::uint8_t kind : kinds) {
    switch (kind) {
      case 0:
        out.texts.push_back(piece.id);
        break;
      case 1:
        out.texts.push_back(piece.room_text);
        break;
      case 3:
        out.texts.push_back(cut == std::string::npos ? piece.room_text
                                                     : piece.room_text.substr(0, cut));
        break;
      case 4:
        out.texts.push_back(cut == std::string::npos
                                ? std::string()
                                : piece.room_text.substr(cut + part_joiner.size()));
        break;
      default:
        out.texts.push_back(room_size_text(piece.width, piece.length));
        break;
    }
  }
  // Runs are made only once all texts are in place: they view the strings in out.texts, and adding
  // more strings could move them. For the same reason out.texts must stay untouched while the runs
  // are in use.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string_view text = out.texts[i];
    switch (kinds[i]) {
      case 0:
        out.runs.push_back(scaled_style_run(theme.room_name, theme.room_name.weight_class,
                                            18 * scale, text, black, false));
        break;
      case 1:
      case 3:
      case 4:
        out.runs.push_back(scaled_style_run(theme.room_sf, theme.room_sf.weight_class, 12 * scale,
                                            text, black, false));
        break;
      default:
        out.runs.push_back(scaled_style_run(theme.mark, 2, 14 * scale, text, black, false));
        break;
    }
  }
}

std::optional<RoomLabelLayout> label_plan_fits(const RoomLabelLayout& plan,
                                               std::pair<float, float> size, float width,
                                               float height) {
  // A turned label swaps its sides. With 3 of margin on each side, a label 80 by 20 needs 86 by 26
  // upright and 26 by 86 turned.
  const float across = plan.turned ? size.second : size.first;
  const float down = plan.turned ? size.first : size.second;
  if (width - 6 >= across && height - 6 >= down) return plan;
  return std::nullopt;
}

namespace {

std::pair<float, float> lines_size(const PdfFonts& fonts, const PieceLabelLines& lines) {
  float widest = 0;
  float total = 0;
  for (const auto& [w, h] : run_sizes(fonts, lines.runs)) {
    widest = std::max(widest, w);
    total += h;
  }
  return {widest, total};
}

}  // namespace

std::optional<RoomLabelLayout> room_plan_label(const PaperContext& paper, const CutPiece& piece,
                                               float width, float height) {
  // One buffer is refilled for each layout tried and is lost on return, so label_piece_inside
  // builds the runs again from the layout chosen.
  PieceLabelLines lines;
  return choose_room_label_layout(piece.room_text, width, height,
                                  [&](std::span<const std::uint8_t> kinds, float scale) {
                                    piece_label_runs(paper.theme, piece, kinds, scale, lines);
                                    return lines_size(paper.fonts, lines);
                                  });
}

// Holds 81 by 81 steps, from -40 to 40 each way, nearest first, so the first spot that passes the
// search is also the closest. Built once, on the first call.
const std::array<std::pair<int, int>, 6561>& outside_label_offsets() {
  static const std::array<std::pair<int, int>, 6561> table = [] {
    std::array<std::pair<int, int>, 6561> t{};
    std::size_t n = 0;
    for (int dx = -40; dx <= 40; ++dx) {
      for (int dy = -40; dy <= 40; ++dy) t[n++] = {dx, dy};
    }
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
      const int da = a.first * a.first + a.second * a.second;
      const int db = b.first * b.first + b.second * b.second;
      if (da != db) return da < db;
      // At equal distance the move with less sideways shift comes first: (0, 1) before (1, 0).
      if (std::abs(a.first) != std::abs(b.first)) return std::abs(a.first) < std::abs(b.first);
      return std::abs(a.second) < std::abs(b.second);
    });
    return t;
  }();
  return table;
}

// x is scaled from x0, y from the part's start: with scale 0.5, y_top 100 and from 200, a y of 260
// lands at 130.
PagePoint cut_plan_point(const CutPartFrame& frame, units::Length x, units::Length y) {
  return PagePoint{
      frame.x0 + frame.scale * static_cast<float>(x),
      frame.y_top + frame.scale * static_cast<float>(base::saturating_sub(y, frame.from))};
}

PageBox cut_plan_box(const CutPartFrame& frame, units::Length x0, units::Length y0,
                     units::Length x1, units::Length y1) {
  const PagePoint a = cut_plan_point(frame, x0, y0);
  const PagePoint b = cut_plan_point(frame, x1, y1);
  return PageBox{a.x, a.y, b.x, b.y};
}

bool point_in_polygon(const Polygon& polygon, PagePoint p) {
  bool inside = false;
  const std::size_t n = polygon.size();
  // Counts the edges crossed by a ray to the right; an odd number means inside. j trails i by one,
  // which takes in the closing edge from last point to first.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const PagePoint& a = polygon[i];
    const PagePoint& b = polygon[j];
    // True only for an edge with its ends on different sides of the ray, so the division below is
    // never by 0, and a boundary passing through the ray at a corner is counted once.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

std::optional<DeferredLabel> label_piece_inside(PaperContext& paper, PdfDocument& page,
                                                const CutPartFrame& frame,
                                                std::span<const CutPiece> row_pieces,
                                                const CutPiece& piece,
                                                std::pair<float, float> cut_span) {
  const LabelRoom room = label_room(row_pieces, piece);
  const PageBox whole = cut_plan_box(frame, room.x0, room.y0, room.x1, room.y1);
  const float part_top = frame.y_top;
  const float part_bottom = cut_plan_point(frame, 0, frame.to).y;
  PageBox visible = whole;
  // A piece may reach past this part of the roll, so only the stretch within the part counts as
  // room.
  visible.top = std::max(visible.top, part_top);
  visible.bottom = std::min(visible.bottom, part_bottom);
  const float w = visible.right - visible.left;
  const float h = visible.bottom - visible.top;
  if (const auto plan = room_plan_label(paper, piece, w, h)) {
    PieceLabelLines lines;
    piece_label_runs(paper.theme, piece, plan->lines, plan->scale, lines);
    const std::vector<std::pair<float, float>> sizes = run_sizes(paper.fonts, lines.runs);
    const auto [widest, total] = lines_size(paper.fonts, lines);
    const float bw = (plan->turned ? total : widest) + 2;
    const float bh = (plan->turned ? widest : total) + 2;
    const PagePoint c = centre_of(visible);
    fill_box(page, {c.x - bw / 2, c.y - bh / 2, c.x + bw / 2, c.y + bh / 2});
    draw_centred_lines(paper.fonts, page, c.x, c.y, lines.runs, sizes, plan->turned);
    return std::nullopt;
  }
  // Both rooms go along: the search keeps off the whole one and starts from the centre of the
  // visible one. The piece is borrowed and must outlive the label.
  return DeferredLabel{&piece, whole, visible, cut_span};
}

std::optional<PageBox> outside_label_spot(const DeferredLabel& label, float text_width,
                                          float text_height, const PageBox& strip,
                                          const LabelObstacles& obstacles, bool keep_in_cut) {
  const PagePoint c = centre_of(label.visible);
  const float bw = text_width + 4;
  const float bh = text_height + 4;
  const std::int64_t nx = whole_steps(bw);
  const std::int64_t ny = whole_steps(bh);
  const std::vector<Obstacle> first = with_bounds(obstacles.first);
  const std::vector<Obstacle> second = with_bounds(obstacles.second);
  // The pieces a leader may cross: the ones holding its start.
  std::vector<const Obstacle*> crossing;
  for (const Obstacle& o : first) {
    if (!(inside_or_on(o.bounds, c) && point_in_polygon(*o.polygon, c))) crossing.push_back(&o);
  }
  for (const auto& [dx, dy] : outside_label_offsets()) {
    // Offsets are in steps of 4, so the search reaches 160 from the centre each way.
    const float mx = c.x + 4 * static_cast<float>(dx);
    const float my = c.y + 4 * static_cast<float>(dy);
    const PageBox box{mx - bw / 2, my - bh / 2, mx + bw / 2, my + bh / 2};
    if (box.left < strip.left || box.right > strip.right || box.top < strip.top ||
        box.bottom > strip.bottom) {
      continue;
    }
    if (keep_in_cut && (box.top < label.cut_span.first || box.bottom > label.cut_span.second)) {
      continue;
    }
    if (strictly_inside(label.room, {mx, my})) continue;
    const auto clear = [&](const std::vector<Obstacle>& list) {
      return std::ranges::all_of(list,
                                 [&](const Obstacle& o) { return box_clear_of(box, o, nx, ny); });
    };
    if (!clear(first) || !clear(second)) continue;
    const PagePoint end = nearest_in(box, c);
    const float len = std::hypot(end.x - c.x, end.y - c.y);
    const std::int64_t n = std::max<std::int64_t>(whole_steps(len), 1);
    bool leader_ok = true;
    for (std::int64_t i = 0; i <= n && leader_ok; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(n);
      const PagePoint s{c.x + (end.x - c.x) * f, c.y + (end.y - c.y) * f};
      // Within its own room the leader is free; beyond it, no sample may fall in a piece that does
      // not hold the start.
      if (inside_or_on(label.room, s)) continue;
      for (const Obstacle* o : crossing) {
        if (inside_or_on(o->bounds, s) && point_in_polygon(*o->polygon, s)) {
          leader_ok = false;
          break;
        }
      }
    }
    if (!leader_ok) continue;
    return PageBox{box.left + 2, box.top + 2, box.left + 2 + text_width, box.top + 2 + text_height};
  }
  return std::nullopt;
}

void place_deferred_labels(PaperContext& paper, PdfDocument& page,
                           std::span<const DeferredLabel> labels, const PageBox& strip,
                           LabelObstacles& obstacles) {
  const PaperTheme& t = paper.theme;
  for (const DeferredLabel& label : labels) {
    const TextRun run = scaled_style_run(t.room_name, t.room_name.weight_class, 10.8f,
                                         label.piece->id, black, false);
    const std::vector<std::pair<float, float>> sizes = run_sizes(paper.fonts, std::span(&run, 1));
    const float tw = sizes[0].first;
    const float th = sizes[0].second;
    const float vw = label.visible.right - label.visible.left;
    const float vh = label.visible.bottom - label.visible.top;
    // The text fits turned along the piece: taller than wide, at least 8.1 across, and long enough
    // to leave 1 at each end.
    const bool turnable = vh > vw && vw >= 8.1f && vh >= tw + 2;
    std::optional<PageBox> spot = outside_label_spot(label, tw, th, strip, obstacles, true);
    // The first search stays within the cut's span. Leaving it is tried only when the label cannot
    // be turned inside the piece.
    if (!spot && !turnable) spot = outside_label_spot(label, tw, th, strip, obstacles, false);
    const PagePoint room_centre = centre_of(label.visible);
    if (spot) {
      const PagePoint c = centre_of(*spot);
      fill_box(page,
               {c.x - (tw + 2) / 2, c.y - (th + 2) / 2, c.x + (tw + 2) / 2, c.y + (th + 2) / 2});
      draw_centred_lines(paper.fonts, page, c.x, c.y, std::span(&run, 1), sizes, false);
      draw_leader(page, room_centre, nearest_in(*spot, room_centre));
      // Makes the labels that follow keep off this box.
      obstacles.first.push_back(box_polygon(*spot));
      continue;
    }
    const float across = turnable ? th : tw;
    const float down = turnable ? tw : th;
    PagePoint c = room_centre;
    // No spot was found, so the label stays at the piece, moved just enough to lie within the
    // strip and the cut. For a strip from 0 to 300 and a text 40 across, the centre is held
    // between 21 and 279; if the limits cross, it is left where it was.
    const float lo_x = strip.left + 1 + across / 2;
    const float hi_x = strip.right - 1 - across / 2;
    if (lo_x <= hi_x) c.x = std::clamp(c.x, lo_x, hi_x);
    const float lo_y = label.cut_span.first + 2.5f + down / 2;
    const float hi_y = label.cut_span.second - 2.5f - down / 2;
    if (lo_y <= hi_y) c.y = std::clamp(c.y, lo_y, hi_y);
    if (vh > 0) {
      const PageBox behind{c.x - across / 2, c.y - down / 2, c.x + across / 2, c.y + down / 2};
      fill_box(page, behind);
      // The leader is needed only when the limits pushed the centre out of the visible piece.
      if (!inside_or_on(label.visible, c))
        draw_leader(page, room_centre, nearest_in(behind, room_centre));
    }
    draw_centred_lines(paper.fonts, page, c.x, c.y, std::span(&run, 1), sizes, turnable);
  }
}

}  // namespace pages
}  // namespace plyfold::report::pdf
