#pragma once
// Furniture on the plan: each piece as a shaded box with dashed edges, and
// its words (name and size on one line, or the name over the size, or the
// name alone) inside it at the largest of three sizes and the first of
// nine spots that keeps clear of the labels already drawn, of the caller's
// extra boxes and of the other pieces' words.
//
// Appends to the lists it is given (furniture_labels works on a scratch
// copy and hands back only what it made). Measures texts through the
// painter only; runs on the caller's thread and keeps nothing.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// "Sofa 7' x 3'", or the size alone for a piece without a name.
std::string furniture_label(const PlanFurniture& piece);

// For every piece in plan order: a class-22 fill of its box, then its four
// edges (class 19) top, right, bottom, left.
void furniture_boxes(const Plan& plan, DrawList& list);

// One box per label of the list (centre ± half sizes), in list order, then
// the given boxes.
std::vector<geom::PlanBox> furniture_obstacle_boxes(const DrawList& list,
                                                    std::span<const geom::PlanBox> extra);

// The spots p + s·(j·step)/1024 and p − s·(j·step)/1024 for j = from … to in
// order; a quotient that does not fit leaves that coordinate at p's.
std::vector<geom::PlanPoint> slide_spot_pairs(geom::PlanPoint p, PlanVector s, units::Length step,
                                              std::int64_t from, std::int64_t to);

// Each line's half sizes in plan units, all in one style.
std::vector<HalfSize> measure_furniture_lines(std::span<const std::string> lines,
                                              const PlanPainter& painter, std::int64_t num,
                                              std::int64_t den, const TextStyle& style);

// Places every piece's words (subject 11 with the piece's running number
// over the whole plan) and appends them to the list, keeping clear of the
// list's labels, the extra boxes and the words placed before.
void furniture_label_items(std::span<const PlanGroup> groups, const DrawContext& context,
                           DrawList& list, std::span<const geom::PlanBox> extra);

// A box given by two opposite corners in any order.
struct CornerBox {
  geom::PlanPoint a;
  geom::PlanPoint b;
};

// furniture_label_items over a scratch copy of both lists with the extra
// boxes normalised; only the furniture words it made.
DrawList furniture_labels(const Plan& plan, const DrawContext& context, const DrawList& items,
                          const DrawList& more_items, std::span<const CornerBox> extra);

// Copies of the list's texts other than furniture words, in their order.
DrawList texts_except_furniture_labels(std::span<const PlanDrawItem> items);

// The furniture words made again over a list that already has them, for
// the caller to swap for the old ones: they keep clear of the list's other
// texts (its old words never push the new ones off their spots), of every
// item of `more_items` and of the extra boxes.
DrawList remake_furniture_labels(const Plan& plan, const DrawContext& context,
                                 std::span<const PlanDrawItem> items, const DrawList& more_items,
                                 std::span<const CornerBox> extra);

}  // namespace composed
}  // namespace plyfold::plan::draw
