/*
 * Drives the field rows through whole UI frames and checks widths, access nodes, drawn ink and
 * committed values. `Rows<T>` stands in for a panel: `frame()` runs a test's draw lambda in a
 * child window, reads the field's box, name and focus back from the access log, and keeps what the
 * row commits. Clicks, keys and typing are fed to the harness before a frame, and clicking in the
 * field needs an earlier frame that has located it. The lambdas capture changing value texts by
 * reference, so a test can apply a commit between frames.
 */
#include "app/ui/fields/field_rows.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "units/length.hpp"

namespace plyfold::app::ui {
namespace {

// The expected widths fit a share of the available width held between two limits: 45% within 110
// to 180 for `properties`, 55% within 120 to 220 for `form`. At 300 that gives 135 and 165; at 200
// the shares would be 90 and 110, so the lower limits apply, and at 500 the upper ones do.
TEST(FieldRowWidth, EachVariantsRule) {
  struct Case {
    FieldRowVariant variant;
    float available;
    float want;
  };
  const Case cases[] = {
      {FieldRowVariant::properties, 200, 110}, {FieldRowVariant::properties, 300, 135},
      {FieldRowVariant::properties, 500, 180}, {FieldRowVariant::form, 200, 120},
      {FieldRowVariant::form, 300, 165},       {FieldRowVariant::form, 500, 220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.available);
    EXPECT_FLOAT_EQ(field_row_width(c.variant, c.available), c.want);
  }
  // The label gets what the field and the spacing leave, 300 - 135 - 8 = 157. In the second call
  // that is negative, 100 - 110 - 8 = -18, and the floor of 40 applies.
  EXPECT_FLOAT_EQ(field_row_label_width(300, 135, 8), 157);
  EXPECT_FLOAT_EQ(field_row_label_width(100, 110, 8), 40);
}

TEST(FieldAccessInfo, TheValueTwiceAndTheName) {
  EXPECT_EQ(field_access_info("3'0", "Width"), (FieldAccessInfo{true, "3'0", "3'0", "Width"}));
}

// One row in an area `width` wide at (100, 100), drawn every frame; what
// it commits is applied as a panel would, before the next frame.
template <typename T>
struct Rows {
  using Draw = std::function<std::optional<T>(FrameContext&, UiId)>;
  // The harness is kept by reference and must outlive this object; so must whatever the draw
  // lambda captures by reference.
  Rows(test::UiHarness& h, Draw d) : ui(h), draw(std::move(d)) {}

