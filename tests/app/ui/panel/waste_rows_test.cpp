/*
 * These tests draw the panel's waste, amount, carton, form and order rows in a harness and check
 * the words, places, styles, hover help and clicks. A row is drawn by a body run in ui.frame; the
 * body finds the row's parts by role and label in the frame's access nodes and stores their rects
 * outside. Later steps use those rects to place the pointer, so a body has to run once before its
 * row can be hovered or clicked. Colours and triangle shapes are read from the draw data of the
 * last frame, and copied text from ui.clipboard.
 */
#include "app/ui/panel/waste_rows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "rested_hover.hpp"

namespace plyfold::app::ui::panel {
namespace {

// One leading "Waste " is dropped, space included, and dropped once: "Waste Waste 2%" keeps its
// second word. "Waste" alone and "Wastes 1%" lack that exact start and come back unchanged.
TEST(WasteWords, ShareAndUnits) {
  EXPECT_EQ(share_without_waste_word("Waste 12.3%"), "12.3%");
  EXPECT_EQ(share_without_waste_word("12.3%"), "12.3%");
  EXPECT_EQ(share_without_waste_word("Waste"), "Waste");
  EXPECT_EQ(share_without_waste_word("Wastes 1%"), "Wastes 1%");
  EXPECT_EQ(share_without_waste_word("Waste Waste 2%"), "Waste 2%");
  struct Case {
    std::string_view amount;
    AmountWords want;
  };
  // The number is what stands before the space. SY, SF and LF become words only in capitals,
  // another unit passes through as it is, and an amount without a space has no unit at all.
  const Case cases[] = {
      {"53.33 SY", {"53.33", "square yards"}},
      {"1234.56 SF", {"1234.56", "square feet"}},
      {"12 LF", {"12", "feet"}},
      {"3 cartons", {"3", "cartons"}},
      {"12 sy", {"12", "sy"}},
      {"53.33", {"53.33", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(amount_words(c.amount), c.want);
  }
}

TEST(FormButtonTip, Table) {
  struct Case {
    std::string_view key, tip;
  };
  // The key has to match in full. "Done" is the start of three known keys and still gets the
  // general tip, as does an empty key.
  const Case cases[] = {
      {"Add notes", "Write notes that print for the installer"},
      {"Edit notes", "Change the notes that print for the installer"},
      {"Edit customer", "Change the customer's name, address or entry code"},
      {"Add the customer", "Type the customer's name, address and entry code"},
      {"Done with the notes", "Keep the notes and close the box"},
      {"Done with the product", "Keep what you typed and close the form"},
      {"Done with the customer", "Keep what you typed and close the form"},
      {"Done", "Open this to change it"},
      {"", "Open this to change it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(form_button_tip(c.key), c.tip);
  }
}

class WasteRowsDrawn : public ::testing::Test {
 protected:
  // The frames a hover needs, pointer at rest; the hover text shown, if any.
  template <typename Body>
  std::optional<std::string> hover_text(ImVec2 at, Body&& body) {
    return test::rested_hover_text(ui, at, body);
  }
  // The rect is copied out, so it can be kept after the frame; a missing node gives nullopt
  // instead of a null pointer.
  static std::optional<Rect> node(const FrameContext& ctx, AccessRole role,
                                  std::string_view label) {
    const AccessNode* n = ctx.find_node(role, label);
    if (!n) return std::nullopt;
    return n->rect;
  }
  // The waste row is drawn under this id and properties_row_end is asked with the same one, so
  // both must agree to find the row's end.
  const UiId area = id("room carpet");
  test::UiHarness ui;
};

constexpr std::string_view one_roll =
    "The share of the job's carpet that's cut off, not on the floor; just after Turn the carpet, "
    "what it was too (Undo turns it back)";

TEST_F(WasteRowsDrawn, WasteRowShowsTheShareAtTheRight) {
  Rect row, share, caption;
  bool plain_shown = false;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    // Taken before the row is drawn, while the cursor still stands at its start. The bottom is 40
    // + 34 = 74.
    row = {20, 40, 20 + ImGui::GetContentRegionAvail().x, 74};
    waste_row(ctx, ui.look, ui.theme(), ui.colors(), area, id("waste"), {"Waste 12.3%", {}},
              one_roll);
    // A missing node becomes an empty rect, which then fails the checks on position below without
    // stopping the frame halfway.
    share = node(ctx, AccessRole::label, "12.3%").value_or(Rect{});
    caption = node(ctx, AccessRole::label, "Waste").value_or(Rect{});
    plain_shown = node(ctx, AccessRole::label, "Waste 12.3%").has_value();
  };
  ui.frame(body);
  // The text is split into a caption and a share, so the joined form must not appear as a label.
  EXPECT_FALSE(plain_shown);
  EXPECT_NEAR(share.right, row.right, 1.0f / 32);
  EXPECT_EQ(caption.left, 20);
  // Half of the 34 high row is 17, so the share is centred on y = 57.
  EXPECT_NEAR((share.top + share.bottom) / 2, 40 + 17, 0.01);
  // The row is a properties row 34 high: the next one touches it.
  const auto end = properties_row_end(ui.ctx.memory, area);
  ASSERT_TRUE(end);
  // The cursor has gone past the row's bottom by surplus; taking that off gives the 74 of the row
  // itself.
  EXPECT_EQ(end->cursor_y - end->surplus, 74);
  // The pointer rests on the caption, so the help isn't tied to the share alone. The expected text
  // goes through hover_help_text, as the help shown is not compared with the raw words.
  EXPECT_EQ(hover_text({caption.left + 1, caption.top + 1}, body), hover_help_text(one_roll));

  // A text that does not start with "Waste " is shown as it is.
  ui.frame([&](FrameContext& ctx) {
    waste_row(ctx, ui.look, ui.theme(), ui.colors(), area, id("waste"), {"Not laid out", {}},
              one_roll);
    EXPECT_TRUE(node(ctx, AccessRole::label, "Not laid out"));
  });
}

TEST_F(WasteRowsDrawn, AfterATurnTheEarlierShareStandsBesideIt) {
  // The direction is given by the caller along with the earlier share. From 14.1% to 9.8% is down,
  // from 9.8% to 14.1% is up.
  for (const bool went_down : {true, false}) {
    SCOPED_TRACE(went_down ? "down" : "up");
    Rect share, was;
    float right = 0;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 40});
      // The right end is measured before the row moves the cursor.
      right = 20 + ImGui::GetContentRegionAvail().x;
      waste_row(ctx, ui.look, ui.theme(), ui.colors(), area, id("waste"),
                {went_down ? "Waste 9.8%" : "Waste 14.1%",
                 EarlierShare{went_down ? "14.1%" : "9.8%", went_down}},
                one_roll);
      share = node(ctx, AccessRole::label, went_down ? "9.8%" : "14.1%").value();
      was = node(ctx, AccessRole::label, went_down ? "was 14.1%" : "was 9.8%").value();
    });
    // Less waste is drawn in the ok ink and more in the warn ink. The other ink must be absent, so
    // a triangle in the wrong colour can't pass.
    const Color ink = went_down ? ui.colors().ok_ink : ui.colors().warn_ink;
    const Color other = went_down ? ui.colors().warn_ink : ui.colors().ok_ink;
    const auto triangle = test::vertices_of_color(im_color(ink));
    ASSERT_TRUE(triangle);
    EXPECT_FALSE(test::vertices_of_color(im_color(other)));
    // share | space-1 | triangle (9) | space-1 | "was …" | the row's end. The
    // triangle's smoothed edge keeps its solid vertices up to 1.5 inside.
    EXPECT_NEAR(triangle->left, share.right + 4, 1.5);
    EXPECT_NEAR(triangle->right, share.right + 4 + 9, 1.5);
    EXPECT_NEAR(triangle->height(), 7.2, 1.5);
    // The words start 4 + 9 + 4 = 17 after the share: gap, triangle, gap.
    EXPECT_NEAR(was.left, share.right + 4 + 9 + 4, 0.01);
    // The earlier share takes the right end here, so the current one moves left to make room.
    EXPECT_NEAR(was.right, right, 1.0f / 32);
    EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().muted), was));
  }
}

