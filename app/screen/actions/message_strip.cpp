/*
 * Turns the job screen's current message into a timed toast, draws it with its buttons and acts on
 * the one clicked. show_message_strip is called once a frame: it moves the pending fields of
 * JobScreen into screen.toast, ages that toast, works out its place and width and opens the
 * window. message_strip_content then measures the buttons, picks the one-row or stacked form and
 * draws the words before the buttons, handing the click back up. Measuring and drawing share
 * captions, fonts and spacing, so a change to one has to reach the other.
 */
#include "app/screen/actions/message_strip.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "app/seams/test_switches.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

// A missing font measures as zero by zero, so the words then count as no lines and are drawn as a
// label.
ImVec2 text_extent(ImFont* font, std::string_view text, float wrap) {
  if (font == nullptr) return {0, 0};
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

// Also turns down a rectangle with no width or height. An area that fails gives way to the whole
// screen, and a floating box that fails lifts nothing.
bool finite_rect(const ui::Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
         std::isfinite(r.bottom) && r.right > r.left && r.bottom > r.top;
}

// A strip button's height: the control height, at least 24 but for the
// plain link-like button (kind 6).
float toast_action_height(const ui::UiLook& look, ToastAction action) {
  const float control = look.light.control_height;
  return action.kind == 6 ? control : std::max(24.0f, control);
}

// Adds a gap before each button, the first included, so the sum already holds the space between
// words and buttons. With a gap of 8 and a margin of 10, captions 50 and 60 wide give 78 + 88 =
// 166.
float buttons_width(const ui::UiLook& look, const ui::Theme& theme,
                    std::span<const ToastAction> actions, ui::FontId font, ui::Color color) {
  const float gap = theme.length(ui::LengthName::space_3);
  const float margin = look.light.style.FramePadding.x;
  float sum = 0;
  for (const ToastAction& action : actions) {
    const CaptionText caption = toast_action_caption(action, look, font, color);
    sum += gap + text_extent(look.font(caption.font), caption.text, 0).x + 2 * margin;
  }
  return sum;
}

// How far one line of words beside the buttons moves down to stand on the
// first button's caption's baseline (the caption is centred in its
// button); words over several lines stay at the top.
float words_drop(const ui::UiLook& look, const CaptionText& words, float width, ToastAction first) {
  ImFont* font = look.font(words.font);
  const ImFont* caption =
      look.font(toast_action_caption(first, look, words.font, words.color).font);
  if (font == nullptr || caption == nullptr) return 0;
  // Two lines measure about two font sizes, so a limit of 1.5 tells them from one without
  // comparing exact float heights.
  if (text_extent(font, words.text, width).y > font->FontSize * 1.5f) return 0;
  const float button = toast_action_height(look, first);
  // In a button 24 high a 12 point caption starts 6 down; with ascents of 10 for the caption and
  // 11 for the words the drop is 6 + 10 - 11 = 5. A negative result is held at 0, so the words
  // don't rise above the row.
  const float caption_top = (button - caption->FontSize) / 2;
  return std::max(0.0f, caption_top + caption->Ascent - font->Ascent);
}

}  // namespace

// The words get what the buttons leave, cut to the cap. At a width of 400 with no cap, buttons of
// 240 leave 160 and stay in the row; buttons of 241 leave 159 and stack, which gives the words all
// 400. The limit is tested after the cap, so a cap under 160 stacks as soon as there is a button.
StripForm message_strip_form(float width, float cap, float buttons_width, bool any_actions) {
  float words = width - buttons_width;
  if (!std::isnan(cap)) words = std::min(words, cap);
  if (any_actions && words < 160) {
    return {true, std::isnan(cap) ? width : std::min(width, cap)};
  }
  return {false, words};
}

CaptionText toast_caption_text(std::string_view text, ui::FontId font, ui::Color color) {
  return {std::string(text), font, color};
}

// Kind 6 passes over the font given, so code that measures or draws a button must use the returned
// caption's font.
CaptionText toast_action_caption(ToastAction action, const ui::UiLook& look, ui::FontId font,
                                 ui::Color color) {
  if (action.kind == 6) {
    return {std::string(toast_action_caption_words(action)), look.text.button, color};
  }
  return toast_caption_text(toast_action_caption_words(action), font, color);
}

