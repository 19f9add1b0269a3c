// The library's product form, headless: its thickness and pad section
// saves a pad choice at once, and changes nothing while the products file
// didn't read.
#include "app/library/library_form.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/library/library_saving.hpp"
#include "app/library/library_windows.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;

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
  LibraryShop shop() {
    return LibraryShop{
        products, unreadable, store, path, nullptr, page, units::ThicknessUnit::inches};
  }
  void draw() {
    ui.frame([&](FrameContext& ctx) {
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
  std::optional<std::filesystem::path> path = t.path() / "products.json";
  LibraryPage page;
  std::vector<AccessNode> log;
};

TEST_F(Form, APadChoiceIsSavedAtOnce) {
  for (int i = 0; i < 3; ++i) draw();
  ASSERT_NE(node(AccessRole::heading, "Thickness and pad"), nullptr);
  click("Separate");
  const job::Underlayment empty = job::Underlayment::separate({});
  EXPECT_EQ(products[0].underlayment, empty);
  EXPECT_EQ(page.note, saved_note);
  const auto read = shop::read_products_file(*path).products;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].underlayment, empty);
  draw();
  EXPECT_NE(node(AccessRole::label, "Pad name"), nullptr);
}

TEST_F(Form, NothingChangesWhileTheFileDidntRead) {
  unreadable = true;
  for (int i = 0; i < 3; ++i) draw();
  ASSERT_NE(node(AccessRole::button, "Attached"), nullptr) << "the form still shows";
  click("Attached");
  EXPECT_EQ(products[0].underlayment, std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(*path));
}

}  // namespace
}  // namespace plyfold::app::library
