#pragma once
// The Jobs home's warning card about the jobs folder, and its "Change
// folder..." button, which the Settings page's Jobs folder row draws too.
// The card shows the folder's note while the folder can't be reached, and
// the Jobs home message unless it says the same; the button follows the
// note, or the message when the folder can't be reached and no note shows.
// Each reports a click; what a click starts is the caller's.
//
// Interface thread, inside the frame.
#include <optional>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// The texts the card shows, in their order.
struct FolderCardTexts {
  std::optional<std::string> note;
  std::optional<std::string> message;
  bool button = false;
  friend bool operator==(const FolderCardTexts&, const FolderCardTexts&) = default;
};
FolderCardTexts folder_card_texts(const std::optional<std::string>& note,
                                  const std::optional<std::string>& message, bool unreachable);

// A small space, then "Change folder..." with its hover help.
Response change_folder_button(FrameContext& ctx, const UiLook& look, const Theme& theme, UiId id);

// The card's body at the cursor, wrapping at the area's width; whether its
// button was clicked.
bool jobs_folder_card(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, const std::optional<std::string>& note,
                      const std::optional<std::string>& message, bool unreachable);

}  // namespace fields
}  // namespace plyfold::app::ui
