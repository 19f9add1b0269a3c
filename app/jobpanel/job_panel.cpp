/*
 * Stacks the job panel's sections in one pass per frame: customer, carpet to order, product and
 * notes, parted by rules. job_panel chooses between this stack, the properties shown in its place,
 * and the problems box when there is no plan editor. Each section draws from the job screen,
 * gathers clicks in locals or slots, and changes state at its end. Open forms, typed text and
 * focus requests live in the job screen, since nothing here outlasts the frame. Typing is handed
 * to the host to commit before a form closes or its state is replaced.
 */
#include "app/jobpanel/job_panel.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/jobpanel/customer_section.hpp"
#include "app/jobpanel/needs_a_look_list.hpp"
#include "app/jobpanel/panel_spacing.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/numbers.hpp"
#include "job/products/job_products.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/room_counts.hpp"
#include "report/note_lines.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::app::jobpanel {

namespace {

// One shared id, so that section_rule and the heading shown without a plan refer to the same area.
ui::UiId area_id() { return ui::id("job panel"); }

void label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
           ui::StyleName style, ui::Color colour, std::string_view text, ui::UiId id) {
  ui::wrapped_text(ctx, look, theme, style, colour, text, id);
}

// A line across the area's width, its centre half its width below the
// cursor, then a space as high as it is thick.
void row_rule(const ui::ThemeColors& colors) {
  const float thick = static_cast<float>(colors.stroke_rule);
  // A theme with no rule thickness gets neither the line nor the space for it.
  if (thick <= 0) return;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ui::panel::stroke_line(ImGui::GetWindowDrawList(), {at.x, at.y + thick / 2},
                         {at.x + width, at.y + thick / 2}, colors.row_border, thick);
  ImGui::Dummy({width, thick});
}

bool hard_surface(const job::Product& p) { return p.kind == job::ProductKind::boxed; }

// One product as a card: a quiet fill, and on it the swatch and the card
// that the host draws from the product library. Its rules and the
// section's stay the only lines in `row-border`.
void product_card(ui::FrameContext& ctx, const screen::PanelArgs& args, commands::CommandHost& host,
                  const ui::ThemeColors& colors, const screen::ProductCardValues& values,
                  screen::ProductCardSlots& slots) {
  // The id comes from the product's index in the list, and the scope puts the widgets the host
  // draws under it. Two cards with the same buttons therefore don't share ids.
  const ui::UiId frame = ui::id("product card frame", values.index);
  const ui::ScopedId scope(frame);
  const ui::Rect box = ui::card_frame(args.theme, colors.subtle, {},
                                      [&] { host.job_product_card(ctx, args, values, slots); });
  ctx.log_node(frame, ui::AccessRole::group, "Product card", box);
}

// The layout the product form's roll line describes: the roll laid for
// the product shown, when the job has two rolls or more; else the whole
// job's; none before the first layout.
const layout::CarpetLayout* roll_described(const screen::JobScreen& js) {
  if (!js.last_layout_run) return nullptr;
  const layout::JobCarpetLayout& laid = js.last_layout_run->result;
  // With a single roll the whole layout already describes it, so the search is skipped. The
  // pointer returned leads into js.last_layout_run and is good only until that run is replaced.
  if (laid.rolls.size() >= 2) {
    for (const layout::RollLayout& roll : laid.rolls) {
      if (roll.product == js.product_editor.shown_index) return &roll.layout;
    }
  }
  // Also reached when there are two rolls or more but none was laid for the product shown, such as
  // one just added.
  return &laid.whole;
}

