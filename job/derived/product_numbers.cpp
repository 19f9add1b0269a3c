/*
 * Reads a product's optional texts through the shared parsers and derives the suggested waste and
 * the carton check from the results. Nothing is cached, so an edit to the product shows at the
 * next call. An absent field and one that does not read mostly end the same way, as nothing;
 * waste_tenths_or is where the two differ.
 */
#include "job/derived/product_numbers.hpp"

#include <limits>

#include "base/int128.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/settings.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

std::optional<units::Length> repeat_of(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto v = parse_product_length(*text);
  // Zero and negative repeats are refused, so a repeat that is returned is at least one sixteenth
  // of an inch.
  if (!v || *v < 1 || *v > repeat_max) return std::nullopt;
  return *v;
}

}  // namespace

std::optional<units::Length> width_repeat(const Product& p) { return repeat_of(p.width_repeat); }
std::optional<units::Length> length_repeat(const Product& p) { return repeat_of(p.length_repeat); }

bool has_pattern_repeat(const Product& p) {
  // An unset match counts as straight, so a length repeat alone is enough to make a pattern.
  return p.match.value_or(Match::straight) != Match::none && length_repeat(p).has_value();
}

std::optional<std::uint16_t> parse_waste_tenths(std::string_view text) {
  const auto v = parse_tenths(text);
  if (!v || *v > waste_tenths_max) return std::nullopt;
  return v;
}

std::optional<std::uint16_t> waste_tenths(const Product& p) {
  if (!p.waste) return std::nullopt;
  return parse_waste_tenths(*p.waste);
}

std::optional<std::uint16_t> waste_tenths_or(const Product& p,
                                             std::optional<std::uint16_t> default_tenths) {
  if (p.waste) return parse_waste_tenths(*p.waste);
  // A default above the limit is dropped, not lowered to it.
  if (default_tenths && *default_tenths <= waste_tenths_max) return default_tenths;
  return std::nullopt;
}

std::optional<std::uint16_t> suggested_waste_tenths(const Product& p) {
  const Laid laid = p.laid.value_or(Laid::straight);
  // The way of laying is settled before the planks: diagonal suggests 15% even with no plank size
  // noted, and herringbone suggests nothing whatever the size. Any other way needs both plank
  // sides.
  if (laid == Laid::diagonal) return 150;
  if (laid == Laid::herringbone) return std::nullopt;
  const auto size = plank_size(p);
  if (!size) return std::nullopt;
  constexpr units::Length narrow = 120;  // 7 1/2"
  constexpr units::Length short_ = 768;  // 48"
  // Both limits are inclusive, so a 7 1/2" x 48" plank still gets 5%. Planks over both limits get
  // 10%, and those over just one, such as 5" x 60", fall through to 7%.
  if (size->width <= narrow && size->length <= short_) return 50;
  if (size->width > narrow && size->length > short_) return 100;
  return 70;
}

std::optional<std::int64_t> box_sf(const Product& p) {
  if (!p.box_sf) return std::nullopt;
  return parse_sf_hundredths(*p.box_sf);
}

std::optional<PlankSize> plank_size(const Product& p) {
  if (!p.plank_width || !p.plank_length) return std::nullopt;
  const auto w = parse_plank_side(*p.plank_width);
  const auto l = parse_plank_side(*p.plank_length);
  if (!w || !l) return std::nullopt;
  return PlankSize{*w, *l};
}

std::optional<std::uint32_t> pieces_per_box(const Product& p) {
  if (!p.pieces || *p.pieces < 1 || *p.pieces > pieces_max) return std::nullopt;
  return p.pieces;
}

std::optional<PlankBoxCheck> box_sf_from_planks(const Product& p) {
  const auto pieces = pieces_per_box(p);
  const auto size = plank_size(p);
  const auto given = box_sf(p);
  if (!pieces || !size || !given) return std::nullopt;
  using base::i128;
  const i128 planks = static_cast<i128>(*pieces) * size->width * size->length;  // square sixteenths
  // Both sides are scaled by 100 times the square sixteenths in a square foot, which avoids a
  // division and its rounding. One hundredth of a square foot is then exactly
  // square_sixteenths_per_sf, and the strict comparisons below let a difference of just that much
  // count as a disagreement.
  const i128 diff = 100 * planks - static_cast<i128>(units::square_sixteenths_per_sf) * *given;
  // Within one hundredth of a square foot either way the two agree.
  if (diff < units::square_sixteenths_per_sf && -diff < units::square_sixteenths_per_sf)
    return std::nullopt;
  // Numerator and divisor are doubled so that the added half is a whole number. Eight 7 1/2" x 48"
  // planks are 737,280 square sixteenths; at 36,864 to the square foot that gives 2,000
  // hundredths.
  const i128 covered =
      (200 * planks + units::square_sixteenths_per_sf) / (2 * units::square_sixteenths_per_sf);
  const i128 limit = std::numeric_limits<std::int64_t>::max();
  return PlankBoxCheck{static_cast<std::int64_t>(covered > limit ? limit : covered), *pieces,
                       *given};
}

Product new_hard_product() {
  Product p;
  p.kind = ProductKind::boxed;
  // Nine planks of 120 by 768 sixteenths cover 829,440 square sixteenths, or 22.5 square feet.
  // Change the carton, planks and pieces together, or a new product starts out disagreeing with
  // itself.
  p.box_sf = "22.5";
  p.plank_width = inches_text(120);
  p.plank_length = inches_text(768);
  p.pieces = 9;
  return p;
}

}  // namespace derived
}  // namespace plyfold::job
