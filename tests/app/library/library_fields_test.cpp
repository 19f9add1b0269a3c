// The library form's field widgets, headless with the real fonts: each
// text field's hover help, and the swatch row's square before its code
// field.
#include "app/library/library_fields.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;

// The tooltip shown once the pointer has rested on the field's box.
std::optional<std::string> help_of(LibraryField field) {
  // A new UI for each field, so neither the pointer nor a tooltip carries over from the field
  // before.
  ui::test::UiHarness ui;
  std::string text;
  const auto draw = [&] {
    ui.frame([&](ui::FrameContext& ctx) {
      library_text_field(ctx, RowLook{ui.look, ui.theme(), ui.colors()}, field, text, false, false,
                         false, false);
    });
  };
  // The box has to be drawn once before its place can be looked up.
  draw();
  const AccessNode* box = ui.ctx.find_node(AccessRole::text_field, library_field_info(field).label);
  if (!box) return std::nullopt;
  // Copied, because box points into the log of a frame and more frames follow.
  const ui::Rect r = box->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // A tooltip waits until the pointer has rested, so enough frames are run for that wait to pass.
  for (int i = 0; i < 40; ++i) draw();
  for (const AccessNode& n : ui.ctx.log) {
    if (n.role != AccessRole::tooltip) continue;
    // The tooltip binds its last short word to the one before it.
    std::string words = n.label;
    // The no-break space is two bytes in UTF-8, so two bytes give way to one plain space: "makes",
    // the mark and "it" shrink from 9 bytes to 8. The loop ends when no mark is left.
    for (std::size_t at; (at = words.find("\u00A0")) != std::string::npos;) {
      words.replace(at, 2, " ");
    }
    return words;
  }
  // Both a missing field and a missing tooltip give an empty result, so the caller's comparison
  // fails with the field's name instead of crashing.
  return std::nullopt;
}

TEST(LibraryTextField, EachFieldTellsWhatToTypeUnderThePointer) {
  struct Case {
    LibraryField field;
    std::string_view help;
  };
  const Case cases[] = {
      {LibraryField::name, "Type the product's name, like its style and color"},
      {LibraryField::manufacturer, "Type who makes it"},
      {LibraryField::style_number, "Type the maker's style number"},
      {LibraryField::color_name, "Type the color's name, as it's sold"},
      {LibraryField::color, "Type a color code like #D8CBB1, or pick it beside"},
      {LibraryField::roll, "Type the roll's width, like 12'0 or 13'6"},
      {LibraryField::width_repeat, "Type how wide the pattern repeats, side to side"},
      {LibraryField::length_repeat, "Type how long the pattern repeats, along the roll"},
      {LibraryField::box_sf, "Type the SF in one carton, from its label"},
      {LibraryField::waste,
       "Type your own waste, as a percent: empty, it goes by the plank and how it's laid"},
      {LibraryField::plank_width, "Type the plank's width, like 7 1/2 (inches)"},
      {LibraryField::plank_length, "Type the plank's length, like 48 (inches)"},
      {LibraryField::pieces, "Type how many planks are in one carton"},
  };
  // A field added to the library stops this from compiling until the table grows by a row. Only
  // the number of rows is checked, not that each field appears once.
  static_assert(std::size(cases) == library_field_count);
  for (const Case& c : cases) {
    EXPECT_EQ(help_of(c.field), std::optional<std::string>(c.help))
        << library_field_info(c.field).label;
  }
}

TEST(LibrarySwatchRow, TheSquareComesFirstThenItsCode) {
  ui::test::UiHarness ui;
  std::string text = "#D8CBB1";
  ui.frame([&](ui::FrameContext& ctx) {
    library_swatch_row(ctx, RowLook{ui.look, ui.theme(), ui.colors()}, text, false, false, false);
  });
  const AccessNode* square = ui.ctx.find_node(AccessRole::button, "Pick the swatch's color");
  const AccessNode* code = ui.ctx.find_node(AccessRole::text_field, "Swatch");
  ASSERT_NE(square, nullptr);
  ASSERT_NE(code, nullptr);
  EXPECT_LT(square->rect.right, code->rect.left) << "the square, a gap, then the code";
  // Tops may differ by less than one pixel, which leaves room for rounding in the layout.
  EXPECT_LT(std::abs(square->rect.top - code->rect.top), 1.0f) << "on one line";
}

}  // namespace
}  // namespace plyfold::app::library
