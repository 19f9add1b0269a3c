/*
 * Turns a constant table of short texts into product records and hands out either the whole list
 * or one kind of it. Both public functions go through the same builder, and the list of one kind
 * is cut from the full list, so a position found in it also fits the full list.
 */
#include "app/shop/starter_products.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "job/derived/palette.hpp"

namespace plyfold::app::shop {

namespace {

// One starter as the table holds it; an empty text is a size not given.
struct StarterRow {
  std::string_view name;
  std::string_view color;
  std::string_view roll;
  std::string_view plank_width;
  std::string_view plank_length;
  std::string_view box_sf;
};

// The row order is what callers hold as an index, so a row put in the middle shifts every later
// one. The length is written out: one row too many doesn't compile, but one too few compiles and
// leaves a nameless record at the end.
constexpr std::array<StarterRow, 15> starter_rows{{
    {"Starter carpet 12' A", "#508CDC", "12'0", "", "", ""},
    {"Starter carpet 12' B", "#64B450", "12'0", "", "", ""},
    {"Starter carpet 12' C", "#A064DC", "12'0", "", "", ""},
    {"Starter carpet 15' A", "#28B4AA", "15'0", "", "", ""},
    {"Starter carpet 15' B", "#E66EAA", "15'0", "", "", ""},
    {"Starter carpet 15' C", "#969696", "15'0", "", "", ""},
    {"Starter carpet 13'2", "#DCBE3C", "13'2", "", "", ""},
    {"Starter carpet 13'6", "#E67850", "13'6", "", "", ""},
    {"Starter LVP 7\" x 48\" A", "#DCA046", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 7\" x 48\" B", "#9664C8", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 7\" x 48\" C", "#C84650", "", "7\"", "48\"", "23.68"},
    {"Starter LVP 9\" x 60\"", "#BEB496", "", "9\"", "60\"", "22.38"},
    {"Starter LVT 12\" x 24\"", "#6E9678", "", "12\"", "24\"", "24.03"},
    {"Starter hardwood 7 1/2\" A", "#3CAA8C", "", "7 1/2\"", "", ""},
    {"Starter hardwood 7 1/2\" B", "#F0D278", "", "7 1/2\"", "", ""},
}};

// Keeps a size that isn't given unset instead of set to an empty text: "" gives nothing, "12'0"
// gives its own copy.
std::optional<std::string> given(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

// A row with a plank width is a hard surface and takes its plank length;
// a row without one is a carpet, whose unset kind counts as roll.
std::vector<job::Product> build_starter_products(const auto& rows) {
  std::vector<job::Product> products;
  products.reserve(rows.size());
  for (const StarterRow& row : rows) {
    job::Product p;
    p.name = std::string(row.name);
    p.color = std::string(row.color);
    p.roll = given(row.roll);
    p.box_sf = given(row.box_sf);
    p.plank_width = given(row.plank_width);
    if (p.plank_width) {
      // The hardwood rows have a width but no length and no box size: they still become boxed,
      // with both left unset.
      p.plank_length = given(row.plank_length);
      p.kind = job::ProductKind::boxed;
    }
    products.push_back(std::move(p));
  }
  return products;
}

}  // namespace

std::vector<job::Product> starter_products() { return build_starter_products(starter_rows); }

std::vector<StarterProduct> starter_products_of_kind(job::ProductKind kind) {
  // Any kind other than boxed asks for the carpets.
  const bool hard = kind == job::ProductKind::boxed;
  std::vector<StarterProduct> of_kind;
  std::vector<job::Product> all = starter_products();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The index is the place in the full list, taken before filtering: the first hard surface is
    // handed out as 8, not 0.
    if (job::is_hard_surface(all[i]) == hard) of_kind.push_back({i, std::move(all[i])});
  }
  return of_kind;
}

}  // namespace plyfold::app::shop
