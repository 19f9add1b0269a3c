/*
 * Decides what the warning card shows apart from drawing it. folder_card_texts turns the note, the
 * message and the folder's state into a plain value; jobs_folder_card draws from that value and
 * passes back the button's click. The button is drawn under at most one of the two texts, so its
 * id is used once per card.
 */
#include "app/ui/fields/folder_card.hpp"

#include <imgui.h>

#include <cmath>

#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

namespace {

float spacing(const Theme& theme) {
  // Taken to 1/32 point: 8.02 becomes 257 / 32 = 8.03125.
  return std::round(theme.length(LengthName::space_2) * 32) / 32;
}

}  // namespace

FolderCardTexts folder_card_texts(const std::optional<std::string>& note,
                                  const std::optional<std::string>& message, bool unreachable) {
  FolderCardTexts texts;
  if (unreachable && note) texts.note = note;
  // Compared with the note as chosen above, so a message equal to a note that was left out still
  // shows.
  if (message && (!texts.note || *texts.note != *message)) texts.message = message;
  texts.button = unreachable && (texts.note || texts.message);
  return texts;
}

Response change_folder_button(FrameContext& ctx, const UiLook& look, const Theme& theme, UiId id) {
  ImGui::Dummy({0, spacing(theme)});
  return with_hover_help(ctx, text_button(ctx, look, id, "Change folder..."),
                         "Pick the folder your jobs are kept in",
                         style_font(look, theme, StyleName::small));
}

bool jobs_folder_card(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, const std::optional<std::string>& note,
                      const std::optional<std::string>& message, bool unreachable) {
  const FolderCardTexts texts = folder_card_texts(note, message, unreachable);
  bool clicked = false;
  if (texts.note) {
    wrapped_text(ctx, look, theme, StyleName::body, colors.warn_text, *texts.note,
                 id.with("folder"));
    // A shown note implies texts.button, since both need an unreachable folder, so the flag is not
    // tested here.
    clicked = change_folder_button(ctx, look, theme, id.with("change folder")).clicked;
  }
  if (texts.message) {
    if (texts.note) ImGui::Dummy({0, spacing(theme)});
    wrapped_text(ctx, look, theme, StyleName::body, colors.warn_text, *texts.message,
                 id.with("message"));
    if (!texts.note && texts.button) {
      clicked = change_folder_button(ctx, look, theme, id.with("change folder")).clicked;
    }
  }
  return clicked;
}

}  // namespace fields
}  // namespace plyfold::app::ui
