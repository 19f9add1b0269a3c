/*
 * Checks the order lines built for boxed floor products: their names, the source of their waste,
 * their cartons, their wording and the herringbone edge sums. A job and a hand-built plan meet
 * through hard_surface entries, which tie a room or a flight to a product by its index in the job;
 * hard_order_lines joins the two, and the wording functions read the lines it returns. Lengths are
 * in sixteenths of an inch, so a foot is 192, and waste is in tenths of a percent, so 50 reads as
 * 5%. The last test takes its plan from the solver and recompute_plan instead of from the
 * fixtures.
 */
#include "report/hard_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "plan/rebuild/recompute.hpp"
#include "report/fixtures.hpp"
#include "report/order_words.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::report {
namespace {

using namespace fixtures;

TEST(HardOrderLines, OneLinePerBoxedProductNamedInTurn) {
  // The carpet takes index 0 and gets no line, so three lines come from four products and the last
  // still points at product 3, not at its own position 2. The plan is empty: a product needs no
  // room to be listed.
  const job::Job job = job_with({carpet(), hard(), hard("  Maple  "), hard()});
  const std::vector<HardOrderLine> lines = hard_order_lines(job, plan::Plan{}, std::nullopt);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].name, "Hard surface");
  EXPECT_EQ(lines[1].name, "Maple");
  // The number counts the unnamed products, not the lines: Maple stands between the two and uses
  // up no number. Spaces around a typed name are trimmed.
  EXPECT_EQ(lines[2].name, "Hard surface 2");
  EXPECT_EQ(lines[2].product_index, 3u);
  EXPECT_TRUE(hard_order_lines(job::Job{}, plan::Plan{}, std::nullopt).empty());
}

// One 10' x 10' room laid with the job's only product.
HardOrderLine line_for(job::Product product, std::optional<std::uint16_t> shop = std::nullopt) {
  // The product is the job's only one, so the entry below must carry index 0. at(0) throws when
  // the product yields no line, which fails the calling test instead of reading past the end, and
  // the line is returned as a copy that outlives the local plan.
  const job::Job job = job_with({std::move(product)});
  plan::Plan plan = plan_of({rect_room("k", "Kitchen", 0, 0, 10 * ft, 10 * ft)});
  plan.hard_surface.push_back(hard_entry(plan.groups[0].rooms[0], 0));
  return hard_order_lines(job, plan, shop).at(0);
}

