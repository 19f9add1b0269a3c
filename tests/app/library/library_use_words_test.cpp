// What a library pick fills and the words that say so, over jobs of five
// drawn rooms (Kitchen first), some with a drawn flight, solved by the
// real solver.
#include "app/library/library_use_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/library_windows.hpp"
#include "app/library/product_fixtures.hpp"
#include "job/products/layout_json.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using library::product_fixtures::named;

using job::ProductKind;
using job::layout_json::layout_of;
using plan::recompute_fixtures::drawn_box;

// The rooms stand apart along one row, so none touches another: Kitchen ends at 12'0 and Den
// starts at 20'0. These five are the 5 in "all 5 rooms", and Kitchen is the name in the
// single-room labels, so adding, dropping or renaming a room here changes the texts expected
// below.
std::vector<job::DrawnRoom> five_rooms(bool with_flight) {
  std::vector<job::DrawnRoom> rooms = {
      drawn_box("K1", "Kitchen", "0'0", "-40'0", "12'0", "-50'0"),
      drawn_box("D1", "Den", "20'0", "-40'0", "28'0", "-48'0"),
      drawn_box("B1", "Bath", "40'0", "-40'0", "48'0", "-48'0"),
      drawn_box("H1", "Hall", "60'0", "-40'0", "68'0", "-48'0"),
      drawn_box("S1", "Study", "80'0", "-40'0", "88'0", "-48'0"),
  };
  // A flight sits in the same list as the rooms but is counted apart from them. The tests pick it
  // by the id S9, not to be mixed up with S1, the Study.
  if (with_flight) rooms.push_back(plan::recompute_fixtures::drawn_stairs());
  return rooms;
}

// With no layout given, the job stays as job_of made it, which the tests take as a new job whose
// one product goes by Carpet. Picked rooms and the product window are left for each test to set on
// the returned screen.
screen::JobScreen job_screen(std::optional<std::string_view> layout, bool with_flight = false) {
  job::Job job = plan::recompute_fixtures::job_of({}, five_rooms(with_flight));
  if (layout) job.layout = layout_of(*layout);
  screen::JobScreen js;
  // The editor takes the job over by move, so the layout has to be on the job before this line.
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  return js;
}

TEST(PickedRoomsOnly, TextsByWhatIsPicked) {
  struct Row {
    std::string_view name;
    bool with_flight;
    std::vector<std::string> picked;
    // An empty value here and in plain_label means that no rooms-only words are given. That is
    // expected both for no pick and for a pick of all five rooms, where "only" would leave nothing
    // out.
    std::optional<UseTexts> capitalised;
    std::optional<std::string> plain_label;
  };
  const Row rows[] = {
      {"one room",
       false,
       {"K1"},
       UseTexts{"Kitchen only", "Use this for Kitchen only: no other room changes."},
       "Use for Kitchen only"},
      {"two rooms",
       false,
       {"K1", "D1"},
       UseTexts{"These 2 rooms only", "Use this for these 2 rooms only: no other room changes."},
       "Use for these 2 rooms only"},
      {"a room and a flight",
       true,
       {"K1", "S9"},
       UseTexts{"The 1 room and 1 flight only",
                "Use this for the 1 room and 1 flight only: no other room changes."},
       "Use for the 1 room and 1 flight only"},
      {"every counted room", false, {"K1", "D1", "B1", "H1", "S1"}, std::nullopt, std::nullopt},
      {"nothing picked", false, {}, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    screen::JobScreen js = job_screen(std::nullopt, row.with_flight);
    js.picked_rooms.ids = row.picked;
    EXPECT_EQ(picked_rooms_only_texts(js, ProductKind::roll, true), row.capitalised);
    const auto plain = picked_rooms_only_texts(js, ProductKind::roll, false);
    // The plain form is compared by its label alone. An empty answer has no label to read, so it
    // is carried over as empty first and can still match a row that expects nothing.
    EXPECT_EQ(plain ? std::optional(plain->label) : std::nullopt, row.plain_label);
  }
}

// A default screen has no editor, so the picked id K1 has no room to name. The rooms-only texts
// come back empty and the button falls back to the words that promise no room count.
TEST(PickedRoomsOnly, NothingWithoutAJob) {
  screen::JobScreen js;
  js.picked_rooms.ids = {"K1"};
  EXPECT_EQ(picked_rooms_only_texts(js, ProductKind::roll, true), std::nullopt);
  EXPECT_EQ(job_use_button_texts(js, named("Berber")).label, "Use in this job");
}

// With no room picked, the carpet goes in the place of the job's one carpet, so the button speaks
// for the rooms that product is on. The count behind the label is 5 rooms and 0 flights, while the
// list label keeps the general "Use in this job".
TEST(JobUseButton, NoProductsFiveCarpetedRoomsTakesTheCarpetsPlace) {
  const screen::JobScreen js = job_screen(std::nullopt);
  const UseTexts texts = job_use_button_texts(js, named("Berber"));
  EXPECT_EQ(texts.label, "Use for all 5 rooms");
  EXPECT_EQ(texts.hover,
            "Put this in the place of Carpet on the job you came from: all 5 rooms on it change. "
            "To change one room, pick the room and use its Product row.");
  EXPECT_EQ(fill_target_room_counts(js, ProductKind::roll), (plan::RoomsAndFlights{5, 0}));
  EXPECT_EQ(job_use_list_label(js, named("Berber")), "Use in this job");
}

// A name clashes when another product in the job has it and the pick would not simply write over
// that product. The button then drops its room count, even with rooms picked, and the hover
// differs only by the kind of the product used.
TEST(JobUseButton, AClashingNameIsAlwaysUseInThisJob) {
  const std::string_view layout =
      R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}]})j";
  struct Row {
    std::string_view name;
    std::vector<std::string> picked;
    job::Product product;
    std::string hover;
  };
  const Row rows[] = {
      {"a carpet over the other carpet shown, trimmed",
       {},
       named("  Oak "),
       "Make this the carpet on the job you came from"},
      {"a hard surface named as the carpet, rooms picked",
       {"K1"},
       named("Berber", true),
       "Put this hard floor on the job you came from"},
      {"a carpet named as the hard surface, rooms picked",
       {"K1", "D1"},
       named("Oak"),
       "Make this the carpet on the job you came from"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    screen::JobScreen js = job_screen(layout);
    js.picked_rooms.ids = row.picked;
    EXPECT_TRUE(pick_name_clashes(js, row.product));
    EXPECT_EQ(job_use_button_texts(js, row.product), (UseTexts{"Use in this job", row.hover}));
  }
}

