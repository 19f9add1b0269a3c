/*
 * Draws the form rows by which a product's typed texts are edited, in immediate mode, so a row
 * exists only in the frames that call it. The row functions lay out a label, then boxes and units
 * on one line, and their boxes end in one shared text box routine. That routine copies the bound
 * text, lets ImGui edit the copy, and writes it back only on a change. Focus and change reports
 * travel back up and are merged into the editor's signals, while the last focused frame of a box
 * is kept in the context's memory between frames.
 */
#include "app/library/product_fields.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/panel/section_heading.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "base/text.hpp"

namespace plyfold::app::library {
namespace {

using ui::Color;
using ui::Rect;

ImVec2 im(float x, float y) { return {x, y}; }

// The same sum as ImGui's own frame height, taken from the font in use at the call, so plain texts
// and boxes on one row share a height.
float frame_height() { return ImGui::GetFontSize() + 2 * ImGui::GetStyle().FramePadding.y; }

// A one-line text of the row, centred on the row's frame height, after
// the piece before it.
void row_text(FormContext& form, ui::UiId id, std::string_view text, Color color, float width) {
  ImFont* font = ImGui::GetFont();
  const ImVec2 size = ui::panel::text_extent(font, text);
  const float h = frame_height();
  // The width is a minimum: with a label column of 100, a text 120 wide reserves 120 and pushes
  // the next piece right instead of running under it. A width of 0 reserves just the text.
  ImGui::Dummy({std::max(width, size.x), h});
  const ui::Response r = ui::last_item_response(id);
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize,
                                      im(r.rect.left, r.rect.top + (h - size.y) / 2),
                                      ui::im_color(color), text.data(), text.data() + text.size());
  form.ctx.log_node(id, ui::AccessRole::label, std::string(text), r.rect);
}

void same_line() { ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x); }

// The frame at whose end the box last held the focus: the box lost it when
// it held it then and does not now, whoever took it and whenever ImGui
// tells (Escape and a click elsewhere drop it at once, Tab a frame later).
struct HeldFocus {
  std::uint64_t frame = 0;
};

