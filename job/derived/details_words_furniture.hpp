#pragma once
// Furniture labels on the plan and the add-furniture menu with the size
// each new piece starts at.
#include <array>
#include <string>
#include <string_view>

#include "job/furniture.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace derived {

// A kind in the add-furniture menu: its name and the size a new piece
// gets, width by depth.
struct FurnitureMenuKind {
  std::string_view name;
  units::Length width = 0;
  units::Length depth = 0;

  bool operator==(const FurnitureMenuKind&) const = default;
};

// The generic piece; the menu shows it as "Other".
inline constexpr std::string_view generic_furniture_name = "Furniture";

inline constexpr std::array<FurnitureMenuKind, 7> furniture_menu_kinds{{
    {"Sofa", 84 * units::sixteenths_per_inch, 36 * units::sixteenths_per_inch},
    {"Loveseat", 60 * units::sixteenths_per_inch, 36 * units::sixteenths_per_inch},
    {"Queen bed", 60 * units::sixteenths_per_inch, 80 * units::sixteenths_per_inch},
    {"King bed", 76 * units::sixteenths_per_inch, 80 * units::sixteenths_per_inch},
    {"Table", 72 * units::sixteenths_per_inch, 42 * units::sixteenths_per_inch},
    {"Dresser", 60 * units::sixteenths_per_inch, 20 * units::sixteenths_per_inch},
    {generic_furniture_name, 36 * units::sixteenths_per_inch, 36 * units::sixteenths_per_inch},
}};

// "Sofa 7' x 3'" from the typed sides; "3' x 3'" for a piece with no name.
std::string furniture_name_and_size(const Furniture& furniture);
std::string furniture_name_and_size(const PlacedFurniture& furniture);

// "Sofa 7'0 x 3'0"; the generic piece reads "Other 3'0 x 3'0".
std::string furniture_menu_text(const FurnitureMenuKind& kind);

}  // namespace derived
}  // namespace plyfold::job
