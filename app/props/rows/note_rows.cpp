/*
 * Draws the rows for things noted in a room: counted kinds, vents, built-ins and items with a
 * typed name. A row is filled from the right, with Remove or a blank of its width first, then the
 * stepper, and the label or field gets the rest. Counts and removals are returned, while committed
 * texts are appended to the caller's NoteEdits. Drawing order matters, because step_button and
 * row_field rewrite access nodes just logged. A request for focus waits in ctx.memory until
 * row_field uses it up.
 */
#include "app/props/rows/note_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

using ui::Rect;

constexpr float row_h = ui::item_row_height;
// The sum of the parts in count_stepper: 28 + 2 + 30 + 2 + 28 = 90. A change to a button, the
// count box or the gap has to be made here too.
constexpr float stepper_w = 90;
constexpr float step_button_w = 28;
constexpr float step_button_h = 24;
constexpr float count_box_w = 30;
constexpr float stepper_gap = 2;
// Added to the width of the word; with remove_inset taken on the right, 12 is left before the
// word.
constexpr float remove_pad = 16;
constexpr float remove_inset = 4;
constexpr float least_name_w = 40;
constexpr float least_field_w = 56;
constexpr float field_h = 26;
constexpr float hint_inset = 12;
constexpr std::string_view minus_sign = "\u2212";

// The position is the kind's number, so reordering these names would rename the rows: kind 1 is
// "Refrigerator".
constexpr std::array<std::string_view, 4> appliance_names{"Oven (range)", "Refrigerator", "Washer",
                                                          "Dryer"};
// Indexed by the fixture's kind, like the appliances above.
constexpr std::array<std::string_view, 4> fixture_names{"Toilet", "Pedestal sink", "Laundry tub",
                                                        "Floor drain"};

float text_width(ImFont* font, std::string_view text) {
  // Without a font the width is 0, so the sizes built on it fall back to their padding or minimum.
  if (!font) return 0;
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// Text left-aligned (or centred) and centred down in a box.
void paint_text_in(ImFont* font, const Rect& box, std::string_view text, ui::Color color,
                   bool centred) {
  // Nothing is painted without a font, but the callers still log the text.
  if (!font) return;
  const ImVec2 size =
      font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
  // A text 8 wide centred in a box 30 wide starts 11 in.
  const float x = centred ? box.left + (box.width() - size.x) / 2 : box.left;
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize,
                                      {x, box.top + (box.height() - size.y) / 2},
                                      ui::im_color(color), text.data(), text.data() + text.size());
}

// The step button's answer, logged under the stepper's name with the count.
bool step_button(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view label,
                 std::string_view name, std::uint32_t count, bool enabled, std::string_view help,
                 std::string_view disabled_help) {
  // The button keeps its 28 until the label is wider than 20, and then grows with it.
  const float w = std::max(step_button_w, text_width(nl.look.font(nl.look.text.button), label) + 8);
  const ui::Response r = ui::text_button(ctx, nl.look, id, label, enabled, w, step_button_h);
  // Takes the last logged node to be the one text_button has just added, so nothing else that logs
  // may come between the two.
  ui::AccessNode& node = ctx.log.back();
  node.label = std::string(name);
  node.state.value = std::to_string(count);
  ui::with_hover_help(ctx, r, enabled ? help : disabled_help, nl.look.font(nl.look.text.small));
  return r.clicked;
}

// The Remove link or its empty room, then the stepper; the left edge of
// what is left of the row.
struct RowStart {
  // Screen x positions between which the label or the field goes.
  float field_left = 0;
  float field_right = 0;
  RowReport report;
};

RowStart remove_and_stepper(ui::FrameContext& ctx, const NoteLook& nl, ui::RowFromRight& row,
                            ui::UiId row_id, std::optional<std::string_view> remove_name,
                            std::string_view remove_help, std::string_view stepper_name,
                            std::uint32_t count, std::uint32_t minimum) {
  RowStart out;
  // The row hands out places from its right end, so the link must be placed before the stepper to
  // stand to the right of it.
  ImGui::SetCursorScreenPos(row.place(row_remove_link_width(nl), row_h));
  // Without a name a blank of the same width is left, which keeps the steppers of all rows in one
  // column.
  out.report.removed = row_remove_link(ctx, nl, row_id.with("remove"), remove_name, remove_help);
  const ImVec2 at = row.place(stepper_w, row_h);
  ImGui::SetCursorScreenPos(at);
  out.report.count = count_stepper(ctx, nl, row_id.with("stepper"), stepper_name, count, minimum);
  out.field_left = row.rect().left;
  // Stops one ImGui item gap short of the stepper.
  out.field_right = at.x - ImGui::GetStyle().ItemSpacing.x;
  return out;
}

