// A job product's card: its title, specs line and warnings by kind, and
// its two buttons with the slots they fill.
#include "app/library/product_cards.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"

namespace plyfold::app::library {
namespace {

using ui::AccessNode;
using ui::AccessRole;

// Left without a name, the product has an empty optional and not an empty string, which is what
// the tests of unnamed cards depend on.
job::Product boxed_product(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::boxed;
  return p;
}

// Index is the product's place in the job's list. It decides which roll width the card shows and
// which number the button slots receive, so tests that look at either pass it on purpose.
ProductCardValues card_of(job::Product p, std::size_t index = 0) {
  ProductCardValues v;
  v.product = std::move(p);
  v.index = index;
  // Both widths are in sixteenths of an inch: 12'0 is 144 inches, times 16 is 2304, and 13'6 is
  // 162 inches, times 16 is 2592. They differ so that a specs line shows which of them was used.
  v.first_roll_width = 2304;    // 12'0
  v.default_roll_width = 2592;  // 13'6
  return v;
}

TEST(ProductCardTexts, AnUnnamedCarpetGoesByItsListName) {
  job::Layout layout;
  job::Product wool;
  wool.name = "Wool";
  // The unnamed carpet is third in the list but second among the carpets, since Oak is a hard
  // surface and isn't counted. That gives "Carpet 2"; counting by place would give "Carpet 3".
  layout.products = {wool, boxed_product("Oak"), job::Product{}};
  ProductCardValues v = card_of(job::Product{}, 2);
  v.layout = layout;
  const ProductCardTexts t = product_card_texts(v);
  EXPECT_EQ(t.title, "Carpet 2");
  EXPECT_TRUE(t.no_product_line);
  EXPECT_FALSE(t.title_muted);
  EXPECT_EQ(t.edit_hover, "Type its name, roll width and pattern");
}

TEST(ProductCardTexts, AHardSurfacesSpecsAndWhatItStillLacks) {
  struct Case {
    const char* name;
    job::Product product;
    // The shop's own waste, in tenths. Left empty, a straight floor without a waste of its own
    // gets the "Waste not set" warning.
    std::optional<std::uint16_t> shop_waste;
    std::string specs;
    std::vector<std::string> warnings;
  };
  // The plank sides are stored here without inch marks, and the card adds them. The product's own
  // waste is marked "(yours)" to tell it from a waste worked out for it.
  job::Product full = boxed_product("Oak");
  full.plank_width = "7 1/2";
  full.plank_length = "48";
  full.box_sf = "22.5";
  full.pieces = 9;
  full.waste = "10";
  // Herringbone needs no waste typed in: its specs say the waste goes by floor, so the missing
  // carton size is the one warning left.
  job::Product herring = boxed_product("Oak");
  herring.laid = job::Laid::herringbone;
  // With SF a carton but no pieces, the specs leave the pieces out and no warning asks for them.
  // The waste shown is not the shop's figure as it stands: 80 tenths goes in and the diagonal
  // floor reads 15%.
  job::Product diagonal = boxed_product();
  diagonal.laid = job::Laid::diagonal;
  diagonal.box_sf = "20";
  const Case cases[] = {
      {"nothing set",
       boxed_product(),
       std::nullopt,
       "Hard surface, straight.",
       {"Waste not set", "Carton size not set"}},
      {"all set",
       full,
       std::nullopt,
       "7 1/2\" x 48\" plank, straight, 22.5 SF and 9 pieces a carton, waste 10% (yours).",
       {}},
      {"herringbone",
       herring,
       std::nullopt,
       "Hard surface, herringbone, waste by floor (herringbone).",
       {"Carton size not set"}},
      {"the shop's waste, no pieces",
       diagonal,
       std::optional<std::uint16_t>(80),
       "Hard surface, diagonal, 20 SF a carton, waste 15%.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProductCardValues v = card_of(c.product);
    v.hard_waste_tenths = c.shop_waste;
    const ProductCardTexts t = product_card_texts(v);
    EXPECT_EQ(t.specs, c.specs);
    EXPECT_EQ(t.warnings, c.warnings);
    EXPECT_EQ(t.edit_hover, "Type its name, plank, carton and waste");
  }
  // An unnamed hard surface gets a muted placeholder as its title, unlike the unnamed carpet
  // above, whose list name is shown unmuted.
  const ProductCardTexts unnamed = product_card_texts(card_of(boxed_product()));
  EXPECT_EQ(unnamed.title, "Hard surface, no name yet");
  EXPECT_TRUE(unnamed.title_muted);
  EXPECT_FALSE(unnamed.no_product_line);
}

TEST(ProductCardTexts, ACarpetsRollWidthByItsPlace) {
  job::Product berber;
  berber.name = "Berber";
  berber.roll = "15'0";
  // Place 0 ignores the product's own 15'0 and shows first_roll_width, while the same product at
  // place 1 shows its own roll.
  EXPECT_EQ(product_card_texts(card_of(berber, 0)).specs, "12'0 wide. Plain, no pattern match.")
      << "the first carpet shows the job's roll width";
  EXPECT_EQ(product_card_texts(card_of(berber, 1)).specs, "15'0 wide. Plain, no pattern match.");
  // A roll of 2' is under the least width a roll may have, so the card passes over it and shows
  // default_roll_width, 2592, as 13'6.
  berber.roll = "2'";
  EXPECT_EQ(product_card_texts(card_of(berber, 1)).specs, "13'6 wide. Plain, no pattern match.")
      << "a roll that doesn't read takes the default";
  berber.length_repeat = "24";
  berber.match = job::Match::straight;
  EXPECT_EQ(product_card_texts(card_of(berber, 1)).pattern_note,
            "Every cut rounds up to a whole 24\" repeat.");
}

// Draws one card in a test window and keeps the list of what was drawn, so a test can find a
// button by its words, click it or rest on it. Values and slots live across frames: a test may
// change the values and draw again, and a slot once filled stays filled. Call frame() before
// anything that looks for a button.
struct Card {
  ui::test::UiHarness ui;
  // The card stands at index 1 and not 0, so a slot holding 1 can't be mistaken for a zero left by
  // default.
  ProductCardValues values = card_of(boxed_product("Oak"), 1);
  ProductCardSlots slots;
  std::vector<AccessNode> log;
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      // The position and the panel size must match those in click(), because the place clicked
      // comes from the frame drawn before.
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("card", {360, 400});
      job_product_card(ctx, ui.look, ui.theme(), ui.colors(), values, slots);
      ImGui::EndChild();
      log = ctx.log;
    });
  }
  // The pointer goes into log, which the next frame overwrites, so use it before drawing again. It
  // is null when no button has exactly these words.
  const AccessNode* button(std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == AccessRole::button && n.label == label) return &n;
    }
    return nullptr;
  }
  void click(std::string_view label) {
    const AccessNode* b = button(label);
    ASSERT_NE(b, nullptr) << label;
    // The rectangle is copied out first, since the frames drawn during the click replace log and
    // the node with it.
    const ui::Rect r = b->rect;
    ui.click(r, [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("card", {360, 400});
      job_product_card(ctx, ui.look, ui.theme(), ui.colors(), values, slots);
      ImGui::EndChild();
      log = ctx.log;
    });
  }
  // The button has to be in the last frame drawn. The pointer is then held on its middle for 40
  // frames, so that the tooltip has time to appear before a test asks for it.
  void rest_on(std::string_view label) {
    const ui::Rect r = button(label)->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int i = 0; i < 40; ++i) frame();
  }
  bool tooltip(std::string_view text) const {
    return ui.ctx.find_node(AccessRole::tooltip, text) != nullptr;
  }
};

