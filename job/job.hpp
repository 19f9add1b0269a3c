#pragma once
// The whole job as one job file holds it. A plain value: an edit clones it,
// changes the clone and compares the two, so equality is exact and field by
// field, and a copy shares nothing with the job it came from. Records name
// each other by id texts; a name that points nowhere is the job check's to
// report, never a broken link.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_value.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/field_table.hpp"
#include "job/furniture.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"
#include "job/placement.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {

// How far the measure-sheet photo is turned clockwise, in quarter turns.
// Only the four turns exist, so every job the program writes reads back.
enum class QuarterTurn : std::uint8_t { deg0 = 0, deg90 = 1, deg180 = 2, deg270 = 3 };

// The degrees the job file writes: 0, 90, 180 or 270.
constexpr std::uint16_t quarter_turn_degrees(QuarterTurn turn) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(turn) * 90);
}

// The turn for one of the four degree values; nothing for any other.
constexpr std::optional<QuarterTurn> quarter_turn_from_degrees(std::int64_t degrees) {
  switch (degrees) {
    case 0:
      return QuarterTurn::deg0;
    case 90:
      return QuarterTurn::deg90;
    case 180:
      return QuarterTurn::deg180;
    case 270:
      return QuarterTurn::deg270;
    default:
      return std::nullopt;
  }
}

// `turn` turned a further `quarters` quarter turns clockwise (negative is
// anticlockwise).
constexpr QuarterTurn quarter_turn_added(QuarterTurn turn, std::int64_t quarters) {
  const std::int64_t sum = static_cast<std::int64_t>(turn) + quarters % 4 + 4;
  return static_cast<QuarterTurn>(sum % 4);
}

// Which numbers the plan shows along the walls. An absent choice shows the
// running numbers but is a different value from "running".
enum class Numbers : std::uint8_t { running = 0, walls = 1 };

template <>
struct EnumSpec<Numbers> {
  static constexpr auto& words = numbers_words;
};

struct Customer {
  std::optional<std::string> last_name;
  std::optional<std::string> first_name;
  std::optional<std::string> name;  // never what the job is named by
  std::optional<std::string> address;
  std::optional<std::string> city;
  std::optional<std::string> entry_code;  // printed on the installer's first page only

  bool operator==(const Customer&) const = default;
};

// A number the measure-sheet reader read but could not place.
struct Unplaced {
  std::string id;
  std::optional<std::string> value;  // length text
  std::optional<Axis> axis;
  PhotoBox photo;
  bool unsure = false;

  bool operator==(const Unplaced&) const = default;
};

// A section the reader proposes for a region of the photo.
struct ReaderProposal {
  PhotoBox region;
  Section section;

  bool operator==(const ReaderProposal&) const = default;
};

// What the measure-sheet reader could not settle.
struct ReaderNotes {
  std::vector<std::string> unsure;
  std::vector<Unplaced> unplaced;
  std::vector<ReaderProposal> proposals;

  bool operator==(const ReaderNotes&) const = default;
};

// The user's own number for a measured mark; it stands in for the mark's
// value wherever the measured numbers are used.
struct Override {
  std::string section;
  std::string mark;
  std::string value;  // length text

  bool operator==(const Override&) const = default;
};

struct Job {
  // "2026-10-02_main-floor": the measured date, an underscore, the words.
  // The key is "case", a word the language keeps for itself.
  std::string case_text;
  QuarterTurn turn = QuarterTurn::deg0;
  std::optional<Customer> customer;
  bool named_by_last_name = false;
  std::optional<std::uint32_t> day_number;  // 2 or more from a job file
  std::optional<base::JsonValue> header;    // carried unread
  std::optional<std::vector<std::string>> notes;
  std::vector<Section> sections;
  std::optional<Placement> placement;
  std::optional<std::vector<DrawnRoom>> drawn;
  std::optional<std::vector<Merge>> merges;
  std::optional<std::vector<Start>> starts;
  std::optional<std::vector<std::string>> locked;  // room names
  std::optional<std::vector<std::string>> baked;   // measured rooms redrawn
  std::optional<Layout> layout;
  std::optional<std::vector<Override>> overrides;
  std::optional<Numbers> numbers;  // absent shows the running numbers
  std::optional<bool> sheet;       // kept, compared and written back only
  std::optional<Settings> settings;
  std::optional<std::string> quoted;      // the day it was marked, YYYY-MM-DD...
  std::optional<std::string> handed_off;  // likewise
  std::optional<std::vector<std::string>> looked;
  std::optional<ReaderNotes> reader;
  std::optional<std::int16_t> north;  // whole degrees, -179 to 180; absent: no compass
  std::optional<std::vector<PlacedWindow>> windows;
  std::optional<std::vector<PlacedDetails>> details;
  std::optional<std::vector<PlacedFurniture>> furniture;

