/*
 * Draws the whole Properties section of one picked door and boils the clicks down to a single
 * action. The door is found by its group, room and door indexes, then its rows are drawn from top
 * to bottom, each leaving its request in one of two local slots. A fixed priority picks the action
 * from those slots at the end, so drawing order doesn't decide between them. The threshold and
 * heights panels bypass that priority: their changes go straight to the caller's slots.
 */
#include "app/props/sections/door_section.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/props/rows/between_rooms.hpp"
#include "app/props/rows/item_texts.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/props/sections/door_panel.hpp"
#include "app/props/sections/other_side.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/floor_codes.hpp"
#include "plan/model/geometry.hpp"
#include "plan/walls/doorway_texts.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

// A label at the cursor in the style and colour, wrapping at the panel's
// width, logged under the id; drawn as typed.
void text_line(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               ui::StyleName style, ui::Color colour, ui::UiId id, std::string_view text) {
  item_label(ctx, look, theme, colour, style, id, text);
}

std::string_view kind_word(job::DoorKind kind) {
  return kind == job::DoorKind::doorwall ? "Doorwall" : "Door";
}

// Either source can make it a doorwall: the opening's own mark wins, and without it the door's
// kind is used.
plan::walls::SharedDoorway shared_doorway(const plan::walls::OpeningBetweenRooms& between,
                                          const plan::PlanDoor& door) {
  plan::walls::SharedDoorway shared;
  shared.first_name = between.first_name;
  shared.second_name = between.second_name;
  shared.kind = between.doorwall ? job::DoorKind::doorwall : door.kind;
  shared.on_both_rooms = between.door_beyond;
  return shared;
}

// The door's distance from its wall's corner with the record's own offset
// added, when it has a place on the wall.
std::optional<units::Length> from_corner(const plan::PlanDoor& door) {
  // No place on the wall means no distance, not zero. Otherwise the record's offset is added, so
  // 500 along with a base of 200 gives 700, and a door without a record adds nothing. The
  // saturating sum stops at the limit instead of overflowing.
  const std::optional<units::Length> along = plan::offset_along_wall(door);
  if (!along) return std::nullopt;
  const units::Length base = door.source ? door.source->offset_base : 0;
  return base::saturating_add(*along, base);
}

std::string spot_text(const plan::PlanDoor& door) {
  // The first match wins, so a spot placed by hand is reported as such even if the door also has a
  // measured one. The missing centre is only looked at when neither applies.
  if (door.placed_offset) return "Placed by you, not measured";
  if (door.at_measured) return "Measured (drawing it isn't built yet)";
  if (!door.centre) return "Not measured: no room on its wall";
  return "Not measured";
}

// Wider than door_locked_room: it also honours the shown room's own flag and doesn't ask whether
// the door is drawn. Either the shown room or the one in the door's record is enough to lock.
bool rooms_locked(const job::Job& job, const plan::PlanRoom& room, const plan::PlanDoor& door) {
  if (room.locked || job::is_locked(job, room.id)) return true;
  return door.source && job::is_locked(job, door.source->room_id);
}

}  // namespace

// With the value 2" and the floor oak this reads: Carpet edge at 2" oak (measured). Without a
// floor that word is simply left out.
std::string carpet_edge_choice_text(const plan::walls::TransitionAcross& offer) {
  std::string text = "Carpet edge at " + offer.value;
  if (offer.floor) text += " " + *offer.floor;
  return text + " (measured)";
}

// The threshold's own words come before the floor code. " garage " on a plain door gives "Door, to
// garage"; words that are only spaces count as none and fall through to the code, and without
// either the heading is the bare kind.
std::string door_section_heading(const plan::PlanDoor& door) {
  const std::string word(kind_word(door.kind));
  if (door.exterior && door.exterior->leads_to) {
    const std::string words(base::trim(*door.exterior->leads_to));
    if (!words.empty()) return word + ", to " + words;
  }
  if (door.leads_to) return word + ", to " + job::floor_code_words(*door.leads_to);
  return word;
}

