// The product library page drawn headless: the list with its search, the
// empty state and the no-match line, the rows and their clicks, the top
// bar, the keys and the delete question; the refill of the form's texts.
#include "app/library/library_page.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/library_windows.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/dialogs.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Rect;

// An empty name leaves the product's name unset instead of setting it to an empty string, which is
// how the tests get a product known by its details alone. The roll is 12' either way.
job::Product listed_carpet(std::string name) {
  job::Product p;
  if (!name.empty()) p.name = std::move(name);
  p.roll = "12'";
  return p;
}

// Starts from the carpet above, so it keeps the 12' roll and the rule for an empty name; the kind
// is the one difference.
job::Product listed_hard(std::string name) {
  job::Product p = listed_carpet(std::move(name));
  p.kind = job::ProductKind::boxed;
  return p;
}

// The needle is looked for as one run of letters. "mills plush" fails though both words belong to
// the product, while "BERBER" is found in the manufacturer of a carpet named Plush. Blank searches
// match, and the spaces around " plu " are dropped.
TEST(LibrarySearch, MatchesTheNameThenTheDetailsAsAPlainSubstring) {
  job::Product berber = listed_carpet("Plush");
  berber.manufacturer = "berber mills";
  job::Product unnamed = listed_carpet("");
  unnamed.manufacturer = "Mohawk";
  unnamed.style_number = "44";
  unnamed.color_name = "Sand";
  // The display name ends in Sand with no full stop, yet "." and "Sand." are expected to match
  // below, so comparing the typed text with this name alone wouldn't satisfy the table.
  EXPECT_EQ(shop::product_display_name(unnamed), "Mohawk, style 44, color Sand");
  struct Row {
    std::string_view search;
    // Refers to one of the two products above, so they have to outlive the table.
    const job::Product& product;
    bool matches;
  };
  const Row rows[] = {
      {"   ", berber, true},          {"BERBER", berber, true}, {" plu ", berber, true},
      {"mills plush", berber, false}, {".", unnamed, true},     {"style 44", unnamed, true},
      {"Sand.", unnamed, true},       {"oak", unnamed, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.search);
    EXPECT_EQ(library_search_matches(library_search_needle(row.search), row.product), row.matches);
  }
}

TEST(LibraryNotes, TheReadErrorNamesTheFileAndWhereToOpenAgain) {
  // With neither a store nor a path the note falls back to the bare file name and asks for the
  // program to be opened again. With a shared store, as below, it gives the full path in the
  // shared folder, and opening the library again is enough.
  EXPECT_EQ(library_unreadable_note(std::nullopt, std::nullopt),
            "The product library file couldn't be read, so nothing here can change. Fix "
            "products.json (or move it away), then open Plyfold Pro again.");
  shop::ShopStore store;
  store.shared_folder = "/srv/shop";
  EXPECT_EQ(library_unreadable_note(store, std::nullopt),
            "The shared product library file couldn't be read, so nothing here can change. Fix "
            "/srv/shop/products.json (or move it away), then open the product library again.");
}

// The first refill copies the texts out of the product, and an unset manufacturer becomes an empty
// text. The second comes after the product has changed underneath the form, when a half-typed name
// must not be overwritten.
TEST(LibraryRefill, APendingFieldKeepsItsTextAndTheOthersFollowTheProduct) {
  std::vector<job::Product> products = {listed_carpet("Berber")};
  LibraryPage page;
  page.open_product = 0;
  refill_library_form(page, products);
  EXPECT_EQ(page.typed[LibraryField::name], "Berber");
  EXPECT_EQ(page.typed[LibraryField::roll], "12'");
  EXPECT_EQ(page.typed[LibraryField::manufacturer], "");

  page.typed[LibraryField::name] = "Wo";
  // The pending mark is what shields "Wo" from the refill. The roll has no mark, so it moves on
  // from 12' to 13'6.
  page.pending.insert(LibraryField::name);
  products[0].name = "Berber plush";
  products[0].roll = "13'6";
  refill_library_form(page, products);
  EXPECT_EQ(page.typed[LibraryField::name], "Wo");
  EXPECT_EQ(page.typed[LibraryField::roll], "13'6");
  // The whole new product is remembered as the one shown, including the name that the pending
  // field kept out of the form.
  EXPECT_EQ(page.shown->product, products[0]);

  // Index 5 in a list of one product: the refill has to drop the index before anything reads the
  // list with it.
  page.open_product = 5;
  refill_library_form(page, products);
  EXPECT_EQ(page.open_product, std::nullopt) << "an index past the list closes the form";
}

