// The product edits over the shared section and drawn rooms of the layout
// rows (layout_rows.hpp): a short-form job with roll "12'0", jobs with named
// carpets and a hard surface, rooms naming products and a room with no
// product.
#include "plan/edit/facts/product_edits.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/products/job_products.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/edit/moves/layout_rows.hpp"

namespace plyfold::plan::edit {
namespace {

using layout_rows::layout_of;
using layout_rows::Row;
using layout_rows::run_rows;

// The product the add edit is expected to write when it is given nothing but a label. It is
// compared as a whole, so a change to one of these starting values shows up here.
constexpr std::string_view hard =
    R"j({"kind": "boxed", "box_sf": "22.5", "plank_width": "7 1/2\"", "plank_length": "48\"", "pieces": 9})j";

job::Product product_of(std::string_view json) {
  // A product is read by way of a layout, as the products in the rows are. A text that gives none
  // yields an empty product instead of reading the front of an empty list.
  const job::Layout l = layout_of("{\"products\": [" + std::string(json) + "]}");
  return l.products.empty() ? job::Product{} : l.products.front();
}

// The edit, with the index it hands back checked against `want` (none: the
// index is left as it was).
template <typename Edit>
std::function<bool(PlanEditor&)> with_index(Edit edit, std::optional<std::size_t> want) {
  // Captured by value, because the function is stored in a row and called after with_index has
  // returned.
  return [edit, want](PlanEditor& e) {
    // 99 lies past the lists used here, so finding it unchanged proves that the edit did not write
    // an index.
    std::size_t index = 99;
    const bool recorded = edit(e, index);
    EXPECT_EQ(index, want.value_or(99));
    return recorded;
  };
}

