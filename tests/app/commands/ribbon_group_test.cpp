/*
 * Draws ribbon groups through a test harness and checks what each frame leaves behind: the command
 * given, the access nodes logged, the cursor's position and the vertices painted. Tests that need
 * a position draw once, read a button's rectangle from that frame's log, then click or hover
 * there. The Ribbon fixture keeps only the latest log, so a node pointer has to be read before the
 * next draw or click replaces it. The icon tests go round the fixture's drawing and measure what
 * paint_icon adds to the window's draw list.
 */
#include "app/commands/ribbon_group.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

constexpr ui::Rect band{0, 40, 1500, 130};

// Holds the harness for a whole test, because an open drop list and a hover delay both carry over
// from one frame to the next. A second Ribbon would start with neither.
struct Ribbon {
  ui::test::UiHarness ui;
  RibbonLook look() const { return ribbon_look(ui.look, ui.theme(), ui.colors()); }
  // One frame drawing the group at the band's left; the command it gave.
  std::optional<Command> draw(const RibbonGroup& group) {
    std::optional<Command> chosen;
    ui.frame([&](ui::FrameContext& ctx) {
      // The group is laid out from the cursor, so the cursor goes to the band's corner first;
      // otherwise the buttons would start wherever the window left it.
      ImGui::SetCursorScreenPos({band.left, band.top});
      chosen = ribbon_group(ctx, look(), group, band);
      // The group leaves the cursor past its own right side, so this x also tells how much width
      // it took.
      end_x = ImGui::GetCursorScreenPos().x;
      nodes = ctx.log;
    });
    return chosen;
  }
  // If the harness runs the callback more than once, the last run decides both the command
  // returned and the log kept. end_x is not touched here and still belongs to the last draw().
  std::optional<Command> click(const RibbonGroup& group, float x, float y) {
    std::optional<Command> chosen;
    ui.click(x, y, [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({band.left, band.top});
      chosen = ribbon_group(ctx, look(), group, band);
      nodes = ctx.log;
    });
    return chosen;
  }
  // Gives the first node with exactly this label, or null when none was logged. The pointer aims
  // into nodes and must not be kept across a draw or click.
  const ui::AccessNode* node(std::string_view label) const {
    for (const ui::AccessNode& n : nodes) {
      if (n.label == label) return &n;
    }
    return nullptr;
  }
  float end_x = 0;
  ui::AccessLog nodes;
};

// The payload works as a tag: a click that gives SetTool with payload 2 can only have come from
// the button made with 2. The caption is also the label to look for in the log, as no id_text is
// set.
RibbonButton small_button(std::string caption, std::uint8_t payload) {
  RibbonButton b = make_ribbon_button(caption, {}, Command{CommandCode::SetTool, payload, 0}, "");
  b.small = true;
  return b;
}

TEST(RibbonGroup, WidthsAndColumns) {
  Ribbon r;
  const RibbonLook look = r.look();
  RibbonButton narrow = make_ribbon_button("A", {}, {}, "");
  EXPECT_EQ(ribbon_button_width(look, narrow), 54);
  // One drop entry is enough to widen the same button by 14, from 54 to 68.
  narrow.drop_entries = {{"x", {}, ""}};
  EXPECT_EQ(ribbon_button_width(look, narrow), 68);

  // Eight small buttons fill columns of three, three and two: B0 to B2, B3 to B5, then B6 and B7.
  RibbonGroup eight{"Eight", {}};
  for (std::uint8_t i = 0; i < 8; ++i) {
    eight.buttons.push_back(small_button("B" + std::to_string(i), i));
  }
  r.draw(eight);
  const float top = band.top + 6;
  std::vector<float> lefts;
  for (std::uint8_t i = 0; i < 8; ++i) {
    const ui::AccessNode* n = r.node("B" + std::to_string(i));
    // The index is streamed as an int because a std::uint8_t would print as a character.
    ASSERT_TRUE(n) << int(i);
    // The row is i % 3, so B5 stands in row 2 with its top at 40 + 6 + 1 + 19 * 2 = 85.
    EXPECT_FLOAT_EQ(n->rect.top, top + 1 + 19.0f * static_cast<float>(i % 3)) << int(i);
    lefts.push_back(n->rect.left);
  }
  EXPECT_EQ(lefts[0], lefts[2]);
  EXPECT_LT(lefts[2], lefts[3]);
  EXPECT_EQ(lefts[3], lefts[5]);
  EXPECT_LT(lefts[5], lefts[6]);
  EXPECT_EQ(lefts[6], lefts[7]);

  // A large button ends the column of small ones. S2 therefore doesn't go under S1 but opens a new
  // column right of Large, back at the top row.
  RibbonGroup mixed{
      "Mixed",
      {small_button("S1", 1), make_ribbon_button("Large", {}, {}, ""), small_button("S2", 2)}};
  r.draw(mixed);
  const ui::AccessNode* s1 = r.node("S1");
  const ui::AccessNode* large = r.node("Large");
  const ui::AccessNode* s2 = r.node("S2");
  ASSERT_TRUE(s1 && large && s2);
  EXPECT_LT(s1->rect.right, large->rect.left);
  EXPECT_LT(large->rect.right, s2->rect.left);
  EXPECT_FLOAT_EQ(large->rect.height(), 58);
  EXPECT_FLOAT_EQ(s2->rect.top, top + 1);

  // A group with no buttons still takes 14 of width.
  r.draw(RibbonGroup{"Empty", {}});
  EXPECT_FLOAT_EQ(r.end_x, band.left + 14);
}

