/*
 * Runs the edits on a job's product list against tables of layouts written as JSON. Each editing
 * row reads a layout, applies one edit and compares the result as text, with both sides passed
 * through the same reader and writer. Two forms of layout run through the tables: the short form,
 * with no product list and at most a roll of its own standing for the single carpet, and the
 * listed form. Many rows are about when an edit moves a layout from one form to the other. Names
 * generated for unnamed products matter too, because rooms refer to products by name.
 */
#include "job/products/job_products.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/products/layout_json.hpp"

namespace plyfold::job::products {
namespace {

using layout_json::json_of;
using layout_json::layout_of;
using layout_json::normal_json;

// An unnamed product is called by its kind and its place among products of that kind, with the
// number left out for the first. If another product already has that name, a counter in brackets
// follows: with "Carpet 2" and "Carpet 2 (2)" both taken, the second carpet becomes "Carpet 2
// (3)".
TEST(JobProductName, Table) {
  struct Row {
    std::string_view name;
    std::string_view layout;
    std::size_t index;
    std::string_view want;
  };
  // Carpets and hard surfaces are counted apart. Index 2 is the third carpet, since the named Wool
  // counts too, while index 3 is the first hard surface and gets no number.
  constexpr std::string_view four =
      R"j({"products": [{}, {"name": "Wool"}, {}, {"kind": "boxed"}]})j";
  const Row rows[] = {
      {"an unnamed first carpet", four, 0, "Carpet"},
      {"a carpet's own name", four, 1, "Wool"},
      {"named carpets count towards the number", four, 2, "Carpet 3"},
      {"the first hard surface", four, 3, "Hard surface"},
      {"past the end", four, 4, ""},
      {"after one named Carpet", R"j({"products": [{"name": "Carpet"}, {}]})j", 1, "Carpet 2"},
      {"a clash with another's own name", R"j({"products": [{"name": "Carpet 2"}, {}]})j", 1,
       "Carpet 2 (2)"},
      {"clashes go on counting",
       R"j({"products": [{"name": " Carpet 2"}, {"name": "Carpet 2 (2) "}, {}]})j", 2, "Carpet 3"},
      {"a clash past the first number",
       R"j({"products": [{"name": "Carpet 2"}, {}, {"name": "Carpet 2 (2)"}]})j", 1,
       "Carpet 2 (3)"},
      {"an own name is trimmed", R"j({"products": [{"name": "\u00a0Berber "}]})j", 0, "Berber"},
      {"a blank name is no name", R"j({"products": [{"name": " \u2003 "}]})j", 0, "Carpet"},
      {"the second hard surface",
       R"j({"products": [{}, {"kind": "boxed", "name": "Oak"}, {"kind": "boxed"}]})j", 2,
       "Hard surface 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(job_product_name(layout_of(row.layout).products, row.index), row.want);
  }
}

// Has to equal the product that add_hard_surface_product appends, because the rows for that edit
// expect exactly these values.
constexpr std::string_view hard_json =
    R"j({"kind": "boxed", "box_sf": "22.5", "plank_width": "7 1/2\"", "plank_length": "48\"", "pieces": 9})j";

// The pieces on either side bring their own brackets and commas, so the hard surface can stand at
// any place in a list.
std::string with_hard(std::string_view before, std::string_view after) {
  return std::string(before) + std::string(hard_json) + std::string(after);
}

// Wraps the product in a layout so that it goes through the same reader as the other fixtures. A
// fixture that fails to read yields a layout with no products, and calling front() on that would
// be undefined, hence the empty Product.
Product product_of(std::string_view json) {
  const Layout l = layout_of(std::string(R"j({"products": [)j") + std::string(json) + "]}");
  return l.products.empty() ? Product{} : l.products.front();
}

TEST(JobProductList, EditsTable) {
  struct Row {
    std::string_view name;
    std::string before;
    std::function<void(Layout&)> edit;
    std::string after;
    std::optional<std::size_t> want_index = std::nullopt;
  };
  // Declared ahead of the lambdas, which write the index they get from an add through a reference
  // to it. The other edits return none and leave it alone.
  std::optional<std::size_t> index;
  // Adding to the short form first writes its carpet out as product 0, so the new one gets index
  // 1: a layout with just roll 13'6 becomes a carpet of that roll followed by the hard surface. If
  // the list has hard surfaces only, an added carpet takes over the layout's roll; beside an
  // existing carpet it starts empty and the roll stays where it is.
  const auto add_hard = [&](Layout& l) { index = add_hard_surface_product(l); };
  const auto add_carpet = [&](Layout& l) { index = add_carpet_product(l); };
  // The carpet replaces the first carpet wherever that stands, even behind a hard surface. A bare
  // one, with a roll but no name, has no place of its own when the list has hard surfaces only:
  // its roll goes to the layout, where a carpet added later picks it up.
  const auto store_main = [](std::string_view p) {
    return [p](Layout& l) { store_main_carpet(l, product_of(p)); };
  };
  // Product 0 is the default, so removing it brings the next carpet to the front: A, hard, B, C
  // becomes B, hard, C. With no carpet left, no_default is switched on instead, and where it was
  // already on nothing moves. Removing the last product switches it off. Rooms on the removed
  // product lose their product key, and a single bare carpet left over folds back into the short
  // form.
  const auto remove = [](std::size_t i) { return [i](Layout& l) { remove_job_product(l, i); }; };
  // previous is the name the rooms still carry, matched with blanks trimmed. An unnamed product is
  // given its generated name before rooms are pointed at it, but only if some room needs it.
  // Product 0 without no_default needs no name, since rooms reach it by having no product key. If
  // the old and new names are equal, nothing is rewritten, not even the blanks in a room's "
  // Berber ".
  const auto repoint = [](std::size_t i, std::optional<std::string_view> previous) {
    return [i, previous](Layout& l) { repoint_rooms_to_product(l, i, previous); };
  };
  const Row rows[] = {
      {"a hard surface added to a job with no products", R"j({"roll": "13'6"})j", add_hard,
       with_hard(R"j({"products": [{"roll": "13'6"}, )j", "]}"), 1},
      {"a hard surface added to a short form with no roll", "{}", add_hard,
       with_hard(R"j({"products": [{}, )j", "]}"), 1},
      {"a carpet added to the short form", R"j({"roll": "12'0"})j", add_carpet,
       R"j({"products": [{"roll": "12'0"}, {}]})j", 1},
      {"a carpet added to hard surfaces only takes the roll",
       with_hard(R"j({"roll": "12'0", "products": [)j", "]}"), add_carpet,
       with_hard(R"j({"products": [)j", R"j(, {"roll": "12'0"}]})j"), 1},
      {"a carpet added beside a carpet leaves the layout's roll",
       R"j({"roll": "9'0", "products": [{"name": "Wool"}]})j", add_carpet,
       R"j({"roll": "9'0", "products": [{"name": "Wool"}, {}]})j", 1},
      {"a named carpet stored into an empty list", R"j({"roll": "12'0"})j",
       store_main(R"j({"name": "Wool", "roll": "15'0"})j"),
       R"j({"products": [{"name": "Wool", "roll": "15'0"}]})j"},
      {"a named carpet replaces the first carpet",
       with_hard(R"j({"products": [)j", R"j(, {"name": "Old"}]})j"),
       store_main(R"j({"name": "New"})j"),
       with_hard(R"j({"products": [)j", R"j(, {"name": "New"}]})j")},
      {"a bare carpet beside hard surfaces only waits in the layout's roll",
       with_hard(R"j({"products": [)j", "]}"), store_main(R"j({"roll": "13'6"})j"),
       with_hard(R"j({"roll": "13'6", "products": [)j", "]}")},
      {"a bare carpet beside a hard surface replaces the carpet",
       with_hard(R"j({"products": [{"name": "Wool"}, )j", "]}"),
       store_main(R"j({"roll": "12'0"})j"),
       with_hard(R"j({"products": [{"roll": "12'0"}, )j", "]}")},
      {"the first product removed, a hard surface second and a carpet third",
       with_hard(R"j({"products": [{"name": "A"}, )j", R"j(, {"name": "B"}, {"name": "C"}]})j"),
       remove(0), with_hard(R"j({"products": [{"name": "B"}, )j", R"j(, {"name": "C"}]})j")},
      {"the only carpet removed beside hard surfaces",
       with_hard(R"j({"products": [{"name": "A"}, )j", "]}"), remove(0),
       with_hard(R"j({"products": [)j", R"j(], "no_default": true})j")},
      {"with no_default on, nothing moves to the front",
       with_hard(R"j({"no_default": true, "products": [{"name": "A"}, )j",
                 R"j(, {"name": "B"}]})j"),
       remove(0), with_hard(R"j({"no_default": true, "products": [)j", R"j(, {"name": "B"}]})j")},
      {"the only hard surface removed beside one bare carpet",
       R"j({"rooms": [{"room": "K", "product": " Oak strip"}, {"room": "D", "product": "Wool"}],
            "products": [{"roll": "12'0"}, {"name": "Oak strip", "kind": "boxed"}]})j",
       remove(1),
       R"j({"roll": "12'0", "rooms": [{"room": "K"}, {"room": "D", "product": "Wool"}]})j"},
      {"the last product removed unsets no_default",
       R"j({"no_default": true, "products": [{"kind": "boxed"}]})j", remove(0), "{}"},
      {"an index past the end removes nothing", R"j({"products": [{"name": "A"}, {}]})j", remove(2),
       R"j({"products": [{"name": "A"}, {}]})j"},
      {"rooms follow a renamed product, blanks and all",
       R"j({"rooms": [{"room": "K", "product": "Berber"}, {"room": "D", "product": " Berber "},
                      {"room": "H", "product": "Wool"}],
            "products": [{"name": "Wool"}, {"name": "Berber Plus"}]})j",
       repoint(1, "Berber"),
       R"j({"rooms": [{"room": "K", "product": "Berber Plus"}, {"room": "D", "product": "Berber Plus"},
                      {"room": "H", "product": "Wool"}],
            "products": [{"name": "Wool"}, {"name": "Berber Plus"}]})j"},
      {"repointing with equal names changes nothing",
       R"j({"rooms": [{"room": "D", "product": " Berber "}], "products": [{}, {"name": "Berber"}]})j",
       repoint(1, "Berber"),
       R"j({"rooms": [{"room": "D", "product": " Berber "}], "products": [{}, {"name": "Berber"}]})j"},
      {"repointing to an unnamed product names it first",
       R"j({"rooms": [{"room": "D", "product": "Old"}], "products": [{}, {}, {}]})j",
       repoint(2, "Old"),
       R"j({"rooms": [{"room": "D", "product": "Carpet 3"}],
            "products": [{}, {}, {"name": "Carpet 3"}]})j"},
      {"repointing to an unnamed first product unsets the rooms' product",
       R"j({"rooms": [{"room": "D", "product": "Old"}], "products": [{}, {"name": "B"}]})j",
       repoint(0, "Old"), R"j({"rooms": [{"room": "D"}], "products": [{}, {"name": "B"}]})j"},
      {"an unnamed first product is named when no_default is on",
       R"j({"no_default": true, "rooms": [{"room": "D", "product": "Old"}], "products": [{}]})j",
       repoint(0, "Old"),
       R"j({"no_default": true, "rooms": [{"room": "D", "product": "Carpet"}],
            "products": [{"name": "Carpet"}]})j"},
      {"no previous name repoints nothing",
       R"j({"rooms": [{"room": "D", "product": "Old"}], "products": [{}, {}]})j",
       repoint(1, std::nullopt),
       R"j({"rooms": [{"room": "D", "product": "Old"}], "products": [{}, {}]})j"},
      {"no rooms on the old name leave the product unnamed", R"j({"products": [{}, {}]})j",
       repoint(1, "Old"), R"j({"products": [{}, {}]})j"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this, the index from an earlier add would still be there for a row whose edit
    // returns none.
    index.reset();
    Layout layout = layout_of(row.before);
    row.edit(layout);
    // The expected text is read and written back too, so key order and spacing in a row do not
    // matter.
    EXPECT_EQ(json_of(layout), normal_json(row.after));
    EXPECT_EQ(index, row.want_index);
  }
}

// Kept as specified until the swatch decision is made: a bare main carpet
// folds into the short form, and its swatch colour goes with the fold.
TEST(JobProductList, KeptAsSpecifiedABareMainCarpetsSwatchColourGoesWithTheFold) {
  Layout layout;
  store_main_carpet(layout, product_of(R"j({"roll": "12'0", "color": "#AA0000"})j"));
  EXPECT_EQ(json_of(layout), normal_json(R"j({"roll": "12'0"})j"));
  // The second case starts from a listed carpet: the new bare one replaces Wool, and the list
  // itself goes, leaving the roll alone.
  layout = layout_of(R"j({"products": [{"name": "Wool", "color": "#AA0000"}]})j");
  store_main_carpet(layout, product_of(R"j({"roll": "15'0", "color": "#00AA00"})j"));
  EXPECT_EQ(json_of(layout), normal_json(R"j({"roll": "15'0"})j"));
}

TEST(JobProductList, StoreJobProductTable) {
  struct Row {
    std::string_view name;
    std::string before;
    std::size_t index;
    std::string product;
    std::string after;
  };
  // Index 0 of an empty list means the short-form carpet, so a bare carpet stored there adds no
  // list. An index past the end appends: 5 on a list of one puts the product in slot 1. A hard
  // surface stored over the first carpet stays first, with no carpet moved ahead of it as a
  // removal would do.
  const Row rows[] = {
      {"a bare carpet into an empty list stays short", "{}", 0, R"j({"roll": "12'0"})j",
       R"j({"roll": "12'0"})j"},
      {"a named carpet at the first carpet's place", R"j({"products": [{"name": "A"}, {}]})j", 0,
       R"j({"name": "Z"})j", R"j({"products": [{"name": "Z"}, {}]})j"},
      {"a second carpet is replaced in place", R"j({"products": [{"name": "A"}, {}]})j", 1,
       R"j({"name": "B"})j", R"j({"products": [{"name": "A"}, {"name": "B"}]})j"},
      {"past the end appends", R"j({"products": [{"name": "A"}]})j", 5, with_hard("", ""),
       with_hard(R"j({"products": [{"name": "A"}, )j", "]}")},
      {"a hard surface over the first carpet replaces it", R"j({"products": [{"name": "A"}, {}]})j",
       0, with_hard("", ""), with_hard(R"j({"products": [)j", ", {}]}")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout layout = layout_of(row.before);
    store_job_product(layout, row.index, product_of(row.product));
    EXPECT_EQ(json_of(layout), normal_json(row.after));
  }
}

TEST(JobProductList, DefaultAfterRemovalTable) {
  struct Row {
    std::string_view name;
    std::string layout;
    std::size_t index;
    std::optional<std::string> want;
  };
  // The name is the one the product will have once the removal is done. From A, a hard surface and
  // an unnamed carpet, removing A puts the unnamed one first, so it is "Carpet" and not "Carpet
  // 2". A short form left over is called "the carpet", and no value means that no default remains.
  const Row rows[] = {
      {"the short form is left", R"j({"products": [{}, {"name": "Oak strip", "kind": "boxed"}]})j",
       1, "the carpet"},
      {"no carpet is left", with_hard(R"j({"products": [{}, )j", "]}"), 0, std::nullopt},
      {"the next carpet moves up", with_hard(R"j({"products": [{"name": "A"}, )j", ", {}]}"), 0,
       "Carpet"},
      {"a named second carpet is left first", R"j({"products": [{"name": "A"}, {"name": "B"}]})j",
       0, "B"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(default_product_after_removal(layout_of(row.layout), row.index), row.want);
  }
}

TEST(JobProductList, CarpetForEditingAndNamesTaken) {
  const std::optional<Layout> none;
  EXPECT_EQ(new_carpet_product(none), Product{});
  const std::optional<Layout> short_form = layout_of(R"j({"roll": "12'0"})j");
  EXPECT_EQ(new_carpet_product(short_form).roll, "12'0");
  const std::optional<Layout> listed =
      layout_of(with_hard(R"j({"roll": "9'0", "products": [)j", R"j(, {"name": "Wool"}]})j"));
  // The listed carpet is found behind the hard surface, and it wins over the layout's own roll of
  // 9'0.
  EXPECT_EQ(new_carpet_product(listed).name, "Wool");
  EXPECT_EQ(product_for_editing(listed, 0).kind, ProductKind::boxed);
  // Index 2 is past the end of this list of two, and the answer is then the carpet, as
  // new_carpet_product gives it.
  EXPECT_EQ(product_for_editing(listed, 2).name, "Wool");
  EXPECT_EQ(product_for_editing(none, 0), Product{});

  const std::vector<Product> products = listed->products;
  EXPECT_TRUE(product_name_taken(products, " Wool ", std::nullopt));
  // The index names the product being edited, which may keep its own name. Wool is product 1 here,
  // so it does not clash with itself.
  EXPECT_FALSE(product_name_taken(products, "Wool", 1));
  EXPECT_FALSE(product_name_taken(products, "wool", std::nullopt));
  // A blank name counts as no name, so it is not reported as taken.
  EXPECT_FALSE(product_name_taken(products, "  ", std::nullopt));
  EXPECT_FALSE(product_name_taken({}, "Wool", std::nullopt));
}

}  // namespace
}  // namespace plyfold::job::products
