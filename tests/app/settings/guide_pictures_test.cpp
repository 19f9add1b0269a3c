// The guide's pictures painted headless and read back from the draw lists,
// with anti-aliasing off so that every shape's vertices lie on its edges.
#include "app/settings/guide_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::settings {
namespace {

using ui::test::vertices_of_color_in;

// Paints the guide's pictures into a bare ImGui window and checks them by the vertices and the
// logged nodes of that frame. paint() runs one frame with whatever it is given to draw, and
// picture() uses it to paint one step into the fixed area. After that, colours() and shapes_of()
// read ImGui's draw data while texts() and text() read the harness's log, so a test must take what
// it needs before it paints again. Expected places are written as distances from the area's edges.
constexpr float x0 = 100, y0 = 80;
constexpr ui::Rect area{x0, y0, x0 + 560, y0 + 200};
// The area runs from 100 to 660 across and from 80 to 280 down, which puts the centre line c at
// 380. Several functions below have a c of their own that hides this one.
constexpr float x1 = area.right, y1 = area.bottom, c = (x0 + x1) / 2;

// Packs a theme colour the way vertices store theirs, so the two can be compared with ==.
ImU32 col(ui::Color c) { return ui::im_color(c); }

class Pictures : public ::testing::Test {
 protected:
  Pictures() { ui.own_window = false; }

  // One frame holding nothing but what `paint` draws, in a window with no
  // background of its own.
  void paint(const std::function<void(const MockPainter&)>& draw,
             std::function<void(ui::ThemeColors&)> change = {}) {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetNextWindowPos({0, 0});
      // Larger than the area on the right and below, so the window's own clip can't cut a picture
      // short.
      ImGui::SetNextWindowSize({1500, 920});
      ImGui::Begin("picture", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                       ImGuiWindowFlags_NoSavedSettings);
      // Has to come after Begin, which sets the list's flags anew each frame. With anti-aliasing
      // on, shapes get extra vertices just off their edges, and the exact comparisons of boxes and
      // colours would fail.
      ImGui::GetWindowDrawList()->Flags &=
          ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
            ImDrawListFlags_AntiAliasedFill);
      // A copy, so that a test's change lasts for this one painting and ui.colors() still gives
      // the unchanged set to compare with.
      ui::ThemeColors colors = ui.colors();
      if (change) change(colors);
      const MockPainter painter{*ImGui::GetWindowDrawList(), ctx, ui.look, ui.theme(), colors};
      draw(painter);
      ImGui::End();
    });
  }
  void picture(std::size_t step, std::function<void(ui::ThemeColors&)> change = {}) {
    paint([&](const MockPainter& p) { guide_picture(p, step, area); }, std::move(change));
  }

  // Every vertex colour of the last frame.
  static std::set<ImU32> colours() {
    std::set<ImU32> out;
    const ImDrawData* data = ImGui::GetDrawData();
    // Goes through every list of the frame and not just the picture's, so a stray background or
    // border would turn up among the colours. That is why the window is opened without either.
    for (int i = 0; i < data->CmdListsCount; ++i) {
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) out.insert(v.col);
    }
    return out;
  }
  // The texts drawn, as their image nodes.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      // Leaves out the node of the picture as a whole. The rest stay in the order they were
      // logged, so comparing two results compares the order as well.
      if (n.role == ui::AccessRole::image && n.label != "guide picture") out.push_back(n.label);
    }
    return out;
  }
  const ui::AccessNode* text(std::string_view label) const {
    return ui.ctx.find_node(ui::AccessRole::image, label);
  }

  // The boxes of the shapes of that colour inside the rectangle: each shape
  // is a run of vertices of one colour in its list.
  static std::vector<ui::Rect> shapes_of(ImU32 colour, const ui::Rect& within) {
    std::vector<ui::Rect> out;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
      // Starts afresh for each list, so a run never joins the end of one list to the start of the
      // next.
      bool in_run = false;
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
        // Points on the rectangle's edge count as inside. A vertex of another colour or outside
        // the rectangle ends the run, so two shapes of one colour with nothing between them would
        // come back as a single box.
        const bool inside = v.col == colour && v.pos.x >= within.left && v.pos.x <= within.right &&
                            v.pos.y >= within.top && v.pos.y <= within.bottom;
        if (!inside) {
          in_run = false;
          continue;
        }
        // A new shape starts as a box of no size at its first vertex and grows with each vertex
        // after it.
        if (!in_run) out.push_back({v.pos.x, v.pos.y, v.pos.x, v.pos.y});
        in_run = true;
        // Taken after the push_back, which can move the vector's elements.
        ui::Rect& box = out.back();
        box = {std::min(box.left, v.pos.x), std::min(box.top, v.pos.y),
               std::max(box.right, v.pos.x), std::max(box.bottom, v.pos.y)};
      }
    }
    return out;
  }

  ui::test::UiHarness ui;
};

