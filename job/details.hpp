#pragma once
// Room details: the notes a shop takes about a room for the installer and
// the quote (vents, appliances, fixtures, subfloor and its problems, wall
// base, built-ins, joists and planks), how a new record starts, when one
// counts as empty and how it is tidied before it is stored.
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"
#include "job/sheet.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// Every count of a room's details: 1 to 99, never a stored 0 (an optional
// count is absent instead).
using DetailCount = std::uint8_t;
inline constexpr DetailCount detail_count_max = 99;

// A choice whose last word, `other`, carries a text of its own. The other
// words never hold a text, so two values are equal exactly when they say
// the same. The text is kept as stored (untrimmed until tidied).
template <typename Kind, Kind Other>
class WithOther {
 public:
  WithOther() = default;
  // `other` made this way carries the empty text.
  static WithOther of(Kind kind) { return WithOther(kind, {}); }
  static WithOther other(std::string text) { return WithOther(Other, std::move(text)); }

  Kind kind() const { return kind_; }
  bool is_other() const { return kind_ == Other; }
  // The text of `other`; empty for every other word.
  const std::string& text() const { return text_; }

  bool operator==(const WithOther&) const = default;

 private:
  WithOther(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
  Kind kind_{};
  std::string text_;
};

enum class SubfloorKind : std::uint8_t {
  concrete = 0,
  plywood = 1,
  osb = 2,
  plank_boards = 3,
  particleboard = 4,
  existing_floor = 5,
  other = 6,
};
template <>
struct EnumSpec<SubfloorKind> {
  static constexpr auto& words = subfloor_words;
};
static_assert(static_cast<std::uint8_t>(SubfloorKind::other) == subfloor_other);
using Subfloor = WithOther<SubfloorKind, SubfloorKind::other>;

// `none` is a stated choice (the room has no wall base), not a missing one.
enum class WallBaseKind : std::uint8_t {
  wood = 0,
  cove = 1,
  ceramic_tile = 2,
  none = 3,
  other = 4
};
template <>
struct EnumSpec<WallBaseKind> {
  static constexpr auto& words = wall_base_words;
};
static_assert(static_cast<std::uint8_t>(WallBaseKind::other) == wall_base_other);
using WallBase = WithOther<WallBaseKind, WallBaseKind::other>;

// What a built-in is.
enum class BuiltInWhat : std::uint8_t { vanity = 0, kitchen_island = 1, cabinets = 2, other = 3 };
template <>
struct EnumSpec<BuiltInWhat> {
  static constexpr auto& words = built_in_kind_words;
};
static_assert(static_cast<std::uint8_t>(BuiltInWhat::other) == built_in_kind_other);
using BuiltInKind = WithOther<BuiltInWhat, BuiltInWhat::other>;

// `other` here is a plain word: the problem's `words` say more.
enum class ProblemKind : std::uint8_t {
  cracks = 0,
  uneven = 1,
  moisture = 2,
  squeaks = 3,
  soft_spots = 4,
  old_adhesive = 5,
  other = 6,
};
template <>
struct EnumSpec<ProblemKind> {
  static constexpr auto& words = problem_kind_words;
};

// A cabinet base takes shoe molding; furniture style takes none.
enum class BuiltInBase : std::uint8_t { cabinet = 0, furniture = 1 };
template <>
struct EnumSpec<BuiltInBase> {
  static constexpr auto& words = built_in_base_words;
};

// Which way the floor joists run on the plan; unknown: not measured.
enum class Joists : std::uint8_t { x = 0, y = 1, unknown = 2 };
template <>
struct EnumSpec<Joists> {
  static constexpr auto& words = joists_words;
};

// Which way hard-floor planks run against the joists.
enum class Planks : std::uint8_t { across = 0, along = 1 };
template <>
struct EnumSpec<Planks> {
  static constexpr auto& words = planks_words;
};

// A vent's size as typed (trimmed, case kept) with the two sides it reads
// as, in inches across by long. Record equality compares the text too, so
// retyping a size is a change; same_vent_size compares the sides only.
struct VentSize {
  std::string text;
  units::Length across = 0;
  units::Length long_side = 0;  // the second number ("long")

  bool operator==(const VentSize&) const = default;
};

// Two vents are of one size when both sides are equal, whatever was typed.
bool same_vent_size(const VentSize& a, const VentSize& b);

// One row of heat vents of one size.
struct Vent {
  DetailCount count = 1;
  VentSize size;