// Width and length are judged apart: source records whether the width is over 7 1/2", plank_long
// whether the length is over 48". Neither gives 5%, one gives 7%, both give 10%. The limits
// themselves do not count as over, so 5 x 48 stays at 5%, while 7 1/2 x 48 1/16 is long but not
// wide and gets 7%.
TEST(HardOrderLines, WasteSourceOfStraightPlanks) {
  struct Case {
    std::string width, length;
    std::uint8_t source;
    bool plank_long;
    std::uint32_t waste;
    std::string_view words;
  };
  const Case cases[] = {
      {"5", "48", 0, false, 50, "5% waste"},
      {"5", "60", 0, true, 70, "7% waste (plank over 7.5\" or 48\")"},
      {"8", "36", 1, false, 70, "7% waste (plank over 7.5\" or 48\")"},
      {"9", "60", 1, true, 100, "10% waste (plank over 7.5\" and 48\")"},
      {"7 1/2", "48 1/16", 0, true, 70, "7% waste (plank over 7.5\" or 48\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width + " x " + c.length);
    const HardOrderLine line = line_for(planks(c.width, c.length));
    EXPECT_EQ(line.waste_source, c.source);
    EXPECT_EQ(line.plank_long, c.plank_long);
    ASSERT_EQ(line.waste_groups.size(), 1u);
    EXPECT_EQ(line.waste_groups[0].waste, c.waste);
    EXPECT_EQ(waste_wording(line), c.words);
  }
}

TEST(HardOrderLines, WasteSourceOfTheOtherProducts) {
  // A waste typed on the product wins over the way the floor is laid, diagonal and herringbone
  // included, and over the plank size, which alone would give 5% here.
  for (const job::Laid laid : {job::Laid::straight, job::Laid::diagonal, job::Laid::herringbone}) {
    job::Product p = planks("5", "48");
    p.laid = laid;
    p.waste = "12";
    const HardOrderLine line = line_for(p);
    EXPECT_EQ(line.waste_source, waste_from_product);
    EXPECT_EQ(waste_wording(line), "12% waste (yours)");
  }
  // Typed text that is not a number leaves the waste unset. It does not fall back to the 5% that
  // the same plank gets with no waste typed.
  job::Product unread = planks("5", "48");
  unread.waste = "lots";
  EXPECT_EQ(waste_wording(line_for(unread)), "Waste not set");

  job::Product diagonal = hard("Tile");
  diagonal.laid = job::Laid::diagonal;
  EXPECT_EQ(line_for(diagonal).waste_source, waste_from_diagonal);
  EXPECT_EQ(waste_wording(line_for(diagonal)), "15% waste (diagonal)");

  job::Product bare = hard("Vinyl");
  bare.box_sf = "20";
  // With no waste from any source the line shows the bare floor area. Cartons stay unset although
  // the box size is known, since a count without waste would order too little.
  const HardOrderLine none = line_for(bare);
  EXPECT_EQ(none.waste_source, waste_from_nothing);
  EXPECT_EQ(none.cartons, std::nullopt);
  EXPECT_EQ(hard_surface_lines(none), "100.00 of floor.");

  // The shop's figure fills the gap: 80 is 8%, so 100.00 becomes 108.00, which is 5.4 boxes of 20
  // and rounds up to 6 cartons, or 120.00.
  const HardOrderLine shop = line_for(bare, 80);
  EXPECT_EQ(shop.waste_source, waste_from_shop);
  EXPECT_EQ(hard_surface_lines(shop),
            "100.00 + 8% waste (the shop's) = 108.00. 6 cartons of 20 SF = 120.00.");
}

// The same job is read twice, before and after a flight joins the plan, so a difference between
// the two lines can come only from the stairs. The 13 steps are listed under flights, while area
// and cartons must not move.
TEST(HardOrderLines, StairsAreListedButNotOrdered) {
  job::Job job = job_with({planks("5", "48")});
  job.layout->products[0].box_sf = "20";
  plan::Plan plan = plan_of({rect_room("k", "Kitchen", 0, 0, 10 * ft, 10 * ft)});
  plan.hard_surface.push_back(hard_entry(plan.groups[0].rooms[0], 0));
  const HardOrderLine without = hard_order_lines(job, plan, std::nullopt).at(0);
  plan.hard_surface.push_back(flight_entry("Front stairs", 13, 0));
  const HardOrderLine with = hard_order_lines(job, plan, std::nullopt).at(0);
  EXPECT_EQ(with.flights,
            (std::vector<std::pair<std::string, std::uint32_t>>{{"Front stairs", 13}}));
  EXPECT_EQ(with.floor_area, without.floor_area);
  EXPECT_EQ(with.cartons, without.cartons);
  // Room areas are in hundredths of a square foot, so 10000 is 100.00. The flight does not show up
  // among the rooms.
  EXPECT_EQ(with.rooms, (std::vector<std::pair<std::string, std::int64_t>>{{"Kitchen", 10000}}));
  EXPECT_TRUE(with.room_lines.empty());  // no install method on either entry
}

TEST(HardRoomLine, ReadsLikeTheOrderPage) {
  const job::Job job = job_with({hard("Oak")});
  const plan::PlanRoom room = rect_room("k", "Kitchen", 0, 0, 10 * ft, 10 * ft);
  plan::HardSurfaceEntry entry = hard_entry(room, 0, 1);
  // This differs on purpose from the 100.00 of the drawn room: the line must print the area held
  // by the entry, 123.45, and not work it out from the room again.
  entry.area_hundredths = 12345;
  const std::vector<HardRoomRecord> records{{"k", "Kitchen", room.area}};
  const std::vector<WasteGroup> groups{{.rooms = {"Kitchen"}, .waste = 100, .area = room.area}};
  // The result is a pair of room name and text. The waste is found through the group that lists
  // the Kitchen: 100 there reads as 10%.
  const auto line = hard_room_line("Oak", groups, records, job, entry);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->first, "Kitchen");
  EXPECT_EQ(line->second,
            "Oak, Nail-down - 123.45 + 10% - joists NOT MEASURED, planks across the joists");

  entry.joists = job::Joists::x;
  entry.planks_along = true;
  // Without a waste group the line says so instead of leaving the waste out. With the joists
  // known, both directions are given relative to the plan, and planks that run along the joists
  // add a closing remark.
  EXPECT_EQ(
      hard_room_line("Oak", {}, records, job, entry)->second,
      "Oak, Nail-down - 123.45, waste NOT SET - joists across the plan, planks across the plan"
      " - Planks along the joists");
  // The value 255 names no install method, and an entry without one gets no line at all. This is
  // why the stairs test above expects room_lines to be empty.
  entry.install = 255;
  EXPECT_EQ(hard_room_line("Oak", groups, records, job, entry), std::nullopt);
}

