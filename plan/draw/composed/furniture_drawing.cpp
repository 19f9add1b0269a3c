/*
 * Draws furniture as filled, outlined boxes and finds room inside each box for its words. Label
 * placement is greedy: the obstacles start as the labels already in the list plus extra boxes, and
 * words placed for one piece become obstacles for later ones, so the order of groups, rooms and
 * pieces affects the outcome. furniture_labels runs this on a scratch list and returns just the
 * new labels, while remake_furniture_labels first strips the old furniture words so they do not
 * block their replacements.
 */
#include "plan/draw/composed/furniture_drawing.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/derived/details_words_furniture.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/opening_symbols.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

constexpr std::uint8_t ink_furniture = 9;
// Tried in this order, and every text is tried at one size before the next smaller size, so a
// shorter text at full size is preferred to the full label made smaller.
constexpr std::array<std::int64_t, 3> furniture_percents{100, 85, 70};

// The width, " x " and the depth, as typed: the label of the piece unnamed.
std::string size_text(job::Furniture piece) {
  // The piece was taken by value, so clearing the name leaves the plan's own furniture as it was.
  piece.name.clear();
  return job::furniture_name_and_size(piece);
}

// The texts tried for a piece, each a list of lines.
std::vector<std::vector<std::string>> candidate_texts(const PlanFurniture& piece) {
  // From most to least wanted: everything on one line, then name above size, then the name alone.
  // A blank name leaves just the first.
  std::vector<std::vector<std::string>> texts{{furniture_label(piece)}};
  const std::string_view name = base::trim(piece.piece.name);
  if (!name.empty()) {
    texts.push_back({std::string(name), size_text(piece.piece)});
    texts.push_back({std::string(name)});
  }
  return texts;
}

// Here x is the centre of the words and hb half their width, but y is their top edge and bh their
// full height. The comparisons are strict, so words may touch the margin: with an obstacle ending
// at 100, a margin of 3 and hb of 10, x = 113 is clear and x = 112 is not if the heights overlap.
bool spot_clear(std::span<const PlanBox> obstacles, units::Length margin, i128 x, i128 hb, i128 y,
                i128 bh) {
  return std::none_of(obstacles.begin(), obstacles.end(), [&](const PlanBox& o) {
    return static_cast<i128>(o.min_x) - margin < x + hb &&
           x - hb < static_cast<i128>(o.max_x) + margin &&
           static_cast<i128>(o.min_y) - margin < y + bh && y < static_cast<i128>(o.max_y) + margin;
  });
}

