// The library page's form and starter view driven through the App's frame
// step, headless: fields typed and left are saved, refusals show under
// their field, the match, the field orders, the starter's values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/home_host/library_actions.hpp"
#include "app/library/library_fields.hpp"
#include "app/library/product_fixtures.hpp"
#include "app/library/starter_view.hpp"
#include "app/shop/products_file.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app_harness.hpp"

namespace plyfold::app {
namespace {

using library::product_fixtures::named;

using library::LibraryField;
using ui::AccessNode;
using ui::AccessRole;
using ui::Rect;

// Works the page as a user would: each helper finds a control in the last frame's access log,
// moves the mouse or types, and draws again. Tests then compare the log, the App's products and
// the saved file.
class LibraryForm : public test::AppTest {
 protected:
  // The path is set before the page opens, so every save in these tests lands in the test's own
  // temporary folder.
  LibraryForm() {
    app.products_path = temp.path() / "products.json";
    open_product_library(app);
  }
  void draw() {
    ui.frame([&](ui::FrameContext& ctx) {
      library_page_frame(app, ctx);
      log = ctx.log;
    });
  }
  // Several frames, because a change made in one frame may only be drawn, and so logged, in a
  // later one.
  void settle() {
    for (int i = 0; i < 3; ++i) draw();
  }
  // The pointer is into log and dangles after the next draw(), so callers look the node up again
  // after each step.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  // The rect may be a reference into log. It is read in full before the first draw() replaces the
  // log, and must not be used after that.
  void click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    draw();
  }
  // Clicks the field, selects all, types the text and clicks away.
  void type_into(std::string_view label, std::string text) {
    const AccessNode* field = node(AccessRole::text_field, label);
    ASSERT_NE(field, nullptr) << label;
    click(field->rect);
    // With the old text selected, the typed text replaces it instead of being added to it.
    ui.key(ui::Key::a, ui::Mods{.ctrl = true},
           [&](ui::FrameContext& ctx) { library_page_frame(app, ctx); });
    ui.type(std::move(text), [&](ui::FrameContext& ctx) { library_page_frame(app, ctx); });
    // The key and type steps run frames that do not refresh log, so one more draw does. The field
    // has not been left at this point: leave_field() or a click elsewhere does that.
    draw();
  }
  void leave_field() {
    // A plain label is clicked because it does nothing itself, so the only effect is that the
    // field loses the focus.
    const AccessNode* title =
        node(AccessRole::label, "Saved as you go. Jobs that picked it keep their own copy.");
    ASSERT_NE(title, nullptr);
    click(title->rect);
    draw();
  }
  // The form of a shop hard surface, its only product, on its tab.
  void open_hard_surface(job::Product product) {
    product.kind = job::ProductKind::boxed;
    app.products = {std::move(product)};
    // The tab has to match the product's kind, as each tab lists one kind.
    app.library_page.tab = job::ProductKind::boxed;
    app.library_page.open_product = 0;
    settle();
  }
  // Read from disk each time, so it shows what was really saved and not what the App holds in
  // memory.
  std::vector<job::Product> file_products() const {
    return shop::read_products_file(*app.products_path).products;
  }

  // The help of the Waste % field and of its label, each rested on, never
  // covers the text under the field, and stays inside the window.
  void expect_waste_help_clear_of(std::string_view under) {
    settle();
    const AccessNode* text = node(AccessRole::label, under);
    ASSERT_NE(text, nullptr) << under;
    // Copied, as the draws below replace the log that text points into.
    const Rect message = text->rect;
    for (const AccessRole role : {AccessRole::text_field, AccessRole::label}) {
      const AccessNode* target = node(role, "Waste %");
      ASSERT_NE(target, nullptr);
      const Rect over = target->rect;
      ui.move_to(over.left + 4, (over.top + over.bottom) / 2);
      std::optional<Rect> tip;
      // Help appears only after the pointer has rested a while, so up to 40 frames are drawn,
      // stopping at the first that shows a tooltip.
      for (int i = 0; i < 40 && !tip; ++i) {
        draw();
        for (const AccessNode& n : log) {
          if (n.role == AccessRole::tooltip) tip = n.rect;
        }
      }
      ASSERT_TRUE(tip) << "help shows";
      // Two rects overlap when each starts before the other ends, both across and down. Edges that
      // only touch do not count as covering.
      const bool covers = tip->left < message.right && message.left < tip->right &&
                          tip->top < message.bottom && message.top < tip->bottom;
      EXPECT_FALSE(covers) << "the help over \"" << under << "\"";
      // The help keeps 8 units from the window's right edge, with half a unit allowed for
      // rounding.
      EXPECT_LE(tip->right, ImGui::GetIO().DisplaySize.x - 8 + 0.5f);
      // The pointer moves off and the page settles so that the field's help is gone before the
      // label's is waited for.
      ui.move_to(5, 5);
      settle();
    }
  }