TEST(RibbonGroup, ClicksRefusalsAndTheDropList) {
  Ribbon r;
  RibbonGroup column{"Column",
                     {small_button("One", 1), small_button("Two", 2), small_button("Three", 3)}};
  r.draw(column);
  const ui::AccessNode* two = r.node("Two");
  ASSERT_TRUE(two);
  // The centre is worked out now, since the click below replaces the log that two points into.
  const float x = (two->rect.left + two->rect.right) / 2;
  const float y = (two->rect.top + two->rect.bottom) / 2;
  EXPECT_EQ(r.click(column, x, y), (Command{CommandCode::SetTool, 2, 0}));

  column.buttons[1].refusal = "Not now.";
  EXPECT_EQ(r.click(column, x, y), std::nullopt);
  // A refused button must stay in the log, marked disabled, instead of dropping out of it.
  ASSERT_TRUE(r.node("Two"));
  EXPECT_TRUE(r.node("Two")->state.disabled);

  RibbonButton align = small_button("Align", 0);
  align.command = command_with(CommandCode::AlignRooms, Side::none);
  align.drop_entries = {{"Align left", command_with(CommandCode::AlignRooms, Side::left), "L"},
                        {"Align top", command_with(CommandCode::AlignRooms, Side::top), "T"}};
  const RibbonGroup edit{"Edit", {align}};
  r.draw(edit);
  ASSERT_TRUE(r.node("Align"));
  const ui::Rect button = r.node("Align")->rect;
  // Opening the list gives no command, not even the button's own AlignRooms with Side::none.
  EXPECT_EQ(r.click(edit, button.left + 10, button.top + 9), std::nullopt);
  // The list's rows stand under the button, each control-h-sm tall and
  // at least 200 wide.
  r.draw(edit);
  const ui::AccessNode* top_row = r.node("Align top");
  ASSERT_TRUE(top_row);
  EXPECT_FLOAT_EQ(top_row->rect.height(), r.ui.theme().length(ui::LengthName::control_h_sm));
  EXPECT_GE(top_row->rect.width(), 200);
  // Rows stand in the order of drop_entries with no gap: the first one's bottom is the second
  // one's top.
  EXPECT_FLOAT_EQ(r.node("Align left")->rect.bottom, top_row->rect.top);
  EXPECT_EQ(r.click(edit, top_row->rect.left + 30, (top_row->rect.top + top_row->rect.bottom) / 2),
            command_with(CommandCode::AlignRooms, Side::top));
  r.draw(edit);
  EXPECT_FALSE(r.node("Align top")) << "the list shuts once a row is chosen";
}

