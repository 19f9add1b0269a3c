#pragma once
// The measure sheet as the job keeps it: sections with their start points,
// measured marks, rooms given by references to those marks, openings,
// closets and flights, and the door details that drawn doors share.
// Numbers stay the texts that were measured; they are read where used.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"
#include "job/ref.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// Where a number or region sits on the measure-sheet photo, in photo
// pixels. Written as an array of the four numbers in this order.
struct PhotoBox {
  std::uint32_t left = 0;
  std::uint32_t top = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool operator==(const PhotoBox&) const = default;
};

enum class GrowsX : std::uint8_t { left = 0, right = 1 };
template <>
struct EnumSpec<GrowsX> {
  static constexpr auto& words = grows_x_words;
};

enum class GrowsY : std::uint8_t { up = 0, down = 1 };
template <>
struct EnumSpec<GrowsY> {
  static constexpr auto& words = grows_y_words;
};

// x runs left-right, y up-down.
enum class Axis : std::uint8_t { x = 0, y = 1 };
template <>
struct EnumSpec<Axis> {
  static constexpr auto& words = axis_words;
};

// A door is drawn with its bar across the gap; a doorwall (sliding patio
// door) as two panels.
enum class DoorKind : std::uint8_t { door = 0, doorwall = 1 };
template <>
struct EnumSpec<DoorKind> {
  static constexpr auto& words = door_kind_words;
};

enum class SillKind : std::uint8_t { none = 0, wood = 1, metal = 2, aluminum_track = 3, other = 4 };
template <>
struct EnumSpec<SillKind> {
  static constexpr auto& words = sill_words;
};

// What an exterior door's sill is. Only `other` carries a text (what the
// sill is, in words; it may be empty); the other kinds never hold one, so
// two sills are equal exactly when they say the same.
class Sill {
 public:
  Sill() = default;
  static Sill of(SillKind kind) { return Sill(kind, {}); }
  static Sill other(std::string text) { return Sill(SillKind::other, std::move(text)); }

  SillKind kind() const { return kind_; }
  bool is_other() const { return kind_ == SillKind::other; }
  // The text of `other`; empty for every other kind.
  const std::string& text() const { return text_; }

  bool operator==(const Sill&) const = default;

 private:
  Sill(SillKind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
  SillKind kind_ = SillKind::none;
  std::string text_;
};

// A start point of a section.
struct Origin {
  std::string id;
  std::string at;  // kept as written; the solver reads it
  GrowsX grows_x = GrowsX::right;
  GrowsY grows_y = GrowsY::down;

  bool operator==(const Origin&) const = default;
};

// One measured number, counted from a start point along one axis.
struct Mark {
  std::string id;
  std::string value;  // length text
  std::string origin;
  Axis axis = Axis::x;
  bool approx = false;
  bool transition = false;
  std::optional<std::string> to;
  bool on = false;
  std::optional<std::string> filled;  // the reason it was filled in
  std::optional<PhotoBox> photo;

  bool operator==(const Mark&) const = default;
};

// x must give a left-right number, y an up-down one.
struct Corner {
  Ref x;
  Ref y;

  bool operator==(const Corner&) const = default;
};

// A wall by the positions of its two corners: to is from + 1, or 0 when
// from is the last corner.
struct WallPair {
  std::uint64_t from = 0;
  std::uint64_t to = 0;

  bool operator==(const WallPair&) const = default;
};

// A thing noted in words with its thickness.
struct Noted {
  std::optional<std::string> words;
  std::optional<units::TypedThickness> thickness;

  bool operator==(const Noted&) const = default;
};

// The floor levels noted at a doorway.
struct Heights {
  std::optional<Noted> other_side;
  std::optional<Noted> there_now;
  std::optional<std::string> molding;

  bool operator==(const Heights&) const = default;
};

// An exterior door's threshold.
struct Threshold {
  std::optional<std::string> leads_to;
  std::optional<Sill> sill;  // absent: nobody has looked at it yet
  std::optional<units::TypedThickness> rise;
  std::optional<units::TypedThickness> door_bottom;
  std::optional<std::string> transition;

  bool operator==(const Threshold&) const = default;
};

// A doorway, door or doorwall in a measured room's wall.
struct Opening {
  WallPair wall;
  std::optional<std::string> width;  // length text; written as null when absent
  std::optional<bool> double_door;   // key "double"
  std::optional<Ref> at;             // written as null when absent
  std::optional<std::string> to;     // floor code past the opening
  std::optional<Ref> edge;
  bool yours = false;
  std::optional<DoorKind> kind;
  std::optional<Threshold> exterior;
  std::optional<Heights> heights;

  bool operator==(const Opening&) const = default;
};

// A closet door's stubs: both or neither (neither is a 3'0 door).
struct Door {
  std::optional<Ref> from;
  std::optional<Ref> to;

  bool operator==(const Door&) const = default;
};

struct Closet {
  std::vector<Corner> corners;
  WallPair wall;  // the room's wall it opens from
  bool bifold = false;
  std::optional<Door> door;

  bool operator==(const Closet&) const = default;
};

// A measured flight of stairs.
struct Flight {
  std::string id;
  std::string at;  // kept as written; the solver reads it
  std::string width;
  std::string step;
  std::uint32_t steps = 0;
  std::optional<std::string> riser;
  std::optional<std::string> top_riser;
  std::optional<bool> add_riser;
  std::optional<std::vector<std::string>> notes;

