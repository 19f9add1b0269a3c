#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp)
// and to the small readers of other JSON texts built on its frame
// (app/store: the update document, the graphics attempt list).
// Enumeration values over the text. Each enumeration has a plain-form word
// reader (at the string's quote: the word's number, the reader left just
// past the closing quote), a keyed-form word reader (just past the `{`:
// the key read as the word and the colon after it) and the enumeration
// reader that chooses between them by the value's first byte and reads
// the member's value in the keyed form. The word lists are those of
// names_words.hpp, which the readers over the value tree use too.
//
// A wrong word is "unknown variant `…`, expected …", placed just after its
// closing quote. A word that carries data, given as a plain string, is
// "invalid type: unit variant, expected newtype variant", unplaced. In the
// keyed form a word without data must have null (the wrong-kind failure
// expecting "unit" otherwise) and the object must close right after it
// ("expected value"); any other first byte is "expected value".
//
// The enumeration readers of GrowsX, GrowsY and Axis are called
// grows_x_from_text, grows_y_from_text and axis_from_text where the field
// lists name their readers.
#include <cstdint>
#include <optional>
#include <string_view>

#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/file/values/read_text.hpp"
#include "job/job.hpp"
#include "job/names_words.hpp"
#include "job/placement.hpp"
#include "job/product.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace values {

using WordMatcher = VariantMatch (*)(std::string_view word);

// The two word readers of any word list, given its matcher.
TextRead<std::uint8_t> word_from_text(JobTextReader& reader, WordMatcher match);
TextRead<std::uint8_t> keyed_word_from_text(JobTextReader& reader, WordMatcher match);

// The pad that Underlayment's `separate` carries is read by the product
// readers' record reader, handed in.
using PadFromText = TextRead<Pad> (*)(JobTextReader& reader);
// GrowsX
TextRead<std::uint8_t> grows_x_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> grows_x_keyed_word_from_text(JobTextReader& reader);
TextRead<GrowsX> grows_x_from_reader(JobTextReader& reader);

// GrowsY
TextRead<std::uint8_t> grows_y_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> grows_y_keyed_word_from_text(JobTextReader& reader);
TextRead<GrowsY> grows_y_from_reader(JobTextReader& reader);

// Axis
TextRead<std::uint8_t> axis_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> axis_keyed_word_from_text(JobTextReader& reader);
TextRead<Axis> axis_from_reader(JobTextReader& reader);
TextRead<std::optional<Axis>> read_optional_axis(JobTextReader& reader);

// Numbers
TextRead<std::uint8_t> numbers_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> numbers_keyed_word_from_text(JobTextReader& reader);
TextRead<Numbers> numbers_from_reader(JobTextReader& reader);
TextRead<std::optional<Numbers>> read_optional_numbers(JobTextReader& reader);

// Sill
TextRead<std::uint8_t> sill_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> sill_keyed_word_from_text(JobTextReader& reader);
TextRead<Sill> sill_from_reader(JobTextReader& reader);
TextRead<std::optional<Sill>> read_optional_sill(JobTextReader& reader);

// ProductKind
TextRead<std::uint8_t> product_kind_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> product_kind_keyed_word_from_text(JobTextReader& reader);
TextRead<ProductKind> product_kind_from_reader(JobTextReader& reader);
TextRead<std::optional<ProductKind>> read_optional_product_kind(JobTextReader& reader);

// Match
TextRead<std::uint8_t> match_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> match_keyed_word_from_text(JobTextReader& reader);
TextRead<Match> match_from_reader(JobTextReader& reader);
TextRead<std::optional<Match>> read_optional_match(JobTextReader& reader);

// GridFrom
TextRead<std::uint8_t> grid_from_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> grid_from_keyed_word_from_text(JobTextReader& reader);
TextRead<GridFrom> grid_from_from_reader(JobTextReader& reader);
TextRead<std::optional<GridFrom>> read_optional_grid_from(JobTextReader& reader);

// StairStyle
TextRead<std::uint8_t> stair_style_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> stair_style_keyed_word_from_text(JobTextReader& reader);
TextRead<StairStyle> stair_style_from_reader(JobTextReader& reader);