TEST(JobProductCard, OnNoRoomItOffersTheLibrary) {
  Card card;
  card.frame();
  ASSERT_NE(card.button("Edit product"), nullptr);
  ASSERT_NE(card.button("From the library"), nullptr);
  card.rest_on("From the library");
  EXPECT_TRUE(card.tooltip("Pick a different product from the shop's list"));
  card.click("From the library");
  EXPECT_EQ(card.slots.change, 1u);
  // The edit slot must still be empty after the first click, which shows that each button fills
  // its own slot. The slots aren't cleared between the two clicks.
  EXPECT_EQ(card.slots.edit, std::nullopt);
  card.click("Edit product");
  EXPECT_EQ(card.slots.edit, 1u);
}

TEST(JobProductCard, TheChangeButtonNamesTheRoomsOnIt) {
  Card card;
  // Counts are listed by product index, so the empty first entry belongs to product 0 and {1, 0},
  // one room and no flight, to this card. With a count there, the button names what would change
  // in place of "From the library".
  card.values.counts = {{}, {1, 0}};
  card.frame();
  EXPECT_NE(card.button("Change for 1 room..."), nullptr);
  card.rest_on("Change for 1 room...");
  EXPECT_TRUE(card.tooltip(
      "Pick a different product from the shop's list for the 1 room on it. To change one room, "
      "pick the room and use its Product row."));
  card.values.counts = {{}, {2, 1}};
  card.frame();
  EXPECT_NE(card.button("Change for all 2 rooms, 1 flight..."), nullptr);
}

