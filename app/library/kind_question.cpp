/*
 * Asks whether a product should really change between carpet and hard surface, and carries out the
 * answer. The request on the job screen drives it: take_kind_question_keys runs early in the frame
 * and swallows Enter and Space while a request stands, and product_kind_dialog later draws the
 * window and turns a click, the noted Enter or a close into one answer. Until there is an answer
 * the request stays, so the question is drawn again on the next frame.
 */
#include "app/library/kind_question.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/library/kind_switch.hpp"
#include "app/library/product_commit.hpp"
#include "app/library/product_rows.hpp"
#include "app/library/product_values.hpp"
#include "app/library/reach_words.hpp"
#include "app/ui/core/hidden_from_imgui.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/palette.hpp"
#include "job/products/job_products.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {
namespace {

// Enter and Space presses, and the blank Space types.
bool enter_or_space(const ui::KeyEvent& e) {
  // Typed text arrives as an event without a key, so one press of Space can show up both as a key
  // and as a blank; both have to be caught.
  if (e.key == ui::Key::none) return e.text == " ";
  return e.key == ui::Key::enter || e.key == ui::Key::space;
}

// ImGui read the keys as the frame began: the presses are taken from its
// view too, so no focused widget behind the question acts on them.
void hide_from_imgui() {
  // Without an ImGui context there is nothing to hide, and GetIO would fail.
  if (ImGui::GetCurrentContext() == nullptr) return;
  ImGuiIO& io = ImGui::GetIO();
  const std::uint16_t keys[] = {ui::scancode_of(ui::Key::enter), ui::scancode_of(ui::Key::space)};
  ui::hide_keys_from_imgui(io, keys, ui::ImguiFrame::begun);
  ui::hide_text_from_imgui(io, " ", ui::TypedCopies::every_one);
  ImGuiContext& g = *ImGui::GetCurrentContext();
  // ImGui may already have turned the press into a navigation activation when the frame began.
  // Hiding the keys doesn't undo that, so the activation ids are cleared as well.
  g.NavActivateId = 0;
  g.NavActivateDownId = 0;
  g.NavActivatePressedId = 0;
  g.NavActivateInputId = 0;
}

}  // namespace

std::string kind_question_title(std::string_view name, bool to_hard_surface) {
  return "Make " + std::string(name) + (to_hard_surface ? " a hard surface?" : " carpet?");
}

float kind_question_width(float screen_width) {
  // A 400 wide screen gives 328; 360 would give 288 and is held at 300, and 800 would give 728 and
  // is held at 420.
  return std::clamp(screen_width - 72.0f, 300.0f, 420.0f);
}

void kind_switch_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, bool to_hard_surface,
                         KindSwitchAnswer& answer) {
  const ui::ButtonRowSize size = ui::outside_row(theme, true);
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const ui::Response keep =
      ui::primary_button(ctx, look, colors, ui::id("kind keep"),
                         to_hard_surface ? "Keep it carpet" : "Keep it a hard surface", size);
  ui::with_hover_help_and_key(ctx, keep, "Change nothing", "Enter or Esc", small);
  // The answer is written only on a click, so without one the caller's starting value stands.
  if (keep.clicked) answer = KindSwitchAnswer::keep;
  ui::next_in_row(size);
  const ui::Response make =
      ui::row_button(ctx, look, colors, ui::id("kind make"),
                     to_hard_surface ? "Make it a hard surface" : "Make it carpet", size, true);
  ui::with_hover_help(ctx, make,
                      to_hard_surface
                          ? "Make it a hard floor sold by the carton (LVP, laminate, wood, tile)"
                          : "Make it carpet: cut from a roll, with seams",
                      small);
  if (make.clicked) answer = KindSwitchAnswer::change;
}

void kind_switch_body(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float width, std::string_view title,
                      std::string_view text, bool to_hard_surface, KindSwitchAnswer& answer) {
  const RowLook rl{look, theme, colors};
  const auto gap = [&](ui::LengthName n) {
    // Rounds the gap to the nearest 1/32: a length of 7.3 becomes 234 / 32 = 7.3125.
    ImGui::Dummy({1, std::round(theme.length(n) * 32) / 32});
  };
  // The wrap position is an x within the window, not a width, so the cursor's x is added. It is
  // popped before the buttons are drawn.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  text_line(ctx, rl, ui::id("kind question title"), ui::StyleName::title, colors.ink, title);
  gap(ui::LengthName::space_2);
  text_line(ctx, rl, ui::id("kind question text"), ui::StyleName::body, colors.ink, text);
  gap(ui::LengthName::space_4);
  ImGui::PopTextWrapPos();
  kind_switch_buttons(ctx, look, theme, colors, to_hard_surface, answer);
}