TEST(PickNameClashes, SameKindOnPickedRoomsAndTheFilledProductDoNotClash) {
  // The layout holds a carpet in slot 0 and a hard surface in slot 1, so each name can be tried
  // with its own kind and with the other one.
  const std::string_view layout =
      R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}]})j";
  screen::JobScreen js = job_screen(layout);
  // The carpet shown is the one the pick writes over: its own name is free.
  EXPECT_FALSE(pick_name_clashes(js, named("Berber")));
  // A name of blanks alone counts as no name, so it can't clash with anything.
  EXPECT_FALSE(pick_name_clashes(js, named("   ")));
  // With a room picked, a product of the same name and the same kind is no clash either, for the
  // carpet and for the hard surface. The kind is what makes the difference: the rows above clash
  // with the same two names under the other kind.
  js.picked_rooms.ids = {"K1"};
  EXPECT_FALSE(pick_name_clashes(js, named("Berber")));
  EXPECT_FALSE(pick_name_clashes(js, named("Oak", true)));
  EXPECT_EQ(
      job_use_button_texts(js, named("Wool")),
      (UseTexts{"Use for Kitchen only",
                "Put this on Kitchen only, on the job you came from: no other room changes."}));
}

TEST(PickFillTarget, HardSurfaceFillsABlankOneOrUnderTheProductWindow) {
  struct Row {
    std::string_view name;
    std::string_view layout;
    std::optional<std::size_t> window;
    // The first value tells whether the pick writes over a product already in the list, the second
    // gives an index. Where the first is false, the index is 1 in each row, whether the list holds
    // none, one or two products, so don't read it as the length of the list.
    FillTarget hard, carpet;
  };
  // Blank means without a name: the first row's hard surface has a plank width and is still
  // filled. A named hard surface is written over only when the product window is open on it, and
  // that window then decides for a carpet too, turning {true, 0} into {false, 1}.
  const Row rows[] = {
      {"a blank hard surface shown",
       R"j({"products": [{"name": "Berber"}, {"kind": "boxed", "plank_width": "5"}]})j",
       std::nullopt, FillTarget{true, 1}, FillTarget{true, 0}},
      {"a named one shown",
       R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}]})j", std::nullopt,
       FillTarget{false, 1}, FillTarget{true, 0}},
      {"a named one under the product window",
       R"j({"products": [{"name": "Berber"}, {"name": "Oak", "kind": "boxed"}]})j", 1,
       FillTarget{true, 1}, FillTarget{false, 1}},
      {"hard surfaces only", R"j({"products": [{"name": "Oak", "kind": "boxed"}]})j", std::nullopt,
       FillTarget{false, 1}, FillTarget{false, 1}},
      {"an empty list", R"j({"roll": "12'0"})j", std::nullopt, FillTarget{false, 1},
       FillTarget{false, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    screen::JobScreen js = job_screen(row.layout);
    // The shown index stays at 1 even for the lists with one product or none, so the function has
    // to cope with an index past the end.
    js.product_editor.shown_index = 1;
    js.product_window = row.window;
    EXPECT_EQ(pick_fill_target(js, ProductKind::boxed), row.hard);
    EXPECT_EQ(pick_fill_target(js, ProductKind::roll), row.carpet);
  }
  // Without a job there is nothing to fill, and the answer is the default target.
  EXPECT_EQ(pick_fill_target(screen::JobScreen{}, ProductKind::roll), FillTarget{});
}

TEST(AllRoomsCase, PickedRoomsOnANewJobAndShortFormRoomsWithoutProduct) {
  // On a job with no layout a pick of two rooms still reaches all five, so the button says "all 5
  // rooms" and not "these 2 rooms".
  screen::JobScreen fresh = job_screen(std::nullopt);
  fresh.picked_rooms.ids = {"K1", "D1"};
  EXPECT_TRUE(pick_covers_all_rooms_case(fresh, ProductKind::roll));
  EXPECT_EQ(job_use_list_label(fresh, named("Berber")), "Use for all");
  EXPECT_EQ(job_use_button_texts(fresh, named("Berber")).label, "Use for all 5 rooms");
  // An open product window aims the pick at that product, which ends the all-rooms case although
  // the same two rooms are still picked.
  fresh.product_window = 0;
  EXPECT_FALSE(pick_covers_all_rooms_case(fresh, ProductKind::roll));

  // Picked rooms whose carpet is off keep the rooms-only road.
  screen::JobScreen off = job_screen(R"j({"rooms": [{"room": "K1", "carpet": false}]})j");
  off.picked_rooms.ids = {"K1"};
  EXPECT_FALSE(pick_covers_all_rooms_case(off, ProductKind::boxed));

  // Nothing picked, every room marked without a product: a hard surface
  // reaches them all; two of five marked is enough for a carpet only.
  const screen::JobScreen two_marked = job_screen(
      R"j({"rooms": [{"room": "K1", "no_product": true}, {"room": "D1", "no_product": true}]})j");
  EXPECT_TRUE(pick_covers_all_rooms_case(two_marked, ProductKind::roll));
  EXPECT_FALSE(pick_covers_all_rooms_case(two_marked, ProductKind::boxed));
  // The label is the same as on a new job, but the hover says "Use this for all 5 rooms", since
  // here the rooms marked without a product are taken in as well.
  const UseTexts texts = job_use_button_texts(two_marked, named("Berber"));
  EXPECT_EQ(texts.label, "Use for all 5 rooms");
  EXPECT_EQ(texts.hover,
            "Use this for all 5 rooms on the job you came from, in the place of Carpet.");
}

// The library page offers a second, rooms-only button only where the use
// button would reach more than the picked rooms: on a job whose products
// are laid out, the use button already puts the product on the picked
// rooms alone, and a second button of the same words would do the same.
TEST(JobUseOffer, TheRoomsOnlyButtonOnlyWhereTheUseButtonReachesMore) {
  screen::JobScreen fresh = job_screen(std::nullopt);
  fresh.picked_rooms.ids = {"K1"};
  const std::optional<JobUseOffer> wide = job_use_offer(&fresh, named("Berber"));
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->use.label, "Use for all 5 rooms");
  // The second button is asserted before it is read, because the offer may come without one.
  ASSERT_TRUE(wide->picked_rooms);
  EXPECT_EQ(wide->picked_rooms->label, "Use for Kitchen only");

  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "a hard surface" : "a carpet");
    screen::JobScreen laid = job_screen(R"j({"products": [{"name": "Wool"}]})j");
    laid.picked_rooms.ids = {"K1", "D1"};
    // The fixture makes a carpet, and changing the kind afterwards gives a hard surface with the
    // same name, so kind is all that differs between the two passes.
    job::Product product = named("Berber");
    if (hard) product.kind = job::ProductKind::boxed;
    const std::optional<JobUseOffer> offer = job_use_offer(&laid, product);
    ASSERT_TRUE(offer);
    // The use button is already limited to the two picked rooms here, so the offer must leave the
    // second button empty.
    EXPECT_EQ(offer->use.label, "Use for 2 rooms only");
    EXPECT_EQ(offer->picked_rooms, std::nullopt);
  }
}

}  // namespace
}  // namespace plyfold::app::library