void product_section(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                     commands::CommandHost& host, const ui::ThemeColors& colors) {
  const ui::Theme& theme = args.theme;
  const plan::PlanEditor& editor = *js.editor;
  // Copied, because the host calls below may edit the job while the section still reads the
  // layout.
  const std::optional<job::Layout> layout = editor.job.layout;
  // The job's main carpet in its short form: the one entry of a list with
  // no products, and the roll width the other carpets fall back on.
  const job::Product main_carpet = job::products::new_carpet_product(layout);
  std::vector<job::Product> list;
  if (layout && !layout->products.empty()) {
    list = layout->products;
  } else {
    list.push_back(main_carpet);
  }
  // True only for a layout with an empty product list that also says it wants no default. Without
  // that flag an empty list still shows the main carpet as its one card.
  const bool add_one = layout && layout->products.empty() && layout->no_default.value_or(false);

  // The heading with "Done" is drawn before the form, so its click is kept in `done` until the
  // editor has run and its typing can be committed.
  if (js.product_form_open) {
    const bool done = form_section_heading(ctx, args.look, theme, colors, "Product", "Done",
                                           "Done with the product");
    host.job_product_editor(js, ctx, args);
    // Runs after the editor and before roll_described, so the roll line tells of the layout after
    // this frame's changes and no pointer into an older run is held.
    screen::update_carpet_layout(js, ctx);
    if (const layout::CarpetLayout* described = roll_described(js)) {
      label(ctx, args.look, theme, ui::StyleName::small, colors.muted,
            report::roll_summary_text(*described), ui::id("roll line"));
    }
    if (done) {
      host.commit_product_typing(js);
      js.product_form_open = false;
    }
    return;
  }
  label(ctx, args.look, theme, ui::StyleName::strong, colors.ink, "Product",
        ui::id("product heading"));
  add_space(theme, ui::LengthName::space_1);
  const job::ResolvedSettings settings = plan::editor_settings_in_force(editor);
  screen::ProductCardValues values;
  values.layout = layout;
  values.first_roll_width = layout::layout_rules(layout, false, settings).roll;
  // The main carpet's own roll text wins; when it is missing or can't be parsed, the width from
  // the settings in force stands in.
  values.default_roll_width =
      job::parse_roll_width(main_carpet.roll.value_or("")).value_or(settings.roll);
  values.hard_waste_tenths = settings.hard_waste_tenths;
  values.counts = plan::counted_rooms_per_product(editor);
  screen::ProductCardSlots slots;
  if (!add_one) {
    const bool carpet_on = editor.plan.carpet_on;
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < list.size(); ++i) {
      // With carpet switched off only hard-surface products are shown, except that a lone product
      // always is, so the section doesn't stand empty. For carpet, boxed, carpet with carpet off,
      // `drawn` holds just 1.
      if (carpet_on || hard_surface(list[i]) || list.size() == 1) drawn.push_back(i);
    }
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const std::size_t i = drawn[k];
      add_space(theme, ui::LengthName::space_1);
      values.product = list[i];
      // The index in the full list, not in `drawn`: the card's id and the slots' answer have to
      // name the product itself even when cards before it are hidden.
      values.index = i;
      product_card(ctx, args, host, colors, values, slots);
      // Rules go between cards only. The last card has none, because job_panel draws the section's
      // rule right after it.
      if (k + 1 < drawn.size()) row_rule(colors);
    }
  } else {
    label(ctx, args.look, theme, ui::StyleName::body, colors.muted, "Add one on the Products tab.",
          ui::id("add one"));
  }
  // Slots are read after the loop, so neither the product window nor the form opens halfway
  // through the cards. If both were set, the change would win.
  if (slots.change) {
    host.open_product_window(js, *slots.change);
  } else if (slots.edit) {
    // Typing still held in the product editor is committed first, since the next lines replace
    // that editor with a fresh one and would lose it.
    host.commit_product_typing(js);
    screen::ProductEditor& ed = js.product_editor;
    ed = screen::ProductEditor{};
    ed.shown_index = *slots.edit;
    ed.focus_name = true;
    js.product_form_open = true;
  }
}

// The hint in the current font, wrapped as every text is
// (app/ui/core/text_wrap.hpp) to keep within `wrap`; the box it takes. The
// toolkit never wraps the hint itself (its wrapping read past the hint's
// end): it draws the wrapper's own copy of the broken lines, to their end.
ui::Rect wrapped_hint(ImDrawList* dl, std::string_view text, ImVec2 at, float wrap, ui::Color ink) {
  // An empty text still gives a box, of no size at the starting point, and draws nothing.
  if (text.empty()) return {at.x, at.y, at.x, at.y};
  const ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const float width = std::max(wrap, 1.0f);
  ui::add_wrapped_text(*dl, font, size, at, ui::im_color(ink), text, width);
  // Measured with the same font, size and width as the drawing, so the box returned matches the
  // lines drawn.
  const ImVec2 taken = ui::wrapped_text_size(font, size, text, width);
  return {at.x, at.y, at.x + taken.x, at.y + taken.y};
}