  bool operator==(const Flight&) const = default;
};

// A measured room. Known everywhere by `id` when it has one, else `name`.
struct Room {
  std::optional<std::string> id;
  std::string name;
  std::optional<std::string> named;  // the name given on the plan
  std::optional<std::vector<std::string>> floor;
  std::vector<Corner> corners;
  std::optional<std::vector<Opening>> openings;
  std::optional<std::vector<Closet>> closets;

  bool operator==(const Room&) const = default;
};

// One section of the measure sheet. Its start point and mark names form one
// name table that corner references look into.
struct Section {
  std::string id;
  std::vector<Origin> origins;
  std::vector<Mark> marks;
  std::vector<Room> rooms;
  std::optional<std::vector<Flight>> flights;

  bool operator==(const Section&) const = default;
};

template <>
struct RecordSpec<Section> {
  static constexpr std::string_view name = "Section";
  static constexpr std::array fields{
      Field{"id", Written::always},       Field{"origins", Written::always},
      Field{"marks", Written::always},    Field{"rooms", Written::always},
      Field{"flights", Written::present},
  };
};

template <>
struct RecordSpec<Origin> {
  static constexpr std::string_view name = "Origin";
  static constexpr std::array fields{
      Field{"id", Written::always},
      Field{"at", Written::always},
      Field{"grows_x", Written::always},
      Field{"grows_y", Written::always},
  };
};

template <>
struct RecordSpec<Mark> {
  static constexpr std::string_view name = "Mark";
  static constexpr std::array fields{
      Field{"id", Written::always},        Field{"value", Written::always},
      Field{"origin", Written::always},    Field{"axis", Written::always},
      Field{"approx", Written::when_true}, Field{"transition", Written::when_true},
      Field{"to", Written::present},       Field{"on", Written::when_true},
      Field{"filled", Written::present},   Field{"photo", Written::present},
  };
};

template <>
struct RecordSpec<Corner> {
  static constexpr std::string_view name = "Corner";
  static constexpr std::array fields{
      Field{"x", Written::always},
      Field{"y", Written::always},
  };
};

template <>
struct RecordSpec<Room> {
  static constexpr std::string_view name = "Room";
  static constexpr std::array fields{
      Field{"id", Written::present},      Field{"name", Written::always},
      Field{"named", Written::present},   Field{"floor", Written::present},
      Field{"corners", Written::always},  Field{"openings", Written::present},
      Field{"closets", Written::present},
  };
};

template <>
struct RecordSpec<Opening> {
  static constexpr std::string_view name = "Opening";
  static constexpr std::array fields{
      Field{"wall", Written::always},      Field{"width", Written::always_or_null},
      Field{"double", Written::present},   Field{"at", Written::always_or_null},
      Field{"to", Written::present},       Field{"edge", Written::present},
      Field{"yours", Written::when_true},  Field{"kind", Written::present},
      Field{"exterior", Written::present}, Field{"heights", Written::present},
  };
};

template <>
struct RecordSpec<Closet> {
  static constexpr std::string_view name = "Closet";
  static constexpr std::array fields{
      Field{"corners", Written::always},
      Field{"wall", Written::always},
      Field{"bifold", Written::when_true},
      Field{"door", Written::present},
  };
};

template <>
struct RecordSpec<Door> {
  static constexpr std::string_view name = "Door";
  static constexpr std::array fields{
      Field{"from", Written::present},
      Field{"to", Written::present},
  };
};

template <>
struct RecordSpec<Flight> {
  static constexpr std::string_view name = "Flight";
  static constexpr std::array fields{
      Field{"id", Written::always},         Field{"at", Written::always},
      Field{"width", Written::always},      Field{"step", Written::always},
      Field{"steps", Written::always},      Field{"riser", Written::present},
      Field{"top_riser", Written::present}, Field{"add_riser", Written::present},
      Field{"notes", Written::present},
  };
};

template <>
struct RecordSpec<Threshold> {
  static constexpr std::string_view name = "Threshold";
  static constexpr std::array fields{
      Field{"leads_to", Written::present},   Field{"sill", Written::present},
      Field{"rise", Written::present},       Field{"door_bottom", Written::present},
      Field{"transition", Written::present},
  };
};

template <>
struct RecordSpec<Heights> {
  static constexpr std::string_view name = "Heights";
  static constexpr std::array fields{
      Field{"other_side", Written::present},
      Field{"there_now", Written::present},
      Field{"molding", Written::present},
  };
};

template <>
struct RecordSpec<Noted> {
  static constexpr std::string_view name = "Noted";
  static constexpr std::array fields{
      Field{"words", Written::present},
      Field{"thickness", Written::present},
  };
};

static_assert(keys_are<Section>(section_keys));
static_assert(keys_are<Origin>(origin_keys));
static_assert(keys_are<Mark>(mark_keys));
static_assert(keys_are<Corner>(corner_keys));
static_assert(keys_are<Room>(room_keys));
static_assert(keys_are<Opening>(opening_keys));
static_assert(keys_are<Closet>(closet_keys));
static_assert(keys_are<Door>(door_keys));
static_assert(keys_are<Flight>(flight_keys));
static_assert(keys_are<Threshold>(threshold_keys));
static_assert(keys_are<Heights>(heights_keys));
static_assert(keys_are<Noted>(noted_keys));

}  // namespace plyfold::job
