// The roll pictures' colours and geometry: pure.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/ui/core/contrast.hpp"
#include "app/views/roll_pictures.hpp"
#include "geom/box.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::app::views {

namespace {

// A roll with a heading takes 20 + 18 + 72 + 24 = 134 down the window, and without one 114.
// rolls_height writes the same sums as plain numbers, so a change to these four has to be carried
// over there by hand.
constexpr float heading_row = 20;
constexpr float head_row = 18;
// The painter's fill_shape and outline_shape scale by a literal 72, which has to stay equal to
// this or the shapes leave their bars.
constexpr float bar_height = 72;
constexpr float below_bar = 24;  // the rooms line and a gap

// With a = 200 at weight 215 and b = 20 at weight 40, the sum 43800 / 255 is 171.8 and rounds to
// 172. Each pair of weights used below adds up to 255, so a mix stays between its two colours.
std::uint8_t channel(int a, int wa, int b, int wb) {
  const double mixed = (static_cast<double>(a) * wa + static_cast<double>(b) * wb) / 255.0;
  return static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
}

// Per channel, a × wa/255 + b × wb/255, opaque.
ui::Color mix(ui::Color a, int wa, ui::Color b, int wb) {
  return ui::Color{channel(a.r, wa, b.r, wb), channel(a.g, wa, b.g, wb), channel(a.b, wa, b.b, wb),
                   255};
}

// A premultiplied colour with its alpha divided out; alpha 0 leaves it.
ui::Color opaque(ui::Color c) {
  // Alpha 0 would divide by zero below.
  if (c.a == 0) return ui::Color{c.r, c.g, c.b, 255};
  const auto div = [&](std::uint8_t v) {
    // A channel of 64 at alpha 128 becomes 127.5 and rounds to 128. The clamp catches a channel
    // larger than its alpha, which would come out above 255.
    return static_cast<std::uint8_t>(
        std::clamp(std::lround(static_cast<double>(v) * 255.0 / c.a), 0L, 255L));
  };
  return ui::Color{div(c.r), div(c.g), div(c.b), 255};
}

// The sum is made in whole units and pinned to the largest length on overflow, before the change
// to float, so an extreme cut still ends to the right of its start.
float saturated_end(units::Length start, units::Length length) {
  units::Length end = 0;
  if (__builtin_add_overflow(start, length, &end)) end = std::numeric_limits<units::Length>::max();
  return static_cast<float>(end);
}

// An index past the laid rooms falls back to the name the piece carries. The result is also the
// key by which pieces are gathered into rooms, so two rooms with the same label share one entry in
// the line.
std::string piece_room_name(const screen::StripRoll& roll, const screen::StripPiece& piece) {
  if (piece.room_index < roll.layout.rooms.size()) {
    return report::laid_room_label(roll.layout.rooms[piece.room_index]);
  }
  return piece.room;
}

}  // namespace

// No product, or a product number beyond the palette, gives the plain room fill. The order
// matters: the outline, cut fill and lit colour are mixed from the roll colour, the light theme's
// hatch from the cut fill and outline, and the lit colour from the mark.
RollColours roll_colours(const ui::ThemeColors& colors, std::optional<std::uint64_t> product) {
  RollColours out;
  out.roll = colors.room_fill;
  if (product && *product < colors.palette.size()) {
    out.roll = ui::product_color_for_theme(colors, colors.palette[*product]);
  }
  // The roll colour is painted as it is, so it needs its own full alpha; mix ignores alpha and
  // gives opaque colours anyway.
  out.roll.a = 255;
  out.outline = mix(out.roll, 215, colors.ink, 40);
  if (colors.is_dark) {
    out.cut_fill = colors.plan;
    out.hatch = colors.row_border;
  } else {
    out.cut_fill = mix(out.roll, 60, colors.panel, 195);
    out.hatch = mix(out.cut_fill, 145, out.outline, 110);
  }
  out.mark = opaque(colors.hover);
  out.lit = mix(out.roll, 115, out.mark, 140);
  return out;
}