// Holds the state the page is drawn from and draws it one frame at a time. A click or key comes
// back as an action and nothing here carries it out, so after a click the open row, the question
// and the products stand as the test set them. Changes a test makes to the members show at the
// next draw().
class Page : public ::testing::Test {
 protected:
  Page() { ui.own_window = false; }
  RowLook rl() { return RowLook{ui.look, ui.theme(), ui.colors()}; }
  LibraryShop shop() { return LibraryShop{products, unreadable, store, path, parked, page}; }

  // The log is copied out while the frame's context is at hand, and the assertions read that copy.
  // Each call replaces it, so a pointer from node() must not be used after another draw.
  std::optional<LibraryAction> draw() {
    return ui.frame([&](FrameContext& ctx) {
      LibraryActionSlot slot;
      library_page_windows(ctx, rl(), shop(), ctx.screen, nullptr, slot);
      log = ctx.log;
      return slot.get();
    });
  }
  // A click takes three frames: the pointer arrives, the button goes down, the button comes up.
  // Just the last frame's action is returned; one raised on arrival or on the press would be lost.
  // The rect is read before the first draw, which is why callers may pass one that still lies in
  // the log.
  std::optional<LibraryAction> click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    return draw();
  }
  // Gives the first node with this role and exactly this label, or null. Use count() where a label
  // can occur twice.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  int count(AccessRole role, std::string_view label) const {
    int n = 0;
    for (const AccessNode& a : log) n += a.role == role && a.label == label;
    return n;
  }
  // Rests the pointer for 40 frames and then looks at the last frame's log alone, so the tooltip
  // must still be up at the end. The pointer stays there afterwards.
  bool hover_shows(const Rect& r, std::string_view help) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int i = 0; i < 40; ++i) draw();
    return node(AccessRole::tooltip, help) != nullptr;
  }

  ui::test::UiHarness ui;
  std::vector<job::Product> products;
  bool unreadable = false;
  std::optional<shop::ShopStore> store;
  std::optional<std::filesystem::path> path;
  screen::JobScreen* parked = nullptr;
  LibraryPage page;
  std::vector<AccessNode> log;
};

TEST_F(Page, NoOwnCarpetsShowsTheEmptyStateThenTheStarters) {
  // The list isn't empty, but its one product is a hard surface. The empty state and the count of
  // 0 go by the shown tab's kind, not by the whole list.
  products = {listed_hard("Oak")};
  draw();
  EXPECT_NE(node(AccessRole::heading, "No carpet of your own yet"), nullptr);
  EXPECT_EQ(count(AccessRole::button, "Add carpet"), 2) << "the top bar's and the empty state's";
  EXPECT_NE(node(AccessRole::label, "Starter"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Product: Starter carpet 12' A"), nullptr);
  EXPECT_NE(node(AccessRole::label, "0 in the library"), nullptr);

  // With a starter open the empty state's own button goes, which brings the count from two down to
  // one.
  page.open_starter = 0;
  draw();
  EXPECT_EQ(count(AccessRole::button, "Add carpet"), 1) << "only the top bar's";
}

TEST_F(Page, TheNoMatchLineShowsOnlyWhenNoStarterMatchesEither) {
  products = {listed_carpet("Berber"), listed_carpet("Wool")};
  // Neither Berber nor Wool contains "starter", but the starter products do, so the tab still has
  // rows and the no-match line stays away. "zzz" below is in neither group.
  page.search = "starter";
  draw();
  EXPECT_EQ(node(AccessRole::label, "Nothing in this tab has those letters."), nullptr);
  EXPECT_NE(node(AccessRole::label, "Starter"), nullptr);
  EXPECT_NE(node(AccessRole::label, "2 in the library"), nullptr) << "the count ignores the search";

  page.search = "zzz";
  draw();
  EXPECT_NE(node(AccessRole::label, "Nothing in this tab has those letters."), nullptr);
  EXPECT_EQ(node(AccessRole::label, "Starter"), nullptr);
}

TEST_F(Page, TheOpenRowIsFilledAndTakesNoClickAnotherRowOpens) {
  products = {listed_carpet("Berber"), listed_carpet("Wool")};
  page.open_product = 0;
  draw();
  const AccessNode* open = node(AccessRole::button, "Product: Berber");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->state.selected);
  // Copied because click() draws again and replaces the log that open points into.
  const Rect open_rect = open->rect;
  // The fill is checked before the clicks, since those move the pointer over the rows and draw new
  // frames.
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent_soft), open_rect));
  const Rect wool = node(AccessRole::button, "Product: Wool")->rect;
  EXPECT_FALSE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent_soft), wool));
  EXPECT_EQ(click(open_rect), std::nullopt);
  // Wool is second in the list, hence index 1. The first click left no action behind and Berber is
  // still the open row.
  EXPECT_EQ(click(wool), (LibraryAction{LibraryActionKind::OpenOwn, 1}));
}