// Wool is product 0, Oak 1 and Berber 2, but Berber is the second carpet, so a cleared name there
// becomes Carpet 2: Oak is not counted. The spaces in H's product check that rooms are matched by
// trimmed name, and S checks that an entry without a product is left alone.
constexpr std::string_view named_job =
    R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Berber"}],
         "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": " Berber "},
                   {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j";

// A row gives the case, the layout before, the edit, the layout after and the undo label. Nullopt
// for the layout after means that nothing is recorded. Adding to a short form first turns its roll
// into product 0, so the new product gets index 1.
TEST(ProductEdits, AddStoreAndTakeOffTable) {
  // Taking off product 0 brings the next carpet to the front: Wool goes, and Berber passes Oak. If
  // no carpet is left, as when Oak alone remains, no_default is set. Where no_default is on
  // already, the rest keep their order.
  const job::Layout named = layout_of(named_job);
  // An edited copy of product 2 with just the name changed. K and H are both rewritten to Berber
  // II, and H loses its spaces on the way.
  job::Product berber_ii = named.products[2];
  berber_ii.name = "Berber II";
  // The same copy with its name gone. At index 2 it is given a list name that its rooms can refer
  // to. At index 0 a nameless product stays nameless, and K, whose entry held nothing but the
  // product, drops off the list.
  job::Product nameless = named.products[2];
  nameless.name.reset();
  const Row rows[] = {
      {"a carpet added to the short form", R"j({"roll": "12'0"})j",
       with_index([](PlanEditor& e, std::size_t& i) { return add_carpet_edit(e, "add carpet", i); },
                  1),
       R"j({"products": [{"roll": "12'0"}, {}]})j", "add carpet"},
      {"a hard surface added", R"j({"roll": "12'0"})j",
       with_index([](PlanEditor& e,
                     std::size_t& i) { return add_hard_surface_edit(e, "add hard surface", i); },
                  1),
       "{\"products\": [{\"roll\": \"12'0\"}, " + std::string(hard) + "]}", "add hard surface"},
      {"the product stored unchanged", std::string(named_job),
       [&](PlanEditor& e) {
         // The last argument is the name from before the edit, by which the rooms to carry along
         // are found. Nothing differs here, so nothing is recorded, and the spaces in H's entry
         // are no reason for a change.
         return store_edited_product(e, "product", named.products[2], 2, "Berber");
       },
       std::nullopt},
      {"a renamed product takes its rooms along", std::string(named_job),
       [&](PlanEditor& e) { return store_edited_product(e, "product", berber_ii, 2, "Berber"); },
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Berber II"}],
            "rooms": [{"room": "K", "product": "Berber II"}, {"room": "H", "product": "Berber II"},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "product"},
      {"a cleared name takes the list name", std::string(named_job),
       [&](PlanEditor& e) { return store_edited_product(e, "product", nameless, 2, "Berber"); },
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Carpet 2"}],
            "rooms": [{"room": "K", "product": "Carpet 2"}, {"room": "H", "product": "Carpet 2"},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "product"},
      {"the first product's cleared name clears its rooms' product",
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Wool"}, {"room": "D", "product": "Oak"}]})j",
       [](PlanEditor& e) { return store_edited_product(e, "product", job::Product{}, 0, "Wool"); },
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "D", "product": "Oak"}]})j",
       "product"},
      {"an edited product past the list", std::string(named_job),
       [&](PlanEditor& e) { return store_edited_product(e, "product", berber_ii, 7, "Berber"); },
       std::nullopt},
      {"product 0 taken off, a hard surface next", std::string(named_job),
       [](PlanEditor& e) { return take_off_product(e, "take off Wool", 0); },
       R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": " Berber "},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "take off Wool"},
      {"the only carpet taken off", R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}]})j",
       [](PlanEditor& e) { return take_off_product(e, "take off Carpet", 0); },
       R"j({"products": [{"name": "Oak", "kind": "boxed"}], "no_default": true})j",
       "take off Carpet"},
      {"with no_default on nothing moves",
       R"j({"no_default": true, "products": [{}, {"name": "Oak", "kind": "boxed"}, {}]})j",
       [](PlanEditor& e) { return take_off_product(e, "take off Carpet 2", 0); },
       R"j({"no_default": true, "products": [{"name": "Oak", "kind": "boxed"}, {}]})j",
       "take off Carpet 2"},
      {"taken off past the list", std::string(named_job),
       [](PlanEditor& e) { return take_off_product(e, "take off", 7); }, std::nullopt},
      {"a panel change past the list", std::string(named_job),
       [&](PlanEditor& e) { return apply_product_panel_change(e, "install", berber_ii, 7); },
       std::nullopt},
      {"a panel change on the short form", R"j({"roll": "12'0"})j",
       [](PlanEditor& e) {
         // A short form has no product list, yet index 0 is accepted and stands for the carpet its
         // roll describes. The change is written back in the short form, with no list made for it.
         return apply_product_panel_change(e, "roll width", product_of(R"j({"roll": "13'6"})j"), 0);
       },
       R"j({"roll": "13'6"})j", "roll width"},
  };
  // The edits hold the products above by reference, so the rows have to run before the test's
  // locals go.
  run_rows(rows);
}

TEST(ProductEdits, FromTheLibraryTable) {
  const std::vector<std::string> kitchen_hall = {"K", "H"};
  // The leading space matters: the match with product 2 ignores it, the job's own Berber is kept
  // without taking the roll of 15'0, and the rooms get the trimmed name. Where the product itself
  // is added, its name keeps the space.
  const job::Product berber = product_of(R"j({"name": " Berber", "roll": "15'0"})j");
  // Having no name, it cannot match a product and is added anew, as Carpet 3 after Wool and
  // Berber. Adopted for a job with one carpet it folds into the roll alone; beside a hard surface
  // it stays a product with its color.
  const job::Product plain = product_of(R"j({"roll": "13'6", "color": "#112233"})j");
  // With no product list and no other rooms, a hard surface is added at index 0 and the roll stays
  // in the layout. A carpet in the same place takes the layout over.
  const job::Product tile = product_of(R"j({"name": "Tile", "kind": "boxed"})j");
  // The flag says whether other rooms stay on the carpet the job has now. If so, that carpet is
  // kept as product 0 and the new one goes to 1. If not, the new carpet becomes product 0 and K's
  // entry goes, as the room needs none to get it.
  const auto in_rooms = [&](const job::Product& p, bool others, std::optional<std::size_t> want) {
    // The product and the flag are parameters that end with this call, so the edit copies them.
    // The room list belongs to the test and can be held by reference.
    return with_index(
        [&, p, others](PlanEditor& e, std::size_t& i) {
          return use_library_product_in_rooms(e, "from the library", p, kitchen_hall, others, i);
        },
        want);
  };
  const Row rows[] = {
      {"a library carpet matching product 2 by trimmed name and kind", std::string(named_job),
       in_rooms(berber, false, 2),
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Berber"}],
            "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": "Berber"},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "from the library"},
      {"a nameless library carpet is always appended", std::string(named_job),
       in_rooms(plain, false, 3),
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Berber"},
                         {"roll": "13'6", "color": "#112233", "name": "Carpet 3"}],
            "rooms": [{"room": "K", "product": "Carpet 3"}, {"room": "H", "product": "Carpet 3"},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "from the library"},
      {"no products, the other rooms on the main carpet", R"j({"roll": "12'0"})j",
       in_rooms(berber, true, 1),
       R"j({"products": [{"roll": "12'0"}, {"name": " Berber", "roll": "15'0"}],
            "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": "Berber"}]})j",
       "from the library"},
      {"no products, no other rooms: the library carpet is the job's",
       R"j({"roll": "12'0", "rooms": [{"room": "K", "no_product": true}]})j",
       in_rooms(berber, false, 0), R"j({"products": [{"name": " Berber", "roll": "15'0"}]})j",
       "from the library"},
      {"no products, no other rooms: a hard surface is appended", R"j({"roll": "12'0"})j",
       in_rooms(tile, false, 0),
       R"j({"roll": "12'0", "products": [{"name": "Tile", "kind": "boxed"}]})j",
       "from the library"},
      {"a carpet adopted for the whole job",
       R"j({"no_default": true, "products": [{"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "no_product": true}, {"room": "H", "no_product": true, "lay": "x"}]})j",
       [&](PlanEditor& e) { return adopt_library_product(e, "Berber from the library", berber); },
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"name": " Berber", "roll": "15'0"}],
            "rooms": [{"room": "H", "lay": "x"}]})j",
       "Berber from the library"},
      {"a plain carpet adopted folds into the short form", R"j({"products": [{"name": "Wool"}]})j",
       [&](PlanEditor& e) { return adopt_library_product(e, "from the library", plain); },
       R"j({"roll": "13'6"})j", "from the library"},
      {"a hard surface replaced at index 7 of three", std::string(named_job),
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // Past the list a hard surface is appended, here at 3, and D stays on Oak because Oak
             // was not replaced.
             return replace_hard_surface_from_library(e, "Tile from the library", tile, 7, "Oak",
                                                      i);
           },
           3),
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}, {"name": "Berber"},
                         {"name": "Tile", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": " Berber "},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "Tile from the library"},
      {"a hard surface replaced in place takes its rooms", std::string(named_job),
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // Index 1 is Oak itself, so Tile takes its place and D, found by the old name,
             // follows.
             return replace_hard_surface_from_library(e, "Tile from the library", tile, 1, "Oak",
                                                      i);
           },
           1),
       R"j({"products": [{"name": "Wool"}, {"name": "Tile", "kind": "boxed"}, {"name": "Berber"}],
            "rooms": [{"room": "K", "product": "Berber"}, {"room": "H", "product": " Berber "},
                      {"room": "D", "product": "Tile"}, {"room": "S", "no_product": true}]})j",
       "Tile from the library"},
      {"a carpet without an index on an empty list", "{}",
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // No index means no carpet to replace, and on an empty list the new one becomes
             // product 0.
             return replace_carpet_from_library(e, "from the library", berber, std::nullopt,
                                                std::nullopt, i);
           },
           0),
       R"j({"products": [{"name": " Berber", "roll": "15'0"}]})j", "from the library"},
      {"a carpet replaced at its index", std::string(named_job),
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // The library carpet has no name, but the rooms need one to point at, so it becomes
             // Carpet 2 and K and H follow.
             return replace_carpet_from_library(e, "from the library", plain, 2, "Berber", i);
           },
           2),
       R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"},
                         {"roll": "13'6", "color": "#112233", "name": "Carpet 2"}],
            "rooms": [{"room": "K", "product": "Carpet 2"}, {"room": "H", "product": "Carpet 2"},
                      {"room": "D", "product": "Oak"}, {"room": "S", "no_product": true}]})j",
       "from the library"},
      {"a carpet replaced past the list", std::string(named_job),
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // Unlike a hard surface, a carpet past the list is turned down: no step is made and
             // the index is not written.
             return replace_carpet_from_library(e, "from the library", plain, 7, "Berber", i);
           },
           std::nullopt),
       std::nullopt},
      {"a bare library carpet beside hard surfaces only is added whole",
       R"j({"roll": "12'0", "products": [{"name": "Oak", "kind": "boxed"}]})j",
       [&](PlanEditor& e) { return adopt_library_product(e, "from the library", plain); },
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"roll": "13'6", "color": "#112233"}]})j",
       "from the library"},
      {"a carpet without an index beside hard surfaces only",
       R"j({"products": [{"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "D", "product": "Oak"}]})j",
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // Oak is no carpet and is not replaced. The new carpet goes after it at 1 and stays
             // nameless, as no room has to point at it.
             return replace_carpet_from_library(e, "from the library", plain, std::nullopt,
                                                std::nullopt, i);
           },
           1),
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"roll": "13'6", "color": "#112233"}],
            "rooms": [{"room": "D", "product": "Oak"}]})j",
       "from the library"},
      {"a further library carpet", R"j({"roll": "12'0"})j",
       with_index(
           [&](PlanEditor& e, std::size_t& i) {
             // The old roll is listed as product 0 so that it is not lost, and no room is moved to
             // the new carpet.
             return add_library_carpet(e, "from the library", berber, i);
           },
           1),
       R"j({"products": [{"roll": "12'0"}, {"name": " Berber", "roll": "15'0"}]})j",
       "from the library"},
  };
  run_rows(rows);
}