// DoorKind
TextRead<std::uint8_t> door_kind_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> door_kind_keyed_word_from_text(JobTextReader& reader);
TextRead<DoorKind> door_kind_from_reader(JobTextReader& reader);
TextRead<std::optional<DoorKind>> read_optional_door_kind(JobTextReader& reader);

// BoxCorner
TextRead<std::uint8_t> box_corner_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> box_corner_keyed_word_from_text(JobTextReader& reader);
TextRead<BoxCorner> box_corner_from_reader(JobTextReader& reader);
TextRead<std::optional<BoxCorner>> read_optional_box_corner(JobTextReader& reader);

// Laid
TextRead<std::uint8_t> laid_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> laid_keyed_word_from_text(JobTextReader& reader);
TextRead<Laid> laid_from_reader(JobTextReader& reader);
TextRead<std::optional<Laid>> read_optional_laid(JobTextReader& reader);

// Install
TextRead<std::uint8_t> install_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> install_keyed_word_from_text(JobTextReader& reader);
TextRead<Install> install_from_reader(JobTextReader& reader);
TextRead<std::optional<Install>> read_optional_install(JobTextReader& reader);

// Joists
TextRead<std::uint8_t> joists_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> joists_keyed_word_from_text(JobTextReader& reader);
TextRead<Joists> joists_from_reader(JobTextReader& reader);
TextRead<std::optional<Joists>> read_optional_joists(JobTextReader& reader);

// Planks
TextRead<std::uint8_t> planks_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> planks_keyed_word_from_text(JobTextReader& reader);
TextRead<Planks> planks_from_reader(JobTextReader& reader);
TextRead<std::optional<Planks>> read_optional_planks(JobTextReader& reader);

// Underlayment
TextRead<std::uint8_t> underlayment_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> underlayment_keyed_word_from_text(JobTextReader& reader);
TextRead<Underlayment> underlayment_from_reader(JobTextReader& reader, PadFromText pad);
TextRead<std::optional<Underlayment>> read_optional_underlayment(JobTextReader& reader,
                                                                 PadFromText pad);

// units::ThicknessUnit
TextRead<std::uint8_t> thickness_unit_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> thickness_unit_keyed_word_from_text(JobTextReader& reader);
TextRead<units::ThicknessUnit> thickness_unit_from_reader(JobTextReader& reader);
TextRead<std::optional<units::ThicknessUnit>> read_optional_thickness_unit(JobTextReader& reader);

// Subfloor
TextRead<std::uint8_t> subfloor_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> subfloor_keyed_word_from_text(JobTextReader& reader);
TextRead<Subfloor> subfloor_from_reader(JobTextReader& reader);
TextRead<std::optional<Subfloor>> read_optional_subfloor(JobTextReader& reader);

// ProblemKind
TextRead<std::uint8_t> problem_kind_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> problem_kind_keyed_word_from_text(JobTextReader& reader);
TextRead<ProblemKind> problem_kind_from_reader(JobTextReader& reader);

// WallBase
TextRead<std::uint8_t> wall_base_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> wall_base_keyed_word_from_text(JobTextReader& reader);
TextRead<WallBase> wall_base_from_reader(JobTextReader& reader);
TextRead<std::optional<WallBase>> read_optional_wall_base(JobTextReader& reader);

// BuiltInKind
TextRead<std::uint8_t> built_in_kind_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> built_in_kind_keyed_word_from_text(JobTextReader& reader);
TextRead<BuiltInKind> built_in_kind_from_reader(JobTextReader& reader);

// BuiltInBase
TextRead<std::uint8_t> built_in_base_word_from_text(JobTextReader& reader);
TextRead<std::uint8_t> built_in_base_keyed_word_from_text(JobTextReader& reader);
TextRead<BuiltInBase> built_in_base_from_reader(JobTextReader& reader);
TextRead<std::optional<BuiltInBase>> read_optional_built_in_base(JobTextReader& reader);

}  // namespace values
}  // namespace plyfold::job
