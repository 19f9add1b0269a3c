// The rooms on each product and the kind switch over a job of two drawn
// rooms, solved by the real solver.
#include "app/library/product_rooms.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "app/library/kind_switch.hpp"
#include "job/products/layout_json.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using job::layout_json::json_of;
using job::layout_json::layout_of;
using job::layout_json::normal_json;
using plan::editor_fixtures::After;
using plan::editor_fixtures::after_of;

// With nullopt the job keeps no layout at all, which the table below tests apart from a layout
// without marks.
plan::PlanEditor two_rooms(std::optional<std::string_view> layout) {
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  if (layout) job.layout = layout_of(*layout);
  return plan::editor_fixtures::open_editor(std::move(job));
}

TEST(ProductRooms, ShortFormMarksAndCountsTable) {
  struct Row {
    std::string_view name;
    std::optional<std::string_view> layout;
    bool any, all;
    std::vector<plan::RoomsAndFlights> counts;
  };
  // Each count is a pair of rooms and flights, one pair per product. In the short form a mark on
  // D1 alone leaves the carpet at 2 rooms; turning D2's carpet off as well makes it 1, and marking
  // both makes it 0. With a product list, the mark on D1 alone already takes 2 down to 1.
  const Row rows[] = {
      {"no layout", std::nullopt, false, false, {{2, 0}}},
      {"no room marked", R"j({"roll": "12'0"})j", false, false, {{2, 0}}},
      {"one room marked: the main carpet still counts both",
       R"j({"rooms": [{"room": "D1", "no_product": true}]})j",
       true,
       false,
       {{2, 0}}},
      {"one marked, the other's carpet off",
       R"j({"rooms": [{"room": "D1", "no_product": true}, {"room": "D2", "carpet": false}]})j",
       true,
       false,
       {{1, 0}}},
      {"both rooms marked",
       R"j({"rooms": [{"room": "D1", "no_product": true}, {"room": "D2", "no_product": true}]})j",
       true,
       true,
       {{0, 0}}},
      {"marks beside a product list are not the short form's",
       R"j({"rooms": [{"room": "D1", "no_product": true}], "products": [{}]})j",
       false,
       false,
       {{1, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const plan::PlanEditor editor = two_rooms(row.layout);
    // The flag asks the question: false for whether some room is marked, true for whether all are.
    EXPECT_EQ(short_form_rooms_without_product(editor, false), row.any);
    EXPECT_EQ(short_form_rooms_without_product(editor, true), row.all);
    EXPECT_EQ(product_room_counts(editor), row.counts);
  }
}

TEST(ProductRooms, AnEmptyPlanHasNoRoomsWithoutProduct) {
  job::Job job = plan::recompute_fixtures::job_of({});
  job.layout = layout_of(R"j({"rooms": [{"room": "D1", "no_product": true}]})j");
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor(std::move(job));
  // The mark names D1, but the plan has no rooms. The "all" question must also be false here,
  // though it would hold trivially over an empty set.
  EXPECT_FALSE(short_form_rooms_without_product(editor, false));
  EXPECT_FALSE(short_form_rooms_without_product(editor, true));
}

TEST(KindSwitch, OneStepThatUndoReversesAndRedoRepeats) {
  plan::PlanEditor editor = two_rooms(R"j({"roll": "12'0"})j");
  const job::Job before = editor.job;
  const After start = after_of(editor);
  EXPECT_TRUE(set_product_kind(editor, 0, true));
  // The short form has no list to hold a kind, so the switch makes one: its first product takes
  // the 12'0 roll and becomes boxed, while the top-level roll stays. Undo must take the list away
  // again.
  const std::string switched =
      normal_json(R"j({"roll": "12'0", "products": [{"roll": "12'0", "kind": "boxed"}]})j");
  EXPECT_EQ(json_of(editor.job.layout), switched);
  EXPECT_EQ(after_of(editor), (After{1, "sold by the carton", 0, start.change_count + 1}));
  ASSERT_TRUE(plan::undo_edit(editor));
  EXPECT_EQ(editor.job, before);
  ASSERT_TRUE(plan::redo_edit(editor));
  EXPECT_EQ(json_of(editor.job.layout), switched);
}

TEST(KindSwitch, BackToCarpetUnsetsTheKind) {
  plan::PlanEditor editor =
      two_rooms(R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j");
  EXPECT_TRUE(set_product_kind(editor, 1, false));
  // Carpet is the absence of a kind, so Oak loses the key instead of getting another value.
  EXPECT_EQ(json_of(editor.job.layout),
            normal_json(R"j({"products": [{"name": "Wool"}, {"name": "Oak"}]})j"));
  EXPECT_EQ(after_of(editor).last_label, "sold by the roll");
  // A carpet asked to be a carpet again is left as it is.
  EXPECT_FALSE(set_product_kind(editor, 1, false));
  EXPECT_EQ(after_of(editor).undo_steps, 1u);
}

TEST(KindSwitch, AnIndexPastTheListChangesNothing) {
  plan::PlanEditor editor =
      two_rooms(R"j({"products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j");
  // Switching and undoing leaves one step to redo. A refused call that still recorded an edit
  // would show up in the compared history, not just in the job.
  ASSERT_TRUE(set_product_kind(editor, 1, false));
  ASSERT_TRUE(plan::undo_edit(editor));
  const job::Job before = editor.job;
  const After start = after_of(editor);
  // The list has two products, so 2 is the first index past its end.
  EXPECT_FALSE(set_product_kind(editor, 2, true));
  EXPECT_FALSE(set_product_kind(editor, 7, false));
  EXPECT_EQ(editor.job, before);
  EXPECT_EQ(after_of(editor), start);
  EXPECT_EQ(start.redo_steps, 1u);
}

}  // namespace
}  // namespace plyfold::app::library