// Open decision: every room with an install method gets the joists words,
// floating and glue-down included, until the shop rules otherwise.
TEST(HardRoomLine, OpenDecisionJoistsWordsForEveryInstallMethod) {
  const job::Job job = job_with({hard("Oak")});
  const plan::PlanRoom room = rect_room("k", "Kitchen", 0, 0, 10 * ft, 10 * ft);
  // The numbers are the install values with their words; 1, nail-down, is covered by the test
  // above. The records are empty here, and the text is still complete.
  const std::pair<std::uint8_t, std::string_view> cases[] = {
      {0, "Oak, Floating - 100.00, waste NOT SET - joists NOT MEASURED, planks across the joists"},
      {2,
       "Oak, Staple-down - 100.00, waste NOT SET - joists NOT MEASURED, planks across the joists"},
      {3, "Oak, Glue-down - 100.00, waste NOT SET - joists NOT MEASURED, planks across the joists"},
  };
  for (const auto& [install, want] : cases) {
    EXPECT_EQ(hard_room_line("Oak", {}, {}, job, hard_entry(room, 0, install))->second, want);
  }
}

// Herringbone: rooms 10' square unless said otherwise.
plan::Plan herringbone_plan(std::vector<plan::PlanRoom> rooms, std::size_t product = 0) {
  plan::Plan plan = plan_of(std::move(rooms));
  // plan_of puts each room in a group of its own, so taking the first room of each group covers
  // them all.
  for (const plan::PlanGroup& g : plan.groups)
    plan.hard_surface.push_back(hard_entry(g.rooms[0], product));
  return plan;
}

job::Job herringbone_job() {
  job::Product p = hard("Oak");
  p.laid = job::Laid::herringbone;
  return job_with({p});
}

