/*
 * Works out which floor product a room has and turns it into a stack of layers with a total
 * thickness, or a sentence saying what is lacking. room_floor_checked chains the two steps:
 * room_floor_stack picks the product, then floor_stack_text measures it. clean_heights separately
 * tidies noted heights, so that blank entries become absent ones.
 */
#include "job/derived/makeup.hpp"

#include <utility>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "job/details.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

std::optional<Noted> tidied(std::optional<Noted> noted) {
  if (!noted) return std::nullopt;
  Noted t = tidy_noted(std::move(*noted));
  // A note left with neither words nor a thickness after tidying counts as no note at all.
  if (!t.words && !t.thickness) return std::nullopt;
  return t;
}

}  // namespace

std::optional<Product> room_floor_stack(const std::optional<Layout>& layout,
                                        std::string_view room) {
  // An empty Product and nullopt mean different things to the caller: the empty one still goes on
  // to floor_stack_text, while nullopt ends as "has no product picked".
  if (!layout) return Product{};
  if (layout->products.empty()) {
    if (room_gets_carpet(*layout, room)) return Product{};
    return std::nullopt;
  }
  const auto index = room_product_index(*layout, room);
  if (!index) return std::nullopt;
  const Product& product = layout->products[*index];
  // A hard-surface product counts as soon as the room points to it; a carpet product also needs
  // room_gets_carpet to agree.
  if (is_hard_surface(product) || room_gets_carpet(*layout, room)) return product;
  return std::nullopt;
}

std::expected<FloorStack, std::string> floor_stack_text(const Product& product,
                                                        std::string_view shown) {
  const bool hard = is_hard_surface(product);
  const std::string floor = hard ? "hard surface" : "carpet";
  const std::string under = hard ? "underlayment" : "pad";
  const std::string owner = possessive(shown);
  // Checks run from the floor down and stop at the first gap, so a product lacking both thickness
  // and underlayment is reported for its thickness alone.
  if (!product.thickness) return std::unexpected(owner + " floor has no thickness");
  FloorStack stack;
  stack.layers.push_back({floor, product.thickness->text});
  stack.total = product.thickness->value;
  if (!product.underlayment) return std::unexpected(owner + " " + under + " isn't noted");
  switch (product.underlayment->kind()) {
    case UnderlaymentKind::none:
      stack.caption = floor;
      break;
    case UnderlaymentKind::attached:
      // The attached layer is already inside the floor's own thickness.
      stack.caption = floor + " with attached " + under;
      break;
    case UnderlaymentKind::separate: {
      const auto& pad = product.underlayment->pad().thickness;
      if (!pad) return std::unexpected(owner + " " + under + " has no thickness");
      stack.caption = floor + " + " + under;
      stack.layers.push_back({under, pad->text});
      // The total must match the layers listed: a floor of value 12 on a separate pad of value 6
      // gives two layers and 18. The sum stops at the type's limit instead of wrapping.
      stack.total = base::saturating_add(stack.total, pad->value);
      break;
    }
  }
  return stack;
}

std::expected<FloorStack, std::string> room_floor_checked(const std::optional<Layout>& layout,
                                                          std::string_view room,
                                                          std::string_view shown) {
  const std::optional<Product> product = room_floor_stack(layout, room);
  if (!product) return std::unexpected(std::string(shown) + " has no product picked");
  return floor_stack_text(*product, shown);
}

std::optional<Heights> clean_heights(Heights heights) {
  heights.other_side = tidied(std::move(heights.other_side));
  heights.there_now = tidied(std::move(heights.there_now));
  if (heights.molding) {
    const std::string_view m = base::trim(*heights.molding);
    // The trimmed view points into the molding text being replaced, so it is copied into a new
    // string before the assignment.
    heights.molding = m.empty() ? std::nullopt : std::optional<std::string>(std::string(m));
  }
  // With all three parts gone the whole record becomes absent, so callers need not tell an empty
  // record from none.
  if (!heights.other_side && !heights.there_now && !heights.molding) return std::nullopt;
  return heights;
}

}  // namespace derived
}  // namespace plyfold::job
