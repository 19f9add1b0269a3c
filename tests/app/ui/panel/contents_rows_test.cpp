/*
 * Checks the rows that list the plan's layers and rooms, and the small glyph beside each layer.
 * The tables behind the rows are compared directly. The rows are drawn through the harness, where
 * the access log gives their place, label and state, and the vertices of a known colour show what
 * was painted. Rows are mostly drawn in a child window of fixed width, because the width decides
 * where a text is cut.
 */
#include "app/ui/panel/contents_rows.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "rested_hover.hpp"

namespace plyfold::app::ui::panel {
namespace {

// The list order is not the bit order: bits 9 and 10 come before 8, and 7 is last. Descriptions
// are looked up by bit and not by place in the list, so a layer moved in the list keeps its own.
TEST(LayerTable, ListOrder) {
  const auto entries = layer_entries();
  std::vector<int> bits;
  std::vector<std::string_view> names;
  for (const LayerEntry& e : entries) {
    bits.push_back(e.bit);
    names.push_back(e.name);
    EXPECT_EQ(e.description, layer_descriptions[e.bit]);
  }
  EXPECT_EQ(bits, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 10, 8, 7}));
  EXPECT_EQ(names, (std::vector<std::string_view>{"Rooms", "Walls", "Seams", "Doors", "Dimensions",
                                                  "Grid", "Windows and doorwalls", "Furniture",
                                                  "Joists", "Subfloor", "Heights"}));
  EXPECT_EQ(entries.back().description,
            "Shows the height difference at doorways where both floors are known. Off until you "
            "tick it.");
  // The first column starts at 12 and the last ends 12 short of the width: 400 - 12 = 388 and 200
  // - 12 = 188.
  EXPECT_EQ(room_columns(400), (RoomColumns{12, 176, 388}));
  EXPECT_EQ(room_columns(200), (RoomColumns{12, 100, 188}));
}

class ContentsRowsDrawn : public ::testing::Test {
 protected:
  // Draws `body` with the pointer resting at `at`, and gives the hover text that comes up, if
  // there is one.
  template <typename Body>
  std::optional<std::string> hover_text(ImVec2 at, Body&& body) {
    return test::rested_hover_text(ui, at, body);
  }
  test::UiHarness ui;
};

TEST_F(ContentsRowsDrawn, HiddenLayer) {
  Rect row;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    ImGui::BeginChild("contents", {260, 400});
    const bool clicked = layer_switch_row(ctx, ui.look, ui.theme(), ui.colors(), 5, false);
    ImGui::EndChild();
    row = ctx.find_node(AccessRole::check_box, "Grid")->rect;
    EXPECT_FALSE(ctx.find_node(AccessRole::check_box, "Grid")->state.checked);
    return clicked;
  };
  ui.frame(body);
  EXPECT_EQ(row.height(), 28);
  EXPECT_EQ(row.width(), 260);
  // The tick box is 16 square, starts 12 from the left and is centred in the 28 point row: (28 -
  // 16) / 2 = 6 above it.
  const Rect tick{row.left + 12, row.top + 6, row.left + 28, row.top + 22};
  // An empty tick box: its edge in field-border, no accent fill.
  EXPECT_FALSE(test::vertices_of_color_in(im_color(ui.colors().accent), tick));
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().field_border), tick));
  // The name in muted, 76 from the row's left.
  const auto name = test::vertices_of_color_in(im_color(ui.colors().muted),
                                               {row.left + 70, row.top, row.right, row.bottom});
  ASSERT_TRUE(name);
  EXPECT_NEAR(name->left, row.left + 76, 2);
  EXPECT_FALSE(test::vertices_of_color_in(im_color(ui.colors().ink),
                                          {row.left + 70, row.top, row.right, row.bottom}));
  ui.move_to(-100, -100);
  EXPECT_TRUE(ui.click(row, body));
  // Clicks are counted over all the frames the key takes, so a row that answered both the press
  // and the release would give 2.
  int clicks = 0;
  ui.key(Key::space, [&](FrameContext& ctx) {
    if (body(ctx)) ++clicks;
  });
  EXPECT_EQ(clicks, 1);
}

// The counterpart of the hidden layer: the box is filled, its tick is drawn in on_accent, and the
// name is in ink instead of muted.
TEST_F(ContentsRowsDrawn, ShownLayerHasItsTick) {
  Rect row;
  ui.frame([&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    layer_switch_row(ctx, ui.look, ui.theme(), ui.colors(), 0, true);
    row = ctx.find_node(AccessRole::check_box, "Rooms")->rect;
  });
  const Rect tick{row.left + 12, row.top + 6, row.left + 28, row.top + 22};
  // Filled in accent (its smoothed rounded edge keeps the solid colour half
  // a point inside).
  const auto fill = test::vertices_of_color_in(im_color(ui.colors().accent), tick);
  ASSERT_TRUE(fill);
  EXPECT_NEAR(fill->left, tick.left, 0.6);
  EXPECT_NEAR(fill->right, tick.right, 0.6);
  EXPECT_NEAR(fill->top, tick.top, 0.6);
  EXPECT_NEAR(fill->bottom, tick.bottom, 0.6);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().on_accent), tick));
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().ink),
                                         {row.left + 70, row.top, row.right, row.bottom}));
}