TEST_F(Page, AnOwnAndAStarterRowAtOneIndexKeepApart) {
  products = {listed_carpet("Berber")};
  draw();
  const AccessNode* own = node(AccessRole::button, "Product: Berber");
  const AccessNode* starter = node(AccessRole::button, "Product: Starter carpet 12' A");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(starter, nullptr);
  // Both rows are number 0 in their own group. An id made from the index alone would be the same
  // for both, and hovering or pressing one would act on the other; the tooltip and click below
  // check the same thing from the outside.
  EXPECT_NE(own->id, starter->id);
  const Rect starter_rect = starter->rect;
  EXPECT_TRUE(hover_shows(starter_rect, "Open this Starter product, to see it, use it or copy it"));
  EXPECT_EQ(node(AccessRole::tooltip, "Open this product, to see or change it"), nullptr);
  EXPECT_EQ(click(starter_rect), (LibraryAction{LibraryActionKind::OpenStarter, 0}));
}

TEST_F(Page, TheUnreadableFileShowsOnlyItsNote) {
  products = {listed_carpet("Berber")};
  // The list still holds Berber, so this shows that the flag hides the rows and not a lack of
  // products. The Add button stays in place, disabled, with a tooltip giving the reason.
  unreadable = true;
  draw();
  EXPECT_NE(node(AccessRole::label,
                 "The product library file couldn't be read, so nothing here can change. Fix "
                 "products.json (or move it away), then open Plyfold Pro again."),
            nullptr);
  EXPECT_EQ(node(AccessRole::button, "Product: Berber"), nullptr);
  const AccessNode* add = node(AccessRole::button, "Add carpet");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->state.disabled);
  EXPECT_TRUE(hover_shows(
      add->rect,
      "The shop's product file didn't open, so nothing can be added to it. Jobs says why."));
}

TEST_F(Page, TheBackRowNamesWhereItGoes) {
  draw();
  const AccessNode* jobs = node(AccessRole::button, "Jobs");
  ASSERT_NE(jobs, nullptr);
  const Rect jobs_rect = jobs->rect;
  EXPECT_TRUE(hover_shows(jobs_rect, "Go back to the list of jobs\u00a0(Esc)"));
  EXPECT_EQ(click(jobs_rect), (LibraryAction{LibraryActionKind::Close}));

  screen::JobScreen js;
  js.heading_texts.heading = "Ford, Ann";
  // A parked job changes the button's label, and the tooltip takes the job's heading. The pointer
  // refers to a local, so nothing may be drawn with it after this test's body ends.
  parked = &js;
  draw();
  ASSERT_NE(node(AccessRole::button, "Back to the job"), nullptr);
  EXPECT_TRUE(hover_shows(node(AccessRole::button, "Back to the job")->rect,
                          "Go back to Ford, Ann\u00a0(Esc)"));
}

TEST_F(Page, AddIsPrimaryOnlyForABlankSearchAndNoOwnProductOfTheTab) {
  const auto add_is_filled = [&] {
    draw();
    const AccessNode* add = node(AccessRole::button, "Add carpet");
    // A missing button counts as not filled here instead of crashing the test.
    return add && ui::test::vertices_of_color_in(ui::im_color(ui.colors().accent), add->rect);
  };
  EXPECT_TRUE(add_is_filled());
  page.search = "b";
  EXPECT_FALSE(add_is_filled());
  // Spaces alone count as a blank search, so the fill returns. The search is left like this for
  // the next step, where the one added carpet is enough to remove it.
  page.search = "  ";
  EXPECT_TRUE(add_is_filled());
  products = {listed_carpet("Berber")};
  EXPECT_FALSE(add_is_filled());
}

TEST_F(Page, SwatchColoursReadEitherCaseAndFallBackByKind) {
  job::Product p = listed_carpet("Berber");
  p.color = "#d8cbb1";
  EXPECT_EQ(library_swatch_color(rl(), p), ui::opaque(0xD8, 0xCB, 0xB1));
  p.color = "#D8CBB1";
  EXPECT_EQ(library_swatch_color(rl(), p), ui::opaque(0xD8, 0xCB, 0xB1));
  // The same six digits without the # aren't read as a colour, so the swatch falls back to the
  // fill for the product's kind: one for carpet, another for hard surfaces.
  p.color = "D8CBB1";
  EXPECT_EQ(library_swatch_color(rl(), p), ui.colors().room_fill);
  p.kind = job::ProductKind::boxed;
  EXPECT_EQ(library_swatch_color(rl(), p), ui.colors().room_fill_hard);
}

