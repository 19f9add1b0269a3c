/*
 * Paints each roll as a row of cut bars with their pieces, heads and room names, and turns the
 * pointer into hover state and a click. strip_rolls_row opens a scrolling area and calls
 * roll_pictures, which first gets its rectangles from roll_picture_layout and then handles and
 * paints one roll at a time. The layout measures text with the same fonts the painting uses, so
 * what was found to fit does fit. Hovers are written into the job screen, and the click is handed
 * back as the return value.
 */
#include "app/views/roll_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/canvas/painters/outline_fill.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/waste_note.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/stale_fade.hpp"
#include "app/views/strip_paint.hpp"
#include "geom/fill.hpp"
#include "geom/shape.hpp"
#include "layout/drafts/queries.hpp"
#include "report/roll_rows.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

namespace {

// Replaces the key style's own size for the cut sizes in the heads.
constexpr float key_size = 15;

struct Fonts {
  StripFont strong, small, tick, key;
};

Fonts picture_fonts(const ui::UiLook& look, const ui::Theme& theme) {
  Fonts f{
      strip_font(look, theme, ui::StyleName::strong), strip_font(look, theme, ui::StyleName::small),
      strip_font(look, theme, ui::StyleName::tick), strip_font(look, theme, ui::StyleName::key)};
  f.key.size = key_size;
  return f;
}

// The fonts are captured by copy, so the measure doesn't depend on the caller's object living on.
// Each kind has to map to the font that paints it below: tick for a cut's number, key for its
// size, small for room names. Otherwise heads and room lines would be fitted to the wrong widths.
PictureMeasure measure_of(const Fonts& fonts) {
  PictureMeasure m;
  m.width = [fonts](PictureText kind, std::string_view text) {
    switch (kind) {
      case PictureText::number:
        return strip_text_size(fonts.tick, text).x;
      case PictureText::size:
        return strip_text_size(fonts.key, text).x;
      case PictureText::strong:
        return strip_text_size(fonts.strong, text).x;
      case PictureText::small:
        break;
    }
    return strip_text_size(fonts.small, text).x;
  };
  // The letters reach above and below the line, so the height stands for any name.
  m.small_height = strip_text_size(fonts.small, "Ag").y;
  return m;
}

// Gives "Cut 3" for a lone roll, and the roll's name followed by " cut 3" when there are several.
// The names are read only in that second case, so they need an entry per roll only then.
std::string cut_label(const RollPicturesInput& input, const PictureCut& cut) {
  const std::string number = std::to_string(input.rolls[cut.roll].cuts[cut.cut].number);
  if (!input.view.several_rolls) return "Cut " + number;
  return input.names[cut.roll] + " cut " + number;
}

// Follows the same rule as the layout's piece_room_name; the two have to agree, or a piece and the
// line under its bar would name one room differently.
std::string piece_room(const screen::StripRoll& roll, const screen::StripPiece& piece) {
  if (piece.room_index < roll.layout.rooms.size()) {
    return report::laid_room_label(roll.layout.rooms[piece.room_index]);
  }
  return piece.room;
}

// The piece's shape filled in hole-free parts, each ear-clipped on screen.
void fill_shape(ImDrawList& list, const geom::Shape& shape, const PictureRoll& place,
                const RollStripView& view, float across, ui::Color colour) {
  // This mapping has to match the one in roll_picture_layout, floor of 1 included, or the painted
  // shape drifts from the rectangle that is hit tested.
  const float length = std::max(view.scale_length, 1.0f);
  const ImU32 col = ui::im_color(colour);
  for (const geom::Ring& ring : geom::shape_fill_pieces(shape)) {
    std::vector<canvas::FloatPoint> points;
    points.reserve(ring.size());
    for (const geom::PlanPoint& p : ring) {
      // The point's y runs along the roll and its x across it: on a roll 144 wide, x = 72 falls 36
      // below the bar's top, halfway down.
      points.push_back({view.left + view.scale_width * static_cast<float>(p.y) / length,
                        place.bar_top + 72 * static_cast<float>(p.x) / across});
    }
    canvas::fill_outline(list, points, col);
  }
}

// Walks the shape's contours and not its fill parts, so the seams between those parts aren't
// drawn, while the edges of holes are.
void outline_shape(ImDrawList& list, const geom::Shape& shape, const PictureRoll& place,
                   const RollStripView& view, float across, ui::Color colour) {
  const float length = std::max(view.scale_length, 1.0f);
  for (const std::span<const geom::PlanPoint> contour : geom::shape_contours(shape)) {
    std::vector<ImVec2> points;
    for (const geom::PlanPoint& p : contour) {
      points.push_back({view.left + view.scale_width * static_cast<float>(p.y) / length,
                        place.bar_top + 72 * static_cast<float>(p.x) / across});
    }
    // A line needs two points; the closed flag then joins the last one back to the first.
    if (points.size() >= 2) {
      list.AddPolyline(points.data(), static_cast<int>(points.size()), ui::im_color(colour),
                       ImDrawFlags_Closed, 1);
    }
  }
}

// A dashed rectangle, 3 on and 2 off, each side starting with a dash.
void dashed_rect(ImDrawList& list, const ui::Rect& r, ui::Color colour) {
  const ImU32 col = ui::im_color(colour);
  const auto side = [&](ImVec2 a, ImVec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that a NaN length is turned away along with zero, before the
    // divisions by length.
    if (!(length > 0)) return;
    // The second limit stops a side after 4096 dashes, however long it is at a strong zoom.
    for (float at = 0; at < length && at < 4096 * 5; at += 5) {
      // The last dash is cut at the corner: a side of 12 gets 0 to 3, 5 to 8 and 10 to 12.
      const float end = std::min(at + 3, length);
      list.AddLine({a.x + dx * at / length, a.y + dy * at / length},
                   {a.x + dx * end / length, a.y + dy * end / length}, col, 1);
    }
  };
  side({r.left, r.top}, {r.right, r.top});
  side({r.right, r.top}, {r.right, r.bottom});
  side({r.right, r.bottom}, {r.left, r.bottom});
  side({r.left, r.bottom}, {r.left, r.top});
}

// Lays out one line from left to right: a dot in the roll's colour, the name, its figures, and the
// waste note if there is one. Each part starts where the measured width of the one before it ends.
// The caller has to check that heading_top is set, as it is read here without a test.
void paint_heading(ui::FrameContext& ctx, ImDrawList& list, const ui::UiLook& look,
                   const ui::Theme& theme, const ui::ThemeColors& colors, const Fonts& fonts,
                   const screen::JobScreen& js, const RollPicturesInput& input, std::size_t r,
                   const PictureRoll& place, const RollColours& colours) {
  const screen::StripRoll& roll = input.rolls[r];
  const float y = *place.heading_top;
  const float left = input.view.left;
  list.AddCircleFilled({left + 5, y + 10}, 5, ui::im_color(colours.roll));
  list.AddCircle({left + 5, y + 10}, 5, ui::im_color(colours.outline), 0, 1);
  const std::string& name = input.names[r];
  const std::size_t n = roll.cuts.size();
  // The leading spaces are the gap after the name; being part of the text, they are counted when
  // its width is measured.
  const std::string figures = "   " + units::length_text_whole_inches(roll.length) + " off a " +
                              units::length_text_whole_inches(roll.roll_width) + " roll, " +
                              std::to_string(n) + (n == 1 ? " cut, " : " cuts, ") +
                              layout::area_sy_text(roll.layout);
  const float x = left + 16;
  paint_strip_text(list, fonts.strong, x, y + 10, name, colors.ink);
  const float name_width = strip_text_size(fonts.strong, name).x;
  paint_strip_text(list, fonts.small, x + name_width, y + 10, figures, colors.muted);
  const float end = x + name_width + strip_text_size(fonts.small, figures).x;
  ctx.log_node(ui::id("roll heading", static_cast<std::uint64_t>(r)), ui::AccessRole::heading,
               name + figures, {left, y, end, y + 20});
  // The note starts 24 after the figures and also gets the earlier note kept for this roll's
  // group, found by the group's kind and index.
  if (const std::optional<std::string> waste = layout::waste_text(roll.layout)) {
    screen::paint_waste_note(
        list, look, theme, colors, end + 24, y + 10, *waste,
        screen::previous_waste_note(js.waste_changes, roll.group.kind, roll.group.index));
  }
}

}  // namespace

