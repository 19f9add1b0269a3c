/*
 * Builds the seam drawing for the screen, fits the plan's other marks around it and paints it.
 * cached_seams_drawing must run before cached_furniture_over_seams, since the second reads the
 * key, drawing, seam boxes and build count that the first leaves in the shared cache. The
 * furniture lines and labels are then cut or placed again around the seam texts, and
 * clear_piece_labels takes plan marks off the piece labels in a list it is given. paint_seam_pass
 * strokes the finished drawing in a fixed order and does not touch the cache.
 */
#include "app/canvas/scene/seam_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/scene/faded_ink.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "geom/predicates.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/figures/finish.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "plan/draw/figures/stairs_lines.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

namespace {

void end_square(const CanvasPainter& canvas, ScreenPoint p, ui::Color color) {
  // A square 5 points on a side centred on p: for p at (10, 10) it runs from 7.5 to 12.5 both
  // ways.
  fill_convex_shape(canvas.painter,
                    box_corner_points({p.x - 2.5f, p.y - 2.5f, p.x + 2.5f, p.y + 2.5f}), color);
}

void paint_seam(const CanvasPainter& canvas, geom::PlanPoint a, geom::PlanPoint b,
                ui::Color accent) {
  const ScreenPoint p = plan_to_screen(canvas, a), q = plan_to_screen(canvas, b);
  // The dashes, 6 on and 4 off, are counted from p, so swapping a and b shifts the pattern.
  dashed_screen_line(canvas, p, q, accent, 2, 6, 4);
  end_square(canvas, p, accent);
  end_square(canvas, q, accent);
}

}  // namespace

float seam_pass_opacity(bool stale) { return stale ? 0.35f : 1.0f; }

report::SeamDrawing seams_drawing_on_screen(const plan::Plan& plan,
                                            const report::SeamInputs& layout,
                                            const PlanTextContext& text, std::int64_t a,
                                            std::int64_t b, std::span<const geom::PlanBox> keep) {
  // The same measurer as the plan picture uses, so seam texts and plan labels are sized alike.
  const ScreenPlanPainter measurer(text);
  const report::SeamDrawParams params{measurer, a, b, report::screen_seam_sizes};
  return report::draw_seams(plan, layout, params, {}, keep);
}

namespace {

// The boxes of the piece labels, which the cutter reads: what else the
// views draw keeps off them.
std::vector<geom::PlanBox> piece_label_boxes(const report::SeamDrawing& drawing) {
  std::vector<geom::PlanBox> boxes;
  for (const report::PieceLabel& label : drawing.labels) boxes.push_back(label.box);
  return boxes;
}

// Every flight's arrow drawn again, its head slid back along the shaft off
// the drawing's texts and the piece labels as it is off the flight's own
// texts: the cut below takes out the stretch of a shaft under a text, but
// leaves a slanted head stroke whole, on the text. Nothing when the list
// has no arrow (their layer hidden).
void refit_stairs_arrows(plan::draw::DrawList& lines, const plan::Plan& plan,
                         std::span<const plan::draw::PlanDrawItem> items,
                         const report::SeamDrawing& drawing, plan::draw::DrawScale scale) {
  const auto arrow = [](const plan::draw::PlanDrawItem& item) {
    const auto* line = std::get_if<plan::draw::LineItem>(&item);
    return line && line->draw_class == plan::draw::class_stairs_arrow;
  };
  if (std::none_of(lines.begin(), lines.end(), arrow)) return;
  // The old strokes, shaft and head alike, go before new ones are added; otherwise each flight
  // would show two arrows.
  std::erase_if(lines, arrow);
  // One gap serves both the drawing's texts and the flight's own items, so an arrow keeps the same
  // distance from either.
  const units::Length gap = plan::draw::scale_round_up(scale.num, scale.den, 3);
  std::vector<geom::PlanBox> texts;
  for (const plan::draw::PlanDrawItem& item : drawing.items) {
    if (const auto* label = std::get_if<plan::draw::LabelItem>(&item)) {
      texts.push_back(plan::draw::grow_box(
          plan::draw::box_around(label->centre, label->half_width, label->half_height), gap));
    }
  }
  for (const geom::PlanBox& box : piece_label_boxes(drawing)) {
    texts.push_back(plan::draw::grow_box(box, gap));
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const plan::PlanRoom& room = plan.groups[g].rooms[r];
      if (!room.stairs) continue;
      // The flight's own boxes differ from room to room and are gathered here, while the seam
      // texts are the same for all flights and were gathered once above. The arrow must clear both
      // sets together, or sliding it off one could put it on the other.
      std::vector<geom::PlanBox> boxes = plan::draw::item_clear_boxes(items, room, g, r, gap);
      boxes.insert(boxes.end(), texts.begin(), texts.end());
      plan::draw::add_stairs_arrow(room.stairs->arrow, scale, boxes, lines);
    }
  }
}

}  // namespace

