/*
 * Paints the small layer pictures straight into an ImGui draw list, one for each call, chosen by
 * the layer's bit. paint_layer_glyph is the way in: it draws the plain pictures itself and hands
 * graph paper, joists and furniture to helpers, with one dashed-line helper shared by the seam and
 * the furniture edge. Every position is worked out from the box passed in plus small fixed insets,
 * and later shapes cover earlier ones, so fills come before lines. Nothing is kept between calls.
 */
#include "app/jobpanel/layer_glyphs.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ui/imgui_color.hpp"

namespace plyfold::app::jobpanel {

namespace {

// A dashed line from a to b: dashes of `on` with gaps of `off`.
void dashed(ImDrawList& painter, ImVec2 a, ImVec2 b, float on, float off, ImU32 colour,
            float width) {
  // Here t is the distance already walked along the line, so t / length turns it into a share of
  // dx and dy. With dashes of 5, gaps of 3 and a length of 20, the dashes run 0 to 5, 8 to 13 and
  // 16 to 20. `on` plus `off` must be above zero, or the loop would never end.
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Two equal points have no direction, and the divisions below would be by zero.
  if (length <= 0) return;
  for (float t = 0; t < length; t += on + off) {
    // The last dash is cut at b instead of running past it.
    const float end = std::min(t + on, length);
    painter.AddLine({a.x + dx * t / length, a.y + dy * t / length},
                    {a.x + dx * end / length, a.y + dy * end / length}, colour, width);
  }
}

// Graph paper of four columns and two rows, with the middle line heavy each way. The fill goes
// down first because it would hide the lines.
void grid(ImDrawList& painter, const ui::Theme& theme, const ui::ThemeColors& colors,
          const ui::Rect& b) {
  painter.AddRectFilled({b.left, b.top}, {b.right, b.bottom}, ui::im_color(colors.plan));
  const ImU32 light = ui::im_color(colors.plan_grid);
  const ImU32 heavy = ui::im_color(colors.plan_grid_5);
  for (int i = 0; i <= 4; ++i) {
    float x = std::round(b.left + b.width() * static_cast<float>(i) / 4);
    // The last upright falls on the right edge and is pulled half a point in. In a box from 0 to
    // 20 the lines stand at 0, 5, 10, 15 and 19.5.
    x = std::min(x, b.right - 0.5f);
    painter.AddLine({x, b.top}, {x, b.bottom}, i == 2 ? heavy : light, 1);
  }
  painter.AddLine({b.left, b.top}, {b.right, b.top}, light, 1);
  painter.AddLine({b.left, b.bottom}, {b.right, b.bottom}, light, 1);
  const float mid = std::round((b.top + b.bottom) / 2);
  painter.AddLine({b.left, mid}, {b.right, mid}, heavy, 1);
  const float edge = theme.length(ui::LengthName::stroke_control);
  // A theme with a zero control stroke gets no frame round the paper.
  if (edge > 0) {
    painter.AddRect({b.left, b.top}, {b.right, b.bottom}, ui::im_color(colors.field_border), 0, 0,
                    edge);
  }
}

// An arrow with a head at both ends and three ticks across it, all measured from the box's middle
// height.
void joists(ImDrawList& painter, const ui::ThemeColors& colors, const ui::Rect& b) {
  const ImU32 ink = ui::im_color(colors.room_name);
  const float mid = (b.top + b.bottom) / 2;
  const float l = b.left + 3;
  const float r = b.right - 3;
  painter.AddLine({l, mid}, {r, mid}, ink, 1.4f);
  for (const float tip : {l, r}) {
    // The exact float comparison holds because `tip` is a copy of `l` or `r`; it turns each head's
    // barbs back towards the middle.
    const float back = tip == l ? tip + 5 : tip - 5;
    painter.AddLine({tip, mid}, {back, mid - 3.5f}, ink, 1.4f);
    painter.AddLine({tip, mid}, {back, mid + 3.5f}, ink, 1.4f);
  }
  for (int i = 1; i <= 3; ++i) {
    const float x = l + (r - l) * static_cast<float>(i) / 4;
    painter.AddLine({x, mid - 4}, {x, mid + 4}, ink, 1.4f);
  }
}

void furniture(ImDrawList& painter, const ui::ThemeColors& colors, const ui::Rect& b) {
  // The corners go round in order, so 0 and 2 are opposite corners for the fill, and each corner
  // with the next one makes an edge.
  const ImVec2 corners[4] = {{b.left + 3, b.top + 1},
                             {b.right - 3, b.top + 1},
                             {b.right - 3, b.bottom - 1},
                             {b.left + 3, b.bottom - 1}};
  painter.AddRectFilled(corners[0], corners[2], ui::im_color(colors.furniture));
  for (int i = 0; i < 4; ++i) {
    // The remainder joins corner 3 back to corner 0. Each edge starts with a fresh dash at its own
    // corner.
    dashed(painter, corners[i], corners[(i + 1) % 4], 3, 2, ui::im_color(colors.accent), 1);
  }
}

}  // namespace

void paint_layer_glyph(ImDrawList& painter, const ui::Theme& theme, const ui::ThemeColors& colors,
                       std::uint8_t bit, const ui::Rect& b) {
  const float mid = (b.top + b.bottom) / 2;
  const float centre = (b.left + b.right) / 2;
  // The case numbers are the layers' bits, so a layer whose bit changes needs its case changed
  // too.
  switch (bit) {
    case 0:  // Rooms
      painter.AddRectFilled({b.left, b.top}, {b.right, b.bottom},
                            ui::im_color(colors.laid_room_fill));
      painter.AddRect({b.left, b.top}, {b.right, b.bottom}, ui::im_color(colors.wall), 0, 0, 1);
      break;
    case 1:  // Walls
      painter.AddRectFilled({b.left, b.top + 2}, {b.right, b.bottom - 2},
                            ui::im_color(colors.wall));
      break;
    case 2:  // Seams
      dashed(painter, {b.left, mid}, {b.right, mid}, 5, 3, ui::im_color(colors.accent), 2);
      break;
    case 3:  // Doors
      painter.AddRect({b.left, b.top}, {b.right, b.bottom}, ui::im_color(colors.ink), 0, 0, 1);
      painter.AddLine({b.left + 6, b.bottom - 0.5f}, {b.right - 6, b.bottom - 0.5f},
                      ui::im_color(colors.door_bar), 2.5f);
      break;
    case 4:  // Dimensions
      painter.AddLine({b.left, mid}, {b.right, mid}, ui::im_color(colors.ink), 1);
      painter.AddLine({b.left, mid - 4}, {b.left, mid + 4}, ui::im_color(colors.ink), 1);
      painter.AddLine({b.right, mid - 4}, {b.right, mid + 4}, ui::im_color(colors.ink), 1);
      break;
    case 5:  // Grid
      grid(painter, theme, colors, b);
      break;
    case 6: {  // Windows and doorwalls
      for (const float y : {2.0f, 3.5f, 5.0f}) {
        painter.AddLine({b.left + 4, b.top + y}, {b.right - 4, b.top + y},
                        ui::im_color(colors.wall), 1);
      }
      // The light begins at the lowest of the three lines, 5 down, and widens from 6 in to 2 in at
      // the bottom. The points must stay convex and in order for ImGui's convex fill.
      const ImVec2 light[4] = {{b.left + 6, b.top + 5},
                               {b.right - 6, b.top + 5},
                               {b.right - 2, b.bottom},
                               {b.left + 2, b.bottom}};
      painter.AddConvexPolyFilled(light, 4, ui::im_color(colors.window_light));
      break;
    }
    case 7: {  // Heights
      const ImVec2 step[4] = {
          {b.left + 2, mid - 3}, {centre, mid - 3}, {centre, mid + 3}, {b.right - 2, mid + 3}};
      // Flags of 0 leave the line open, so it reads as a step; the diamond below passes the closed
      // flag to join its ends.
      painter.AddPolyline(step, 4, ui::im_color(colors.ink), 0, 1.5f);
      break;
    }
    case 8: {  // Subfloor
      const ImVec2 diamond[4] = {
          {centre, mid - 5.5f}, {centre + 5.5f, mid}, {centre, mid + 5.5f}, {centre - 5.5f, mid}};
      painter.AddPolyline(diamond, 4, ui::im_color(colors.warn_ink), ImDrawFlags_Closed, 1.6f);
      break;
    }
    case 9:  // Furniture
      furniture(painter, colors, b);
      break;
    case 10:  // Joists
      joists(painter, colors, b);
      break;
    default:
      break;
  }
}

}  // namespace plyfold::app::jobpanel