TEST(RibbonGroup, ARefusedButtonExplainsItselfAfterTheDelay) {
  Ribbon r;
  RibbonButton seams = small_button("Seams", 1);
  seams.refusal = "This job has no carpet.";
  const RibbonGroup group{"Show", {seams}};
  r.draw(group);
  ASSERT_TRUE(r.node("Seams"));
  const ui::Rect rect = r.node("Seams")->rect;
  r.ui.move_to((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  // Draws one frame and tells whether the refusal is in it as a tooltip. It can't go through
  // draw(), because find_node has to be asked while the frame's context is alive.
  const auto tip_shown = [&] {
    bool shown = false;
    r.ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({band.left, band.top});
      ribbon_group(ctx, r.look(), group, band);
      shown = ctx.find_node(ui::AccessRole::tooltip, "This job has no carpet.") != nullptr;
      r.nodes = ctx.log;
    });
    return shown;
  };
  EXPECT_FALSE(tip_shown());
  bool shown = false;
  // Stops at the first frame with the tip and gives up after 40, so a tip that never comes fails
  // the next check instead of looping for ever.
  for (int i = 0; i < 40 && !shown; ++i) shown = tip_shown();
  EXPECT_TRUE(shown);
  ASSERT_TRUE(r.node("Seams"));
  EXPECT_FALSE(r.node("Seams")->state.focused);
  EXPECT_EQ(r.click(group, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2),
            std::nullopt);
  EXPECT_FALSE(r.node("Seams")->state.focused);
}

// A small button's help under its own row lay over the buttons under it
// ("Add stairs: ..." over Merge and Cut out); it goes under the ribbon.
TEST(RibbonGroup, AButtonsHelpShowsUnderTheRibbonClearOfTheOtherButtons) {
  Ribbon r;
  RibbonButton stairs = small_button("Stairs", 9);
  stairs.tooltip = "Add stairs: click where they go (S)";
  RibbonButton merge = small_button("Merge", 1);
  merge.tooltip = "Join the rooms picked into one room";
  RibbonButton cut = small_button("Cut out", 2);
  cut.tooltip = "Cut the picked room out of the room under it";
  RibbonButton box = make_ribbon_button("Box", {}, {}, "Draw a room as a box");
  // Three small buttons stacked in a column with a large one beside them: the help has to clear
  // both the rows under the mouse and the neighbouring column.
  const RibbonGroup group{"Rooms", {stairs, merge, cut, box}};
  r.draw(group);
  for (const char* caption : {"Stairs", "Merge", "Cut out", "Box"}) {
    SCOPED_TRACE(caption);
    ASSERT_TRUE(r.node(caption));
    // Copied, not referred to, as the draws below replace the log.
    const ui::Rect rect = r.node(caption)->rect;
    r.ui.move_to((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    std::optional<ui::Rect> tip;
    for (int i = 0; i < 40 && !tip; ++i) {
      r.draw(group);
      for (const ui::AccessNode& n : r.nodes) {
        if (n.role == ui::AccessRole::tooltip) tip = n.rect;
      }
    }
    ASSERT_TRUE(tip.has_value()) << "no help";
    EXPECT_GE(tip->top, band.bottom) << "the help lies over the ribbon";
    for (const char* other : {"Stairs", "Merge", "Cut out", "Box"}) {
      const ui::Rect o = r.node(other)->rect;
      // Two rectangles meet when each starts before the other ends, on both axes. Edges that only
      // touch do not count.
      const bool meets =
          tip->left < o.right && o.left < tip->right && tip->top < o.bottom && o.top < tip->bottom;
      EXPECT_FALSE(meets) << "the help covers " << other;
    }
  }
}

TEST(RibbonGroup, ATickBoxSwitchesItsChoiceUnlessRefused) {
  Ribbon r;
  RibbonButton sheet = small_button("Measure sheet as the last page", 0);
  // With id_text set the log carries this text as the label, so the lookups below use it and not
  // the caption.
  sheet.id_text = "Print the measure sheet as the last page";
  sheet.command = command_with(CommandCode::SetSheetAsLastPage, OnOff::on);
  sheet.tick_box = sheet.toggle = true;
  const RibbonGroup group{"What prints", {small_button("All pages", 1), sheet}};
  r.draw(group);
  const ui::AccessNode* box = r.node("Print the measure sheet as the last page");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->role, ui::AccessRole::check_box);
  EXPECT_FALSE(box->state.checked);
  const float top = band.top + 6;
  // Second in its column: 40 + 6 + 1 + 19 = 66.
  EXPECT_FLOAT_EQ(box->rect.top, top + 1 + 19);
  EXPECT_FLOAT_EQ(box->rect.height(), 20);
  EXPECT_FLOAT_EQ(box->rect.left, r.node("All pages")->rect.left + 4);
  const float x = box->rect.left + 10;
  const float y = (box->rect.top + box->rect.bottom) / 2;
  EXPECT_EQ(r.click(group, x, y), command_with(CommandCode::SetSheetAsLastPage, OnOff::on));

  RibbonGroup refused = group;
  refused.buttons[1].refusal = "The sheet's picture can't be read.";
  EXPECT_EQ(r.click(refused, x, y), std::nullopt);
  ASSERT_TRUE(r.node("Print the measure sheet as the last page"));
  EXPECT_TRUE(r.node("Print the measure sheet as the last page")->state.disabled);
}

// Looks for one exact colour, alpha included, in the vertices of the last rendered frame; a faded
// accent is no match. ImGui's draw data is valid only after rendering, so call this after draw()
// and not inside a frame.
bool has_vertex_colour(ImU32 colour) {
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    for (const ImDrawVert& v : list->VtxBuffer) {
      if (v.col == colour) return true;
    }
  }
  return false;
}