FurnitureAside furniture_over_seams(const plan::Plan& plan, const PlanTextContext& text,
                                    const plan::draw::PlanDrawOptions& options, std::int64_t a,
                                    std::int64_t b, std::span<const plan::draw::PlanDrawItem> items,
                                    const FurnitureAside& aside, const report::SeamDrawing& drawing,
                                    std::span<const plan::draw::CornerBox> seam_boxes) {
  FurnitureAside out;
  // Works on a copy, so aside keeps its uncut lines and a later rebuild does not add new gaps to
  // old ones.
  out.lines = aside.lines;
  // Refitting comes before the two cuts below: it adds whole arrows, and their shafts still need
  // gaps where they pass under a text or a piece label.
  refit_stairs_arrows(out.lines, plan, items, drawing, {a, b});
  plan::draw::gap_lines_under_labels(out.lines, drawing.items, {a, b});
  plan::draw::gap_lines_under_boxes(out.lines, piece_label_boxes(drawing), {a, b});
  // No labels set aside means none are made, so a hidden label layer stays hidden.
  if (!aside.labels.empty()) {
    const ScreenPlanPainter painter(text);
    out.labels = plan::draw::remake_furniture_labels(plan, {painter, a, b, options}, items,
                                                     drawing.items, seam_boxes);
  }
  return out;
}

namespace {

// The start marks of the list that lie on a box of `boxes`, each with its
// arms (starting within two ring radii of the ring's centre) and their
// heads (starting at an arm's far end), leave the list whole.
void drop_start_marks_on(plan::draw::DrawList& items, std::span<const geom::PlanBox> boxes) {
  const auto on_a_box = [&](const geom::PlanBox& box) {
    return std::ranges::any_of(
        boxes, [&](const geom::PlanBox& b) { return plan::draw::boxes_overlap(box, b); });
  };
  const auto line_on_a_box = [&](const plan::draw::LineItem& line) {
    return std::ranges::any_of(boxes, [&](const geom::PlanBox& b) {
      return plan::draw::segment_meets_box(b, line.a, line.b);
    });
  };
  // These pointers point into items, so the list must not change until the marks have been copied
  // out; the erase is left to the end for that reason.
  std::vector<const plan::draw::LineItem*> lines;
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* line = std::get_if<plan::draw::LineItem>(&item);
    if (line && line->draw_class == plan::draw::class_start_arms) lines.push_back(line);
  }
  std::vector<plan::draw::PlanDrawItem> dropped;
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* ring = std::get_if<plan::draw::RingItem>(&item);
    if (!ring) continue;
    // The reach is a square, not a circle. A ring at (100, 100) with radius 10 takes arms that
    // start between 80 and 120 on both axes, so one starting at (119, 119) belongs to it although
    // it is about 27 away.
    const geom::PlanBox near = plan::draw::box_around(
        ring->centre, base::saturating_mul(2, ring->radius), base::saturating_mul(2, ring->radius));
    std::vector<plan::draw::PlanDrawItem> mark{item};
    std::vector<geom::PlanPoint> ends;
    for (const plan::draw::LineItem* line : lines) {
      if (geom::within_box(line->a, {near.min_x, near.min_y}, {near.max_x, near.max_y})) {
        mark.emplace_back(*line);
        ends.push_back(line->b);
      }
    }
    // A second pass, because ends must hold the far end of each arm before heads can be matched to
    // them, whatever their order in the list. A line added twice does no harm: mark is only
    // searched and compared.
    for (const plan::draw::LineItem* line : lines) {
      if (std::ranges::find(ends, line->a) != ends.end()) mark.emplace_back(*line);
    }
    // One touching part condemns the whole mark, so no arms are left without their ring. The get
    // below cannot fail, since mark holds nothing but lines and the ring.
    const bool lies_on = std::ranges::any_of(mark, [&](const plan::draw::PlanDrawItem& part) {
      if (const auto* line = std::get_if<plan::draw::LineItem>(&part)) return line_on_a_box(*line);
      const auto& r = std::get<plan::draw::RingItem>(part);
      return on_a_box(plan::draw::box_around(r.centre, r.radius, r.radius));
    });
    if (lies_on) dropped.insert(dropped.end(), mark.begin(), mark.end());
  }
  // Items are matched by value against the copies, as the pointers above would not survive the
  // erase.
  std::erase_if(items, [&](const plan::draw::PlanDrawItem& item) {
    return std::ranges::find(dropped, item) != dropped.end();
  });
}

}  // namespace

