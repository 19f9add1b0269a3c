/*
 * Checks how rooms are put on a product, either a group of rooms by product index or one room by
 * name. The choice has to end up in the layout's rooms, which name their product in text, so a
 * product without a name may have to be given one first. As in the product list tests, layouts are
 * read from JSON, edited, and compared as normalised text.
 */
#include "job/products/rooms_on_product.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "job/products/layout_json.hpp"

namespace plyfold::job::products {
namespace {

using layout_json::json_of;
using layout_json::layout_of;
using layout_json::normal_json;

// Putting rooms on product 0 clears their product key, since a room without one follows the
// default. With no_default on there is no such default, so even product 0 is named and written
// into the rooms.
TEST(PutRoomsOnProduct, Table) {
  struct Row {
    std::string_view name;
    std::string_view before;
    std::size_t index;
    std::string_view after;
    std::string_view words;
  };
  const Row rows[] = {
      {"the short-form carpet clears the rooms' product",
       R"j({"roll": "12'0", "rooms": [{"room": "D1", "product": "Old", "lay": "x"}]})j", 0,
       R"j({"roll": "12'0", "rooms": [{"room": "D1", "lay": "x"}, {"room": "D2"}]})j", "Carpet"},
      {"an index past the list changes nothing",
       R"j({"rooms": [{"room": "D1", "no_product": true}], "products": [{}]})j", 1,
       R"j({"rooms": [{"room": "D1", "no_product": true}], "products": [{}]})j", ""},
      {"past the end of an empty list", R"j({"roll": "12'0"})j", 1, R"j({"roll": "12'0"})j", ""},
      {"product 0 without no_default clears product, carpet and no_product",
       R"j({"rooms": [{"room": "D1", "product": "Oak", "carpet": false},
                      {"room": "D2", "no_product": true}],
            "products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j",
       0,
       R"j({"rooms": [{"room": "D1"}, {"room": "D2"}],
            "products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j",
       "Wool"},
      {"an unnamed first product stays unnamed",
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}]})j", 0,
       R"j({"rooms": [{"room": "D1"}, {"room": "D2"}],
            "products": [{}, {"name": "Oak", "kind": "boxed"}]})j",
       "Carpet"},
      {"an unnamed product 2 is named first", R"j({"products": [{}, {}, {}]})j", 2,
       R"j({"rooms": [{"room": "D1", "product": "Carpet 3"}, {"room": "D2", "product": "Carpet 3"}],
            "products": [{}, {}, {"name": "Carpet 3"}]})j",
       "Carpet 3"},
      {"with no_default on, the first product is named too",
       R"j({"no_default": true, "products": [{"kind": "boxed"}]})j", 0,
       R"j({"no_default": true,
            "rooms": [{"room": "D1", "product": "Hard surface"}, {"room": "D2", "product": "Hard surface"}],
            "products": [{"kind": "boxed", "name": "Hard surface"}]})j",
       "Hard surface"},
      {"a name with spaces around it is written trimmed",
       R"j({"products": [{}, {"name": " Oak strip ", "kind": "boxed"}]})j", 1,
       R"j({"rooms": [{"room": "D1", "product": "Oak strip"}, {"room": "D2", "product": "Oak strip"}],
            "products": [{}, {"name": " Oak strip ", "kind": "boxed"}]})j",
       "Oak strip"},
  };
  // Most rows leave out one or both of these rooms, so they also show that a missing room gets an
  // entry, even one holding nothing but its name.
  const std::vector<std::string> rooms = {"D1", "D2"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout layout = layout_of(row.before);
    // The words returned are the product's trimmed name, generated if it has none, and empty when
    // the index is past the list. The short form still answers "Carpet" for index 0, although its
    // list is empty.
    EXPECT_EQ(put_rooms_on_product(layout, rooms, row.index), row.words);
    EXPECT_EQ(json_of(layout), normal_json(row.after));
  }
}

TEST(SetRoomProduct, KeepsTheRoomsOtherChoices) {
  Layout layout = layout_of(
      R"j({"rooms": [{"room": "D1", "lay": "y", "split": [3], "carpet": false, "pattern": "own",
                      "no_product": true}]})j");
  // Choosing a product drops carpet and no_product, which would contradict it, and leaves lay,
  // split and pattern alone.
  set_room_product(layout, "D1", "Wool");
  // D9 is not in the layout yet. Setting it to no product still adds an entry with just the room's
  // name.
  set_room_product(layout, "D9", std::nullopt);
  EXPECT_EQ(json_of(layout),
            normal_json(R"j({"rooms": [{"room": "D1", "lay": "y", "split": [3], "product": "Wool",
                                        "pattern": "own"}, {"room": "D9"}]})j"));
}

}  // namespace
}  // namespace plyfold::job::products
