/*
 * Measures and paints a roll's waste note. Both functions use the same styles, offsets and "was"
 * wording, so the width a caller reserves is the width that gets painted; a change to one has to
 * be made in the other.
 */
#include "app/screen/actions/waste_note.hpp"

#include <cfloat>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/waste_rows.hpp"

namespace plyfold::app::screen {
inline namespace actions {
namespace {

// Both distances start at the right end of the waste text: this one to the triangle's centre, the
// next to the left end of the earlier text.
constexpr float triangle_from_waste = 12.5f;
constexpr float earlier_from_waste = 21;

struct StyledText {
  ImFont* font = nullptr;
  float size = 0;
};

// Keeps the style's size beside the font, so that measuring and painting use the same one.
StyledText styled(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName name) {
  const ui::FontId id = theme.style(name).font;
  return StyledText{look.font(id), id.size};
}

ImVec2 measure(const StyledText& style, std::string_view text) {
  if (style.font == nullptr) return {0, 0};
  return style.font->CalcTextSizeA(style.size, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// AddText wants the top left corner, so the text is raised by half its measured height.
void paint(ImDrawList& list, const StyledText& style, float x, float centre_y,
           std::string_view text, ui::Color colour) {
  if (style.font == nullptr) return;
  const ImVec2 size = measure(style, text);
  list.AddText(style.font, style.size, {x, centre_y - size.y / 2}, ui::im_color(colour),
               text.data(), text.data() + text.size());
}

std::string earlier_text(const PreviousWaste& previous) { return "was " + previous.text; }

}  // namespace

float waste_note_width(const ui::UiLook& look, const ui::Theme& theme, std::string_view waste,
                       const std::optional<PreviousWaste>& previous) {
  float width = measure(styled(look, theme, ui::StyleName::strong), waste).x;
  if (previous) {
    // The triangle sits inside the 21 and adds nothing: a waste text of 60 and an earlier one of
    // 40 make 121.
    width += earlier_from_waste +
             measure(styled(look, theme, ui::StyleName::small), earlier_text(*previous)).x;
  }
  return width;
}

void paint_waste_note(ImDrawList& list, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float left, float centre_y,
                      std::string_view waste, const std::optional<PreviousWaste>& previous) {
  const StyledText strong = styled(look, theme, ui::StyleName::strong);
  paint(list, strong, left, centre_y, waste, colors.ink);
  if (!previous) return;
  const float waste_width = measure(strong, waste).x;
  (void)ui::panel::waste_trend_triangle(
      &list, colors, {left + waste_width + triangle_from_waste, centre_y}, previous->went_down);
  paint(list, styled(look, theme, ui::StyleName::small), left + waste_width + earlier_from_waste,
        centre_y, earlier_text(*previous), colors.muted);
}

}  // namespace actions
}  // namespace plyfold::app::screen