ui::ButtonStyle toast_action_style(const ui::UiLook& look, const ui::Theme& theme,
                                   ui::ThemeKind kind, ToastAction action) {
  ui::ButtonStyle style = ui::plain_button_style(look, kind);
  if (action.kind == 6) return style;
  const ui::Color fill = theme.colors(kind).toast_action;
  const ui::Color ink = ui::contrast_ink_for(theme, fill);
  // Away from the ink: white under dark words, black under light ones.
  const ui::Color light_ink = theme.light.ink;
  const ui::Color away = ink == light_ink ? ui::opaque(255, 255, 255) : ui::opaque(0, 0, 0);
  // Changes only fill, edge and text on a copy, so whatever else the plain button's look holds
  // carries over.
  const auto state = [&](ui::StateLook look_of, ui::Color f) {
    look_of.fill = f;
    look_of.edge = f;
    look_of.text = ink;
    return look_of;
  };
  style.rest = state(style.rest, fill);
  style.hovered = state(style.hovered, ui::mix_over(fill, away, 204));
  style.pressed = state(style.pressed, ui::mix_over(fill, away, 153));
  return style;
}

ui::Response toast_actions(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           ui::UiId area, ToastAction action, ui::FontId font) {
  const ui::ThemeKind kind = ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light;
  ui::ButtonStyle style = toast_action_style(look, theme, kind, action);
  // The style has to come first, as the caption takes its resting ink; the caption then supplies
  // the style's font.
  const CaptionText caption = toast_action_caption(action, look, font, style.rest.text);
  // Built from the action's code and not its place in the row, so a button keeps its id when its
  // neighbours come or go. Two actions with the same code would share one id.
  const ui::UiId id = area.with("toast action").with(std::to_string(action.code()));
  style.font = caption.font;
  const float height = toast_action_height(look, action);
  const ui::Response r = ui::styled_button(ctx, look, id, caption.text, style, true, 0, height);
  return ui::with_hover_help(ctx, r, toast_action_hover(action), look.font(look.text.small));
}

void draw_message_words(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                        const CaptionText& words, float width) {
  ImFont* font = look.font(words.font);
  const ui::UiId id = area.with("toast words");
  const float line = font ? font->FontSize : ImGui::GetTextLineHeight();
  const float full = text_extent(font, words.text, width).y;
  // Rounded because the height is a float: 83.9 over a line of 14 is 5.99 and counts as 6. A line
  // height of 0 skips the division.
  const int lines = line > 0 ? static_cast<int>(std::lround(full / line)) : 1;
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(words.color));
  if (lines <= message_label_lines) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // ImGui takes the wrap position in window coordinates, while the logged rectangle needs the
    // screen position read before the text moves the cursor.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ui::text_unformatted(words.text.data(), words.text.data() + words.text.size());
    ImGui::PopTextWrapPos();
    ctx.log_node(id, ui::AccessRole::label, words.text, {at.x, at.y, at.x + width, at.y + full});
  } else {
    const float bar = ImGui::GetStyle().ScrollbarSize;
    // Leaves room for the scroll bar beside the text. The floor of 1 matters because ImGui reads a
    // wrap position of 0 as the window's edge and a negative one as no wrapping.
    const float narrower = std::max(width - bar, 1.0f);
    const float height = message_label_lines * line;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // ImGui needs EndChild whatever BeginChild returns, so the result isn't tested.
    ImGui::BeginChild(static_cast<ImGuiID>(id.value()), {std::max(width, 64.0f), height}, false);
    ImGui::PushTextWrapPos(narrower);
    ui::text_unformatted(words.text.data(), words.text.data() + words.text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    ctx.log_node(id, ui::AccessRole::group, words.text,
                 {at.x, at.y, at.x + std::max(width, 64.0f), at.y + height});
  }
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
}

std::optional<ToastAction> message_action_buttons(ui::FrameContext& ctx, const ui::UiLook& look,
                                                  const ui::Theme& theme, ui::UiId area,
                                                  std::span<const ToastAction> actions,
                                                  ui::FontId font) {
  std::optional<ToastAction> clicked;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    // The loop goes on after a click, so the rest of the row is still drawn in that frame.
    if (toast_actions(ctx, look, theme, area, actions[i], font).clicked) clicked = actions[i];
  }
  return clicked;
}