// Takes off the list what lies on a piece label, then tries to place the room names again
// elsewhere. The result counts the labels lost for good: with one covered measurement and two
// covered names, of which one finds a new place, it is 2. Dropped start marks are not counted.
std::size_t clear_piece_labels(plan::draw::DrawList& items, const plan::Plan& plan,
                               const report::SeamDrawing& drawing, plan::draw::DrawScale scale) {
  const std::vector<geom::PlanBox> pieces = piece_label_boxes(drawing);
  drop_start_marks_on(items, pieces);
  const auto on_a_piece = [&](const geom::PlanBox& box) {
    return std::ranges::any_of(
        pieces, [&](const geom::PlanBox& piece) { return plan::draw::boxes_overlap(box, piece); });
  };
  const auto box_of = [](const plan::draw::LabelItem& label) {
    return plan::draw::box_around(label.centre, label.half_width, label.half_height);
  };
  // Copies, because the erase below removes the originals while their boxes are still needed to
  // find leaders, and the texts are needed again for placing.
  std::vector<plan::draw::LabelItem> names;
  std::size_t left_out = 0;
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    if (!label || !on_a_piece(box_of(*label))) continue;
    if (label->subject.code == plan::draw::subject_room_name) {
      names.push_back(*label);
    } else {
      ++left_out;
    }
  }
  // Start marks may already have gone from the list at this point, even though the count is 0.
  if (names.empty() && left_out == 0) return 0;
  std::erase_if(items, [&](const plan::draw::PlanDrawItem& item) {
    // A leader goes with the name it ends at; left behind, it would point at an empty spot.
    if (plan::draw::is_room_tag_leader(item)) {
      return std::ranges::any_of(names, [&](const plan::draw::LabelItem& name) {
        return plan::draw::leader_ends_in_box(item, box_of(name));
      });
    }
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    return label && on_a_piece(box_of(*label));
  });
  if (names.empty()) return left_out;
  // What the tags keep clear of: the list, the drawing's texts, and its
  // leaders, lay arrows and seam distances as lines.
  plan::draw::DrawList around = items;
  // The copy was taken after the erase, so the labels just removed do not block the new places.
  around.insert(around.end(), drawing.items.begin(), drawing.items.end());
  for (const auto* lines : {&drawing.leaders, &drawing.lay_arrows, &drawing.dimension_lines}) {
    for (const report::SeamSegment& s : *lines) {
      // Wrapped as line items only so that the placer sees them as obstacles; around is local, and
      // these lines do not reach items.
      around.emplace_back(plan::draw::LineItem{s.a, s.b, plan::draw::class_mark_leader, 0});
    }
  }
  plan::draw::RoomTagPlacer tags(plan, around, scale);
  for (const plan::draw::LabelItem& name : names) {
    plan::draw::PlacedRoomTag placed = tags.place_with_leader(name);
    const auto* tag = std::get_if<plan::draw::LabelItem>(&placed.tag);
    // The place found is tested against the piece labels once more. A tag that still covers one is
    // given up together with its leader, and counted.
    if (!tag || on_a_piece(box_of(*tag))) {
      ++left_out;
      continue;
    }
    if (placed.leader) items.emplace_back(*placed.leader);
    items.push_back(std::move(placed.tag));
  }
  return left_out;
}

