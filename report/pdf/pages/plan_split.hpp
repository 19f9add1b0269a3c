#pragma once
// What the room plan pages do with the plan before drawing it: whether it
// may be moved and split over two pages, laying its group keys out in
// rows for a page's box, keeping only some groups, the area of each group
// key and the room totals.
//
// Pure functions on copies the caller owns; any thread.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_layout.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// A group's key: its section id and its source id, compared as exact text.
using GroupKey = std::pair<std::string, std::string>;
GroupKey group_key(const plan::PlanGroup& group);
// The distinct keys in order of first appearance.
std::vector<GroupKey> group_keys(const plan::Plan& plan);

// The job has no placement and no group is placed, drawn or merged (a plan
// with no groups counts).
bool job_allows_plan_split(const job::Job& job, const plan::Plan& plan);

// When the plan may be moved: each group key one unit, the units laid out
// in rows from the plan's least corner to the box's shape, every group of
// a unit moved by the same offset. Otherwise the plan is left alone.
void arrange_plan_in_box(const job::Job& job, plan::Plan& plan, std::int64_t width,
                         std::int64_t height);

// Only the groups whose key is listed, in their order.
plan::Plan keep_groups(const plan::Plan& plan, const std::vector<GroupKey>& keys);

// For each key, the sum over its groups of their box's width × height
// (differences saturating, products and sum in 128 bits).
std::vector<base::i128> piece_area_sums(const plan::Plan& plan, const std::vector<GroupKey>& keys);

// One row per room (room_table_row), then "Total" with the plan's totals.
RoomTotals room_totals(const plan::Plan& plan);

}  // namespace pages
}  // namespace plyfold::report::pdf