TEST_F(ContentsRowsDrawn, ALongNameIsCut) {
  std::string shown;
  Rect row;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    ImGui::BeginChild("narrow", {150, 400});
    layer_switch_row(ctx, ui.look, ui.theme(), ui.colors(), 6, true);
    ImGui::EndChild();
    // Found by role, since the cut label no longer matches the layer's full name.
    for (const AccessNode& n : ctx.log) {
      if (n.role == AccessRole::check_box) {
        shown = n.label;
        row = n.rect;
      }
    }
  };
  ui.frame(body);
  EXPECT_TRUE(shown.ends_with("\xE2\x80\xA6"));
  // Sizes are in bytes, and the ellipsis takes three of them. The full name has 21, so at most 17
  // bytes of it are left.
  EXPECT_LT(shown.size(), std::string_view("Windows and doorwalls").size());
  // With the name cut, the hover starts with the whole name, so it can still be read somewhere.
  EXPECT_EQ(
      hover_text({row.left + 100, row.top + 10}, body),
      hover_help_text(std::string("Windows and doorwalls. ") + std::string(layer_descriptions[6])));
  // Wide enough, the hover is the description alone.
  ui.frame([&](FrameContext& ctx) {
    layer_switch_row(ctx, ui.look, ui.theme(), ui.colors(), 6, true);
    EXPECT_TRUE(ctx.find_node(AccessRole::check_box, "Windows and doorwalls"));
  });
}

TEST_F(ContentsRowsDrawn, SubfloorGlyphIsADiamond) {
  // The centre expected below is the middle of this box: (100 + 130) / 2 = 115 and (100 + 114) / 2
  // = 107.
  const Rect box{100, 100, 130, 114};
  ui.frame(
      [&](FrameContext&) { paint_layer_glyph(ImGui::GetWindowDrawList(), ui.colors(), 8, box); });
  const auto diamond = test::vertices_of_color(im_color(ui.colors().warn_ink));
  ASSERT_TRUE(diamond);
  EXPECT_NEAR((diamond->left + diamond->right) / 2, 115, 0.01);
  EXPECT_NEAR((diamond->top + diamond->bottom) / 2, 107, 0.01);
  // Corners 5.5 from the centre; the 1.6 stroke reaches a little past them.
  EXPECT_GE(diamond->width() / 2, 5.5f);
  EXPECT_LE(diamond->width() / 2, 5.5f + 1.6f);
  EXPECT_FLOAT_EQ(diamond->width(), diamond->height());
}

TEST_F(ContentsRowsDrawn, EveryGlyphStaysInItsBox) {
  const Rect box{100, 100, 130, 114};
  for (std::uint8_t bit = 0; bit < layer_count; ++bit) {
    SCOPED_TRACE(int{bit});
    int before = 0;
    ui.frame([&](FrameContext&) {
      // The window's list may already hold vertices, so only those added after this count are the
      // glyph's.
      before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
      paint_layer_glyph(ImGui::GetWindowDrawList(), ui.colors(), bit, box);
      EXPECT_GT(ImGui::GetWindowDrawList()->VtxBuffer.Size, before);
      for (int i = before; i < ImGui::GetWindowDrawList()->VtxBuffer.Size; ++i) {
        const ImVec2 p = ImGui::GetWindowDrawList()->VtxBuffer[i].pos;
        // 2.5 points of slack on each side leave room for the width of the strokes.
        EXPECT_TRUE(p.x > box.left - 2.5f && p.x < box.right + 2.5f && p.y > box.top - 2.5f &&
                    p.y < box.bottom + 2.5f);
      }
    });
  }
}

TEST_F(ContentsRowsDrawn, RoomRows) {
  RoomListRow room{"Living room", "Berber Tan carpet with a long name and more words", "1234",
                   false, "Room 7"};
  // The columns are worked out for the same 260 points as the child window below.
  const RoomColumns columns = room_columns(260);
  std::string floor, sf, name;
  Rect row;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    ImGui::BeginChild("rooms", {260, 400});
    const Response r =
        room_list_row(ctx, ui.look, ui.theme(), ui.colors(), id("room", 7), room, columns);
    ImGui::EndChild();
    for (const AccessNode& n : ctx.log) {
      // The row logs each of its texts under its own id extended by a part name, so a text is
      // found even when its label is cut.
      if (n.id == id("room", 7).with("floor")) floor = n.label;
      if (n.id == id("room", 7).with("sf")) sf = n.label;
      if (n.id == id("room", 7).with("name")) name = n.label;
      if (n.id == id("room", 7)) row = n.rect;
    }
    return r.clicked;
  };
  ui.frame(body);
  EXPECT_EQ(row.height(), 26);
  EXPECT_EQ(sf, "1234");  // the number stays whole
  EXPECT_TRUE(floor.ends_with("\xE2\x80\xA6"));
  EXPECT_EQ(name, "Living room");
  EXPECT_FALSE(test::vertices_of_color(im_color(ui.colors().accent_soft)));
  // The point is near the row's left edge, so this is the hover of the row itself.
  EXPECT_EQ(hover_text({row.left + 5, row.top + 5}, body),
            hover_help_text("Pick it on the plan (Shift or Ctrl: with the ones picked)"));
  ui.move_to(-100, -100);
  EXPECT_TRUE(ui.click(row, body));

  // The body captures `room` by reference, so the next frame draws it picked.
  room.picked = true;
  ui.move_to(-100, -100);
  ui.frame(body);
  // The soft accent covers exactly the row's rectangle, with no margin and no rounding beyond it.
  EXPECT_EQ(test::vertices_of_color(im_color(ui.colors().accent_soft)), row);
  ui.frame([&](FrameContext& ctx) {
    body(ctx);
    // The button is logged as "Room 7", the row's last text, and not as the name it shows.
    EXPECT_TRUE(ctx.find_node(AccessRole::button, "Room 7")->state.selected);
  });
}

}  // namespace
}  // namespace plyfold::app::ui::panel
