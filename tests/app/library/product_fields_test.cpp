/*
 * Runs the rows of the product form through headless ImGui frames and checks both what is drawn
 * and what the form hands back. A test sets the form's inputs, draws, and looks nodes up in the
 * log copied from that frame, so a change shows only after another draw. Clicks and keys take
 * several frames, and the signals of each frame are kept in order. No edit reaches a product here:
 * typed texts stay in the ProductEditor, and an install choice comes back as a return value.
 */
#include "app/library/product_fields.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using screen::FormSignals;
using screen::ProductEditor;
using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;

// A product form over an editor: the rows of a carpet or of a hard surface
// with the maker rows, drawn once a frame; the signals start each frame
// cleared, as the editor clears them.
class ProductForm : public ::testing::Test {
 protected:
  void draw() {
    ui.frame([&](FrameContext& ctx) {
      // The rows add to the signals without clearing them, so a change seen in one frame would
      // otherwise still show in the next.
      editor.signals = {};
      ImGui::SetCursorScreenPos({40, 40});
      ImGui::BeginGroup();
      FormContext form{ctx, ui.look, ui.theme(), ui.colors()};
      if (hard_surface) {
        hard_surface_field_rows(form, editor, "5");
        // Overwritten on each hard surface frame, so a click's choice has to be read before
        // another draw.
        install = install_method_row(form, product);
      } else {
        carpet_name_row(form, editor);
        carpet_roll_rows(form, editor, true);
      }
      maker_rows(form, editor);
      ImGui::EndGroup();
      log = ctx.log;
    });
    signals.push_back(editor.signals);
  }

  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  Rect field(ProductFieldKind kind) const {
    for (const AccessNode& n : log) {
      if (n.role == AccessRole::text_field && n.id == ui::id("product field", kind)) return n.rect;
    }
    ADD_FAILURE() << "no field of kind " << static_cast<int>(kind);
    return {};
  }
  // The echo after the field, if any.
  std::optional<std::string> echo() const {
    // The first echo found is returned whichever field it follows, so a test should leave just one
    // field with an echo.
    for (const AccessNode& n : log) {
      if (n.role == AccessRole::label && n.label.starts_with("= ")) return n.label;
    }
    return std::nullopt;
  }

  void click(const Rect& r) {
    ui.move_to(r.left + 5, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    draw();
  }
  void press(Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    draw();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    draw();
  }
  // The field's whole text replaced by `text`, typed in one frame.
  void retype(const std::string& text) {
    press(Key::a, ui::ctrl_mod);
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    draw();
  }
  void type_into(ProductFieldKind kind, const std::string& text) {
    // Drawn first because click needs the field's rect, and log is empty at the start of a test.
    // Calling retype again later relies on the focus still being in that field.
    draw();
    click(field(kind));
    retype(text);
  }

  ui::test::UiHarness ui;
  ProductEditor editor;
  job::Product product;
  bool hard_surface = false;
  // The outer optional is empty when the last frame had no choice. When it holds a value, an empty
  // inner one means "Not set" was picked, so the two cases stay apart.
  std::optional<std::optional<job::Install>> install;
  std::vector<AccessNode> log;
  std::vector<FormSignals> signals;
};

TEST_F(ProductForm, RollWidthEchoesOnlyATextThatReadsOtherwise) {
  // "12" is read as 12 feet, and since the written form 12'0 differs from what was typed, it is
  // echoed. Typing 12'0 itself leaves nothing to add.
  type_into(ProductFieldKind::roll_width, "12");
  EXPECT_EQ(editor.roll_text, "12");
  EXPECT_EQ(echo(), "= 12'0");
  retype("12'0");
  EXPECT_EQ(echo(), std::nullopt);
  // A text that does not read shows nothing after the box.
  retype("20\"");
  EXPECT_EQ(echo(), std::nullopt);
}

TEST_F(ProductForm, CartonSfEchoesWithItsUnit) {
  hard_surface = true;
  type_into(ProductFieldKind::box_sf, "22.5");
  EXPECT_EQ(echo(), "= 22.5 SF");
  // With the unit typed, the text already equals the echo, so none is shown.
  retype("22.5 SF");
  EXPECT_EQ(echo(), std::nullopt);
}

TEST_F(ProductForm, WasteEchoIsFollowedByThePercentUnit) {
  hard_surface = true;
  type_into(ProductFieldKind::waste, "10");
  ASSERT_EQ(echo(), "= 10%");
  const AccessNode* shown = node(AccessRole::label, "= 10%");
  const AccessNode* unit = node(AccessRole::label, "%");
  ASSERT_TRUE(shown && unit);
  const Rect box = field(ProductFieldKind::waste);
  // From left to right on one row: the box, the echo, then the unit.
  EXPECT_GT(shown->rect.left, box.right);
  EXPECT_GT(unit->rect.left, shown->rect.right);
  EXPECT_EQ(unit->rect.top, shown->rect.top);
}

TEST_F(ProductForm, SignalsChangedAndLostFocusForOneFrameOredOverFields) {
  draw();
  click(field(ProductFieldKind::width_repeat));
  EXPECT_TRUE(signals.back().focused);
  EXPECT_FALSE(signals.back().changed);
  // Emptied so that entry 0 is the frame that takes the typing and entry 1 the quiet frame after
  // it.
  signals.clear();
  ui.typed = "18";
  ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, "18"});
  draw();
  draw();
  ASSERT_EQ(signals.size(), 2u);
  EXPECT_TRUE(signals[0].changed);
  EXPECT_TRUE(signals[0].focused);
  EXPECT_FALSE(signals[1].changed);
  EXPECT_EQ(editor.width_repeat_text, "18");
  // Tab leaves the field: lost focus on one frame only, while the next
  // field holds the focus.
  signals.clear();
  press(Key::tab);
  draw();
  draw();
  int lost = 0;
  // Four frames are counted, two from press and two after it. More than one hit would mean a
  // single exit is reported repeatedly.
  for (const FormSignals& s : signals) lost += s.lost_focus ? 1 : 0;
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(signals.back().focused);
  EXPECT_FALSE(signals.back().lost_focus);
}

