#pragma once
// How every typed product value reads, what it is stored and shown as, and
// the sentences about product values: the refusals, the waste and carton
// help lines, the install and kind lines. The job's product editor and the
// shop's product form both read products through these, so one text reads
// the same way in both; the library form addresses a product's fields by
// number (LibraryField).
//
// Nothing here changes a job or draws; a text that does not read gives its
// sentence and leaves the product alone.
//
// Pure; any thread.
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/widgets/choice_rows.hpp"
#include "job/product.hpp"
#include "units/length.hpp"

namespace plyfold::app::library {

// The typed fields of a product form, by the number that picks their
// placeholder, width, hover help and the mark the form may put on them.
enum class ProductFieldKind : std::uint8_t {
  roll_width = 0,
  width_repeat = 1,
  length_repeat = 2,
  box_sf = 3,
  waste = 4,
  plank_width = 5,
  plank_length = 6,
  pieces = 7,
  name = 8,
};
inline constexpr std::size_t product_field_kind_count = 9;

// The placeholder shown in the empty box (the waste field's is the default
// waste the form passes instead) and the box's width in points.
struct ProductFieldLook {
  std::string_view placeholder;
  float width = 0;
};
ProductFieldLook product_field_look(ProductFieldKind kind);
// The box's hover help.
std::string_view product_field_help(ProductFieldKind kind);

// The refusals of the typed values.
inline constexpr std::string_view repeat_refusal = "A repeat is over 0 and up to 144\".";
inline constexpr std::string_view box_sf_refusal =
    "SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 or 23.64.";
inline constexpr std::string_view waste_refusal =
    "Waste is a percent from 0 to 100, like 10 or 7.5.";
inline constexpr std::string_view swatch_refusal =
    "A swatch is # and six hex digits, like #D8CBB1.";
std::string pieces_refusal();

// Feet first, from 2'3 to 30'0; else "Rolls are at least 2'3 wide.",
// "Rolls are at most 30'0 wide." or the length reader's sentence.
std::expected<units::Length, std::string> parse_roll_width_input(std::string_view text);
// A repeat, bare numbers as inches, over 0 and up to 144".
std::expected<units::Length, std::string> parse_repeat_input(std::string_view text);

// A typed text of that kind read to its normal form, the text the form
// shows for it ("12'0", "18\"", "22.5 SF", "10%", "9"); the name reads as
// itself, trimmed. A text that does not read gives its refusal.
std::expected<std::string, std::string> product_field_normal_form(ProductFieldKind kind,
                                                                  std::string_view text);

// "22.5 SF".
std::string sf_text(std::int64_t hundredths);
// "9".
std::string pieces_digits_text(std::uint32_t count);
// The percent without its sign: "12.5", "7".
std::string waste_field_text(std::uint32_t tenths);

// "Install not set.", "Install: Floating.", "Install: Nail-down. Its rooms
// ask which way the joists run."
std::string install_text(std::optional<job::Install> install);
// "Sold by the roll: …" or "Sold by the carton: …".
std::string kind_summary_text(bool is_hard_surface);
// The line under a hard surface's waste field: which waste applies and
// why; none when no waste applies or the product's own does not read.
std::optional<std::string> waste_help_text(const job::Product& product,
                                           std::optional<std::uint16_t> shop_waste_tenths);
// The waste in a product list's few words: "waste 12% (yours)", "waste 5%",
// "waste by floor (herringbone)", "waste 8% (the shop's)".
std::optional<std::string> product_waste_short_text(const job::Product& product,
                                                    std::optional<std::uint16_t> shop_waste_tenths);
// "9 planks 7 1/2\" x 48\" make 22.5 SF; the carton says 20." when the
// planks and the carton's SF differ by a hundredth of a SF or more.
std::optional<std::string> carton_mismatch_text(const job::Product& product);

// The install methods in the order the editor offers them: "Not set", then
// the four methods; the product's own is marked.
std::vector<ui::ChoiceOption<std::optional<job::Install>>> install_choices(
    std::optional<job::Install> current);

// A product field addressed by number, as the library form does.
enum class LibraryField : std::uint8_t {
  name = 0,
  manufacturer = 1,
  style_number = 2,
  color_name = 3,
  color = 4,
  roll = 5,
  width_repeat = 6,
  length_repeat = 7,
  box_sf = 8,
  waste = 9,
  plank_width = 10,
  plank_length = 11,
  pieces = 12,
};
inline constexpr std::size_t library_field_count = 13;

// The field's stored text; none when unset; pieces as digits.
std::optional<std::string> product_field_text(LibraryField field, const job::Product& product);
// The text to store for what was typed (none for a blank text, which
// unsets the field), or the sentence refusing it. A swatch is stored in
// capitals.
using CheckedFieldText = std::expected<std::optional<std::string>, std::string>;
CheckedFieldText check_product_field_text(LibraryField field, std::string_view typed);
// Writes the text (none unsets); pieces that do not read as 1 to 999
// leave pieces unset.
void set_product_field_text(LibraryField field, job::Product& product,
                            const std::optional<std::string>& text);

}  // namespace plyfold::app::library