struct TypedRow {
  std::string_view key;
  std::string_view value_text;
  std::string_view help;
  std::string_view accessible;
  // True for rows that show "Name it" while their name is empty.
  bool hint = false;
};

// The typed field of a row, in the rest of the row; the committed size or
// name, and the message held.
template <typename T>
ui::TypedFieldOutcome<T> row_field(
    ui::FrameContext& ctx, const NoteLook& nl, ui::UiId field, const RowStart& start,
    const TypedRow& field_texts,
    ui::TypedFieldOutcome<T> (*entry)(ui::FrameContext&, const ui::UiLook&, const ui::ThemeColors&,
                                      ui::UiId, std::string_view, const ui::EntryFieldOptions&)) {
  // A narrow panel can leave too little: a remainder of 40 is raised to 56.
  const float width = std::max(least_field_w, start.field_right - start.field_left);
  ui::EntryFieldOptions options;
  options.width = width;
  options.min_height = field_h;
  // Asked by the button that added the row: the keys typed next are its.
  if (noted_field_takes_focus(ctx, field)) ImGui::SetKeyboardFocusHere();
  // SetKeyboardFocusHere acts on the next widget submitted, so no other widget may come between it
  // and this call.
  auto out = entry(ctx, nl.look, nl.colors, field, field_texts.value_text, options);
  // Searched from the back because the entry may have logged further nodes after the field's own.
  // The newest node with this id gets the accessible name; if there is none, nothing is renamed.
  for (auto it = ctx.log.rbegin(); it != ctx.log.rend(); ++it) {
    if (it->id == field) {
      it->label = std::string(field_texts.accessible);
      break;
    }
  }
  ui::with_hover_help(ctx, out.response, field_texts.help, nl.look.font(nl.look.text.small));
  const bool focused = ctx.focused == field;
  // The hint is painted over the field, so it must stay away when there is a saved name, when the
  // field has the focus, or when the outcome still holds pending text.
  if (field_texts.hint && field_texts.value_text.empty() && !focused && !out.pending_text) {
    Rect box = out.response.rect;
    box.left += hint_inset;
    paint_text_in(ui::style_font(nl.look, nl.theme, ui::StyleName::body), box, "Name it",
                  nl.colors.muted, false);
    ctx.log_node(field.with("hint"), ui::AccessRole::label, "Name it", box);
  }
  return out;
}

void place_field(const RowStart& start, const ui::RowFromRight& row) {
  // The field is lower than the row, so half the difference is left above it.
  ImGui::SetCursorScreenPos({start.field_left, row.rect().top + (row_h - field_h) / 2});
}

}  // namespace

// The index is the row's place in its list, so an id belongs to a place and not to an item. Lists
// in the same room need different keys, or their fields would share ids.
ui::UiId room_noted_field_id(std::string_view room, std::string_view key, std::size_t index) {
  return ui::id("room-noted", room, key, static_cast<std::uint64_t>(index));
}

