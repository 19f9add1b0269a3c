#pragma once
// The job's own products and its carpet layout choices, room by room.
// Product numbers stay the texts that were typed; they are read with their
// ranges where they are used, so a bad number is reported, not lost.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// Carpet sold by the roll, or a hard surface sold by the carton.
enum class ProductKind : std::uint8_t { roll = 0, boxed = 1 };
template <>
struct EnumSpec<ProductKind> {
  static constexpr auto& words = product_kind_words;
};

// How a carpet's pattern matches at a seam.
enum class Match : std::uint8_t { straight = 0, half_drop = 1, none = 2 };
template <>
struct EnumSpec<Match> {
  static constexpr auto& words = match_words;
};

enum class Install : std::uint8_t { floating = 0, nail_down = 1, staple_down = 2, glue_down = 3 };
template <>
struct EnumSpec<Install> {
  static constexpr auto& words = install_words;
};

// The pattern a hard surface is laid in.
enum class Laid : std::uint8_t { straight = 0, diagonal = 1, herringbone = 2 };
template <>
struct EnumSpec<Laid> {
  static constexpr auto& words = laid_words;
};

// Whether a room is seamed and patterned with the rooms it is laid with
// (group) or by itself (own).
enum class GridFrom : std::uint8_t { group = 0, own = 1 };
template <>
struct EnumSpec<GridFrom> {
  static constexpr auto& words = grid_from_words;
};

enum class UnderlaymentKind : std::uint8_t { none = 0, attached = 1, separate = 2 };
template <>
struct EnumSpec<UnderlaymentKind> {
  static constexpr auto& words = underlayment_words;
};
static_assert(static_cast<std::uint8_t>(UnderlaymentKind::separate) == underlayment_separate);

// A separate pad or underlayment. Either part may be missing; a pad with
// neither is still a pad (written as an empty object).
struct Pad {
  std::optional<std::string> name;
  std::optional<units::TypedThickness> thickness;

  bool operator==(const Pad&) const = default;
};

// What goes under the floor. Only `separate` carries a pad; the other kinds
// never hold one, so two values are equal exactly when they say the same.
class Underlayment {
 public:
  Underlayment() = default;
  // `separate` made this way carries an empty pad.
  static Underlayment of(UnderlaymentKind kind) { return Underlayment(kind, {}); }
  static Underlayment separate(Pad pad) {
    return Underlayment(UnderlaymentKind::separate, std::move(pad));
  }

  UnderlaymentKind kind() const { return kind_; }
  // The pad of `separate`; an empty pad for every other kind.
  const Pad& pad() const { return pad_; }

  bool operator==(const Underlayment&) const = default;

 private:
  Underlayment(UnderlaymentKind kind, Pad pad) : kind_(kind), pad_(std::move(pad)) {}
  UnderlaymentKind kind_ = UnderlaymentKind::none;
  Pad pad_;
};

// A product the job uses. Every field is optional; numbers are texts.
struct Product {
  std::optional<std::string> name;           // rooms name it; compared trimmed
  std::optional<std::string> roll;           // length text: roll width
  std::optional<std::string> width_repeat;   // length text; a bare number is inches
  std::optional<std::string> length_repeat;  // length text; a bare number is inches
  std::optional<Match> match;                // absent counts as straight
  std::optional<std::string> color;          // "#" and six hexadecimal digits
  std::optional<ProductKind> kind;           // absent counts as roll
  std::optional<std::string> box_sf;         // square feet in a carton
  std::optional<std::string> waste;          // percent
  std::optional<std::string> manufacturer;
  std::optional<std::string> style_number;
  std::optional<std::string> color_name;
  std::optional<units::TypedThickness> thickness;
  std::optional<Underlayment> underlayment;
  std::optional<Install> install;
  std::optional<std::string> plank_width;   // length text
  std::optional<std::string> plank_length;  // length text
  std::optional<std::uint32_t> pieces;      // pieces in a carton
  std::optional<Laid> laid;

  bool operator==(const Product&) const = default;
};

// How one strip of a room's layout is cut into pieces.
struct FillEdit {
  std::uint64_t piece = 0;      // the strip's number in the room's layout
  std::uint64_t count = 0;      // pieces, 1 to 5; other counts are kept and reported
  std::vector<std::string> at;  // length texts, one a cut, whole inches

  bool operator==(const FillEdit&) const = default;
};