TEST_F(WasteRowsDrawn, TrendTriangle) {
  Rect down_box, up_box;
  // Both triangles go into one frame; their inks tell them apart afterwards.
  ui.frame([&](FrameContext&) {
    down_box = waste_trend_triangle(ImGui::GetWindowDrawList(), ui.colors(), {100, 100}, true);
    up_box = waste_trend_triangle(ImGui::GetWindowDrawList(), ui.colors(), {200, 100}, false);
  });
  // The box is centred on the point given: 9 wide and high, so 4.5 to each side of 100. The
  // triangle itself is less high than its box.
  EXPECT_EQ(down_box, (Rect{95.5f, 95.5f, 104.5f, 104.5f}));
  EXPECT_EQ(up_box.width(), 9);
  EXPECT_EQ(up_box.height(), 9);
  // Down: its flat side on top. The shape's vertices show which way it points.
  const auto lowest_x = [](ImU32 colour) {
    // Y grows downwards, so the lowest vertex has the greatest y. If no vertex has the colour, the
    // start value comes back and fails the checks on y.
    float best_y = -1e9f, x = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
        // A tie keeps the first vertex. On a flat bottom side that gives one of its ends, not its
        // middle, which is what the check of the upward triangle needs.
        if (v.col == colour && v.pos.y > best_y) {
          best_y = v.pos.y;
          x = v.pos.x;
        }
      }
    }
    return std::pair{x, best_y};
  };
  const auto [down_x, down_y] = lowest_x(im_color(ui.colors().ok_ink));
  // (the smoothed edge keeps the solid vertices up to 1.5 inside)
  EXPECT_NEAR(down_x, 100, 0.01);  // the point at the bottom
  // The drawn height is 7.2, so the point lies 3.6 below the centre.
  EXPECT_NEAR(down_y, 103.6, 1.5);
  EXPECT_GT(down_y, 100);
  const auto [up_x, up_y] = lowest_x(im_color(ui.colors().warn_ink));
  // The ends of a flat side lie well away from the centre line at x = 200, whereas a point at the
  // bottom would lie on it.
  EXPECT_GT(std::abs(up_x - 200), 2);  // a flat side at the bottom
  const auto up = test::vertices_of_color(im_color(ui.colors().warn_ink)).value();
  EXPECT_NEAR(up.top, 100 - 3.6, 1.5);
  EXPECT_NEAR(up.bottom, 100 + 3.6, 1.5);
}

