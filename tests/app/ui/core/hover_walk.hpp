#pragma once
// Rests the pointer on every widget of a screen in turn and checks the
// hover help each shows: its box stays inside the panel or window it
// belongs to, and covers no letter of another widget's words. The words
// of the widget's own row (its label, its value, its field) may lie
// under it.
// Letters are read from the draw lists of the frame the help shows in.
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui::test {

// What the walk found: the helps it saw, and a line for each fault.
struct HoverWalk {
  int helps = 0;
  std::vector<std::string> faults;
};

// A widget the walk rests on.
inline bool walked_role(AccessRole role) {
  switch (role) {
    case AccessRole::button:
    case AccessRole::check_box:
    case AccessRole::text_field:
    case AccessRole::label:
    case AccessRole::segment:
    case AccessRole::link:
      return true;
    default:
      return false;
  }
}

// A widget's own row: its height grown by that of every widget beside it
// no taller than a row (a field, its label and the hint under the label)
// until nothing more stands across its edges.
inline Rect own_row(const AccessLog& log, const Rect& widget) {
  Rect row = widget;
  for (bool grew = true; grew;) {
    grew = false;
    for (const AccessNode& n : log) {
      const Rect& o = n.rect;
      if (!walked_role(n.role) || o.height() > 64) continue;
      if (o.top < row.bottom - 1 && o.bottom > row.top + 1 &&
          (o.top < row.top || o.bottom > row.bottom)) {
        row.top = std::min(row.top, o.top);
        row.bottom = std::max(row.bottom, o.bottom);
        grew = true;
      }
    }
  }
  return row;
}

// `draw` draws the screen for one frame; `frame_of` gives the box a
// widget's help must keep inside; `walked` picks the widgets to rest on.
inline HoverWalk walk_hover_helps(UiHarness& ui, const std::function<void(FrameContext&)>& draw,
                                  const std::function<Rect(const AccessNode&)>& frame_of,
                                  const std::function<bool(const AccessNode&)>& walked) {
  HoverWalk walk;
  ui.move_to(1, 1);
  for (int i = 0; i < 3; ++i) ui.frame(draw);
  std::vector<AccessNode> targets;
  for (const AccessNode& n : ui.ctx.log) {
    if (walked_role(n.role) && n.rect.width() > 0 && n.rect.height() > 0 && walked(n)) {
      targets.push_back(n);
    }
  }
  for (const AccessNode& target : targets) {
    const Rect at = target.rect;
    ui.move_to((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    std::optional<AccessNode> help;
    for (int i = 0; i < 40; ++i) {
      ui.frame(draw);
      help.reset();
      for (const AccessNode& n : ui.ctx.log) {
        if (n.role == AccessRole::tooltip) help = n;
      }
    }
    if (help) {
      ++walk.helps;
      const Rect box = help->rect;
      const Rect frame = frame_of(target);
      const std::string name = "the help of \"" + target.label + "\" (\"" + help->label + "\")";
      if (box.left < frame.left - 0.5f || box.top < frame.top - 0.5f ||
          box.right > frame.right + 0.5f || box.bottom > frame.bottom + 0.5f) {
        std::ostringstream out;
        out << name << " from (" << box.left << ", " << box.top << ") to (" << box.right << ", "
            << box.bottom << ") leaves its frame (" << frame.left << ", " << frame.top << ") to ("
            << frame.right << ", " << frame.bottom << ")";
        walk.faults.push_back(out.str());
      }
      const Rect row = own_row(ui.ctx.log, at);
      std::vector<std::string> covered;
      for (const DrawnGlyph& g : drawn_glyphs()) {
        if (g.window.starts_with("##Tooltip")) continue;
        const float mid_y = (g.box.top + g.box.bottom) / 2;
        if (mid_y >= row.top && mid_y <= row.bottom) continue;
        const bool under = g.box.left < box.right - 0.5f && box.left + 0.5f < g.box.right &&
                           g.box.top < box.bottom - 0.5f && box.top + 0.5f < g.box.bottom;
        if (!under) continue;
        // Whose words: the smallest widget box round the letter.
        std::string whose = "a letter";
        float smallest = 1e18f;
        const float mid_x = (g.box.left + g.box.right) / 2;
        for (const AccessNode& n : ui.ctx.log) {
          if (n.role == AccessRole::tooltip || !n.rect.contains(mid_x, mid_y)) continue;
          const float area = n.rect.width() * n.rect.height();
          if (area < smallest) {
            smallest = area;
            whose = n.label;
          }
        }
        if (std::find(covered.begin(), covered.end(), whose) == covered.end()) {
          covered.push_back(whose);
        }
      }
      for (const std::string& c : covered) walk.faults.push_back(name + " covers \"" + c + "\"");
    }
    ui.move_to(1, 1);
    for (int i = 0; i < 2; ++i) ui.frame(draw);
  }
  return walk;
}

// The faults, one a line, for a failure's message.
inline std::string fault_lines(const HoverWalk& walk) {
  std::string out;
  for (const std::string& f : walk.faults) out += f + "\n";
  return out;
}

}  // namespace plyfold::app::ui::test