// Answers the new count on a click and nothing otherwise; the count passed in is not changed. The
// parts are placed by hand from the cursor, and the cursor is put back at the end.
std::optional<std::uint32_t> count_stepper(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                                           std::string_view name, std::uint32_t count,
                                           std::uint32_t minimum) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float top = at.y + (row_h - step_button_h) / 2;
  std::optional<std::uint32_t> out;
  ImGui::SetCursorScreenPos({at.x, top});
  // Disabled at the minimum: with a minimum of 1, a count of 1 can't go down and the row has to be
  // removed instead. The test against 0 in the answer keeps the unsigned count from wrapping
  // round.
  if (step_button(ctx, nl, id.with("fewer"), minus_sign, name, count, count > minimum, "One fewer",
                  "None to take off"))
    out = count > 0 ? count - 1 : 0;
  // Counted from the stepper's left edge, the count box runs from 30 to 60 and the "+" button from
  // 62 to 90.
  const float count_left = at.x + step_button_w + stepper_gap;
  const Rect count_box{count_left, top, count_left + count_box_w, top + step_button_h};
  paint_text_in(ui::style_font(nl.look, nl.theme, ui::StyleName::body), count_box,
                std::to_string(count), count == 0 ? nl.colors.muted : nl.colors.ink, true);
  ctx.log_node(id.with("count"), ui::AccessRole::label, std::to_string(count), count_box);
  ImGui::SetCursorScreenPos({count_box.right + stepper_gap, top});
  // At stepper_most or above the button is disabled, so a larger stored count is shown but can't
  // be raised. The help spells out the number, so it must change along with the constant.
  if (step_button(ctx, nl, id.with("more"), "+", name, count, count < stepper_most, "One more",
                  "99 at most"))
    out = std::min(count + 1, stepper_most);
  // One blank item over the whole stepper makes ImGui's layout go on from its full 90 by row_h
  // box, and not from the last button, which is lower and set further down.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({stepper_w, row_h});
  return out;
}

float row_remove_link_width(const NoteLook& nl) {
  return text_width(ui::style_font(nl.look, nl.theme, ui::StyleName::body), "Remove") + remove_pad;
}

bool row_remove_link(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                     std::optional<std::string_view> name, std::string_view hover) {
  const float w = row_remove_link_width(nl);
  // The blank has the link's exact size, so a row without Remove lines up with those that have it.
  if (!name) {
    ImGui::Dummy({w, row_h});
    return false;
  }
  bool pressed = false;
  {
    // The ImGui label "remove" is the same in all rows; the scope is what keeps their buttons
    // apart.
    ui::ScopedId scope(id);
    pressed = ImGui::InvisibleButton("remove", {w, row_h});
  }
  // This and the response below read ImGui's last item, so they must follow the button before any
  // other item is submitted.
  const bool focused = ImGui::IsItemFocused();
  const ui::Response r = ui::last_item_response(id);
  ImFont* font = ui::style_font(nl.look, nl.theme, ui::StyleName::body);
  const float word = text_width(font, "Remove");
  Rect text_box = r.rect;
  // The word is set against the right edge: if it is 50 wide, the link is 66 wide and the word
  // runs from 12 to 62.
  text_box.right -= remove_inset;
  text_box.left = text_box.right - word;
  paint_text_in(font, text_box, "Remove", r.hovered ? nl.colors.ink : nl.colors.muted, false);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (r.hovered && font) {
    // The underline lies half a font height below the middle of the row. The font is tested above
    // because its size is read here.
    const float base = r.rect.top + (row_h + font->FontSize) / 2;
    dl->AddLine({text_box.left, base}, {text_box.right, base}, ui::im_color(nl.colors.ink), 1);
  }
  if (focused && nl.colors.focus_ring > 0) {
    // Half the line's thickness is added so that the ring stays about 2 inside the link: a ring 2
    // thick is drawn 3 in.
    const float in = 2 + nl.colors.focus_ring / 2.0f;
    dl->AddRect({r.rect.left + in, r.rect.top + in}, {r.rect.right - in, r.rect.bottom - in},
                ui::im_color(nl.colors.accent), 0, 0, nl.colors.focus_ring);
  }
  ui::AccessState access;
  access.focused = focused;
  // The log gets the full name, which says what is removed, while the screen shows only "Remove".
  ctx.log_node(id, ui::AccessRole::link, std::string(*name), r.rect, access);
  ui::with_hover_help(ctx, r, hover, nl.look.font(nl.look.text.small));
  return pressed;
}

void small_note(ui::FrameContext& ctx, const NoteLook& nl, ui::Color color, std::string_view text) {
  // The id is made from the text, so the same note drawn twice in a frame would have the same id
  // twice.
  ui::wrapped_text(ctx, nl.look, nl.theme, ui::StyleName::small, color, text,
                   ui::id("small note", text));
}

