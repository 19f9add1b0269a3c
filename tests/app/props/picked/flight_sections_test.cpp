// A picked flight of stairs in Properties: the stairs section's numbers,
// a drawn flight's typed rows, cut, size and style, and its fold; headless
// with the real fonts.
#include "app/props/picked/flight_sections.hpp"

#include <gtest/gtest.h>

#include "app/props/inch_length.hpp"
#include "panel_harness.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using test_lengths::inch;
using ui::AccessRole;

// A flight of 13 steps, 3'0 wide, each taking 21 inches of carpet, so the run is 273 inches plus
// the top riser when there is one. The foot area counts only 12 inches a step: 36 by 156 inches is
// 5616 square inches, the 39.00 SF expected further down.
solve::SolvedFlight measured(units::Length top_riser) {
  solve::SolvedFlight flight;
  flight.id = "ST1";
  flight.width = 36 * inch;
  flight.steps = 13;
  flight.step = 21 * inch;
  flight.run = 13 * 21 * inch + top_riser;
  flight.foot_area = flight.width * 13 * 12 * inch;
  flight.add_riser = top_riser > 0;
  return flight;
}

job::ResolvedSettings cut_every(units::Length step) {
  job::ResolvedSettings settings;
  settings.cut_step = step;
  return settings;
}

TEST(StairsCutText, TheRunRoundedUpToTheCutStep) {
  // 273 inches is 91 times 3 already, so the cut stays at 22'9. With the 8-inch riser the run is
  // 281, and rounding up gives 282, or 23'6.
  EXPECT_EQ(stairs_cut_text(measured(0), cut_every(3 * inch)), "3'0 x 22'9");
  EXPECT_EQ(stairs_cut_text(measured(8 * inch), cut_every(3 * inch)), "3'0 x 23'6");
  solve::SolvedFlight endless = measured(0);
  // The next multiple of 3 inches above this run is past the largest length, so the cut holds at
  // that largest value and doesn't wrap to a negative one.
  endless.run = std::numeric_limits<units::Length>::max() - 1;
  EXPECT_EQ(stairs_cut_text(endless, cut_every(3 * inch)),
            "3'0 x " + units::length_text_whole_inches(std::numeric_limits<units::Length>::max()));
}

TEST(FlightPlanSize, WidthByStepsOfTread) {
  EXPECT_EQ(flight_plan_size_text(36 * inch, 13, 10 * inch), "3'0 x 10'10");
  // Steps times tread also holds at the largest length when the product is too big. The first case
  // is plain: 13 treads of 10 inches are 130 inches, or 10'10.
  EXPECT_EQ(flight_plan_size_text(36 * inch, 4'000'000'000u,
                                  std::numeric_limits<units::Length>::max() / 2),
            "3'0 x " + units::length_text_whole_inches(std::numeric_limits<units::Length>::max()));
}

TEST(FlightOnHardSurface, OnlyABoxedProduct) {
  job::Job job;
  EXPECT_FALSE(flight_on_hard_surface(job, "ST1")) << "no layout";
  job.layout = job::Layout{};
  job.layout->products = {plan::recompute_fixtures::product("Oak", job::ProductKind::boxed),
                          plan::recompute_fixtures::product("Plush", job::ProductKind::roll)};
  // The flight has its own entry in the layout's rooms, under its id, and that entry names the
  // product. The product's kind then decides: boxed counts as hard surface, a roll does not.
  job::RoomLayout entry = plan::recompute_fixtures::room_layout("ST1");
  entry.product = "Oak";
  job.layout->rooms = {entry};
  EXPECT_TRUE(flight_on_hard_surface(job, "ST1"));
  job.layout->rooms[0].product = "Plush";
  EXPECT_FALSE(flight_on_hard_surface(job, "ST1"));
}

TEST(StairsProperties, WithoutAJobTheNoteFollowsStairsSF) {
  ui::test::UiHarness ui;
  ui.frame([&](ui::FrameContext& ctx) {
    stairs_properties(ctx, ui.look, ui.theme(), ui.colors(), ui::id("side"), measured(0),
                      cut_every(3 * inch), nullptr);
  });
  std::vector<std::string> labels;
  for (const ui::AccessNode& n : ui.ctx.log) labels.push_back(n.label);
  // Compares the whole log, so an added, lost or moved row fails here, not just a changed text.
  EXPECT_EQ(labels,
            (std::vector<std::string>{
                "ST1", "Stairs", "Width: 3'0", "Steps: 13", "Each step: 1'9", "Cut: 3'0 x 22'9",
                "Stairs SF: 39.00 SF",
                "Measured flight: drawn on the plan from its numbers; drag it to place it."}));
}

