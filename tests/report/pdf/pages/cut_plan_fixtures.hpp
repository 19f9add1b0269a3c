#pragma once
// A roll summary made by hand for the cut plan tests: a 12' roll with 2"
// of trim, three cuts (the first with a fill cut taken from the waste
// beside a bedroom, the second two pieces side by side with a gap between
// them and a gap along after it, the third a stairs piece with its head
// trimmed), about 36' long in all.
#include "report/roll_summary.hpp"

namespace plyfold::report::pdf::test {

inline CutRecord record(std::string id, std::string room, units::Length x, units::Length y,
                        units::Length w, units::Length l, std::uint8_t leftover = 0) {
  CutRecord r;
  r.piece_name = std::move(id);
  r.room_label = std::move(room);
  r.across = x;
  r.along = y;
  r.extent_across = w;
  r.extent_along = l;
  r.leftover = leftover;
  return r;
}

inline CarpetRollSummary cut_plan_roll() {
  constexpr units::Length ft = 192;
  CarpetRollSummary s;
  s.sy_text = "48.00 SY";
  s.roll_width = 12 * ft;
  s.usable_width = 12 * ft - 32;
  s.length = 36 * ft;
  s.gap_along_length = 48;
  s.gap_across_length = 48;
  s.gap_on = true;
  SummaryCut first;
  first.number = 1;
  first.position = 0;
  first.cut_length = 14 * ft;
  first.records = {record("1.1", "Bedroom", 0, 0, 9 * ft, 14 * ft),
                   record("2.2", "Closet", 9 * ft, 0, 3 * ft - 32, 4 * ft, 1)};
  first.pieces = 2;
  SummaryCut second;
  second.number = 2;
  second.position = 14 * ft;
  second.cut_length = 10 * ft;
  second.records = {record("2.1", "Hall", 0, 14 * ft, 5 * ft, 10 * ft),
                    record("3.1", "Den", 5 * ft + 48, 14 * ft, 6 * ft, 10 * ft)};
  second.free_across = {{5 * ft, 5 * ft + 48}};
  second.pieces = 2;
  SummaryCut third;
  third.number = 3;
  third.position = 24 * ft + 48;
  third.cut_length = 11 * ft;
  CutRecord stairs = record("4.1", "Front \u00B7 Stairs", 0, 24 * ft + 48, 3 * ft, 11 * ft);
  stairs.outline_shift = 8;
  third.records = {stairs};
  third.pieces = 1;
  s.cuts = {first, second, third};
  return s;
}

}  // namespace plyfold::report::pdf::test