// The box itself: our own frame and a frameless InputText inside it; a
// right-aligned box paints its text itself while idle, since ImGui 1.86
// cannot right-align an InputText.
FieldReport text_box(FormContext& form, ui::UiId id, std::optional<std::string>& text, float width,
                     std::string_view placeholder, bool right_aligned, bool outlined) {
  const ui::ThemeColors& colors = form.colors;
  const ui::WidgetLook& widgets =
      form.look.look(colors.is_dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  // An unset text is edited as an empty one, but stays unset until a key changes it.
  std::string edit = text.value_or("");
  const ui::ScopedId scope(id);
  // This must name the same label, in the same id scope, as the InputText below; otherwise the box
  // never looks active here and a right-aligned one stays in its idle drawing while typed into.
  const ImGuiID input = ImGui::GetID("##box");
  // Read before the InputText is submitted, because the layout has to be settled first. In the
  // frame a click activates the box this is still false, so the idle drawing lasts one frame more
  // although the report already says focused.
  const bool was_active = ImGui::GetActiveID() == input;
  const ImGuiStyle& style = ImGui::GetStyle();
  const float line = ImGui::GetFontSize();
  const float height = frame_height();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const Rect box{at.x, at.y, at.x + width, at.y + height};
  const float radius = widgets.states.rest.radius;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(im(box.left, box.top), im(box.right, box.bottom), ui::im_color(colors.plan),
                    radius);

  const bool idle_right = right_aligned && !was_active;
  float input_width = width;
  float input_left = box.left;
  if (right_aligned && was_active) {
    // While typing, the input is shrunk to its text and set against the right edge, which imitates
    // right alignment. With a box 80 wide, a text of 30 and a padding of 6, it is 30 + 12 + 2 = 44
    // wide and starts 36 from the left. The text is measured before this frame's keys, so the
    // width follows a frame later.
    input_width =
        std::min(width, ImGui::CalcTextSize(edit.c_str()).x + 2 * style.FramePadding.x + 2);
    input_left = box.right - input_width;
  }
  ImGui::SetCursorScreenPos(im(input_left, box.top));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, im(style.FramePadding.x, (height - line) / 2));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  // The background is already painted, so the input's own frame is made clear in its three states
  // and only its text and caret show.
  const ImVec4 clear{0, 0, 0, 0};
  ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, clear);
  ImGui::PushStyleColor(ImGuiCol_Text, idle_right ? clear : ui::im_vec4(colors.ink));
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, ui::im_vec4(colors.muted));
  ImGui::SetNextItemWidth(input_width);
  // The hint is drawn in the disabled color, which the clear text color does not hide, so it is
  // emptied here and painted at the right further down.
  const std::string hint = idle_right ? std::string() : std::string(placeholder);
  // Submitted while idle too, with its text invisible, since this is the item that a click or Tab
  // activates.
  const bool changed = ImGui::InputTextWithHint("##box", hint.c_str(), &edit);
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(2);
  FieldReport out;
  // Asks about the last item, so it has to come before the Dummy below becomes that item.
  out.focused = ImGui::IsItemActive();
  const ui::UiId held_key = id.with("held focus");
  const auto held = form.ctx.memory.stored<HeldFocus>(held_key);
  // True for one frame only. If the box was last focused in frame 41, then frame 42 finds 41 + 1
  // and reports the loss; in frame 43 the stored 41 no longer matches, so the stale entry needs no
  // clearing.
  out.lost_focus = held && held->frame + 1 == form.ctx.frame && !out.focused;
  if (out.focused) form.ctx.memory.store(held_key, HeldFocus{form.ctx.frame});
  out.changed = changed;
  if (changed) text = edit;
  // The cursor goes on past the whole box, whatever the InputText's width.
  ImGui::SetCursorScreenPos(at);
  // Reserves the full box even when the input was narrower, so a unit placed after it does not
  // shift while typing.
  ImGui::Dummy({width, height});
  out.response.id = id;
  out.response.rect = box;
  // Tested on the whole box, not on the item, so the empty left part of a narrowed input counts as
  // well.
  out.response.hovered =
      ImGui::IsMouseHoveringRect(im(box.left, box.top), im(box.right, box.bottom)) &&
      ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  out.response.changed = changed;

  if (idle_right) {
    const bool empty = edit.empty();
    const std::string_view drawn = empty ? placeholder : std::string_view(edit);
    const ImVec2 size = ImGui::CalcTextSize(drawn.data(), drawn.data() + drawn.size());
    dl->AddText(im(box.right - style.FramePadding.x - size.x, box.top + (height - size.y) / 2),
                ui::im_color(empty ? colors.muted : colors.ink), drawn.data(),
                drawn.data() + drawn.size());
  }

  // The edge: the warning outline while flagged, in every state.
  Color edge = widgets.states.rest.edge;
  float edge_width = colors.stroke_control;
  // The warning wins over focus, and focus over hover, so a flagged box keeps its outline while it
  // is being corrected.
  if (outlined) {
    edge = colors.warn_ring;
    edge_width = std::max<float>(colors.stroke_control, colors.focus_ring);
  } else if (out.focused) {
    edge = widgets.selection_edge;
  } else if (out.response.hovered) {
    edge = widgets.states.hovered.edge;
  }
  if (edge_width > 0) {
    // A stroke is centred on its path, so moving the path in by half the width keeps the edge
    // inside the box.
    const float h = edge_width / 2;
    dl->AddRect(im(box.left + h, box.top + h), im(box.right - h, box.bottom - h),
                ui::im_color(edge), radius, 0, edge_width);
  }
  const bool ringed = out.focused && form.ctx.window_focused;
  if (ringed && colors.focus_ring > 0) {
    // The ring's path lies outside the box: with a gap of 2 and a ring of 2 it is 3 out, and the
    // stroke covers 2 to 4. The radius grows by the same amount, which keeps the corners parallel.
    const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
    dl->AddRect(im(box.left - grow, box.top - grow), im(box.right + grow, box.bottom + grow),
                ui::im_color(colors.accent), radius + grow, 0, colors.focus_ring);
  }
  // While typing, the program's keys leave the keyboard to the field.
  if (out.focused) form.ctx.focused = id;
  ui::AccessState access;
  access.focused = out.focused;
  access.value = edit;
  form.ctx.log_node(id, ui::AccessRole::text_field, std::string(placeholder), box, access);
  return out;
}

void add_signals(screen::ProductEditor& editor, const FieldReport& r) {
  // Merged, not assigned: the fields report one after another, and an idle one drawn later must
  // not wipe out what an earlier one said. Moving between two boxes can set both focused and lost
  // focus.
  editor.signals.focused = editor.signals.focused || r.focused;
  editor.signals.lost_focus = editor.signals.lost_focus || r.lost_focus;
  editor.signals.changed = editor.signals.changed || r.changed;
}

