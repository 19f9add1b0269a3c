/*
 * Decides whether a layout holds any choice at all, and converts the product enumerations to and
 * from their job-file words. The conversions go through enum_word and enum_from_word, with the
 * EnumSpec specialisations in the header tying each enumeration to its list.
 */
#include "job/product.hpp"

namespace plyfold::job {

bool layout_empty(const Layout& layout) {
  // Presence counts here, not value: a gap or no_default stored as false, or a room entry with
  // nothing but its name, already makes the layout non-empty.
  return !layout.roll && !layout.gap && layout.rooms.empty() && !layout.carpet &&
         layout.products.empty() && !layout.no_default;
}

std::string_view product_kind_word(ProductKind kind) { return enum_word(kind); }
std::optional<ProductKind> product_kind_from_word(std::string_view word) {
  return enum_from_word<ProductKind>(word);
}

std::string_view match_word(Match match) { return enum_word(match); }
std::optional<Match> match_from_word(std::string_view word) { return enum_from_word<Match>(word); }

std::string_view install_word(Install install) { return enum_word(install); }
std::optional<Install> install_from_word(std::string_view word) {
  return enum_from_word<Install>(word);
}

std::string_view laid_word(Laid laid) { return enum_word(laid); }
std::optional<Laid> laid_from_word(std::string_view word) { return enum_from_word<Laid>(word); }

std::string_view grid_from_word(GridFrom grid) { return enum_word(grid); }
std::optional<GridFrom> grid_from_from_word(std::string_view word) {
  return enum_from_word<GridFrom>(word);
}

std::string_view underlayment_word(UnderlaymentKind kind) { return enum_word(kind); }
// Only the kind picks the word; the pad plays no part.
std::string_view underlayment_word(const Underlayment& underlayment) {
  return enum_word(underlayment.kind());
}
std::optional<UnderlaymentKind> underlayment_from_word(std::string_view word) {
  return enum_from_word<UnderlaymentKind>(word);
}

}  // namespace plyfold::job
