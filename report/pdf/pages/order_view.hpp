#pragma once
// The order summary as the work order's planner and drawers read it: the
// job summary's texts and lists under the names the order pages use,
// filled once by `order_view_from_summary`, so the planner and the
// drawers read the same texts.
//
// Other names of the same fields in the job summary: box_title is
// product_name, sy_text area_sy, roll_length_text length_to_order,
// cut_count_text cuts, waste_text waste, roll_strip_rows roll_rows,
// floor_total_text total_area, roll_foot_text length_and_area,
// address_line customer_address, the two carpet area texts
// carpet_off_areas, perimeter_text and after_doors_text the "LF" halves of
// wall and wall_after_doors, no_product_rooms rooms_without_product, cuts
// roll_lines, look_texts notes, note_lines job_notes, transitions
// level_rows, carpets rolls. The roll pattern text is the summary's pattern
// words, which already begin with the roll's width.
//
// A plain copy; any thread.
#include <optional>
#include <string>
#include <vector>

#include "report/job_summary.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One carpet of a job with several.
struct OrderCarpetView {
  std::string title;
  std::string secondary;  // its square yards
  std::string figure;     // its length to order
  std::string cut_count_text;
  std::string foot_text;
  std::optional<std::string> waste_text;
  std::optional<std::string> product_details;
  std::string roll_pattern_text;
  std::vector<RollLine> cuts;
  RollRows roll_strip;
  bool operator==(const OrderCarpetView&) const = default;
};

struct OrderSummaryView {
  std::optional<std::string> customer_name;
  std::optional<std::string> address_line;
  std::optional<std::string> entry_code;
  std::optional<std::string> asbestos_warning;
  bool has_carpet = false;
  std::string box_title;
  std::string sy_text;
  std::string roll_length_text;
  std::string cut_count_text;
  std::optional<std::string> waste_text;
  std::optional<std::string> product_details;
  std::string roll_pattern_text;
  std::optional<RollRows> roll_strip_rows;
  std::string floor_total_text;
  std::string roll_foot_text;
  std::vector<SummaryRoomRow> room_rows;
  std::optional<std::string> carpet_area_text;
  std::string no_carpet_area_text;
  std::string perimeter_text;
  std::string after_doors_text;
  std::vector<HardOrderLine> hard_lines;
  std::vector<std::string> no_product_rooms;
  std::vector<RollLine> cuts;  // every carpet's, in order
  std::vector<std::string> look_texts;
  std::vector<std::string> note_lines;
  std::vector<ThresholdRow> thresholds;
  std::vector<DoorwayLevelRow> transitions;
  std::vector<RoomDetailsRow> room_details;
  std::vector<StairsRow> stairs;
  std::vector<OrderCarpetView> carpets;  // only for a job with several
  bool operator==(const OrderSummaryView&) const = default;
};

OrderSummaryView order_view_from_summary(const JobSummary& summary);

}  // namespace pages
}  // namespace plyfold::report::pdf