// Nullopt for the layout before means a job without one, while the text "no layout" after an edit
// means that it was taken away: clearing the last setting must not leave an empty layout behind.
TEST(SettingEdits, RollWidthAndCutGapTable) {
  const auto roll = [](std::optional<std::string> width) {
    return [width](PlanEditor& e) {
      // The carpet starts from the job's own layout and just its roll is set. Where the job has a
      // named carpet that one takes the roll, and with hard surfaces alone the roll is kept in the
      // layout itself.
      job::Product carpet = job::products::new_carpet_product(e.job.layout);
      carpet.roll = width;
      return set_job_roll_width(e, carpet);
    };
  };
  const auto gap = [](std::optional<bool> on) {
    // The switch has three states: on, off and unset. Setting what is already there records
    // nothing, and off is stored as a value of its own, so it does not take the layout away as
    // unset can.
    return [on](PlanEditor& e) { return set_job_gap_switch(e, on); };
  };
  const Row rows[] = {
      {"a roll width on a job with no layout", std::nullopt, roll("13'6"), R"j({"roll": "13'6"})j",
       "roll width"},
      {"back to the shop's takes the layout away", R"j({"roll": "13'6"})j", roll(std::nullopt),
       "no layout", "roll width"},
      {"only the named main carpet's roll changes",
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"name": "Wool", "roll": "12'0"}]})j",
       roll("15'0"),
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"name": "Wool", "roll": "15'0"}]})j",
       "roll width"},
      {"hard surfaces only: the roll waits in the layout, no carpet appears",
       R"j({"products": [{"name": "Oak", "kind": "boxed"}]})j", roll("13'6"),
       R"j({"roll": "13'6", "products": [{"name": "Oak", "kind": "boxed"}]})j", "roll width"},
      {"the same roll again", R"j({"roll": "13'6"})j", roll("13'6"), std::nullopt},
      {"the cut gap off", std::nullopt, gap(false), R"j({"gap": false})j", "cut gap on the roll"},
      {"the cut gap set to what it is", R"j({"gap": true})j", gap(true), std::nullopt},
      {"the cut gap unset with nothing else", R"j({"gap": true})j", gap(std::nullopt), "no layout",
       "cut gap on the roll"},
  };
  run_rows(rows);
}

}  // namespace
}  // namespace plyfold::plan::edit