void take_kind_question_keys(screen::JobScreen& js, ui::FrameContext& ctx) {
  // Cleared before the request is tested, so an Enter noted in an earlier frame can't answer a
  // later question.
  js.kind_question_enter = false;
  if (!js.product_kind_request) return;
  ctx.input.take_all([&](const ui::KeyEvent& e) {
    if (!enter_or_space(e)) return false;
    // A held Enter that repeats is still swallowed but doesn't count as an answer.
    if (e.key == ui::Key::enter && !e.repeat) js.kind_question_enter = true;
    return true;
  });
  hide_from_imgui();
}

void product_kind_dialog(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                         const ui::Theme& theme, ui::ThemeKind kind) {
  if (!js.product_kind_request) return;
  // Without an editor there is no product to ask about, so the request is dropped rather than left
  // standing.
  if (!js.editor) {
    js.product_kind_request.reset();
    return;
  }
  // A copy, because the request is reset below before its index and direction are used for the
  // switch.
  const screen::ProductKindRequest request = *js.product_kind_request;
  plan::PlanEditor& editor = *js.editor;
  const auto& layout = editor.job.layout;
  const bool in_list = layout && request.index < layout->products.size();
  // When the index isn't in the job's list, a new carpet product stands in, so the question still
  // has a kind and a name to work with.
  const job::Product product =
      in_list ? layout->products[request.index] : job::products::new_carpet_product(layout);
  // The product already has the kind asked for, so the question closes without changing anything.
  if (job::is_hard_surface(product) == request.to_hard_surface) {
    js.product_kind_request.reset();
    return;
  }
  const std::string name = in_list
                               ? job::products::job_product_name(layout->products, request.index)
                               : job::products::job_product_name({product}, 0);
  const std::vector<plan::RoomsAndFlights> used = plan::room_and_flight_counts_per_product(editor);
  // The counts can be shorter than the index; a product beyond them is taken as used by no rooms
  // or flights.
  const plan::RoomsAndFlights counts =
      request.index < used.size() ? used[request.index] : plan::RoomsAndFlights{};
  const std::string text = kind_switch_effect_text(
      counts, plan::carpet_off_rooms_of_product(editor, request.index), request.to_hard_surface);

  const ui::ThemeColors& colors = theme.colors(kind);
  const ui::ModalDialog modal =
      ui::modal_window(ctx, colors, "product kind", kind_question_width(ctx.screen.width()));
  KindSwitchAnswer answer = KindSwitchAnswer::none;
  {
    const ui::ScopedId scope(modal.id);
    kind_switch_body(ctx, look, theme, colors, modal.inner_width,
                     kind_question_title(name, request.to_hard_surface), text,
                     request.to_hard_surface, answer);
  }
  ui::end_modal_dialog();
  // A clicked button wins; Enter and closing are looked at only when neither button answered.
  if (answer == KindSwitchAnswer::none) {
    if (js.kind_question_enter && request.frame != ctx.frame) {
      answer = KindSwitchAnswer::keep;
    } else if (modal.close_asked) {
      answer = KindSwitchAnswer::keep;
    }
  }
  if (answer == KindSwitchAnswer::none) return;
  // Reset for both answers, so the question is gone on the next frame even if the switch records
  // nothing.
  js.product_kind_request.reset();
  if (answer == KindSwitchAnswer::keep) return;
  // The typing is committed first, so the switch starts from what the user last entered. After
  // that the editor is tested and reached through the screen again, not through the reference
  // taken above.
  commit_product_edits(js);
  if (!js.editor) return;
  // The summary is shown only when a step was recorded; otherwise the earlier message stays.
  if (set_product_kind(*js.editor, request.index, request.to_hard_surface)) {
    js.message_text = kind_summary_text(request.to_hard_surface);
  }
  screen::ProductEditor& ed = js.product_editor;
  // The editor's messages and roll-width state belong to the product as it was before, so they are
  // cleared along with the loaded mark, whether or not a step was recorded.
  ed.loaded_product.reset();
  ed.field_message.reset();
  ed.refused_name.reset();
  ed.message_is_roll_width = false;
  ed.other_roll_width = false;
}

}  // namespace plyfold::app::library
