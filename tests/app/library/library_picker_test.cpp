// The "From the library" window over jobs of five drawn rooms (Kitchen
// first), drawn headless: what it shows, and what a pick does to the job's
// products and rooms, its undo step and the message strip.
#include "app/library/library_picker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/product_fixtures.hpp"
#include "app/library/product_picker.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/products/layout_json.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using library::product_fixtures::carpet;

using job::layout_json::json_of;
using job::layout_json::layout_of;
using job::layout_json::normal_json;
using plan::recompute_fixtures::drawn_box;
using screen::LibraryPicker;
using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Rect;

// The box size is kept as text, like the other typed fields, so it comes out in the job's JSON as
// "20" in quotes. No roll is set.
job::Product hard_20_sf(std::string name) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::boxed;
  p.box_sf = "20";
  return p;
}

// Drives the picker window over a job screen held in js. Unlike a frame of the library page, which
// hands back an action, a pick here is carried out at once: it changes the job in js.editor, adds
// an undo step, sets the message and closes the picker, and the tests read the result from js. The
// log and the focus are copied out at every frame.
class Picker : public ::testing::Test {
 protected:
  void SetUp() override { ui.own_window = false; }

  // Sets up the job and the picker but leaves the rest of js alone, so a test that loops assigns a
  // new JobScreen first and fills js.products afterwards. Without a layout the job has no products
  // of its own.
  void open(std::optional<std::string_view> layout, LibraryPicker kind = LibraryPicker::carpet) {
    // Kitchen is 12 by 10 feet and the other four are 8 by 8. Gaps of 8 feet after the Kitchen and
    // 12 feet between the others keep any two from touching.
    job::Job job = plan::recompute_fixtures::job_of(
        {}, {drawn_box("K1", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
             drawn_box("D1", "Den", "20'0", "-40'0", "28'0", "-48'0"),
             drawn_box("B1", "Bath", "40'0", "-40'0", "48'0", "-48'0"),
             drawn_box("H1", "Hall", "60'0", "-40'0", "68'0", "-48'0"),
             drawn_box("S1", "Study", "80'0", "-40'0", "88'0", "-48'0")});
    if (layout) job.layout = layout_of(*layout);
    js.theme = ui.theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    js.library_picker = kind;
    // Asks for the cursor in the search field. The tests that type rely on it, as type() sends its
    // text to whatever has the focus.
    js.focus_library_search = true;
  }

  void body(FrameContext& ctx) {
    library_picker_window(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light, host);
    log = ctx.log;
    focused = ctx.focused;
  }
  void draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) ui.frame([&](FrameContext& ctx) { body(ctx); });
  }
  void click(const Rect& r) {
    ui.click(r, [&](FrameContext& ctx) { body(ctx); });
  }
  void press(ui::Key k) {
    ui.key(k, [&](FrameContext& ctx) { body(ctx); });
  }
  void type(std::string text) {
    ui.type(std::move(text), [&](FrameContext& ctx) { body(ctx); });
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  bool has_label(std::string_view text) const { return node(AccessRole::label, text) != nullptr; }
  // A missing button is recorded as a failure and gives an empty rect, so the test goes on to its
  // other checks instead of reading through null.
  Rect button(std::string_view label) const {
    const AccessNode* n = node(AccessRole::button, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : Rect{};
  }
  // A click on the title: the search field gives up its own copy of the
  // text.
  void unfocus() {
    // One frame first, so that the log has the title as it is now. A failed ASSERT here leaves
    // this helper and not the test that called it.
    draw();
    const AccessNode* title = node(AccessRole::label, "From the library");
    ASSERT_NE(title, nullptr);
    click(title->rect);
  }
  bool search_focused() const { return focused == ui::id("library search"); }
  // Empty when there is no undo step, so a test can compare labels without checking the list
  // first.
  std::string last_label() const {
    return js.editor->undo_steps.empty() ? "" : js.editor->undo_steps.back().label;
  }
  // Stops at the first frame that shows the tooltip and gives up after 40.
  bool hover_shows(const Rect& r, std::string_view help) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int i = 0; i < 40; ++i) {
      draw();
      if (node(AccessRole::tooltip, help)) return true;
    }
    return false;
  }

  ui::test::UiHarness ui;
  commands::CommandHost host;
  screen::JobScreen js;
  std::vector<AccessNode> log;
  std::optional<ui::UiId> focused;
};

