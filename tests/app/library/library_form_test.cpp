// The library's product form, headless: its thickness and pad section
// saves a pad choice at once, and changes nothing while the products file
// didn't read.
#include "app/library/library_form.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/library/library_saving.hpp"
#include "app/library/library_windows.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/ui/core/hover_walk.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;

// Draws the library page with Berber's form open, over a product list in memory and a products
// file in a temporary folder. Tests click by label and then check the list, the page's note and
// the file.
class Form : public ::testing::Test {
 protected:
  Form() {
    ui.own_window = false;
    job::Product berber;
    berber.name = "Berber";
    berber.roll = "12'0";
    products = {berber};
    page.open_product = 0;
  }
  // Built anew for each frame, so a test can change unreadable or the products between frames and
  // the next draw sees it.
  LibraryShop shop() {
    return LibraryShop{
        products, unreadable, store, path, nullptr, page, units::ThicknessUnit::inches};
  }
  void draw() {
    ui.frame([&](FrameContext& ctx) {
      // The page needs somewhere to put an action; nothing here reads it, so it lasts for one
      // frame.
      LibraryActionSlot slot;
      library_page_windows(ctx, RowLook{ui.look, ui.theme(), ui.colors()}, shop(), ctx.screen,
                           library_form_body, slot);
      log = ctx.log;
    });
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  void click(std::string_view button) {
    const AccessNode* b = node(AccessRole::button, button);
    ASSERT_NE(b, nullptr) << button;
    const ui::Rect r = b->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    draw();
  }

  os::testing::TempFolder t;
  ui::test::UiHarness ui;
  std::vector<job::Product> products;
  bool unreadable = false;
  std::optional<shop::ShopStore> store;
  // Members are set up in the order they are declared, so t must stay above this line. The file
  // doesn't exist until something saves it.
  std::optional<std::filesystem::path> path = t.path() / "products.json";
  LibraryPage page;
  std::vector<AccessNode> log;
};

// Every hover help of the product form, a carpet's and a hard surface's,
// in a wide window and a small one, stays inside the form's panel and off
// the other rows' words (Waste %'s keeps "Pieces per carton" in view).
TEST_F(Form, EveryHoverHelpStaysInTheFormOffTheOtherRowsWords) {
  job::Product oak;
  oak.name = "Oak";
  oak.kind = job::ProductKind::boxed;
  oak.plank_width = "7 1/2\"";
  oak.plank_length = "48\"";
  const job::Product berber = products[0];
  struct Case {
    std::string_view name;
    job::Product product;
    float width, height;
  };
  const Case cases[] = {{"a carpet", berber, 1500, 920},
                        {"a hard surface", oak, 1500, 920},
                        {"a hard surface, small", oak, 1024, 768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    products = {c.product};
    // Berber's kind is unset and falls back to roll, so the carpet case opens the carpet tab; Oak
    // opens the boxed one.
    page.tab = c.product.kind.value_or(job::ProductKind::roll);
    ui.screen = {0, 0, c.width, c.height};
    // Draws the same page as draw but without copying the log, for the walk to run its own frames
    // with.
    const auto body = [&](FrameContext& ctx) {
      LibraryActionSlot slot;
      library_page_windows(ctx, RowLook{ui.look, ui.theme(), ui.colors()}, shop(), ctx.screen,
                           library_form_body, slot);
    };
    for (int i = 0; i < 3; ++i) draw();
    const AccessNode* form = node(AccessRole::group, "library form");
    ASSERT_NE(form, nullptr);
    // A copy, since form points into the log and both callbacks below still need the rectangle
    // later.
    const ui::Rect panel = form->rect;
    const ui::test::HoverWalk walk = ui::test::walk_hover_helps(
        ui, body, [&](const AccessNode&) { return panel; },
        [&](const AccessNode& n) {
          // True only for nodes wholly inside the panel, edges included, so the rest of the page
          // doesn't pass.
          return n.rect.left >= panel.left && n.rect.right <= panel.right &&
                 n.rect.top >= panel.top && n.rect.bottom <= panel.bottom;
        });
    // Without a least number of helps, a walk that found none would report no faults and pass.
    EXPECT_GE(walk.helps, 5);
    EXPECT_TRUE(walk.faults.empty()) << ui::test::fault_lines(walk);
  }
}

TEST_F(Form, APadChoiceIsSavedAtOnce) {
  for (int i = 0; i < 3; ++i) draw();
  ASSERT_NE(node(AccessRole::heading, "Thickness and pad"), nullptr);
  click("Separate");
  // A separate pad with nothing filled in is still a choice, different from having no underlayment
  // at all.
  const job::Underlayment empty = job::Underlayment::separate({});
  EXPECT_EQ(products[0].underlayment, empty);
  EXPECT_EQ(page.note, saved_note);
  // Read back from the disk, which shows that the click alone wrote the file, with no separate
  // save.
  const auto read = shop::read_products_file(*path).products;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].underlayment, empty);
  // The pad's own fields depend on the choice just made, so they are looked for in a frame drawn
  // after the click.
  draw();
  EXPECT_NE(node(AccessRole::label, "Pad name"), nullptr);
}

TEST_F(Form, NothingChangesWhileTheFileDidntRead) {
  unreadable = true;
  for (int i = 0; i < 3; ++i) draw();
  ASSERT_NE(node(AccessRole::button, "Attached"), nullptr) << "the form still shows";
  click("Attached");
  EXPECT_EQ(products[0].underlayment, std::nullopt);
  // A save here would replace a file that couldn't be read with the list in memory, so the click
  // must not even create one.
  EXPECT_FALSE(std::filesystem::exists(*path));
}

}  // namespace
}  // namespace plyfold::app::library
