/*
 * Draws the fields and buttons for one picked furniture piece and turns what the user does into a
 * single optional answer. The fields come first, filled from the piece and from its offsets within
 * the room, and the buttons come after them. All of them write to the same optional, which
 * furniture_turn_delete_row receives by reference, so the drawing order also decides which answer
 * is kept. The offsets run from outline_min_corner through furniture_offsets to
 * furniture_offset_text, and are worked out again on each call.
 */
#include "app/props/rows/furniture_section.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/props/rows/item_texts.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "base/text.hpp"

namespace plyfold::app::props {
inline namespace rows {

// The two minima are taken separately, so the result need not be a corner itself: (0, 10), (10, 0)
// and (10, 10) give (0, 0).
geom::PlanPoint outline_min_corner(const plan::PlanRoom& room) {
  geom::PlanPoint least{0, 0};
  for (std::size_t i = 0; i < room.outline.size(); ++i) {
    const geom::PlanPoint& p = room.outline[i];
    // The first corner replaces the starting 0. Without that, a room whose corners lie at x 120
    // and 300 would give 0 and not 120.
    least.x = i == 0 ? p.x : std::min(least.x, p.x);
    least.y = i == 0 ? p.y : std::min(least.y, p.y);
  }
  return least;
}

FurnitureOffsets furniture_offsets(const plan::PlanRoom& room, const plan::PlanFurniture& piece) {
  const geom::PlanPoint least = outline_min_corner(room);
  // A box starting at x 150 in a room whose least x is 120 gives 30; one starting at 100 gives
  // -20.
  return {base::saturating_sub(piece.box.min_x, least.x),
          base::saturating_sub(piece.box.min_y, least.y)};
}

std::string furniture_offset_text(units::Length offset) {
  // Zero leaves here, so it is never shown with a minus.
  if (offset >= 0) return units::length_text(offset);
  // The lowest Length has no positive counterpart and negating it would overflow, so the highest
  // one is shown in its place.
  const units::Length size = offset == std::numeric_limits<units::Length>::min()
                                 ? std::numeric_limits<units::Length>::max()
                                 : -offset;
  return "-" + units::length_text(size);
}

void furniture_turn_delete_row(ui::FrameContext& ctx, const ui::UiLook& look,
                               const ui::Theme& theme, ui::UiId area,
                               std::optional<FurnitureAnswer>& slot) {
  using Kind = FurnitureAnswer::Kind;
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const ui::Response turn = ui::text_button(ctx, look, area.with("furniture turn"), "Turn");
  ui::with_hover_help_and_key(ctx, turn, "Turn it a quarter about its middle", "R", small);
  // The text stays empty and the number 0, as a turn needs neither. Without a click the slot is
  // left as it was, so an answer from a field drawn earlier survives.
  if (turn.clicked) slot = FurnitureAnswer{Kind::turn, {}, 0};
  ImGui::SameLine();
  const ui::Response del =
      ui::text_button(ctx, look, area.with("furniture delete"), "Delete furniture");
  ui::with_hover_help_and_key(ctx, del, "Take this piece off the plan", "Delete", small);
  if (del.clicked) slot = FurnitureAnswer{Kind::remove, {}, 0};
}

std::optional<FurnitureAnswer> furniture_fields(ui::FrameContext& ctx, const ui::UiLook& look,
                                                const ui::Theme& theme,
                                                const ui::ThemeColors& colors, ui::UiId area,
                                                const plan::PlanRoom& room,
                                                const plan::PlanFurniture& piece) {
  using Kind = FurnitureAnswer::Kind;
  std::optional<FurnitureAnswer> answer;
  item_title(ctx, look, theme, colors, area, "Furniture");
  item_note(ctx, look, theme, colors, area,
            "Drawn only: it changes no SF, perimeter or cut. Seams run under it when that costs "
            "no more carpet.");
  item_space(theme);

  const ui::UiId base =
      ui::id("furniture-field", piece.ref.index, piece.ref.own_list).with(piece.ref.room);
  const auto field = [&](std::string_view key) { return base.with(key); };
  // A name made only of blanks reaches the row as an empty text.
  const std::string name(base::trim(piece.piece.name));
  if (auto v = ui::properties_field_row<std::string>(
          ctx, look, theme, colors, area, field("name"),
          {"Name", "", "Not named", name,
           "What it is: the plan, Needs a look and the work order call it this"},
          std::nullopt, ui::name_entry_field)) {
    answer = FurnitureAnswer{Kind::rename, *v, 0};
  }
  if (auto v = ui::properties_field_row<job::FurnitureSide>(
          ctx, look, theme, colors, area, field("width"),
          {"Width", "", "NOT MEASURED", piece.piece.width.text,
           "Across it, as it stands before it's turned: type it, or drag a corner on the plan"},
          std::nullopt, ui::furniture_size_entry_field)) {
    // Both the text as typed and its measured value go into the answer; the field is filled from
    // the stored text, not from the value.
    answer = FurnitureAnswer{Kind::width, v->text, v->value};
  }
  if (auto v = ui::properties_field_row<job::FurnitureSide>(
          ctx, look, theme, colors, area, field("depth"),
          {"Depth", "", "NOT MEASURED", piece.piece.depth.text,
           "Front to back: type it, or drag a corner on the plan"},
          std::nullopt, ui::furniture_size_entry_field)) {
    answer = FurnitureAnswer{Kind::depth, v->text, v->value};
  }
  const FurnitureOffsets offsets = furniture_offsets(room, piece);
  const std::string left = furniture_offset_text(offsets.left);
  const std::string top = furniture_offset_text(offsets.top);
  if (auto v = ui::properties_field_row<units::Length>(
          ctx, look, theme, colors, area, field("left"),
          {"From left wall", "", "NOT MEASURED", left,
           "From the room's leftmost wall to the piece: type it, or drag the piece on the plan"},
          std::nullopt, ui::length_entry_field)) {
    // The answer is the distance from the wall, not a plan x. In a room whose least x is 120,
    // typing a distance of 30 answers 30, which stands for x 150.
    answer = FurnitureAnswer{Kind::from_left, {}, *v};
  }
  if (auto v = ui::properties_field_row<units::Length>(
          ctx, look, theme, colors, area, field("top"),
          {"From top wall", "", "NOT MEASURED", top,
           "From the room's topmost wall to the piece: type it, or drag the piece on the plan"},
          std::nullopt, ui::length_entry_field)) {
    answer = FurnitureAnswer{Kind::from_top, {}, *v};
  }
  // Rounded to the nearest 1/32 of a unit: 8.01 times 32 is 256.32, which rounds to 256 and gives
  // 8.
  ImGui::Dummy({0, std::round(theme.length(ui::LengthName::space_2) * 32) / 32});
  // Drawn after the fields on purpose: a name committed in the same frame as a click on Delete
  // furniture leaves only the removal.
  furniture_turn_delete_row(ctx, look, theme, area, answer);
  const ui::Response pick =
      ui::text_button(ctx, look, area.with("furniture room"), "Room: " + room.name);
  ui::with_hover_help(ctx, pick, "Pick the room this piece is in",
                      ui::style_font(look, theme, ui::StyleName::small));
  // The answer carries the room's id, while the button shows its name.
  if (pick.clicked) answer = FurnitureAnswer{Kind::pick_room, room.id, 0};
  return answer;
}

}  // namespace rows
}  // namespace plyfold::app::props