// The piece's lines placed in its box, or nothing when no candidate fits.
std::vector<LabelItem> place_piece_words(const PlanFurniture& piece, std::size_t number,
                                         const DrawContext& ctx,
                                         std::span<const PlanBox> obstacles) {
  // The same m serves as the inset from the box's edges and as the gap kept from obstacles.
  const units::Length m = scale_round_up(ctx.num, ctx.den, 3);
  const units::Length left = base::saturating_add(piece.box.min_x, m);
  const units::Length top = base::saturating_add(piece.box.min_y, m);
  const units::Length right = base::saturating_sub(piece.box.max_x, m);
  const units::Length bottom = base::saturating_sub(piece.box.max_y, m);
  // In a box narrower than two margins this is negative; since bw is at least 0, the fit test
  // below then rejects every text.
  const i128 space_w = static_cast<i128>(right) - left;
  const i128 space_h = static_cast<i128>(bottom) - top;
  const i128 mid_x = (static_cast<i128>(left) + right) / 2;
  const i128 mid_y = (static_cast<i128>(top) + bottom) / 2;
  const std::vector<std::vector<std::string>> texts = candidate_texts(piece);
  for (const std::int64_t percent : furniture_percents) {
    const TextStyle style{
        size_at_scale_percent(ctx.options.small_text_size, ctx.num, ctx.den, percent), 1, 0,
        small_style};
    for (const std::vector<std::string>& lines : texts) {
      const std::vector<HalfSize> sizes =
          measure_furniture_lines(lines, ctx.painter, ctx.num, ctx.den, style);
      i128 widest = 0;
      i128 bh = 0;
      for (const HalfSize& size : sizes) {
        widest = std::max<i128>(widest, size.half_width);
        // Lines are stacked, so their full heights add up while only the widest line sets the
        // width.
        bh += 2 * static_cast<i128>(size.half_height);
      }
      const i128 bw = 2 * widest;
      if (bw > space_w || bh > space_h) continue;
      const i128 hb = bw / 2;
      std::optional<std::pair<i128, i128>> spot;
      if (obstacles.empty()) {
        // With nothing to avoid, the centred spot is taken untested; the fit test has already
        // shown that it stays within the inset box.
        spot = std::pair{mid_x, mid_y - bh / 2};
      } else {
        // Nine spots are tried: middle, top and bottom rows, and in each the middle, left and
        // right columns. With left 0, right 100 and bw 40, the centres tried are 50, 20 and 80.
        for (const i128 y : {mid_y - bh / 2, static_cast<i128>(top), bottom - bh}) {
          for (const i128 x : {mid_x, left + hb, right - hb}) {
            if (spot_clear(obstacles, m, x, hb, y, bh)) {
              spot = std::pair{x, y};
              break;
            }
          }
          // The break above leaves only the column loop; this one keeps a later row from replacing
          // the spot found.
          if (spot) break;
        }
      }
      if (!spot) continue;
      std::vector<LabelItem> placed;
      // y runs down as the top of the next line. Starting at 10 with half heights 4 and 3, the
      // centres fall at 14 and 21 and the block ends at 24, which matches bh of 14.
      i128 y = spot->second;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        LabelItem label;
        label.size = style.size;
        label.flag = style.flag;
        label.italic = style.italic;
        label.style = style.style;
        label.subject.code = subject_furniture;
        label.subject.payload[0] = number;
        label.text = lines[i];
        label.centre = {base::saturate_to_i64(spot->first),
                        base::saturate_to_i64(y + sizes[i].half_height)};
        label.half_width = sizes[i].half_width;
        label.half_height = sizes[i].half_height;
        label.ink = ink_furniture;
        placed.push_back(std::move(label));
        y += 2 * static_cast<i128>(sizes[i].half_height);
      }
      return placed;
    }
  }
  // A piece whose words fit at no size stays without a label.
  return {};
}

}  // namespace

std::string furniture_label(const PlanFurniture& piece) {
  return job::furniture_name_and_size(piece.piece);
}

void furniture_boxes(const Plan& plan, DrawList& list) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const PlanFurniture& piece : room.furniture) {
        const PlanBox& b = piece.box;
        const std::array<PlanPoint, 4> corners{
            PlanPoint{b.min_x, b.min_y}, PlanPoint{b.max_x, b.min_y}, PlanPoint{b.max_x, b.max_y},
            PlanPoint{b.min_x, b.max_y}};
        // The fill precedes its own four edges in the list. The corners run round the box, so
        // joining neighbours gives its sides.
        list.push_back(FillItem{{corners.begin(), corners.end()}, class_furniture, 0});
        for (std::size_t i = 0; i < 4; ++i) {
          list.push_back(LineItem{corners[i], corners[(i + 1) % 4], class_furniture_outline, 0});
        }
      }
    }
  }
}

std::vector<PlanBox> furniture_obstacle_boxes(const DrawList& list,
                                              std::span<const PlanBox> extra) {
  std::vector<PlanBox> boxes;
  // Only labels count as obstacles; lines and fills in the list do not. The boxes are stored
  // without a margin, which spot_clear adds.
  for (const PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      boxes.push_back(box_around(label->centre, label->half_width, label->half_height));
    }
  }
  boxes.insert(boxes.end(), extra.begin(), extra.end());
  return boxes;
}

