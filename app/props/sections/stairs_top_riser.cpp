/*
 * Draws the top riser and pieces controls for one set of stairs and returns a single action
 * describing what the user did. The action starts as Nothing and is handed down through the
 * controls in drawing order; each one overwrites it when used and otherwise leaves it alone. What
 * is drawn comes from the view and riser facts passed in, so a change shows only once the host has
 * carried it out and passed new facts.
 */
#include "app/props/sections/stairs_top_riser.hpp"

#include <imgui.h>

#include <string>

#include "app/os/product_name.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "app/ui/widgets/controls.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/rooms/stairs.hpp"

namespace plyfold::app::props {
inline namespace sections {

namespace {

using ui::Response;

constexpr float tick_row_height = 32;

constexpr std::string_view cut_in_help =
    "Steps count from the top. A split falls between two steps, on the back corner of the lower "
    "step's tread, where the carpet is tacked. The top riser goes in the top piece. A piece is "
    "never seamed to another, but it may share a cut across the roll with other pieces when that "
    "saves roll.";

// One label in the `small` style and the colour given.
Response small_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     ui::Color color, ui::UiId id, std::string_view text) {
  return ui::wrapped_text(ctx, look, theme, ui::StyleName::small, color, text, id);
}

}  // namespace

std::string piece_count_help(std::uint32_t pieces) {
  return "Cut the stairs' carpet into " + std::to_string(pieces) +
         (pieces == 1 ? " piece" : " pieces") + " of whole steps";
}

// Splits lie between pieces, so there is always one piece more: 0 splits that are the user's give
// "1 piece (yours)", and 2 splits give "3 pieces" with the owner in brackets.
std::string cut_in_text(std::size_t splits, bool yours) {
  const std::string whose = yours ? "yours" : std::string(os::kProductName) + "'s";
  return std::to_string(splits + 1) + (splits == 0 ? " piece (" : " pieces (") + whose + ")";
}

Response small_muted_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::string_view text) {
  // The id is made from the text, so the same note drawn twice in a frame would have one id for
  // both.
  return small_label(ctx, look, theme, colors.muted, ui::id("small muted note", text), text);
}

void stair_pieces_choice(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, ui::UiId id,
                         std::span<const std::uint32_t> splits, std::uint32_t most_pieces,
                         bool chosen_by_user, StairsPanelAction& pending) {
  small_label(ctx, look, theme, colors.muted, id.with("caption"), "Pieces");
  // Two splits make 3 the current count. If the count is above `most_pieces`, no chip is shown as
  // chosen.
  const std::uint64_t current = splits.size() + 1;
  for (std::uint32_t i = 1; i <= most_pieces; ++i) {
    ImGui::SameLine();
    const Response r =
        ui::with_hover_help(ctx,
                            ui::choice_chip(ctx, look, colors, ui::id("pieces chip", id, i),
                                            i == current, std::to_string(i)),
                            piece_count_help(i));
    // The current chip is ignored only when the splits are already the user's. With 3 pieces
    // chosen by the program, a click on 3 still sends SetPieceCount{3}.
    if (r.clicked && !(chosen_by_user && i == current)) {
      pending = stairs_action::SetPieceCount{i};
    }
  }
}

void stair_split_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, ui::UiId id, std::size_t k, std::uint32_t step,
                     StairsPanelAction& pending) {
  // The label counts from 1 and the action from 0. For `k` 0 and step 4 the row reads "Split 1,
  // after step 4", and Up sends MoveSplit{0, -1}: steps count from the top, so one up means after
  // step 3.
  const std::string n = std::to_string(k + 1);
  small_label(ctx, look, theme, colors.ink, ui::id("split label", id, k),
              "Split " + n + ", after step " + std::to_string(step));
  ImGui::SameLine();
  if (ui::with_hover_help(ctx,
                          ui::text_button(ctx, look, ui::id("split up", id, k), "Up, split " + n),
                          "Move this split one step up the stairs")
          .clicked) {
    // `pending` is written only on a click, so an action set by an earlier row or control survives
    // the rows that come after it.
    pending = stairs_action::MoveSplit{k, -1};
  }
  ImGui::SameLine();
  if (ui::with_hover_help(
          ctx, ui::text_button(ctx, look, ui::id("split down", id, k), "Down, split " + n),
          "Move this split one step down the stairs")
          .clicked) {
    pending = stairs_action::MoveSplit{k, +1};
  }
}

ui::AccessNode tread_thickness_field_info(std::string_view text) {
  ui::AccessNode node;
  // The id is fixed and names no stairs, so it fits one such field at a time.
  node.id = ui::id("tread thickness");
  node.role = ui::AccessRole::text_field;
  node.label = "Tread thickness";
  node.state.disabled = false;
  node.state.value = std::string(text);
  return node;
}

