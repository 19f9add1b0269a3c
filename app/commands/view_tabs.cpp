/*
 * Lays out and draws the bar over the plan pane: five view tabs from the left and, from the right,
 * one end button, the Fit plan button and the numbers switch. Each frame view_bar measures every
 * piece, hands the widths to place_view_bar, which does the arithmetic without drawing, and then
 * draws what was given a place. Clicks come back in a ViewBarClicks for the caller to act on; the
 * bar changes no view itself. The measuring and painting functions must agree on fonts and gaps,
 * or captions and marks would run out of their tabs.
 */
#include "app/commands/view_tabs.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <span>

#include "app/commands/command_notes.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/commands/run_command.hpp"
#include "app/commands/step_tabs.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/empty_state.hpp"

namespace plyfold::app::commands {

namespace {

// Height of a tab's click area; the other controls in the bar derive their height from it.
constexpr float bar_height = 34;
constexpr float bar_inset = 8;  // the right end's gap
constexpr float tabs_gap = 12;  // kept free right of the tabs

void draw_text(ImDrawList& painter, ImFont* font, ImVec2 at, ui::Color colour,
               std::string_view text) {
  if (font == nullptr || text.empty()) return;
  // The end pointer is passed because a string_view need not end in a null byte.
  painter.AddText(font, font->FontSize, at, ui::im_color(colour), text.data(),
                  text.data() + text.size());
}

// Counts decimal digits, with 1 for zero: 1234 is divided three times and gives 4.
std::uint64_t digits_of(std::uint64_t n) {
  std::uint64_t d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// Each channel halfway to full: a caption that can't be clicked.
ui::Color washed(ui::Color c) {
  const auto half = [](std::uint8_t v) {
    // 0 becomes 128, 100 becomes 178 and 255 stays 255, so the result fits a byte. Alpha is raised
    // in the same way.
    return static_cast<std::uint8_t>((static_cast<unsigned>(v) + 256u) / 2u);
  };
  return {half(c.r), half(c.g), half(c.b), half(c.a)};
}

std::string tab_hover(JobView view, bool enabled, const store::JobProgress& progress) {
  // A disabled tab explains why it can't be opened, whichever view it stands for.
  if (!enabled) return std::string(no_carpet_text);
  switch (view) {
    // Plan, quote and work order are steps 0, 1 and 2 of the job and take their hint from its
    // progress. Seams and cuts are no steps and fall through to the plain view hint.
    case JobView::plan:
      return step_tab_hint(0, progress);
    case JobView::quote:
      return step_tab_hint(1, progress);
    case JobView::work_order:
      return step_tab_hint(2, progress);
    case JobView::seams:
    case JobView::cuts:
      break;
  }
  return view_tab_hint(view);
}

// Draws the mark to the right of the caption, centred on `mid`. Whatever is drawn here has to fit
// the room that tab_mark_room sets aside, because the tab's width is worked out from that.
void paint_mark(ImDrawList& painter, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, const TabMark& mark, float caption_right,
                float mid) {
  switch (mark.kind) {
    case TabMarkKind::none:
      return;
    case TabMarkKind::done: {
      const float w = ui::stroke_width_for(colors.ok_ink, 2);
      if (w <= 0) return;
      const ImVec2 c{caption_right + 12, mid};
      // The tick is centred 12 points past the caption and reaches about 5.14 to either side, so
      // it spans roughly 6.9 to 17.1 of the 18 points kept for it.
      const ImVec2 path[] = {{c.x - 5.142857f, c.y + 0.428571f},
                             {c.x - 1.714286f, c.y + 3.857143f},
                             {c.x + 5.142857f, c.y - 3.857143f}};
      painter.AddPolyline(path, 3, ui::im_color(colors.ok_ink), ImDrawFlags_None, w);
      return;
    }
    case TabMarkKind::count: {
      const std::string number = std::to_string(mark.count);
      ImFont* font = ui::style_font(look, theme, ui::StyleName::tick);
      const float dw = ui::panel::text_extent(font, number).x;
      // Six points of padding on each side of the number, and never narrower than the badge's
      // height of 18, so a single narrow digit still gets a square.
      const float pw = std::max(dw + 12, 18.0f);
      const ImVec2 a{caption_right + 6, mid - 9};
      const ImVec2 b{a.x + pw, mid + 9};
      const float radius = theme.length(ui::LengthName::radius_sm);
      ui::Color ink = colors.on_accent;
      // On a dark theme the badge is a panel-coloured box with outline and digits in the warning
      // ink. On a light one it is filled with that ink and the digits take on_accent.
      if (colors.is_dark) {
        painter.AddRectFilled(a, b, ui::im_color(colors.panel), radius);
        const float w = ui::stroke_width_for(colors.warn_ink, colors.stroke_control);
        if (w > 0) {
          // A stroke is centred on its path, so the outline is drawn half its width inside and
          // stays within the filled box.
          const float h = w / 2;
          painter.AddRect({a.x + h, a.y + h}, {b.x - h, b.y - h}, ui::im_color(colors.warn_ink),
                          radius, 0, w);
        }
        ink = colors.warn_ink;
      } else {
        painter.AddRectFilled(a, b, ui::im_color(colors.warn_ink), radius);
      }
      const float fh = font ? font->FontSize : 0;
      draw_text(painter, font, {a.x + (pw - dw) / 2, mid - fh / 2}, ink, number);
      return;
    }
  }
}

// The order matters: view_bar uses the numbers mode as an index into these items and returns the
// clicked index as the new mode, so Running must stay 0 and Wall lengths 1.
std::array<ui::SegmentItem, 2> numbers_items() {
  ui::SegmentItem running;
  running.label = "Running";
  running.hover_help = running_numbers_hint();
  ui::SegmentItem walls;
  walls.label = "Wall lengths";
  walls.hover_help = wall_lengths_hint();
  return {running, walls};
}

std::array<ui::SegmentItem, 1> fit_items(std::string_view hint) {
  ui::SegmentItem fit;
  fit.label = "Fit plan";
  fit.hover_help = std::string(hint);
  return {fit};
}

}  // namespace

std::string running_numbers_hint() {
  return "Show running numbers: how far each wall is from the room's start corner (1)";
}
std::string wall_lengths_hint() { return "Show each wall's own length (2)"; }
std::string fit_plan_hint() {
  return "Fit every room in view (" + ui::shortcut_text(ui::ctrl_mod, ui::Key::num0) + ")";
}

float tab_mark_room(const TabMark& mark) {
  switch (mark.kind) {
    case TabMarkKind::none:
      return 0;
    case TabMarkKind::done:
      return 18;
    case TabMarkKind::count:
      // An estimate from the digit count, not a measurement. Two digits get 34 points; at 7 points
      // a digit the badge needs a gap of 6, the digits' 14 and padding of 12, which is 32.
      return 7 * static_cast<float>(digits_of(mark.count)) + 20;
  }
  return 0;
}

float view_tab_width(const ui::UiLook& look, const ui::Theme& theme, JobView view,
                     const TabMark& mark, float margin) {
  // The same body font that view_tab draws the caption with; measuring with another would leave
  // the caption off its margins.
  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  return ui::panel::text_extent(font, view_label(view)).x + tab_mark_room(mark) + 2 * margin;
}

// Draws one tab at ImGui's current cursor position. The invisible button goes first because
// everything painted afterwards depends on the rectangle and hover state it yields.
ui::Response view_tab(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const ViewTab& tab,
                      const store::JobProgress& progress) {
  const float w = view_tab_width(look, theme, tab.view, tab.mark, tab.margin);
  const ui::UiId uid = ui::id("view tab", static_cast<int>(tab.view));
  bool pressed = false;
  {
    // Every tab's button is called "tab", so the scope made from the view is what keeps their
    // ImGui ids apart.
    ui::ScopedId scope(uid);
    ImGui::BeginDisabled(!tab.enabled);
    // ImGui does not accept an invisible button of zero width, hence the floor of one point.
    pressed = ImGui::InvisibleButton("tab", {std::max(w, 1.0f), bar_height});
    ImGui::EndDisabled();
  }
  ui::Response r = ui::last_item_response(uid);
  r.disabled = !tab.enabled;
  r.clicked = pressed && tab.enabled;
  ui::with_hover_help(ctx, r, tab_hover(tab.view, tab.enabled, progress),
                      look.font(look.text.small));

  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const ui::Rect& box = r.rect;
  const float rule = static_cast<float>(colors.stroke_rule);
  if (tab.selected) {
    // The selected tab's fill runs on below its box by the rule's width, joining it to what lies
    // beneath.
    painter.AddRectFilled({box.left, box.top}, {box.right, box.bottom + rule},
                          ui::im_color(colors.plan));
    if (rule > 0) {
      // Moved in by half the rule so that the whole stroke lies within the tab.
      for (const float x : {box.left + rule / 2, box.right - rule / 2}) {
        painter.AddLine({x, box.top}, {x, box.bottom}, ui::im_color(colors.border), rule);
      }
    }
  } else if (!tab.right_neighbour_selected && rule > 0) {
    // A short divider on the right edge, 8 points clear of top and bottom. It is left out beside a
    // selected right neighbour, which draws a full line on its own left edge.
    const float x = box.right - rule / 2;
    painter.AddLine({x, box.top + 8}, {x, box.bottom - 8}, ui::im_color(colors.row_border), rule);
  }

  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  const std::string_view caption = view_label(tab.view);
  const float mid = (box.top + box.bottom) / 2;
  const float fh = font ? font->FontSize : 0;
  // Disabled is tested first, so hovering over a tab that can't be opened does not darken its
  // caption.
  const ui::Color ink = !tab.enabled                  ? washed(colors.muted)
                        : (tab.selected || r.hovered) ? colors.ink
                                                      : colors.muted;
  const float caption_left = box.left + tab.margin;
  draw_text(painter, font, {caption_left, mid - fh / 2}, ink, caption);
  // The mark starts from the caption's measured end, the same extent that view_tab_width counted.
  paint_mark(painter, look, theme, colors, tab.mark,
             caption_left + ui::panel::text_extent(font, caption).x, mid);

  ui::AccessState access;
  access.disabled = !tab.enabled;
  access.selected = tab.selected;
  ctx.log_node(uid, ui::AccessRole::segment, std::string(caption), box, access);
  return r;
}

float view_tab_margin(float available, float at_18, float at_10, float at_4) {
  if (at_18 <= available) return 18;
  if (at_10 <= available) return 10;
  // Five tabs have ten margins between them, so the space left over is shared by ten. With at_4 at
  // 300 and 330 available, each margin is 4 + 30 / 10 = 7. At 360 the 10-point margins would fit
  // and the line above would have returned.
  if (at_4 <= available) return 4 + std::max(0.0f, (available - at_4) / 10);
  // Even the narrowest tabs don't fit here; the margin goes no lower and the tabs run on past the
  // available width.
  return 4;
}

// Hands out space from the right end leftwards, with `r` as the right edge of what is still free,
// and gives the tabs the rest. A piece that gets no place stays unset, and view_bar then skips it.
ViewBarPlace place_view_bar(float left, float right, const ViewBarSizes& sizes) {
  ViewBarPlace place;
  float r = right - bar_inset;
  const float width = right - left;
  // The notice's button, else the next step, at the right end, only while
  // the tabs keep their 10-point margins.
  const std::optional<float> end_button = sizes.notice ? sizes.notice : sizes.next_step;
  // In a bar 700 wide with a 120-point button, the tabs at 10-point margins may take at most 700 -
  // 20 - 120 - 8 = 552. The button then spans 572 to 692 and the free space ends at 572.
  if (end_button && sizes.tabs_at_10 <= width - 20 - *end_button - bar_inset) {
    const BarSpan span{right - bar_inset - *end_button, right - bar_inset};
    (sizes.notice ? place.notice : place.next_step) = span;
    r = span.left;
  }
  float tabs_right = r;
  if (sizes.numbers_apply) {
    // A switch of no width (not shown) takes no gap either.
    const float switch_room = sizes.numbers_switch > 0 ? sizes.numbers_switch + 10 : 0;
    const float need = switch_room + sizes.fit_plan + 10;
    // Continuing with r at 572, a switch of 150 and a Fit plan of 60 need 160 + 60 + 10 = 230,
    // which leaves the tabs 572 - 12 - 230 = 330. Fit plan then spans 502 to 562 and the switch
    // 342 to 492, and the margin below is chosen from the same 330. So the tabs keep margins of at
    // least 10 whenever these two are shown.
    if (r - left - tabs_gap - need >= sizes.tabs_at_10) {
      place.fit_plan = BarSpan{r - 10 - sizes.fit_plan, r - 10};
      const float switch_left = place.fit_plan->left - switch_room;
      place.numbers_switch = BarSpan{switch_left, switch_left + sizes.numbers_switch};
      tabs_right = place.numbers_switch->left;
    } else {
      // Switch and Fit plan are left out together; the flag tells the caller that they found no
      // room.
      place.crowded = true;
    }
  }
  place.tabs_left = left;
  place.margin = view_tab_margin(tabs_right - left - tabs_gap, sizes.tabs_at_18, sizes.tabs_at_10,
                                 sizes.tabs_at_4);
  return place;
}

// Needs an ImGui window to draw in. `crowded` belongs to the caller and carries the last frame's
// answer in and this frame's out.
ViewBarClicks view_bar(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, const ViewBarInputs& inputs, bool& crowded) {
  ViewBarClicks clicks;
  const ui::Rect& bar = inputs.rect;
  // Must be matched by the PopClipRect at the end, so a return added in between would leave the
  // clip on the stack.
  ImGui::PushClipRect({bar.left, bar.top - 1}, {bar.right, bar.bottom + 1}, true);

  const float rule = static_cast<float>(colors.stroke_rule);
  // The controls' height: the bar less its rule and a small space above and below. The segmented
  // controls and the text buttons share it.
  const float h = bar_height - rule - 2 * theme.length(ui::LengthName::space_1);
  const float mid = bar.top + (bar.height() - rule) / 2;
  const ui::SegmentedFit seg_fit{false, 0, h};
  const ui::SegmentedLook seg_look{theme.style(ui::StyleName::body).font, {rule, colors.border}};
  const std::array<ui::SegmentItem, 2> numbers = numbers_items();
  const std::array<ui::SegmentItem, 1> fit = fit_items(inputs.fit_hint);

  const ui::UiLook bar_look = ui::with_control_height(look, h);

  ViewBarSizes sizes;
  // The views must be numbered 0 to 4 in tab order, as the index serves both as the view and as
  // the place of its mark. Each sum is the width of all five tabs at one margin, which
  // place_view_bar compares with the space it has.
  for (std::size_t i = 0; i < 5; ++i) {
    const JobView view{static_cast<std::uint8_t>(i)};
    sizes.tabs_at_18 += view_tab_width(look, theme, view, inputs.marks[i], 18);
    sizes.tabs_at_10 += view_tab_width(look, theme, view, inputs.marks[i], 10);
    sizes.tabs_at_4 += view_tab_width(look, theme, view, inputs.marks[i], 4);
  }
  // Both end buttons may be measured, but place_view_bar gives room to one at most, and the notice
  // wins.
  if (inputs.notice) sizes.notice = ui::text_button_width(look, theme, inputs.notice->button);
  if (inputs.next_step) {
    sizes.next_step = ui::text_button_width(look, theme, inputs.next_step->caption);
  }
  // The Seams and Cuts views draw no numbers: the switch shows on the
  // Plan only, and Fit plan keeps its place beside the tabs.
  const bool numbers_shown = inputs.view == JobView::plan;
  sizes.numbers_switch =
      numbers_shown ? ui::segmented_choice_width(look, numbers, seg_fit, seg_look) : 0;
  sizes.fit_plan = ui::segmented_choice_width(look, fit, seg_fit, seg_look);
  sizes.numbers_apply =
      inputs.plan_shown && (inputs.view == JobView::plan || inputs.view == JobView::seams ||
                            inputs.view == JobView::cuts);
  const ViewBarPlace place = place_view_bar(bar.left, bar.right, sizes);
  // A repaint is asked for only when the answer changes, so that whatever reads the flag can catch
  // up; asking every frame would keep the interface redrawing.
  if (place.crowded != crowded) {
    crowded = place.crowded;
    ctx.request_repaint();
  }

  const float top = mid - h / 2;
  ImFont* small = look.font(look.text.small);
  // A place exists only if a width was measured, and that happens only when inputs.notice is set,
  // so the dereferences below hold. The same goes for the next step.
  if (place.notice) {
    ImGui::SetCursorScreenPos({place.notice->left, top});
    const ui::Response r =
        ui::text_button(ctx, look, ui::id("view bar notice"), inputs.notice->button, true,
                        place.notice->right - place.notice->left, h);
    ui::with_hover_help(ctx, r, inputs.notice->words, small);
    clicks.go_back = r.clicked;
  }
  if (place.next_step) {
    const NextStep& step = *inputs.next_step;
    const float w = place.next_step->right - place.next_step->left;
    ImGui::SetCursorScreenPos({place.next_step->left, top});
    const ui::UiId uid = ui::id("next step");
    // A quiet step is drawn as a plain button and any other in the accent colour. When the step is
    // disabled its hover text gives way to the job-failed sentence.
    const ui::Response r =
        step.quiet ? ui::text_button(ctx, look, uid, step.caption, step.enabled, w, h)
                   : ui::accent_button(ctx, look, colors, uid, step.caption, step.enabled, w, h);
    ui::with_hover_help(ctx, r, step.enabled ? step.hover : std::string(job_failed_text), small);
    clicks.next_step = r.clicked;
  }
  // Fit plan and the switch are placed together, so this test covers the use of place.fit_plan
  // below. On the Seams and Cuts views the switch has a place of zero width and is not drawn.
  if (place.numbers_switch) {
    if (numbers_shown) {
      ImGui::SetCursorScreenPos({place.numbers_switch->left, top});
      // A mode above 1 is shown as Wall lengths instead of indexing past the two items.
      const std::size_t picked = std::min<std::size_t>(inputs.numbers_mode, 1);
      if (const auto k =
              ui::segmented_choice(ctx, bar_look, theme, colors, ui::id("view bar numbers"),
                                   numbers, picked, seg_fit, seg_look)) {
        clicks.numbers = static_cast<std::uint8_t>(*k);
      }
    }
    ImGui::SetCursorScreenPos({place.fit_plan->left, top});
    // No segment is marked as picked, so this acts as a plain button: any returned index is a
    // click.
    clicks.fit_plan = ui::segmented_choice(ctx, bar_look, theme, colors, ui::id("view bar fit"),
                                           fit, std::nullopt, seg_fit, seg_look)
                          .has_value();
  }

  // Each tab starts where the rectangle of the one before it ended, so the tabs touch and leave no
  // dead gap between their click areas.
  float x = place.tabs_left;
  for (std::size_t i = 0; i < 5; ++i) {
    ViewTab tab;
    tab.view = JobView{static_cast<std::uint8_t>(i)};
    tab.selected = inputs.view == tab.view;
    tab.right_neighbour_selected = static_cast<std::size_t>(inputs.view) == i + 1;
    // Seams and cuts can be opened only once there is carpet; the other three views are open at
    // all times.
    tab.enabled = !(tab.view == JobView::seams || tab.view == JobView::cuts) || inputs.has_carpet;
    tab.mark = inputs.marks[i];
    tab.margin = place.margin;
    ImGui::SetCursorScreenPos({x, bar.top});
    const ui::Response r = view_tab(ctx, look, theme, colors, tab, inputs.progress);
    if (r.clicked) clicks.view = tab.view;
    x = r.rect.right;
  }
  ImGui::PopClipRect();
  return clicks;
}

}  // namespace plyfold::app::commands