std::vector<ImU32> set_colours(const ui::ThemeColors& set, const ui::Theme& theme) {
  std::vector<ImU32> out;
  for (const ui::ColorField& f : ui::theme_color_fields) out.push_back(col(set.*(f.field)));
  // Colours the pictures use that are worked out from the set, with laid_room_fill named beside
  // them. A colour listed twice does no harm, as the list is only searched.
  for (const ui::Color c : {set.laid_room_fill, ui::scaled(set.this_one, 0.55f),
                            ui::contrast_ink_for(theme, set.laid_room_fill)}) {
    out.push_back(col(c));
  }
  return out;
}

// Fixed colours that are the same in both themes and so are allowed beside the theme's own. The
// dark theme's test expects the first two on the steps with pages and on no others.
const std::vector<ImU32> paper = {
    col(ui::opaque(0xFF, 0xFF, 0xFF)), col(ui::opaque(0xD3, 0xDA, 0xE2)),
    col(ui::opaque(0x24, 0x28, 0x2C)), col(ui::opaque(0xC6, 0xCB, 0xD0)),
    col(ui::opaque(0xEC, 0xE5, 0xD8)), col(ui::opaque(0x2F, 0x64, 0xB5))};

bool listed_in(const std::vector<ImU32>& list, ImU32 c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

TEST_F(Pictures, InTheDarkThemeEveryStepTakesTheDarkColoursButThePagesStayWhite) {
  ui.dark = true;
  const std::vector<ImU32> dark = set_colours(ui.theme().dark, ui.theme());
  const std::vector<ImU32> light = set_colours(ui.theme().light, ui.theme());
  for (std::size_t step = 0; step < 9; ++step) {
    picture(step);
    const std::set<ImU32> used = colours();
    for (const ImU32 c : used) {
      EXPECT_TRUE(listed_in(dark, c) || listed_in(paper, c))
          << "step " << step << ": colour " << std::hex << c;
      // Names the likeliest cause when the check above fails: a colour taken from the light set.
      // One that both sets share isn't held against the picture.
      EXPECT_FALSE(listed_in(light, c) && !listed_in(dark, c) && !listed_in(paper, c))
          << "step " << step;
    }
    const auto plan = vertices_of_color_in(col(ui.theme().dark.plan), area);
    ASSERT_TRUE(plan) << step;
    // The box round all vertices of the plan colour has to equal the area exactly, which only
    // works with anti-aliasing off.
    EXPECT_EQ(*plan, area) << "the paper fills the picture, step " << step;
    EXPECT_TRUE(used.contains(col(ui.theme().dark.plan_grid))) << step;
    EXPECT_TRUE(used.contains(col(ui.theme().dark.plan_grid_5))) << step;
    // Counted from 0, so these are the first and the last step. The checks below work both ways:
    // page colours must be there on these two and must be missing on the other seven.
    const bool pages = step == 0 || step == 8;
    EXPECT_EQ(used.contains(col(ui::opaque(0xFF, 0xFF, 0xFF))), pages) << step;
    EXPECT_EQ(used.contains(col(ui::opaque(0xD3, 0xDA, 0xE2))), pages) << step;
  }
  // If both themes had the same plan colour, finding the dark one above would prove nothing.
  ASSERT_NE(ui.theme().dark.plan, ui.theme().light.plan);
}

TEST_F(Pictures, TheButtonsAndPanelsFollowTheTheme) {
  for (const bool dark : {false, true}) {
    ui.dark = dark;
    const ui::ThemeColors& set = ui.colors();
    picture(5);  // the Properties panel, the plain buttons, the swatch
    const std::set<ImU32> used = colours();
    for (const ui::Color c : {set.panel, set.border, set.field_border, set.laid_room_fill,
                              set.room_fill, set.ink, set.muted}) {
      EXPECT_TRUE(used.contains(col(c))) << dark;
    }
    picture(8);  // the accent Print button and the picked tab
    EXPECT_TRUE(colours().contains(col(set.accent))) << dark;
    EXPECT_TRUE(colours().contains(col(set.accent_soft))) << dark;
    EXPECT_TRUE(colours().contains(col(ui::scaled(set.this_one, 0.55f)))) << dark;
  }
}

// The windows of steps 2 and 7 and the pages of steps 1 and 9: what lies
// under each drop edge, as deep as the rule.
struct Dropped {
  // The index from 0, one less than the step number in the comment above: 1 here is step 2.
  std::size_t step;
  ui::Rect rect;
  // Picks the face colour to look for: white for a page, the theme's panel colour for a window.
  bool page;
};
// Each rect is the face alone, without its drop edge. The first one works out to 390 to 638 across
// and 104 to 244 down.
const Dropped dropped[] = {
    {1, {x1 - 270, y0 + 24, x1 - 22, y0 + 164}, false},
    {6, {x0 + 24, y0 + 18, x0 + 324, y0 + 182}, false},
    {0, {x1 - 144, y0 + 20, x1 - 40, y0 + 156}, true},
    {8, {c - 70, y0 + 60, c + 42, y0 + 188}, true},
};

TEST_F(Pictures, TheDropEdgesAreAsDeepAsTheRule) {
  // Two depths, so that an edge of fixed depth would fail one of them.
  for (const std::uint8_t rule : {2, 1}) {
    for (const Dropped& d : dropped) {
      picture(d.step, [&](ui::ThemeColors& set) { set.stroke_rule = rule; });
      // Looks 6 further down than the face, well past the deepest rule of 2, so an edge that is a
      // little too deep is seen and not cut off. For the first window, whose face ends at 244, the
      // edge must end at 246 with rule 2 and at 245 with rule 1.
      const ui::Rect below{d.rect.left, d.rect.top, d.rect.right, d.rect.bottom + 6};
      const auto edge = vertices_of_color_in(col(ui.colors().border), below);
      ASSERT_TRUE(edge) << d.step;
      EXPECT_FLOAT_EQ(edge->bottom, d.rect.bottom + rule) << "step " << d.step;
      const ui::Color face = d.page ? ui::opaque(0xFF, 0xFF, 0xFF) : ui.colors().panel;
      const auto top = vertices_of_color_in(col(face), below);
      ASSERT_TRUE(top) << d.step;
      // The face has to stop at its own bottom, or it would cover the edge below it.
      EXPECT_FLOAT_EQ(top->bottom, d.rect.bottom) << "step " << d.step;
    }
  }
}

TEST_F(Pictures, TheRollStripLeavesOutTheCutsThatDoNotFitLastFirst) {
  // Step 6's strip is 256 px wide; the narrower ones are painted alone.
  struct Case {
    float width;
    std::vector<float> cuts;
  };
  // The tape runs at 6.8 px a foot and each cut gives up 2 px as a gap: 14'0 is 95.2 - 2 = 93.2.
  // Starting 4 in, the cuts end at 97.2, 189 and 243.4, so a strip of 256 holds all three, one of
  // 220 holds two and one of 180 only the first.
  const Case cases[] = {{256, {93.2f, 89.8f, 52.4f}}, {220, {93.2f, 89.8f}}, {180, {93.2f}}};
  for (const Case& k : cases) {
    const ui::Rect strip{x0 + 22, y1 - 62, x0 + 22 + k.width, y1 - 14};
    // The full width goes through the whole picture, which also checks where step 6 puts its
    // strip.
    if (k.width == 256) {
      picture(5);
    } else {
      paint([&](const MockPainter& p) { mock_roll_strip(p, strip); });
    }
    // Only the band the cuts lie in, from 15 under the strip's top to 4 above its bottom, so the
    // same fill elsewhere in the picture isn't counted.
    const auto cuts = shapes_of(col(ui.colors().laid_room_fill),
                                {strip.left, strip.top + 15, strip.right, strip.bottom - 4});
    ASSERT_EQ(cuts.size(), k.cuts.size()) << k.width;
    float left = strip.left + 4;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      EXPECT_NEAR(cuts[i].left, left, 0.01) << k.width << " cut " << i + 1;
      EXPECT_NEAR(cuts[i].width(), k.cuts[i], 0.01) << k.width << " cut " << i + 1;
      EXPECT_NEAR(cuts[i].top, strip.top + 15, 0.01);
      EXPECT_NEAR(cuts[i].bottom, strip.bottom - 4, 0.01);
      left += k.cuts[i] + 2;
    }
    const std::vector<std::string> shown = texts();
    for (const std::string_view label : {"14'0", "13'6", "8'0"}) {
      const bool drawn = std::find(shown.begin(), shown.end(), label) != shown.end();
      // A label goes with its cut: 14'0 is always there, 13'6 needs a second cut and 8'0 a third.
      // A cut left out must not leave its label behind.
      EXPECT_EQ(drawn, (label == "14'0") || (label == "13'6" && k.cuts.size() > 1) ||
                           (label == "8'0" && k.cuts.size() > 2))
          << k.width << " " << label;
    }
  }
}

