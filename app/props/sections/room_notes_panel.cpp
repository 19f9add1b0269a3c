/*
 * Draws three foldable note sections for one room and gathers the user's changes as edit values,
 * without touching the details it reads. Each section draws rows from the same RoomDetails and
 * appends to two shared lists, one for committed text and one for clicks. The panel function runs
 * the sections in order, then an optional part from its caller, and joins the lists with the text
 * first. Fold flags live in the context's memory, and fields are known by room, key and row index,
 * so a removal has to clear what later rows had stored.
 */
#include "app/props/sections/room_notes_panel.hpp"

#include <imgui.h>

#include <array>
#include <optional>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "base/text.hpp"
#include "job/derived/details_words.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

namespace ne = job::note_edit;

float spacing(const NoteLook& nl) { return nl.theme.length(ui::LengthName::space_2); }

void gap(const NoteLook& nl) { ImGui::Dummy({0, spacing(nl)}); }

// Rows of a section body follow each other with no gap.
struct NoRowGap {
  // Only the vertical spacing is zeroed; the horizontal one keeps its current value. The blocks
  // that hold this guard end before the notes and buttons below the rows, so those get the normal
  // spacing back.
  NoRowGap() {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  }
  ~NoRowGap() { ImGui::PopStyleVar(); }
  // A copy would pop ImGui's style stack a second time for a single push.
  NoRowGap(const NoRowGap&) = delete;
  NoRowGap& operator=(const NoRowGap&) = delete;
};

// Field ids hold the row index, so after a removal each later item moves to the id of the row
// above and would meet text typed for its neighbour. `count` is the length before the removal,
// which also clears the last index: removing row 1 of 4 clears 1, 2 and 3 and leaves row 0 alone.
void forget_rows_from(ui::FrameContext& ctx, std::string_view room, std::string_view key,
                      std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < count; ++i)
    ui::forget_typing(ctx, room_noted_field_id(room, key, i));
}

// A count that was never noted is drawn as 0.
std::uint32_t listed_count(const std::optional<job::DetailCount>& c) { return c.value_or(0); }

void vents_section(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                   const job::RoomDetails& d, NoteEdits& typed, NoteEdits& buttons) {
  // One error line is handed to every row and drawn once below them, outside the block without row
  // gaps.
  std::optional<std::string> error_line;
  std::optional<std::size_t> removed_from;
  {
    NoRowGap rows;
    for (std::size_t i = 0; i < d.vents.size(); ++i) {
      // Names count from 1 and edits from 0: the third vent is "Vents, row 3" but its edits carry
      // index 2. The details don't shrink during the loop, so the indices hold for the whole
      // frame.
      const std::string n = std::to_string(i + 1);
      const VentRowNames names{"Vents, row " + n, "Remove vents, row " + n, "Vent size, row " + n};
      const RowReport r = vent_row(ctx, nl, room, i, d.vents[i], names, typed, error_line);
      if (r.count) buttons.push_back(ne::SetVentCount{i, *r.count});
      if (r.removed) {
        buttons.push_back(ne::RemoveVent{i});
        // `i` rises, so the first removal seen is the lowest index, and clearing from there covers
        // every row that shifts.
        if (!removed_from) removed_from = i;
      }
    }
  }
  // This waits until all rows are drawn: clearing earlier would drop the text of rows further down
  // before they had their turn this frame.
  if (removed_from) forget_rows_from(ctx, room, "vent-size", *removed_from, d.vents.size());
  if (error_line)
    ui::note_label(ctx, nl.look, nl.colors, nl.theme.style(ui::StyleName::small).font, *error_line);
  small_note(ctx, nl, nl.colors.muted,
             d.vents.empty() ? "No vents noted."
                             : "Size across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12.");
  if (add_row_button(ctx, nl, ui::id("room-noted-add-vent", room), "Add vent", "Add vent",
                     "Add a row: one vent, 4x10 (the most common). Change the count or size "
                     "after"))
    buttons.push_back(ne::AddVent{});
}

