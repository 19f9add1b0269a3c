/*
 * Draws the About panel from the cursor down: a header, the text blocks, the license notices when
 * open, and a footer with two buttons. It keeps no state of its own: the caller owns
 * `notices_shown` and `close_asked`, passes them in each frame and acts on them. The parts' ids
 * are derived from one root id, which also names the node logged for the whole panel.
 */
#include "app/settings/about_contents.hpp"

#include <algorithm>
#include <string>

#include "app/os/start_log.hpp"
#include "app/settings/help_text.hpp"
#include "app/settings/notices_layout.hpp"
#include "app/store/files/date_text.hpp"
#include "app/store/files/title_text.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "report/notices.hpp"

namespace plyfold::app::settings {

namespace {

constexpr float icon_size = 64;
constexpr float notices_max_height = 380;

constexpr std::string_view description =
    "From a blank page to the work order, for flooring salespeople and estimators. Check every "
    "measurement and cut before it's ordered or installed.";
constexpr std::string_view credit =
    "Built with open-source software and fonts, each used under its own license.";

}  // namespace

float about_width(bool notices_shown) { return notices_shown ? 640 : 440; }

void about_contents(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, bool& notices_shown, bool& close_asked,
                    std::optional<ImTextureID> icon) {
  const ui::UiId about = ui::id("about contents");
  const float width = about_width(notices_shown);
  const float space_2 = theme.length(ui::LengthName::space_2);
  const float space_3 = theme.length(ui::LengthName::space_3);
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const std::string product = store::product_title_text();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  // With ImGui's own spacing at zero, the gaps come from the Dummy and SameLine calls. The
  // matching pop is at the end, so an early return in between would leave the style stack
  // unbalanced.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});

  // Header: the icon, then the name over the version.
  {
    float x = start.x;
    float row = 0;
    if (icon) {
      ImGui::Image(*icon, {icon_size, icon_size});
      ctx.log_node(about.with("icon"), ui::AccessRole::image, "icon-small",
                   {x, start.y, x + icon_size, start.y + icon_size});
      x += icon_size + space_3;
      row = icon_size;
    }
    // What the icon leaves of the width: at 440 with a gap of 12 it is 440 - 64 - 12 = 364. The
    // floor of 1 keeps the wrap width positive.
    const float column = std::max(1.0f, start.x + width - x);
    ImGui::SetCursorScreenPos({x, start.y});
    help_text_block(ctx, ui::style_font(look, theme, ui::StyleName::title), colors.ink, product,
                    column, about.with("name"), ui::AccessRole::heading);
    // ImGui returns to the line's left edge after an item, so x is set again to keep the version
    // under the name.
    ImGui::SetCursorScreenPos({x, ImGui::GetCursorScreenPos().y});
    help_text_block(ctx, body, colors.muted, "Version " + std::string(os::version_text()), column,
                    about.with("version"));
    // The taller of icon and text sets the header's height: text 80 high beside the icon gives 80,
    // text 40 high gives 64.
    row = std::max(row, ImGui::GetCursorScreenPos().y - start.y);
    ImGui::SetCursorScreenPos({start.x, start.y + row});
    // An empty item, because moving the cursor alone doesn't extend ImGui's content area.
    ImGui::Dummy({width, 0});
  }

  ImGui::Dummy({1, space_2});
  help_text_block(ctx, body, colors.ink, report::copyright_line(store::today_date_text()), width,
                  about.with("rights"));
  help_text_block(ctx, body, colors.ink, description, width, about.with("description"));
  help_text_block(ctx, small, colors.muted, credit, width, about.with("credit"));
  if (notices_shown) {
    ImGui::Dummy({1, space_2});
    (void)notices_area(ctx, about.with("notices"), report::notices_text(), small, colors.ink, width,
                       notices_max_height);
  }
  ImGui::Dummy({1, space_3});

  // Footer: the toggle, then Close.
  const ui::Response toggle =
      ui::text_button(ctx, look, about.with("toggle"),
                      notices_shown ? "Hide the licenses" : "Third-party licenses");
  ui::with_hover_help(ctx, toggle,
                      notices_shown ? std::string("Hide the list of licenses")
                                    : "Show the licenses of the free software inside " + product,
                      small);
  ImGui::SameLine(0, space_2);
  const ui::Response close = ui::text_button(ctx, look, about.with("close"), "Close");
  ui::with_hover_help_and_key(ctx, close, "Close this", "Esc", small);
  // Flipped after the drawing, so this frame keeps one width and one set of labels throughout; the
  // new state shows on the next.
  if (toggle.clicked) notices_shown = !notices_shown;
  // Only ever set here, so the caller has to clear it before showing the panel again.
  if (close.clicked) close_asked = true;

  ImGui::PopStyleVar();
  // Logged last, as the panel's bottom edge is known only once everything is laid out.
  ctx.log_node(about, ui::AccessRole::group, "about",
               {start.x, start.y, start.x + width, ImGui::GetCursorScreenPos().y});
}

}  // namespace plyfold::app::settings
