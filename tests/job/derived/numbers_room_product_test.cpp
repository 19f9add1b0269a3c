/*
 * Checks which product a room ends up with, what follows from that choice, and how the list of
 * room entries is edited. The lookup takes the room's first entry, then a product with a matching
 * trimmed name, then the first product unless the layout forbids a default. Whether the room gets
 * carpet, may be nailed or is left without a product rests on that result. The editing helpers
 * change the vector in place and keep the remaining entries in order, which matters because the
 * first entry for a room wins.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/derived/room_product.hpp"

namespace plyfold::job {
namespace {

// The name is optional because products without one are part of the cases below.
Product named(std::optional<std::string> name, bool is_hard = false) {
  Product p;
  p.name = std::move(name);
  if (is_hard) p.kind = ProductKind::boxed;
  return p;
}

RoomLayout entry(const char* room) { return new_room_layout(room); }

// The spaces sit on different sides, " Oak" and "Oak ", so both names have to be trimmed. The
// returned pointer is into layout.products and lasts only as long as that vector isn't
// reallocated.
TEST(NumbersRoomProduct, NamesCompareTrimmed) {
  Layout layout;
  layout.products = {named("Berber"), named(" Oak", true)};
  RoomLayout den = entry("Den");
  den.product = "Oak ";
  layout.rooms = {den};
  EXPECT_EQ(room_product_index(layout, "Den"), 1u);
  EXPECT_EQ(room_product(layout, "Den"), &layout.products[1]);
  EXPECT_FALSE(room_gets_carpet(layout, "Den"));
  EXPECT_FALSE(room_left_without_product(layout, "Den"));
}

// Hall's blank choice must not match the product whose name is also blank. It falls to index 0
// like an unknown name, and not to index 2.
TEST(NumbersRoomProduct, UnknownOrBlankNamesTakeTheFirstUnlessNoDefault) {
  Layout layout;
  layout.products = {named("Berber"), named(std::nullopt), named("  ")};
  RoomLayout den = entry("Den");
  den.product = "Maple";
  RoomLayout hall = entry("Hall");
  hall.product = "  ";
  layout.rooms = {den, hall};
  EXPECT_EQ(room_product_index(layout, "Den"), 0u);
  EXPECT_EQ(room_product_index(layout, "Hall"), 0u);
  EXPECT_EQ(room_product_index(layout, "Attic"), 0u);
  // With the default forbidden, the same unknown name finds nothing, and the room counts as left
  // without a product.
  layout.no_default = true;
  EXPECT_EQ(room_product_index(layout, "Den"), std::nullopt);
  EXPECT_EQ(room_product(layout, "Den"), nullptr);
  EXPECT_TRUE(room_left_without_product(layout, "Den"));
  EXPECT_FALSE(room_gets_carpet(layout, "Den"));
  layout.no_default = false;
  EXPECT_TRUE(room_gets_carpet(layout, "Den"));
}

// Only the order of the two Den entries changes at the swap, and the answer flips from "B" to no
// product. A room with no entry doesn't say "no product".
TEST(NumbersRoomProduct, FirstEntryForARoomCounts) {
  Layout layout;
  layout.products = {named("A"), named("B")};
  RoomLayout first = entry("Den");
  first.product = "B";
  RoomLayout second = entry("Den");
  second.no_product = true;
  layout.rooms = {first, second};
  EXPECT_EQ(room_product_index(layout, "Den"), 1u);
  EXPECT_FALSE(room_says_no_product(layout.rooms, "Den"));
  std::swap(layout.rooms[0], layout.rooms[1]);
  EXPECT_EQ(room_product_index(layout, "Den"), std::nullopt);
  EXPECT_TRUE(room_says_no_product(layout.rooms, "Den"));
  EXPECT_FALSE(room_says_no_product(layout.rooms, "Hall"));
}

// An empty product list still means carpet. Turning carpet off is not the same as being left
// without a product: "Off" reports false for both, while "None" is reported as left without one.
TEST(NumbersRoomProduct, WithNoProductsEveryRoomGetsCarpet) {
  Layout layout;
  RoomLayout off = entry("Off");
  off.carpet = false;
  RoomLayout none = entry("None");
  none.no_product = true;
  layout.rooms = {off, none};
  EXPECT_TRUE(room_gets_carpet(layout, "Den"));
  EXPECT_FALSE(room_left_without_product(layout, "Den"));
  EXPECT_FALSE(room_gets_carpet(layout, "Off"));
  EXPECT_FALSE(room_left_without_product(layout, "Off"));
  EXPECT_FALSE(room_gets_carpet(layout, "None"));
  EXPECT_TRUE(room_left_without_product(layout, "None"));
  layout.carpet = false;
  EXPECT_FALSE(room_gets_carpet(layout, "Den"));
  EXPECT_FALSE(room_carpeted(layout, "Den"));
  // Having no layout at all counts as carpeted.
  EXPECT_TRUE(room_carpeted(std::nullopt, "Den"));
}

// Only a grid of the room's own sets the flag; one taken from a group does not. A nailed install
// is reported for hard products fastened by nails or staples, so the stapled Berber gives nullopt.
TEST(NumbersRoomProduct, PatternFlagAndNailedInstall) {
  Layout layout;
  Product oak = named("Oak", true);
  oak.install = Install::nail_down;
  Product vinyl = named("Vinyl", true);
  vinyl.install = Install::floating;
  Product berber = named("Berber");
  berber.install = Install::staple_down;
  layout.products = {oak, vinyl, berber};
  RoomLayout den = entry("Den");
  den.pattern = GridFrom::own;
  RoomLayout hall = entry("Hall");
  hall.product = "Vinyl";
  hall.pattern = GridFrom::group;
  RoomLayout bed = entry("Bed");
  bed.product = "Berber";
  layout.rooms = {den, hall, bed};
  EXPECT_TRUE(room_pattern_flag(layout, "Den"));
  EXPECT_FALSE(room_pattern_flag(layout, "Hall"));
  EXPECT_FALSE(room_pattern_flag(layout, "Attic"));
  EXPECT_EQ(room_nailed_install(layout, "Den"), Install::nail_down);
  EXPECT_EQ(room_nailed_install(layout, "Hall"), std::nullopt);
  EXPECT_EQ(room_nailed_install(layout, "Bed"), std::nullopt);
  // Den names no product and so takes the first one, which is why editing products[0] changes its
  // answer.
  layout.products[0].install = Install::staple_down;
  EXPECT_EQ(room_nailed_install(layout, "Den"), Install::staple_down);
  layout.products[0].install.reset();
  EXPECT_EQ(room_nailed_install(layout, "Den"), std::nullopt);
}

// The first carpet's own roll text wins over the layout's, which serves as the fallback. Oak's 15'
// is ignored because it isn't a roll product, and the text comes back with its spaces, unlike a
// product name in the lookup.
TEST(NumbersRoomProduct, FirstCarpetAndItsRollText) {
  Layout layout;
  EXPECT_EQ(first_roll_product(layout), nullptr);
  EXPECT_EQ(carpet_roll_text(layout), std::nullopt);
  layout.roll = "13'6";
  EXPECT_EQ(carpet_roll_text(layout), "13'6");
  Product oak = named("Oak", true);
  oak.roll = "15'";
  Product berber = named("Berber");
  layout.products = {oak, berber};
  EXPECT_EQ(first_roll_product(layout), &layout.products[1]);
  EXPECT_EQ(carpet_roll_text(layout), "13'6");
  layout.products[1].roll = " 12' ";
  EXPECT_EQ(carpet_roll_text(layout), " 12' ");
}

TEST(NumbersRoomProduct, SetNoProductReplacesTheRoomsEntries) {
  std::vector<RoomLayout> rooms = {entry("Den"), entry("Hall"), entry("Den"), entry("Bed")};
  rooms[0].product = "Oak";
  // The name passed in belongs to an entry that this call removes, so it has to stay usable after
  // the erase for the new entry to say "Den". Both Den entries go, the chosen product with them,
  // and one fresh entry is added at the end.
  set_room_no_product(rooms, rooms[0].room);
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms[0].room, "Hall");
  EXPECT_EQ(rooms[1].room, "Bed");
  RoomLayout want = new_room_layout("Den");
  want.no_product = true;
  EXPECT_EQ(rooms[2], want);
  EXPECT_TRUE(room_says_no_product(rooms, "Den"));
  // Removing a room that has no entry leaves the list as it was.
  remove_room_layout(rooms, "Nobody");
  EXPECT_EQ(rooms.size(), 3u);
}

TEST(NumbersRoomProduct, NewEntryHasNothingSet) {
  const RoomLayout r = new_room_layout("Den");
  RoomLayout want;
  want.room = "Den";
  EXPECT_EQ(r, want);
  EXPECT_TRUE(r.fills.empty());
  EXPECT_FALSE(r.product || r.carpet || r.no_product || r.pattern || r.lay || r.shift || r.split);
}

// An entry is kept for having a choice written down, whatever the value: an empty product name, an
// empty split and no_product = false all count. Pruning by truthiness or emptiness would lose
// those.
TEST(NumbersRoomProduct, PruneTakesOutEntriesWithNoChoiceLeft) {
  struct Case {
    const char* what;
    // Plain function pointers are enough because none of the lambdas captures anything.
    void (*set)(RoomLayout&);
    bool kept;
  };
  const Case cases[] = {
      {"nothing but the room", [](RoomLayout&) {}, false},
      {"its split cleared", [](RoomLayout& r) { r.split = std::nullopt; }, false},
      {"a lay with empty fills", [](RoomLayout& r) { r.lay = Axis::y; }, true},
      {"a shift", [](RoomLayout& r) { r.shift = "0'2"; }, true},
      {"a split", [](RoomLayout& r) { r.split = std::vector<std::uint32_t>{}; }, true},
      {"carpet on, written", [](RoomLayout& r) { r.carpet = true; }, true},
      {"a product", [](RoomLayout& r) { r.product = ""; }, true},
      {"a pattern", [](RoomLayout& r) { r.pattern = GridFrom::own; }, true},
      {"no product", [](RoomLayout& r) { r.no_product = false; }, true},
      {"a fill edit",
       [](RoomLayout& r) {
         r.fills = {FillEdit{1, 2, {}}};
       },
       true},
  };
  for (const Case& c : cases) {
    RoomLayout middle = entry("Den");
    c.set(middle);
    RoomLayout hall = entry("Hall");
    hall.lay = Axis::x;
    RoomLayout bed = entry("Bed");
    bed.carpet = false;
    // The entry under test sits among bare ones, at the front and next to it, so removals side by
    // side and the order of the survivors are checked too.
    std::vector<RoomLayout> rooms = {entry("Porch"), hall, middle, entry("Attic"), bed};
    prune_empty_room_layouts(rooms);
    std::vector<RoomLayout> want = {hall};
    if (c.kept) want.push_back(middle);
    want.push_back(bed);
    EXPECT_EQ(rooms, want) << c.what;
  }
  std::vector<RoomLayout> none;
  prune_empty_room_layouts(none);
  EXPECT_TRUE(none.empty());
}

// The first number of a fill is what must match the piece. {3, 2} stays although its second number
// is 2, and both fills starting with 2 go. An unknown piece changes nothing.
TEST(NumbersRoomProduct, APiecesFillsAreDroppedAndOthersKept) {
  std::vector<FillEdit> fills = {FillEdit{2, 2, {"1'0"}}, FillEdit{3, 2, {"2'0"}},
                                 FillEdit{2, 3, {"0'6", "1'6"}}};
  drop_piece_fill_edits(fills, 2);
  EXPECT_EQ(fills, (std::vector<FillEdit>{FillEdit{3, 2, {"2'0"}}}));
  drop_piece_fill_edits(fills, 9);
  EXPECT_EQ(fills.size(), 1u);
}

// The result is a reference into the vector, so writing to it edits the entry. Adding another
// entry may reallocate and leave an earlier reference dangling.
TEST(NumbersRoomProduct, FindOrAddGivesTheFirstEntryOrANewOneAtTheEnd) {
  std::vector<RoomLayout> rooms = {entry("Den"), entry("Hall"), entry("Den")};
  rooms[0].lay = Axis::y;
  EXPECT_EQ(find_or_add_room_layout(rooms, "Den").lay, Axis::y);
  EXPECT_EQ(rooms.size(), 3u);
  // Room names are matched by case here, so "den" gets an entry of its own.
  find_or_add_room_layout(rooms, "den").shift = "0'1";
  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms.back().room, "den");
  EXPECT_EQ(rooms.back().shift, "0'1");
}

}  // namespace
}  // namespace plyfold::job
