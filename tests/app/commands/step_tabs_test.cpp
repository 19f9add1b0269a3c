/*
 * Pins the exact text that step_tab_hint and plan_badge_hint build from a job's progress. The
 * first looks up a tab by index and adds lines for the state of that step, while the second words
 * the count beside Plan. Whole strings are compared, so a change to a line break, plural or date
 * order fails here.
 */
#include "app/commands/step_tabs.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::commands {
namespace {

// Sets just the four fields the Plan hint is tested on; quoted and handed_off keep their defaults.
store::JobProgress progress(bool rooms, std::uint64_t problems, std::uint64_t things,
                            bool laid_out) {
  store::JobProgress p;
  p.drawn = rooms;
  p.numbers_off = problems;
  p.open_items = things;
  p.layout_started = laid_out;
  return p;
}

TEST(StepTabHint, Plan) {
  struct Case {
    std::string_view name;
    store::JobProgress progress;
    std::string want;
  };
  // A nonzero count puts the badge sentence where the Check line would be. With 1 problem and 3
  // things the badge says 1, since problems win.
  const Case cases[] = {
      {"rooms, two things, no layout", progress(true, 0, 2, false),
       "See the rooms and their numbers (Ctrl+1)\n"
       "The 2 beside Plan: 2 things need a look. Needs a look, at the plan's right, lists them.\n"
       "Rooms: done.\n"
       "Lay out: to do."},
      {"problems win over things", progress(true, 1, 3, false),
       "See the rooms and their numbers (Ctrl+1)\n"
       "The 1 beside Plan: 1 problem stops the plan. Needs a look, at the plan's right, lists "
       "it.\n"
       "Rooms: done.\n"
       "Lay out: to do."},
      {"no counts, no rooms", progress(false, 0, 0, false),
       "See the rooms and their numbers (Ctrl+1)\n"
       "Rooms: no rooms yet.\n"
       "Check: to do.\n"
       "Lay out: to do."},
      {"no counts, rooms laid out", progress(true, 0, 0, true),
       "See the rooms and their numbers (Ctrl+1)\n"
       "Rooms: done.\n"
       "Check: done.\n"
       "Lay out: done."},
      {"a layout without rooms is still to do", progress(false, 0, 0, true),
       "See the rooms and their numbers (Ctrl+1)\n"
       "Rooms: no rooms yet.\n"
       "Check: to do.\n"
       "Lay out: to do."},
  };
  for (const Case& c : cases) {
    // Names the failing case, as all five share one EXPECT_EQ.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(step_tab_hint(0, c.progress), c.want);
  }
}

TEST(StepTabHint, QuoteAndWorkOrder) {
  store::JobProgress none;
  // Counts speak only on the Plan tab.
  none.open_items = 4;
  EXPECT_EQ(step_tab_hint(1, none),
            "See the numbers to type into your quote (Ctrl+2)\nNot marked quoted yet.");
  EXPECT_EQ(step_tab_hint(2, none),
            "See the pages as they print, then print them (Ctrl+3)\nNot handed off yet.");

  store::JobProgress marked;
  marked.quoted = "2026-10-02 09:15";
  // Text that isn't a date is shown as it stands, whereas the stamp above comes out month first.
  marked.handed_off = "next week";
  EXPECT_EQ(step_tab_hint(1, marked),
            "See the numbers to type into your quote (Ctrl+2)\nMarked quoted 10-02-2026 09:15.");
  EXPECT_EQ(step_tab_hint(2, marked),
            "See the pages as they print, then print them (Ctrl+3)\nHanded off next week.");
  // An index past the three tabs gives an empty hint.
  EXPECT_EQ(step_tab_hint(3, marked), "");
}

TEST(PlanBadgeHint, Words) {
  EXPECT_EQ(
      plan_badge_hint(1, false),
      "The 1 beside Plan: 1 thing needs a look. Needs a look, at the plan's right, lists it.");
  // The flag picks the problem wording, and the count picks singular or plural.
  EXPECT_EQ(plan_badge_hint(12, true),
            "The 12 beside Plan: 12 problems stop the plan. Needs a look, at the plan's right, "
            "lists them.");
}

}  // namespace
}  // namespace plyfold::app::commands