TEST_F(ProductForm, RefusedNameNoteUnderName) {
  editor.refused_name = "Wool";
  draw();
  const AccessNode* note =
      node(AccessRole::label, "Not renamed: another product already has the name \"Wool\".");
  ASSERT_NE(note, nullptr);
  const AccessNode* name = node(AccessRole::label, "Name");
  ASSERT_NE(name, nullptr);
  EXPECT_GT(note->rect.top, name->rect.top);
  // The note lines up with the fields, not the labels: it starts a label's width in from "Name",
  // give or take one pixel.
  EXPECT_GE(note->rect.left, name->rect.left + form_label_width - 1);
}

TEST_F(ProductForm, InstallChipsMarkNotSetAndAlwaysShowTheJoistNote) {
  hard_surface = true;
  draw();
  ASSERT_NE(node(AccessRole::heading, "Install"), nullptr);
  const AccessNode* not_set = node(AccessRole::button, "Not set");
  ASSERT_NE(not_set, nullptr);
  EXPECT_TRUE(not_set->state.selected);
  EXPECT_FALSE(node(AccessRole::button, "Nail-down")->state.selected);
  EXPECT_NE(node(AccessRole::label,
                 "Nail-down and staple-down: each room asks which way the joists run."),
            nullptr);
  // A click on another method gives it; on the marked one, nothing.
  click(node(AccessRole::button, "Glue-down")->rect);
  EXPECT_EQ(install, std::optional<std::optional<job::Install>>(job::Install::glue_down));
  // The row reports a choice and doesn't store it. product.install is still unset after the
  // Glue-down click, so "Not set" is still the marked chip and clicking it gives nothing.
  click(node(AccessRole::button, "Not set")->rect);
  EXPECT_EQ(install, std::nullopt);
  product.install = job::Install::nail_down;
  draw();
  EXPECT_TRUE(node(AccessRole::button, "Nail-down")->state.selected);
  EXPECT_NE(node(AccessRole::label,
                 "Nail-down and staple-down: each room asks which way the joists run."),
            nullptr);
  click(node(AccessRole::button, "Not set")->rect);
  // A choice was made, and that choice is to unset the method.
  ASSERT_TRUE(install.has_value());
  EXPECT_EQ(*install, std::nullopt);
}

TEST_F(ProductForm, OnlyTheFlaggedWasteFieldIsOutlinedIdleHoveredAndFocused) {
  hard_surface = true;
  editor.flagged[static_cast<std::size_t>(ProductFieldKind::waste)] = true;
  const ImU32 warn = ui::im_color(ui.colors().warn_ring);
  const auto outlined = [&](ProductFieldKind kind) {
    // The outline is found in the drawn vertices: one in the warning colour inside the field's
    // rect is enough.
    return ui::test::vertices_of_color_in(warn, field(kind)).has_value();
  };
  draw();
  EXPECT_TRUE(outlined(ProductFieldKind::waste));
  for (const auto kind :
       {ProductFieldKind::name, ProductFieldKind::plank_width, ProductFieldKind::plank_length,
        ProductFieldKind::box_sf, ProductFieldKind::pieces}) {
    EXPECT_FALSE(outlined(kind)) << static_cast<int>(kind);
  }
  const Rect waste = field(ProductFieldKind::waste);
  ui.move_to(waste.left + 3, waste.top + 3);
  draw();
  EXPECT_TRUE(outlined(ProductFieldKind::waste));
  // Focus must not replace the warning outline with a look of its own.
  click(waste);
  EXPECT_TRUE(signals.back().focused);
  EXPECT_TRUE(outlined(ProductFieldKind::waste));
}

TEST_F(ProductForm, MakerFieldHoverHelp) {
  draw();
  const AccessNode* box = nullptr;
  for (const AccessNode& n : log) {
    if (n.role == AccessRole::text_field && n.label == "Who makes it") box = &n;
  }
  ASSERT_NE(box, nullptr);
  ui.move_to(box->rect.left + 5, box->rect.top + 5);
  // The tooltip comes after a delay, so the pointer rests on the field for forty frames before the
  // check.
  for (int i = 0; i < 40; ++i) draw();
  EXPECT_NE(node(AccessRole::tooltip, "Type who makes it"), nullptr);
}

TEST_F(ProductForm, NumberedFieldHoverHelp) {
  hard_surface = true;
  draw();
  const Rect pieces = field(ProductFieldKind::pieces);
  ui.move_to(pieces.left + 5, pieces.top + 5);
  for (int i = 0; i < 40; ++i) draw();
  EXPECT_NE(node(AccessRole::tooltip, "Type how many planks are in one carton"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::library