// The rooms stand 10' apart, so no walls touch and the doors alone join Den and Hall. Each room
// has 40' of edge and loses the 3' doorway, which leaves 74' for the pair. Bath has no door and
// forms its own set.
TEST(Herringbone, DoorwaySetsAndTheirWording) {
  plan::PlanRoom a = rect_room("a", "Den", 0, 0, 10 * ft, 10 * ft);
  plan::PlanRoom b = rect_room("b", "Hall", 20 * ft, 0, 10 * ft, 10 * ft);
  plan::PlanRoom c = rect_room("c", "Bath", 40 * ft, 0, 10 * ft, 10 * ft);
  a.doors.push_back(doorway_to("b", 3 * ft));
  b.doors.push_back(doorway_to("a", 3 * ft));
  const plan::Plan two = herringbone_plan({a, b});
  const std::vector<std::string> ids{"a", "b"};
  EXPECT_EQ(herringbone_edge_length(two, ids), 2 * 40 * ft - 2 * 3 * ft);

  // A doorway recorded on one side only is still taken off twice.
  plan::PlanRoom b_alone = b;
  b_alone.doors.clear();
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, b_alone}), ids), 2 * 40 * ft - 2 * 3 * ft);

  const plan::Plan three = herringbone_plan({a, b, c});
  const std::vector<std::string> all{"a", "b", "c"};
  EXPECT_EQ(connected_room_sets(three, all), (std::vector<std::vector<std::size_t>>{{0, 1}, {2}}));
  // Waste is worked out for each connected set, not for the product as a whole, so one line can
  // carry several percentages and the wording names the rooms of each.
  const HardOrderLine line = hard_order_lines(herringbone_job(), three, std::nullopt).at(0);
  ASSERT_EQ(line.waste_groups.size(), 2u);
  EXPECT_EQ(line.waste_groups[0].rooms, (std::vector<std::string>{"Den", "Hall"}));
  EXPECT_EQ(line.waste_groups[0].edge, 2 * 40 * ft - 2 * 3 * ft);
  // 14,208 x 192,000 / 7,372,800 = 370.0
  EXPECT_EQ(line.waste_groups[0].waste, 370u);
  EXPECT_EQ(line.waste_groups[1].waste, 400u);
  EXPECT_EQ(waste_wording(line), "Herringbone, waste by floor: 37% (Den, Hall), 40% (Bath)");
}

TEST(Herringbone, OneSetOfHundredSquareFeetAndFortyFeetOfEdge) {
  const plan::Plan plan = herringbone_plan({rect_room("a", "Den", 0, 0, 10 * ft, 10 * ft)});
  const HardOrderLine line = hard_order_lines(herringbone_job(), plan, std::nullopt).at(0);
  ASSERT_EQ(line.waste_groups.size(), 1u);
  // Area is in square sixteenths: 1,920 x 1,920 = 3,686,400. The edge is 4 x 1,920 = 7,680, and
  // 7,680 x 192,000 / 3,686,400 = 400, which is 40%.
  EXPECT_EQ(line.waste_groups[0].area, 3'686'400);
  EXPECT_EQ(line.waste_groups[0].edge, 7'680);
  EXPECT_EQ(line.waste_groups[0].waste, 400u);
  EXPECT_EQ(waste_wording(line), "40% waste (herringbone: 40.0 LF of edge, 100.00)");
}

TEST(Herringbone, SharedWallsComeOffBothSidesOnce) {
  plan::PlanRoom a = rect_room("a", "Den", 0, 0, 10 * ft, 10 * ft);
  plan::PlanRoom b = rect_room("b", "Hall", 10 * ft, 0, 10 * ft, 10 * ft);
  // Walls are counted from 0 at the low-y side through high x, high y and low x. Hall lies to the
  // high-x side of Den, so Den names its wall 1 and Hall its wall 3; the index has to match where
  // the rooms stand.
  a.open_walls.push_back({1, "b"});
  b.open_walls.push_back({3, "a"});
  const std::vector<std::string> ids{"a", "b"};
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, b}), ids), 2 * 40 * ft - 2 * 10 * ft);
  b.open_walls.clear();  // listed by one side only
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, b}), ids), 2 * 40 * ft - 2 * 10 * ft);

  // A neighbour along half of the wall: t x covered / M from this side.
  plan::PlanRoom small = rect_room("b", "Nook", 10 * ft, 0, 5 * ft, 5 * ft);
  small.open_walls.push_back({3, "a"});
  // Den's wall is 10' and the Nook covers 5' of it, so 10 x 5 / 10 = 5' comes off. The Nook's own
  // wall is covered in full and gives 5 x 5 / 5 = 5'.
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, small}), ids),
            40 * ft + 20 * ft - 5 * ft - 5 * ft);
  // A wall whose length text does not read shares nothing.
  a.walls[1].label = "?";
  // Each side is worked out from its own wall, so the Nook's 5' still comes off when Den's wall
  // cannot be read.
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, small}), ids), 40 * ft + 20 * ft - 5 * ft);
}