// Takes input and paints in a single pass over the rolls. The hover fields in js are written only
// while the pointer is on a cut and left as they were otherwise. An empty click comes back when
// nothing was clicked.
StripClick roll_pictures(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                         const ui::Theme& theme, const ui::ThemeColors& colors,
                         const RollPicturesInput& input, float top) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // Has to be read before anything is drawn: the fade at the end applies to the vertices added
  // from here on.
  const int first_vertex = list.VtxBuffer.Size;
  const Fonts fonts = picture_fonts(look, theme);
  const PictureLayout layout = roll_picture_layout(input.rolls, input.view, top, measure_of(fonts));
  const RollStripView& view = input.view;
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  StripClick result;

  for (std::size_t r = 0; r < layout.rolls.size(); ++r) {
    const screen::StripRoll& roll = input.rolls[r];
    const PictureRoll& place = layout.rolls[r];
    // Only a product group has a palette number; a roll of another kind gets the plain room fill.
    const std::optional<std::uint64_t> product =
        roll.group.kind == screen::product_group ? std::optional(roll.group.index) : std::nullopt;
    const RollColours colours = roll_colours(colors, product);
    if (place.heading_top) {
      paint_heading(ctx, list, look, theme, colors, fonts, js, input, r, place, colours);
    }
    // The whole block is one item: what of it is under the pointer is
    // ours to find, so that a piece wins over its bar.
    const ui::UiId block_id = ui::id("roll block", static_cast<std::uint64_t>(r));
    ImGui::SetCursorScreenPos({place.block.left, place.block.top});
    // The buttons all share one label, so each roll needs its own pushed ID for ImGui to tell them
    // apart. The mask keeps the value within a non-negative int.
    ImGui::PushID(static_cast<int>(block_id.value() & 0x7fffffff));
    // ImGui doesn't accept an invisible button of zero size, hence the floor of 1. The block runs
    // from the heading, or the heads if there is none, to the bottom of the bars, so the rooms
    // line doesn't respond.
    const bool block_clicked = ImGui::InvisibleButton(
        "roll block", {std::max(place.block.width(), 1.0f), std::max(place.block.height(), 1.0f)});
    ImGui::PopID();
    // Refers to the last item submitted, so it has to stay ahead of any other ImGui item.
    const bool block_hovered = ImGui::IsItemHovered();
    std::optional<BlockHit> hit;
    // The pointer is tested only while ImGui counts the block as hovered, so a window lying over
    // it keeps the cuts below from reacting.
    if (block_hovered) hit = roll_block_hit(layout, r, mouse);
    if (hit) ctx.cursor = ui::CursorShape::hand;

    const float across = static_cast<float>(std::max<units::Length>(roll.roll_width, 1));
    for (std::size_t i = 0; i < layout.cuts.size(); ++i) {
      const PictureCut& cut = layout.cuts[i];
      // The layout's list holds the cuts of all rolls. The index i is kept for the whole list
      // because the hit reports a cut by that index.
      if (cut.roll != r) continue;
      const screen::StripCut& strip_cut = roll.cuts[cut.cut];
      const bool on_this = hit && hit->cut == i;
      const std::optional<std::size_t> hovered_piece = on_this ? hit->piece : std::nullopt;
      const bool bar_or_head = on_this && !hit->piece;
      const std::string label = cut_label(input, cut);

      // Names for the node log and the hover help.
      const ui::UiId cut_id = ui::id("cut", cut.position);
      // Logged for every cut, hovered or not. The ids are built from the position across all
      // rolls, so equal cut numbers on two rolls don't clash.
      ctx.log_node(cut_id, ui::AccessRole::button, label, cut.bar);
      ctx.log_node(ui::id("cut head", cut.position), ui::AccessRole::button, label, cut.head);
      for (const PicturePiece& p : cut.pieces) {
        const screen::StripPiece& piece = roll.pieces[p.piece];
        ctx.log_node(ui::id("piece", cut.position, piece.room_index, piece.piece_index),
                     ui::AccessRole::button,
                     label + ", " + piece_room(roll, piece) + " " + piece.label, p.rect);
      }
      if (on_this) {
        // Filled in by hand, because ImGui knows only the whole block as an item. The ids repeat
        // those logged above, so that the help belongs to the same node.
        ui::Response response;
        if (hovered_piece) {
          const screen::StripPiece& piece = roll.pieces[cut.pieces[*hovered_piece].piece];
          response.id = ui::id("piece", cut.position, piece.room_index, piece.piece_index);
          response.rect = cut.pieces[*hovered_piece].rect;
          response.hovered = true;
          (void)ui::with_hover_help(ctx, response,
                                    "Pick this piece's room. " + piece_room(roll, piece) + " " +
                                        piece.label + ", " + piece.size + ".",
                                    fonts.small.font);
          js.strip_hovered_piece =
              std::array<std::uint64_t, 3>{roll.room_offset, piece.room_index, piece.piece_index};
          if (block_clicked) {
            // The piece's room index counts within its own roll, and the roll's offset is added:
            // offset 4 and index 2 report room 6.
            result = StripClickPiece{roll.room_offset + piece.room_index};
          }
        } else {
          response.id = hit->on_head ? ui::id("cut head", cut.position) : cut_id;
          response.rect = hit->on_head ? cut.head : cut.bar;
          response.hovered = true;
          (void)ui::with_hover_help(
              ctx, response,
              "Pick the rooms this cut covers. " + report::cut_covers_text(strip_cut) + ".",
              fonts.small.font);
          if (block_clicked) result = StripClickCut{cut.position};
        }
        // Set for a piece as well as for a bar or head, so a hovered piece also reports the cut it
        // lies in.
        js.strip_hovered_cut = cut.position;
      }

      // Lit fills all the cut's pieces; marked only thickens the bar's outline. Pointing at the
      // bar, the head or the cut's table row does both. Pointing at a piece marks the bar but
      // lights that piece alone, and a cut hovered on the plan is marked here.
      const bool lit = bar_or_head || js.table_hovered_cut == cut.position;
      const bool marked =
          lit || hovered_piece.has_value() ||
          std::ranges::find(view.plan_hover_cuts, cut.position) != view.plan_hover_cuts.end();

      const ImVec2 bar_min{cut.bar.left, cut.bar.top};
      const ImVec2 bar_max{cut.bar.right, cut.bar.bottom};
      list.AddRectFilled(bar_min, bar_max, ui::im_color(colours.cut_fill), 2);
      // Holds the hatching and the piece shapes inside the bar, as both can reach past its edges.
      // The last argument intersects this with the clip already in force, so the scrolling area
      // still cuts off what is out of view.
      list.PushClipRect(bar_min, bar_max, true);
      // Each line climbs 72 while moving 72 to the right, so the hatching starts that far to the
      // left to fill the bar's top left corner. For a bar starting at 100, the first line goes
      // from 28 at the bottom to 100 at the top.
      for (float x = cut.bar.left - 72; x < cut.bar.right; x += 6) {
        list.AddLine({x, cut.bar.bottom}, {x + 72, cut.bar.top}, ui::im_color(colours.hatch), 1);
      }
      for (std::size_t p = 0; p < cut.pieces.size(); ++p) {
        const screen::StripPiece& piece = roll.pieces[cut.pieces[p].piece];
        // The first case that holds decides: the whole cut lit, then a piece under the pointer in
        // this cut, then the room hovered on the plan. While a piece is hovered, its neighbours
        // stay plain even if they belong to the plan's hovered room.
        bool piece_lit = false;
        if (lit) {
          piece_lit = true;
        } else if (hovered_piece) {
          piece_lit = *hovered_piece == p;
        } else if (view.plan_hover_room && piece.room_index < roll.layout.rooms.size()) {
          piece_lit = roll.layout.rooms[piece.room_index].id == *view.plan_hover_room;
        }
        const ui::Color fill = piece_lit ? colours.lit : colours.roll;
        fill_shape(list, piece.shape, place, view, across, fill);
        outline_shape(list, piece.shape, place, view, across, colours.outline);
        const ui::Rect& rect = cut.pieces[p].rect;
        if (piece.from_leftover != 0) dashed_rect(list, rect, colours.outline);
        const std::string room = piece_room(roll, piece);
        const ImVec2 size = strip_text_size(fonts.small, room);
        // The name is left out unless it keeps 3 free at each side and 1 above and below. Its ink
        // is chosen against the fill just used, so it stays readable when the piece is lit.
        if (size.x + 6 <= rect.width() && size.y + 2 <= rect.height()) {
          paint_strip_text(list, fonts.small, (rect.left + rect.right - size.x) / 2,
                           (rect.top + rect.bottom) / 2, room, ui::contrast_ink_for(theme, fill));
        }
      }
      list.PopClipRect();
      // Half the line's thickness, so that both the 2 wide mark and the 1 wide outline stay within
      // the bar and don't narrow the gap to the next one.
      const float inset = marked ? 1.0f : 0.5f;
      list.AddRect({bar_min.x + inset, bar_min.y + inset}, {bar_max.x - inset, bar_max.y - inset},
                   ui::im_color(marked ? colours.mark : colours.outline), 2, 0, marked ? 2 : 1);

      // The head.
      const std::string number = std::to_string(strip_cut.number);
      const float middle = (cut.head.top + cut.head.bottom) / 2;
      // The offsets repeat the sums in cut_head_fit: 2 at the left, half of its margin of 4, and 6
      // between number and size. With the bar at 100 and a number 8 wide, the number starts at 102
      // and the size at 116.
      switch (cut.fit) {
        case HeadFit::number_and_size:
          paint_strip_text(list, fonts.tick, cut.bar.left + 2, middle, number, colors.muted);
          paint_strip_text(list, fonts.key,
                           cut.bar.left + 2 + strip_text_size(fonts.tick, number).x + 6, middle,
                           strip_cut.length_text, colors.ink);
          break;
        case HeadFit::size_only:
          paint_strip_text(list, fonts.key, cut.bar.left + 2, middle, strip_cut.length_text,
                           colors.ink);
          break;
        case HeadFit::number_only:
          paint_strip_text(list, fonts.tick, cut.bar.left + 2, middle, number, colors.muted);
          break;
        case HeadFit::nothing:
          break;
      }

      // The rooms line.
      if (cut.line_shown) {
        // The line's width already includes the commas and the "+", so the whole text is centred
        // under the bar. Each run then moves x on by its own width, as in the layout's sum.
        float x = (cut.bar.left + cut.bar.right - cut.line.width) / 2;
        const float centre = cut.bar.bottom + 2 + strip_text_size(fonts.small, "Ag").y / 2;
        for (const RoomName& run : cut.line.runs) {
          paint_strip_text(list, fonts.small, x, centre, run.name,
                           run.fresh ? colors.ink : colors.muted);
          x += strip_text_size(fonts.small, run.name).x;
        }
        if (cut.line.plus) paint_strip_text(list, fonts.small, x, centre, "+", colors.muted);
      }
    }
  }
  // Comes last so that the headings, bars and texts of all the rolls fade together.
  if (view.stale) fade_vertices(list, first_vertex, stale_opacity);
  return result;
}

// Gives the rolls a scrolling area of their own. The child has to be ended whatever BeginChild
// returns, so there is no early way out.
StripClick strip_rolls_row(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           const RollPicturesInput& input, const ui::Rect& area) {
  StripClick click;
  ImGui::SetCursorScreenPos({area.left, area.top});
  ImGui::BeginChild("strip rolls", {std::max(area.width(), 1.0f), std::max(area.height(), 1.0f)},
                    false, ImGuiWindowFlags_NoBackground);
  // Read inside the child, where the cursor's screen position already includes the scroll; using
  // the area's top instead would pin the pictures in place.
  const float top = ImGui::GetCursorScreenPos().y;
  click = roll_pictures(js, ctx, look, theme, colors, input, top);
  // The block the rows take, so that the area scrolls over all of them.
  ImGui::SetCursorScreenPos({area.left, top});
  // Takes its height from the function that also sets the layout's height, so the scroll range and
  // the pictures agree.
  ImGui::Dummy({std::max(area.width(), 1.0f), rolls_height(input.rolls.size())});
  ImGui::EndChild();
  return click;
}

}  // namespace plyfold::app::views