// With a number 8 wide and a size 40 wide, a bar of 58 just holds both (54 <= 54), and one of 50
// holds the size alone. A bar of 30 still shows the size if the next bar starts 60 away, since the
// text may run over the gap; if it starts 30 away, only the number is left.
HeadFit cut_head_fit(float number_width, float size_width, float w, float room) {
  if (number_width + 6 + size_width <= w - 4) return HeadFit::number_and_size;
  if (size_width <= std::max(w - 4, room - 4)) return HeadFit::size_only;
  if (number_width <= w - 4) return HeadFit::number_only;
  return HeadFit::nothing;
}

// Each comma belongs to the run after it, so the runs can be painted end to end and their widths
// add up to the line's. The words are copied before the comma goes in, because the caller tries
// again with the same words and a smaller n.
RoomsLine cut_rooms_line(std::span<const RoomName> words, std::size_t n, bool cut_short,
                         const PictureMeasure& measure) {
  RoomsLine line;
  n = std::min(n, words.size());
  for (std::size_t i = 0; i < n; ++i) {
    RoomName run = words[i];
    if (i > 0) run.name = ", " + run.name;
    line.width += measure.width(PictureText::small, run.name);
    line.runs.push_back(std::move(run));
  }
  if (cut_short) {
    line.plus = true;
    line.width += measure.width(PictureText::small, "+");
  }
  return line;
}

// Each of several rolls counts 20 + 18 + 72 and 18 for the rooms line, with 6 between rolls: two
// rolls give 2 × 128 + 6 = 262. A single roll has no heading and gives 108, as does an empty list.
float rolls_height(std::size_t rolls) {
  if (rolls <= 1) return 108;
  return 128 * static_cast<float>(rolls) + 6 * static_cast<float>(rolls - 1);
}