TEST_F(Page, EscLeavesOnlyWithNothingFocusedAndMeansKeepItInTheQuestion) {
  products = {listed_carpet("Berber")};
  draw();
  // Draws the same page as draw(), but as a function that ui.key and ui.type can run in the frame
  // that receives the input.
  const auto body = [&](FrameContext& ctx) {
    LibraryActionSlot slot;
    library_page_windows(ctx, rl(), shop(), ctx.screen, nullptr, slot);
    log = ctx.log;
    return slot.get();
  };
  EXPECT_EQ(ui.key(ui::Key::escape, body), (LibraryAction{LibraryActionKind::Close}));

  click(node(AccessRole::text_field, "Find a product")->rect);
  ui.type("b", body);
  EXPECT_EQ(page.search, "b");
  // With the cursor in the search field Esc gives no action, so one press can't both end typing
  // and leave the page.
  EXPECT_EQ(ui.key(ui::Key::escape, body), std::nullopt);

  page.delete_asked = 0;
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_NE(node(AccessRole::label, "Delete Berber?"), nullptr);
  // The same key now answers the question instead of closing the page. KeepIt isn't carried out
  // here, so the question is still up for the Delete click that follows.
  EXPECT_EQ(ui.key(ui::Key::escape, body), (LibraryAction{LibraryActionKind::KeepIt}));
  const Rect del = node(AccessRole::button, "Delete it")->rect;
  EXPECT_EQ(click(del), (LibraryAction{LibraryActionKind::Delete, 0}));
}

TEST_F(Page, DeleteCantBeAnsweredForAProductGoneOrAFileThatDidntOpen) {
  struct Case {
    const char* name;
    std::size_t index;
    bool unreadable;
    const char* title;
    std::string_view hover;
  };
  // Index 5 in a list of one has no name to show, so the title reads "Delete ?". The unreadable
  // file still has its product in memory and names it.
  const Case cases[] = {
      {"an index past the list", 5, false, "Delete ?", stale_delete_hover},
      {"the file didn't open", 0, true, "Delete Berber?", unreadable_delete_hover},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    products = {listed_carpet("Berber")};
    unreadable = c.unreadable;
    page.delete_asked = c.index;
    for (int i = 0; i < 3; ++i) draw();
    EXPECT_NE(node(AccessRole::label, c.title), nullptr);
    const AccessNode* del = node(AccessRole::button, "Delete it");
    ASSERT_NE(del, nullptr);
    EXPECT_TRUE(del->state.disabled);
    const Rect r = del->rect;
    EXPECT_EQ(click(r), std::nullopt) << "answering Delete does nothing";
    // The click left the pointer on the disabled button, so resting there for more frames is
    // enough to bring up the reason.
    for (int i = 0; i < 40; ++i) draw();
    EXPECT_NE(node(AccessRole::tooltip, c.hover), nullptr);
    EXPECT_EQ(products.size(), 1u);
    EXPECT_EQ(page.delete_asked, c.index) << "the window stays";
    // Keep it must work in both cases, or the user would be stuck in a question that can't be
    // answered.
    EXPECT_EQ(click(node(AccessRole::button, "Keep it")->rect),
              (LibraryAction{LibraryActionKind::KeepIt}));
  }
}

TEST_F(Page, TheDeleteQuestionIsFourHundredWideWithItsButtonInWarnInk) {
  products = {listed_carpet("Berber")};
  page.delete_asked = 0;
  for (int i = 0; i < 3; ++i) draw();
  const AccessNode* text =
      node(AccessRole::label, "It goes from the library. Jobs that use it keep their own copy.");
  ASSERT_NE(text, nullptr);
  const AccessNode* window = node(AccessRole::group, "library delete");
  ASSERT_NE(window, nullptr);
  // The margin counts twice, once for each side, since the constant is the width of the body and
  // the node is the whole window.
  EXPECT_FLOAT_EQ(window->rect.width(),
                  delete_body_width + 2 * ui::dialog_frame(ui.colors()).margin);
  const AccessNode* del = node(AccessRole::button, "Delete it");
  ASSERT_NE(del, nullptr);
  EXPECT_FALSE(del->state.disabled);
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().warn_ink), del->rect));
}

}  // namespace
}  // namespace plyfold::app::library