class Flight : public props::test::PanelHarness {
 protected:
  void SetUp() override {
    // The job gets a drawn flight, S9, beside its measured one, ST1, so each test can pick either
    // kind. It is added before open(), which starts the editor from this job.
    job::Job job = plan::editor_fixtures::open_job();
    job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
    open(job);
  }
};

TEST_F(Flight, ADrawnFlightsRowsCutAndSize) {
  pick({"S9"});
  frame();
  EXPECT_TRUE(shows("Back stairs"));
  EXPECT_NE(node(AccessRole::heading, "Stairs"), nullptr);
  for (const char* row :
       {"Steps: 12", "Width: 3'0", "Tread: 10\"", "Riser: 7\"", "Name: Back stairs"})
    EXPECT_NE(node(AccessRole::button, row), nullptr) << row;
  EXPECT_NE(node(AccessRole::heading, "Cut"), nullptr);
  EXPECT_TRUE(shows("On the plan: 3'0 x 10'0"));
  const auto help = hover_help(AccessRole::label, "On the plan: 3'0 x 10'0");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->starts_with("12 treads of 10\"")) << *help;

  ASSERT_TRUE(click(AccessRole::button, "Steps: 12"));
  ASSERT_TRUE(js.stairs_typing);
  // Clicking a row only starts typing, tied to the flight's id.
  EXPECT_EQ(js.stairs_typing->what, 1);
  EXPECT_EQ(js.stairs_typing->stairs_id, "S9");

  // Left without a product by the layout: its size, not its cut.
  job::Job job = js.editor->job;
  job.layout = job::Layout{};
  job.layout->products = {plan::recompute_fixtures::product("Plush", job::ProductKind::roll)};
  // The one product is not a default and no entry gives it to S9, so the flight has none and there
  // is no cut to work out.
  job.layout->no_default = true;
  open(job);
  pick({"S9"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Size"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "Cut"), nullptr);
  EXPECT_FALSE(shows("Cut SF: " + std::string()));
}

TEST_F(Flight, TheStyleIsSetOnceAndALockedFlightIsReadOnly) {
  pick({"S9"});
  ASSERT_TRUE(click(AccessRole::segment, "Stair style: Hollywood"));
  // Choosing the style already in force must not leave an undo step that undoes nothing.
  EXPECT_TRUE(js.editor->undo_steps.empty()) << "the style it has already";
  ASSERT_TRUE(click(AccessRole::segment, "Stair style: Waterfall"));
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "style of Back stairs");

  // The copy is taken after the change to Waterfall, so Hollywood would be a real change below.
  // Its leaving no undo step is therefore due to the lock.
  job::Job job = js.editor->job;
  job.locked = std::vector<std::string>{"S9"};
  open(job);
  pick({"S9"});
  frame();
  EXPECT_EQ(node(AccessRole::button, "Steps: 12"), nullptr);
  // The row keeps its text but is no longer a button, so a locked flight can be read and not typed
  // into.
  EXPECT_TRUE(shows("Steps: 12"));
  EXPECT_EQ(hover_help(AccessRole::segment, "Stair style: Hollywood"),
            "Locked: press L to unlock it.");
  ASSERT_TRUE(click(AccessRole::segment, "Stair style: Hollywood"));
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST_F(Flight, AMeasuredFlightShowsItsStairsSection) {
  pick({"ST1"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Stairs"), nullptr);
  EXPECT_TRUE(shows("Steps: 13"));
  EXPECT_TRUE(shows("Measured flight: drawn on the plan from its numbers; drag it to place it."));
  EXPECT_NE(node(AccessRole::heading, "More about this flight"), nullptr);
}

// The Cuts view and the needs-a-look list pick a measured flight by its
// name alone, no room picked: Properties shows that flight.
TEST_F(Flight, AFlightPickedByItsCutShowsItsStairsSection) {
  job::Job job = js.editor->job;
  bool found = false;
  for (job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (job::Flight& flight : *section.flights) {
      if (flight.id != "ST1") continue;
      // 1'9 is 21 inches, the same step measured() uses, so 13 steps give the same 22'9 cut as in
      // the tests above.
      flight.step = "1'9";
      found = true;
    }
  }
  // Stops here if the fixture has no ST1, before the missing rows could be taken for a fault of
  // the panel.
  ASSERT_TRUE(found);
  open(job);
  // With no room picked, the name in picked_flight is all the panel has to find the flight by.
  pick({});
  js.picked_flight = "ST1";
  frame();
  for (const char* label :
       {"ST1", "Width: 3'0", "Steps: 13", "Each step: 1'9", "Cut: 3'0 x 22'9",
        "Stairs SF: 39.00 SF",
        "Measured flight: drawn on the plan from its numbers; drag it to place it."}) {
    EXPECT_TRUE(shows(label)) << label;
  }
  EXPECT_NE(node(AccessRole::heading, "Stairs"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