void typed(FormContext& form, screen::ProductEditor& editor, std::optional<std::string>& text,
           ProductFieldKind kind, std::string_view placeholder = {}) {
  const ProductFieldLook look = product_field_look(kind);
  // An empty placeholder falls back to the kind's own, so a caller with no default to show can
  // pass an empty text.
  product_typed_field(form, editor, text, placeholder.empty() ? look.placeholder : placeholder,
                      look.width, kind);
}

void unit_after(FormContext& form, std::string_view unit) {
  same_line();
  unit_label(form, unit);
}

// The empty label cell and the refused name's note.
void refused_name_row(FormContext& form, const screen::ProductEditor& editor) {
  if (!editor.refused_name) return;
  form_label(form, "");
  ImGui::SameLine(0, 0);
  ImGui::BeginGroup();
  ui::note_label(form.ctx, form.look, form.colors, form.theme.style(ui::StyleName::small).font,
                 refused_name_text(*editor.refused_name));
  ImGui::EndGroup();
}

void name_row(FormContext& form, screen::ProductEditor& editor) {
  form_label(form, "Name");
  // Opened by Edit: the keys typed next go into Name, not to the plan.
  if (std::exchange(editor.focus_name, false)) ImGui::SetKeyboardFocusHere();
  // The name box has to be the next widget after the focus request, which applies to whatever is
  // submitted next. The request is cleared as it is read, so later frames leave the focus alone.
  typed(form, editor, editor.name_text, ProductFieldKind::name);
  refused_name_row(form, editor);
}

}  // namespace

FieldReport product_form_text_field(FormContext& form, std::optional<ProductFieldKind> number,
                                    const std::array<bool, product_field_kind_count>& flags,
                                    std::optional<std::string>& text, float width,
                                    std::string_view placeholder) {
  // Boxes without a number are told apart only by their width, cut to whole points.
  const ui::UiId field =
      number ? ui::id("product field", *number) : ui::id("product text", static_cast<int>(width));
  const bool outlined = number && flags[static_cast<std::size_t>(*number)];
  // The name reads from the left; the other numbered kinds are right-aligned.
  const bool right = number && *number != ProductFieldKind::name;
  FieldReport r = text_box(form, field, text, width, placeholder, right, outlined);
  ui::with_hover_help(form.ctx, r.response,
                      number ? product_field_help(*number) : std::string_view("Type it here"));
  return r;
}

FieldReport product_typed_field(FormContext& form, screen::ProductEditor& editor,
                                std::optional<std::string>& text, std::string_view placeholder,
                                float width, ProductFieldKind kind) {
  FieldReport r = product_form_text_field(form, kind, editor.flagged, text, width, placeholder);
  if (r.focused && kind != ProductFieldKind::name) {
    // The box has already stored this frame's keys, so the echo matches what is now shown.
    const std::string typed_text = text.value_or("");
    const auto normal = product_field_normal_form(kind, typed_text);
    // Spaces at the ends are ignored: with a normal form of "12'0", typing "12'0 " brings no echo.
    // When one is drawn it becomes the last item, and a unit that follows lands after it.
    if (normal && base::trim(*normal) != base::trim(typed_text)) {
      same_line();
      row_text(form, ui::id("product field echo", kind), "= " + *normal, form.colors.muted, 0);
    }
  }
  add_signals(editor, r);
  return r;
}

void form_label(FormContext& form, std::string_view text) {
  // The vertical position is part of the id because empty labels repeat from row to row.
  row_text(form, ui::id("form label", text, static_cast<int>(ImGui::GetCursorScreenPos().y)), text,
           form.colors.ink, form_label_width);
  ImGui::SameLine(0, 0);
}

void unit_label(FormContext& form, std::string_view text) {
  // The horizontal position keeps equal units along one row apart.
  row_text(form, ui::id("unit label", text, static_cast<int>(ImGui::GetCursorScreenPos().x)), text,
           form.colors.muted, 0);
}

void field_note(FormContext& form, std::string_view text) {
  ImFont* font = ui::style_font(form.look, form.theme, ui::StyleName::small);
  // The font may be null; push and pop hang on the same test so that they stay paired.
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(form.colors.muted));
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ui::Response r = ui::last_item_response(ui::id("field note", text));
  form.ctx.log_node(r.id, ui::AccessRole::label, std::string(text), r.rect);
}

