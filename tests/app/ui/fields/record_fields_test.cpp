/*
 * Draws the customer boxes and the measure sheet field in a harness and checks hints, focus, the
 * flags that last one frame and the file name shown. A result describes a single frame, so a test
 * either looks at the frame where an event falls or collects results over several. Edits go
 * straight into the strings of `Customer`, which the fixture keeps between frames.
 */
#include "app/ui/fields/record_fields.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

struct Customer {
  std::string last, first, address, city, entry;
  // Gives access to the members themselves, not to copies: typing in a box changes the struct, as
  // the check on `form.address` relies on.
  CustomerTexts texts() { return {last, first, address, city, entry}; }
};

class CustomerBoxes : public ::testing::Test {
 protected:
  CustomerFieldsResult frame(bool focus = false) {
    return ui.frame([&](FrameContext& ctx) { return draw(ctx, focus); });
  }
  CustomerFieldsResult draw(FrameContext& ctx, bool focus) {
    ImGui::SetCursorScreenPos({100, 100});
    CustomerFieldsResult r;
    // ImGui allows `EndTable` only when `BeginTable` returned true; otherwise the result stays at
    // its defaults.
    if (ImGui::BeginTable("customer", 2)) {
      r = customer_fields(ctx, ui.look, ui.theme(), ui.colors(), id("customer"), form.texts(),
                          focus);
      ImGui::EndTable();
    }
    return r;
  }
  // A missing box fails the test without stopping it and gives an empty rect.
  Rect box(std::string_view label) const {
    const AccessNode* n = ui.ctx.find_node(AccessRole::text_field, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : Rect{};
  }
  bool focused(std::string_view label) const {
    const AccessNode* n = ui.ctx.find_node(AccessRole::text_field, label);
    return n && n->state.focused;
  }
  test::UiHarness ui;
  Customer form;
};

TEST_F(CustomerBoxes, EmptyBoxesShowThreeHints) {
  frame();
  frame();
  const ImU32 hint = ImGui::GetColorU32(ImGuiCol_TextDisabled);
  for (const auto& [label, has_hint] :
       std::vector<std::pair<std::string, bool>>{{"Last name", true},
                                                 {"First name", false},
                                                 {"Address", true},
                                                 {"City", false},
                                                 {"Entry code", true}}) {
    SCOPED_TRACE(label);
    const Rect r = box(label);
    EXPECT_FLOAT_EQ(r.width(), customer_box_width);
    EXPECT_GE(r.height(), customer_box_height);
    EXPECT_EQ(test::vertices_of_color_in(hint, r).has_value(), has_hint);
  }
}

// The focus is asked for in the first frame only. After that the click on City has to hold, and a
// later frame must not pull the focus back to the last name.
TEST_F(CustomerBoxes, TheFocusGoesToLastNameOnceAndStaysWhereMoved) {
  frame(true);
  frame();
  EXPECT_TRUE(focused("Last name"));
  ui.click(box("City"), [&](FrameContext& ctx) { return draw(ctx, false); });
  frame();
  EXPECT_TRUE(focused("City"));
  EXPECT_FALSE(focused("Last name"));
}

TEST_F(CustomerBoxes, ChangedAndLostFocusLastOneFrame) {
  frame();
  ui.click(box("Address"), [&](FrameContext& ctx) { return draw(ctx, false); });
  const CustomerFieldsResult typed =
      ui.type("9", [&](FrameContext& ctx) { return draw(ctx, false); });
  EXPECT_TRUE(typed.changed);
  EXPECT_TRUE(typed.has_focus);
  EXPECT_EQ(form.address, "9");
  EXPECT_FALSE(frame().changed);
  // Tab out: the lost focus shows in exactly one frame.
  std::vector<CustomerFieldsResult> seen;
  // Keeps the result of each frame drawn, those inside `key` included, so that the flag is counted
  // wherever it falls.
  const auto record = [&](FrameContext& ctx) { seen.push_back(draw(ctx, false)); };
  ui.key(Key::tab, record);
  for (int i = 0; i < 3; ++i) ui.frame(record);
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& r) { return r.lost_focus; }), 1);
  EXPECT_FALSE(focused("Address"));
  EXPECT_TRUE(focused("City"));
}

// `draw` captures `picker_open` by reference, so clearing it later enables the button without a
// new lambda. `clicks` is overwritten in each frame and holds the last one drawn.
TEST(SheetField, ChooseIsDisabledWhileAPickerIsOpen) {
  test::UiHarness ui;
  bool picker_open = true;
  SheetFieldClicks clicks;
  const auto draw = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    clicks = measure_sheet_field(ctx, ui.look, ui.theme(), ui.colors(), id("sheet"), std::nullopt,
                                 picker_open, {});
  };
  ui.frame(draw);
  const AccessNode* choose = ui.ctx.find_node(AccessRole::button, "Choose...");
  ASSERT_NE(choose, nullptr);
  EXPECT_TRUE(choose->state.disabled);
  const Rect r = choose->rect;
  ui.click(r, draw);
  EXPECT_FALSE(clicks.choose);
  ui.move_to(r.left + 5, r.top + 5);
  for (int i = 0; i < 50; ++i) ui.frame(draw);
  EXPECT_NE(ui.ctx.find_node(AccessRole::tooltip,
                             "The file picker is open: choose the image there, or cancel it."),
            nullptr);
  picker_open = false;
  ui.click(r, draw);
  EXPECT_TRUE(clicks.choose);
}

TEST(SheetField, AChosenPhotoShowsItsNameAndRemove) {
  test::UiHarness ui;
  // Differs from the first name expected, which in turn differs from the second, so each check
  // shows that the callback ran.
  std::string shown = "unset";
  const auto draw = [&](const std::filesystem::path& photo) {
    // `photo` is copied because the returned lambda outlives the parameter, which here refers to a
    // temporary path made from a literal.
    return [&, photo](FrameContext& ctx) {
      return measure_sheet_field(ctx, ui.look, ui.theme(), ui.colors(), id("sheet"), photo, false,
                                 [&](std::string_view name) {
                                   shown = std::string(name);
                                   // Returning true is what makes the field report `remove`.
                                   return true;
                                 });
    };
  };
  EXPECT_TRUE(ui.frame(draw("/photos/sheet.jpg")).remove);
  EXPECT_EQ(shown, "sheet.jpg");
  // A path that ends in a slash has an empty file name.
  ui.frame(draw("/photos/"));
  EXPECT_EQ(shown, "");
  EXPECT_EQ(ui.ctx.find_node(AccessRole::button, "Choose..."), nullptr);
  // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD and the rest of the name is
  // kept.
  EXPECT_EQ(sheet_file_name("/photos/\xFF.jpg"), "\uFFFD.jpg");
}

}  // namespace
}  // namespace plyfold::app::ui