const report::SeamDrawing& cached_seams_drawing(SeamsCache& cache, const SeamsKey& key,
                                                const plan::Plan& plan,
                                                const layout::CarpetLayout& layout,
                                                const PlanTextContext& text,
                                                const plan::draw::DrawList& items) {
  // An unset key compares unequal to any key, so the first call builds. The plan, text and items
  // are not compared, so the caller must let a change in them show in the key or the layout, or
  // the old drawing is returned.
  if (cache.key != key || cache.layout != layout) {
    std::vector<geom::PlanBox> keep = plan::draw::occupied_boxes(items);
    // The cutter reads the piece labels: never under a picked room's
    // handles, each grown by the handles' tolerance.
    for (const plan::RoomRef& ref : key.picked) {
      const plan::draw::HandleBoxes handles =
          plan::draw::room_handle_boxes(plan, ref, {key.a, key.b});
      for (const geom::PlanBox& h : handles.boxes) {
        // With a tolerance of 4, a handle from 100 to 110 keeps 96 to 114 free of piece labels.
        keep.push_back({h.min_x - handles.tolerance, h.min_y - handles.tolerance,
                        h.max_x + handles.tolerance, h.max_y + handles.tolerance});
      }
    }
    const report::SeamInputs inputs = report::seam_inputs_from_layout(layout);
    cache.drawing = seams_drawing_on_screen(plan, inputs, text, key.a, key.b, keep);
    cache.seam_boxes = report::seam_corner_boxes(inputs);
    // Stored after the drawing is made, so a build that throws part way does not pass for a
    // finished one on the next call.
    cache.key = key;
    cache.layout = layout;
    // This count is how cached_furniture_over_seams learns that its own result is out of date.
    ++cache.builds;
  }
  // The reference is into the cache, and the next rebuild changes what it shows.
  return cache.drawing;
}

const FurnitureAside& cached_furniture_over_seams(SeamsCache& cache, std::uint64_t list_build,
                                                  const plan::Plan& plan,
                                                  const PlanTextContext& text,
                                                  const plan::draw::PlanDrawOptions& options,
                                                  std::span<const plan::draw::PlanDrawItem> items,
                                                  const FurnitureAside& aside) {
  // Either number makes the result stale: after a build for (3, 7), both (3, 8), a new list, and
  // (4, 7), a new seam drawing, build again. Options, items and aside are not compared, so
  // list_build must change when they do.
  const std::pair<std::uint64_t, std::uint64_t> made_for{cache.builds, list_build};
  // Without a key there is no scale and no seam drawing to work from. The stored furniture is
  // returned as it is and furniture_for stays untouched, so the build still happens once a key is
  // set.
  if (cache.furniture_for != made_for && cache.key) {
    cache.furniture = furniture_over_seams(plan, text, options, cache.key->a, cache.key->b, items,
                                           aside, cache.drawing, cache.seam_boxes);
    cache.furniture_for = made_for;
    ++cache.furniture_builds;
  }
  return cache.furniture;
}