TEST_F(Picker, NoProductsTheCarpetPickIsTheJobsCarpetForAllFiveRooms) {
  open(std::nullopt);
  js.products = {carpet("Berber")};
  draw(3);
  // No rooms are picked, so the window offers the carpet to the whole job, and the button's label
  // starts with "Use" instead of a room's name.
  EXPECT_TRUE(has_label("For all 5 rooms on Carpet"));
  click(button("Use: Berber"));
  EXPECT_EQ(js.library_picker, LibraryPicker::closed);
  // The picked product becomes the job's whole product list, written out with just the fields it
  // has set.
  EXPECT_EQ(json_of(js.editor->job.layout),
            normal_json(R"j({"products": [{"name": "Berber", "roll": "12'"}]})j"));
  EXPECT_EQ(last_label(), "Berber from the library");
  EXPECT_EQ(js.message_text,
            "Berber from the library. All 5 rooms on it changed. The job keeps its own copy.");
}

// Enter picks when exactly one listed product can be used. "wool" lists two, twist and loop.
// "berber" lists one, but the job already has a hard surface of that name.
TEST_F(Picker, EnterWithTwoCandidatesOrOneClashingPicksNothingAndKeepsTheFocus) {
  struct Row {
    std::string_view name;
    std::string_view search;
  };
  const Row rows[] = {{"two listed", "wool"}, {"one that clashes", "berber"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new screen for each row, so the products, the search and the undo steps of the row before
    // don't carry over.
    js = screen::JobScreen{};
    open(R"j({"products": [{"name": "Wool"}, {"name": "Berber", "kind": "boxed"}]})j");
    js.picked_rooms.ids = {"K1"};
    js.products = {carpet("Wool twist"), carpet("Wool loop"), carpet("Berber")};
    draw(3);
    type(std::string(row.search));
    press(ui::Key::enter);
    // A further frame after Enter: pressing it may end the typing, and the check below wants the
    // cursor back in the search for the next word.
    draw();
    EXPECT_EQ(js.library_picker, LibraryPicker::carpet);
    EXPECT_EQ(js.editor->undo_steps.size(), 0u);
    EXPECT_TRUE(search_focused());
  }
}

TEST_F(Picker, EnterWithOneCandidatePicksIt) {
  open(std::nullopt);
  js.products = {carpet("Berber"), carpet("Wool")};
  draw(3);
  // Part of a name in lower case is enough. Wool drops out and Berber is the one candidate left.
  type("berb");
  press(ui::Key::enter);
  EXPECT_EQ(js.library_picker, LibraryPicker::closed);
  EXPECT_EQ(last_label(), "Berber from the library");
}

TEST_F(Picker, AHardSurfaceOverACarpetJoinsBesideIt) {
  open(R"j({"products": [{"name": "Berber", "roll": "12'0"}]})j", LibraryPicker::hard_surface);
  // The product window is open on Berber, which would otherwise make Berber the product to
  // replace. The picked kind differs, so Oak is added after it as index 1, the window closes and
  // the products tab moves on to index 1.
  js.product_window = 0;
  js.products = {hard_20_sf("Oak")};
  draw(3);
  EXPECT_TRUE(
      has_label("A hard surface picked here joins the job beside the others; it doesn't take "
                "Berber's place."));
  click(button("Use: Oak"));
  EXPECT_EQ(json_of(js.editor->job.layout),
            normal_json(R"j({"products": [{"name": "Berber", "roll": "12'0"},
                                          {"name": "Oak", "kind": "boxed", "box_sf": "20"}]})j"));
  EXPECT_EQ(js.product_window, std::nullopt);
  EXPECT_EQ(js.product_editor.shown_index, 1u);
}

// Whether a hard surface is replaced depends on its name and on the product window. A nameless one
// is filled in place. A named one is kept and Oak is added after it, unless the product window is
// open on it, in which case Oak takes its place.
TEST_F(Picker, ABlankHardSurfaceIsFilledANamedOneOnlyUnderTheProductWindow) {
  struct Row {
    std::string_view name;
    std::string_view shown;
    std::optional<std::size_t> window;
    // What should follow Berber in the products afterwards: two objects when Oak was added, one
    // when it took the place.
    std::string_view after;
  };
  const Row rows[] = {
      {"blank, products tab", R"j({"kind": "boxed"})j", std::nullopt,
       R"j({"name": "Oak", "kind": "boxed", "box_sf": "20"})j"},
      {"named, products tab", R"j({"name": "Tile", "kind": "boxed"})j", std::nullopt,
       R"j({"name": "Tile", "kind": "boxed"}, {"name": "Oak", "kind": "boxed", "box_sf": "20"})j"},
      {"named, product window", R"j({"name": "Tile", "kind": "boxed"})j", 1,
       R"j({"name": "Oak", "kind": "boxed", "box_sf": "20"})j"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    js = screen::JobScreen{};
    // Berber always comes first, so the row's own product is index 1, the number used for the
    // shown product and the window below.
    open("{\"products\": [{\"name\": \"Berber\"}, " + std::string(row.shown) + "]}",
         LibraryPicker::hard_surface);
    js.product_editor.shown_index = 1;
    js.product_window = row.window;
    js.products = {hard_20_sf("Oak")};
    draw(3);
    click(button("Use: Oak"));
    EXPECT_EQ(
        json_of(js.editor->job.layout),
        normal_json("{\"products\": [{\"name\": \"Berber\"}, " + std::string(row.after) + "]}"));
    // This message has no sentence about rooms, unlike the one for a carpet that all five rooms
    // lie on.
    EXPECT_EQ(js.message_text, "Oak from the library. The job keeps its own copy.");
  }
}

TEST_F(Picker, EscapeInTheFrameOfAPickUsesTheProduct) {
  open(std::nullopt);
  js.products = {carpet("Berber")};
  draw(3);
  const Rect use = button("Use: Berber");
  ui.move_to((use.left + use.right) / 2, (use.top + use.bottom) / 2);
  draw();
  ui.mouse_down[0] = true;
  draw();
  // The release isn't drawn by itself. The frame that press() runs sees the button come up and
  // Escape go down together, and the pick has to win: if Escape closed the window first, there
  // would be no undo step to find.
  ui.mouse_down[0] = false;
  press(ui::Key::escape);
  EXPECT_EQ(last_label(), "Berber from the library");
}

TEST_F(Picker, PickedRoomsOnlyAreTheOnesThatChange) {
  struct Row {
    std::vector<std::string> picked;
    std::string message;
  };
  const Row rows[] = {{{"K1"}, "Kitchen is now on Wool. No other room changed."},
                      {{"K1", "D1"}, "2 rooms are now on Wool. No other room changed."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    js = screen::JobScreen{};
    open(std::nullopt);
    js.picked_rooms.ids = row.picked;
    js.products = {carpet("Wool")};
    draw(3);
    // One picked room is called by its name and several by their number, so the labels are
    // "Kitchen only: Wool" and "These 2 rooms only: Wool".
    const std::string box = (row.picked.size() == 1 ? "Kitchen only" : "These 2 rooms only");
    click(button(box + ": Wool"));
    EXPECT_EQ(js.message_text, row.message);
    EXPECT_EQ(last_label(), "Wool from the library");
    // The pick also clears the picked rooms, so the next action doesn't go to the same rooms by
    // surprise.
    EXPECT_TRUE(js.picked_rooms.ids.empty());
    EXPECT_EQ(js.library_picker, LibraryPicker::closed);
  }
}

TEST_F(Picker, AClashingNameIsNotUsed) {
  const std::string_view layout =
      R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}]})j";
  open(layout);
  js.product_window = 0;
  // Called directly, without the window. " Oak " equals the job's Oak once the spaces are trimmed,
  // and a different kind doesn't excuse the clash. The job stays as it was, yet both windows
  // close.
  use_library_product(js, carpet(" Oak "));
  EXPECT_EQ(js.message_text, "Not used: another product on this job already has the name \"Oak\".");
  EXPECT_EQ(json_of(js.editor->job.layout), normal_json(layout));
  EXPECT_EQ(js.library_picker, LibraryPicker::closed);
  EXPECT_EQ(js.product_window, std::nullopt);
}

TEST_F(Picker, TabsCountAndTheShownTabReportsNothing) {
  open(std::nullopt);
  js.products = {carpet("Berber"), carpet("Wool"), hard_20_sf("Oak")};
  draw(3);
  const AccessNode* carpets = node(AccessRole::button, "Carpet");
  const AccessNode* hards = node(AccessRole::button, "Hard surface");
  ASSERT_NE(carpets, nullptr);
  ASSERT_NE(hards, nullptr);
  EXPECT_EQ(carpets->state.value, "Carpet 10");  // 2 own, 8 starters
  // One own product and seven starters. The number covers the tab's whole list, own and starter
  // together.
  EXPECT_EQ(hards->state.value, "Hard surface 8");
  const Rect carpet_tab = carpets->rect;
  const Rect hard_tab = hards->rect;
  // Cleared so that a click on the tab already shown would be caught if it asked for the focus
  // again.
  js.focus_library_search = false;
  click(carpet_tab);
  EXPECT_EQ(js.library_picker, LibraryPicker::carpet);
  EXPECT_FALSE(js.focus_library_search);
  // Asks for the focus once more, so that "oak" lands in the search field.
  js.focus_library_search = true;
  draw(2);
  type("oak");
  click(hard_tab);
  EXPECT_EQ(js.library_picker, LibraryPicker::hard_surface);
  // Changing the tab keeps the typed search and puts the cursor back in it, so typing can go on.
  EXPECT_EQ(js.library_search, "oak");
  draw(2);
  EXPECT_TRUE(search_focused());
}

TEST(PickerMatches, EveryWordOfTheSearchInAnyFieldAnyCase) {
  job::Product a = carpet("Twist", "Ridge");
  a.color_name = "Sand";
  job::Product b = carpet("Sand dune");
  job::Product c = carpet("Loop", "Ridge");
  c.style_number = "4410";
  const std::vector<job::Product> own = {a, b, c};
  // The names of the own products found, in the order of the list. It reads each name without a
  // check, so every product in this test needs one.
  const auto names = [&](std::string_view search) {
    std::vector<std::string> out;
    for (const job::Product& p : picker_matches(own, job::ProductKind::roll, search).own)
      out.push_back(*p.name);
    return out;
  };
  // Each word may be found in a different field, but all must be found in one product: Sand dune
  // lacks "ridge" and Loop lacks "sand". The library page's search differs, as it takes the whole
  // text as one run.
  EXPECT_EQ(names("ridge SAND"), (std::vector<std::string>{"Twist"}));
  EXPECT_EQ(names("ridge 4410"), (std::vector<std::string>{"Loop"}));
  EXPECT_EQ(names("sand"), (std::vector<std::string>{"Twist", "Sand dune"}));
  EXPECT_EQ(picker_matches(own, job::ProductKind::roll, "").starters.size(), 8u);
}

TEST_F(Picker, NotesAboutTheShopsList) {
  open(std::nullopt, LibraryPicker::hard_surface);
  js.products = {carpet("Berber")};
  draw(3);
  EXPECT_TRUE(has_label(
      "No hard surface of your own yet. The Starter products below work until you add yours."));
  EXPECT_TRUE(has_label("Starter"));
  EXPECT_NE(node(AccessRole::button, "Use: Starter LVP 7\" x 48\" A"), nullptr);

  js.library_picker = LibraryPicker::carpet;
  // The field must lose the focus before the test writes a search of its own, or its copy of the
  // old text would win.
  unfocus();
  // One letter that nothing on the carpet tab contains. The hard surface starters do have it, as
  // in 7" x 48", so the result also shows that the other tab isn't searched.
  js.library_search = "x";
  draw(2);
  EXPECT_TRUE(has_label("Nothing on this tab matches \"x\". Products, below, adds one."));
  EXPECT_EQ(node(AccessRole::button, "Use: Berber"), nullptr);
  EXPECT_FALSE(has_label("Starter"));

  unfocus();
  // Not in the own Berber, but in a starter's name. One starter row is enough to keep the no-match
  // line away.
  js.library_search = "13'6";
  draw(2);
  EXPECT_FALSE(has_label("Nothing on this tab matches \"13'6\". Products, below, adds one."));
  EXPECT_TRUE(has_label("Starter"));
  EXPECT_NE(node(AccessRole::button, "Use: Starter carpet 13'6"), nullptr);
}

TEST_F(Picker, AnUnreadableLibraryShowsItsNoteAndStillCloses) {
  open(std::nullopt);
  js.products = {carpet("Berber")};
  js.products_unreadable = true;
  draw(3);
  EXPECT_TRUE(
      has_label("The product library file couldn't be read. Fix products.json, then open Plyfold "
                "Pro again."));
  EXPECT_EQ(node(AccessRole::group, "Products"), nullptr);
  click(button("Product library"));
  // The button leaves a request for the library's carpet tab and doesn't close the picker, which
  // is why Close can still be tried below.
  EXPECT_TRUE(js.requests.library_request);
  EXPECT_EQ(js.requests.library_tab, 0);
  EXPECT_TRUE(hover_shows(button("Close"), "Close this without picking one\u00a0(Esc)"));
  click(button("Close"));
  EXPECT_EQ(js.library_picker, LibraryPicker::closed);
}

TEST_F(Picker, TheListIsHeldBetween120And420High) {
  // One screen too low for the list and one with room to spare: at 280 the lower limit of 120
  // holds, at 2000 the upper limit of 420.
  for (const float height : {280.0f, 2000.0f}) {
    SCOPED_TRACE(height);
    js = screen::JobScreen{};
    ui.screen = {0, 0, 1500, height};
    open(std::nullopt);
    draw(3);
    const AccessNode* list = node(AccessRole::group, "Products");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rect.height(), height < 300 ? 120 : 420);
  }
}

}  // namespace
}  // namespace plyfold::app::library