void strong_label(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view text) {
  ImFont* font = ui::style_font(nl.look, nl.theme, ui::StyleName::strong);
  // Pushed only when there is a font, so the pop below has to keep the same condition, or ImGui's
  // font stack would go out of balance.
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(nl.colors.ink));
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Reads the box of the text just drawn, so it must come straight after it.
  const ui::Response r = ui::last_item_response(id);
  ctx.log_node(id, ui::AccessRole::label, std::string(text), r.rect);
}

void kind_name_label(ui::FrameContext& ctx, const NoteLook& nl, std::string_view text,
                     float width) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Only painted and logged: no ImGui item is submitted, so the cursor stays where it was. A width
  // under 40 is raised to 40.
  const Rect box{at.x, at.y, at.x + std::max(width, least_name_w), at.y + row_h};
  paint_text_in(ui::style_font(nl.look, nl.theme, ui::StyleName::body), box, text, nl.colors.muted,
                false);
  ctx.log_node(ui::id("kind name", text), ui::AccessRole::label, std::string(text), box);
}

std::string_view appliance_kind_name(std::uint8_t kind) {
  // A kind past the table gives an empty name instead of reading beyond the end.
  return kind < appliance_names.size() ? appliance_names[kind] : std::string_view{};
}
std::string_view fixture_kind_name(std::uint8_t kind) {
  return kind < fixture_names.size() ? fixture_names[kind] : std::string_view{};
}

namespace {

// The row has no Remove, so its stepper may go down to 0, and only the count is returned.
std::optional<std::uint32_t> listed_kind_row(ui::FrameContext& ctx, const NoteLook& nl,
                                             ui::UiId row_id, std::string_view name,
                                             std::uint32_t count) {
  return ui::item_row([&](ui::RowFromRight& row) {
    const RowStart start =
        remove_and_stepper(ctx, nl, row, row_id, std::nullopt, {}, name, count, 0);
    ImGui::SetCursorScreenPos({start.field_left, row.rect().top});
    kind_name_label(ctx, nl, name, start.field_right - start.field_left);
    return start.report.count;
  });
}

}  // namespace

std::optional<std::uint32_t> appliance_kind_row(ui::FrameContext& ctx, const NoteLook& nl,
                                                std::string_view room, std::uint8_t kind,
                                                std::uint32_t count) {
  // The prefix differs from the fixtures' one, since both number their kinds from 0 and would
  // otherwise share ids within a room.
  return listed_kind_row(ctx, nl, ui::id("room-noted-appliance", room, kind),
                         appliance_kind_name(kind), count);
}

std::optional<std::uint32_t> fixture_kind_row(ui::FrameContext& ctx, const NoteLook& nl,
                                              std::string_view room, std::uint8_t kind,
                                              std::uint32_t count) {
  return listed_kind_row(ctx, nl, ui::id("room-noted-fixture", room, kind), fixture_kind_name(kind),
                         count);
}

RowReport vent_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                   std::size_t index, const job::Vent& vent, const VentRowNames& names,
                   NoteEdits& typed, std::optional<std::string>& error_line) {
  const ui::UiId field = room_noted_field_id(room, "vent-size", index);
  return ui::item_row([&](ui::RowFromRight& row) {
    // The minimum is 1: a row of vents goes away through Remove and not by counting down.
    RowStart start = remove_and_stepper(ctx, nl, row, field.with("row"), names.remove,
                                        "Take this row of vents off", names.stepper, vent.count, 1);
    place_field(start, row);
    const TypedRow field_texts{"vent-size", vent.size.text,
                               "Across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12", names.field,
                               false};
    auto out =
        row_field<job::VentSize>(ctx, nl, field, start, field_texts, &ui::vent_size_entry_field);
    // The size is moved into an edit for the caller to carry out. Nothing is applied here, so the
    // index still refers to the list being drawn.
    if (out.committed)
      typed.push_back(job::note_edit::SetVentSize{std::move(*out.committed), index});
    // The first message is kept: when two rows hold one, the line shows that of the row drawn
    // earlier.
    if (out.message && !error_line) error_line = *out.message;
    return start.report;
  });
}