TEST_F(Pictures, TheTapeLabelsEveryTenthFootFromTheTenth) {
  picture(5);
  const ui::Rect strip{x0 + 22, y1 - 62, x1 - 282, y1 - 14};
  const ui::AccessNode* ten = text("10'");
  ASSERT_NE(ten, nullptr);
  // Ten feet at 6.8 px is 68, measured from the tape's start 4 inside the strip, and the label
  // stands 2 right of its tick: 122 + 4 + 68 + 2 = 196.
  EXPECT_NEAR(ten->rect.left, strip.left + 4 + 68 + 2, 0.01);
  EXPECT_NEAR(ten->rect.bottom, strip.top + 7, 0.01);
  EXPECT_NE(text("20'"), nullptr);
  EXPECT_NE(text("30'"), nullptr);
  EXPECT_EQ(text("0'"), nullptr) << "tick 0 has no label";
  EXPECT_EQ(text("5'"), nullptr);
  // Its tick would fall at 4 + 272 = 276, beyond the strip's 256.
  EXPECT_EQ(text("40'"), nullptr) << "past the strip's end";
}

TEST_F(Pictures, TheDoorAndWindowLabelsAreCentredOnTheirPoints) {
  picture(4);
  for (const auto& [label, x, y] :
       {std::tuple{"Door 3'0", x0 + 265, y0 + 192}, std::tuple{"W 5'0", x0 + 345, y0 + 32}}) {
    const ui::AccessNode* node = text(label);
    ASSERT_NE(node, nullptr) << label;
    // Compares the middle of the box and not its edges, so the check doesn't depend on how wide
    // the font sets the label.
    EXPECT_NEAR((node->rect.left + node->rect.right) / 2, x, 0.01) << label;
    EXPECT_NEAR((node->rect.top + node->rect.bottom) / 2, y, 0.01) << label;
  }
}