// The waste is kept while it fits 32 bits, past what 16 bits could hold,
// and left unset beyond.
TEST(Herringbone, AWasteIsKeptWhileItFitsThirtyTwoBits) {
  // A strip a sixteenth wide and 10' long: 3,842 x 192,000 / 1,920.
  const plan::Plan thin = herringbone_plan({rect_room("a", "Gap", 0, 0, 1, 10 * ft)});
  const HardOrderLine kept = hard_order_lines(herringbone_job(), thin, std::nullopt).at(0);
  EXPECT_EQ(kept.waste_groups.at(0).waste, 384'200u);
  EXPECT_TRUE(waste_wording(kept).starts_with("38420% waste (herringbone: 20.0 LF of edge"));

  plan::PlanRoom speck = rect_room("a", "Speck", 0, 0, 1, 1);
  // The perimeter is set by hand while the area stays 1, so the waste would be 2^40 x 192,000, far
  // past 32 bits. It has to come back unset, not cut down to its low bits, and the sum over the
  // sets is then unset too.
  speck.perimeter = units::Length{1} << 40;
  const HardOrderLine lost =
      hard_order_lines(herringbone_job(), herringbone_plan({speck}), std::nullopt).at(0);
  EXPECT_FALSE(lost.waste_groups.at(0).waste);
  EXPECT_FALSE(lost.waste_sum);
  EXPECT_EQ(waste_wording(lost), "Waste not set");
}

// Length times covered length is 2^80 for this wall, more than 64 bits hold, so the share must be
// worked out in wider arithmetic or without the full product. Each perimeter is 2 x 2^40 plus 2',
// and one 2^40 wall comes off each.
TEST(Herringbone, HugeWallsDoNotWrap) {
  constexpr units::Length big = units::Length{1} << 40;
  plan::PlanRoom a = rect_room("a", "Hall", 0, 0, big, ft);
  plan::PlanRoom b = rect_room("b", "Den", 0, ft, big, ft);
  a.open_walls.push_back({2, "b"});
  b.open_walls.push_back({0, "a"});
  const std::vector<std::string> ids{"a", "b"};
  // Both perimeters, less the shared 2^40 wall on each side.
  EXPECT_EQ(herringbone_edge_length(herringbone_plan({a, b}), ids), 2 * big + 4 * ft);
}

TEST(HardOrderLines, FromARecomputedPlan) {
  job::Job job = test_data::many_rooms_job(2);
  // A fresh layout with one plank product replaces whatever the fixture job carried, so both rooms
  // take that product without an entry of their own.
  job.layout = job::Layout{};
  job.layout->products = {planks("5", "48")};
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.success());
  const plan::Plan plan =
      plan::recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
  const std::vector<HardOrderLine> lines = hard_order_lines(job, plan, std::nullopt);
  ASSERT_EQ(lines.size(), 1u);
  const HardOrderLine& line = lines[0];
  ASSERT_EQ(line.rooms.size(), 2u);
  // A measured room shows its id when the id holds a capital.
  EXPECT_EQ(line.rooms[0].first, "R1");
  EXPECT_EQ(line.rooms[1].first, "R2");
  units::Area area = 0;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) area += r.area;
  }
  // Guards the next check: if the plan had no area, comparing two zeros would prove nothing.
  EXPECT_GT(area, 0);
  EXPECT_EQ(line.floor_area, area);
  EXPECT_EQ(waste_wording(line), "5% waste");
  EXPECT_EQ(product_rooms_text(line), "5\" x 48\" plank, straight, in R1, R2.");
}

}  // namespace
}  // namespace plyfold::report
