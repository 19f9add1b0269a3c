/*
 * Draws the pieces and top riser panel for one flight of stairs and applies what the user did
 * there. Each frame stairs_pieces_section refreshes the layout, copies the laid flight, builds the
 * panel's view and passes the action it returns to carry_out_stairs_action, which edits the plan
 * through js.editor. The height being typed lives in js.stairs_typing between frames, so the panel
 * is handed it anew each time.
 */
#include "app/views/stairs_section.hpp"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "app/commands/refusal_text.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/ui/core/ui_id.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/facts/layout_edits.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::views {

namespace {

// The splits a move starts from: the job's own when they fit the steps
// as laid, else the laid ones.
layout::StairLayout move_start(const screen::JobScreen& js, std::string_view id,
                               const layout::StairLayout& laid) {
  layout::StairLayout start = laid;
  const std::optional<job::Layout>& jl = js.editor->job.layout;
  if (!jl) return start;
  const job::RoomLayout* entry = job::find_room_layout(jl->rooms, id);
  // Stored splits made for another step count can fail this check; the move then starts from the
  // laid ones, not from splits that don't fit the flight.
  if (entry && entry->split && job::splits_valid(*entry->split, laid.step_count)) {
    start.splits = *entry->split;
  }
  return start;
}

}  // namespace

StairsRiser stairs_riser_info(const screen::JobScreen& js, std::string_view id) {
  if (!js.editor) return {};
  // Measured flights are looked up first; an id that is neither measured nor drawn falls through
  // to the default value.
  if (const std::optional<job::Flight> flight = plan::edit::flight_by_id(*js.editor, id)) {
    StairsRiser out{StairsRiser::Kind::measured, std::nullopt, flight->riser};
    if (flight->top_riser) {
      // Text that doesn't parse leaves top_riser empty, the same as no height given.
      if (const auto read = units::parse_length(*flight->top_riser)) out.top_riser = *read;
    }
    return out;
  }
  if (const std::optional<job::DrawnFlight> drawn = plan::edit::drawn_flight_of(*js.editor, id)) {
    return {StairsRiser::Kind::drawn, job::drawn_top_riser(*drawn), std::nullopt};
  }
  return {};
}

void carry_out_stairs_action(screen::JobScreen& js, std::string_view id,
                             const layout::StairLayout& laid,
                             const props::StairsPanelAction& action) {
  namespace sa = props::stairs_action;
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const std::string room = plan::room_name_for_id(editor, id);
  // One typed entry at a time: the riser's replaces whatever was typed.
  const auto start_typing = [&] {
    js.door_typing.reset();
    js.typed_box.reset();
    js.stairs_typing = screen::TypedStairsValue{std::string(id), {}, top_riser_typing};
  };
  if (const auto* tick = std::get_if<sa::SetTopRiser>(&action)) {
    const plan::RefusalCode code =
        plan::edit::set_top_riser(editor, id, plan::edit::top_riser_change::On{tick->on});
    js.message_text = commands::edit_refusal_text(code);
    // The riser facts as the edit left them decide whether its height is
    // asked for.
    const StairsRiser after = stairs_riser_info(js, id);
    // After ticking on, typing opens only when both heights are missing: a measured flight with no
    // riser and an unreadable top_riser gets the box, one with either value doesn't.
    if (tick->on && after.kind != StairsRiser::Kind::none && !after.riser_as_measured &&
        !after.top_riser) {
      start_typing();
    }
  } else if (std::holds_alternative<sa::StartRiserTyping>(action)) {
    start_typing();
  } else if (std::holds_alternative<sa::CancelRiserTyping>(action)) {
    js.stairs_typing.reset();
  } else if (const auto* cut = std::get_if<sa::SetPieceCount>(&action)) {
    plan::edit::set_room_pieces(editor, "pieces on " + room, id,
                                layout::even_stair_splits(laid.step_count, cut->count));
  } else if (const auto* move = std::get_if<sa::MoveSplit>(&action)) {
    // A move that can't be made gives nothing, and the job's pieces stay as they were.
    if (auto moved = layout::move_stair_split(move_start(js, id, laid), move->split, move->step)) {
      plan::edit::set_room_pieces(editor, "pieces on " + room, id, std::move(*moved));
    }
  } else if (std::holds_alternative<sa::ResetPieces>(action)) {
    plan::edit::reset_room_pieces(editor, "reset pieces on " + room, id);
  }
}

void stairs_pieces_section(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           std::string_view id) {
  // Must come first: `found` points into the layout this call may replace.
  screen::update_carpet_layout(js);
  if (!js.applied_layout.layout) return;
  const layout::LaidRoom* found = layout::laid_room_by_id(*js.applied_layout.layout, id);
  if (!found || !found->stairs) return;
  const layout::LaidRoom laid = *found;  // the layout may be replaced below
  const StairsRiser riser = stairs_riser_info(js, id);
  if (riser.kind == StairsRiser::Kind::none) return;

  props::StairsPiecesView view;
  view.cuts = laid.pieces;
  view.splits = laid.stairs->splits;
  view.step_count = laid.stairs->step_count;
  // A most_parts of 0 sets no limit of its own, so the step count stands in; the smaller of the
  // two then wins. With 13 steps, 0 gives 13, 5 gives 5 and 20 gives 13.
  const std::uint64_t most =
      laid.stairs->most_parts > 0 ? laid.stairs->most_parts : laid.stairs->step_count;
  view.piece_limit =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(most, laid.stairs->step_count));
  view.top_riser_on = laid.stairs->flight_flag != 0;
  if (js.editor && js.editor->job.layout) {
    const job::RoomLayout* entry = job::find_room_layout(js.editor->job.layout->rooms, id);
    view.pieces_are_yours = entry && entry->split.has_value();
  }
  const props::RiserFacts facts{riser.top_riser, riser.riser_as_measured};
  std::optional<std::string_view> typing;
  // Text typed for another flight or another value isn't shown here. An empty text still sets
  // `typing`, so a box just opened differs from no box.
  if (js.stairs_typing && js.stairs_typing->stairs_id == id &&
      js.stairs_typing->what == top_riser_typing) {
    typing = js.stairs_typing->text;
  }
  const props::StairsPanelAction action = props::stairs_top_riser_panel(
      ctx, look, theme, colors, ui::id("stairs pieces").with(id), view, facts, typing);
  // Runs after the panel is drawn, since `typing` views the string in js.stairs_typing, which an
  // action may reset.
  carry_out_stairs_action(js, id, *laid.stairs, action);
}

}  // namespace plyfold::app::views