// Rows and buttons beat the chips and "Use it", and the one-room opening comes last. Only one
// action leaves per frame, so a request of lower rank made in the same frame is dropped.
std::optional<DoorSectionAction> first_door_section_action(std::optional<DoorSectionAction> fields,
                                                           std::optional<DoorSectionAction> offers,
                                                           bool opening_chosen) {
  if (fields) return fields;
  if (offers) return offers;
  if (opening_chosen) return OpeningOneRoom{};
  return std::nullopt;
}

void door_buttons_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      ui::UiId area, const plan::PlanRoom& room, bool deletable,
                      std::optional<DoorSectionAction>& slot) {
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const std::string room_label = "Room: " + room.name;
  ImGui::BeginGroup();
  ui::WrapLine line;
  // The line is told each button's width before that button is drawn, since whether it still fits
  // has to be known by then.
  line.next(ui::button_width(look, room_label));
  const ui::Response pick = ui::text_button(ctx, look, area.with("door room"), room_label);
  ui::with_hover_help(ctx, pick, "Pick the room this door is in", small);
  // Overwrites whatever a field row left in the same slot earlier in the frame.
  if (pick.clicked) slot = PickDoorRoom{room.id};
  // Delete shows only for doors the caller calls deletable, and its hover also names the key.
  if (deletable) {
    line.next(ui::button_width(look, "Delete door"));
    const ui::Response del = ui::text_button(ctx, look, area.with("delete door"), "Delete door");
    ui::with_hover_help_and_key(ctx, del, "Delete this door", "Delete", small);
    if (del.clicked) slot = DeleteDoor{};
  }
  ImGui::EndGroup();
}

void carpet_edge_choice_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             const plan::walls::TransitionAcross& offer,
                             std::optional<DoorSectionAction>& slot) {
  // The offer's id is part of the widget id, so several cards under one door keep their buttons
  // apart.
  const ui::UiId id = area.with("carpet edge offer").with(offer.id);
  // Borrows only the typing card's frame; nothing is typed here.
  typing_card(theme, colors, [&] {
    text_line(ctx, look, theme, ui::StyleName::small, colors.ink, id.with("text"),
              carpet_edge_choice_text(offer));
    const ui::Response use = ui::text_button(ctx, look, id.with("use"), "Use it");
    ui::with_hover_help(ctx, use,
                        "Use the measured number for where the carpet ends in this doorway",
                        ui::style_font(look, theme, ui::StyleName::small));
    if (use.clicked) slot = UseCarpetEdge{offer.id};
  });
}