TEST_F(Pictures, AnIndexPastTheTableDrawsTheLastStep) {
  picture(8);
  const std::vector<std::string> last = texts();
  // The texts alone would miss a change in the shapes, so the number of vertices is compared as
  // well.
  const int vertices = ui::test::vertex_count();
  EXPECT_NE(std::find(last.begin(), last.end(), "Save as PDF"), last.end());
  // The first index past the nine steps, and one far beyond it.
  for (const std::size_t step : {9u, 200u}) {
    picture(step);
    EXPECT_EQ(texts(), last) << step;
    EXPECT_EQ(ui::test::vertex_count(), vertices) << step;
  }
}

TEST_F(Pictures, NothingIsDrawnOutsideTheArea) {
  for (const bool dark : {false, true}) {
    ui.dark = dark;
    for (std::size_t step = 0; step < 9; ++step) {
      picture(step);
      const ImDrawData* data = ImGui::GetDrawData();
      for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList& list = *data->CmdLists[i];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
          // A command with no elements draws nothing, so its clip doesn't matter.
          if (cmd.ElemCount == 0) continue;
          // ClipRect holds left, top, right and bottom in x, y, z and w, not a width and a height.
          EXPECT_GE(cmd.ClipRect.x, area.left) << step;
          EXPECT_GE(cmd.ClipRect.y, area.top) << step;
          EXPECT_LE(cmd.ClipRect.z, area.right) << step;
          EXPECT_LE(cmd.ClipRect.w, area.bottom) << step;
        }
        // A line's vertices may stand half its width and the toolkit's half
        // pixel past its ends; nothing else may leave the area.
        constexpr float slack = 1.5f;
        // The clip would hide whatever strays over the edge, so the vertices are checked too: the
        // shapes themselves have to fit.
        for (const ImDrawVert& v : list.VtxBuffer) {
          EXPECT_TRUE(v.pos.x >= area.left - slack && v.pos.x <= area.right + slack &&
                      v.pos.y >= area.top - slack && v.pos.y <= area.bottom + slack)
              << "step " << step << " at " << v.pos.x << ", " << v.pos.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace plyfold::app::settings
