/*
 * Checks how a product and its underlayment turn into a captioned stack of layers with a total
 * thickness, and how a room's product is picked before that happens. The lower cases feed products
 * straight to floor_stack_text, while the room cases go through room_floor_stack and
 * room_floor_checked, which add the layout's rules on defaults, carpet switches and rooms without
 * a product. Failures come back as ready sentences that start with the room's shown name, so the
 * wording is part of what is tested. The last test covers the trimming of noted heights on its
 * own.
 */
#include "job/derived/makeup.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::job {
namespace {

// A helper that returns a value can't use ASSERT, so an unreadable text is reported with the text
// itself and a blank thickness lets the test run on.
units::TypedThickness thick(std::string typed) {
  const auto t = units::thickness_or_text(typed);
  EXPECT_TRUE(t.has_value()) << typed;
  return t.value_or(units::TypedThickness{});
}

// The kind is left at its default, which the captions below show is treated as carpet.
Product carpet(std::string name) {
  Product p;
  p.name = std::move(name);
  return p;
}

Product hard(std::string name) {
  Product p;
  p.name = std::move(name);
  p.kind = ProductKind::boxed;
  return p;
}

RoomLayout entry(std::string room) {
  RoomLayout r;
  r.room = std::move(room);
  return r;
}

// Without a layout the room still gets a product, a blank one, so the checked form fails on the
// missing thickness and not on a missing product.
TEST(MakeupTest, NoLayoutIsBlankCarpet) {
  EXPECT_EQ(room_floor_stack(std::nullopt, "Kitchen"), Product{});
  EXPECT_EQ(room_floor_checked(std::nullopt, "Kitchen", "Kitchen"),
            std::unexpected(std::string("Kitchen's floor has no thickness")));
}

// Totals are counted at 8,000 to the millimetre, which makes an inch 203,200. Both inch fractions
// and millimetres then stay whole: 7/16 is 88,900 and 6.5mm is 52,000.
TEST(MakeupTest, Stacks) {
  struct Case {
    Product product;
    std::string caption;
    std::vector<FloorLayer> layers;
    units::Thickness total;
  };
  Product carpet_none = carpet("Plush");
  carpet_none.thickness = thick("7/16");
  carpet_none.underlayment = Underlayment::of(UnderlaymentKind::none);
  Product carpet_attached = carpet_none;
  carpet_attached.underlayment = Underlayment::of(UnderlaymentKind::attached);
  Product hard_pad = hard("Oak");
  hard_pad.thickness = thick("6.5mm");
  hard_pad.underlayment = Underlayment::separate(Pad{std::nullopt, thick("1/16")});
  Product hard_none = hard_pad;
  hard_none.underlayment = Underlayment::of(UnderlaymentKind::none);
  Product hard_attached = hard_pad;
  hard_attached.underlayment = Underlayment::of(UnderlaymentKind::attached);
  // Copied from the carpet without a pad, so the thickness stays 7/16 and the underlayment is the
  // one difference.
  Product carpet_pad = carpet_none;
  carpet_pad.underlayment = Underlayment::separate(Pad{"Rebond", thick("3/8")});
  // An attached pad changes the caption but adds neither a layer nor thickness, while a separate
  // one adds both. For the hard surface with a pad, 52,000 + 12,700 gives 64,700. Layers keep the
  // text as typed, so millimetres and inches can stand side by side.
  const Case cases[] = {
      {carpet_none, "carpet", {{"carpet", "7/16"}}, 88'900},
      {carpet_attached, "carpet with attached pad", {{"carpet", "7/16"}}, 88'900},
      {carpet_pad, "carpet + pad", {{"carpet", "7/16"}, {"pad", "3/8"}}, 88'900 + 76'200},
      {hard_pad,
       "hard surface + underlayment",
       {{"hard surface", "6.5mm"}, {"underlayment", "1/16"}},
       64'700},
      {hard_none, "hard surface", {{"hard surface", "6.5mm"}}, 52'000},
      {hard_attached,
       "hard surface with attached underlayment",
       {{"hard surface", "6.5mm"}},
       52'000},
  };
  for (const Case& c : cases) {
    const auto got = floor_stack_text(c.product, "Den");
    // This has to stop the test, since reading *got without a value is undefined. The streamed
    // error() is evaluated only when the assertion fails.
    ASSERT_TRUE(got.has_value()) << c.caption << ": " << got.error();
    EXPECT_EQ(*got, (FloorStack{c.caption, c.layers, c.total})) << c.caption;
  }
}

// Each product lacks something different, and the message must name the first thing that stops the
// stack. A pad that was never noted reads differently from a pad noted without a thickness.
TEST(MakeupTest, Missing) {
  Product no_pad = carpet("Plush");
  no_pad.thickness = thick("1/2");
  Product pad_without_thickness = no_pad;
  pad_without_thickness.underlayment = Underlayment::separate(Pad{"Rebond", std::nullopt});
  Product hard_pad = hard("Oak");
  hard_pad.thickness = thick("3/4");
  hard_pad.underlayment = Underlayment::separate(Pad{});
  Product no_thickness = hard("Tile");
  no_thickness.underlayment = Underlayment::of(UnderlaymentKind::none);
  struct Case {
    Product product;
    std::string shown;
    std::string want;
  };
  // "Bass" checks that a name ending in s takes a bare apostrophe. The blank product lacks both
  // thickness and underlayment, and the floor's thickness is the one reported.
  const Case cases[] = {
      {no_pad, "Kitchen", "Kitchen's pad isn't noted"},
      {no_pad, "Bass", "Bass' pad isn't noted"},
      {pad_without_thickness, "Den", "Den's pad has no thickness"},
      {hard_pad, "Hall", "Hall's underlayment has no thickness"},
      {no_thickness, "Den", "Den's floor has no thickness"},
      {Product{}, "Kitchen", "Kitchen's floor has no thickness"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor_stack_text(c.product, c.shown), std::unexpected(c.want)) << c.want;
  }
}

// The two thicknesses add up to 95 more than an int64 can hold. The total has to stay at
// INT64_MAX, because signed overflow is undefined and could show up as a negative height.
TEST(MakeupTest, TotalStopsAtTheLimit) {
  Product p = hard("Odd");
  p.thickness = units::TypedThickness{"huge", INT64_MAX - 5};
  p.underlayment = Underlayment::separate(Pad{std::nullopt, units::TypedThickness{"more", 100}});
  const auto got = floor_stack_text(p, "Den");
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->total, INT64_MAX);
}

TEST(MakeupTest, RoomProduct) {
  Product plush = carpet("Plush");
  plush.thickness = thick("1/2");
  plush.underlayment = Underlayment::of(UnderlaymentKind::none);
  Product oak = hard("Oak");
  oak.thickness = thick("3/4");
  oak.underlayment = Underlayment::of(UnderlaymentKind::none);

  Layout layout;
  layout.products = {plush, oak};
  layout.rooms = {entry("Den"), entry("Hall"), entry("Bath")};
  // The spaces check that names are matched trimmed, so this still finds "Oak".
  layout.rooms[0].product = " Oak ";
  layout.rooms[1].no_product = true;
  layout.rooms[2].carpet = false;
  // A copy, so the later changes to layout don't reach the expectations on job_layout.
  const std::optional<Layout> job_layout = layout;

  EXPECT_EQ(room_floor_stack(job_layout, "Den"), oak);
  EXPECT_EQ(room_floor_stack(job_layout, "Kitchen"), plush);  // the default product
  EXPECT_EQ(room_floor_stack(job_layout, "Hall"), std::nullopt);
  EXPECT_EQ(room_floor_stack(job_layout, "Bath"), std::nullopt);
  // The room is looked up by its own name, and the separate shown name goes into the message.
  EXPECT_EQ(room_floor_checked(job_layout, "Hall", "Front hall"),
            std::unexpected(std::string("Front hall has no product picked")));
  // No entry exists for this room, so it falls to the first product, whose 1/2 inch is 101,600.
  EXPECT_EQ(room_floor_checked(job_layout, "Bass", "Bass"),
            (FloorStack{"carpet", {{"carpet", "1/2"}}, 101'600}));

  // With carpet off for the job, carpet rooms get nothing; hard surface stays.
  layout.carpet = false;
  const std::optional<Layout> no_carpet = layout;
  EXPECT_EQ(room_floor_checked(no_carpet, "Kitchen", "Kitchen"),
            std::unexpected(std::string("Kitchen has no product picked")));
  const auto den = room_floor_checked(no_carpet, "Den", "Den");
  ASSERT_TRUE(den.has_value());
  EXPECT_EQ(den->caption, "hard surface");

  // No default product: a room that names none gets none.
  layout.carpet.reset();
  // The carpet switch is cleared first, so that the empty result can come only from no_default.
  layout.no_default = true;
  EXPECT_EQ(room_floor_stack(std::optional<Layout>(layout), "Kitchen"), std::nullopt);
}

// An empty product list acts like no layout at all and gives a blank product, but a carpet switch
// turned off for the room or the whole job still wins.
TEST(MakeupTest, LayoutWithoutProducts) {
  Layout layout;
  layout.rooms = {entry("Bath")};
  layout.rooms[0].carpet = false;
  const std::optional<Layout> l = layout;
  EXPECT_EQ(room_floor_stack(l, "Kitchen"), Product{});
  EXPECT_EQ(room_floor_stack(l, "Bath"), std::nullopt);
  layout.carpet = false;
  EXPECT_EQ(room_floor_stack(std::optional<Layout>(layout), "Kitchen"), std::nullopt);
}

// Text made of spaces or tabs counts as absent, and when nothing remains the whole record becomes
// nullopt instead of an empty one.
TEST(MakeupTest, CleanHeights) {
  Heights blank;
  blank.molding = "  ";
  blank.other_side = Noted{" ", std::nullopt};
  blank.there_now = Noted{"\t", std::nullopt};
  EXPECT_EQ(clean_heights(blank), std::nullopt);
  EXPECT_EQ(clean_heights(Heights{}), std::nullopt);

  // Starts from the blank record, so the other blank fields must be dropped while the one real
  // note is trimmed and kept.
  Heights saddle = blank;
  saddle.there_now = Noted{" oak saddle ", std::nullopt};
  Heights want;
  want.there_now = Noted{"oak saddle", std::nullopt};
  EXPECT_EQ(clean_heights(saddle), want);

  // A blank text next to a real thickness loses the text only; the note survives because of its
  // thickness.
  Heights kept;
  kept.other_side = Noted{"  ", thick("1/4")};
  kept.molding = " quarter round ";
  Heights kept_want;
  kept_want.other_side = Noted{std::nullopt, thick("1/4")};
  kept_want.molding = "quarter round";
  EXPECT_EQ(clean_heights(kept), kept_want);
}

}  // namespace
}  // namespace plyfold::job