std::optional<ToastAction> message_strip_content(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme, ui::UiId area, float width,
                                                 float cap, const CaptionText& words,
                                                 std::span<const ToastAction> actions) {
  // Uses the words' font, the same one the buttons are drawn with below; another would choose the
  // form from a wrong width.
  const float b = buttons_width(look, theme, actions, words.font, words.color);
  const StripForm form = message_strip_form(width, cap, b, !actions.empty());
  // SameLine takes its gap from this spacing, and space_3 is the gap buttons_width added up, so
  // the row drawn matches the row measured.
  ImGui::PushStyleVar(
      ImGuiStyleVar_ItemSpacing,
      {theme.length(ui::LengthName::space_3),
       form.stacked ? theme.length(ui::LengthName::space_1) : ImGui::GetStyle().ItemSpacing.y});
  const ImVec2 row = ImGui::GetCursorScreenPos();
  const bool beside = !actions.empty() && !form.stacked;
  if (beside) {
    ImGui::SetCursorScreenPos(
        {row.x, row.y + words_drop(look, words, form.words_width, actions.front())});
  }
  draw_message_words(ctx, look, area, words, form.words_width);
  std::optional<ToastAction> clicked;
  if (!actions.empty()) {
    if (beside) {
      ImGui::SameLine();
      // SameLine returns to the height of the words, which words_drop may have lowered; the
      // buttons start at the row's own top.
      ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, row.y});
    }
    clicked = message_action_buttons(ctx, look, theme, area, actions, words.font);
  }
  ImGui::PopStyleVar();
  return clicked;
}

// Y grows downward, so the smallest value wins and the order of the boxes doesn't matter. With a
// bottom of 800 and an edge of 12 the strip stands at 788; a box whose top is 760 lifts it to 752
// when the gap is 8. Boxes that only touch the rectangle don't count.
float message_strip_baseline(const ui::Rect& place, float edge_spacing, float item_spacing,
                             std::span<const ui::Rect> boxes) {
  float baseline = place.bottom - edge_spacing;
  const float gap = std::max(item_spacing, 8.0f);
  for (const ui::Rect& box : boxes) {
    const bool overlaps = finite_rect(box) && box.left < place.right && place.left < box.right &&
                          box.top < place.bottom && place.top < box.bottom;
    if (overlaps) baseline = std::min(baseline, box.top - gap);
  }
  return baseline;
}

namespace {

// Whether a check holds the messages on show (message_strip.hpp).
bool toasts_held() { return seams::switch_file_exists(seams::test_switches().hold_toasts); }

}  // namespace