void notes_section(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                   commands::CommandHost& host, const ui::ThemeColors& colors) {
  const ui::Theme& theme = args.theme;
  const std::optional<std::vector<std::string>>& notes = js.editor->job.notes;
  const std::vector<std::string> printable = report::printable_note_lines(notes);
  // The field is refilled only when nobody is typing and the job's lines differ from those last
  // copied in, which lets an undo through without overwriting typing. The lines "Gate 12" and
  // "Dog" become "Gate 12\nDog", with no line break at the end.
  if (!js.notes_typing && printable != js.notes_snapshot) {
    js.notes_text.clear();
    for (std::size_t i = 0; i < printable.size(); ++i) {
      if (i > 0) js.notes_text += '\n';
      js.notes_text += printable[i];
    }
    js.notes_snapshot = printable;
  }
  // Notes kept off the printout are counted by difference: 5 in the job with 3 printable leaves 2.
  // The subtraction is unsigned and relies on `printable` never holding more lines than the job
  // does.
  const std::size_t typing_notes = notes ? notes->size() - printable.size() : 0;
  bool lost_focus = false;
  bool clicked = false;
  if (js.notes_form_open) {
    clicked = form_section_heading(ctx, args.look, theme, colors, "Notes for the installer", "Done",
                                   "Done with the notes");
    label(ctx, args.look, theme, ui::StyleName::small, colors.muted,
          "Printed on the installation summary. One note a line.", ui::id("notes note"));
    ImFont* body = ui::style_font(args.look, theme, ui::StyleName::body);
    // The font is pushed only when there is one, and the pop below tests the same pointer, so the
    // two stay paired. The height that follows is measured in this font.
    if (body) ImGui::PushFont(body);
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const float height = ImGui::GetTextLineHeight() * 5 + ImGui::GetStyle().FramePadding.y * 2;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ui::UiId field = ui::id("notes field");
    ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
    {
      const ui::ScopedId scope(field);
      // Taken once and cleared, or the field would seize the keyboard on every frame. Both calls
      // come before the field because SetKeyboardFocusHere applies to the next widget; the scroll
      // brings the field to the middle of the view.
      if (std::exchange(js.notes_focus, false)) {
        ImGui::SetKeyboardFocusHere();
        ImGui::SetScrollHereY(0.5f);
      }
      ImGui::InputTextMultiline("##notes", &js.notes_text, {width, height});
    }
    ImGui::PopStyleColor();
    // These queries speak of the last item submitted, so they have to be read before the hint, the
    // help or anything else is added.
    const bool active = ImGui::IsItemActive();
    lost_focus = ImGui::IsItemDeactivated();
    const ImVec2 low = ImGui::GetItemRectMax();
    const ui::Response r{field, {at.x, at.y, low.x, low.y}, ImGui::IsItemHovered()};
    // The toolkit's multi-line field has no hint of its own; this one wraps
    // inside the field.
    if (js.notes_text.empty() && !active) {
      const ImVec2 pad = ImGui::GetStyle().FramePadding;
      // Padding comes off both sides: a field 200 wide with a padding of 4 wraps the hint at 192,
      // in line with where typed text would start.
      const float wrap = std::max(low.x - at.x - 2 * pad.x, 1.0f);
      const ui::Rect box = wrapped_hint(ImGui::GetWindowDrawList(), notes_hint,
                                        {at.x + pad.x, at.y + pad.y}, wrap, colors.muted);
      ctx.log_node(field.with("hint"), ui::AccessRole::label, std::string(notes_hint), box);
    }
    if (body) ImGui::PopFont();
    ui::with_hover_help(ctx, r, "Type notes for the installer: one a line",
                        ui::style_font(args.look, theme, ui::StyleName::small));
    ui::AccessState state;
    state.focused = active;
    state.value = js.notes_text;
    ctx.log_node(field, ui::AccessRole::text_field, "Notes for the installer", r.rect, state);
    if (active) {
      ctx.focused = field;
      // The focus ring is drawn outside the field's edge by this gap, so it doesn't cover the
      // text.
      const float out = theme.length(ui::LengthName::focus_gap);
      ImGui::GetWindowDrawList()->AddRect(
          {at.x - out, at.y - out}, {low.x + out, low.y + out}, ui::im_color(colors.accent),
          ImGui::GetStyle().FrameRounding, 0, theme.length(ui::LengthName::focus_ring));
      // Set while the field has the keyboard, and it holds off the refill at the top of the
      // section from the next frame on. Nothing in this section clears it.
      js.notes_typing = true;
    }
  } else {
    const bool any = !printable.empty();
    clicked = form_section_heading(ctx, args.look, theme, colors, "Notes for the installer",
                                   any ? "Edit" : "Add", any ? "Edit notes" : "Add notes");
    std::size_t n = 0;
    for (const std::string& line : printable) {
      // The running number keeps the ids of two equal lines apart.
      label(ctx, args.look, theme, ui::StyleName::body, colors.ink, line, ui::id("note line", n++));
    }
    if (!any) {
      add_space(theme, ui::LengthName::space_1);
      // Within the area, however much narrower the panel is than it would
      // be: wider, its words were cut at the panel's edge.
      const float width = std::min(ImGui::GetContentRegionAvail().x, 360.0f);
      const ui::EmptyState empty{ui::paint_notes_icon, "No notes yet",
                                 "Gate code, pets, furniture to move: what you write here prints "
                                 "for the installer.",
                                 std::nullopt, std::nullopt};
      const ImVec2 at = ImGui::GetCursorScreenPos();
      ui::empty_state_body(ctx, args.look, theme, colors, ui::id("no notes"), empty, 40, width);
      const ImVec2 end = ImGui::GetCursorScreenPos();
      ctx.log_node(ui::id("no notes block"), ui::AccessRole::group, "No notes yet",
                   {at.x, at.y, at.x + width, end.y});
    }
  }
  if (typing_notes > 0) {
    label(ctx, args.look, theme, ui::StyleName::small, colors.muted,
          typing_notes_line(typing_notes), ui::id("typing notes"));
  }
  // Waits until the section is drawn, so the lines and the count above come from one state of the
  // job. It also comes before the toggle, so the typing is handed over while the form still counts
  // as open.
  if (lost_focus) host.commit_panel_edits(js);
  if (clicked) {
    if (js.notes_form_open) {
      host.commit_panel_edits(js);
    } else {
      // Keys go to the notes field now, not to a length typed on the plan
      // nor to the plan's shortcuts: the field takes the keyboard.
      js.room_wall_edit.typed.clear();
      if (js.room_wall_edit.state.kind == screen::WallEditState::Kind::Wall) {
        js.room_wall_edit.state = {screen::WallEditState::Kind::Room, 0};
      }
      // Used on the next frame, when the field is first drawn; in this frame the form was still
      // closed and there was nothing to focus.
      js.notes_focus = true;
    }
    js.notes_form_open = !js.notes_form_open;
  }
}

}  // namespace