StairsPanelAction stairs_top_riser_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                         const ui::Theme& theme, const ui::ThemeColors& colors,
                                         ui::UiId id, const StairsPiecesView& view,
                                         const RiserFacts& riser,
                                         std::optional<std::string_view> riser_typing) {
  StairsPanelAction action = stairs_action::Nothing{};
  // Leaving before the first heading keeps the section wholly out of the panel for stairs with no
  // pieces to show.
  if (!view.splits) return action;
  const std::vector<std::uint32_t>& splits = *view.splits;

  // Top riser.
  ui::properties_heading(ctx, look, theme, colors, id.with("top riser"), "Top riser");
  // A measured height wins over a typed one. Empty `words` means that neither is known, which
  // shortens the tick's label and, with the riser on, brings up the warning below.
  std::optional<std::string> words = riser.measured_text;
  if (!words && riser.typed_height) words = plan::short_length_text(*riser.typed_height);
  // The checkbox gets a copy because the view is const, and the action carries the copy's new
  // state. The warning further down reads the view, so it reacts after the host has made the
  // change.
  bool on = view.top_riser_on;
  const std::string tick_label = words ? "Add top riser: " + *words : "Add top riser";
  const Response tick =
      ui::with_hover_help(ctx,
                          ui::checkbox(ctx, look, theme, colors, id.with("add top riser"), on,
                                       tick_label, tick_label, tick_row_height),
                          "Add the riser above the top step to these stairs' carpet");
  if (tick.changed) action = stairs_action::SetTopRiser{on};
  if (riser.measured_text) {
    small_muted_note(ctx, look, theme, colors, "Riser " + *riser.measured_text + ", as measured.");
  } else if (riser.typed_height) {
    small_muted_note(ctx, look, theme, colors, "Typed by you: not measured.");
  }
  // The typing card and the button take each other's place. A measured height offers no button,
  // but typing that is already under way still shows its card and Cancel.
  if (riser_typing) {
    typing_card(theme, colors, [&] {
      riser_typing_card(ctx, look, theme, colors, id.with("riser card"), *riser_typing);
    });
    if (ui::with_hover_help_and_key(ctx,
                                    ui::text_button(ctx, look, id.with("riser cancel"), "Cancel"),
                                    "Close the field and keep the old value", "Esc")
            .clicked) {
      action = stairs_action::CancelRiserTyping{};
    }
  } else if (!riser.measured_text) {
    const std::string label = riser.typed_height
                                  ? "Riser height: " + plan::short_length_text(*riser.typed_height)
                                  : std::string("Type riser height");
    if (ui::with_hover_help(ctx, ui::text_button(ctx, look, id.with("riser height"), label),
                            "Click to type the top riser's height, then press Enter")
            .clicked) {
      action = stairs_action::StartRiserTyping{};
    }
  }
  if (view.top_riser_on && !words) {
    ui::accent_card_frame(theme, colors, [&] {
      ui::no_riser_warning(look, theme, colors);
      // The response is read from the item ImGui drew last, so nothing may be drawn between the
      // warning and this line. The node is then logged by hand with that item's rectangle.
      const Response r = ui::last_item_response(id.with("no riser"));
      ctx.log_node(r.id, ui::AccessRole::label, std::string(no_riser_text), r.rect);
    });
  }

  // Pieces.
  ui::properties_heading(ctx, look, theme, colors, id.with("pieces"), "Pieces");
  ui::with_hover_help(
      ctx,
      ui::properties_value_row(ctx, look, theme, colors, id.with("cut in"), "Cut in",
                               cut_in_text(splits.size(), view.pieces_are_yours)),
      cut_in_help);
  // `action` may already hold a click from the riser controls; it goes in as `pending` and is kept
  // unless a chip is clicked.
  stair_pieces_choice(ctx, look, theme, colors, id.with("pieces choice"), splits, view.piece_limit,
                      view.pieces_are_yours, action);
  for (std::size_t k = 0; k < splits.size(); ++k) {
    stair_split_row(ctx, look, theme, colors, id.with("splits"), k, splits[k], action);
  }
  for (std::size_t i = 0; i < view.cuts.size(); ++i) {
    const layout::LaidPiece& cut = view.cuts[i];
    // A cut without a steps text still gets its row, with nothing after the colon.
    const std::string label = cut.name + ": " + layout::cut_steps_text(cut).value_or("");
    ui::properties_value_row(ctx, look, theme, colors, ui::id("stairs cut", id, i), label,
                             layout::cut_size_text(cut));
  }
  // The button stays in place when the pieces are as first cut, only disabled, and its hover then
  // says why.
  const bool can_reset = view.pieces_are_yours;
  const Response reset =
      ui::text_button(ctx, look, id.with("reset pieces"), "Reset pieces", can_reset);
  ui::with_hover_help(ctx, reset,
                      can_reset
                          ? std::string_view("Put the pieces back the way they were first cut")
                          : nothing_to_put_back_text);
  if (reset.clicked && can_reset) action = stairs_action::ResetPieces{};
  return action;
}

}  // namespace sections
}  // namespace plyfold::app::props