RowReport built_in_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                       std::size_t index, const job::BuiltIn& built_in, std::string_view row_name,
                       std::string_view remove_name, NoteEdits& typed) {
  const ui::UiId field = room_noted_field_id(room, "built-in-name", index);
  return ui::item_row([&](ui::RowFromRight& row) {
    RowStart start = remove_and_stepper(ctx, nl, row, field.with("row"), remove_name,
                                        "Take this built-in off", row_name, built_in.count, 1);
    // Built-ins of a fixed kind get a plain label and return here; only the other kind goes on to
    // a field for its name.
    if (!built_in.what.is_other()) {
      static constexpr std::array<std::string_view, 3> names{"Vanity", "Kitchen island",
                                                             "Cabinets"};
      // The kind's number is used as the index without a check, so a fixed kind must have its name
      // in this table, at the position of its number.
      const std::string_view name = names[static_cast<std::size_t>(built_in.what.kind())];
      const Rect box{start.field_left, row.rect().top,
                     std::max(start.field_right, start.field_left + least_name_w),
                     row.rect().top + row_h};
      paint_text_in(ui::style_font(nl.look, nl.theme, ui::StyleName::body), box, name,
                    nl.colors.ink, false);
      ctx.log_node(field.with("kind"), ui::AccessRole::label, std::string(name), box);
      return start.report;
    }
    place_field(start, row);
    // Worded differently from the stepper, which is logged under row_name itself. It is a named
    // string because TypedRow holds only views, and a temporary would be gone before row_field
    // reads it.
    const std::string accessible = std::string(row_name) + ", its name";
    const TypedRow field_texts{"built-in-name", built_in.what.text(),
                               "Its name: hutch, bar, peninsula", accessible, true};
    auto out =
        row_field<std::string>(ctx, nl, field, start, field_texts, &ui::plain_text_entry_field);
    if (out.committed)
      typed.push_back(job::note_edit::SetBuiltInWhat{
          job::BuiltInKind::other(std::move(*out.committed)), index});
    return start.report;
  });
}

RowReport other_item_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                         bool fixtures, std::size_t index, const job::Named& item,
                         std::string_view row_name, NoteEdits& typed) {
  const std::string_view key = fixtures ? "fixture-other" : "appliance-other";
  // Made by the same function that callers can use with focus_noted_field, so a request for focus
  // reaches exactly this field.
  const ui::UiId field = other_item_field_id(room, fixtures, index);
  const std::string remove_name = "Remove " + std::string(row_name);
  return ui::item_row([&](ui::RowFromRight& row) {
    RowStart start = remove_and_stepper(ctx, nl, row, field.with("row"), remove_name,
                                        "Take this one off", row_name, item.count, 1);
    place_field(start, row);
    const std::string_view help = fixtures ? "Its name: tub front, bidet, utility sink"
                                           : "Its name: freezer, wine fridge, cooktop";
    const TypedRow field_texts{key, item.name, help, row_name, true};
    auto out =
        row_field<std::string>(ctx, nl, field, start, field_texts, &ui::plain_text_entry_field);
    // The flag travels with the edit because the index alone doesn't tell a fixture from an
    // appliance.
    if (out.committed)
      typed.push_back(job::note_edit::SetOtherName{std::move(*out.committed), index, fixtures});
    return start.report;
  });
}

ui::UiId other_item_field_id(std::string_view room, bool fixtures, std::size_t index) {
  return room_noted_field_id(room, fixtures ? "fixture-other" : "appliance-other", index);
}

void focus_noted_field(ui::FrameContext& ctx, ui::UiId field) {
  // The request is stored under the field's id, so it can be made before the field has been drawn
  // for the first time.
  ui::store_flag(ctx.memory, field.with("take focus"), true);
}

bool noted_field_takes_focus(ui::FrameContext& ctx, ui::UiId field) {
  const ui::UiId ask = field.with("take focus");
  if (!ui::stored_flag(ctx.memory, ask).value_or(false)) return false;
  // Forgotten on the first read, so the field takes the focus once; otherwise it would pull the
  // keyboard back in every frame.
  ctx.memory.forget_all(ask);
  return true;
}

}  // namespace rows
}  // namespace plyfold::app::props