std::string typing_notes_line(std::size_t count) {
  // No count gives an empty text. One reads "1 typing note (UNKNOWN, doc pointers) stays", two
  // read "2 typing notes (UNKNOWN, doc pointers) stay": the noun and the verb change in opposite
  // ways.
  if (count == 0) return {};
  return std::to_string(count) + " typing note" + (count == 1 ? "" : "s") +
         " (UNKNOWN, doc pointers) stay" + (count == 1 ? "s" : "") +
         " in the job file, off the printout.";
}

void section_rule(ui::FrameContext& ctx, const ui::Theme& theme, const ui::ThemeColors& colors) {
  ui::settle_properties_row(ctx, area_id());
  add_space(theme, ui::LengthName::space_3);
  // When the theme has no rule thickness this adds nothing, and the spaces above and below alone
  // part the sections.
  row_rule(colors);
  add_space(theme, ui::LengthName::space_2);
}

bool form_section_heading(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::string_view title,
                          std::string_view caption, std::string_view key) {
  // The title is part of the id, so headings open in the same panel stay distinct as long as their
  // titles differ.
  const bool clicked = ui::panel::form_header_row(ctx, look, theme, colors,
                                                  ui::id("heading", title), title, caption, key);
  add_space(theme, ui::LengthName::space_1);
  return clicked;
}

float job_summary_body(float margin, const std::function<void()>& list) {
  // The position is relative to the window, and the group keeps later lines at the same left
  // margin instead of falling back to the window's edge.
  ImGui::SetCursorPos({margin, 10});
  ImGui::BeginGroup();
  // In a window 300 wide with a margin of 12, text wraps at 288. The lower bound keeps the wrap
  // position to the right of the text's start in a very narrow window; a negative position would
  // turn wrapping off in ImGui.
  ImGui::PushTextWrapPos(std::max(ImGui::GetWindowWidth() - margin, margin + 1));
  if (list) list();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  // The height the content needs: where the cursor stands after the group, plus a margin below it.
  // An empty `list` is skipped and still gives a height.
  return ImGui::GetCursorPosY() + margin;
}

void job_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
               commands::CommandHost& host, bool properties_instead, bool properties_above) {
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  // Only the panel shown in place of the sections follows the seams view. Properties drawn above
  // the sections are always the picked ones.
  const auto pick_properties = [&] {
    if (js.seams_view) {
      host.room_carpet_panel(js, ctx, args);
    } else {
      host.picked_properties(js, ctx, args);
    }
  };
  if (properties_instead) {
    pick_properties();
    return;
  }
  if (properties_above) host.picked_properties(js, ctx, args);
  // The product and notes sections use js.editor without testing it, so this return has to stay
  // ahead of them.
  if (!js.editor) {
    ui::properties_heading(ctx, args.look, args.theme, colors, area_id(), "Needs a look");
    plan_problems_box(ctx, args.look, args.theme, colors, js.no_plan, js.solver_problem_count);
    return;
  }
  customer_section(js, ctx, args.look, colors);
  section_rule(ctx, args.theme, colors);
  // Carpet to order brings the layout up to date itself when it shows; a
  // panel that reads none starts no layout in the Plan view.
  if (host.carpet_to_order(js, ctx, args)) section_rule(ctx, args.theme, colors);
  // Follows the carpet section, whose rule is drawn only when the host says it showed something;
  // otherwise two rules would stand one under the other here.
  product_section(js, ctx, args, host, colors);
  section_rule(ctx, args.theme, colors);
  notes_section(js, ctx, args, host, colors);
}

}  // namespace plyfold::app::jobpanel
