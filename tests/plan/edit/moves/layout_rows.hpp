#pragma once
// The jobs and the table runner the layout and product edit tests share: a
// measured section (three rooms and a flight) and four drawn rooms
// (Kitchen, Hall, Den and a flight named Stairs), solved by the real
// solver. Each row checks the layout after the edit, the undo and redo
// lists, the label, the change count and that undo puts the job back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/products/layout_json.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/job_steps.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit::layout_rows {

using editor_fixtures::After;
using editor_fixtures::after_of;
using job::layout_json::json_of;
using job::layout_json::layout_of;
using job::layout_json::normal_json;
using recompute_fixtures::drawn_box;

inline job::Job layout_job(std::optional<std::string_view> layout) {
  job::Section section = recompute_fixtures::row_section();
  section.flights = std::vector<job::Flight>{recompute_fixtures::hall_flight()};
  job::DrawnRoom stairs = recompute_fixtures::drawn_stairs();
  stairs.id = "S";
  stairs.name = "Stairs";
  job::Job job = recompute_fixtures::job_of(
      {section}, {drawn_box("K", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
                  drawn_box("H", "Hall", "20'0", "-40'0", "28'0", "-48'0"),
                  drawn_box("D", "Den", "40'0", "-40'0", "52'0", "-50'0"), stairs});
  if (layout) job.layout = layout_of(*layout);
  return job;
}

inline std::string label_for(const PlanEditor& editor, std::string_view words,
                             const std::vector<std::string>& rooms) {
  return std::string(words) + " " + room_list_words(editor, rooms);
}

struct Row {
  std::string_view name;
  std::optional<std::string> before;
  std::function<bool(PlanEditor&)> edit;
  std::optional<std::string> after;  // none: no step, the layout as it was
  std::string_view label = "";
};

inline void run_rows(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlanEditor editor = editor_fixtures::open_editor(layout_job(row.before));
    const job::Job before = editor.job;
    // A step undone first, so that a redo entry is there to keep or lose.
    ASSERT_TRUE(plan_numbers_step(editor, "show wall lengths", true));
    ASSERT_TRUE(undo_edit(editor));
    const After start = after_of(editor);
    const bool recorded = row.edit(editor);
    EXPECT_EQ(recorded, row.after.has_value());
    if (!row.after) {
      EXPECT_EQ(editor.job, before);
      EXPECT_EQ(after_of(editor), start);
      continue;
    }
    const std::string want =
        *row.after == "no layout" ? std::string("no layout") : normal_json(*row.after);
    EXPECT_EQ(json_of(editor.job.layout), want);
    EXPECT_EQ(after_of(editor), (After{1, std::string(row.label), 0, start.change_count + 1}));
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, before);
  }
}

}  // namespace plyfold::plan::edit::layout_rows