TEST_F(WasteRowsDrawn, RollRowsPutTheShareWhereItFits) {
  RollLine roll;
  roll.product = "Berber Tan";
  roll.amount = "53.33 SY";
  roll.share = "Waste 12.3%";
  roll.swatch = test::hex("#C06040");
  roll.text = ui.colors().ink;
  struct Drawn {
    std::optional<Rect> share, amount;
    float key_size = 0, title_size = 0;
  };
  // Draws the rows in a child window of the given width, which is the space they have to share
  // out. The roll is captured by reference, so a flag changed between calls counts in the next
  // one.
  const auto draw = [&](float width) {
    Drawn d;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 40});
      ImGui::BeginChild("cuts", {width, 300});
      roll_rows(ctx, ui.look, ui.theme(), ui.colors(), id("roll 0"), roll);
      ImGui::EndChild();
      d.share = node(ctx, AccessRole::label, "12.3%");
      d.amount = node(ctx, AccessRole::link, "53.33 SY");
    });
    return d;
  };
  const float key = ui.theme().style(StyleName::key).font.size;
  const float title = ui.theme().style(StyleName::title).font.size;
  // The checks below tell the two styles apart by height, which needs different sizes.
  ASSERT_NE(key, title);
  const auto font_height = [&](StyleName s) {
    return ui.look.font(ui.theme().style(s).font)->FontSize;
  };

  // Wide: on the roll's line, at its right end.
  const Drawn wide = draw(600);
  ASSERT_TRUE(wide.share && wide.amount);
  // The child starts at x = 20 and is 600 wide, so its right end is 620.
  EXPECT_NEAR(wide.share->right, 20 + 600, 0.01);
  // The share starts above the amount's bottom, so the two stand on one line. The narrow case
  // checks the opposite.
  EXPECT_LT(wide.share->top, wide.amount->bottom);
  // Narrow: a line of its own under the roll's line, in key.
  const Drawn narrow = draw(200);
  ASSERT_TRUE(narrow.share && narrow.amount);
  EXPECT_GE(narrow.share->top, narrow.amount->bottom);
  EXPECT_FLOAT_EQ(narrow.share->height(), font_height(StyleName::key));
  // Too narrow even for its own line: title all the same.
  const Drawn tiny = draw(30);
  // A share that fits in neither style is still drawn, not left out.
  ASSERT_TRUE(tiny.share);
  EXPECT_FLOAT_EQ(tiny.share->height(), font_height(StyleName::title));

  // With the share-on-line flag it follows the amount, in key.
  roll.share_on_line = true;
  const Drawn on_line = draw(600);
  ASSERT_TRUE(on_line.share);
  // More than 50 short of the right end at 620, so the share isn't aligned right as in the wide
  // case.
  EXPECT_LT(on_line.share->right, 20 + 600 - 50);
  EXPECT_FLOAT_EQ(on_line.share->height(), font_height(StyleName::key));

  // A click on the amount copies it.
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    return roll_rows(ctx, ui.look, ui.theme(), ui.colors(), id("roll 0"), roll);
  };
  // The body starts at the same point 20, 40 as the child window did, so the amount's rect from
  // that drawing still hits.
  EXPECT_TRUE(ui.click(*on_line.amount, body));
  EXPECT_EQ(ui.clipboard, "53.33 SY");
}

