/*
 * Makes the bar that tells the user what the chosen plan tool expects. tool_hint_text picks the
 * words, tool_hint measures them and gives every text its place on the screen, and paint_tool_hint
 * draws the finished bar without measuring again. The painter given for measuring therefore has to
 * use the same fonts as the one that paints, or the texts will not fit the bar. A tool without
 * words gives no bar.
 */
#include "app/canvas/tool_hint.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/commands/command.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
namespace {

using commands::PlanTool;

TextLayout one_section(const ui::TypeStyle& style, std::string_view text, ui::Color color) {
  TextLayout layout;
  layout.sections.push_back(TextSection{std::string(text), style.font.family, style.font.size,
                                        style.letter_spacing, color, 0});
  return layout;
}

// The words cut into lines no wider than `width` (a word longer than the
// width stands on a line of its own).
std::vector<std::string> wrapped_lines(const ShapePainter& measure, const ui::TypeStyle& style,
                                       std::string_view text, float width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  // Words are added while the line still fits, and the line is measured whole each time because
  // the width comes from the laid-out text. Empty text gives no lines.
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The colour is left empty because this layout is only measured. An empty line takes its word
    // untested, so a word that is too wide cannot loop or leave a blank line before it.
    if (!line.empty() && measure.measure(one_section(style, tried, {})).width > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = std::move(tried);
    }
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<ToolHintText> tool_hint_text(const screen::JobScreen& screen) {
  // Without an editor there are no settings to read, so fixed widths stand in the hint. With one,
  // the hint follows the settings in force.
  const auto width = [&](bool doorwall) {
    if (!screen.editor) return std::string(doorwall ? "6'0" : "3'0");
    const job::ResolvedSettings s = plan::editor_settings_in_force(*screen.editor);
    return units::length_text(doorwall ? s.double_door : s.door);
  };
  switch (static_cast<PlanTool>(screen.plan_tool)) {
    case PlanTool::measure:
      return ToolHintText{"Measure", "Click two points to measure between them."};
    case PlanTool::box_select:
      return ToolHintText{"Box select", "Drag a box: every room it touches is picked."};
    case PlanTool::box:
      // While a typed box is present the tool gives no words, and so no bar.
      if (screen.typed_box) return std::nullopt;
      return ToolHintText{"Box", "Drag out a rectangle, or type its size."};
    case PlanTool::by_wall:
      return ToolHintText{"By wall",
                          "Click each corner, or type each wall's length, an arrow, then Enter. "
                          "The walls so far are at the right."};
    case PlanTool::split:
      return ToolHintText{"Split", "Click where the line starts, then where it ends."};
    case PlanTool::door:
      return ToolHintText{"Door", "Click a wall to put a doorway there (" + width(false) +
                                      " wide: change it in Settings)."};
    case PlanTool::doorwall:
      return ToolHintText{"Doorwall", "Click a wall to put a doorwall there (" + width(true) +
                                          " wide: drag its ends or type its width)."};
    case PlanTool::window:
      // Unlike the door and doorwall widths, this one is a constant and not a setting: 576
      // sixteenths are 36 inches. It has to change together with the width a new window gets.
      return ToolHintText{"Window", "Click a wall to put a window there (" +
                                        units::length_text(576) +
                                        " wide: drag its ends or type its width)."};
    case PlanTool::stairs:
      return ToolHintText{"Stairs", "Click where the stairs go."};
    case PlanTool::furniture:
      return ToolHintText{"Furniture",
                          "Click in a room, pick a size, then drag the piece or its corners."};
    default:
      return std::nullopt;
  }
}

std::optional<ToolHintBar> tool_hint(const screen::JobScreen& screen, const ShapePainter& measure,
                                     const ui::Theme& theme, ui::Color title_color,
                                     ui::Color key_color, const ui::Rect& plan_area) {
  const std::optional<ToolHintText> text = tool_hint_text(screen);
  if (!text) return std::nullopt;
  const ui::TypeStyle& strong = theme.style(ui::StyleName::strong);
  const ui::TypeStyle& small = theme.style(ui::StyleName::small);
  const ui::TypeStyle& body = theme.style(ui::StyleName::body);
  const float s = theme.length(ui::LengthName::space_2);
  const float inset = theme.length(ui::LengthName::space_3);
  const float area = plan_area.width() - 2 * inset;

  ToolHintBar bar;
  bar.title.layout = one_section(strong, text->title, title_color);
  bar.key.layout = one_section(small, "Esc: back to Select", key_color);
  const TextExtent title = measure.measure(bar.title.layout);
  const TextExtent key = measure.measure(bar.key.layout);
  // The hint gets what the title, the key text, three gaps and 12 points of padding at each end
  // leave over. With an area of 600, a title of 60, a key of 110 and gaps of 8 that is 600 - 24 -
  // 60 - 110 - 24 = 382. The floor of 120 keeps a narrow plan area from wrapping at a tiny or
  // negative width.
  const float wrap = std::max(120.0f, area - 24 - title.width - key.width - 3 * s);
  float hint_w = 0, hint_h = 0;
  for (const std::string& line : wrapped_lines(measure, body, text->hint, wrap)) {
    PaintedText painted;
    painted.layout = one_section(body, line, title_color);
    const TextExtent e = measure.measure(painted.layout);
    hint_w = std::max(hint_w, e.width);
    // For now y is only the distance from the hint's first line; the loop after the bar is placed
    // turns it into a screen position.
    painted.top_left.y = hint_h;
    hint_h += e.height;
    bar.hint.push_back(std::move(painted));
  }
  const float left = plan_area.left + inset;
  const float top = plan_area.top + inset;
  const float width = std::min(area, title.width + hint_w + key.width + 3 * s + 24);
  // The 14 is 7 points above and 7 below the texts, matching the top + 7 used for each of them. A
  // title 16 high beside two hint lines of 15 gives 30 + 14 = 44.
  const float height = std::max(title.height, hint_h) + 14;
  bar.rect = ui::Rect{left, top, left + width, top + height};
  bar.title.top_left = {left + 12, top + 7};
  const float hint_left = left + 12 + title.width + s;
  for (PaintedText& line : bar.hint) line.top_left = {hint_left, top + 7 + line.top_left.y};
  // In a bar of full width the key stands two gaps after the hint: with a title of 60, a hint of
  // 200 and gaps of 8, the hint ends at 280 from the left and the key starts at 296. When the bar
  // is held to the area, the first term still keeps one gap between them.
  bar.key.top_left = {std::max(hint_left + hint_w + s, bar.rect.right - 12 - key.width), top + 7};
  return bar;
}

void paint_tool_hint(ShapePainter& painter, const ToolHintBar& bar, const ui::ThemeColors& colors) {
  const ui::Rect& r = bar.rect;
  // The corners run round the rectangle, so the same order serves the two triangles, which share
  // the diagonal from 0 to 2, and the closed edge line.
  const std::array<MeshVertex, 4> corners{
      MeshVertex{{r.left, r.top}, colors.panel}, MeshVertex{{r.right, r.top}, colors.panel},
      MeshVertex{{r.right, r.bottom}, colors.panel}, MeshVertex{{r.left, r.bottom}, colors.panel}};
  const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
  painter.mesh(corners, indices);
  const std::array<ScreenPoint, 4> edge{corners[0].at, corners[1].at, corners[2].at, corners[3].at};
  painter.polyline(edge, true, colors.plan_edge, 1);
  // The texts come after the panel because later shapes cover earlier ones.
  painter.text(bar.title);
  for (const PaintedText& line : bar.hint) painter.text(line);
  painter.text(bar.key);
}

}  // namespace plyfold::app::canvas
