/*
 * Draws the picked door's kind, threshold and height rows and reports what was changed, leaving
 * the door and job untouched. Typed rows go through one small helper that supplies the field's id
 * and the lock, and gives a value back only when a row commits one. The door panel gathers those
 * into a list and adds one button choice at the end. The heights panel keeps a single change and
 * shows computed floor levels beside the typed notes. Both need the door's source record and leave
 * at once without it.
 */
#include "app/props/sections/door_panel.hpp"

#include <imgui.h>

#include <string>

#include "app/commands/choice_lists.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/choice_rows.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/walls/doorway_levels.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

constexpr std::string_view not_measured = "NOT MEASURED";
constexpr std::string_view not_noted = "Not noted";

// The view points into the caller's optional, so that must stay alive until the row is drawn. A
// missing text gives an empty view.
std::string_view text_of(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

// Shows the text stored with the thickness, not one rebuilt from a number. The same lifetime rule
// holds as for the text above.
std::string_view thickness_of(const std::optional<units::TypedThickness>& t) {
  return t ? std::string_view(t->text) : std::string_view();
}

// A row of the panels: its texts, and what to do with a value it commits.
struct DoorRows {
  // Everything up to the source is held by reference, so a DoorRows is meant to live only within
  // the panel call that makes it.
  ui::FrameContext& ctx;
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ui::UiId area;
  const plan::DoorSource& source;
  std::optional<std::string_view> locked;

  template <typename T>
  std::optional<T> row(std::string_view key, const ui::FieldRowTexts& texts,
                       ui::EntryField<T> field) const {
    // The id comes from the door's source and the key, so two rows of one door must not share a
    // key.
    return ui::properties_field_row<T>(ctx, look, theme, colors, area, door_field_id(source, key),
                                       texts, locked, field);
  }
  // Two optionals with different meanings: the outer says whether the row committed in this frame,
  // the inner whether that commit carries a text. Callers test the outer and pass the inner on as
  // it is, so a note can also be emptied.
  std::optional<std::optional<std::string>> text(std::string_view key,
                                                 const ui::FieldRowTexts& texts) const {
    return row<std::optional<std::string>>(key, texts, ui::text_entry_field);
  }
  std::optional<std::optional<units::TypedThickness>> thickness(
      std::string_view key, const ui::FieldRowTexts& texts) const {
    return row<std::optional<units::TypedThickness>>(key, texts, ui::thickness_entry_field);
  }
  void value(std::string_view label, std::string_view value, std::string_view help) const {
    const ui::Response r = ui::properties_value_row(ctx, look, theme, colors, area, label, value);
    ui::with_hover_help(ctx, r, help, ui::style_font(look, theme, ui::StyleName::small));
  }
};

using SillPick = std::optional<job::Sill>;

// The five sills, then "NOT MEASURED" for a door nobody has looked at.
std::vector<ui::ChoiceOption<SillPick>> sill_options(const std::optional<job::Sill>& sill) {
  std::vector<ui::ChoiceOption<SillPick>> options;
  for (auto& c : commands::door_sill_choices(sill)) {
    options.push_back({std::move(c.label), std::move(c.value), c.chosen, std::move(c.help)});
  }
  // Picking this gives a set pick with an empty sill inside, which clears the sill; it isn't the
  // same as no pick at all.
  options.push_back(
      {std::string(not_measured), std::nullopt, !sill, "Nobody has looked at the sill yet"});
  return options;
}

}  // namespace

// Uses the whole record: two doors with the same opening number still get separate fields when
// their room or their drawn or yours mark differs.
ui::UiId door_field_id(const plan::DoorSource& source, std::string_view key) {
  return ui::id("door-field", source.opening, source.drawn, source.yours)
      .with(source.room_id)
      .with(key);
}