// One room's own layout choices. For a room with two entries the first counts.
struct RoomLayout {
  std::string room;
  std::optional<Axis> lay;           // absent: the layout search chooses
  std::optional<std::string> shift;  // signed length text, whole inches
  std::vector<FillEdit> fills;
  // Stairs: the steps after which the carpet is split. Kept as written; a
  // list the layout cannot use is reported, not mended.
  std::optional<std::vector<std::uint32_t>> split;
  std::optional<bool> carpet;  // false: no carpet in this room
  std::optional<std::string> product;
  std::optional<GridFrom> pattern;
  std::optional<bool> no_product;

  bool operator==(const RoomLayout&) const = default;
};

// The job's carpet layout choices and its products; the first product is
// the default one.
struct Layout {
  std::optional<std::string> roll;  // length text: the job's roll width
  std::optional<bool> gap;
  std::vector<RoomLayout> rooms;
  std::optional<bool> carpet;  // false: the job has no carpet at all
  std::vector<Product> products;
  std::optional<bool> no_default;  // true: a room without a product gets none

  bool operator==(const Layout&) const = default;
};

// True when nothing is set: the edits that would store such a layout store
// no layout instead.
bool layout_empty(const Layout& layout);

// The job-file word of each choice, and the value of an exact word.
std::string_view product_kind_word(ProductKind kind);
std::optional<ProductKind> product_kind_from_word(std::string_view word);
std::string_view match_word(Match match);
std::optional<Match> match_from_word(std::string_view word);
std::string_view install_word(Install install);
std::optional<Install> install_from_word(std::string_view word);
std::string_view laid_word(Laid laid);
std::optional<Laid> laid_from_word(std::string_view word);
std::string_view grid_from_word(GridFrom grid);
std::optional<GridFrom> grid_from_from_word(std::string_view word);
std::string_view underlayment_word(UnderlaymentKind kind);
std::string_view underlayment_word(const Underlayment& underlayment);
std::optional<UnderlaymentKind> underlayment_from_word(std::string_view word);

template <>
struct RecordSpec<Pad> {
  static constexpr std::string_view name = "Pad";
  static constexpr std::array fields{
      Field{"name", Written::present},
      Field{"thickness", Written::present},
  };
};

template <>
struct RecordSpec<Product> {
  static constexpr std::string_view name = "Product";
  static constexpr std::array fields{
      Field{"name", Written::present},         Field{"roll", Written::present},
      Field{"width_repeat", Written::present}, Field{"length_repeat", Written::present},
      Field{"match", Written::present},        Field{"color", Written::present},
      Field{"kind", Written::present},         Field{"box_sf", Written::present},
      Field{"waste", Written::present},        Field{"manufacturer", Written::present},
      Field{"style_number", Written::present}, Field{"color_name", Written::present},
      Field{"thickness", Written::present},    Field{"underlayment", Written::present},
      Field{"install", Written::present},      Field{"plank_width", Written::present},
      Field{"plank_length", Written::present}, Field{"pieces", Written::present},
      Field{"laid", Written::present},
  };
};

template <>
struct RecordSpec<FillEdit> {
  static constexpr std::string_view name = "FillEdit";
  static constexpr std::array fields{
      Field{"piece", Written::always},
      Field{"count", Written::always},
      Field{"at", Written::not_empty},
  };
};

template <>
struct RecordSpec<RoomLayout> {
  static constexpr std::string_view name = "RoomLayout";
  static constexpr std::array fields{
      Field{"room", Written::always},        Field{"lay", Written::present},
      Field{"shift", Written::present},      Field{"fills", Written::not_empty},
      Field{"split", Written::present},      Field{"carpet", Written::present},
      Field{"product", Written::present},    Field{"pattern", Written::present},
      Field{"no_product", Written::present},
  };
};

template <>
struct RecordSpec<Layout> {
  static constexpr std::string_view name = "Layout";
  static constexpr std::array fields{
      Field{"roll", Written::present},       Field{"gap", Written::present},
      Field{"rooms", Written::not_empty},    Field{"carpet", Written::present},
      Field{"products", Written::not_empty}, Field{"no_default", Written::present},
  };
};

// Each description spells its keys exactly as the readers' key lists do.
static_assert(keys_are<Pad>(pad_keys));
static_assert(keys_are<Product>(product_keys));
static_assert(keys_are<FillEdit>(fill_edit_keys));
static_assert(keys_are<RoomLayout>(room_layout_keys));
static_assert(keys_are<Layout>(layout_keys));

}  // namespace plyfold::job