std::vector<PlanPoint> slide_spot_pairs(PlanPoint p, PlanVector s, units::Length step,
                                        std::int64_t from, std::int64_t to) {
  const auto shifted = [](units::Length v, std::int64_t d, units::Length k) {
    // The vector is in 1024ths, so a component of 1024 shifts by the whole k. Dividing in 128 bits
    // keeps large products exact, and a shift that does not fit 64 bits leaves the coordinate
    // where it was.
    const i128 q = static_cast<i128>(d) * k / 1024;
    if (q > INT64_MAX || q < INT64_MIN) return v;
    return base::saturating_add(v, static_cast<units::Length>(q));
  };
  std::vector<PlanPoint> spots;
  // Spots come in pairs, forward then backward, nearest first when from is not negative. With p
  // (0,0), s (1024,0), step 50 and j from 1 to 2, they are at x = 50, −50, 100 and −100. A j of 0
  // gives p twice.
  for (std::int64_t j = from; j <= to; ++j) {
    const units::Length k = base::saturating_mul(j, step);
    spots.push_back({shifted(p.x, s.x, k), shifted(p.y, s.y, k)});
    spots.push_back({shifted(p.x, -s.x, k), shifted(p.y, -s.y, k)});
    // Leaves before ++j would overflow when to is the greatest 64-bit value.
    if (j == INT64_MAX) break;
  }
  return spots;
}

std::vector<HalfSize> measure_furniture_lines(std::span<const std::string> lines,
                                              const PlanPainter& painter, std::int64_t num,
                                              std::int64_t den, const TextStyle& style) {
  return measure_label_lines(lines, painter, num, den, style, style);
}

void furniture_label_items(std::span<const PlanGroup> groups, const DrawContext& context,
                           DrawList& list, std::span<const PlanBox> extra) {
  std::vector<PlanBox> obstacles = furniture_obstacle_boxes(list, extra);
  std::size_t number = 0;
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const PlanFurniture& piece : room.furniture) {
        // All lines of a piece are placed before any joins the obstacles, so they do not block one
        // another.
        for (LabelItem& label : place_piece_words(piece, number, context, obstacles)) {
          obstacles.push_back(box_around(label.centre, label.half_width, label.half_height));
          list.push_back(std::move(label));
        }
        // Pieces left without words are counted too, so the number stored in a label remains the
        // piece's position in this walk.
        ++number;
      }
    }
  }
}

DrawList furniture_labels(const Plan& plan, const DrawContext& context, const DrawList& items,
                          const DrawList& more_items, std::span<const CornerBox> extra) {
  DrawList scratch = items;
  scratch.insert(scratch.end(), more_items.begin(), more_items.end());
  std::vector<PlanBox> boxes;
  for (const CornerBox& box : extra) {
    // The two corners may come in any order; the overlap test needs least and greatest sorted out.
    boxes.push_back({std::min(box.a.x, box.b.x), std::min(box.a.y, box.b.y),
                     std::max(box.a.x, box.b.x), std::max(box.a.y, box.b.y)});
  }
  // Measured after both lists are in, so their labels act as obstacles but are not returned.
  const std::size_t before = scratch.size();
  furniture_label_items(plan.groups, context, scratch, boxes);
  return DrawList(std::make_move_iterator(scratch.begin() + static_cast<std::ptrdiff_t>(before)),
                  std::make_move_iterator(scratch.end()));
}

DrawList texts_except_furniture_labels(std::span<const PlanDrawItem> items) {
  DrawList out;
  for (const PlanDrawItem& item : items) {
    const auto* label = std::get_if<LabelItem>(&item);
    // Dropping lines and fills loses nothing for placement, which looks at labels alone.
    if (label && label->subject.code != subject_furniture) out.push_back(*label);
  }
  return out;
}

DrawList remake_furniture_labels(const Plan& plan, const DrawContext& context,
                                 std::span<const PlanDrawItem> items, const DrawList& more_items,
                                 std::span<const CornerBox> extra) {
  // Only items is stripped of furniture words; any in more_items still act as obstacles.
  DrawList words =
      furniture_labels(plan, context, texts_except_furniture_labels(items), more_items, extra);
  std::erase_if(words,
                [](const PlanDrawItem& item) { return !std::holds_alternative<LabelItem>(item); });
  return words;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
