/*
 * Paints one small scene for each guide step. guide_picture clips to the area, lays the plan
 * paper, gathers the area's edges and middle in a Frame and hands it to the scene function the
 * step selects. A scene keeps no state: it places shapes at fixed distances from the Frame's sides
 * or middle, through the mock_ helpers or straight on the painter's draw list, and the order of
 * the calls is the stacking order. The distances don't scale, so an area of another size than 560
 * by 200 moves the pieces against each other instead of shrinking them.
 */
#include "app/settings/guide_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::settings {

namespace {

// The two helpers below build on this height; set_the_thickness and print_the_work_order write the
// same 30 into their own rectangles (101 to 131, 63 to 93), so a change here has to be made there
// too.
constexpr float button_h = 30;

// The corners of the area and its middle, as the scenes place things.
struct Frame {
  // c is the horizontal middle only, 280 for an area from 0 to 560. Heights are measured down from
  // y0 or up from y1.
  float x0, y0, x1, y1, c;
};

// (x, y) is the top-left corner. The width is measured from the label, so label and plain must be
// the ones mock_button is then given.
ui::Rect button_at(const MockPainter& p, float x, float y, std::string_view label, bool plain) {
  return {x, y, x + mock_button_width(p, label, plain), y + button_h};
}

// Centred both ways: a button 60 wide at (110, 88) spans 80 to 140 across and 73 to 103 down.
ui::Rect button_centred_on(const MockPainter& p, float cx, float cy, std::string_view label,
                           bool plain) {
  const float w = mock_button_width(p, label, plain);
  return {cx - w / 2, cy - button_h / 2, cx + w / 2, cy + button_h / 2};
}

// The lines start one step of 14 inside the area, and each fifth takes the second grid colour. An
// area of 560 by 200 gets 39 upright lines, as the 40th would fall on the right edge itself, and
// 14 level ones, the last at 196.
void plan_paper(const MockPainter& p, const ui::Rect& area) {
  mock_fill(p, area, p.colors.plan, 3);
  const ImU32 grid = ui::im_color(p.colors.plan_grid);
  const ImU32 grid_5 = ui::im_color(p.colors.plan_grid_5);
  for (int k = 1;; ++k) {
    const float x = area.left + 14.0f * static_cast<float>(k);
    // Written as a negated "less than" so that an edge that is not a number ends the loop too; "x
    // >= area.right" would then never be true. Multiplying by k keeps rounding errors from adding
    // up from line to line.
    if (!(x < area.right)) break;
    p.list.AddLine({x, area.top}, {x, area.bottom}, k % 5 == 0 ? grid_5 : grid, 1);
  }
  for (int k = 1;; ++k) {
    const float y = area.top + 14.0f * static_cast<float>(k);
    if (!(y < area.bottom)) break;
    p.list.AddLine({area.left, y}, {area.right, y}, k % 5 == 0 ? grid_5 : grid, 1);
  }
}

void seam(const MockPainter& p, float x, float top, float bottom) {
  mock_dashed_line(p, {x, top}, {x, bottom}, p.colors.accent, 2, 6, 4);
}

// Three stages from left to right, joined by arrows at one height. In a 560 wide area the arrows
// run from 158 to 210 and from 350 to 404, the second ending 12 short of the page at 416.
void blank_page_to_work_order(const MockPainter& p, const Frame& f) {
  mock_room_drawing(p, p.colors.accent, f.x0 + 47, f.y0 + 46, 7, 4);
  mock_room(p, p.colors.laid_room_fill, p.colors.wall, f.c - 56, f.y0 + 40, 8);
  // The seam is tied to the room by mock_room's last argument, 8 here: it lies 12 * 8 = 96 right
  // of the room's x (c - 56 to c + 40) and is 8 * 8 = 64 long. Moving or resizing the room means
  // working these out again.
  seam(p, f.c + 40, f.y0 + 40, f.y0 + 104);
  mock_page(p, {f.x1 - 144, f.y0 + 20, f.x1 - 40, f.y0 + 156}, p.colors.border,
            p.colors.stroke_rule);
  mock_arrow(p, {f.x0 + 158, f.y0 + 88}, {f.c - 70, f.y0 + 88});
  mock_arrow(p, {f.c + 70, f.y0 + 88}, {f.x1 - 156, f.y0 + 88});
  mock_caption(p, "Draw the rooms", {f.x0 + 96, f.y1 - 18});
  mock_caption(p, "Rooms and seams", {f.c, f.y1 - 18});
  mock_caption(p, "The work order", {f.x1 - 92, f.y1 - 18});
}

void start_a_job(const MockPainter& p, const Frame& f) {
  const ui::Rect new_job = button_centred_on(p, f.x0 + 110, f.y0 + 88, "New job", true);
  mock_button(p, new_job, "New job", true, true);
  mock_caption(p, "On Jobs, click", {f.x0 + 110, f.y1 - 14});
  const ui::Rect window{f.x1 - 270, f.y0 + 24, f.x1 - 22, f.y0 + 164};
  mock_window(p, window, "New job");
  mock_form_row(p, window, 50, "Last name", "Vantorp", false);
  mock_form_row(p, window, 80, "Date", "11-13-2026", false);
  // Placed from the window's lower right corner: the centre is 22 up and the button 30 high, which
  // leaves 7 below it.
  const ui::Rect create =
      button_centred_on(p, window.right - 42, window.bottom - 22, "Create", false);
  mock_button(p, create, "Create", false, false);
  mock_caption(p, "Type them, then Create", {(window.left + window.right) / 2, f.y1 - 14});
  // Starts from the measured button, not from a fixed x, so a wider label shortens the arrow
  // instead of running into it.
  mock_arrow(p, {new_job.right + 14, f.y0 + 88}, {window.left - 12, f.y0 + 88});
}

void wall_by_wall(const MockPainter& p, const Frame& f) {
  mock_button(p, button_at(p, f.x0 + 24, f.y0 + 13, "By wall", true), "By wall", true, true);
  constexpr float d = 9;
  const float x = f.x0 + 150;
  const float y = f.y0 + 61;
  mock_room_drawing(p, p.colors.accent, x, y, d, 3);
  // The typed length beside the wall being drawn (the L's short step down).
  const float cx = x + 8 * d - 60;
  // With d at 9, the point 8 across and 10 down the drawing is (222, 151) from the area's corner.
  // The box is centred 60 to the left of it, at 162, and spans 130 to 194 by 139 to 163.
  const float cy = y + 10 * d;
  const ui::Rect box{cx - 32, cy - 12, cx + 32, cy + 12};
  // Back to front: the fill hides the grid and the drawing behind the number, then the edge and
  // the text go on top.
  mock_halo(p, box, 4);
  mock_fill(p, box, p.colors.plan, 3);
  mock_edge(p, box, p.colors.accent, 3, 2);
  mock_text(p, ui::StyleName::strong, 13, p.colors.ink, "4'0", {cx, cy}, TextAnchor::centre);
  mock_caption(p, "Click each corner,", {f.x1 - 90, f.y0 + 40});
  mock_caption(p, "or type each wall", {f.x1 - 90, f.y0 + 58});
  mock_button(p, button_centred_on(p, f.x1 - 90, f.y1 - 34, "Close the room", true),
              "Close the room", true, false);
}

void boxes_to_one_room(const MockPainter& p, const Frame& f) {
  mock_button(p, button_at(p, f.x0 + 24, f.y0 + 13, "Box", true), "Box", true, true);
  // The boxes share the edge at 121 and together make an L, 98 by 56 over 56 by 28. At 7 points a
  // unit that is 14 by 8 over 8 by 4, and the merged room is drawn at the same 7 and the same top,
  // so the two sides match.
  for (const ui::Rect box : {ui::Rect{f.x0 + 40, f.y0 + 65, f.x0 + 138, f.y0 + 121},
                             ui::Rect{f.x0 + 40, f.y0 + 121, f.x0 + 96, f.y0 + 149}}) {
    mock_fill(p, box, p.colors.laid_room_fill, 0);
    mock_edge(p, box, p.colors.accent, 0, 2);
  }
  mock_caption(p, "Two boxes, both picked", {f.x0 + 89, f.y0 + 165});
  const ui::Rect merge = button_centred_on(p, f.c + 10, f.y0 + 107, "Merge", true);
  mock_button(p, merge, "Merge", true, true);
  // The arrows and the button lie at 107, halfway down the boxes (65 to 149).
  mock_arrow(p, {f.x0 + 150, f.y0 + 107}, {merge.left - 10, f.y0 + 107});
  mock_arrow(p, {merge.right + 10, f.y0 + 107}, {f.x1 - 150, f.y0 + 107});
  mock_room(p, p.colors.laid_room_fill, p.colors.wall, f.x1 - 138, f.y0 + 65, 7);
  mock_caption(p, "One room", {f.x1 - 89, f.y0 + 165});
}

void doors_and_windows(const MockPainter& p, const Frame& f) {
  const ui::Rect door = button_at(p, f.x0 + 24, f.y0 + 13, "Door", true);
  mock_button(p, door, "Door", true, true);
  // Placed from the Door button's right edge, so the gap stays 14 however wide that label is.
  mock_button(p, button_at(p, door.right + 14, f.y0 + 13, "Window", true), "Window", true, true);

  // The scene is drawn at 10 points to the foot: the door opening is 30 wide for 3'0 and the
  // window 50 for 5'0. A changed label needs its gap changed to match.
  const float left = f.x0 + 200, top = f.y0 + 46, right = f.x0 + 440, bottom = f.y0 + 176;
  // The floor is filled without an edge, because the walls are drawn piece by piece to leave the
  // openings free.
  mock_fill(p, {left, top, right, bottom}, p.colors.laid_room_fill, 0);
  const ui::Color wall = p.colors.wall;
  const auto line = [&](MockPoint a, MockPoint b, ui::Color colour, float width) {
    p.list.AddLine({a.x, a.y}, {b.x, b.y}, ui::im_color(colour), width);
  };
  line({left, top}, {left, bottom}, wall, 3);
  line({right, top}, {right, bottom}, wall, 3);
  // The bottom wall with a 3'0 door opening, crossed by the door's bar.
  line({left, bottom}, {f.x0 + 250, bottom}, wall, 3);
  line({f.x0 + 280, bottom}, {right, bottom}, wall, 3);
  line({f.x0 + 250, bottom}, {f.x0 + 280, bottom}, p.colors.door_bar, 1.6f);
  // The top wall with a 5'0 window in three thin lines.
  line({left, top}, {f.x0 + 320, top}, wall, 3);
  line({f.x0 + 370, top}, {right, top}, wall, 3);
  // The middle line lies on the wall's own line (top is y0 + 46), the others 2 to either side.
  for (const float y : {f.y0 + 44, f.y0 + 46, f.y0 + 48}) {
    line({f.x0 + 320, y}, {f.x0 + 370, y}, wall, 0.8f);
  }
  mock_caption(p, "Door 3'0", {f.x0 + 265, f.y0 + 192});
  mock_caption(p, "W 5'0", {f.x0 + 345, f.y0 + 32});
}

void pick_the_product(const MockPainter& p, const Frame& f) {
  mock_room(p, p.colors.laid_room_fill, p.colors.wall, f.x0 + 70, f.y0 + 18, 7.5f);
  // The same spot in the room as in the first scene, at 7.5: 12 * 7.5 = 90 across and 8 * 7.5 = 60
  // long.
  seam(p, f.x0 + 160, f.y0 + 18, f.y0 + 78);
  mock_roll_strip(p, {f.x0 + 22, f.y1 - 62, f.x1 - 282, f.y1 - 14});

  const ui::Rect panel{f.x1 - 258, f.y0 + 18, f.x1 - 22, f.y0 + 182};
  mock_fill(p, panel, p.colors.panel, 3);
  mock_edge(p, panel, p.colors.border, 3, p.colors.stroke_rule);
  mock_text(p, ui::StyleName::strong, 14, p.colors.ink, "Product", {f.x1 - 244, f.y0 + 32},
            TextAnchor::top_left);
  const ui::Rect swatch{f.x1 - 244, f.y0 + 62, f.x1 - 216, f.y0 + 90};
  mock_fill(p, swatch, p.colors.room_fill, 3);
  mock_edge(p, swatch, p.colors.field_border, 3, p.colors.stroke_control);
  // The name hangs from the swatch's top and the roll width stands on its bottom, so both lines
  // keep to the swatch whatever the fonts' heights.
  mock_text(p, ui::StyleName::strong, 13, p.colors.ink, "Carpet", {f.x1 - 206, f.y0 + 62},
            TextAnchor::top_left);
  mock_text(p, ui::StyleName::small, 0, p.colors.muted, "12'0 roll", {f.x1 - 206, f.y0 + 90},
            TextAnchor::bottom_left);
  const ui::Rect library = button_at(p, f.x1 - 244, f.y0 + 115, "From the library", true);
  mock_button(p, library, "From the library", true, true);
  mock_button(p, button_at(p, library.right + 12, f.y0 + 115, "Edit product", true), "Edit product",
              true, false);
}

void set_the_thickness(const MockPainter& p, const Frame& f) {
  const ui::Rect window{f.x0 + 24, f.y0 + 18, f.x0 + 324, f.y0 + 182};
  mock_window(p, window, "Thickness and pad");
  mock_form_row(p, window, 54, "Thickness", "7/16\"", true);
  mock_text(p, ui::StyleName::small, 0, p.colors.muted, "Pad", {f.x0 + 36, f.y0 + 116},
            TextAnchor::left_middle);
  float x = f.x0 + 80;
  // Each button starts 8 after the measured end of the one before. Only "Attached" passes true as
  // the last argument.
  for (const std::string_view pad : {"No pad", "Attached", "Separate"}) {
    const ui::Rect button{x, f.y0 + 101, x + mock_button_width(p, pad, true), f.y0 + 131};
    mock_button(p, button, pad, true, pad == "Attached");
    x = button.right + 8;
  }

  // A doorway seen from the side: the carpet stands higher than the wood.
  const ui::Rect carpet{f.x1 - 200, f.y0 + 116, f.x1 - 120, f.y0 + 130};
  // Both strips stand on 130 with a gap of 4 between them. The carpet is 14 high and the wood 8,
  // so the step the caption speaks of is 6.
  const ui::Rect wood{f.x1 - 116, f.y0 + 122, f.x1 - 36, f.y0 + 130};
  mock_fill(p, carpet, p.colors.laid_room_fill, 0);
  mock_edge(p, carpet, p.colors.wall, 0, 1);
  mock_fill(p, wood, p.colors.room_fill_hard, 0);
  mock_edge(p, wood, p.colors.wall, 0, 1);
  // Drawn after the strips so that it covers their lower edges, and 6 longer than them at each
  // end.
  p.list.AddLine({f.x1 - 206, f.y0 + 130}, {f.x1 - 30, f.y0 + 130}, ui::im_color(p.colors.wall),
                 1.5f);
  mock_caption(p, "Carpet", {f.x1 - 160, f.y0 + 146});
  mock_caption(p, "Hardwood", {f.x1 - 76, f.y0 + 146});
  mock_caption(p, "The difference at the doorway", {f.x1 - 118, f.y0 + 90});
}

void see_the_seams(const MockPainter& p, const Frame& f) {
  mock_view_tabs(p, f.x0 + 22, f.y0 + 11, "Seams");
  mock_room(p, p.colors.laid_room_fill, p.colors.wall, f.x0 + 40, f.y0 + 60, 7);
  // At 7 the seam is 12 * 7 = 84 right of the room's x and 8 * 7 = 56 long.
  seam(p, f.x0 + 124, f.y0 + 60, f.y0 + 116);
  mock_roll_strip(p, {f.c + 10, f.y0 + 90, f.x1 - 22, f.y0 + 142});
}

void print_the_work_order(const MockPainter& p, const Frame& f) {
  mock_view_tabs(p, f.x0 + 22, f.y0 + 15, "Work order");
  const ui::Rect print = button_centred_on(p, f.x1 - 58, f.y0 + 30, "Print", false);
  mock_button(p, print, "Print", false, true);
  const float pdf_w = mock_button_width(p, "Save as PDF", true);
  // Lined up with the Print button's right edge; the width is measured first because the left edge
  // follows from it.
  mock_button(p, {print.right - pdf_w, f.y0 + 63, print.right, f.y0 + 93}, "Save as PDF", true,
              false);
  // The back page comes first. The second, at -70, lies 14 further left and 6 lower and covers
  // most of it; the test against -60 only tells the two apart.
  for (const float dx : {-56.0f, -70.0f}) {
    const float left = f.c + dx;
    const float top = f.y0 + (dx < -60 ? 60.0f : 54.0f);
    mock_page(p, {left, top, left + 112, top + 128}, p.colors.border, p.colors.stroke_rule);
  }
}

}  // namespace