std::optional<std::string_view> door_locked_room(const job::Job& job, const plan::PlanRoom& room,
                                                 const plan::PlanDoor& door) {
  // Only a drawn door can answer with a name here; any other door leaves the typed rows open, even
  // in a locked room. The result is a view of the room's name, so the room must outlive it.
  if (!door.source || !door.source->drawn) return std::nullopt;
  if (!job::is_locked(job, door.source->room_id)) return std::nullopt;
  return room.name;
}

std::vector<DoorPanelChange> door_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                        const ui::Theme& theme, const ui::ThemeColors& colors,
                                        ui::UiId area, const plan::PlanDoor& door,
                                        std::optional<std::string_view> locked_room) {
  std::vector<DoorPanelChange> changes;
  // Has to come before anything that dereferences the source: the panel id just below and the rows
  // further down.
  if (!door.source) return changes;
  const ui::UiId panel = door_field_id(*door.source, "panel");
  // Shared by Kind, Exterior and Sill, and added after the typed rows. If one frame commits a rise
  // and picks a sill, the list is RiseChange, then SillChange.
  std::optional<DoorPanelChange> choice;
  std::optional<ui::DoorKindEdit> kind_edit;
  const bool doorwall = door.kind == job::DoorKind::doorwall;
  const auto kinds = ui::door_kind_options(doorwall);
  ui::door_kind_rows(ctx, look, theme, colors, panel, kinds, door.exterior.has_value(), kind_edit);
  if (kind_edit) {
    // The other branch takes SetExterior for granted: std::get throws on any other alternative, so
    // a new kind of edit needs its own branch here.
    if (const auto* kind = std::get_if<ui::SetDoorKind>(&*kind_edit)) {
      choice = DoorKindChange{kind->kind == 1};
    } else {
      choice = ExteriorChange{std::get<ui::SetExterior>(*kind_edit).exterior};
    }
  }
  // An interior door has no threshold to read, so a choice made above has to be handed over before
  // leaving.
  if (!door.exterior) {
    if (choice) changes.push_back(*choice);
    return changes;
  }
  const job::Threshold& threshold = *door.exterior;
  const DoorRows rows{ctx, look, theme, colors, area, *door.source, locked_room};
  ui::panel_section_heading(ctx, look, theme, colors, "Threshold");

  if (auto v = rows.text("leads", {"Leads to", "", not_measured, text_of(threshold.leads_to),
                                   "What's out there, in words: garage, patio, outside"})) {
    changes.push_back(LeadsToChange{std::move(*v)});
  }

  // As with the typed rows, the outer optional means "clicked" and the inner one holds the sill,
  // which may be empty.
  std::optional<SillPick> sill_pick;
  const auto sills = sill_options(threshold.sill);
  ui::labelled_choice_row<SillPick>(ctx, look, theme, colors, panel.with("sill"), "Sill", sills,
                                    sill_pick);
  // Replaces a kind or exterior choice from above, which is why the sill wins.
  if (sill_pick) choice = SillChange{std::move(*sill_pick)};

  // Only an Other sill has words of its own. The row works on a plain string, not an optional one,
  // so cleared words would be an empty text and the sill would stay Other.
  if (threshold.sill && threshold.sill->is_other()) {
    if (auto v = rows.row<std::string>("sill-words",
                                       {"Sill is", "", not_measured, threshold.sill->text(),
                                        "What the sill is, in words: stone, marble"},
                                       ui::plain_text_entry_field)) {
      changes.push_back(SillWordsChange{std::move(*v)});
    }
  }
  if (auto v = rows.thickness("rise",
                              {"Rise off subfloor", "", not_measured, thickness_of(threshold.rise),
                               "How high the sill rises off the subfloor: 3/4, 5/8\", "
                               "12mm"})) {
    changes.push_back(RiseChange{std::move(*v)});
  }
  if (auto v = rows.thickness(
          "bottom",
          {"Door bottom off subfloor", "", not_measured, thickness_of(threshold.door_bottom),
           "How far the door's sweep or weatherstrip is off the subfloor: 5/8, 16mm"})) {
    changes.push_back(DoorBottomChange{std::move(*v)});
  }
  if (auto v = rows.text("transition",
                         {"Transition", "", not_measured, text_of(threshold.transition),
                          "Your pick of molding or method, in words: carpet tucked to the sill. "
                          "The app never picks one"})) {
    changes.push_back(TransitionChange{std::move(*v)});
  }
  if (choice) changes.push_back(*choice);
  return changes;
}