// "Change for the room and the flight..." keeps inside its card at every
// width a panel gives it: where it is wider than the card's line it wraps
// there, the button growing down, its words inside the card's margin.
TEST(JobProductCard, ALongChangeLabelWrapsInsideTheCard) {
  // The two labels are one too long for the narrow panels and a shorter one, so both the wrapped
  // and the one-line button come up over the widths tried.
  struct Case {
    plan::RoomsAndFlights on;
    std::string_view label;
  };
  const Case cases[] = {{{1, 1}, "Change for the room and the flight..."},
                        {{4, 0}, "Change for all 4 rooms..."}};
  for (const auto& [on, label] : cases) {
    for (const float width : {190.0f, 230.0f, 260.0f, 300.0f, 420.0f}) {
      SCOPED_TRACE(std::string(label) + " in " + std::to_string(width));
      // A new window for each label and width keeps any state of the last panel out of this one.
      ui::test::UiHarness ui;
      ProductCardValues values = card_of(boxed_product("Oak"), 1);
      values.counts = {{}, on};
      ProductCardSlots slots;
      ui::Rect card;
      ui.frame([&](ui::FrameContext& ctx) {
        ImGui::SetCursorScreenPos({20, 20});
        ImGui::BeginChild("panel", {width, 600});
        // The card's rectangle is known once its content has been drawn, so it is taken from the
        // return value and checked after the frame.
        card = ui::card_frame(ui.theme(), ui.colors().subtle, {}, [&] {
          job_product_card_with_swatch(ctx, ui.look, ui.theme(), ui.colors(), values, slots);
        });
        ImGui::EndChild();
      });
      const AccessNode* change = ui.ctx.find_node(AccessRole::button, label);
      ASSERT_NE(change, nullptr);
      // The right edge less the margin is as far as words may go. The half pixel allowed in the
      // checks leaves room for rounding.
      const float inside = card.right - ui::card_margin(0);
      EXPECT_LE(change->rect.right, inside + 0.5f);
      EXPECT_GE(change->rect.left, card.left);
      EXPECT_LE(change->rect.bottom, card.bottom);
      int letters = 0;
      for (const ui::test::DrawnGlyph& g : ui::test::drawn_glyphs()) {
        // The button's letters, and any past them on its line (Edit may
        // stand before it).
        const float mid = (g.box.top + g.box.bottom) / 2;
        // A letter belongs to the button when its middle lies between the button's top and bottom,
        // which takes in the lines of a wrapped label. The next test drops what stands to the
        // left, such as the words of Edit.
        if (mid < change->rect.top || mid > change->rect.bottom) continue;
        if ((g.box.left + g.box.right) / 2 < change->rect.left) continue;
        ++letters;
        EXPECT_LE(g.box.right, inside + 0.5f) << "a letter of the button past the card's margin";
      }
      // The shorter label, "Change for all 4 rooms...", has 21 characters besides its blanks, so
      // 20 holds for both labels and still fails if a line of words is lost. It also keeps the
      // loop above from passing with no letters found.
      EXPECT_GE(letters, 20) << "every letter of the label is drawn";
      // Where it fits a line of the card it takes one: under Edit rather
      // than wrapped beside it.
      const AccessNode* edit = ui.ctx.find_node(AccessRole::button, "Edit product");
      ASSERT_NE(edit, nullptr);
      // The space for a line is the card's width less a margin on each side. If the label fits in
      // that, the button must be as high as the Edit button, which means it was moved to its own
      // line and not wrapped.
      if (ui::button_width(ui.look, label) <= inside - card.left - ui::card_margin(0)) {
        EXPECT_FLOAT_EQ(change->rect.height(), edit->rect.height()) << "one line";
      }
    }
  }
}

}  // namespace
}  // namespace plyfold::app::library
