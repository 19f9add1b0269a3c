/*
 * Copies the job summary field by field into the view that the planner stores in its plan; nothing
 * is computed or reworded here.
 */
#include "report/pdf/pages/order_view.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

OrderSummaryView order_view_from_summary(const JobSummary& s) {
  OrderSummaryView v;
  v.customer_name = s.customer_name;
  v.address_line = s.customer_address;
  v.entry_code = s.entry_code;
  v.asbestos_warning = s.asbestos_warning;
  v.has_carpet = s.has_carpet;
  v.box_title = s.product_name;
  v.sy_text = s.area_sy;
  v.roll_length_text = s.length_to_order;
  v.cut_count_text = s.cuts;
  v.waste_text = s.waste;
  v.product_details = s.product_details;
  v.roll_pattern_text = s.pattern_words;
  v.roll_strip_rows = s.roll_rows;
  v.floor_total_text = s.total_area;
  v.roll_foot_text = s.length_and_area;
  v.room_rows = s.room_rows;
  // Both texts are set together. Without the pair, `carpet_area_text` stays empty as an optional,
  // and that is what the planner tests before it uses either.
  if (s.carpet_off_areas) {
    v.carpet_area_text = s.carpet_off_areas->first;
    v.no_carpet_area_text = s.carpet_off_areas->second;
  }
  v.perimeter_text = s.wall.second;
  v.after_doors_text = s.wall_after_doors.second;
  v.hard_lines = s.hard_lines;
  v.no_product_rooms = s.rooms_without_product;
  v.cuts = s.roll_lines;
  v.look_texts = s.notes;
  v.note_lines = s.job_notes;
  v.thresholds = s.thresholds;
  v.transitions = s.level_rows;
  v.room_details = s.room_details;
  v.stairs = s.stairs;
  for (const SummaryRoll& roll : s.rolls) {
    // Filled by position, so the values must follow the member order of `OrderCarpetView`. Several
    // neighbours are plain strings, and swapping two would still compile.
    v.carpets.push_back(OrderCarpetView{roll.name, roll.area_sy, roll.length_to_order, roll.cuts,
                                        roll.length_and_area, roll.waste, roll.details,
                                        roll.pattern_words, roll.lines, roll.rows});
  }
  return v;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
