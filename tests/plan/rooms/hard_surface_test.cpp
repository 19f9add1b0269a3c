/*
 * Checks how a plan room becomes a hard surface entry and how a mark is shared out when a
 * section's rooms are split into groups. Small builders make a layout, a room and its details, and
 * the tests pass them to hard_surface_room_entry and compare the optional entry that comes back.
 * The layout picks the product, while the details matter for nailed and stapled rooms but not for
 * glued or floating ones or for flights. The split tests call mark_for_split_room room by room and
 * compare the copy of the mark it returns, or the lack of one.
 */
#include "plan/rooms/hard_surface.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/product.hpp"

namespace plyfold::plan {
namespace {

job::Product product(std::string name, job::ProductKind kind,
                     std::optional<job::Install> install = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.kind = kind;
  p.install = install;
  return p;
}

// Carpet first, so a room without an entry is laid with carpet.
job::Layout layout_with(std::vector<job::RoomLayout> rooms) {
  job::Layout layout;
  // The order matters beyond the carpet: an entry reports its product as an index into this list,
  // so Oak is 1, Tile 2, Maple 3 and Click 4 in the expectations below. Inserting a product
  // anywhere but at the end shifts those numbers.
  layout.products = {
      product("Plush", job::ProductKind::roll),
      product("Oak", job::ProductKind::boxed, job::Install::nail_down),
      product("Tile", job::ProductKind::boxed, job::Install::glue_down),
      product("Maple", job::ProductKind::boxed, job::Install::staple_down),
      product("Click", job::ProductKind::boxed, job::Install::floating),
  };
  layout.rooms = std::move(rooms);
  return layout;
}

job::RoomLayout laid_with(std::string room, std::string product_name,
                          std::optional<job::Axis> lay = std::nullopt) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  entry.product = std::move(product_name);
  entry.lay = lay;
  return entry;
}

PlanRoom room_named(std::string id) {
  PlanRoom room;
  // The name is built before the id is moved from. Name and id differ on purpose ("den room" and
  // "den"): layouts and details refer to the id, so matching them by name would find nothing.
  room.name = id + " room";
  room.id = std::move(id);
  // Both areas are set directly and no outline is given, so an entry can get these figures from
  // nowhere but the room's own fields.
  room.area_hundredths = 14400;
  room.area = 5308416;
  return room;
}

job::PlacedDetails details_for(std::string room, std::optional<job::Joists> joists,
                               std::optional<job::Planks> planks) {
  // An absent joists or planks value stays absent in the details. That is a different case from a
  // room with no details at all, and the entry tells the two apart.
  job::PlacedDetails d = job::new_room_details(std::move(room));
  d.joists = joists;
  d.planks = planks;
  return d;
}

TEST(PlanHardSurfaceEntry, NoEntryWithoutLayoutProductOrBoxedProduct) {
  const job::Job job;
  const PlanRoom den = room_named("den");
  // Without a layout there is no product to look up, so the result is empty, not an entry with
  // defaults.
  EXPECT_EQ(hard_surface_room_entry(std::nullopt, job, den), std::nullopt);
  // No entry: the first product, carpet.
  EXPECT_EQ(hard_surface_room_entry(layout_with({}), job, den), std::nullopt);
  EXPECT_EQ(hard_surface_room_entry(layout_with({laid_with("den", "Plush")}), job, den),
            std::nullopt);
  job::RoomLayout none = laid_with("den", "Oak");
  // The flag overrules the product name: the entry still says Oak, which is boxed, yet the room
  // gets nothing.
  none.no_product = true;
  EXPECT_EQ(hard_surface_room_entry(layout_with({none}), job, den), std::nullopt);
  job::Layout no_default = layout_with({});
  no_default.no_default = true;
  EXPECT_EQ(hard_surface_room_entry(no_default, job, den), std::nullopt);
}

// Glued and floating boxed products take their lay straight from the layout entry, and a missing
// lay stays missing. Joists and planks are left out even when the job has details for the room.
TEST(PlanHardSurfaceEntry, GlueDownAndFloatingKeepTheLayoutsLay) {
  struct Case {
    const char* product;
    std::optional<job::Axis> lay;
    // Index of the product in the list that layout_with builds.
    std::size_t number;
    std::optional<job::Axis> lay_direction;
  };
  const std::vector<Case> cases = {
      {"Tile", job::Axis::x, 2, job::Axis::x},
      {"Tile", job::Axis::y, 2, job::Axis::y},
      {"Tile", std::nullopt, 2, std::nullopt},
      {"Click", job::Axis::y, 4, job::Axis::y},
  };
  job::Job job;
  // Details that would turn the planks, were the room nailed.
  job.details = std::vector{details_for("den", job::Joists::x, job::Planks::along)};
  for (const Case& c : cases) {
    const auto entry = hard_surface_room_entry(layout_with({laid_with("den", c.product, c.lay)}),
                                               job, room_named("den"));
    ASSERT_TRUE(entry) << c.product;
    // The whole entry is compared, so a value leaking in from the room's details would fail here:
    // with joists x and planks along, a nailed room would report planks_along true and joists x.
    // The install value 255 stands where a nailed or stapled room has its install code.
    EXPECT_EQ(*entry, (HardSurfaceEntry{.room_id = "den",
                                        .room_name = "den room",
                                        .is_flight = false,
                                        .steps = 0,
                                        .product = c.number,
                                        .area_hundredths = 14400,
                                        .area = 5308416,
                                        .planks_along = false,
                                        .lay_direction = c.lay_direction,
                                        .joists = std::nullopt,
                                        .install = 255}))
        << c.product;
  }
}

// For a nailed room the lay follows from the joists: planks along run on the joists' axis, and
// planks across, or not given, run on the other one. Joists y with planks across therefore give
// lay x. With joists unknown or not given there is no lay direction, though planks_along is still
// reported.
TEST(PlanHardSurfaceEntry, NailedRoomsLayByJoistsAndPlanks) {
  struct Case {
    const char* name;
    std::optional<job::PlacedDetails> details;
    bool planks_along;
    std::optional<job::Axis> lay;
    // Three kinds of absence are kept apart: details that say unknown, details that leave the
    // joists out (joists_not_given), and no details for this room (nullopt).
    EntryJoists joists;
  };
  const std::vector<Case> cases = {
      {"joists x, along", details_for("den", job::Joists::x, job::Planks::along), true,
       job::Axis::x, job::Joists::x},
      {"joists x, across", details_for("den", job::Joists::x, job::Planks::across), false,
       job::Axis::y, job::Joists::x},
      {"joists x, planks not given", details_for("den", job::Joists::x, std::nullopt), false,
       job::Axis::y, job::Joists::x},
      {"joists y, along", details_for("den", job::Joists::y, job::Planks::along), true,
       job::Axis::y, job::Joists::y},
      {"joists y, across", details_for("den", job::Joists::y, job::Planks::across), false,
       job::Axis::x, job::Joists::y},
      {"joists unknown", details_for("den", job::Joists::unknown, job::Planks::along), true,
       std::nullopt, job::Joists::unknown},
      {"joists not given", details_for("den", std::nullopt, job::Planks::along), true, std::nullopt,
       joists_not_given},
      {"no details", std::nullopt, false, std::nullopt, std::nullopt},
      {"details of another room", details_for("hall", job::Joists::x, job::Planks::along), false,
       std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    job::Job job;
    // For the "no details" case the job's list is left at its default. The last case does have a
    // list, but its one item belongs to the hall, so the den must come out just as if there were
    // none.
    if (c.details) job.details = std::vector{*c.details};
    // The layout's own lay gives way to the joists.
    const auto entry = hard_surface_room_entry(layout_with({laid_with("den", "Oak", job::Axis::y)}),
                                               job, room_named("den"));
    ASSERT_TRUE(entry) << c.name;
    // Product 1 is Oak, the nail-down product of the layout.
    EXPECT_EQ(entry->product, 1u) << c.name;
    EXPECT_EQ(entry->planks_along, c.planks_along) << c.name;
    EXPECT_EQ(entry->lay_direction, c.lay) << c.name;
    EXPECT_EQ(entry->joists, c.joists) << c.name;
    EXPECT_EQ(entry->install, static_cast<std::uint8_t>(job::Install::nail_down)) << c.name;
    EXPECT_EQ(entry->area, 5308416) << c.name;
  }
}

// A stapled product goes through the same joist rule as a nailed one: joists y with planks across
// turn the lay to x, although the layout entry names no lay. Only the install code differs.
TEST(PlanHardSurfaceEntry, StapledRoomGetsItsInstallCode) {
  job::Job job;
  job.details = std::vector{details_for("den", job::Joists::y, job::Planks::across)};
  const auto entry =
      hard_surface_room_entry(layout_with({laid_with("den", "Maple")}), job, room_named("den"));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->install, static_cast<std::uint8_t>(job::Install::staple_down));
  EXPECT_EQ(entry->lay_direction, job::Axis::x);
  EXPECT_EQ(entry->joists, job::Joists::y);
}

TEST(PlanHardSurfaceEntry, DrawnRoomReadsTheDetailsOfItsDrawing) {
  job::DrawnRoom drawn;
  drawn.id = "den";
  // The details are optional in a drawn room, so they must be given a value before the next lines
  // write through the arrow.
  drawn.details = job::RoomDetails{};
  drawn.details->joists = job::Joists::x;
  drawn.details->planks = job::Planks::along;
  job::Job job;
  job.drawn = std::vector{drawn};
  // The job's list says otherwise; a drawn room does not read it.
  job.details = std::vector{details_for("den", job::Joists::y, job::Planks::across)};
  PlanRoom den = room_named("den");
  // This field is what sets the drawn room apart here. The second lookup below uses the same id
  // and layout but leaves the field unset, and gets its details from the job's list.
  den.measured_by = "JS";
  const job::Layout layout = layout_with({laid_with("den", "Oak")});
  const auto entry = hard_surface_room_entry(layout, job, den);
  ASSERT_TRUE(entry);
  // The lay cannot tell the two sources apart, because joists x along and joists y across both
  // give x. The planks flag and the joists show which details were read.
  EXPECT_TRUE(entry->planks_along);
  EXPECT_EQ(entry->lay_direction, job::Axis::x);
  EXPECT_EQ(entry->joists, job::Joists::x);

  // A measured room of the same name reads the job's list, not the drawing.
  const auto measured = hard_surface_room_entry(layout, job, room_named("den"));
  ASSERT_TRUE(measured);
  EXPECT_FALSE(measured->planks_along);
  EXPECT_EQ(measured->lay_direction, job::Axis::x);
  EXPECT_EQ(measured->joists, job::Joists::y);
}

// A flight with a nail-down product is treated like a glued room: the lay comes from the layout,
// and the joists and planks given for it are ignored. Its areas become 0 although the room has
// figures of its own, and the step count takes their place.
TEST(PlanHardSurfaceEntry, FlightGetsNoAreaAndNoNailDownTreatment) {
  job::Job job;
  job.details = std::vector{details_for("stairs", job::Joists::x, job::Planks::along)};
  PlanRoom stairs = room_named("stairs");
  // Having stairs at all is what makes the room a flight; the step count is then read from the
  // flight inside.
  stairs.stairs = PlanStairs{};
  stairs.stairs->flight.steps = 13;
  const auto entry =
      hard_surface_room_entry(layout_with({laid_with("stairs", "Oak", job::Axis::x)}), job, stairs);
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry, (HardSurfaceEntry{.room_id = "stairs",
                                      .room_name = "stairs room",
                                      .is_flight = true,
                                      .steps = 13,
                                      .product = 1,
                                      .area_hundredths = 0,
                                      .area = 0,
                                      .planks_along = false,
                                      .lay_direction = job::Axis::x,
                                      .joists = std::nullopt,
                                      .install = 255}));
}

