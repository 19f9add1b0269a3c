/*
 * Checks the words and order of the plan legend. An entry has a kind and a product number:
 * legend_label words the kind, using a roll's measures for trim and gaps, and
 * legend_labels_from_plan then puts given names in their place. plan_page_legend lists what the
 * page's rooms show, and legend_entry_walk gives the order of the keys. The last tests cover the
 * choice of a carpet product and the space taken by a wall length label.
 */
#include "report/pdf/doc/legend_words.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/fixtures.hpp"
#include "report/pdf/doc/row_labels.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

std::vector<std::string> labels_of(const std::vector<LegendEntry>& entries) {
  std::vector<std::string> out;
  for (const LegendEntry& e : entries) out.push_back(e.label);
  return out;
}

TEST(LegendLabel, KindsTrimAndGaps) {
  EXPECT_EQ(legend_label(0, 0), "Carpet");
  EXPECT_EQ(legend_label(9, 0), "Joists (nail-down or staple-down floor)");
  EXPECT_EQ(legend_label(16, 0), "Fill cut");
  EXPECT_EQ(legend_label(14, 0), "Trim edge");
  EXPECT_EQ(legend_label(15, 0), "Gap");
  CarpetRollSummary roll;
  // 12 feet less 11 feet 10 inches leaves the 2 inches of trim in the label.
  roll.roll_width = 12 * ft;
  roll.usable_width = 11 * ft + 10 * 16;
  EXPECT_EQ(legend_label(14, 0, &roll), "Trim edge (2\")");
  EXPECT_EQ(legend_label(15, 0, &roll), "Gap");
  roll.gap_along_length = 8;
  EXPECT_EQ(legend_label(15, 0, &roll), "1/2\" gap between cuts along the roll");
  // With both gaps set, 8 and 16 sixteenths, the label gives the 1/2 inch along the roll and no
  // direction.
  roll.gap_across_length = 16;
  EXPECT_EQ(legend_label(15, 0, &roll), "1/2\" cut gap");
  roll.gap_along_length = 0;
  EXPECT_EQ(legend_label(15, 0, &roll), "1\" gap between pieces side by side");
  EXPECT_EQ(legend_label(5, 0, &roll), "Window");
}

TEST(LegendLabel, TextsThenTheGivenLabels) {
  std::vector<LegendEntry> entries = legend_texts({{0, 0}, {1, 2}, {1, 3}, {4, 0}});
  EXPECT_EQ(labels_of(entries), (std::vector<std::string>{"Carpet", "Carpet", "Carpet", "Wall"}));
  // Kind 1 is matched by its number too, so Berber and Saxony land correctly whatever their order.
  // Kind 4 takes the given label although the numbers 0 and 9 differ.
  legend_labels_from_plan(entries, {{1, 3, "Berber"}, {4, 9, "Walls"}, {1, 2, "Saxony"}});
  EXPECT_EQ(labels_of(entries), (std::vector<std::string>{"Carpet", "Saxony", "Berber", "Walls"}));
}

struct Page {
  plan::Plan plan;
  std::vector<LegendEntry> given = {{1, 1, "Berber"}, {1, 2, "Saxony"}};
};

TEST(PlanPageLegend, HardSurfaceOnly) {
  Page p;
  const plan::PlanRoom a = fixtures::rect_room("a", "Hall", 0, 0, 10, 10);
  p.plan = fixtures::plan_of({a});
  p.plan.hard_surface = {fixtures::hard_entry(a, 0)};
  // The given carpets do not appear because no room carries their numbers, and the only room is a
  // hard surface.
  EXPECT_EQ(labels_of(plan_page_legend(p.plan.groups, p.given, p.plan)),
            (std::vector<std::string>{"Hard surface (planks shown)", "Wall"}));
}

TEST(PlanPageLegend, NoRoomsOnlyJoists) {
  Page p;
  const plan::PlanRoom a = fixtures::rect_room("a", "Hall", 0, 0, 10, 10);
  p.plan = fixtures::plan_of({a});
  EXPECT_TRUE(plan_page_legend({}, p.given, p.plan).empty());
  p.plan.hard_surface = {fixtures::hard_entry(a, 0)};
  // Joists are read from the plan's hard surface entries, so they show even when the page has no
  // groups.
  p.plan.hard_surface[0].joists = job::Joists::y;
  EXPECT_EQ(labels_of(plan_page_legend({}, p.given, p.plan)),
            (std::vector<std::string>{"Joists (nail-down or staple-down floor)"}));
}

