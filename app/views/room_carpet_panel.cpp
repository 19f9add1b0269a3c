/*
 * Shows the carpet properties of one picked room or flight and gathers what the user asks for
 * there. room_carpet_panel takes one of four ways: a picked flight, no single room picked, a room
 * the applied layout doesn't lay, or a laid room, whose rows run from direction to narrow strips
 * unless it is stairs. Choices made in the rows fill `requests` and `command` while drawing goes
 * on, and are applied afterwards, because an edit can replace the layout the rows came from. The
 * functions before it work out texts and values without changing the screen.
 */
#include "app/views/room_carpet_panel.hpp"

#include <imgui.h>

#include <variant>
#include <vector>

#include "app/props/picked/picked_room.hpp"
#include "app/props/picked/room_floor_rows.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/review_item_row.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/stairs_section.hpp"
#include "base/arith.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::views {

namespace {

using units::Length;

// The job's own entry for the room, null when the job has no layout. Needs an open editor, and the
// pointer reaches into the job's layout, so it is good only until that changes.
const job::RoomLayout* room_entry(const screen::JobScreen& js, std::string_view id) {
  const std::optional<job::Layout>& layout = js.editor->job.layout;
  return layout ? job::find_room_layout(layout->rooms, id) : nullptr;
}

// The first strip roll whose layout lays the room.
const screen::StripRoll* roll_of(const screen::JobScreen& js, std::string_view id) {
  for (const screen::StripRoll& roll : js.strip_rolls) {
    if (layout::laid_room_by_id(roll.layout, id)) return &roll;
  }
  return nullptr;
}

struct Drawn {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ui::UiId area;
};

void small_muted(ui::FrameContext& ctx, const Drawn& d, std::string_view text, ui::UiId id) {
  ui::wrapped_text(ctx, d.look, d.theme, ui::StyleName::small, d.colors.muted, text, id);
}

void room_heading(ui::FrameContext& ctx, const Drawn& d, std::string_view name) {
  ui::wrapped_text(ctx, d.look, d.theme, ui::StyleName::title, d.colors.ink, name,
                   d.area.with("heading"), ui::AccessRole::heading);
}

void note_rows(ui::FrameContext& ctx, const Drawn& d, const layout::LaidRoom& room) {
  for (const layout::RoomNote& note : room.notes) {
    screen::review_item_row(ctx, d.look, d.theme, d.colors, note.text, std::nullopt, d.colors.ink,
                            {});
  }
}

// The counts 1 … m under a button showing the current one.
std::optional<std::uint64_t> strip_drop_down(ui::FrameContext& ctx, const Drawn& d, ui::UiId row,
                                             const NarrowStripRow& strip) {
  const std::string value = strip.current ? std::to_string(*strip.current) : std::string("—");
  const ui::Response r =
      ui::properties_value_field(ctx, d.look, d.theme, d.colors, d.area, row, strip.label, value);
  ui::with_hover_help(ctx, r, strip_pieces_help, d.look.font(d.look.text.small));
  // The popup's name carries the row's id, so each strip's row opens its own list.
  const std::string popup = "strip pieces " + std::to_string(row.value());
  if (r.clicked) ImGui::OpenPopup(popup.c_str());
  std::optional<std::uint64_t> picked;
  if (ImGui::BeginPopup(popup.c_str())) {
    for (std::uint64_t k = 1; k <= strip.choices; ++k) {
      const std::string text = std::to_string(k);
      if (ImGui::Selectable(text.c_str(), strip.current == k)) picked = k;
      ctx.log_node(row.with(text), ui::AccessRole::button, text, ui::last_item_response(row).rect);
    }
    ImGui::EndPopup();
  }
  small_muted(ctx, d, strip.note, row.with("note"));
  return picked;
}

// Applies what the panel gathered: the carpet command, then the carpet switch, then the floor
// action. It is called whether or not anything was chosen, so `command` may still be at its
// default. Call it after the last row that reads the plan or layout.
void carry_out(screen::JobScreen& js, commands::CommandHost& host,
               const screen::RoomCarpetCommand& command, const props::PanelRequests& requests) {
  screen::room_carpet_command(js, command);
  screen::apply_carpet_switch(js, requests.carpet_switch);
  if (requests.floor_action) host.apply_floor_action(js, *requests.floor_action);
}

}  // namespace

