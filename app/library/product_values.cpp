/*
 * Turns typed product values into the text a product stores and the forms show, and words the
 * sentences about them. A measure is trimmed, read into a whole number (sixteenths of an inch,
 * hundredths of a SF, tenths of a percent) and written back from that number. A text that does not
 * read comes back as the unexpected side, carrying the sentence to show. The library form's fields
 * go through check_product_field_text first and then set_product_field_text, because the setter
 * refuses nothing. The functions share no state, and only the setter changes a product.
 */
#include "app/library/product_values.hpp"

#include <cctype>

#include "app/commands/choice_lists.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"

namespace plyfold::app::library {
namespace {

// Starts with a space because it is added straight after a finished sentence.
constexpr std::string_view type_over = " Type over it to use yours.";

// Plank sides at most these are "by the plank's size" without a reason.
constexpr units::Length narrow_plank = 120;  // 7 1/2"
// Lengths count sixteenths of an inch: 48 x 16 = 768, as 7 1/2 x 16 = 120 above.
constexpr units::Length short_plank = 768;   // 48"

std::string percent(std::uint16_t tenths) { return job::tenths_as_percent(tenths); }

// An unset `laid` matches no pattern, so such a product is neither diagonal nor herringbone here.
bool laid(const job::Product& p, job::Laid how) { return p.laid && *p.laid == how; }

// Both sides must be within the limits, and the limits themselves count as within: 7 1/2" x 48"
// gets the short reason, 7 1/2" x 49" the one that names the limits.
std::string plank_reason(const job::Product& p) {
  const auto size = job::plank_size(p);
  if (size && size->width <= narrow_plank && size->length <= short_plank) {
    return "by the plank's size";
  }
  // The 7.5 and 48 are written out in this sentence, so they have to be changed together with
  // narrow_plank and short_plank.
  return "by the plank's size (over 7.5\" or 48\")";
}

// The text field a number names, of a product or of a const one.
template <typename P>
auto& field_of(LibraryField field, P& p) {
  // The return type is deduced, so each case must return a member of one and the same type. A
  // const product gives a const reference, which lets the reader and the setter share this switch.
  switch (field) {
    case LibraryField::name:
      return p.name;
    case LibraryField::manufacturer:
      return p.manufacturer;
    case LibraryField::style_number:
      return p.style_number;
    case LibraryField::color_name:
      return p.color_name;
    case LibraryField::color:
      return p.color;
    case LibraryField::roll:
      return p.roll;
    case LibraryField::width_repeat:
      return p.width_repeat;
    case LibraryField::length_repeat:
      return p.length_repeat;
    case LibraryField::box_sf:
      return p.box_sf;
    case LibraryField::waste:
      return p.waste;
    case LibraryField::plank_width:
      return p.plank_width;
    case LibraryField::plank_length:
      return p.plank_length;
    // A caller that let pieces through would read or overwrite the product's name.
    case LibraryField::pieces:
      break;
  }
  return p.name;  // pieces is a number; the callers handle it apart
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values other than EOF, and a char from non-ASCII text can be
  // negative, hence the step through unsigned char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

ProductFieldLook product_field_look(ProductFieldKind kind) {
  switch (kind) {
    case ProductFieldKind::roll_width:
      return {"13'0", 70};
    case ProductFieldKind::width_repeat:
      return {"W", 50};
    case ProductFieldKind::length_repeat:
      return {"L", 50};
    case ProductFieldKind::box_sf:
      return {"SF", 56};
    case ProductFieldKind::waste:
      return {"", 56};
    case ProductFieldKind::plank_width:
      return {"W", 56};
    case ProductFieldKind::plank_length:
      return {"L", 56};
    case ProductFieldKind::pieces:
      return {"pcs", 44};
    case ProductFieldKind::name:
      return {"Style and color", 170};
  }
  // Reached only by a number outside the enumerators, which still gets a box as wide as the
  // name's.
  return {"", 170};
}

std::string_view product_field_help(ProductFieldKind kind) {
  switch (kind) {
    case ProductFieldKind::roll_width:
      return "Type the roll's width, like 13'6";
    case ProductFieldKind::width_repeat:
      return "Type how wide the pattern repeats, side to side";
    case ProductFieldKind::length_repeat:
      return "Type how long the pattern repeats, along the roll";
    case ProductFieldKind::box_sf:
      return "Type the SF in one carton, from its label";
    case ProductFieldKind::waste:
      return "Type your own waste, as a percent: it stays until you clear it";
    case ProductFieldKind::plank_width:
      return "Type the plank's width, like 7 1/2 (inches)";
    case ProductFieldKind::plank_length:
      return "Type the plank's length, like 48 (inches)";
    case ProductFieldKind::pieces:
      return "Type how many planks are in one carton";
    case ProductFieldKind::name:
      return "Type the product's name, like its style and color";
  }
  return "Type it here";
}

std::string pieces_refusal() {
  return "Pieces is how many planks are in one carton: a whole number from 1 to " +
         std::to_string(job::pieces_max) + ", like 9.";
}

std::expected<units::Length, std::string> parse_roll_width_input(std::string_view text) {
  // The flag is what sets this reader apart from parse_repeat_input: false reads feet first, true
  // takes a bare number as inches.
  auto length = units::parse_length_input(text, false);
  if (!length) return std::unexpected(std::move(length.error()));
  // Both limits are themselves accepted. The sentences take their figures from the same constants
  // as the tests, so the two can't disagree.
  if (*length < job::roll_width_min) {
    return std::unexpected("Rolls are at least " + units::length_text(job::roll_width_min) +
                           " wide.");
  }
  if (*length > job::roll_width_max) {
    return std::unexpected("Rolls are at most " + units::length_text(job::roll_width_max) +
                           " wide.");
  }
  return *length;
}

std::expected<units::Length, std::string> parse_repeat_input(std::string_view text) {
  auto length = units::parse_length_input(text, true);
  if (!length) return std::unexpected(std::move(length.error()));
  // One unit is 1/16", so below 1 means zero or less. The refusal has its 144" written in and must
  // be changed together with job::repeat_max.
  if (*length < 1 || *length > job::repeat_max) return std::unexpected(std::string(repeat_refusal));
  return *length;
}

// The result carries its unit, as "22.5" reads as 2250 hundredths and comes back as "22.5 SF".
// That suits showing; check_product_field_text stores SF and waste without the unit.
std::expected<std::string, std::string> product_field_normal_form(ProductFieldKind kind,
                                                                  std::string_view text) {
  const std::string_view t = base::trim(text);
  switch (kind) {
    case ProductFieldKind::roll_width: {
      const auto width = parse_roll_width_input(t);
      if (!width) return std::unexpected(width.error());
      return units::length_text(*width);
    }
    case ProductFieldKind::width_repeat:
    case ProductFieldKind::length_repeat: {
      const auto repeat = parse_repeat_input(t);
      if (!repeat) return std::unexpected(repeat.error());
      return job::inches_text(*repeat);
    }
    case ProductFieldKind::box_sf: {
      const auto sf = job::parse_sf_hundredths(t);
      if (!sf) return std::unexpected(std::string(box_sf_refusal));
      return sf_text(*sf);
    }
    case ProductFieldKind::waste: {
      const auto waste = job::parse_waste_tenths(t);
      if (!waste) return std::unexpected(std::string(waste_refusal));
      return job::tenths_as_percent(*waste);
    }
    case ProductFieldKind::plank_width:
    case ProductFieldKind::plank_length: {
      const auto side = job::parse_plank_side(t);
      if (!side) return std::unexpected(side.error());
      return job::inches_text(*side);
    }
    case ProductFieldKind::pieces: {
      const auto pieces = job::parse_whole_number(t);
      if (!pieces) return std::unexpected(pieces_refusal());
      return pieces_digits_text(*pieces);
    }
    case ProductFieldKind::name:
      break;
  }
  // A name has nothing to refuse, so even a blank one succeeds, as an empty text.
  return std::string(t);
}

std::string sf_text(std::int64_t hundredths) {
  return job::hundredths_decimal_text(hundredths) + " SF";
}

std::string pieces_digits_text(std::uint32_t count) { return std::to_string(count); }

// Takes the figure from tenths_as_percent so that the field and the sentences write it alike, then
// drops the sign: 125 tenths are "12.5%" there and "12.5" here.
std::string waste_field_text(std::uint32_t tenths) {
  std::string text = job::tenths_as_percent(tenths);
  while (!text.empty() && text.back() == '%') text.pop_back();
  return text;
}

std::vector<ui::ChoiceOption<std::optional<job::Install>>> install_choices(
    std::optional<job::Install> current) {
  // The empty option comes first and is marked exactly when no method is set.
  std::vector<ui::ChoiceOption<std::optional<job::Install>>> out{
      {"Not set", std::nullopt, !current, "Nobody has said how it goes down yet"}};
  for (auto& c : commands::install_method_choices(current)) {
    // Label and help are moved out of a temporary list that is not read again.
    out.push_back({std::move(c.label), c.value, c.chosen, std::move(c.help)});
  }
  return out;
}

std::string install_text(std::optional<job::Install> install) {
  if (!install) return "Install not set.";
  std::string label;
  // The label comes from the option marked as chosen, so this sentence names the method with the
  // same word as the editor's choices.
  for (const auto& c : commands::install_method_choices(install)) {
    if (c.chosen) label = c.label;
  }
  const bool asks_joists =
      *install == job::Install::nail_down || *install == job::Install::staple_down;
  return "Install: " + label + "." +
         (asks_joists ? " Its rooms ask which way the joists run." : "");
}

std::string kind_summary_text(bool is_hard_surface) {
  return is_hard_surface ? "Sold by the carton: hard surface, no layout or seams."
                         : "Sold by the roll: carpet, laid out and seamed.";
}

// The product's own waste decides first: once that text isn't blank, the shop's waste plays no
// part. With a blank text the first case that applies wins, down to the shop's figure. An own
// waste of 120 tenths with 70 suggested gives "Waste: 12%, yours. Clear it for the default, 7%."
std::optional<std::string> waste_help_text(const job::Product& product,
                                           std::optional<std::uint16_t> shop_waste_tenths) {
  const auto suggested = job::suggested_waste_tenths(product);
  const bool herringbone = laid(product, job::Laid::herringbone);
  if (!job::nonblank_text(product.waste)) {
    // Has to come before the general suggested case, which would explain the same figure by the
    // plank's size.
    if (laid(product, job::Laid::diagonal) && suggested) {
      return "Waste: " + percent(*suggested) + " for a diagonal install." + std::string(type_over);
    }
    // The waste differs from floor to floor here, so the line gives the rule instead of one
    // figure.
    if (herringbone) {
      return "Waste: each floor's edge in LF over its SF (the Quote shows each)." +
             std::string(type_over);
    }
    if (suggested) {
      return "Waste: " + percent(*suggested) + " " + plank_reason(product) + "." +
             std::string(type_over);
    }
    if (shop_waste_tenths)
      return "Waste: the shop's " + percent(*shop_waste_tenths) + " (Settings).";
    return std::nullopt;
  }
  const auto own = job::waste_tenths(product);
  // A typed waste that does not read gives no line at all; it does not fall through to a default.
  if (!own) return std::nullopt;
  std::string text = "Waste: " + percent(*own) + ", yours.";
  if (suggested) {
    text += " Clear it for the default, " + percent(*suggested) + ".";
  } else if (herringbone) {
    text += " Clear it for herringbone's, by each floor.";
  }
  return text;
}

// Tries the own waste, the suggested one, herringbone and the shop's, in that order. An own text
// that does not read ends the search with nothing, even when the shop has a waste.
std::optional<std::string> product_waste_short_text(
    const job::Product& product, std::optional<std::uint16_t> shop_waste_tenths) {
  if (job::nonblank_text(product.waste)) {
    const auto own = job::waste_tenths(product);
    if (!own) return std::nullopt;
    return "waste " + percent(*own) + " (yours)";
  }
  if (const auto suggested = job::suggested_waste_tenths(product)) {
    return "waste " + percent(*suggested);
  }
  if (laid(product, job::Laid::herringbone)) return "waste by floor (herringbone)";
  if (shop_waste_tenths) return "waste " + percent(*shop_waste_tenths) + " (the shop's)";
  return std::nullopt;
}

// Nine planks of 7 1/2" x 48" cover 9 x 360 = 3240 square inches, which is 22.5 SF, so a carton
// marked 20 gets the sentence. The plank size is read again only to be quoted in it.
std::optional<std::string> carton_mismatch_text(const job::Product& product) {
  const auto check = job::box_sf_from_planks(product);
  const auto size = job::plank_size(product);
  if (!check || !size) return std::nullopt;
  return std::to_string(check->pieces) + " planks " + job::inches_text(size->width) + " x " +
         job::inches_text(size->length) + " make " + job::hundredths_decimal_text(check->covered) +
         " SF; the carton says " + job::hundredths_decimal_text(check->given) + ".";
}

std::optional<std::string> product_field_text(LibraryField field, const job::Product& product) {
  if (field == LibraryField::pieces) {
    if (!product.pieces) return std::nullopt;
    return pieces_digits_text(*product.pieces);
  }
  return field_of(field, product);
}

// The result has two layers: the unexpected side is a refusal, while an empty optional is a
// success that unsets the field. Test for the error first, or a cleared field looks like a refused
// one.
CheckedFieldText check_product_field_text(LibraryField field, std::string_view typed) {
  const std::string_view t = base::trim(typed);
  if (t.empty()) return std::optional<std::string>{};
  const auto normal = [&](ProductFieldKind kind) -> CheckedFieldText {
    auto read = product_field_normal_form(kind, t);
    if (!read) return std::unexpected(std::move(read.error()));
    return std::optional<std::string>(std::move(*read));
  };
  switch (field) {
    case LibraryField::name:
    case LibraryField::manufacturer:
    case LibraryField::style_number:
    case LibraryField::color_name:
      return std::optional<std::string>(std::string(t));
    case LibraryField::color: {
      // product_color_rgb reads a product, so the text is tried on a throwaway one.
      job::Product swatch;
      swatch.color = std::string(t);
      if (!job::product_color_rgb(swatch)) return std::unexpected(std::string(swatch_refusal));
      return std::optional<std::string>(upper_ascii(t));
    }
    case LibraryField::roll:
      return normal(ProductFieldKind::roll_width);
    case LibraryField::width_repeat:
    case LibraryField::length_repeat:
      // The kind only picks the reader, and both repeats share one, so width_repeat serves for the
      // length too. The plank's two sides below work the same way.
      return normal(ProductFieldKind::width_repeat);
    // Kept as the bare figure, "22.5", where the normal form would give "22.5 SF". Waste likewise
    // is kept as "10", not "10%".
    case LibraryField::box_sf: {
      const auto sf = job::parse_sf_hundredths(t);
      if (!sf) return std::unexpected(std::string(box_sf_refusal));
      return std::optional<std::string>(job::hundredths_decimal_text(*sf));
    }
    case LibraryField::waste: {
      const auto waste = job::parse_waste_tenths(t);
      if (!waste) return std::unexpected(std::string(waste_refusal));
      return std::optional<std::string>(waste_field_text(*waste));
    }
    case LibraryField::plank_width:
    case LibraryField::plank_length:
      return normal(ProductFieldKind::plank_width);
    case LibraryField::pieces:
      return normal(ProductFieldKind::pieces);
  }
  return std::optional<std::string>{};
}

// Stores the text as it is handed over, so it should be one that check_product_field_text
// returned.
void set_product_field_text(LibraryField field, job::Product& product,
                            const std::optional<std::string>& text) {
  if (field == LibraryField::pieces) {
    // The digits are read back into a number. A text that does not read clears the earlier count
    // instead of keeping it.
    product.pieces = text ? job::parse_whole_number(*text) : std::nullopt;
    return;
  }
  field_of(field, product) = text;
}

}  // namespace plyfold::app::library