TEST_F(WasteRowsDrawn, PickTextStyleThatFits) {
  const auto width = [&](StyleName s) {
    return text_extent(ui.look.font(ui.theme().style(s).font), "12.3%").x;
  };
  const float key = width(StyleName::key);
  const float title = width(StyleName::title);
  // The title style is the fallback for tight space, which makes sense only while it is the
  // narrower of the two.
  ASSERT_GT(key, title);
  const float caption = 30;
  const auto pick = [&](float available) {
    return pick_text_style_that_fits(ui.look, ui.theme(), "12.3%", caption, available);
  };
  // The space needed is the caption, a gap of 8 and the share. With a caption of 30 and a share 40
  // wide, for example, 78 is enough and 77.5 is not.
  EXPECT_EQ(pick(caption + 8 + key), StyleName::key);  // exactly: it fits
  EXPECT_EQ(pick(caption + 8 + key - 0.5f), StyleName::title);
  EXPECT_EQ(pick(caption + 8 + title), StyleName::title);
  // Half a point too little for the narrower style as well, so there is no style to give and the
  // caller has to decide.
  EXPECT_EQ(pick(caption + 8 + title - 0.5f), std::nullopt);
}

TEST_F(WasteRowsDrawn, AreaValueRow) {
  struct Case {
    std::string_view amount, number;
    std::optional<std::string_view> unit;
  };
  const Case cases[] = {
      {"53.33 SY", "53.33", "square yards"},
      {"1234.56 SF", "1234.56", "square feet"},
      {"12 LF", "12", "feet"},
      {"3 cartons", "3", "cartons"},
      {"112.40", "112.40", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 40});
      area_value_row(ctx, ui.look, ui.theme(), ui.colors(), id("big"), c.amount, ui.colors().ink,
                     false);
      // The number is a link because a click on it copies; the unit is a plain label.
      const auto number = node(ctx, AccessRole::link, c.number);
      ASSERT_TRUE(number);
      EXPECT_FLOAT_EQ(number->height(),
                      ui.look.font(ui.theme().style(StyleName::big).font)->FontSize);
      if (!c.unit) {
        // The number alone: nothing else is drawn on the row.
        for (const AccessNode& n : ctx.log) EXPECT_NE(n.role, AccessRole::label) << n.label;
        return;
      }
      const auto unit = node(ctx, AccessRole::label, *c.unit);
      ASSERT_TRUE(unit);
      EXPECT_FLOAT_EQ(unit->height(),
                      ui.look.font(ui.theme().style(StyleName::title).font)->FontSize);
      // The unit's box reaches 0.3 × (big − title) below its words, and the
      // bottoms of the two boxes line up.
      const float drop = 0.3f * (ui.theme().style(StyleName::big).font.size -
                                 ui.theme().style(StyleName::title).font.size);
      EXPECT_NEAR(unit->bottom + drop, number->bottom, 0.01);
      // The unit follows the number after a gap of 6.
      EXPECT_NEAR(unit->left, number->right + 6, 0.01);
      // The last argument was false, so the row must not claim to be updating.
      EXPECT_FALSE(node(ctx, AccessRole::label, "Updating"));
    });
  }
  Rect number;
  std::optional<Rect> updating;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    const bool clicked = area_value_row(ctx, ui.look, ui.theme(), ui.colors(), id("big"),
                                        "53.33 SY", ui.colors().ink, true);
    // Thrown out of the body if the number is missing, so the click below can't go to an empty
    // rect.
    number = node(ctx, AccessRole::link, "53.33").value();
    updating = node(ctx, AccessRole::label, "Updating");
    return clicked;
  };
  ui.frame(body);
  ASSERT_TRUE(updating);
  EXPECT_FLOAT_EQ(updating->height(),
                  ui.look.font(ui.theme().style(StyleName::small).font)->FontSize);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().muted), *updating));
  // The smaller words share the number's bottom edge, not its middle.
  EXPECT_NEAR(updating->bottom, number.bottom, 0.01);  // bottoms in line
  EXPECT_TRUE(ui.click(number, body));
  // The whole amount is copied, unit included, although the number clicked shows just 53.33.
  EXPECT_EQ(ui.clipboard, "53.33 SY");
  // The quote's figure is the same widget.
  ui.frame([&](FrameContext& ctx) {
    quote_figure(ctx, ui.look, ui.theme(), ui.colors(), id("figure"), "12 LF", ui.colors().ink,
                 false);
    EXPECT_TRUE(node(ctx, AccessRole::label, "feet"));
  });
}

