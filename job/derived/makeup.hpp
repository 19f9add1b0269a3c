#pragma once
// What a room's new floor is made of and how thick it is in all, for
// saying whether a doorway is level; and the tidying of the floor heights
// noted at a door.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace derived {

// A layer that has a thickness of its own: "carpet", "hard surface", "pad"
// or "underlayment", with its thickness text as stored.
struct FloorLayer {
  std::string word;
  std::string thickness;

  bool operator==(const FloorLayer&) const = default;
};

struct FloorStack {
  std::string caption;             // "carpet + pad", "hard surface with attached underlayment", ...
  std::vector<FloorLayer> layers;  // top first
  units::Thickness total = 0;      // stops at the 64-bit limits

  bool operator==(const FloorStack&) const = default;
};

// The product the room's new floor is, copied; a job with no layout lays
// carpet of an unknown product (a blank product). Nothing when the room
// gets no floor: no product, or carpet turned off.
std::optional<Product> room_floor_stack(const std::optional<Layout>& layout, std::string_view room);

// The make-up of the product, or what is missing in words about the room
// as shown ("Kitchen's pad isn't noted").
std::expected<FloorStack, std::string> floor_stack_text(const Product& product,
                                                        std::string_view shown);

// Both steps: "{shown} has no product picked" when the room gets no floor.
std::expected<FloorStack, std::string> room_floor_checked(const std::optional<Layout>& layout,
                                                          std::string_view room,
                                                          std::string_view shown);

// Words and molding trimmed, blanks dropped; nothing when nothing is left.
std::optional<Heights> clean_heights(Heights heights);

}  // namespace derived
}  // namespace plyfold::job