  std::optional<T> frame() {
    last = ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("area", {width, 400}, false, ImGuiWindowFlags_NoScrollbar);
      std::optional<T> got = draw(ctx, field);
      ImGui::EndChild();
      // The log is read after the row has been drawn. With no matching node the old values stay,
      // so a row drawn without a field leaves `box` as it was.
      for (const AccessNode& n : ctx.log) {
        if (n.id == field && n.role == AccessRole::text_field) {
          box = n.rect;
          focused = n.state.focused;
          name = n.label;
        }
        if (n.id == field.with("label")) label = n.rect;
      }
      return got;
    });
    // Tests the outer optional. When `T` is itself optional, a commit of "no value" is still
    // recorded here, as an empty `T`.
    if (last) commits.push_back(*last);
    return last;
  }
  // Takes three frames, so that hovering, pressing and releasing each get their own, and goes
  // through `frame()` so that a commit caused by the click is recorded.
  void click(float x, float y) {
    ui.move_to(x, y);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  void click_in() { click(box.left + 10, (box.top + box.bottom) / 2); }
  // Far outside the area, which ends at 500 down and, when 300 wide, at 400 across, so a focused
  // field loses the focus.
  void click_elsewhere() { click(1400, 880); }
  // Draws two frames, the press and the release. A commit made on the press is in `commits` but no
  // longer in `last`, which the second frame overwrites.
  void key(Key k, Mods m = no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(KeyEvent{k, scancode_of(k), m, false, {}});
    frame();
    ui.held.erase(k);
    ui.mods = no_mods;
    frame();
  }
  void type(const std::string& text) {
    ui.typed = text;
    ui.presses.push_back(KeyEvent{Key::none, 0, no_mods, false, text});
    frame();
  }
  // Needs the field focused first: selects all of its text, then deletes the selection.
  void erase() {
    key(Key::a, ctrl_mod);
    key(Key::backspace);
  }
  // The empty text's glyphs in the field: muted ink inside its box.
  std::optional<Rect> empty_text_drawn() const {
    // Clear of the edge's rounded corners.
    const Rect inside{box.left + 8, box.top + 1, box.right - 8, box.bottom - 1};
    return test::vertices_of_color_in(im_color(ui.colors().muted), inside);
  }

  test::UiHarness& ui;
  Draw draw;
  float width = 300;
  // `frame()` finds the box by this id, so a test whose row has another id must set it before
  // drawing.
  UiId field = id("window-field", std::string_view("w1"), std::string_view("width"));
  std::optional<T> last;
  std::vector<T> commits;
  Rect box;
  Rect label;
  bool focused = false;
  std::string name;
};

const UiId area = id("properties area");

TEST(PropertiesFieldRow, AWindowWithNoWidthShowsNotMeasuredUntilClicked) {
  test::UiHarness ui;
  std::string width_text;
  Rows<units::Length> rows(ui, [&](FrameContext& ctx, UiId field) {
    return properties_field_row<units::Length>(
        ctx, ui.look, ui.theme(), ui.colors(), area, field,
        {"Width", "", "NOT MEASURED", width_text,
         "The window's width, yours: type it, or drag its ends on the plan"},
        std::nullopt, length_entry_field);
  });
  rows.frame();
  rows.frame();
  EXPECT_FLOAT_EQ(rows.box.width(), 135);
  EXPECT_FLOAT_EQ(rows.box.height(), 26);
  EXPECT_EQ(rows.name, "Width");
  // Right-aligned: its right end 12 inside the field's right edge.
  const std::optional<Rect> empty = rows.empty_text_drawn();
  ASSERT_TRUE(empty);
  EXPECT_NEAR(empty->right, rows.box.right - 12, 2);
  EXPECT_GT(empty->left, rows.box.left + 20);

  rows.click_in();
  EXPECT_TRUE(rows.focused);
  EXPECT_FALSE(rows.empty_text_drawn());
  rows.type("3'0");
  // Enter is sent by hand, not through `key()`, which would draw a second frame with `width_text`
  // still empty. This way the new text can be put in place before the next frame.
  rows.ui.held.insert(Key::enter);
  rows.ui.presses.push_back(KeyEvent{Key::enter, scancode_of(Key::enter), no_mods, false, {}});
  rows.frame();
  rows.ui.held.erase(Key::enter);
  ASSERT_EQ(rows.commits.size(), 1u);
  // 3'0 is 36 inches, and 576 / 36 = 16 units to the inch.
  EXPECT_EQ(rows.commits[0], 576);
  width_text = "3'0";
  rows.frame();
  rows.frame();
  EXPECT_EQ(rows.commits.size(), 1u);  // given back in that one frame only
}

// The lock's name, passed where other rows pass `std::nullopt`, turns the row into a label node
// that joins the name and the empty text. `rows.box` then stays at its initial zero size.
TEST(PropertiesFieldRow, ALockedRoomsRowIsAPlainRowWithTheUnlockHint) {
  test::UiHarness ui;
  Rows<std::optional<units::TypedThickness>> rows(ui, [&](FrameContext& ctx, UiId field) {
    return properties_field_row<std::optional<units::TypedThickness>>(
        ctx, ui.look, ui.theme(), ui.colors(), area, field,
        {"Rise off subfloor", "", "NOT MEASURED", "", "How high the sill rises"},
        std::string_view("Den"), thickness_entry_field);
  });
  rows.frame();
  const AccessNode* row = ui.ctx.find_node(AccessRole::label, "Rise off subfloor: NOT MEASURED");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(rows.box.width(), 0);  // no field drawn
  // Resting on it shows whose lock it is.
  const Rect r = row->rect;
  ui.move_to(r.left + 20, (r.top + r.bottom) / 2);
  // The pointer rests for 50 frames to give the tooltip time to appear. `r` is a copy, so it can
  // still be used after these frames, whereas `row` points at a node of an earlier one.
  for (int i = 0; i < 50; ++i) rows.frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::tooltip,
                             "Den is locked: pick the room and press L to unlock it."),
            nullptr);
  rows.click(r.left + 20, (r.top + r.bottom) / 2);
  EXPECT_FALSE(ui.ctx.focused);
}

// Both rows are cleared and confirmed with Enter, and the value type decides what comes out: the
// optional string commits `std::nullopt`, the plain string an empty text. The box is 165 wide, the
// `form` share of 300.
TEST(LabelledFieldRow, NotNotedAtTheLeftAndWhatClearingCommits) {
  test::UiHarness ui;
  std::string where = "by the slider";
  std::string subfloor = "sleepers";
  Rows<std::optional<std::string>> where_row(ui, [&](FrameContext& ctx, UiId field) {
    return labelled_field_row<std::optional<std::string>>(
        ctx, ui.look, ui.theme(), ui.colors(), field,
        {"Where", "Problem 1, Where", "Not noted", where, "Where in the room"}, text_entry_field);
  });
  where_row.field = id("room-noted", std::string_view("r1"), std::string_view("problem-where"), 0);
  where_row.frame();
  where_row.frame();
  EXPECT_FLOAT_EQ(where_row.box.width(), 165);
  EXPECT_EQ(where_row.name, "Problem 1, Where");
  where_row.click_in();
  where_row.erase();
  where_row.key(Key::enter);
  ASSERT_EQ(where_row.commits.size(), 1u);
  EXPECT_EQ(where_row.commits[0], std::nullopt);  // the value cleared

  test::UiHarness ui2;
  Rows<std::string> words_row(ui2, [&](FrameContext& ctx, UiId field) {
    return labelled_field_row<std::string>(
        ctx, ui2.look, ui2.theme(), ui2.colors(), field,
        {"Subfloor is", "", "Not noted", subfloor, "What the subfloor is"}, plain_text_entry_field);
  });
  words_row.frame();
  words_row.click_in();
  words_row.erase();
  words_row.key(Key::enter);
  ASSERT_EQ(words_row.commits.size(), 1u);
  EXPECT_EQ(words_row.commits[0], "");  // an empty text, not no value
  // Applies the commit as a panel would, then takes the focus away, since a field that has been
  // clicked into hides its empty text.
  subfloor.clear();
  words_row.click_elsewhere();
  words_row.frame();
  // Empty now: "Not noted" 12 in from the field's left.
  const std::optional<Rect> empty = words_row.empty_text_drawn();
  ASSERT_TRUE(empty);
  EXPECT_NEAR(empty->left, words_row.box.left + 12, 2);
}

