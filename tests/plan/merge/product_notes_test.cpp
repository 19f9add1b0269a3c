/*
 * Checks what becomes of product and carpet choices when rooms merge. Each test gives a job's
 * layout, the merging rooms as pairs of id and name, the id of the anchor whose choices win, and
 * the id of the new room. The call returns a sentence about what the other room lost, or nothing
 * when the choices agree, and it may add an entry for the new room to the layout. Both results are
 * checked, the sentence word for word.
 */
#include "plan/merge/product_notes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/product.hpp"

namespace plyfold::plan::merge {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

job::Product named(std::optional<std::string> name) {
  job::Product p;
  p.name = std::move(name);
  return p;
}

// Only the room id is set, so the choices keep their defaults; the helpers below each change one
// of them.
job::RoomLayout entry(std::string room) {
  job::RoomLayout e;
  e.room = std::move(room);
  return e;
}

job::RoomLayout on(std::string room, std::string product) {
  job::RoomLayout e = entry(std::move(room));
  e.product = std::move(product);
  return e;
}

job::RoomLayout no_product(std::string room) {
  job::RoomLayout e = entry(std::move(room));
  e.no_product = true;
  return e;
}

job::RoomLayout carpet_off(std::string room) {
  job::RoomLayout e = entry(std::move(room));
  e.carpet = false;
  return e;
}

// The layout is set even when both lists are empty, which is a different case from a job with no
// layout at all.
job::Job with_layout(std::vector<job::Product> products, std::vector<job::RoomLayout> rooms) {
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = std::move(products);
  job.layout->rooms = std::move(rooms);
  return job;
}

TEST(MergeProductNotes, WithNoLayoutNothingChangesOrIsSaid) {
  job::Job job;
  EXPECT_EQ(merge_product_notes(job, Pairs{{"A", "Kitchen"}, {"B", "Hall"}}, "A", "D9"),
            std::nullopt);
  EXPECT_FALSE(job.layout.has_value());
}

TEST(MergeProductNotes, TheAnchorsChoiceIsKeptAndWhatWasLostIsWorded) {
  struct Case {
    const char* name;
    std::vector<job::Product> products;
    std::vector<job::RoomLayout> rooms;
    const char* other_name;
    std::optional<std::string> note;
  };
  const std::vector<job::Product> ab{named("A"), named("B")};
  // K is the anchor and is named Kitchen; H is the room whose choice may be lost. A room without
  // an entry counts with its defaults: in "carpet off beside the default" K has none and still
  // gives "the merged room has carpet". The wording also depends on the products, since with an
  // empty list a room with no entry is said to be on carpet.
  const Case cases[] = {
      {"another product",
       ab,
       {on("K", "A"), on("H", "B")},
       "Hall",
       "Hall's product (B) wasn't kept: the merged room's is A."},
      {"carpet off beside the default",
       ab,
       {carpet_off("H")},
       "Hall",
       "Hall had no carpet: the merged room has carpet."},
      {"carpet on into an anchor without",
       ab,
       {carpet_off("K")},
       "Hall",
       "Hall's carpet wasn't kept: the merged room has no carpet."},
      {"a name ending in s",
       ab,
       {on("K", "A"), on("H", "B")},
       "Bass",
       "Bass' product (B) wasn't kept: the merged room's is A."},
      {"a blank product name into no product",
       {named("  "), named("B")},
       {no_product("K"), on("H", "  ")},
       "Hall",
       "Hall's product (a product with no name) wasn't kept: the merged room has no product yet."},
      {"no product into an anchor with none and no products",
       {},
       {no_product("H")},
       "Hall",
       "Hall had no product yet: the merged room is on carpet."},
      {"carpet lost into no product without products",
       {},
       {no_product("K")},
       "Hall",
       "Hall's carpet wasn't kept: the merged room has no product yet."},
      {"both no product", ab, {no_product("K"), no_product("H")}, "Hall", std::nullopt},
      {"alike", ab, {on("K", "B"), on("H", "B")}, "Hall", std::nullopt},
  };
  for (const Case& c : cases) {
    // The call writes to the layout, so each case gets a job of its own.
    job::Job job = with_layout(c.products, c.rooms);
    EXPECT_EQ(merge_product_notes(job, Pairs{{"K", "Kitchen"}, {"H", c.other_name}}, "K", "D9"),
              c.note)
        << c.name;
  }
}

// Product A and the carpet setting pass to D9, but the shift of 1'0 does not. The entries of K and
// H stay where they are, so D9's is the third.
TEST(MergeProductNotes, TheNewRoomsEntryTakesTheAnchorsChoicesOnly) {
  job::RoomLayout kitchen = on("K", "A");
  kitchen.shift = "1'0";
  kitchen.carpet = false;
  job::Job job = with_layout({named("A"), named("B")}, {kitchen, on("H", "B")});
  merge_product_notes(job, Pairs{{"K", "Kitchen"}, {"H", "Hall"}}, "K", "D9");
  ASSERT_EQ(job.layout->rooms.size(), 3u);
  job::RoomLayout expected = entry("D9");
  expected.product = "A";
  expected.carpet = false;
  EXPECT_EQ(job.layout->rooms[2], expected);

  // The anchor has no entry, so there is nothing to copy and D9 gets none either. With A as the
  // only product, H's choice doesn't differ from K's default, and no sentence is returned.
  job::Job bare = with_layout({named("A")}, {on("H", "A")});
  EXPECT_EQ(merge_product_notes(bare, Pairs{{"K", "Kitchen"}, {"H", "Hall"}}, "K", "D9"),
            std::nullopt);
  EXPECT_EQ(bare.layout->rooms.size(), 1u);
}

}  // namespace
}  // namespace plyfold::plan::merge