  bool operator==(const Vent&) const = default;
};

// An appliance or fixture the shop names itself; the name may be empty.
struct Named {
  std::string name;
  DetailCount count = 1;

  bool operator==(const Named&) const = default;
};

struct Appliances {
  std::optional<DetailCount> oven;
  std::optional<DetailCount> refrigerator;
  std::optional<DetailCount> washer;
  std::optional<DetailCount> dryer;
  bool dishwasher = false;  // a built-in dishwasher is there
  std::vector<Named> other;

  bool operator==(const Appliances&) const = default;
};

struct Fixtures {
  std::optional<DetailCount> toilet;
  std::optional<DetailCount> pedestal_sink;
  std::optional<DetailCount> laundry_tub;
  std::optional<DetailCount> floor_drain;
  std::vector<Named> other;

  bool operator==(const Fixtures&) const = default;
};

struct SubfloorProblem {
  ProblemKind kind = ProblemKind::cracks;
  std::optional<std::string> where;  // where in the room, e.g. "by the tub"
  std::optional<std::string> words;  // more about it

  bool operator==(const SubfloorProblem&) const = default;
};

struct BuiltIn {
  BuiltInKind what;
  DetailCount count = 1;
  std::optional<BuiltInBase> base;

  bool operator==(const BuiltIn&) const = default;
};

// The details of one room.
struct RoomDetails {
  std::vector<Vent> vents;
  std::optional<Appliances> appliances;
  std::optional<Fixtures> fixtures;
  std::optional<Subfloor> subfloor;
  std::vector<SubfloorProblem> subfloor_problems;
  std::optional<WallBase> wall_base;
  std::vector<BuiltIn> built_ins;
  std::optional<Joists> joists;
  std::optional<Planks> planks;

  bool operator==(const RoomDetails&) const = default;
};

// The details of a measured room or stairs, kept in the job's list by room
// id: the room, the stair tread thickness, then the nine fields of
// RoomDetails in the same order.
struct PlacedDetails {
  std::string room;
  std::optional<units::TypedThickness> tread_thickness;
  std::vector<Vent> vents;
  std::optional<Appliances> appliances;
  std::optional<Fixtures> fixtures;
  std::optional<Subfloor> subfloor;
  std::vector<SubfloorProblem> subfloor_problems;
  std::optional<WallBase> wall_base;
  std::vector<BuiltIn> built_ins;
  std::optional<Joists> joists;
  std::optional<Planks> planks;