void guide_picture(const MockPainter& painter, std::size_t step, const ui::Rect& area) {
  // The true intersects this clip with the one in force, so a picture partly scrolled out of view
  // doesn't paint outside its window. Each push needs the PopClipRect below, so no scene may leave
  // early past it.
  painter.list.PushClipRect({area.left, area.top}, {area.right, area.bottom}, true);
  plan_paper(painter, area);
  const Frame f{area.left, area.top, area.right, area.bottom, (area.left + area.right) / 2};
  // Steps from 8 up all become 8 and reach the default. A tenth scene needs this cap raised as
  // well as a case of its own.
  switch (std::min<std::size_t>(step, 8)) {
    case 0:
      blank_page_to_work_order(painter, f);
      break;
    case 1:
      start_a_job(painter, f);
      break;
    case 2:
      wall_by_wall(painter, f);
      break;
    case 3:
      boxes_to_one_room(painter, f);
      break;
    case 4:
      doors_and_windows(painter, f);
      break;
    case 5:
      pick_the_product(painter, f);
      break;
    case 6:
      set_the_thickness(painter, f);
      break;
    case 7:
      see_the_seams(painter, f);
      break;
    default:
      print_the_work_order(painter, f);
      break;
  }
  painter.list.PopClipRect();
  // The id is the same for each step, so two pictures in one frame would log under one id.
  painter.ctx.log_node(ui::id("guide picture"), ui::AccessRole::image, "guide picture", area);
}

}  // namespace plyfold::app::settings
