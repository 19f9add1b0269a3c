/*
 * Checks the two-column grid of choices: how labels are split into rows, where the segments land,
 * and what a click leaves in the slot. The fixture draws its items into a panel of a set width and
 * finds each segment again by its accessible label. The slot lives in the fixture and isn't
 * cleared between frames, so a pick is still there after the click's last frame.
 */
#include "app/ui/widgets/choice_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// Each value is the label's index, so a picked of 1 marks the second item, and an index outside
// the list marks none.
std::vector<ChoiceItem<int>> items_of(std::vector<std::string> labels, int picked) {
  std::vector<ChoiceItem<int>> out;
  for (std::size_t i = 0; i < labels.size(); ++i)
    out.push_back({labels[i], static_cast<int>(i), static_cast<int>(i) == picked, "help"});
  return out;
}

class Grid : public ::testing::Test {
 protected:
  void frame() {
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("panel", {width, 600}, false, ImGuiWindowFlags_NoScrollbar);
      // ImGui reads the window padding when a window begins, so this leaves the panel already
      // begun as it is and only reaches windows begun inside the grid.
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      choice_grid<int>(ctx, ui.look, ui.colors(), id("grid"), items, "Subfloor", slot);
      ImGui::PopStyleVar();
      ImGui::EndChild();
    });
  }
  void click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  // A missing segment fails the test and gives an empty rect, so the caller goes on without a null
  // pointer.
  Rect button(std::string_view label) {
    const AccessNode* n = ui.ctx.find_node(AccessRole::segment, "Subfloor: " + std::string(label));
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : Rect{};
  }
  test::UiHarness ui;
  float width = 300;
  std::vector<ChoiceItem<int>> items;
  std::optional<int> slot;
};

TEST_F(Grid, RowsForTheWidth) {
  const std::vector<std::string> short_labels{"Not known",    "Concrete",      "Plywood", "OSB",
                                              "Plank boards", "Particleboard", "Other"};
  ui.frame([&](FrameContext&) {
    const auto rows = make_choice_rows(ui.look, short_labels, 300);
    ASSERT_EQ(rows.size(), 4u);
    // A row holds its first index, its count and the column width: (300 - 6) / 2 = 147. Seven
    // labels make three pairs and a last row that starts at index 6 with one.
    EXPECT_EQ(rows[0], (ChoiceRow{0, 2, 147}));
    EXPECT_EQ(rows[3], (ChoiceRow{6, 1, 147}));
    // One label too long for half of a narrow panel: every choice alone.
    std::vector<std::string> with_long = short_labels;
    with_long.push_back("Existing floor stays");
    const auto narrow = make_choice_rows(ui.look, with_long, 200);
    ASSERT_EQ(narrow.size(), with_long.size());
    for (const ChoiceRow& r : narrow) {
      EXPECT_EQ(r.count, 1u);
      EXPECT_EQ(r.column, 200);
    }
  });
}

TEST_F(Grid, TwoColumnsSixApartAndOnlyThePickedIsOutlined) {
  items = items_of({"Concrete", "Plywood", "OSB"}, 1);
  frame();
  const Rect concrete = button("Concrete");
  const Rect plywood = button("Plywood");
  EXPECT_FLOAT_EQ(concrete.width(), 147);
  EXPECT_FLOAT_EQ(plywood.left - concrete.right, 6);
  EXPECT_FLOAT_EQ(concrete.height(), 28);
  EXPECT_GE(button("OSB").top - concrete.bottom, 4);
  const auto accent = test::vertices_of_color(im_color(ui.colors().accent));
  ASSERT_TRUE(accent);
  // The accent bounds span all vertices of that colour, so bounds within a point of Plywood's
  // sides rule out an outline on Concrete to its left.
  EXPECT_GE(accent->left, plywood.left - 1);
  EXPECT_LE(accent->right, plywood.right + 1);
  EXPECT_TRUE(ui.ctx.find_node(AccessRole::segment, "Subfloor: Plywood")->state.selected);
  EXPECT_FALSE(ui.ctx.find_node(AccessRole::segment, "Subfloor: Concrete")->state.selected);
}

TEST_F(Grid, OnlyAnotherChoiceIsAPick) {
  items = items_of({"Concrete", "Plywood"}, 0);
  frame();
  click(button("Concrete"));
  EXPECT_FALSE(slot);
  click(button("Plywood"));
  EXPECT_EQ(slot, 1);
}

}  // namespace
}  // namespace plyfold::app::ui