  bool operator==(const PlacedDetails&) const = default;
};

// A fresh entry for the room: no tread thickness, nothing noted.
PlacedDetails new_room_details(std::string room);
// One vent of 4x10 (4 by 10 inches).
Vent new_vent();
// Absent for 0, else the number capped at 99.
std::optional<DetailCount> clamp_count(std::uint32_t n);
// The count, or 0 when absent.
DetailCount flag_or_zero(std::optional<DetailCount> count);

RoomDetails details_from_placed(const PlacedDetails& placed);
// Replaces the nine detail fields by those given (moved in), or empties
// them when none are given; `room` and `tread_thickness` stay.
void placed_from_details(PlacedDetails& placed, std::optional<RoomDetails> details);

// Nothing set: no count, no dishwasher, no own entries.
bool appliances_empty(const Appliances& appliances);
bool fixtures_empty(const Fixtures& fixtures);
// True when the record holds no note for the pages; joists and planks
// alone are not a note.
bool room_details_empty(const RoomDetails& details);
// True when nothing at all is held, joists, planks and the tread thickness
// included.
bool placed_details_empty(const PlacedDetails& placed);

// The record as it is stored: own names and `other` texts trimmed, empty
// appliances and fixtures dropped, subfloor problems tidied; nothing when
// the record then holds nothing at all.
std::optional<RoomDetails> tidy_details(RoomDetails details);
// `where` and `words` trimmed, each absent when nothing is left.
SubfloorProblem tidy_subfloor_problem(SubfloorProblem problem);
// `words` trimmed, absent when nothing is left; the thickness kept.
Noted tidy_noted(Noted noted);

// A vent size as typed, across x long in inches ("4x10", "2 1/4 x 12");
// on failure, the message to show. The job file's vent sizes are read
// with it too, so a file holds only sizes a person could type.
std::expected<VentSize, std::string> parse_vent_size(std::string_view text);

// The job-file word of each choice, and the value of an exact word.
std::string_view subfloor_word(SubfloorKind kind);
std::string_view subfloor_word(const Subfloor& subfloor);
std::optional<SubfloorKind> subfloor_from_word(std::string_view word);
std::string_view wall_base_word(WallBaseKind kind);
std::string_view wall_base_word(const WallBase& wall_base);
std::optional<WallBaseKind> wall_base_from_word(std::string_view word);
std::string_view built_in_kind_word(BuiltInWhat what);
std::string_view built_in_kind_word(const BuiltInKind& kind);
std::optional<BuiltInWhat> built_in_kind_from_word(std::string_view word);
std::string_view problem_kind_word(ProblemKind kind);
std::optional<ProblemKind> problem_kind_from_word(std::string_view word);
std::string_view built_in_base_word(BuiltInBase base);
std::optional<BuiltInBase> built_in_base_from_word(std::string_view word);
std::string_view joists_word(Joists joists);
std::optional<Joists> joists_from_word(std::string_view word);
std::string_view planks_word(Planks planks);
std::optional<Planks> planks_from_word(std::string_view word);

// `not_empty` on a text field (Named's name) means: written when the text
// is not empty, as for a list.
template <>
struct RecordSpec<Vent> {
  static constexpr std::string_view name = "Vent";
  static constexpr std::array fields{
      Field{"count", Written::always},
      Field{"size", Written::always},
  };
};

template <>
struct RecordSpec<Named> {
  static constexpr std::string_view name = "Named";
  static constexpr std::array fields{
      Field{"name", Written::not_empty},
      Field{"count", Written::always},
  };
};

template <>
struct RecordSpec<Appliances> {
  static constexpr std::string_view name = "Appliances";
  static constexpr std::array fields{
      Field{"oven", Written::present},         Field{"refrigerator", Written::present},
      Field{"washer", Written::present},       Field{"dryer", Written::present},
      Field{"dishwasher", Written::when_true}, Field{"other", Written::not_empty},
  };
};

template <>
struct RecordSpec<Fixtures> {
  static constexpr std::string_view name = "Fixtures";
  static constexpr std::array fields{
      Field{"toilet", Written::present},      Field{"pedestal_sink", Written::present},
      Field{"laundry_tub", Written::present}, Field{"floor_drain", Written::present},
      Field{"other", Written::not_empty},
  };
};

template <>
struct RecordSpec<SubfloorProblem> {
  static constexpr std::string_view name = "SubfloorProblem";
  static constexpr std::array fields{
      Field{"kind", Written::always},
      Field{"where", Written::present},
      Field{"words", Written::present},
  };
};

template <>
struct RecordSpec<BuiltIn> {
  static constexpr std::string_view name = "BuiltIn";
  static constexpr std::array fields{
      Field{"what", Written::always},
      Field{"count", Written::always},
      Field{"base", Written::present},
  };
};

template <>
struct RecordSpec<RoomDetails> {
  static constexpr std::string_view name = "RoomDetails";
  static constexpr std::array fields{
      Field{"vents", Written::not_empty},
      Field{"appliances", Written::present},
      Field{"fixtures", Written::present},
      Field{"subfloor", Written::present},
      Field{"subfloor_problems", Written::not_empty},
      Field{"wall_base", Written::present},
      Field{"built_ins", Written::not_empty},
      Field{"joists", Written::present},
      Field{"planks", Written::present},
  };
};

template <>
struct RecordSpec<PlacedDetails> {
  static constexpr std::string_view name = "PlacedDetails";
  static constexpr std::array fields{
      Field{"room", Written::always},
      Field{"tread_thickness", Written::present},
      Field{"vents", Written::not_empty},
      Field{"appliances", Written::present},
      Field{"fixtures", Written::present},
      Field{"subfloor", Written::present},
      Field{"subfloor_problems", Written::not_empty},
      Field{"wall_base", Written::present},
      Field{"built_ins", Written::not_empty},
      Field{"joists", Written::present},
      Field{"planks", Written::present},
  };
};

// Each description spells its keys exactly as the readers' key lists do.
static_assert(keys_are<Vent>(vent_keys));
static_assert(keys_are<Named>(named_keys));
static_assert(keys_are<Appliances>(appliances_keys));
static_assert(keys_are<Fixtures>(fixtures_keys));
static_assert(keys_are<SubfloorProblem>(subfloor_problem_keys));
static_assert(keys_are<BuiltIn>(built_in_keys));
static_assert(keys_are<RoomDetails>(room_details_keys));
static_assert(keys_are<PlacedDetails>(placed_details_keys));

}  // namespace plyfold::job
