/*
 * Writes a product choice into room entries. put_rooms_on_product settles the product's words and
 * the name the rooms must give, then passes that name to set_room_product for each room.
 */
#include "job/products/rooms_on_product.hpp"

#include "job/derived/lookup_words.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"

namespace plyfold::job::products {

void set_room_product(Layout& layout, std::string_view room,
                      std::optional<std::string_view> product) {
  RoomLayout& entry = find_or_add_room_layout(layout.rooms, room);
  entry.product = product ? std::optional<std::string>(*product) : std::nullopt;
  entry.carpet.reset();
  entry.no_product.reset();
}

std::string put_rooms_on_product(Layout& layout, std::span<const std::string> rooms,
                                 std::size_t index) {
  std::vector<Product>& list = layout.products;
  std::optional<std::string> named;  // what the rooms write; none: the default
  std::string words;
  if (list.empty() && index == 0) {
    words = "Carpet";
  } else if (index >= list.size()) {
    return {};
  } else {
    // With `no_default` true even product 0 must be named by its rooms, so it is treated like any
    // later one.
    const bool is_default = index == 0 && !layout.no_default.value_or(false);
    if (const auto own = nonblank_text(list[index].name)) {
      words = std::string(*own);
    } else {
      words = job_product_name(list, index);
      // The default product is found without a name; any other must carry
      // the name its rooms give.
      if (!is_default) list[index].name = words;
    }
    if (!is_default) named = words;
  }
  // An unnamed product other than the default has its name by now, even when the room list is
  // empty.
  for (const std::string& room : rooms) set_room_product(layout, room, named);
  return words;
}

}  // namespace plyfold::job::products