void show_message_strip(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                        const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
                        const SetStepMark& set_step_mark) {
  const double now = ctx.now;
  // L turns the carpet in the Seams and Cuts views alike.
  if ((screen.current_step == 1 || screen.current_step == 2) && screen.message_text) {
    screen.message_text = seams_view_message(*screen.message_text);
  }
  // The pending fields go with the message, or they would attach themselves to the next one.
  if (!screen.message_text) {
    screen.toast.reset();
    screen.message_stays = false;
    screen.pending_step_mark.reset();
    screen.pending_undo_offer = UndoOffer::none;
    screen.pending_message_file.reset();
    return;
  }
  const std::size_t undo_count = screen.editor ? screen.editor->undo_steps.size() : 0;
  const std::size_t redo_count = screen.editor ? screen.editor->redo_steps.size() : 0;
  // The same words sent with a new mark, offer or file start over as a new toast; the same words
  // alone keep the one on show.
  if (!screen.toast || screen.toast->text != *screen.message_text || screen.pending_step_mark ||
      screen.pending_undo_offer != UndoOffer::none || screen.pending_message_file) {
    Toast toast;
    toast.text = *screen.message_text;
    toast.stays = std::exchange(screen.message_stays, false);
    // Taken and cleared in one step: a mark, offer or file left pending would rebuild the toast
    // each frame and reset shown_at, so it would never time out.
    toast.step_mark = std::exchange(screen.pending_step_mark, std::nullopt);
    toast.undo_offer = std::exchange(screen.pending_undo_offer, UndoOffer::none);
    toast.file = std::exchange(screen.pending_message_file, std::nullopt);
    toast.shown_at = now;
    toast.undo_count_then = undo_count;
    toast.redo_count_then = redo_count;
    screen.toast = std::move(toast);
  }
  Toast& toast = *screen.toast;
  // The offer belongs to the history it was made on. If 3 undo steps have become 4, undo would
  // take back a different step, so the offer goes, and stays gone even if the counts return.
  if (toast.undo_count_then != undo_count || toast.redo_count_then != redo_count) {
    toast.undo_offer = UndoOffer::none;
  }
  // A toast without a lifetime isn't timed. For the others a repaint is booked for when the time
  // runs out, so an idle screen still wakes: shown at 10 with a lifetime of 4, at 12 it asks for
  // one after 2.
  if (const std::optional<double> lifetime = toast_lifetime(toast)) {
    const double left = toast.shown_at + *lifetime - now;
    if (left > 0) {
      ctx.request_repaint_after(left);
    } else if (!toasts_held()) {
      // Both are cleared, since text left behind would be made into a toast again on the next
      // frame.
      screen.message_text.reset();
      screen.toast.reset();
      return;
    }
  }
  const float fade = toast_fade(now, toast.shown_at);
  if (fade < 1) ctx.request_repaint();

  const ui::ThemeColors& colors = theme.colors(kind);
  const ui::Color fill = toast.stays ? colors.panel : colors.toast_bg;
  const ui::Color ink = toast.stays ? colors.ink : colors.toast_ink;
  const float border = toast.stays ? static_cast<float>(colors.stroke_rule) : 0;

  const ui::Rect place = finite_rect(area) ? area : ctx.screen;
  const float edge = theme.length(ui::LengthName::space_3);
  const std::array<ui::Rect, 2> floating = {screen.legend_rect, screen.scale_bar_rect};
  const float baseline =
      message_strip_baseline(place, edge, theme.length(ui::LengthName::space_2), floating) +
      toast_drop(now, toast.shown_at);
  const float width = message_strip_width(place.width(), edge, border, toast.file.has_value());
  const std::vector<ToastAction> actions = toast_button_list(toast);
  const CaptionText words =
      toast_caption_text(toast.text, theme.style(ui::StyleName::small).font, ink);
  bool interactive = !actions.empty();
  // Without buttons the strip needs the mouse only to scroll words past six lines. With no buttons
  // and no cap the words get the full width, so measuring at that width agrees with the form
  // chosen later.
  if (!interactive) {
    ImFont* font = look.font(words.font);
    const float line = font ? font->FontSize : 1;
    interactive = text_extent(font, words.text, width).y / line > message_label_lines + 0.5f;
  }

  // The pivot puts the window's bottom centre on this point, so a longer message grows upward from
  // the baseline.
  ImGui::SetNextWindowPos({(place.left + place.right) / 2, baseline}, ImGuiCond_Always, {0.5f, 1});
  // The 14 is the side padding pushed below, so the two change together; a height of 0 lets ImGui
  // fit the content.
  ImGui::SetNextWindowSize({width + 2 * (border + 14), 0});
  ImGui::SetNextWindowBgAlpha(1);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(ui::scaled(fill, fade)));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::im_vec4(ui::scaled(colors.border, fade)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {14, 8});
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                           ImGuiWindowFlags_AlwaysAutoResize;
  // NoInputs lets clicks and scrolling through to what lies under the strip.
  if (!interactive) flags |= ImGuiWindowFlags_NoInputs;
  const ui::UiId area_id = ui::id("toast");
  std::optional<ToastAction> clicked;
  ImGui::Begin("toast", nullptr, flags);
  {
    const ImVec2 min = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ctx.log_node(area_id, ui::AccessRole::group, "toast",
                 {min.x, min.y, min.x + size.x, min.y + size.y});
  }
  clicked = message_strip_content(ctx, look, theme, area_id, width, NAN, words, actions);
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);

  if (!clicked) return;
  // Copied, because `toast` refers into screen.toast, which some of the cases below reset.
  const std::optional<std::filesystem::path> file = toast.file;
  switch (clicked->kind) {
    case 2:
      if (file) {
        if (const auto failed = screen.shell.open_file(*file)) {
          show_toast(screen, "The PDF didn't open (" + *failed + ").");
        }
      }
      break;
    case 3:
      if (file) {
        if (const auto failed = screen.shell.show_in_folder(*file)) {
          show_toast(screen, "The folder didn't open (" + *failed + ").");
        }
      }
      break;
    case 0:
    case 1:
      // The message stays; its toast, with the offer, goes.
      screen.toast.reset();
      // Unless this call changes the message, the next frame makes a new toast from it, with a
      // fresh time and without the mark, which was already taken.
      if (set_step_mark) set_step_mark(screen, clicked->kind, clicked->flag);
      break;
    case 5:
      // The toast isn't reset here; once the step counts change, the next frame drops its offer.
      if (clicked->flag == 1) {
        run_redo(screen);
      } else {
        run_undo(screen);
      }
      break;
    default:
      screen.message_text.reset();
      screen.toast.reset();
      break;
  }
}

}  // namespace actions
}  // namespace plyfold::app::screen
