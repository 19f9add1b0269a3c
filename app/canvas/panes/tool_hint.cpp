/*
 * Turns the job screen's current tool into a small hint box and paints it. Data runs one way:
 * tool_hint_text picks the words, tool_hint measures and places them in a ToolHintBar, and
 * paint_tool_hint draws that bar without measuring again. The placing therefore holds only if the
 * painter that draws has the same fonts as the one that measured. No state is kept between calls,
 * so a bar describes the screen, theme and plan area it was built from.
 */
#include "app/canvas/panes/tool_hint.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

using commands::PlanTool;

// One run of text in one style. The layouts built here are both measured and painted, so the sizes
// used for placing are those of the text drawn.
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
  // Greedy: each word joins the line if the joined text still fits, else it starts the next one.
  // With room for ten characters of equal width, "Click two points" gives "Click two" (9) and then
  // "points", since all three words would need 16. Empty text gives no lines.
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The test for an empty line lets a word wider than the width through; without it an empty
    // line would be pushed ahead of that word.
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

// The hint box's corners are rounded this much.
constexpr float hint_box_radius = 6;

// The box's edge with its corners rounded by a quarter circle each (drawn
// as six straight pieces), clockwise from the top edge's right end.
std::vector<ScreenPoint> rounded_box(const ui::Rect& r, float radius) {
  const float most = std::min(r.width(), r.height()) / 2;
  // Holds the radius to half the shorter side, so that neighbouring arcs can't overlap: a box 100
  // by 8 gets 4, not 6. The inner max keeps clamp's upper bound from falling below its lower one,
  // which clamp doesn't allow.
  const float k = std::clamp(radius, 0.0f, std::max(most, 0.0f));
  const std::array<ScreenPoint, 4> centres{
      ScreenPoint{r.right - k, r.top + k}, ScreenPoint{r.right - k, r.bottom - k},
      ScreenPoint{r.left + k, r.bottom - k}, ScreenPoint{r.left + k, r.top + k}};
  constexpr int pieces = 6;
  constexpr float quarter = std::numbers::pi_v<float> / 2;
  std::vector<ScreenPoint> out;
  out.reserve(4 * (pieces + 1));
  for (std::size_t c = 0; c < centres.size(); ++c) {
    // Each corner's arc starts a quarter turn on from the last one's.
    const float start = -quarter + quarter * static_cast<float>(c);
    // Both ends of the arc are included, so a corner gives 7 points and the box 28; the straight
    // sides are the gaps between one arc's last point and the next one's first.
    for (int i = 0; i <= pieces; ++i) {
      const float a = start + quarter * static_cast<float>(i) / pieces;
      out.push_back({centres[c].x + k * std::cos(a), centres[c].y + k * std::sin(a)});
    }
  }
  return out;
}

}  // namespace

std::optional<ToolHintText> tool_hint_text(const screen::JobScreen& screen) {
  // The width a new door or doorwall is said to get: from the settings in force when there is an
  // editor, else a fixed text.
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
      return ToolHintText{"Window", "Click a wall to put a window there (" +
                                        units::length_text(576) +
                                        " wide: drag its ends or type its width)."};
    case PlanTool::stairs:
      return ToolHintText{"Stairs", "Click where the stairs go."};
    case PlanTool::furniture:
      return ToolHintText{"Furniture",
                          "Click in a room, pick a size, then drag the piece or its corners."};
    // Also takes in any stored tool value without a case above, so a tool added to the enum shows
    // no hint until it gets one here.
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
  // What is left for the hint: 24 is the 12 points of padding at either end, and 3 * s the gaps,
  // one s before the hint and two after it. With an area of 800, a title of 50, a key of 110 and s
  // = 8, that is 800 - 24 - 50 - 110 - 24 = 592.
  const float wrap = std::max(120.0f, area - 24 - title.width - key.width - 3 * s);
  float hint_w = 0, hint_h = 0;
  for (const std::string& line : wrapped_lines(measure, body, text->hint, wrap)) {
    PaintedText painted;
    painted.layout = one_section(body, line, title_color);
    const TextExtent e = measure.measure(painted.layout);
    hint_w = std::max(hint_w, e.width);
    // Counted from the hint's own top for now; the box's top and padding are added once the box is
    // placed.
    painted.top_left.y = hint_h;
    hint_h += e.height;
    bar.hint.push_back(std::move(painted));
  }
  const float left = plan_area.left + inset;
  const float top = plan_area.top + inset;
  // Uses the widest line actually measured, not the wrap width, so a short hint gets a short box.
  const float width = std::min(area, title.width + hint_w + key.width + 3 * s + 24);
  const float height = std::max(title.height, hint_h) + 14;
  bar.rect = ui::Rect{left, top, left + width, top + height};
  bar.title.top_left = {left + 12, top + 7};
  const float hint_left = left + 12 + title.width + s;
  for (PaintedText& line : bar.hint) line.top_left = {hint_left, top + 7 + line.top_left.y};
  // The key after the hint, lowered to sit level with its first line.
  const float first_line = bar.hint.empty() ? 0 : measure.measure(bar.hint.front().layout).height;
  // Centres the key on the first hint line, not on the whole box: a 20-point line and a 14-point
  // key put it 3 points lower.
  bar.key.top_left = {hint_left + hint_w + 2 * s, top + 7 + (first_line - key.height) / 2};
  return bar;
}

void paint_tool_hint(ShapePainter& painter, const ToolHintBar& bar, const ui::Theme& theme,
                     const ui::ThemeColors& colors) {
  const std::vector<ScreenPoint> edge = rounded_box(bar.rect, hint_box_radius);
  // A fan from the middle fills the box: it is convex.
  std::vector<MeshVertex> fill;
  fill.reserve(edge.size() + 1);
  // The middle must be vertex 0, so that edge point i sits at index i in the triangles below.
  fill.push_back(
      {{(bar.rect.left + bar.rect.right) / 2, (bar.rect.top + bar.rect.bottom) / 2}, colors.panel});
  for (const ScreenPoint p : edge) fill.push_back({p, colors.panel});
  std::vector<std::uint32_t> indices;
  indices.reserve(edge.size() * 3);
  for (std::uint32_t i = 1; i <= edge.size(); ++i) {
    // The last triangle goes back to edge point 1, closing the fan; with 28 edge points that makes
    // 28 triangles and 84 indices.
    const std::uint32_t next = i == edge.size() ? 1 : i + 1;
    for (const std::uint32_t v : {0u, i, next}) indices.push_back(v);
  }
  painter.mesh(fill, indices);
  // Drawn after the fill and along the same points, so the border follows the fill's edge exactly;
  // the texts come last, to lie on top of both.
  painter.polyline(edge, true, colors.border, theme.length(ui::LengthName::stroke_rule));
  painter.text(bar.title);
  for (const PaintedText& line : bar.hint) painter.text(line);
  painter.text(bar.key);
}

}  // namespace panes
}  // namespace plyfold::app::canvas