TEST_F(WasteRowsDrawn, WasteShareLine) {
  Rect share;
  Rect caption;
  float gap = 0;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    // The share's style and ink come from the caller, while the caption is small and muted
    // whatever is passed.
    waste_share_line(ctx, ui.look, ui.theme(), ui.colors(), id("cuts waste"), "12.3%",
                     StyleName::key, ui.colors().ink);
    share = node(ctx, AccessRole::label, "12.3%").value();
    caption = node(ctx, AccessRole::label, "Waste").value();
    gap = ImGui::GetStyle().ItemSpacing.x;
  };
  ui.frame(body);
  // The share first, then the word, the toolkit's item gap between.
  EXPECT_NEAR(caption.left, share.right + gap, 0.01);
  EXPECT_FLOAT_EQ(share.height(), ui.look.font(ui.theme().style(StyleName::key).font)->FontSize);
  EXPECT_FLOAT_EQ(caption.height(),
                  ui.look.font(ui.theme().style(StyleName::small).font)->FontSize);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().muted), caption));
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().ink), share));
  // The row brings its own help text; the call above passes none.
  EXPECT_EQ(hover_text({share.left + 1, share.top + 1}, body),
            hover_help_text("The share of the carpet bought that's cut off, not on the floor "
                            "(rooms with carpet off don't count)"));
}

TEST_F(WasteRowsDrawn, CartonCount) {
  struct Case {
    std::uint64_t count;
    std::string_view number, word;
  };
  // Just 1 takes the singular; 0 is plural like 2.
  for (const Case& c : {Case{1, "1", "carton"}, Case{0, "0", "cartons"}, Case{2, "2", "cartons"}}) {
    SCOPED_TRACE(c.number);
    ui.frame([&](FrameContext& ctx) {
      carton_count_cell(ctx, ui.look, ui.theme(), ui.colors(), id("cartons"), c.count, "x");
      EXPECT_TRUE(node(ctx, AccessRole::link, c.number));
      EXPECT_TRUE(node(ctx, AccessRole::label, c.word));
    });
  }
  Rect figure;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    // The cell hands back the text it was given when it is clicked, and nullopt in other frames.
    auto handed =
        carton_count_cell(ctx, ui.look, ui.theme(), ui.colors(), id("cartons"), 3, "3 cartons");
    figure = node(ctx, AccessRole::link, "3").value();
    return handed;
  };
  ui.frame(body);
  EXPECT_EQ(ui.frame(body), std::nullopt);
  // Two different texts come out of one click: the caller gets "3 cartons" and the clipboard gets
  // the number alone.
  EXPECT_EQ(ui.click(figure, body), std::optional<std::string>("3 cartons"));
  EXPECT_EQ(ui.clipboard, "3");
}