// One change at most comes back. Each row that commits overwrites the one before it, so the
// drawing order is also the order of precedence: if Other side and Molding both commit in one
// frame, Molding is returned. Moving a row changes which one wins.
std::optional<plan::edit::HeightsChange> doorway_heights_panel(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, const plan::Plan& plan, const job::Job& job,
    const plan::PlanRoom& room, const plan::PlanDoor& door, units::ThicknessUnit unit) {
  if (!door.source) return std::nullopt;
  namespace edit = plan::edit;
  // Worked out once and shared by This side, Other side and Difference, so the three rows can't
  // disagree within a frame.
  const plan::walls::DoorwayLevels levels = plan::walls::doorway_levels(plan, job, room, door);
  const DoorRows rows{
      ctx, look, theme, colors, area, *door.source, door_locked_room(job, room, door)};
  // These copies must be named locals: the rows below hold views into their texts, and a temporary
  // would be gone before the row is drawn.
  const job::Heights heights = door.heights.value_or(job::Heights{});
  const job::Noted other = heights.other_side.value_or(job::Noted{});
  const job::Noted now = heights.there_now.value_or(job::Noted{});
  std::optional<edit::HeightsChange> change;

  ui::panel_section_heading(ctx, look, theme, colors, "Heights");
  rows.value("This side", room.name + ": " + ui::floor_level_text(levels.this_side, unit),
             job::possessive(room.name) +
                 " floor: its product's thickness and its pad's (the product's Edit)");
  // With a room past the doorway its floor level is computed and can't be typed. Only without one
  // are the noted thickness and words shown and editable.
  if (levels.other_room) {
    rows.value("Other side",
               levels.other_name + ": " + ui::floor_level_text(levels.other_side, unit),
               job::possessive(levels.other_name) +
                   " floor, past this doorway: its product's thickness and its pad's");
  } else {
    if (auto v =
            rows.thickness("other", {"Other side", "", not_measured, thickness_of(other.thickness),
                                     "How high the floor past this doorway is off the "
                                     "subfloor: 1/2, 3/4\", 12mm"})) {
      change = edit::OtherSideThickness{std::move(*v)};
    }
    if (auto v = rows.text("other-words",
                           {"Other side is", "", not_noted, text_of(other.words),
                            "What the floor past this doorway is, in words: existing tile, oak"})) {
      change = edit::OtherSideWords{std::move(*v)};
    }
  }
  rows.value("Difference", plan::walls::doorway_level_sentence(levels, unit),
             "This side's floor less the other side's, worked out. Pick the molding from it");
  // Words and thickness of what's there now are separate edits, so a commit in one row says
  // nothing about the other.
  if (auto v =
          rows.text("now", {"There now", "", not_noted, text_of(now.words),
                            "What's in the doorway today, in words: oak saddle, metal strip"})) {
    change = edit::ThereNowWords{std::move(*v)};
  }
  if (auto v = rows.thickness("now-thick",
                              {"Its thickness", "", not_measured, thickness_of(now.thickness),
                               "How thick what's in the doorway today is: 5/8, 16mm"})) {
    change = edit::ThereNowThickness{std::move(*v)};
  }
  // The molding is a plain text of the heights themselves, without a thickness, and its empty
  // state reads "Not picked" because it is a choice, not a measurement.
  if (auto v = rows.text("molding", {"Molding", "", "Not picked", text_of(heights.molding),
                                     "Your pick of molding, in words: reducer, T-molding, "
                                     "threshold. The app never picks one"})) {
    change = edit::Molding{std::move(*v)};
  }
  return change;
}

}  // namespace sections
}  // namespace plyfold::app::props
