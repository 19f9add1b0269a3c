#pragma once
// The message on show in the job screen's message strip, and the pure rules
// it lives by: how long it lasts, how wide the strip is, which buttons it
// carries and what they say.
//
// Pure; any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::screen {
inline namespace session {

// An offer to put a step mark on the job: kind 0 quoted, 1 handed off; the
// flag goes on unchanged to the mark.
struct StepMarkOffer {
  std::uint8_t kind = 1;
  std::uint8_t flag = 0;
  friend bool operator==(const StepMarkOffer&, const StepMarkOffer&) = default;
};

enum class UndoOffer : std::uint8_t { undo = 0, redo = 1, none = 2 };

struct Toast {
  std::string text;
  std::optional<std::filesystem::path> file;
  double shown_at = 0;  // seconds on the frame clock
  std::size_t undo_count_then = 0;
  std::size_t redo_count_then = 0;
  std::optional<StepMarkOffer> step_mark;
  bool stays = false;
  UndoOffer undo_offer = UndoOffer::none;
};

// A button of the strip: the kind (0 mark quoted, 1 mark handed off, 2 open
// the file, 3 show it in its folder, 5 undo or redo, 6 dismiss) and its
// flag.
struct ToastAction {
  std::uint8_t kind = 6;
  std::uint8_t flag = 0;
  std::uint16_t code() const { return static_cast<std::uint16_t>(kind | (flag << 8)); }
  static ToastAction from_code(std::uint16_t code) {
    return {static_cast<std::uint8_t>(code & 0xff), static_cast<std::uint8_t>(code >> 8)};
  }
  friend bool operator==(const ToastAction&, const ToastAction&) = default;
};

// The characters of a UTF-8 text (not its bytes).
std::size_t character_count(std::string_view text);

// Seconds a toast lives; none for one that stays. 12 with a file or a
// step mark, else 4 + 0.05 a character, at most 12.
std::optional<double> toast_lifetime(const Toast& toast);

// The strip's width in an area that wide: less the edge spacing and the
// border with 14 inside, each side; at least 120, then at most 680 with a
// file, else 560.
float message_strip_width(float area_width, float edge_spacing, float border_width, bool has_file);

// How far the toast has faded in (0 to 1) and how far below its place it
// still is (8 points at first).
float toast_fade(double now, double shown_at);
float toast_drop(double now, double shown_at);

// The buttons, in order: Open and Show in folder with a file; the step
// mark; Undo or Redo; Dismiss when it stays.
std::vector<ToastAction> toast_button_list(const Toast& toast);

// "Mark quoted", "Mark handed off", "Open", "Show in folder", "Undo",
// "Redo", "Dismiss".
std::string_view toast_action_caption_words(ToastAction action);
// The hover text of the button; Undo and Redo carry their shortcut.
std::string toast_action_hover(ToastAction action);

// The locked-room message as the Seams view words it (L turns the carpet
// there); any other text as it is.
std::string seams_view_message(std::string text);

}  // namespace session
}  // namespace plyfold::app::screen