void appliances_section(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                        const job::RoomDetails& d, NoteEdits& typed, NoteEdits& buttons) {
  // A room with no appliance notes is drawn from an empty group, so every row is there to be
  // filled in; nothing is noted until an edit is given back.
  const job::Appliances a = d.appliances.value_or(job::Appliances{});
  // The position in this array is the kind number sent in SetApplianceCount: 0 oven, 1
  // refrigerator, 2 washer, 3 dryer. Reordering it would put a count on the wrong kind.
  const std::array counts{listed_count(a.oven), listed_count(a.refrigerator),
                          listed_count(a.washer), listed_count(a.dryer)};
  {
    NoRowGap rows;
    for (std::uint8_t k = 0; k < counts.size(); ++k) {
      if (const auto c = appliance_kind_row(ctx, nl, room, k, counts[k]))
        buttons.push_back(ne::SetApplianceCount{k, *c});
    }
  }
  gap(nl);
  // The details are const, so the box works on a copy, and the edit carries the copy's new state.
  // The note below reads the details instead, and so follows only once the edit has been applied.
  bool dishwasher = a.dishwasher;
  const ui::Response tick =
      ui::checkbox(ctx, nl.look, nl.theme, nl.colors, ui::id("room-noted-dishwasher", room),
                   dishwasher, "Dishwasher (built in)", "Dishwasher (built in)", 28);
  ui::with_hover_help(
      ctx, tick, "Note a built-in dishwasher so it's talked over: the installer doesn't move it",
      nl.look.font(nl.look.text.small));
  if (tick.changed) buttons.push_back(ne::SetDishwasher{dishwasher});
  if (a.dishwasher)
    small_note(ctx, nl, nl.colors.muted,
               "Built in: the floor goes just under the kick plate. The installer doesn't move "
               "it.");
  noted_items_rows(ctx, nl, room, false, a.other, typed, buttons);
  if (add_row_button(ctx, nl, ui::id("room-noted-add-other", room, "appliance"), "Add other",
                     "Add other appliance", "Add an appliance that isn't listed, by its name")) {
    buttons.push_back(ne::AddOther{false});
    // The size is the index the added item will have: with two items, rows 0 and 1 exist and focus
    // is asked for row 2, which can't be drawn before the edit is applied.
    focus_noted_field(ctx, other_item_field_id(room, false, a.other.size()));
  }
}

void fixtures_section(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                      const job::RoomDetails& d, NoteEdits& typed, NoteEdits& buttons) {
  const job::Fixtures f = d.fixtures.value_or(job::Fixtures{});
  const std::array counts{listed_count(f.toilet), listed_count(f.pedestal_sink),
                          listed_count(f.laundry_tub), listed_count(f.floor_drain)};
  // Under concrete the floor drain is what matters most: it comes first.
  const bool drain_first = d.subfloor && d.subfloor->kind() == job::SubfloorKind::concrete;
  // Only the drawing order changes. `k` still indexes `counts` and goes into the edit, so the
  // floor drain stays kind 3 even when it is drawn first. An unknown subfloor keeps the plain
  // order.
  const std::array<std::uint8_t, 4> order = drain_first ? std::array<std::uint8_t, 4>{3, 0, 1, 2}
                                                        : std::array<std::uint8_t, 4>{0, 1, 2, 3};
  {
    NoRowGap rows;
    for (const std::uint8_t k : order) {
      if (const auto c = fixture_kind_row(ctx, nl, room, k, counts[k]))
        buttons.push_back(ne::SetFixtureCount{k, *c});
    }
  }
  noted_items_rows(ctx, nl, room, true, f.other, typed, buttons);
  if (add_row_button(ctx, nl, ui::id("room-noted-add-other", room, "fixture"), "Add other",
                     "Add other fixture", "Add a fixture that isn't listed, by its name")) {
    buttons.push_back(ne::AddOther{true});
    focus_noted_field(ctx, other_item_field_id(room, true, f.other.size()));
  }
}

}  // namespace

std::string noted_count_text(std::uint32_t count) {
  return count == 0 ? "none" : std::to_string(count);
}

std::string vents_summary(const job::RoomDetails& d) {
  return noted_count_text(job::total_vents(d));
}

// The dishwasher is a yes or no, so it is added in words: a count of 3 gives "3, dishwasher
// noted", and 0 gives "dishwasher noted" rather than "none".
std::string appliances_summary(const job::RoomDetails& d) {
  const job::Appliances a = d.appliances.value_or(job::Appliances{});
  const std::uint32_t n = job::group_item_count(a);
  if (!a.dishwasher) return noted_count_text(n);
  return n > 0 ? std::to_string(n) + ", dishwasher noted" : "dishwasher noted";
}

std::string fixtures_summary(const job::RoomDetails& d) {
  return noted_count_text(job::group_item_count(d.fixtures.value_or(job::Fixtures{})));
}