  std::vector<AccessNode> log;
};

TEST_F(LibraryForm, ARollWidthTypedAndLeftIsStoredNormalised) {
  app.products = {named("Berber")};
  app.library_page.open_product = 0;
  settle();
  // The spaces around the width are there to be trimmed: both the App and the file must hold 12'0.
  type_into("Roll width", " 12'0 ");
  leave_field();
  EXPECT_EQ(app.products[0].roll, "12'0");
  ASSERT_EQ(file_products().size(), 1u);
  EXPECT_EQ(file_products()[0].roll, "12'0");
  EXPECT_NE(node(AccessRole::label, "Saved to the library."), nullptr);
}

TEST_F(LibraryForm, ARefusedWidthShowsUnderItsFieldAndKeepsTheText) {
  app.products = {named("Berber")};
  app.library_page.open_product = 0;
  settle();
  // 26 inches is 2'2, one inch under the narrowest roll allowed, 2'3 or 27 inches.
  type_into("Roll width", "26\"");
  leave_field();
  EXPECT_EQ(app.products[0].roll, std::nullopt);
  // The product stays unset, but the refused text is kept so that the user can correct it.
  EXPECT_EQ(app.library_page.typed[LibraryField::roll], "26\"");
  EXPECT_NE(node(AccessRole::label, "Rolls are at least 2'3 wide."), nullptr);
  const AccessNode* field = node(AccessRole::text_field, "Roll width");
  ASSERT_NE(field, nullptr);
  // For a text field the checked state carries the warning outline.
  EXPECT_TRUE(field->state.checked) << "the warning outline";
}

TEST_F(LibraryForm, TypingThenOpeningAnotherProductCommitsFirst) {
  app.products = {named("Berber"), named("Wool")};
  app.library_page.open_product = 0;
  settle();
  type_into("Name", "Berber plush");
  // The name field was never left, so this click both ends the typing and opens Wool. The name
  // must go to Berber, index 0, before the open index changes to 1.
  click(node(AccessRole::button, "Product: Wool")->rect);
  settle();
  EXPECT_EQ(app.products[0].name, "Berber plush");
  EXPECT_EQ(app.library_page.open_product, 1u);

  // A refused text there keeps the old value and its refusal goes.
  EXPECT_EQ(node(AccessRole::text_field, "Pieces per carton"), nullptr) << "a carpet has none";
  // 40' is refused as a roll width. Opening another product then drops both the text and its
  // message, so Berber's form does not show a refusal that belongs to Wool.
  type_into("Roll width", "40'");
  click(node(AccessRole::button, "Product: Berber plush")->rect);
  settle();
  EXPECT_EQ(app.products[1].roll, std::nullopt);
  EXPECT_TRUE(app.library_page.messages.empty());
}

TEST_F(LibraryForm, AHardSurfaceShowsItsFieldsInOrderAndNoMatch) {
  open_hard_surface(named("Oak"));
  std::vector<std::string> fields;
  for (const AccessNode& n : log) {
    // The log follows drawing order, so this collects the form's fields from top to bottom. The
    // list's search box is also a text field and is left out.
    if (n.role == AccessRole::text_field && n.label != "Find a product") fields.push_back(n.label);
  }
  EXPECT_EQ(fields,
            (std::vector<std::string>{"Name", "Manufacturer", "Style number", "Color name",
                                      "Swatch", "Plank width", "Plank length", "SF per carton",
                                      "Pieces per carton", "Waste %", "Thickness"}))
      << "the thickness and pad section's field last";
  EXPECT_EQ(node(AccessRole::label, "Match"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Hard surface, sold by the carton."), nullptr);
}

// The list row says "5% waste" for a new hard surface while its Waste %
// box is empty: the form says, under the box, where that waste comes from.
TEST_F(LibraryForm, AnEmptyWasteBoxSaysWhereTheWasteComesFrom) {
  job::Product oak = named("Oak");
  // A plank of this size gets a 5% default waste, the figure both notes below quote.
  oak.plank_width = "7 1/2\"";
  oak.plank_length = "48\"";
  open_hard_surface(oak);
  const AccessNode* box = node(AccessRole::text_field, "Waste %");
  const AccessNode* note =
      node(AccessRole::label, "Waste: 5% by the plank's size. Type over it to use yours.");
  ASSERT_TRUE(box && note);
  EXPECT_GT(note->rect.top, box->rect.bottom);

  type_into("Waste %", "10");
  leave_field();
  settle();
  // Waste is kept as the text typed, and the default is still worked out so that the note can say
  // what clearing the box would bring back.
  EXPECT_EQ(app.products[0].waste, "10");
  EXPECT_NE(node(AccessRole::label, "Waste: 10%, yours. Clear it for the default, 5%."), nullptr);
}

// A refused Waste %: the help never covers the refusal under the field.
TEST_F(LibraryForm, TheWasteHelpKeepsClearOfItsRefusal) {
  open_hard_surface(named("Oak"));
  // 150 is above the limit of 100, so leaving the field puts the refusal under it, where the help
  // might otherwise be drawn.
  type_into("Waste %", "150");
  leave_field();
  expect_waste_help_clear_of("Waste is a percent from 0 to 100, like 10 or 7.5.");
}

// Nothing refused: the help never covers the note under the empty box
// that says where the waste comes from.
TEST_F(LibraryForm, TheWasteHelpKeepsClearOfItsNote) {
  job::Product oak = named("Oak");
  oak.plank_width = "7 1/2\"";
  oak.plank_length = "48\"";
  open_hard_surface(oak);
  expect_waste_help_clear_of("Waste: 5% by the plank's size. Type over it to use yours.");
}

TEST_F(LibraryForm, AnUnpickedMatchSaysHowItIsTakenUntilOneIsPicked) {
  job::Product patterned = named("Berber");
  // A length repeat with the match unset is what brings up the note.
  patterned.length_repeat = "24\"";
  app.products = {patterned};
  app.library_page.open_product = 0;
  settle();
  EXPECT_NE(
      node(AccessRole::label, "Not picked: a length repeat with no match is taken as straight."),
      nullptr);
  const AccessNode* none = node(AccessRole::segment, "No match");
  ASSERT_NE(none, nullptr);
  click(none->rect);
  settle();
  // No match is a pick of its own, stored as none. It differs from an unset match, so the note
  // goes away.
  EXPECT_EQ(app.products[0].match, job::Match::none);
  EXPECT_EQ(
      node(AccessRole::label, "Not picked: a length repeat with no match is taken as straight."),
      nullptr);
}

TEST_F(LibraryForm, OpenedFromTheJobsScreenThereIsNoUseAreaAndTheStarterOnlyCopies) {
  app.products = {named("Berber")};
  app.library_page.open_product = 0;
  settle();
  // The fixture parks no job, so there is nothing to use a product in.
  EXPECT_EQ(node(AccessRole::button, "Use in this job"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Duplicate"), nullptr);

  // The product is closed before the starter opens, so that the form shows the starter alone.
  app.library_page.open_product.reset();
  app.library_page.open_starter = 0;
  settle();
  std::vector<std::string> buttons;
  const AccessNode* form = node(AccessRole::group, "library form");
  ASSERT_NE(form, nullptr);
  for (const AccessNode& n : log) {
    // Buttons of the list lie left of the form's edge, so this keeps those of the form only.
    if (n.role == AccessRole::button && n.rect.left >= form->rect.left) buttons.push_back(n.label);
  }
  EXPECT_EQ(buttons, std::vector<std::string>{"Copy to my products"});
  click(node(AccessRole::button, "Copy to my products")->rect);
  settle();
  ASSERT_EQ(app.products.size(), 2u);
  // The copy drops the word Starter and takes a capital: "Starter carpet 12' A" becomes "Carpet
  // 12' A".
  EXPECT_EQ(app.products[1].name, "Carpet 12' A");
  // The copy is added at the end, after Berber, and opened at once for editing.
  EXPECT_EQ(app.library_page.open_product, 1u);
}

TEST(StarterValues, RowsOfEachKind) {
  const std::vector<job::Product> starters = shop::starter_products();
  using Rows = std::vector<library::StarterValueRow>;
  // The indexes rely on the order of the starter list: 8 and 11 are hard surfaces with plank rows,
  // 0 is a carpet with roll and pattern rows.
  EXPECT_EQ(library::starter_value_rows(starters[8]), (Rows{{"Name", "Starter LVP 7\" x 48\" A"},
                                                            {"Plank width", "7\""},
                                                            {"Plank length", "48\""},
                                                            {"SF per carton", "23.68"},
                                                            {"Pieces per carton", "Not set"},
                                                            {"Waste %", "5%, by the plank's size"},
                                                            {"Manufacturer", "Not set"},
                                                            {"Swatch", "#DCA046"}}));
  // Row 5 is the waste row, the sixth from the top as in the list above. Another plank size gives
  // another default, here 10%.
  EXPECT_EQ(library::starter_value_rows(starters[11])[5].value, "10%, by the plank's size");
  EXPECT_EQ(library::starter_value_rows(starters[0]), (Rows{{"Name", "Starter carpet 12' A"},
                                                            {"Roll width", "12'0"},
                                                            {"Pattern", "Plain, no repeat"},
                                                            {"Manufacturer", "Not set"},
                                                            {"Swatch", "#508CDC"}}));
}

TEST_F(LibraryForm, NotSetValuesAreMuted) {
  app.library_page.open_starter = 8;
  settle();
  const AccessNode* pieces = node(AccessRole::label, "Pieces per carton: Not set");
  const AccessNode* sf = node(AccessRole::label, "SF per carton: 23.68");
  ASSERT_NE(pieces, nullptr);
  ASSERT_NE(sf, nullptr);
  // Only the right half of the row is searched, so muted color in the left half, where the row's
  // name begins, cannot satisfy the check.
  EXPECT_TRUE(
      ui::test::vertices_of_color_in(ui::im_color(ui.colors().muted),
                                     {pieces->rect.left + pieces->rect.width() / 2,
                                      pieces->rect.top, pieces->rect.right, pieces->rect.bottom}));
}

TEST(JobProductSwatch, TheFirstHardSurfaceTakesTheHardFillTheSecondItsIndexFill) {
  const ui::ThemeColors colors = ui::test::built_in_theme().colors(ui::ThemeKind::light);
  job::Product carpet = named("Berber");
  job::Product oak = named("Oak");
  oak.kind = job::ProductKind::boxed;
  job::Product ash = named("Ash");
  ash.kind = job::ProductKind::boxed;
  job::Product coded = named("Coded");
  coded.color = "#D8CBB1";
  job::Product uncoded = named("Uncoded");
  // Without the leading # the text is not taken as a color, so this product falls back to the fill
  // of its index, 4.
  uncoded.color = "D8CBB1";
  const std::vector<job::Product> products = {carpet, oak, ash, coded, uncoded};
  // Oak is at index 1 but is the first hard surface, so it takes the hard fill. Ash, the second,
  // takes the fill of its place in the whole list, 2, with the carpet counted.
  EXPECT_EQ(library::job_product_swatch_color(colors, products, 1), colors.room_fill_hard);
  EXPECT_EQ(library::job_product_swatch_color(colors, products, 2),
            ui::product_room_fill(colors, 2));
  EXPECT_EQ(library::job_product_swatch_color(colors, products, 3), ui::opaque(0xD8, 0xCB, 0xB1));
  EXPECT_EQ(library::job_product_swatch_color(colors, products, 4),
            ui::product_room_fill(colors, 4));
}

}  // namespace
}  // namespace plyfold::app