TEST(RibbonGroup, LitButtonsAndTheAccessLog) {
  Ribbon r;
  RibbonButton tool =
      make_ribbon_button("By wall", {}, command_with(CommandCode::SetTool, PlanTool::by_wall),
                         "Draw a room wall by wall");
  tool.id_text = "By wall tool";
  tool.lit = true;
  r.draw(RibbonGroup{"Rooms", {tool}});
  const ImU32 accent = ui::im_color(r.ui.colors().accent);
  EXPECT_TRUE(has_vertex_colour(accent));
  const ui::AccessNode* node = r.node("By wall tool");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->role, ui::AccessRole::segment);
  EXPECT_TRUE(node->state.selected);
  tool.refusal = "Not open.";
  r.draw(RibbonGroup{"Rooms", {tool}});
  // lit is still true here: the refusal alone has to take the accent away.
  EXPECT_FALSE(has_vertex_colour(accent));
}

TEST(RibbonGroup, PaintIconScalesPointsNotStrokes) {
  Ribbon r;
  const RibbonIcon line{{IconStroke{{{0, 20}, {20, 20}}, false}}};
  r.ui.frame([&](ui::FrameContext&) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // Vertices before this index belong to whatever the window painted earlier and must stay out
    // of the measurement.
    const int before = painter.VtxBuffer.Size;
    paint_icon(painter, line, {100, 200}, 0.8f, IM_COL32(0, 0, 0, 255));
    float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
    for (int i = before; i < painter.VtxBuffer.Size; ++i) {
      const ImVec2 p = painter.VtxBuffer[i].pos;
      min_x = std::min(min_x, p.x);
      max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y);
      max_y = std::max(max_y, p.y);
    }
    // The line's 20 units shrink with the scale: 100 + 20 * 0.8 = 116 across, and 200 + 20 * 0.8 =
    // 216 down.
    EXPECT_NEAR(max_x, 116, 1.0);
    EXPECT_NEAR(min_x, 100, 1.0);
    EXPECT_NEAR((min_y + max_y) / 2, 216, 0.01);
    EXPECT_NEAR(max_y - min_y, 1.5, 1.01);  // anti-aliasing fringes widen it by up to one point
  });
}

TEST(RibbonGroup, PaintIconKeepsATwoPointListMarkedClosedClosed) {
  // Closed, the two points are an outline there and back: two strokes'
  // worth of triangles, where the open list of the same points is one.
  Ribbon r;
  const auto indices_for = [&](bool closed) {
    const RibbonIcon icon{{IconStroke{{{0, 0}, {20, 0}}, closed}}};
    int drawn = 0;
    r.ui.frame([&](ui::FrameContext&) {
      ImDrawList& painter = *ImGui::GetWindowDrawList();
      const int before = painter.IdxBuffer.Size;
      paint_icon(painter, icon, {100, 200}, 1, IM_COL32(0, 0, 0, 255));
      drawn = painter.IdxBuffer.Size - before;
    });
    return drawn;
  };
  const int open = indices_for(false);
  // Guards the doubling below, which would also hold if nothing were painted, as 0 equals 2 * 0.
  ASSERT_GT(open, 0);
  EXPECT_EQ(indices_for(true), 2 * open);
}

}  // namespace
}  // namespace plyfold::app::commands