std::string_view carpet_runs_text(std::uint8_t lay) {
  return lay == layout::lay_along_y ? "up and down \u2195" : "left to right \u2194";
}

// `entry` may be null. A direction set by the user reads as held when the room also has a shift or
// strip edits, and as flipped otherwise. reason_flight has no case of its own and falls to the
// default.
std::string_view carpet_direction_reason(std::uint8_t lay_reason, const job::RoomLayout* entry) {
  switch (lay_reason) {
    case layout::reason_user:
      if (entry && (entry->shift || !entry->fills.empty())) {
        return "Held as laid when you changed its seams.";
      }
      return "You flipped it.";
    case layout::reason_marked:
      return "Over the nose, as marked on.";
    case layout::reason_pick:
      return "Plyfold Pro's pick: it uses the least carpet.";
    default:
      return "Down the steps.";
  }
}

std::string_view waste_hover_text(std::size_t strip_rolls) {
  return strip_rolls > 1
             ? "The share of this roll's carpet that's cut off, not on the floor; just after Turn "
               "the carpet, what it was too (Undo turns it back)"
             : "The share of the job's carpet that's cut off, not on the floor; just after Turn "
               "the carpet, what it was too (Undo turns it back)";
}

// How far the seams stand from `offset`, by the shortest way round a roll width, as seams repeat
// every w. With w 2304, s 2200 and offset 0, the remainder 2200 is past 1152, so the answer is
// -104; exactly 1152 stays positive. Without an offset, s comes back unchanged.
Length seams_moved_value(Length w, Length s, std::optional<Length> offset) {
  if (!offset) return s;
  // Keeps the remainder below from dividing by 0.
  w = std::max<Length>(w, 1);
  const Length d = base::saturating_sub(s, *offset);
  Length r = d % w;
  // % takes the sign of d, so a negative remainder is lifted into 0 … w - 1. With w 2304, d = -100
  // becomes 2204, which the next line turns back into -100.
  if (r < 0) r += w;
  return r > w / 2 ? r - w : r;
}

std::string seams_moved_text(Length value) {
  if (value == 0) return "Not moved";
  // Only a positive value gets its sign here; a negative one goes to length_text as it is.
  return value > 0 ? "+" + units::length_text(value) : units::length_text(value);
}

NarrowStripRow narrow_strip_row(const layout::LaidRoom& room, const layout::NarrowStrip& strip,
                                const job::FillEdit* fill) {
  NarrowStripRow row;
  row.label = "Strip " + std::to_string(room.number) + "." + std::to_string(strip.strip) + ", " +
              units::length_text_whole_inches(strip.width) + " x " +
              units::length_text_whole_inches(strip.length);
  row.choices = strip.max_pieces;
  const std::uint64_t c = strip.pieces;
  // A count outside 1 … max_pieces leaves `current` empty, so no choice is marked, while the note
  // still tells the real count.
  if (c >= 1 && c <= strip.max_pieces) row.current = c;
  row.yours = fill != nullptr;
  row.positions = fill && !fill->at.empty();
  // Up to four choices are shown side by side as segments; five or more go into a drop-down.
  row.drop_down = strip.max_pieces >= 5;
  row.note = std::to_string(c) + (c == 1 ? " piece (" : " pieces (") +
             (row.yours ? "yours" : "Plyfold Pro's") + ")";
  return row;
}

// Gives one row per narrow strip in the same order, which the panel relies on to pair row i with
// strip i. The first fill whose piece is the strip's number makes the row the user's.
std::vector<NarrowStripRow> narrow_strip_rows(const layout::LaidRoom& room,
                                              const job::RoomLayout* entry) {
  std::vector<NarrowStripRow> rows;
  for (const layout::NarrowStrip& strip : room.narrow_strips) {
    const job::FillEdit* fill = nullptr;
    if (entry) {
      for (const job::FillEdit& f : entry->fills) {
        if (f.piece == strip.strip) {
          fill = &f;
          break;
        }
      }
    }
    rows.push_back(narrow_strip_row(room, strip, fill));
  }
  return rows;
}