std::optional<DoorSectionAction> door_properties(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme,
                                                 const ui::ThemeColors& colors, ui::UiId area,
                                                 const DoorSectionInputs& in,
                                                 const DoorSectionSlots& slots) {
  const auto& groups = in.plan.groups;
  // An index past the end gives no action. The group is tested first because the second test
  // already indexes with it.
  if (in.at.group >= groups.size() || in.at.room >= groups[in.at.group].rooms.size()) return {};
  const plan::PlanRoom& room = groups[in.at.group].rooms[in.at.room];
  if (in.at.door >= room.doors.size()) return {};
  const plan::PlanDoor& door = room.doors[in.at.door];
  // Like the index checks, this leaves before anything is drawn or written, so the caller's slots
  // keep what they held.
  if (door.marker != 0) return {};

  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const bool drawn = door.source && door.source->drawn;
  const bool yours = door.source && door.source->yours;
  // Used for Width and From corner only. The two panels ask door_locked_room instead, so for a
  // measured door in a locked room these two fields are locked while the threshold rows can still
  // be typed.
  const std::optional<std::string_view> locked =
      rooms_locked(in.job, room, door) ? std::optional<std::string_view>(room.name) : std::nullopt;
  std::optional<DoorSectionAction> fields;  // the fields and buttons
  std::optional<DoorSectionAction> offers;  // the chips and "Use it"

  // When the door is known to join two rooms the heading is worded from both of them, otherwise
  // from this door alone.
  const std::string heading =
      in.between ? plan::walls::door_heading_text(shared_doorway(*in.between, door))
                 : door_section_heading(door);
  text_line(ctx, look, theme, ui::StyleName::title, colors.ink, area.with("door heading"), heading);
  if (yours) {
    text_line(ctx, look, theme, ui::StyleName::strong, colors.mark_filled,
              area.with("put here by you"),
              "Put here by you: its width and spot are not measured.");
  }
  const std::optional<units::Length> distance = from_corner(door);

  // Only a door drawn or placed by the user can have its width typed; a measured one shows it as a
  // plain row with the second help text.
  door_field_row(ctx, look, theme, colors, area, in.typing,
                 {0, "Width", door.width_words, drawn || yours,
                  "The door's width, not measured: click to type it, then press Enter",
                  "As measured (or Settings' door width when none was): it can't be typed here"},
                 locked, fields);

  slots.door_panel =
      door_panel(ctx, look, theme, colors, area, door, door_locked_room(in.job, room, door));

  bool opening_chosen = false;
  // Without an opening between rooms the flag stays false, so OpeningOneRoom can't be the result.
  if (in.between) {
    opening_chosen = door_between_rooms_panel(
        ctx, look, theme, colors, door_between_rooms(in.plan, room, in.at.door, *in.between));
  }

  ImGui::BeginGroup();
  // Chips go into the offers slot, so a field request made further down still comes before them.
  other_side_row(ctx, look, theme, colors, area.with("door section"),
                 door.leads_to ? std::optional<std::string_view>(*door.leads_to) : std::nullopt,
                 offers);
  ImGui::EndGroup();

  const ui::Response carpet = ui::properties_value_row(ctx, look, theme, colors, area,
                                                       "Carpet into doorway", door.edge_words);
  ui::with_hover_help(ctx, carpet,
                      "How far the carpet runs past the wall line into the doorway: the measured "
                      "number there when there is one.",
                      small);
  // All cards write to the offers slot that the chips use, so the last click drawn is the one
  // kept.
  for (const plan::walls::TransitionAcross& offer : in.offers) {
    carpet_edge_choice_card(ctx, look, theme, colors, area, offer, offers);
  }

  // Gives the reason the corner can't be typed, and its two cases mirror the condition passed
  // below: either the spot was measured or there is no distance.
  const std::string_view corner_fixed = door.at_measured
                                            ? "Where it was measured: it can't be typed here"
                                            : "Not known yet: the door has no place on its wall";
  // The distance is shown even where it can't be typed: a measured door with a known place gets
  // its number in a plain row, and a door without a place gets "?".
  door_field_row(ctx, look, theme, colors, area, in.typing,
                 {1, "From corner", distance ? units::length_text_whole_inches(*distance) : "?",
                  !door.at_measured && distance.has_value(),
                  "From the wall's corner to the door, not measured: drag the door or click to "
                  "type it",
                  corner_fixed},
                 locked, fields);
  ui::properties_value_row(ctx, look, theme, colors, area, "Wall",
                           units::length_text_whole_inches(door.wall_length));
  const ui::Response spot =
      ui::properties_value_row(ctx, look, theme, colors, area, "Spot on wall", spot_text(door));
  ui::with_hover_help(ctx, spot, "Drag the door along its wall, or type From corner.", small);

  // Deleting follows the same condition as typing the width, and the hint below shows exactly when
  // the Delete button doesn't.
  door_buttons_row(ctx, look, theme, area, room, drawn || yours, fields);
  if (!drawn && !yours) {
    muted_hint(ctx, look, theme, colors, area.with("measured door"),
               "Measured door: from the job's measured numbers, so it isn't deleted or resized.");
  }

  // Written on every call that gets this far, so a frame without a height change clears the slot.
  slots.heights =
      doorway_heights_panel(ctx, look, theme, colors, area, in.plan, in.job, room, door, in.unit);

  // Both slots are complete only now, after the last row and button, so the choice can't be made
  // any earlier.
  return first_door_section_action(std::move(fields), std::move(offers), opening_chosen);
}

}  // namespace sections
}  // namespace plyfold::app::props