void paint_seam_pass(const CanvasPainter& canvas, const layout::CarpetLayout& layout,
                     const report::SeamDrawing& drawing) {
  const ui::Color accent = faded(canvas, canvas.colors.accent);
  // 1: the seams, dashed from their first end, a square on each end. A
  // flight's parts meet at a step, tacked and never seamed: a plain line.
  const ui::Color muted = faded(canvas, canvas.colors.muted);
  for (const layout::LaidRoom& room : layout.rooms) {
    for (const layout::SeamLine& s : room.seams) {
      if (room.stairs) {
        canvas.painter.line(plan_to_screen(canvas, {s.x1, s.y1}),
                            plan_to_screen(canvas, {s.x2, s.y2}), muted, 2);
      } else {
        paint_seam(canvas, {s.x1, s.y1}, {s.x2, s.y2}, accent);
      }
    }
    // Butt seams get the dashed stroke whether or not the room is a flight.
    for (const layout::ButtSeam& s : room.butt_seams)
      paint_seam(canvas, {s.x1, s.y1}, {s.x2, s.y2}, accent);
  }
  // 2: the seam distances, with a tick across each end.
  for (const report::SeamSegment& m : drawing.dimension_lines) {
    const ScreenPoint p = plan_to_screen(canvas, m.a), q = plan_to_screen(canvas, m.b);
    const float length = std::hypot(q.x - p.x, q.y - p.y);
    // The length divides below. Written as a negation, the test also skips a NaN length, which a
    // plain "less than" would let through.
    if (!(length > least_divisor)) continue;
    canvas.painter.line(p, q, accent, 1);
    // The line's direction turned a quarter and scaled to 4 points. From (0, 0) to (10, 0) it is
    // (0, 4), so each tick runs from 4 points on one side to 4 on the other.
    const ScreenPoint n{-(q.y - p.y) / length * 4, (q.x - p.x) / length * 4};
    for (const ScreenPoint e : {p, q})
      canvas.painter.line({e.x - n.x, e.y - n.y}, {e.x + n.x, e.y + n.y}, accent, 1);
  }
  // 3: the plain lines.
  for (const report::SeamSegment& l : drawing.leaders)
    canvas.painter.line(plan_to_screen(canvas, l.a), plan_to_screen(canvas, l.b), muted, 1);
  // 4: the lay arrows, tail to tip.
  const ui::Color ink = faded(canvas, canvas.colors.ink);
  for (const report::SeamSegment& arrow : drawing.lay_arrows) {
    const ScreenPoint tail = plan_to_screen(canvas, arrow.a), tip = plan_to_screen(canvas, arrow.b);
    const float length = std::hypot(tip.x - tail.x, tip.y - tail.y);
    if (!(length > least_divisor)) continue;
    const ScreenPoint d{(tip.x - tail.x) / length, (tip.y - tail.y) / length};
    const ScreenPoint across{-d.y, d.x};
    // Two fifths of the arrow, held between 4 and 8 points: a length of 5 gives 4, 15 gives 6 and
    // 40 gives 8.
    const float head = std::max(4.0f, std::min(0.4f * length, 8.0f));
    // The shaft ends halfway into the head, so its 2 point wide end is hidden there and does not
    // blunt the tip.
    canvas.painter.line(tail, {tip.x - d.x * head / 2, tip.y - d.y * head / 2}, ink, 2);
    const ScreenPoint back{tip.x - d.x * head, tip.y - d.y * head};
    // For an arrow from (0, 0) to (40, 0) the head is 8, the shaft stops at x = 36, and the
    // corners are (40, 0), (32, 4.8) and (32, -4.8).
    const ScreenPoint corners[] = {
        tip,
        {back.x + across.x * 0.6f * head, back.y + across.y * 0.6f * head},
        {back.x - across.x * 0.6f * head, back.y - across.y * 0.6f * head}};
    fill_convex_shape(canvas.painter, corners, ink);
  }
  // 5: the texts.
  for (const plan::draw::PlanDrawItem& item : drawing.items) {
    // Other kinds of item in the drawing are passed over here. Texts come after the lines and
    // arrows, so no stroke crosses them.
    if (const auto* label = std::get_if<plan::draw::LabelItem>(&item))
      paint_plan_text(canvas, *label);
  }
  // 6: a badge on every spot the layout flags.
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  for (const layout::LaidRoom& room : layout.rooms) {
    for (const layout::RoomNote& note : room.notes) {
      // A note without a spot has no place on the plan and gets no badge.
      if (!note.spot) continue;
      const ScreenPoint c = plan_to_screen(canvas, *note.spot);
      fill_disc(canvas.painter, c, 8, faded(canvas, canvas.colors.warn_ink));
      TextLayout mark;
      mark.sections.push_back(TextSection{"!", style.font.family, style.font.size,
                                          style.letter_spacing, faded(canvas, canvas.colors.plan),
                                          0});
      const TextExtent e = canvas.painter.measure(mark);
      // Text is placed by its top left corner, so half the measured size is taken off to centre
      // the mark: 4 by 12 at (100, 100) starts at (98, 94). Measuring keeps it centred whatever
      // font the theme sets.
      canvas.painter.text(PaintedText{mark, {c.x - e.width / 2, c.y - e.height / 2}});
    }
  }
}

}  // namespace scene
}  // namespace plyfold::app::canvas