TEST_F(WasteRowsDrawn, LabelWithTextButtons) {
  const std::vector<TextButtonEntry> one = {
      {"Turn on", "Turn on to lay carpet out on the plan and cut it from the roll"}};
  Rect button, row;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    const auto clicked = label_with_text_buttons(ctx, ui.look, ui.theme(), ui.colors(),
                                                 id("carpet off"), "Carpet: off for this job", one);
    button = node(ctx, AccessRole::button, "Turn on").value();
    // Just the height of this rect is used. ImGui moves the cursor on by the item spacing after an
    // item, so that is taken off to get the row's bottom.
    row = {20, 40, 20, ImGui::GetCursorScreenPos().y - ImGui::GetStyle().ItemSpacing.y};
    EXPECT_TRUE(node(ctx, AccessRole::label, "Carpet: off for this job"));
    return clicked;
  };
  ui.frame(body);
  EXPECT_GE(row.bottom - row.top, 28);
  // The tip is shown word for word as given, not passed through hover_help_text.
  EXPECT_EQ(hover_text({button.left + 1, button.top + 1}, body),
            "Turn on to lay carpet out on the plan and cut it from the roll");
  // Takes the pointer off the button, so the click starts without the hover left by the line
  // above.
  ui.move_to(-100, -100);
  // The result is the index of the button clicked. The first is 0, so a caller has to test whether
  // there is a value, not whether the number is nonzero.
  EXPECT_EQ(ui.click(button, body), std::optional<std::size_t>(0));

  const std::vector<TextButtonEntry> two = {{"Edit", "Change it"}, {"Take off", "Take it off"}};
  ui.frame([&](FrameContext& ctx) {
    label_with_text_buttons(ctx, ui.look, ui.theme(), ui.colors(), id("two"), "Carpet", two);
    const Rect edit = node(ctx, AccessRole::button, "Edit").value();
    const Rect take_off = node(ctx, AccessRole::button, "Take off").value();
    EXPECT_LT(edit.right, take_off.left);  // in the order given
    // No cursor position is set in this frame, so the row starts at the window's content edge, x =
    // 8. The last button ends at the right end of the content.
    EXPECT_NEAR(take_off.right, 8 + ImGui::GetContentRegionAvail().x, 1);
  });
}

TEST_F(WasteRowsDrawn, FormHeaderRow) {
  Rect done;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    // The last argument is a key for the tip, not the tip itself: "Done with the product" is
    // looked up as in form_button_tip.
    const bool clicked = form_header_row(ctx, ui.look, ui.theme(), ui.colors(), id("product"),
                                         "Product", "Done", "Done with the product");
    done = node(ctx, AccessRole::button, "Done").value();
    EXPECT_TRUE(node(ctx, AccessRole::label, "Product"));
    return clicked;
  };
  ui.frame(body);
  // With no click the row returns false, also once it has been drawn before.
  EXPECT_FALSE(ui.frame(body));
  EXPECT_EQ(hover_text({done.left + 1, done.top + 1}, body),
            "Keep what you typed and close the form");
  ui.move_to(-100, -100);
  EXPECT_TRUE(ui.click(done, body));
}

TEST_F(WasteRowsDrawn, OrderLines) {
  // The rest begins with a space of its own, because the row puts it directly against the amount.
  OrderLine line{"24'6", " off the 12' roll, 3 cuts, 1 seam", "The carpet off the roll", "12.3%",
                 ui.colors().ink};
  Rect amount;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    const bool copied = order_line(ctx, ui.look, ui.theme(), id("order"), line);
    // The amount alone is the link, so a click on the rest of the line isn't what copies.
    amount = node(ctx, AccessRole::link, "24'6").value();
    const Rect rest = node(ctx, AccessRole::label, line.rest).value();
    const Rect share = node(ctx, AccessRole::label, "12.3%").value();
    EXPECT_EQ(rest.left, amount.right);  // no spacing
    EXPECT_GT(share.left, rest.right);
    return copied;
  };
  ui.frame(body);
  EXPECT_TRUE(ui.click(amount, body));
  EXPECT_EQ(ui.clipboard, "24'6");

  ui.frame([&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 40});
    const float width = ImGui::GetContentRegionAvail().x;
    // Stays 0 if the callback is never run, and the check on the width then fails.
    float given = 0;
    // The earlier share is drawn by this function and the line itself by the callback, which is
    // told how much width is left for it.
    order_line_with_earlier_waste(ctx, ui.look, ui.theme(), ui.colors(), id("order"),
                                  {"14.1%", true}, [&](float w) {
                                    given = w;
                                    return order_line(ctx, ui.look, ui.theme(), id("order"), line);
                                  });
    const Rect was = node(ctx, AccessRole::label, "was 14.1%").value();
    EXPECT_NEAR(was.right, 20 + width, 0.05);
    const float marker = earlier_waste_marker_width(ui.look, ui.theme(), {"14.1%", true});
    // The line gets what the marker and a gap of 12 leave, but at least half the row. In a row of
    // 400, a marker of 90 leaves 298; one of 250 would leave 138, so the line gets 200.
    EXPECT_FLOAT_EQ(given, std::max(width - marker - 12, 0.5f * width));
  });
}

}  // namespace
}  // namespace plyfold::app::ui::panel
