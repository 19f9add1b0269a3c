// The stairs' tread thickness row, headless with the real fonts: the
// quiet NOT MEASURED and its colour, the line a hard-surface flight gets,
// what Enter, Tab and Escape commit, and a refused text's message.
#include "app/props/rows/tread_thickness.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;
using ui::Key;

// Takes a text the reader accepts: the result is dereferenced whether or not the expectation
// holds.
units::TypedThickness thick(std::string text) {
  auto read = units::thickness_or_text(text);
  EXPECT_TRUE(read) << text;
  return *read;
}

// One flight's row at (100, 100) in an area 300 wide; what it commits is
// stored as the stairs panel would, before the next frame.
struct TreadRow {
  ui::test::UiHarness ui;
  std::string flight = "Stairs 1";
  // None stands for a tread that has not been measured, which is also what clearing the box
  // commits.
  std::optional<units::TypedThickness> current;
  bool needs_it = false;
  std::vector<TreadThicknessCommit> commits;
  // Both the rectangle and the focus flag come from the access log of the last frame, so a test
  // runs frame() once before it clicks into the box.
  ui::Rect box;
  bool focused = false;
  char next[16] = {};

  void frame() {
    const auto got = ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("area", {300, 400}, false, ImGuiWindowFlags_NoScrollbar);
      auto c = tread_thickness_row(ctx, ui.look, ui.theme(), ui.colors(), ui::id("stairs area"),
                                   flight, current, needs_it);
      // A field after it, for Tab to move to.
      ImGui::InputText("next", next, sizeof next);
      ImGui::EndChild();
      for (const ui::AccessNode& n : ctx.log) {
        if (n.id == tread_thickness_field_id(flight) && n.role == AccessRole::text_field) {
          box = n.rect;
          focused = n.state.focused;
        }
      }
      return c;
    });
    // Storing the value after the frame means the row first sees it on the next one. A commit
    // without a thickness clears current too.
    if (got) {
      commits.push_back(*got);
      current = got->thickness;
    }
  }
  // Holds the key for one frame and lets it go in a second. A commit from either frame ends up in
  // commits, so a row that reported twice would be seen.
  void press(Key k) {
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), ui::no_mods, false, {}});
    frame();
    ui.held.erase(k);
    frame();
  }
  // Moving, pressing and releasing each get a frame of their own, so the row sees the pointer
  // arrive before the button goes down.
  void click_in() {
    ui.move_to(box.left + 10, (box.top + box.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  // The text goes in both as typed characters and as a key event without a key. It adds to what
  // the box holds, so call erase() first to replace a value.
  void type(const std::string& text) {
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    frame();
  }
  // Selects the whole text with Ctrl+A and deletes it. The box must already have the focus, and
  // the modifier is dropped before Backspace so that it is a plain key.
  void erase() {
    ui.mods = ui::ctrl_mod;
    press(Key::a);
    ui.mods = ui::no_mods;
    press(Key::backspace);
  }
  // The bounds of what is drawn in this colour inside the box, or none. The inset of 8 at the
  // sides and 1 above and below leaves out the box's own edge.
  std::optional<ui::Rect> drawn_in_box(ui::Color c) const {
    const ui::Rect inside{box.left + 8, box.top + 1, box.right - 8, box.bottom - 1};
    return ui::test::vertices_of_color_in(ui::im_color(c), inside);
  }
  bool shows(std::string_view text) const {
    return ui.ctx.find_node(AccessRole::label, text) != nullptr;
  }
};

TEST(TreadThicknessRow, LayoutAndNotMeasuredByWhatTheFlightIsLaidWith) {
  // These widths fit 45 percent of the row, held between 110 and 180: 300 gives 135, while 200
  // would give 90 and 500 would give 225.
  EXPECT_FLOAT_EQ(tread_label_width(200), 110);
  EXPECT_FLOAT_EQ(tread_label_width(300), 135);
  EXPECT_FLOAT_EQ(tread_label_width(500), 180);

  TreadRow hardwood;
  hardwood.needs_it = true;
  hardwood.frame();
  hardwood.frame();
  EXPECT_FLOAT_EQ(hardwood.box.height(), 26);
  // The area starts at 100, the label takes 135 of its 300, and one item spacing stands between
  // label and box.
  EXPECT_NEAR(hardwood.box.left, 100 + 135 + ImGui::GetStyle().ItemSpacing.x, 0.01);
  const auto warn = hardwood.drawn_in_box(hardwood.ui.colors().warn_ink);
  ASSERT_TRUE(warn);
  // The words are set against the right, 12 inside the box; the tolerance of 2 allows for the
  // blank beside the last glyph.
  EXPECT_NEAR(warn->right, hardwood.box.right - 12, 2);
  EXPECT_TRUE(hardwood.shows("Hardwood and vinyl stairs need it."));

  TreadRow carpet;
  carpet.frame();
  carpet.frame();
  // With needs_it false the same words are drawn muted, and the line under the row is left out.
  EXPECT_TRUE(carpet.drawn_in_box(carpet.ui.colors().muted));
  EXPECT_FALSE(carpet.drawn_in_box(carpet.ui.colors().warn_ink));
  EXPECT_FALSE(carpet.shows("Hardwood and vinyl stairs need it."));

  // Focused, the box is left for typing.
  hardwood.click_in();
  EXPECT_TRUE(hardwood.focused);
  EXPECT_FALSE(hardwood.drawn_in_box(hardwood.ui.colors().warn_ink));
}

TEST(TreadThicknessRow, WhatEnterCommits) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::string typed;                               // after the box is emptied
    // Two levels are needed: the outer one empty means no commit at all, the inner one empty means
    // a commit that clears the thickness.
    std::optional<std::optional<std::string>> want;  // the committed text; none: nothing
  };
  const Case cases[] = {
      {"inches", std::nullopt, "3/4", std::optional<std::string>("3/4")},
      {"millimetres", std::nullopt, "19mm", std::optional<std::string>("19mm")},
      {"cleared", "3/4", "", std::optional<std::string>()},
      {"the same value with blanks around it", "3/4", "  3/4 ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreadRow row;
    if (c.before) row.current = thick(*c.before);
    row.frame();
    row.click_in();
    row.erase();
    // For the cleared case nothing is typed, so Enter meets the box as erase() left it.
    if (!c.typed.empty()) row.type(c.typed);
    row.press(Key::enter);
    if (!c.want) {
      EXPECT_TRUE(row.commits.empty());
      continue;
    }
    // Exactly one, though press() ran two frames: Enter reports once and does not repeat while the
    // new value is being shown.
    ASSERT_EQ(row.commits.size(), 1u);
    EXPECT_EQ(row.commits[0].id_source, "Stairs 1");
    if (*c.want) {
      EXPECT_EQ(row.commits[0].thickness, thick(**c.want));
    } else {
      EXPECT_EQ(row.commits[0].thickness, std::nullopt);
    }
  }
  // Pins the readings themselves, since the cases above compare one result of the reader with
  // another.
  EXPECT_EQ(thick("3/4").value, units::thickness_per_inch * 3 / 4);
  EXPECT_EQ(thick("19mm").value, 19 * units::thickness_per_mm);
}

TEST(TreadThicknessRow, ARefusedTextKeepsTheFocusAndItsMessageUntilTypedAgain) {
  TreadRow row;
  row.needs_it = true;
  row.frame();
  row.click_in();
  row.type("thick");
  // Tab would move on to the field named next. The refused text brings the focus back, and the
  // extra frame below lets that settle.
  row.press(Key::tab);
  row.frame();
  EXPECT_TRUE(row.commits.empty());
  EXPECT_TRUE(row.focused) << "the focus is given back after Tab";
  // Points into the log of the latest frame, so it is used up before the next frame() call.
  const ui::AccessNode* field = nullptr;
  for (const ui::AccessNode& n : row.ui.ctx.log) {
    if (n.role == AccessRole::text_field) field = &n;
  }
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->state.value, "thick");
  // The reader's message stands under the row, in place of the line.
  EXPECT_FALSE(row.shows("Hardwood and vinyl stairs need it."));
  // Counts labels other than the row's caption. One means the message replaced the line, without
  // tying the test to its wording.
  std::size_t notes = 0;
  for (const ui::AccessNode& n : row.ui.ctx.log) {
    if (n.role == AccessRole::label && n.label != "Tread thickness") ++notes;
  }
  EXPECT_EQ(notes, 1u);

  // Typing needs no new click here, because the row got its focus back after Tab.
  row.type("er");
  EXPECT_TRUE(row.shows("Hardwood and vinyl stairs need it.")) << "typing clears the message";
}

TEST(TreadThicknessRow, EscapeRestoresTheShownValue) {
  TreadRow row;
  row.current = thick("3/4");
  row.frame();
  row.click_in();
  row.erase();
  row.type("1");
  row.press(Key::escape);
  row.frame();
  EXPECT_TRUE(row.commits.empty());
  // The unfinished text is gone from the typing memory as well, so the half-typed 1 cannot come
  // back when the row is next drawn.
  EXPECT_FALSE(ui::typing_text(row.ui.ctx.memory, tread_thickness_field_id("Stairs 1")));
}

TEST(TreadThicknessRow, HoverHelp) {
  TreadRow row;
  row.frame();
  row.ui.move_to(row.box.left + 20, (row.box.top + row.box.bottom) / 2);
  // The tip appears only after the pointer has rested on the row; 50 still frames outlast that
  // wait.
  for (int i = 0; i < 50; ++i) row.frame();
  EXPECT_NE(row.ui.ctx.find_node(AccessRole::tooltip, tread_thickness_help), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