TEST(PlanPageLegend, CarpetProductsThenTheKindsThatOccur) {
  Page p;
  plan::PlanRoom plain = fixtures::rect_room("a", "Hall", 0, 0, 10, 10);
  plain.windows.resize(1);
  plan::PlanRoom one = fixtures::rect_room("b", "Den", 0, 0, 10, 10);
  one.doors.push_back(fixtures::doorway_to("a", 32));
  plan::PlanRoom two = fixtures::rect_room("c", "Bed", 0, 0, 10, 10);
  two.furniture.resize(1);
  plan::PlanRoom off = fixtures::rect_room("d", "Porch", 0, 0, 10, 10);
  off.doors.push_back(plan::PlanDoor{});
  off.doors.back().exterior = job::Threshold{};
  p.plan = fixtures::plan_of({plain, one, two, off});
  // The unnumbered hall gives Carpet, rooms b and c give the two names, and d, listed in
  // carpet_off, gives No carpet. The given number 7 belongs to no room and is left out.
  p.plan.numbered = {{"b", 1}, {"c", 2}};
  p.plan.carpet_off = {"d"};
  p.given.push_back({1, 7, "Nobody's"});
  EXPECT_EQ(labels_of(plan_page_legend(p.plan.groups, p.given, p.plan)),
            (std::vector<std::string>{"Carpet", "Berber", "Saxony", "No carpet", "Wall", "Window",
                                      "Doorwall (a doorway)", "Exterior door: threshold noted",
                                      "Furniture"}));
  // A carpet number no given entry names shows as hard surface.
  p.plan.numbered.push_back({"a", 5});
  const auto labels = labels_of(plan_page_legend(p.plan.groups, p.given, p.plan));
  EXPECT_NE(std::ranges::find(labels, "Hard surface (planks shown)"), labels.end());
}

TEST(LegendEntryWalk, CarpetThenProductKeysThenTheEnd) {
  Page p;
  plan::PlanRoom plain = fixtures::rect_room("a", "Hall", 0, 0, 10, 10);
  p.plan = fixtures::plan_of({plain});
  // The window key {5, 0} is dropped, as the room is given no window. Product keys follow kind 0
  // ahead of the wall, and kind 255 closes the walk.
  const auto walk =
      legend_entry_walk({{0, 0}, {5, 0}, {4, 0}}, {{1, 1}, {1, 2}}, p.plan.groups, p.given, p.plan);
  ASSERT_EQ(walk.size(), 5u);
  EXPECT_EQ(walk[0].kind, 0);
  EXPECT_EQ(walk[1], (LegendKey{1, 1}));
  EXPECT_EQ(walk[2], (LegendKey{1, 2}));
  EXPECT_EQ(walk[3].kind, 4);
  EXPECT_EQ(walk[4].kind, 255);
}

TEST(FirstCarpetProduct, NumberDefaultAndHardSurface) {
  const std::vector<job::Product> products = {fixtures::carpet("A"), fixtures::hard("B"),
                                              fixtures::carpet("C")};
  const plan::PlanRoom hard = fixtures::rect_room("h", "Hall", 0, 0, 10, 10);
  const plan::PlanRoom numbered = fixtures::rect_room("n", "Den", 0, 0, 10, 10);
  const plan::PlanRoom plain = fixtures::rect_room("p", "Bed", 0, 0, 10, 10);
  plan::Plan plan = fixtures::plan_of({hard, numbered, plain});
  plan.hard_surface = {fixtures::hard_entry(hard, 1)};
  plan.numbered = {{"n", 2}};
  // Numbers are indexes into products. The hard surface room is passed over and Den's number 2 is
  // a carpet, so 2 is returned before the default is needed for Bed.
  EXPECT_EQ(first_carpet_product(plan.groups, plan, products, 0), 2u);
  plan.numbered = {{"n", 1}};  // a boxed product: passed over
  EXPECT_EQ(first_carpet_product(plan.groups, plan, products, 0), 0u);
  EXPECT_EQ(first_carpet_product(plan.groups, plan, products, std::nullopt), std::nullopt);
  // The first group holds only the hard surface room, so the default of 0 is not used.
  EXPECT_EQ(first_carpet_product({plan.groups[0]}, plan, products, 0), std::nullopt);
}

TEST(LabelItemExtent, WallLengthLabelsOnly) {
  plan::draw::LabelItem label;
  label.subject.code = plan::draw::subject_wall_length;
  label.text = "12'";
  label.centre = {100, 100};
  label.half_width = 10;
  label.half_height = 5;
  const geom::PlanBox covered[] = {{80, 100, 90, 130}};
  // The covered box grown by 2 spans x 78 to 92 and y 98 to 132; the label spans x 90 to 110 and y
  // 95 to 105. The result encloses both, and 7 is passed through. With no covered box there is no
  // extent.
  EXPECT_EQ(label_item_extent(label, covered, 2, 7), (LabelExtent{78, 95, 7, 110, 132}));
  EXPECT_EQ(label_item_extent(label, {}, 2, 7), std::nullopt);
  label.subject.code = plan::draw::subject_room_name;
  EXPECT_EQ(label_item_extent(label, covered, 2, 7), std::nullopt);
  EXPECT_EQ(label_item_extent(plan::draw::GridItem{}, covered, 2, 7), std::nullopt);
}

}  // namespace
}  // namespace plyfold::report::pdf