std::string refused_name_text(std::string_view name) {
  return "Not renamed: another product already has the name \"" + std::string(name) + "\".";
}

void carpet_name_row(FormContext& form, screen::ProductEditor& editor) { name_row(form, editor); }

void hard_surface_field_rows(FormContext& form, screen::ProductEditor& editor,
                             std::string_view default_waste) {
  name_row(form, editor);
  form_label(form, "Plank");
  typed(form, editor, editor.plank_width_text, ProductFieldKind::plank_width);
  unit_after(form, "x");
  same_line();
  typed(form, editor, editor.plank_length_text, ProductFieldKind::plank_length);
  unit_after(form, "in");
  form_label(form, "Carton");
  typed(form, editor, editor.box_sf_text, ProductFieldKind::box_sf);
  unit_after(form, "SF");
  same_line();
  typed(form, editor, editor.pieces_text, ProductFieldKind::pieces);
  unit_after(form, "pieces");
  form_label(form, "Waste");
  typed(form, editor, editor.waste_text, ProductFieldKind::waste, default_waste);
  unit_after(form, "%");
}

void carpet_roll_rows(FormContext& form, screen::ProductEditor& editor, bool other_shown) {
  if (other_shown) {
    form_label(form, "");
    typed(form, editor, editor.roll_text, ProductFieldKind::roll_width);
    // The refusal sits inside the Other branch, so it disappears with its box, and a message about
    // another field is not shown here.
    if (editor.message_is_roll_width && editor.field_message) {
      form_label(form, "");
      ImGui::BeginGroup();
      ui::note_label(form.ctx, form.look, form.colors, form.theme.style(ui::StyleName::small).font,
                     *editor.field_message);
      ImGui::EndGroup();
    }
  }
  form_label(form, "Repeat");
  typed(form, editor, editor.width_repeat_text, ProductFieldKind::width_repeat);
  unit_after(form, "x");
  same_line();
  typed(form, editor, editor.length_repeat_text, ProductFieldKind::length_repeat);
}

void maker_rows(FormContext& form, screen::ProductEditor& editor) {
  struct MakerRow {
    std::string_view label;
    // A pointer to member lets one constant table serve whichever editor is passed in.
    std::optional<std::string> screen::ProductEditor::*text;
    std::string_view placeholder;
    std::string_view help;
  };
  static constexpr std::array<MakerRow, 3> rows = {{
      {"Manufacturer", &screen::ProductEditor::maker_text, "Who makes it", "Type who makes it"},
      {"Style number", &screen::ProductEditor::style_number_text, "The maker's",
       "Type the maker's style number"},
      {"Color name", &screen::ProductEditor::color_name_text, "As sold",
       "Type the color's name, as it's sold"},
  }};
  for (const MakerRow& row : rows) {
    form_label(form, row.label);
    // The id comes from the label, since the three boxes share one width. They have no field kind,
    // hence no flag outline and no echo.
    FieldReport r = text_box(form, ui::id("product-maker", row.label), editor.*row.text,
                             maker_box_width, row.placeholder, false, false);
    ui::with_hover_help(form.ctx, r.response, row.help);
    add_signals(editor, r);
  }
}

std::optional<std::optional<job::Install>> install_method_row(FormContext& form,
                                                              const job::Product& product) {
  ui::panel::panel_section_heading(form.ctx, form.look, form.theme, form.colors, "Install");
  const auto methods = install_choices(product.install);
  std::vector<ui::Choice> choices;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const auto& c = methods[i];
    // Chips are added in the order of the methods and carry that index, because the clicked value
    // indexes the methods below.
    choices.push_back({c.label, c.chosen, static_cast<std::uint8_t>(i), c.help});
  }
  const auto clicked = ui::choice_chips(form.ctx, form.look, form.theme, form.colors, "Install",
                                        std::nullopt, choices);
  field_note(form, "Nail-down and staple-down: each room asks which way the joists run.");
  // Checked only after the note is drawn, so the row keeps its height in the frame of a click.
  if (!clicked) return std::nullopt;
  // The outer optional is set here even when the chosen value is empty, so a click on "Not set"
  // differs from no click. Callers must test the outer one first.
  return methods[*clicked].value;
}

}  // namespace plyfold::app::library