bool room_notes_fold(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                     std::string_view room, std::string_view title, std::string_view summary,
                     bool default_open, std::optional<std::string_view> count) {
  // The title is part of the id, so each heading of a room folds by itself, and two headings with
  // the same title would share one flag. Once a flag is stored, `default_open` no longer counts.
  const ui::UiId fold = ui::room_noted_open_id(room).with(title);
  bool open = ui::stored_flag(ctx.memory, fold).value_or(default_open);
  ui::settle_properties_row(ctx, area);
  gap(nl);
  const std::string lower = base::to_lower(title);
  const std::string shut_help = "Show the room's " + lower;
  const std::string open_help = "Fold the " + lower + " away";
  const std::string text = std::string(title) + ": " + std::string(summary);
  if (ui::fold_section_header(ctx, nl.look, nl.theme, nl.colors, fold, text, count, title, open,
                              {shut_help, open_help})) {
    // The flipped value is both stored and returned, so the body appears or goes in the very frame
    // of the click.
    open = !open;
    ui::store_flag(ctx.memory, fold, open);
  }
  // The heading is named by its title; its value is the line it shows.
  for (auto it = ctx.log.rbegin(); it != ctx.log.rend(); ++it) {
    if (it->id == fold) {
      it->state.value = text + std::string(count.value_or(""));
      break;
    }
  }
  if (open) gap(nl);
  return open;
}

bool add_row_button(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view label,
                    std::string_view accessible, std::string_view hover) {
  gap(nl);
  const ui::Response r = ui::text_button(ctx, nl.look, id, label);
  // This renames the node logged last, so it must come straight after the button, before anything
  // else can log a node.
  ctx.log.back().label = std::string(accessible);
  ui::with_hover_help(ctx, r, hover, nl.look.font(nl.look.text.small));
  return r.clicked;
}

bool noted_items_rows(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                      bool fixtures, const std::vector<job::Named>& items, NoteEdits& typed,
                      NoteEdits& buttons) {
  const std::string_view word = fixtures ? "fixture" : "appliance";
  std::optional<std::size_t> removed_from;
  {
    NoRowGap rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string name = "Other " + std::string(word) + ", row " + std::to_string(i + 1);
      const RowReport r = other_item_row(ctx, nl, room, fixtures, i, items[i], name, typed);
      if (r.count) buttons.push_back(ne::SetOtherCount{i, *r.count, fixtures});
      if (r.removed) {
        buttons.push_back(ne::RemoveOther{i, fixtures});
        if (!removed_from) removed_from = i;
      }
    }
  }
  // The key is "appliance-other" or "fixture-other", so removing an appliance leaves text being
  // typed for a fixture with the same index alone.
  if (removed_from)
    forget_rows_from(ctx, room, std::string(word) + "-other", *removed_from, items.size());
  return removed_from.has_value();
}

RoomEdits room_notes_panel(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                           std::string_view room, const job::RoomDetails& details,
                           bool hard_surface, bool subfloor_flag, const SubfloorPart& subfloor) {
  NoteEdits typed;
  NoteEdits buttons;
  if (room_notes_fold(ctx, nl, area, room, "Heat vents", vents_summary(details), hard_surface))
    vents_section(ctx, nl, room, details, typed, buttons);
  if (room_notes_fold(ctx, nl, area, room, "Appliances", appliances_summary(details), hard_surface))
    appliances_section(ctx, nl, room, details, typed, buttons);
  if (room_notes_fold(ctx, nl, area, room, "Plumbing fixtures", fixtures_summary(details),
                      hard_surface))
    fixtures_section(ctx, nl, room, details, typed, buttons);
  // Calling an empty std::function throws, so a caller may pass none and get just the three
  // sections.
  if (subfloor) subfloor(ctx, room, details, subfloor_flag, typed, buttons);
  RoomEdits out;
  out.reserve(typed.size() + buttons.size());
  // Typed edits name rows by their index before any click. If row 3's text commits as Remove is
  // clicked on row 1, the text for index 2 must land before index 0 goes, or it would reach the
  // vent that was in row 4.
  for (auto& e : typed) out.emplace_back(std::string(room), std::move(e));
  for (auto& e : buttons) out.emplace_back(std::string(room), std::move(e));
  return out;
}

}  // namespace sections
}  // namespace plyfold::app::props
