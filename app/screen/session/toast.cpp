/*
 * Works out a toast's timing, width, buttons and wording from the values passed in, and keeps no
 * state. The button list gives kind and flag pairs, and the caption and hover functions switch on
 * the same numbers, so a new kind has to be added in all three. The fade and the drop share one
 * clock calculation, so they end together.
 */
#include "app/screen/session/toast.hpp"

#include <algorithm>

#include "app/os/platform_words.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::screen {
inline namespace session {

std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the bits 10 on top and are skipped: "é" is two bytes, C3 A9,
    // and counts as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::optional<double> toast_lifetime(const Toast& toast) {
  if (toast.stays) return std::nullopt;
  if (toast.file || toast.step_mark) return 12.0;
  // Forty characters give 4 + 0.05 * 40 = 6 seconds; the cap is reached at 160.
  return std::min(12.0, 4.0 + 0.05 * static_cast<double>(character_count(toast.text)));
}

float message_strip_width(float area_width, float edge_spacing, float border_width, bool has_file) {
  // An area of 500 with spacing 10 and border 1 gives 500 - 20 - 30 = 450. Below the floor the
  // strip can be wider than its area.
  const float width = std::max(120.0f, area_width - 2 * edge_spacing - 2 * (border_width + 14));
  return std::min(width, has_file ? 680.0f : 560.0f);
}

float toast_fade(double now, double shown_at) {
  // 0.06 seconds in, the fade is 0.5 and the drop 4 points; the clamp holds 0 for a clock before
  // `shown_at`.
  return static_cast<float>(std::clamp((now - shown_at) / 0.12, 0.0, 1.0));
}

float toast_drop(double now, double shown_at) { return (1 - toast_fade(now, shown_at)) * 8; }

std::vector<ToastAction> toast_button_list(const Toast& toast) {
  std::vector<ToastAction> actions;
  if (toast.file) {
    actions.push_back({2, 0});
    actions.push_back({3, 0});
  }
  if (toast.step_mark) actions.push_back({toast.step_mark->kind, toast.step_mark->flag});
  if (toast.undo_offer != UndoOffer::none) {
    actions.push_back({5, static_cast<std::uint8_t>(toast.undo_offer == UndoOffer::redo)});
  }
  if (toast.stays) actions.push_back({6, 0});
  return actions;
}

std::string_view toast_action_caption_words(ToastAction action) {
  switch (action.kind) {
    case 0:
      return "Mark quoted";
    case 1:
      return "Mark handed off";
    case 2:
      return "Open";
    case 3:
      return os::platform_words.show_in_folder;
    case 5:
      return action.flag == 1 ? "Redo" : "Undo";
    // Kind 6, and any number not listed above.
    default:
      return "Dismiss";
  }
}

std::string toast_action_hover(ToastAction action) {
  const std::string undo_key = ui::shortcut_text(ui::Mods{.ctrl = true}, ui::Key::z);
  switch (action.kind) {
    case 0:
      return "Mark the job quoted, if the quote goes to the customer now";
    case 1:
      return "Mark the job handed off, if the work order goes to the installer now";
    case 2:
      return "Open it in the PDF viewer";
    case 3:
      return "Open the folder it's in, with the file picked";
    case 5:
      return action.flag == 1 ? "Do it again (Shift+" + undo_key + ")"
                              : "Undo that (" + undo_key + ")";
    default:
      return "Close this message";
  }
}

std::string seams_view_message(std::string text) {
  // Matches the whole sentence exactly, so a rewording where it is made must be repeated here.
  if (text == "A room in it is locked: pick it and press L to unlock it first.") {
    return "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).";
  }
  return text;
}

}  // namespace session
}  // namespace plyfold::app::screen