// Returns nothing only when the user already chose this count and gave no positions. Clicking 3 on
// a strip the layout itself cut in 3 still returns {strip, 3}, making it the user's; so does
// clicking 3 again on a user's strip with positions.
std::optional<screen::CarpetFill> narrow_strip_click(const NarrowStripRow& row, std::uint64_t strip,
                                                     std::uint64_t k) {
  if (row.yours && row.current == k && !row.positions) return std::nullopt;
  return screen::CarpetFill{strip, k};
}

void room_carpet_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                       commands::CommandHost& host) {
  if (!js.editor || !js.applied_layout.layout) return;
  const Drawn d{args.look, args.theme, args.theme.colors(args.kind), ui::id("room carpet")};
  const props::PanelPlace place{args, d.area};
  props::PanelRequests requests;
  screen::RoomCarpetCommand command;
  const plan::Plan& plan = js.editor->plan;
  const std::vector<plan::RoomRef> refs = plan::walls::picked_room_refs(js.picked_rooms, plan);

  // A picked flight counts only when no room is picked and the solved plan has a flight of that
  // id; otherwise this falls through to the text asking for one room.
  if (refs.empty() && js.picked_flight) {
    const std::string id = *js.picked_flight;
    bool known = false;
    for (const auto& flight : js.editor->solved.flights) known = known || flight.id == id;
    if (known) {
      props::room_floor_rows(js, ctx, place, id, "flight", requests);
      stairs_pieces_section(js, ctx, args.look, args.theme, d.colors, id);
      carry_out(js, host, command, requests);
      return;
    }
  }
  if (refs.size() != 1) {
    small_muted(ctx, d, pick_one_room_text, d.area.with("pick one"));
    return;
  }
  const plan::PlanRoom& room = plan.groups[refs[0].group].rooms[refs[0].room];
  const std::string id = room.id;
  const layout::LaidRoom* found = layout::laid_room_by_id(*js.applied_layout.layout, id);
  // With no laid room there is no direction, seam or piece to show, only the floor rows, and those
  // can still raise requests.
  if (!found) {
    room_heading(ctx, d, room.name);
    props::room_floor_rows(js, ctx, place, id, room.stairs ? "flight" : "room", requests);
    carry_out(js, host, command, requests);
    return;
  }
  const layout::LaidRoom laid = *found;  // an edit below may replace the layout
  // Judged by how the layout laid the room, not by the plan's stairs mark that the branch above
  // uses.
  const bool stairs = laid.lay_reason == layout::reason_flight;
  const job::RoomLayout* entry = room_entry(js, id);

  room_heading(ctx, d, laid.name);
  props::room_floor_section(js, ctx, place, id, stairs ? "flight" : "room", requests);
  if (!laid.notes.empty() && !stairs) {
    ui::properties_heading(ctx, d.look, d.theme, d.colors, d.area, "Needs a look");
    note_rows(ctx, d, laid);
  }
  props::room_pattern_choice(js, ctx, place, std::vector<std::string>{id}, requests);
  ui::properties_heading(ctx, d.look, d.theme, d.colors, d.area, "Carpet direction");
  ui::properties_value_row(ctx, d.look, d.theme, d.colors, d.area, "The carpet runs",
                           carpet_runs_text(laid.lay));
  small_muted(ctx, d, carpet_direction_reason(laid.lay_reason, entry), d.area.with("reason"));

  // Stairs end here, before the waste, seam and narrow strip rows. No control so far sets
  // `command`, so it is passed on at its default.
  if (stairs) {
    small_muted(ctx, d, stairs_cut_text, d.area.with("stairs"));
    note_rows(ctx, d, laid);
    screen::room_carpet_command(js, command);
    stairs_pieces_section(js, ctx, args.look, args.theme, d.colors, id);
    if (requests.floor_action) host.apply_floor_action(js, *requests.floor_action);
    screen::apply_carpet_switch(js, requests.carpet_switch);
    return;
  }

  const screen::StripRoll* roll = roll_of(js, id);
  if (roll) {
    if (const std::optional<std::string> waste = layout::waste_text(roll->layout)) {
      ui::panel::WasteShare share{ui::panel::share_without_waste_word(*waste), std::nullopt};
      if (const auto before =
              screen::previous_waste_note(js.waste_changes, roll->group.kind, roll->group.index)) {
        share.earlier = ui::panel::EarlierShare{before->text, before->went_down};
      }
      ui::panel::waste_row(ctx, d.look, d.theme, d.colors, d.area, d.area.with("waste"), share,
                           waste_hover_text(js.strip_rolls.size()));
    }
  }
  ui::properties_value_row(ctx, d.look, d.theme, d.colors, d.area, "Seams", seams_row_text);
  // The rules give the usable roll width: the room's own roll first, then the first strip roll,
  // then the whole applied layout, so there is a width even with no rolls.
  const layout::LayoutRules& rules = roll                      ? roll->layout.rules
                                     : !js.strip_rolls.empty() ? js.strip_rolls.front().layout.rules
                                                               : js.applied_layout.layout->rules;
  std::optional<Length> offset;
  // Only a room with a shift of its own looks up its offset; for others seams_moved_value hands
  // the shift back unchanged.
  if (entry && entry->shift) {
    for (const auto& [room_id, at] : js.layout_seam_offsets) {
      if (room_id == id) {
        offset = at;
        break;
      }
    }
  }
  const Length moved =
      seams_moved_value(layout::usable_roll_width(rules),
                        layout::room_lay_and_shift(js.editor->job.layout, id).shift, offset);
  ui::properties_value_row(ctx, d.look, d.theme, d.colors, d.area, "Seams moved",
                           seams_moved_text(moved));

  ui::properties_heading(ctx, d.look, d.theme, d.colors, d.area, "Pieces");
  for (const layout::LaidPiece& piece : laid.pieces) {
    ui::properties_value_row(ctx, d.look, d.theme, d.colors, d.area, piece.name,
                             layout::cut_size_text(piece));
  }
  if (!laid.narrow_strips.empty()) {
    ui::properties_value_row(ctx, d.look, d.theme, d.colors, d.area, "Narrow strips",
                             narrow_strips_text);
    const std::vector<NarrowStripRow> rows = narrow_strip_rows(laid, entry);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const NarrowStripRow& row = rows[i];
      const ui::UiId row_id =
          d.area.with("strip").with(std::to_string(laid.narrow_strips[i].strip));
      std::optional<std::uint64_t> k;
      if (row.drop_down) {
        k = strip_drop_down(ctx, d, row_id, row);
      } else {
        std::vector<ui::SegmentItem> items;
        for (std::uint64_t n = 1; n <= row.choices; ++n) {
          ui::SegmentItem item;
          item.label = std::to_string(n);
          items.push_back(std::move(item));
        }
        std::optional<std::size_t> picked;
        // Segments count from 0 and pieces from 1: a current 3 marks segment 2, and a click on
        // segment 3 gives k = 4. `current` is never below 1, so the subtraction can't wrap.
        if (row.current) picked = static_cast<std::size_t>(*row.current - 1);
        if (const auto at = ui::segmented_choice_row(ctx, d.look, d.theme, d.colors, d.area, row_id,
                                                     row.label, row.note, items, picked)) {
          k = *at + 1;
        }
      }
      if (k) {
        // Kept for carry_out instead of applied here, so the remaining rows are drawn from an
        // unchanged job. `command` holds a single edit, so a later strip's choice in the same
        // frame would replace it.
        if (auto fill = narrow_strip_click(row, laid.narrow_strips[i].strip, *k)) command = *fill;
      }
    }
  }
  carry_out(js, host, command, requests);
}

}  // namespace plyfold::app::views