// The word cannot be read as degrees, so Enter commits nothing. The refusal outlasts the focus:
// the note is still there, red ink is found inside the box, and the empty text stays hidden though
// the row's value text is empty.
TEST(LabelledFieldRow, ARefusedTextKeepsItsNoteAndHidesTheEmptyText) {
  test::UiHarness ui;
  Rows<std::int16_t> rows(ui, [&](FrameContext& ctx, UiId field) {
    return labelled_field_row<std::int16_t>(
        ctx, ui.look, ui.theme(), ui.colors(), field,
        {"Degrees, clockwise from up", "", "NOT MEASURED", "", "Whole degrees"},
        degrees_entry_field);
  });
  rows.field = id("north-degrees");
  rows.frame();
  rows.click_in();
  rows.type("north");
  rows.key(Key::enter);
  rows.click_elsewhere();
  rows.frame();
  EXPECT_TRUE(rows.commits.empty());
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Type whole degrees, like 20 or -15."), nullptr);
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().mark_filled), rows.box));
  EXPECT_FALSE(rows.empty_text_drawn());
}

// The draw lambda ignores the id it is handed and builds one from `piece`, so `rows.field` must be
// changed together with `piece`. Typing is stored under the field's id; the table's id therefore
// starts without the sofa's unfinished 6' and shows the row's 7'0.
TEST(PropertiesFieldRow, TypingForOnePieceNeverShowsOnAnother) {
  test::UiHarness ui;
  std::string piece = "sofa";
  Rows<job::FurnitureSide> rows(ui, [&](FrameContext& ctx, UiId) {
    const UiId field = id("furniture-field", std::string_view(piece), std::string_view("width"));
    return properties_field_row<job::FurnitureSide>(
        ctx, ui.look, ui.theme(), ui.colors(), area, field,
        {"Width", "", "NOT MEASURED", "7'0", "Across it"}, std::nullopt,
        furniture_size_entry_field);
  });
  rows.field = id("furniture-field", std::string_view("sofa"), std::string_view("width"));
  rows.frame();
  rows.click_in();
  // Selects the shown 7'0 so that the typed text replaces it.
  rows.key(Key::a, ctrl_mod);
  rows.type("6'");
  ASSERT_TRUE(typing_text(ui.ctx.memory, rows.field));
  piece = "table";
  rows.field = id("furniture-field", std::string_view("table"), std::string_view("width"));
  rows.frame();
  rows.frame();
  EXPECT_FALSE(typing_text(ui.ctx.memory, rows.field));
  const AccessNode* node = nullptr;
  for (const AccessNode& n : ui.ctx.log) {
    if (n.id == rows.field) node = &n;
  }
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->state.value, "7'0");
}

TEST(LabelledFieldRow, ALongLabelWrapsCentredOnItsArea) {
  test::UiHarness ui;
  Rows<std::string> rows(ui, [&](FrameContext& ctx, UiId field) {
    return labelled_field_row<std::string>(
        ctx, ui.look, ui.theme(), ui.colors(), field,
        {"What the subfloor under this room is made of, as far as anyone knows", "", "Not noted",
         "", ""},
        plain_text_entry_field);
  });
  rows.width = 150;
  rows.frame();
  rows.frame();
  EXPECT_FLOAT_EQ(rows.label.width(), 40);  // 150 − 120 − spacing is under 40
  // Searches the label's columns over a much larger height, because the wrapped lines reach above
  // and below the label's rect and a search inside it would cut them off.
  const std::optional<Rect> text = test::vertices_of_color_in(
      im_color(ui.colors().muted), {rows.label.left - 1, 0, rows.label.right + 1, 920});
  ASSERT_TRUE(text);
  EXPECT_GT(text->height(), rows.label.height());  // it spills over
  EXPECT_NEAR((text->top + text->bottom) / 2, (rows.label.top + rows.label.bottom) / 2, 3);
}

}  // namespace
}  // namespace plyfold::app::ui