  bool operator==(const Job&) const = default;
};

// A job as the new-job dialog makes it: the case text unchanged, and a
// customer with only the last name when the trimmed name is not blank.
Job new_job(std::string_view case_text, std::string_view last_name);

// A deep copy: the copy shares nothing with `job`.
Job clone_job(const Job& job);

template <>
struct RecordSpec<Job> {
  static constexpr std::string_view name = "Job";
  static constexpr std::array fields{
      Field{"case", Written::always},        Field{"turn", Written::always},
      Field{"customer", Written::present},   Field{"named_by_last_name", Written::when_true},
      Field{"day_number", Written::present}, Field{"header", Written::present},
      Field{"notes", Written::present},      Field{"sections", Written::always},
      Field{"placement", Written::present},  Field{"drawn", Written::present},
      Field{"merges", Written::present},     Field{"starts", Written::present},
      Field{"locked", Written::present},     Field{"baked", Written::present},
      Field{"layout", Written::present},     Field{"overrides", Written::present},
      Field{"numbers", Written::present},    Field{"sheet", Written::present},
      Field{"settings", Written::present},   Field{"quoted", Written::present},
      Field{"handed_off", Written::present}, Field{"looked", Written::present},
      Field{"reader", Written::present},     Field{"north", Written::present},
      Field{"windows", Written::present},    Field{"details", Written::present},
      Field{"furniture", Written::present},
  };
};

template <>
struct RecordSpec<Customer> {
  static constexpr std::string_view name = "Customer";
  static constexpr std::array fields{
      Field{"last_name", Written::present}, Field{"first_name", Written::present},
      Field{"name", Written::present},      Field{"address", Written::present},
      Field{"city", Written::present},      Field{"entry_code", Written::present},
  };
};

template <>
struct RecordSpec<Unplaced> {
  static constexpr std::string_view name = "Unplaced";
  static constexpr std::array fields{
      Field{"id", Written::always},        Field{"value", Written::present},
      Field{"axis", Written::present},     Field{"photo", Written::always},
      Field{"unsure", Written::when_true},
  };
};

template <>
struct RecordSpec<ReaderProposal> {
  static constexpr std::string_view name = "ReaderProposal";
  static constexpr std::array fields{
      Field{"region", Written::always},
      Field{"section", Written::always},
  };
};

template <>
struct RecordSpec<ReaderNotes> {
  static constexpr std::string_view name = "ReaderNotes";
  static constexpr std::array fields{
      Field{"unsure", Written::not_empty},
      Field{"unplaced", Written::not_empty},
      Field{"proposals", Written::not_empty},
  };
};

template <>
struct RecordSpec<Override> {
  static constexpr std::string_view name = "Override";
  static constexpr std::array fields{
      Field{"section", Written::always},
      Field{"mark", Written::always},
      Field{"value", Written::always},
  };
};

static_assert(keys_are<Job>(job_keys));
static_assert(keys_are<Customer>(customer_keys));
static_assert(keys_are<Unplaced>(unplaced_keys));
static_assert(keys_are<ReaderProposal>(reader_proposal_keys));
static_assert(keys_are<ReaderNotes>(reader_notes_keys));
static_assert(keys_are<Override>(override_keys));

}  // namespace plyfold::job