// Length along the roll runs to the right and width across it runs down, so a shape's y becomes
// screen x and its x becomes screen y. Cuts go into one flat list, roll after roll, each carrying
// its roll and its index there.
PictureLayout roll_picture_layout(std::span<const screen::StripRoll> rolls,
                                  const RollStripView& view, float top,
                                  const PictureMeasure& measure) {
  PictureLayout out;
  const float length = std::max(view.scale_length, 1.0f);
  // With left 10, a scale width of 600 and a scale length of 1200, s = 300 lands at 160. The floor
  // of 1 on the length keeps an empty scale from dividing by zero.
  const auto at = [&](float s) { return view.left + view.scale_width * s / length; };
  float y = top;
  // Counts on from roll to roll without a restart, so a position names one cut among all the
  // rolls; the hover and click reports use it.
  std::uint64_t position = 0;
  for (std::size_t r = 0; r < rolls.size(); ++r) {
    const screen::StripRoll& roll = rolls[r];
    PictureRoll place;
    if (view.several_rolls) {
      place.heading_top = y;
      y += heading_row;
    }
    place.head_top = y;
    place.bar_top = y + head_row;
    const float bar_top = place.bar_top;
    const float bar_bottom = bar_top + bar_height;
    place.block = {view.left, place.heading_top.value_or(place.head_top),
                   view.left + view.scale_width, bar_bottom};
    const float across = static_cast<float>(std::max<units::Length>(roll.roll_width, 1));
    const std::size_t first = out.cuts.size();
    for (std::size_t c = 0; c < roll.cuts.size(); ++c) {
      const screen::StripCut& cut = roll.cuts[c];
      PictureCut pc;
      pc.position = position++;
      pc.roll = r;
      pc.cut = c;
      const float xs = at(static_cast<float>(cut.position));
      const float xe = at(saturated_end(cut.position, cut.cut_length));
      // One pixel off each side leaves 2 between touching cuts. A cut too short for that keeps a
      // width of 1: from 100 to 101 the bar is 101 to 102.
      pc.bar = {xs + 1, bar_top, std::max(xe - 1, xs + 2), bar_bottom};
      pc.head = {pc.bar.left, place.head_top, pc.bar.right, bar_top};
      for (std::size_t p = 0; p < roll.pieces.size(); ++p) {
        const screen::StripPiece& piece = roll.pieces[p];
        if (piece.cut != c) continue;
        const geom::Shape shapes[] = {piece.shape};
        geom::PlanBox box{piece.x0, piece.y0, piece.x1, piece.y1};
        // The shape's own bounds are preferred; the piece's stored corners serve only when the
        // shape has none.
        if (const std::optional<geom::PlanBox> bounds = geom::shapes_bounds(shapes)) box = *bounds;
        // The rectangle isn't inset like the bar, so it can stick out by a pixel; hit testing and
        // painting both clip it to the bar. The index is the piece's place in the roll, as pieces
        // of other cuts are skipped.
        pc.pieces.push_back(
            {p, ui::Rect{at(static_cast<float>(box.min_y)),
                         bar_top + bar_height * static_cast<float>(box.min_x) / across,
                         at(static_cast<float>(box.max_y)),
                         bar_top + bar_height * static_cast<float>(box.max_x) / across}});
        // Rooms: fresh ones in piece order, then those fed only from the leftover.
        const std::string name = piece_room_name(roll, piece);
        const auto found = std::ranges::find(pc.rooms, name, &RoomName::name);
        if (found == pc.rooms.end()) {
          pc.rooms.push_back({name, piece.from_leftover == 0});
        } else if (piece.from_leftover == 0) {
          found->fresh = true;
        }
      }
      // Rooms fed only from the leftover go last, so they are also the first to be dropped below
      // when the line is too long.
      std::stable_partition(pc.rooms.begin(), pc.rooms.end(),
                            [](const RoomName& room) { return room.fresh; });
      std::size_t n = pc.rooms.size();
      bool cut_short = false;
      pc.line = cut_rooms_line(pc.rooms, n, cut_short, measure);
      // Measured afresh each time, since dropping a room also brings in the "+". If not even one
      // name fits, n reaches 0 and the line stays hidden.
      while (pc.line.width + 4 > pc.bar.width() && n > 0) {
        --n;
        cut_short = true;
        pc.line = cut_rooms_line(pc.rooms, n, cut_short, measure);
      }
      pc.line_shown = n > 0;
      out.cuts.push_back(std::move(pc));
    }
    // The heads: each cut may run its size up to the next cut's bar.
    for (std::size_t i = first; i < out.cuts.size(); ++i) {
      PictureCut& pc = out.cuts[i];
      const float next =
          i + 1 < out.cuts.size() ? out.cuts[i + 1].bar.left : view.left + view.scale_width;
      const screen::StripCut& cut = roll.cuts[pc.cut];
      pc.fit = cut_head_fit(measure.width(PictureText::number, std::to_string(cut.number)),
                            measure.width(PictureText::size, cut.length_text), pc.bar.width(),
                            next - pc.bar.left);
    }
    out.rolls.push_back(place);
    y = bar_bottom + below_bar;
  }
  out.height = rolls_height(rolls.size());
  return out;
}

// A piece is returned at once, while a bar or head is only remembered until all the roll's cuts
// have been tried. The result's indexes point into layout.cuts and into that cut's pieces. An
// empty result means the point is on the heading or in a gap.
std::optional<BlockHit> roll_block_hit(const PictureLayout& layout, std::size_t roll,
                                       ImVec2 point) {
  const auto inside = [&](const ui::Rect& r) {
    // Right and bottom edges are left out, so a point on the line between head and bar belongs to
    // the bar alone.
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
  };
  std::optional<BlockHit> bar_hit;
  std::optional<BlockHit> head_hit;
  for (std::size_t i = 0; i < layout.cuts.size(); ++i) {
    const PictureCut& cut = layout.cuts[i];
    if (cut.roll != roll) continue;
    for (std::size_t p = 0; p < cut.pieces.size(); ++p) {
      const ui::Rect& r = cut.pieces[p].rect;
      const ui::Rect clipped{std::max(r.left, cut.bar.left), std::max(r.top, cut.bar.top),
                             std::min(r.right, cut.bar.right), std::min(r.bottom, cut.bar.bottom)};
      if (inside(clipped)) return BlockHit{i, p, false};
    }
    if (!bar_hit && inside(cut.bar)) bar_hit = BlockHit{i, std::nullopt, false};
    if (!head_hit && inside(cut.head)) head_hit = BlockHit{i, std::nullopt, true};
  }
  return bar_hit ? bar_hit : head_hit;
}

}  // namespace plyfold::app::views
