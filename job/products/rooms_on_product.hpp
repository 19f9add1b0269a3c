#pragma once
// Putting rooms on one of the job's products. A room names its product in
// its layout entry, trimmed; rooms that name none are on the first product
// unless `no_default` is true, so rooms put on the default product name
// none. A job with no products has its short-form carpet as product 0.
// Putting a room on a product also brings it back on carpet and clears its
// "no product" mark. Room ids compare byte for byte.
//
// Pure over the layout; the caller prunes entries left empty and owns the
// undo step. Any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/product.hpp"

namespace plyfold::job::products {

// The room's entry (made at the end when it has none) names the product,
// or none; its carpet switch and "no product" mark are cleared and its
// other choices stay.
void set_room_product(Layout& layout, std::string_view room,
                      std::optional<std::string_view> product);

// Every listed room put on the product at the index, in list order. An
// unnamed product the rooms must name is first given its list name. The
// words for the product come back ("Carpet" for the short form); an index
// past the list changes nothing and gives an empty text.
std::string put_rooms_on_product(Layout& layout, std::span<const std::string> rooms,
                                 std::size_t index);

}  // namespace plyfold::job::products
