#pragma once
// The job summary: every text and list the order summary needs about a job
// as it stands (names and dates, the customer, the carpet to order, the
// rooms, stairs, thresholds, doorway levels and details, the hard-surface
// lines, the notes for the installer and the job's printable notes), built
// in one pass from the job, its plan and its carpet layout.
//
// The summary owns everything it holds and refers to nothing in the job;
// it is made on demand and never updated in place (a caller that keeps it
// makes a new one when the job changes). Nothing fails. Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/order_line.hpp"
#include "report/plan_notes.hpp"
#include "report/roll_rows.hpp"
#include "report/summary_rows.hpp"

namespace plyfold::report {

// One carpet-and-roll group of the job's layout.
struct SummaryRoll {
  std::optional<std::uint64_t> group;  // the group's product index, when it names one
  std::string name;
  std::string pattern_words;
  std::string area_sy;
  std::string length_to_order;
  std::string roll_width;
  std::string cuts;
  std::vector<RollLine> lines;
  std::string length_and_area;
  RollRows rows;
  std::optional<std::string> details;
  std::optional<std::string> pattern;
  std::optional<std::string> waste;

  bool operator==(const SummaryRoll&) const = default;
};

using TextPair = std::pair<std::string, std::string>;

struct JobSummary {
  std::string title;
  std::string case_date;
  std::string case_words;
  std::string printed;
  std::string product_line;
  std::string roll_text;
  std::string product_name;
  std::string pattern_words;
  std::string area_sy;
  std::string roll_size;
  std::string length_to_order;
  std::string roll_width;
  std::string cuts;
  std::vector<SummaryRoomRow> room_rows;
  std::vector<std::pair<std::string, std::uint32_t>> stairs_steps;
  std::string total_area;
  TextPair wall;              // ("10'1", "11 LF")
  TextPair wall_after_doors;  // the same less the door openings
  std::vector<std::string> notes;
  std::vector<std::string> job_notes;
  std::vector<RollLine> roll_lines;
  std::string length_and_area;
  std::vector<HardOrderLine> hard_lines;
  std::vector<std::string> rooms_without_product;
  std::vector<SummaryRoll> rolls;
  std::vector<ThresholdRow> thresholds;
  std::vector<DoorwayLevelRow> level_rows;
  std::vector<RoomDetailsRow> room_details;
  std::vector<StairsRow> stairs;
  std::string customer_sort_name;
  std::optional<std::string> customer_address;
  std::optional<std::string> entry_code;
  std::optional<std::string> customer_name;
  std::optional<std::string> measured_by;
  std::optional<std::string> pattern;
  std::optional<std::string> product_details;
  std::optional<std::string> asbestos_warning;
  std::optional<std::string> waste;
  std::optional<TextPair> carpet_off_areas;  // (carpet, carpet off), hundredths of a SF
  std::optional<RollRows> roll_rows;
  // The product of the job's one carpet group, when there is one group and
  // it names its product; the single-carpet texts are that product's.
  std::optional<std::uint64_t> carpet_product;
  bool has_carpet = false;

  bool operator==(const JobSummary&) const = default;
};

// The summary of the job with its whole carpet layout; with two or more
// carpet groups and carpet laid, rewritten roll by roll. `printed` is the
// date to show (empty from the Quote step).
JobSummary job_summary(const job::Job& job, const plan::Plan& plan,
                       const layout::JobCarpetLayout& job_layout, std::string_view printed);

// The summary from one layout and the first carpet product, if any;
// `rolls` stays empty.
JobSummary job_summary_lines(const job::Job& job, const plan::Plan& plan,
                             const layout::CarpetLayout& whole, std::string_view printed,
                             const job::Product* first);

// The summary of a job whose carpet couldn't be laid out, from its groups
// with nothing laid (`rolls` and `whole` as lay_out_carpets would give
// them, without rooms): what needs no layout reads as a laid-out carpet
// gives it, carpet counted on when the plan has it on and some room takes
// it; the carpet's figures stay empty and `rolls` too.
JobSummary job_summary_not_laid(const job::Job& job, const plan::Plan& plan,
                                const layout::JobCarpetLayout& not_laid);

// The product the single-carpet texts name: the one group's product, else
// the job's first roll product (none without either).
const job::Product* summary_first_product(const job::Job& job,
                                          const layout::JobCarpetLayout& job_layout);

SummaryRoll summary_roll(const job::Job& job, const layout::RollLayout& roll);

}  // namespace plyfold::report
