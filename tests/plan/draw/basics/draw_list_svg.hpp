/*
 * Walks a draw list twice, item by item, to give a text for exact comparison and a picture for the
 * eye. The text keeps the list's order and its integer coordinates, so a moved point or a
 * reordered item changes it. The picture needs the bounds of the whole list before its first item,
 * since each coordinate is shifted by them. Both strings are built in memory, and files are
 * touched just by the writer and by the golden text's reader at the end.
 */
#pragma once
// Test-only views of a draw list: a line-per-item text for golden files,
// and an SVG picture (fills by class colour, lines by class, labels as
// boxes) to look at a fixture by eye. Tests write the pictures only when
// PLYFOLD_DRAW_SVG_DIR names a folder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"

namespace plyfold::plan::draw::test {

inline std::string point_text(geom::PlanPoint p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

// One line per item: its kind, class and shade (or a label's subject,
// style and ink), then its points.
inline std::string draw_list_text(const DrawList& items) {
  std::ostringstream out;
  for (const PlanDrawItem& item : items) {
    // The last branch has no type test, so a kind added to the variant lands in it and fails to
    // compile unless it has a label's members.
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, GridItem>) {
            out << "grid " << it.step;
          } else if constexpr (std::is_same_v<T, FillItem>) {
            // The int{} widening matters: a byte streams as a character, so class 20 would print a
            // control character instead of the digits.
            out << "fill " << int{it.draw_class} << ' ' << int{it.shade};
            for (const geom::PlanPoint& p : it.points) out << ' ' << point_text(p);
          } else if constexpr (std::is_same_v<T, LineItem>) {
            out << "line " << int{it.draw_class} << ' ' << int{it.shade} << ' ' << point_text(it.a)
                << ' ' << point_text(it.b);
          } else if constexpr (std::is_same_v<T, RingItem>) {
            out << "ring " << point_text(it.centre) << ' ' << it.radius;
          } else {
            // The subject's payload is left out, so two labels that differ in it alone give the
            // same line.
            out << "label " << int{it.subject.code} << ' ' << int{it.style} << ' ' << int{it.ink}
                << ' ' << point_text(it.centre) << ' ' << it.half_width << ',' << it.half_height
                << " \"" << it.text << '"';
          }
        },
        item);
    // The last item gets its newline too, so a golden file must end with one; an empty list gives
    // an empty text.
    out << '\n';
  }
  return out.str();
}

// A class with no case here, 0 among them, takes the default colour, so a new class still shows.
inline std::string_view svg_fill_colour(std::uint8_t draw_class) {
  switch (draw_class) {
    case 1:
      return "#f3e3c3";
    case 2:
      return "#e6e6e6";
    case 3:
      return "#dcc7a1";
    case 4:
      return "#7a7a7a";
    case 20:
      return "#fff3a0";
    case 21:
      return "#ffffff";
    case 22:
      return "#c9b8e8";
    default:
      return "#bcd6f0";
  }
}

// Kept apart from the fill table because one number can be coloured differently as a line: class 1
// has its own colour in each, and class 0 has a case here but not there.
inline std::string_view svg_line_colour(std::uint8_t draw_class) {
  switch (draw_class) {
    case 0:
    case 1:
      return "#c04000";
    case 3:
      return "#000000";
    case 4:
      return "#303030";
    case 5:
      return "#909090";
    case 12:
      return "#a07840";
    case 14:
    case 15:
    case 16:
      return "#2060c0";
    case 20:
      return "#008060";
    default:
      return "#606060";
  }
}

// The list as an SVG picture, y growing upward as on the plan.
inline std::string draw_list_svg(const DrawList& items) {
  const std::optional<geom::PlanBox> box = drawing_bounds(items);
  // Without bounds the 1 by 1 box stands in, so the picture is 1 + 2 × 64 = 129 units each way and
  // the viewBox is not empty.
  const geom::PlanBox b = box.value_or(geom::PlanBox{0, 0, 1, 1});
  const std::int64_t margin = 64;
  const std::int64_t width = b.max_x - b.min_x + 2 * margin;
  const std::int64_t height = b.max_y - b.min_y + 2 * margin;
  const auto x = [&](std::int64_t v) { return v - b.min_x + margin; };
  // SVG's y grows downward, so the plan's top edge has to land at the margin: with y from 0 to 50,
  // 50 maps to 64 and 0 to 114, in a height of 178.
  const auto y = [&](std::int64_t v) { return b.max_y - v + margin; };
  std::ostringstream out;
  // The cap of 2000 limits the displayed width alone; the viewBox keeps plan units, so a wide plan
  // is scaled down and not cut off.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << std::min<std::int64_t>(width, 2000)
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (const PlanDrawItem& item : items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          // A grid item matches none of these branches and draws nothing.
          if constexpr (std::is_same_v<T, FillItem>) {
            out << "<polygon fill=\"" << svg_fill_colour(it.draw_class)
                << "\" fill-opacity=\"0.8\" points=\"";
            for (const geom::PlanPoint& p : it.points) out << x(p.x) << ',' << y(p.y) << ' ';
            out << "\"/>\n";
          } else if constexpr (std::is_same_v<T, LineItem>) {
            out << "<line stroke=\"" << svg_line_colour(it.draw_class) << "\" stroke-width=\""
                << (it.draw_class == 3 ? 4 : 2) << "\" x1=\"" << x(it.a.x) << "\" y1=\""
                << y(it.a.y) << "\" x2=\"" << x(it.b.x) << "\" y2=\"" << y(it.b.y) << "\"/>\n";
          } else if constexpr (std::is_same_v<T, RingItem>) {
            out << "<circle fill=\"none\" stroke=\"#404040\" cx=\"" << x(it.centre.x) << "\" cy=\""
                << y(it.centre.y) << "\" r=\"" << it.radius << "\"/>\n";
          } else if constexpr (std::is_same_v<T, LabelItem>) {
            // A rect is placed by its top left corner, which on the plan is the centre less the
            // half width and plus the half height. With min_x 0 and max_y 50, a label at 50,20
            // with half sizes 10 and 4 starts at 104,90 and is 20 by 8.
            out << "<rect fill=\"none\" stroke=\"#d00000\" x=\"" << x(it.centre.x - it.half_width)
                << "\" y=\"" << y(it.centre.y + it.half_height) << "\" width=\""
                << 2 * it.half_width << "\" height=\"" << 2 * it.half_height << "\"/>\n";
          }
        },
        item);
  }
  out << "</svg>\n";
  return out.str();
}

// Writes <name>.svg and <name>.txt into PLYFOLD_DRAW_SVG_DIR when it is set.
inline void write_draw_list_views(std::string_view name, const DrawList& items) {
  const char* dir = std::getenv("PLYFOLD_DRAW_SVG_DIR");
  // The null test must come first, since an unset variable gives no string to look into.
  if (dir == nullptr || *dir == '\0') return;
  const std::filesystem::path base = std::filesystem::path(dir) / std::string(name);
  // The ending is added to the string, so a dot within the name stays. The folder is not created
  // here.
  std::ofstream(base.string() + ".svg") << draw_list_svg(items);
  std::ofstream(base.string() + ".txt") << draw_list_text(items);
}

// The golden text of a draw list, kept in tests/data/plan_draw/<name>.txt.
inline std::string golden_text(std::string_view name) {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/plan_draw/" + std::string(name) + ".txt");
  std::ostringstream text;
  // A file that can't be opened gives an empty text here, not an error.
  text << in.rdbuf();
  return text.str();
}

}  // namespace plyfold::plan::draw::test