// A room index ties the mark to one room, and nullopt leaves it untied. The id and label are the
// same throughout, so the split tests can check that they are carried over.
PlanMark mark_with(std::optional<std::size_t> room_index, bool skip = false) {
  PlanMark mark;
  mark.id = "m1";
  mark.label = "X 4'0";
  mark.room_index = room_index;
  mark.own_start_skip = skip;
  return mark;
}

TEST(PlanHardSurfaceSplit, MarksOfAThreeRoomSection) {
  // Room 0 is the start room; rooms 1 and 2 are split out, room 1 with a
  // saved position of its own, room 2 without.
  const std::vector<bool> placed = {false, true, false};
  struct Case {
    const char* name;
    // A tied mark goes to its own room's group alone. An untied one goes to the room where it was
    // found, or to the start room if it was found nowhere, and also to a room with a saved
    // position.
    PlanMark mark;
    // The room the mark was found in, or nullopt for none. A tied mark ignores it: the second case
    // is tied to room 1 and stays there although 2 is passed.
    std::optional<std::size_t> found;
    // What each room's group gets: absent, or the mark's room index and skip flag.
    std::vector<std::optional<std::pair<std::optional<std::size_t>, bool>>> goes;
  };
  using Got = std::pair<std::optional<std::size_t>, bool>;
  // A tied mark's index becomes 0, since its room stands alone in the new group, and its skip flag
  // is kept. For an untied mark found in room 2, room 2 gets it with the flag off, and room 1 gets
  // it with the flag on because it has a saved position but is not where the mark was found.
  const std::vector<Case> cases = {
      {"tied to room 2", mark_with(2), std::nullopt, {std::nullopt, std::nullopt, Got{0, false}}},
      {"tied to room 1, skip kept",
       mark_with(1, true),
       2,
       {std::nullopt, Got{0, true}, std::nullopt}},
      {"found in room 1",
       mark_with(std::nullopt),
       1,
       {std::nullopt, Got{std::nullopt, false}, std::nullopt}},
      {"found in room 2",
       mark_with(std::nullopt),
       2,
       {std::nullopt, Got{std::nullopt, true}, Got{std::nullopt, false}}},
      {"found nowhere",
       mark_with(std::nullopt),
       std::nullopt,
       {Got{std::nullopt, false}, Got{std::nullopt, true}, std::nullopt}},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < 3; ++k) {
      const auto got = mark_for_split_room(c.mark, c.found, k, 0, placed[k]);
      // This must stop the test on a mismatch: the lines below read both optionals, and the next
      // line only leaves when both are empty.
      ASSERT_EQ(got.has_value(), c.goes[k].has_value()) << c.name << " room " << k;
      if (!got) continue;
      // Starting from the input mark means that every field but the room index and the skip flag
      // has to come back unchanged.
      PlanMark expected = c.mark;
      expected.room_index = c.goes[k]->first;
      expected.own_start_skip = c.goes[k]->second;
      EXPECT_EQ(*got, expected) << c.name << " room " << k;
    }
  }
}

TEST(PlanHardSurfaceSplit, StartRoomNeedNotBeTheFirst) {
  const PlanMark mark = mark_with(std::nullopt);
  // The start room is the fourth argument, not index 0: with start room 2, a mark found nowhere
  // goes to room 2 as it was, and room 0, which has no saved position, gets nothing.
  EXPECT_EQ(mark_for_split_room(mark, std::nullopt, 2, 2, false), mark);
  EXPECT_EQ(mark_for_split_room(mark, std::nullopt, 0, 2, false), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan
