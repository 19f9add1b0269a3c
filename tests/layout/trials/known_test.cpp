/*
 * Checks the table that remembers finished carpet layouts: plan, flights, layout choices and
 * settings make a key, and a search leaves a record under it. When the key comes up again the
 * record is replayed on the draft, and the result must equal what a cold search gives. The tests
 * go from the table's size and order, through what changes a key, to whole jobs, spoiled records
 * and two threads at once. Replay and search are told apart by the change in searches_run, which
 * needs tables that start empty.
 */
#include "layout/trials/known.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cold_layout.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/trials/candidate.hpp"
#include "layout/trials/lib.hpp"
#include "layout/trials/rolls.hpp"
#include "layout/trials/search.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

using Known = ColdLayoutTest;

KnownLayoutKey key_of(const LayoutJob& job) {
  return known_layout_key(job.plan, job.flights, job.layout, job.settings);
}

// Keys made here differ in the roll setting alone. Nothing is laid out from them, so the plan can
// stay empty and the number serves as a name.
KnownLayoutKey numbered_key(Length roll) {
  KnownLayoutKey key;
  key.settings.roll = roll;
  return key;
}

KnownLayout numbered_record(Length length) {
  KnownLayout record;
  record.length = length;
  return record;
}

TEST_F(Known, TheTableKeepsTwelveInOrderOfLastUse) {
  for (Length k = 1; k <= 12; ++k) store_known_layout(numbered_key(k), numbered_record(k));
  EXPECT_EQ(known_layout_count(), 12u);
  // Found in between: moved to the back.
  ASSERT_EQ(find_known_layout(numbered_key(2)), numbered_record(2));
  // The order of use is now 1, 3 to 12, 2, so the thirteenth key pushes out 1.
  store_known_layout(numbered_key(13), numbered_record(13));
  EXPECT_EQ(known_layout_count(), 12u);
  EXPECT_FALSE(find_known_layout(numbered_key(1))) << "the first stored is gone";
  EXPECT_EQ(find_known_layout(numbered_key(2)), numbered_record(2));
  // The lookup above put 2 behind 13, which leaves 3 as the key unused for longest.
  store_known_layout(numbered_key(14), numbered_record(14));
  EXPECT_FALSE(find_known_layout(numbered_key(3)));
  EXPECT_EQ(find_known_layout(numbered_key(2)), numbered_record(2)) << "still kept";
}

TEST_F(Known, StoringAKeyAlreadyThereLeavesOneEntryAtTheBack) {
  store_known_layout(numbered_key(1), numbered_record(1));
  store_known_layout(numbered_key(2), numbered_record(2));
  store_known_layout(numbered_key(1), numbered_record(10));
  EXPECT_EQ(known_layout_count(), 2u);
  EXPECT_EQ(find_known_layout(numbered_key(1)), numbered_record(10));
  // The order is now 2, 1, since storing or finding a key puts it last. Eleven more keys make
  // thirteen, one over the limit, so 2 is dropped and 1 stays.
  for (Length k = 3; k <= 13; ++k) store_known_layout(numbered_key(k), numbered_record(k));
  EXPECT_FALSE(find_known_layout(numbered_key(2)));
  EXPECT_TRUE(find_known_layout(numbered_key(1)));
}

TEST_F(Known, MovingASquareCorneredRoomKeepsItsKey) {
  const LayoutJob job = j5();
  LayoutJob moved = job;
  // Neither distance is a whole inch and one is negative, so the match does not hang on a round or
  // positive offset.
  move_rooms(moved.plan, 37 * foot + 5, -11 * foot + 3);
  EXPECT_TRUE(known_keys_equal(key_of(job), key_of(moved)));

  // A slanted wall makes the room match only where it stands.
  LayoutJob slanted = job;
  // Moving one corner sideways by 2'0 slants a wall that ends there.
  slanted.plan.groups[0].rooms[0].outline[2].x += 2 * foot;
  LayoutJob slanted_moved = slanted;
  move_rooms(slanted_moved.plan, 4 * foot, 0);
  EXPECT_FALSE(room_square_cornered(slanted.plan.groups[0].rooms[0]));
  EXPECT_FALSE(known_keys_equal(key_of(slanted), key_of(slanted_moved)));
  // The slanted room's key equals itself, so the mismatch above comes from the move and not from
  // the slant alone.
  EXPECT_TRUE(known_keys_equal(key_of(slanted), key_of(slanted)));
}

TEST_F(Known, WithARepeatOnlyWholeRepeatsKeepTheKey) {
  // An 18-inch repeat; bed1 and bed2 share the product.
  LayoutJob job = j5();
  job.layout->products.front() = roll_product("Berber", "12'0", job::Match::straight, "18");
  // Takes the job by value, so the caller's stays as it was. move_rooms works on a whole plan, so
  // bed1's group goes into a plan of its own, is moved by d both ways and is copied back, while
  // bed2 keeps its place.
  const auto move_bed1 = [](LayoutJob j, Length d) {
    for (plan::PlanGroup& group : j.plan.groups) {
      if (group.rooms[0].id != "bed1") continue;
      plan::Plan one;
      one.groups.push_back(group);
      move_rooms(one, d, d);
      group = one.groups[0];
    }
    return j;
  };
  // The repeat is 288 sixteenths. 36 inches is two whole repeats and leaves bed1 in phase with
  // bed2; 9 inches is half a repeat and puts the two out of step on the carpet they share.
  EXPECT_TRUE(known_keys_equal(key_of(job), key_of(move_bed1(job, 36 * inch))));
  EXPECT_FALSE(known_keys_equal(key_of(job), key_of(move_bed1(job, 9 * inch))));
  // Its own pattern: the phase no longer counts.
  LayoutJob own = job;
  job::RoomLayout entry = job::new_room_layout("bed1");
  entry.pattern = job::GridFrom::own;
  own.layout->rooms.push_back(entry);
  EXPECT_TRUE(known_keys_equal(key_of(own), key_of(move_bed1(own, 9 * inch))));
  // No other room shares its product.
  LayoutJob alone = job;
  // One group is left and the pattern is not its own, but a shift by half a repeat now has no
  // other room to fall out of phase with.
  alone.plan.groups = {job.plan.groups[1]};
  EXPECT_TRUE(known_keys_equal(key_of(alone), key_of(move_bed1(alone, 9 * inch))));
}

TEST_F(Known, EveryInputChangesTheKey) {
  LayoutJob job = j5();
  plan::PlanRoom& hall = job.plan.groups[3].rooms[0];
  // The marked edge and the flight go in before base is taken, so that clearing the one and
  // altering the other below are real changes.
  hall.on_walls.push_back(marked_edge(hall.outline[0], hall.outline[1]));
  job.flights.push_back(solved_flight("f", 4, 288, 576));
  const KnownLayoutKey base = key_of(job);
  using Change = std::function<void(LayoutJob&)>;
  // The return type has to be spelled out as a reference: left to deduction, the lambda would
  // return a copy and the edits below would be lost. It looks the hall up in the job it is given,
  // because each change works on its own copy.
  const auto room = [](LayoutJob& j) -> plan::PlanRoom& { return j.plan.groups[3].rooms[0]; };
  const std::vector<std::pair<const char*, Change>> changes = {
      {"id", [&](LayoutJob& j) { room(j).id = "hall2"; }},
      {"name", [&](LayoutJob& j) { room(j).name = "Hall 2"; }},
      {"outline", [&](LayoutJob& j) { room(j).outline[2].y += 16; }},
      {"holes",
       [&](LayoutJob& j) {
         room(j).holes.push_back({{16, 16}, {32, 16}, {32, 32}});
       }},
      {"closet outlines",
       [&](LayoutJob& j) {
         room(j).closet_outlines.push_back({{1, 1}});
       }},
      {"closet openings",
       [&](LayoutJob& j) {
         room(j).closet_openings.push_back({{1, 1}});
       }},
      {"door span", [&](LayoutJob& j) { room(j).doors[0].span->end.y += 16; }},
      {"door without span", [&](LayoutJob& j) { room(j).doors[0].span.reset(); }},
      {"door run", [&](LayoutJob& j) { room(j).doors[0].edge_run += 16; }},
      {"door normal", [&](LayoutJob& j) { room(j).doors[0].normal.x = -1024; }},
      {"door name", [&](LayoutJob& j) { room(j).doors[0].leads_to = "Den"; }},
      {"marked edges", [&](LayoutJob& j) { room(j).on_walls.clear(); }},
      {"furniture", [&](LayoutJob& j) { furnish(room(j), 16, 16); }},
      {"stairs", [&](LayoutJob& j) { room(j).stairs = plan::PlanStairs{}; }},
      {"label point", [&](LayoutJob& j) { room(j).label_point.x += 16; }},
      {"measured by",
       [&](LayoutJob& j) { j.plan.groups[0].rooms[0] = drawn_stairs("x", 4, 288, 576); }},
      {"flights", [&](LayoutJob& j) { j.flights[0].steps = 5; }},
      {"no layout", [&](LayoutJob& j) { j.layout.reset(); }},
      {"roll text", [&](LayoutJob& j) { j.layout->roll = "15'0"; }},
      {"gap", [&](LayoutJob& j) { j.layout->gap = false; }},
      {"room entry", [&](LayoutJob& j) { set_lay(j, "hall", job::Axis::x); }},
      {"carpet", [&](LayoutJob& j) { j.layout->carpet = true; }},
      {"product", [&](LayoutJob& j) { j.layout->products[0].roll = "13'6"; }},
      {"no default", [&](LayoutJob& j) { j.layout->no_default = false; }},
      {"a setting", [&](LayoutJob& j) { j.settings.min_butt += 16; }},
      {"a switch setting", [&](LayoutJob& j) { j.settings.flight_share = false; }},
  };
  // Each change starts from the unaltered job, so a key that still matches points at the one input
  // it ignores. Such an input would let a lookup hand back a layout made for other data, so a new
  // input to the key needs an entry in this list too.
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    LayoutJob changed = job;
    change(changed);
    EXPECT_FALSE(known_keys_equal(base, key_of(changed)));
  }
}

TEST_F(Known, TheSameCarpetTwiceRunsOneSearch) {
  const LayoutJob job = j5();
  // Searches are counted by difference, so those run by earlier tests do not matter.
  const std::uint64_t before = searches_run();
  const CarpetLayout first = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  EXPECT_EQ(searches_run(), before + 1);
  ASSERT_EQ(known_layout_count(), 1u);
  const CarpetLayout second = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  EXPECT_EQ(searches_run(), before + 1) << "replayed, no search";
  EXPECT_EQ(second, first);
}

TEST_F(Known, AHitGivesWhatAColdSearchGives) {
  for (const LayoutJob& job : {j5(), seeded_job(5, 3, true)}) {
    SCOPED_TRACE(job.name);
    // The fixture clears only around a whole test. Without this the second job would find the
    // first one's record still in the table, and the count of 1 below would fail.
    clear_known_layouts();
    const CarpetLayout cold = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
    ASSERT_EQ(known_layout_count(), 1u) << "the search's record was stored";
    const std::uint64_t before = searches_run();
    EXPECT_EQ(lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1), cold);
    // The square-cornered rooms moved: the key holds, and the replay equals
    // a cold search of the moved plan.
    LayoutJob moved = job;
    move_rooms(moved.plan, 10 * foot, 3 * foot);
    const CarpetLayout hit =
        lay_out_carpet(moved.plan, moved.flights, moved.layout, moved.settings, 1);
    EXPECT_EQ(searches_run(), before) << "both were replayed";
    // The replayed layout is already in hand; emptying the table now forces the moved plan through
    // a search of its own.
    clear_known_layouts();
    EXPECT_EQ(hit, lay_out_carpet(moved.plan, moved.flights, moved.layout, moved.settings, 1));
  }
}

// Appends an entry without looking for an earlier one, so call it once for a room. job.layout must
// already be set. Left out, lay stays empty and the entry fixes no direction.
void take_carpet(LayoutJob& job, const std::string& id, const std::string& product,
                 std::optional<job::Axis> lay = std::nullopt) {
  job::RoomLayout entry = job::new_room_layout(id);
  entry.product = product;
  entry.lay = lay;
  job.layout->rooms.push_back(std::move(entry));
}

// Two carpets of a small job: a Berber with a 2'0 half-drop repeat in a
// furnished living room, a bedroom and a hall laid across, and a plain
// Plush in a den and a notched office.
LayoutJob two_carpet_job() {
  LayoutJob job;
  job.name = "two carpets";
  job.layout = two_roll_layout();
  RoomRow row;
  plan::PlanRoom living = row_rect(row, "living", 14 * foot, 16 * foot);
  furnish(living, 6 * foot, 3 * foot);
  add_room(job, std::move(living));
  add_room(job, row_rect(row, "bed", 11 * foot, 12 * foot));
  plan::PlanRoom hall = row_rect(row, "hall", 3 * foot + 6 * inch, 10 * foot);
  bottom_doorway(hall, 3 * inch, 3 * foot);
  add_room(job, std::move(hall));
  add_room(job, row_rect(row, "den", 10 * foot, 9 * foot + 6 * inch));
  add_room(job, row_notched(row, "office", 12 * foot, 12 * foot, 5 * foot, 4 * foot));
  // Three rooms share the Berber and two the Plush. Each carpet has its own search and its own
  // record, which is where the two rolls and two table entries expected below come from. The hall
  // is the one room with its lay fixed.
  take_carpet(job, "living", "Berber");
  take_carpet(job, "bed", "Berber");
  take_carpet(job, "hall", "Berber", job::Axis::y);
  take_carpet(job, "den", "Plush");
  take_carpet(job, "office", "Plush");
  return job;
}

JobCarpetLayout lay_out_job(const LayoutJob& job) {
  return lay_out_carpets(job.plan, job.flights, job.layout, job.settings);
}

// Does in the middle of a test what the fixture does around it, since the fixture's own clear is
// private. The two memos go along with the table, so that the next layout is worked out from
// nothing.
void forget_every_layout() {
  clear_known_layouts();
  clear_layout_memo();
  clear_nest_memo();
}

// The table's promise on the job-wide entry, at the automatic thread
// setting: what comes back from it is what a cold search gives, for the
// same plan and for the rooms moved, by whole repeats (every carpet
// replayed) or not (the patterned carpet searched again).
TEST_F(Known, AJobReplayedFromTheTableEqualsAColdSearch) {
  const LayoutJob job = two_carpet_job();
  const JobCarpetLayout cold = lay_out_job(job);
  ASSERT_EQ(cold.rolls.size(), 2u);
  ASSERT_EQ(known_layout_count(), 2u) << "each carpet's record was stored";
  std::uint64_t before = searches_run();
  EXPECT_EQ(lay_out_job(job), cold);
  EXPECT_EQ(searches_run(), before) << "both carpets were replayed";
  struct Move {
    Length dx;
    Length dy;
    std::uint64_t searches;
  };
  // Against the 2'0 repeat, 6'0 and 4'0 are three and two whole repeats, so nothing is searched.
  // 3'0 and 1'0 are one and a half and half a repeat: the Berber is searched again while the plain
  // Plush is still replayed, which makes one search.
  for (const Move m : {Move{6 * foot, 4 * foot, 0}, Move{3 * foot, 1 * foot, 1}}) {
    SCOPED_TRACE(m.dx);
    LayoutJob moved = job;
    move_rooms(moved.plan, m.dx, m.dy);
    before = searches_run();
    const JobCarpetLayout hit = lay_out_job(moved);
    EXPECT_EQ(searches_run(), before + m.searches);
    // The order matters: the layout above had to meet the job's records in the table, and only
    // after that may they go, so that the moved job is searched cold for the comparison.
    forget_every_layout();
    EXPECT_EQ(hit, lay_out_job(moved));
    // Puts the unmoved job's records back, since the next move counts its searches against them.
    lay_out_job(job);
  }
}

TEST_F(Known, ALayChangedAndChangedBackIsFoundAgain) {
  LayoutJob job = j5();
  set_lay(job, "living", job::Axis::x);
  const CarpetLayout first = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  LayoutJob turned = job;
  // Relies on set_lay having left the living room's entry last in the list.
  turned.layout->rooms.back().lay = job::Axis::y;
  // The result is not needed. The call is there to store a second record under another key, which
  // must not displace the first.
  lay_out_carpet(turned.plan, turned.flights, turned.layout, turned.settings, 1);
  const std::uint64_t before = searches_run();
  EXPECT_EQ(lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1), first);
  EXPECT_EQ(searches_run(), before);
}

TEST_F(Known, AClearedRoomIsReplayedWithItsRecordedReasons) {
  LayoutJob job = j5();
  // bed2 is fixed to the very lay the draft gives it, so the setting asks for nothing new. The
  // record names such a room in cleared_room and keeps a pair of bytes for each room in lay_bytes.
  const std::uint8_t pick = drafted_lay(job, "bed2");
  set_lay(job, "bed2", axis_of(pick));
  const CarpetLayout searched = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  const std::optional<KnownLayout> record = find_known_layout(key_of(job));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->cleared_room, "bed2");
  const std::uint64_t before = searches_run();
  const CarpetLayout replayed = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  EXPECT_EQ(searches_run(), before);
  EXPECT_EQ(replayed, searched);
  // lay_bytes runs in the order of the rooms, the reason first and the free lay second.
  for (std::size_t i = 0; i < replayed.rooms.size(); ++i) {
    EXPECT_EQ(replayed.rooms[i].lay_reason, record->lay_bytes[i].first);
    EXPECT_EQ(replayed.rooms[i].free_lay, record->lay_bytes[i].second);
  }
}

TEST_F(Known, ARecordThatDoesNotFitLeadsToAFullSearchAndANewStore) {
  const LayoutJob job = j5();
  lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
  // The optional is dereferenced unchecked, so the call above must have stored a record under this
  // key.
  const KnownLayout good = *find_known_layout(key_of(job));
  struct Case {
    const char* name;
    std::function<void(KnownLayout&)> spoil;
  };
  const Case cases[] = {
      {"asks for an alternative the draft lacks", [](KnownLayout& r) { r.from_draft = false; }},
      {"one room too few", [](KnownLayout& r) { r.lays.pop_back(); }},
      {"a narrow strip too many", [](KnownLayout& r) { r.strip_cuts[4].push_back({}); }},
  };
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KnownLayout spoiled = good;
    c.spoil(spoiled);
    // A record with from_draft false asks for the alternative, which this direct call is not
    // given, so that case is checked only through the full path below.
    if (spoiled.from_draft) {
      EXPECT_FALSE(layout_from_known(job.plan, pair.draft, spoiled, job.layout));
    }
    // The spoiled record goes in under the right key, so the lookup succeeds and only the replay
    // can notice the misfit. That must cost one more search and no error, and the search then
    // stores a record equal to the good one.
    store_known_layout(key_of(job), spoiled);
    const std::uint64_t before = searches_run();
    lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1);
    EXPECT_EQ(searches_run(), before + 1);
    EXPECT_EQ(find_known_layout(key_of(job)), good) << "the new record replaces the old";
  }
  // A recorded lay the draft does not lay that room in. (A room whose lay
  // the program picks is laid as recorded, so the draft here has none.)
  CarpetDraft fixed = pair.draft;
  // With the replayed rooms taken over and no free or shifted room left, the draft's lays are
  // settled and a record has to agree with them. The good record does, which shows that the
  // refusal below is due to the one flipped lay.
  fixed.rooms = layout_from_known(job.plan, pair.draft, good, job.layout)->rooms;
  fixed.other_lay_rooms.clear();
  fixed.shifted.clear();
  ASSERT_TRUE(layout_from_known(job.plan, fixed, good, job.layout));
  KnownLayout turned = good;
  // Flips the lowest bit, which turns the first room's lay into the other one.
  turned.lays[0] ^= 1;
  EXPECT_FALSE(layout_from_known(job.plan, fixed, turned, job.layout));
}

TEST_F(Known, ARecordIsKeptOnlyWhenItsReplayGivesTheLayoutBack) {
  const LayoutJob job = seeded_job(5, 21);
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  const DraftResult done =
      finish_draft(job.plan, pair.draft, pair.alternative, job.layout, 1, false);
  // A record is handed out only if replaying it on the draft gives this exact layout back, so
  // whatever is stored from here can be replayed later.
  const std::optional<KnownLayout> record =
      known_layout_for(job.plan, pair.draft, done.layout, job.layout, true);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->lay_bytes.empty());
  EXPECT_FALSE(record->cleared_room);
  EXPECT_EQ(layout_from_known(job.plan, pair.draft, *record, job.layout), done.layout);
  struct Case {
    const char* name;
    std::function<void(CarpetLayout&)> change;
  };
  const Case cases[] = {
      {"another pattern origin", [](CarpetLayout& l) { l.rooms[0].pattern_origin += 16; }},
      {"another piece name", [](CarpetLayout& l) { l.rooms[0].pieces[0].name = "9.9"; }},
      {"rooms out of order", [](CarpetLayout& l) { std::swap(l.rooms[0], l.rooms[1]); }},
      {"one room fewer", [](CarpetLayout& l) { l.rooms.pop_back(); }},
      {"other rules", [](CarpetLayout& l) { l.rules.seam_pay += 1; }},
  };
  // The draft stays the same and one detail of the finished layout changes. The replay then yields
  // something other than the changed layout, and the answer is no record instead of one that would
  // later give a different carpet.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarpetLayout changed = done.layout;
    c.change(changed);
    EXPECT_FALSE(known_layout_for(job.plan, pair.draft, changed, job.layout, true));
  }
}

TEST_F(Known, TwoThreadsLayingOutTheSameJobLeaveOneEntry) {
  const LayoutJob job = seeded_job(5, 5, true);
  CarpetLayout a;
  CarpetLayout b;
  {
    // Both threads only read the job, and each writes a layout of its own. A jthread joins when it
    // is destroyed, so the end of the block waits for both, and only then may a and b be read.
    std::jthread first(
        [&] { a = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 0); });
    std::jthread second(
        [&] { b = lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 0); });
  }
  EXPECT_EQ(a, b);
  // Both threads may search before either has stored. The later store under the same key replaces
  // the earlier one, so a single entry is left in any order of events.
  EXPECT_EQ(known_layout_count(), 1u);
  EXPECT_EQ(lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 1), a);
}

}  // namespace
}  // namespace plyfold::layout
