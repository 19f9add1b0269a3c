/*
 * Checks the search that asks whether dropping one of the user's set lays gives a better layout.
 * search_jobs makes a base job plus one job per room with a set lay, best_candidate weighs the
 * finished results against the base, and write_free_picks records what the program would have
 * chosen for each such room. The first tests feed these steps hand-made results, and the later
 * ones run search_layout whole. The outcome must be equal at each thread setting tried, while
 * threads_started shows how many threads the search really used.
 */
#include "layout/trials/search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cold_layout.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/parallel.hpp"
#include "layout/trials/known.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

using Search = ColdLayoutTest;

// The seams are identical copies, because the choice tests depend on their number and not on where
// they lie. lay and free_lay start equal; a test that needs them apart changes one afterwards.
LaidRoom room_with(std::string id, std::uint8_t lay, std::size_t seams = 0) {
  LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, 960, 960))});
  room.id = std::move(id);
  room.lay = lay;
  room.free_lay = lay;
  room.seams.assign(seams, SeamLine{0, 480, 960, 480});
  return room;
}

// The first-stage length and seams copy those of the layout, as if the second stage had changed
// nothing. Tests about the difference between the stages overwrite them.
DraftResult result_of(std::vector<LaidRoom> rooms, Length length) {
  DraftResult r;
  r.layout.rooms = std::move(rooms);
  r.layout.length = length;
  r.layout.second_length = length;
  r.first_length = length;
  r.first_seams = seam_count(r.layout);
  return r;
}

// A repeated id gives a repeated entry, which the clearing test relies on.
job::Layout lays(std::vector<std::pair<std::string, job::Axis>> set) {
  job::Layout layout;
  for (auto& [id, lay] : set) {
    job::RoomLayout entry = job::new_room_layout(id);
    entry.lay = lay;
    layout.rooms.push_back(entry);
  }
  return layout;
}

// Both entries for a lose their lay and b keeps its own. Ids are compared exactly, so A clears
// nothing, and a missing layout comes back as a default one.
TEST_F(Search, LayoutWithoutRoomLayClearsEveryEntryOfThatRoomOnly) {
  job::Layout layout = lays({{"a", job::Axis::x}, {"b", job::Axis::y}, {"a", job::Axis::y}});
  layout.roll = "12'0";
  const job::Layout out = layout_without_room_lay(layout, "a");
  EXPECT_FALSE(out.rooms[0].lay);
  EXPECT_EQ(out.rooms[1].lay, job::Axis::y);
  EXPECT_FALSE(out.rooms[2].lay);
  EXPECT_EQ(out.roll, layout.roll);
  EXPECT_EQ(layout_without_room_lay(layout, "A"), layout) << "byte for byte";
  EXPECT_EQ(layout_without_room_lay(std::nullopt, "a"), job::Layout{});
}

TEST_F(Search, CandidatesAreTheRoomsWithASetLayAndNeverFlights) {
  const job::Layout layout = lays({{"r2", job::Axis::x}, {"s3", job::Axis::y}});
  const std::vector<LaidRoom> rooms = {room_with("r1", 0), room_with("r2", 0), flight_room(3, {})};
  EXPECT_EQ(set_lay_rooms(rooms, layout), (std::vector<std::string>{"r2"}));
  EXPECT_TRUE(set_lay_rooms(rooms, std::nullopt).empty());
  const std::vector<std::string> ids = {"r2", "r5"};
  // The empty job comes first and clears nothing: it is the base. After it comes one job per room,
  // so n set lays make n + 1 jobs.
  EXPECT_EQ(search_jobs(ids), (std::vector<SearchJob>{{}, {"r2"}, {"r5"}}));
}

// results[i] stands for the draft with the lay of ids[i] cleared. It counts only if that draft
// lays the room as the user did; otherwise it would overrule the user. The base measures 1000 with
// two seams, and an empty answer means that the base stays.
TEST_F(Search, TheChoiceAmongCandidates) {
  const job::Layout settings = lays({{"a", job::Axis::x}, {"b", job::Axis::x}});
  const std::vector<std::string> ids = {"a", "b"};
  DraftResult base = result_of({room_with("a", 0, 1), room_with("b", 0, 1)}, 1000);
  struct Case {
    const char* name;
    std::vector<DraftResult> results;
    bool patterned;
    std::optional<std::size_t> want;
  };
  // Lay 0 is the x axis that both rooms are set to. In the first case both candidates turn their
  // own room to 1, so neither 900 nor 800 helps. The 900 with four seams wins when plain but loses
  // to two seams when patterned, leaving the second candidate, which merely ties with the base. A
  // tie is therefore enough to be chosen, and between equal candidates the earlier one stands.
  const Case cases[] = {
      {"a free pick other than the set lay, even shorter",
       {result_of({room_with("a", 1), room_with("b", 0, 1)}, 900),
        result_of({room_with("a", 0, 1), room_with("b", 1)}, 800)},
       false,
       std::nullopt},
      {"shorter with more seams, plain",
       {result_of({room_with("a", 0, 3), room_with("b", 0, 1)}, 900), base},
       false,
       0},
      {"shorter with more seams, patterned",
       {result_of({room_with("a", 0, 3), room_with("b", 0, 1)}, 900), base},
       true,
       1},
      {"as long with more seams",
       {result_of({room_with("a", 0, 3), room_with("b", 0, 1)}, 1000)},
       false,
       std::nullopt},
      {"longer than the base's first stage",
       {result_of({room_with("a", 0), room_with("b", 0)}, 1001)},
       false,
       std::nullopt},
      {"equal length and seams: the earlier", {base, base}, false, 0},
      {"the shorter of two",
       {result_of(base.layout.rooms, 990), result_of(base.layout.rooms, 980)},
       false,
       1},
      {"equal length, fewer seams",
       {base, result_of({room_with("a", 0, 1), room_with("b", 0, 0)}, 1000)},
       false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(best_candidate(base, c.results, ids, settings, c.patterned), c.want);
  }
}

// As the search is written (and until the product owner says otherwise): a
// candidate is weighed against the base's first-stage pick, not against the
// layout its second stage finished, and a plain candidate strictly shorter
// than that pick passes whatever its seams.
TEST_F(Search, CandidatesMeetTheBasesFirstStageNotItsFinishedLayout) {
  const job::Layout settings = lays({{"a", job::Axis::x}});
  const std::vector<std::string> ids = {"a"};
  DraftResult base = result_of({room_with("a", 0, 0), room_with("b", 0, 0)}, 800);
  // The finished base measures 800 without seams, but its first stage had 1000 with two, and those
  // are the numbers to meet.
  base.first_length = 1000;
  base.first_seams = 2;
  struct Case {
    const char* name;
    DraftResult candidate;
    bool patterned;
    std::optional<std::size_t> want;
  };
  // A plain candidate of 900 with five seams passes, though longer than the finished 800. At
  // exactly 1000 the seams decide: two pass and three do not. Patterned carpet keeps the limit of
  // two seams even when the candidate is shorter.
  const Case cases[] = {
      {"longer than the finished base, shorter than its first stage, more seams",
       result_of({room_with("a", 0, 3), room_with("b", 0, 2)}, 900), false, 0},
      {"as long as the first stage with its seams",
       result_of({room_with("a", 0, 1), room_with("b", 0, 1)}, 1000), false, 0},
      {"as long as the first stage with one seam more",
       result_of({room_with("a", 0, 2), room_with("b", 0, 1)}, 1000), false, std::nullopt},
      {"patterned, shorter, the first stage's seams though more than the finished base's",
       result_of({room_with("a", 0, 1), room_with("b", 0, 1)}, 900), true, 0},
      {"patterned, shorter, one seam more than the first stage",
       result_of({room_with("a", 0, 2), room_with("b", 0, 1)}, 900), true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<DraftResult> results = {c.candidate};
    EXPECT_EQ(best_candidate(base, results, ids, settings, c.patterned), c.want);
  }
}

// Clearing the lay of a may change other rooms as well. Room p is pinned along x, so a candidate
// that turns it is dropped although 900 beats 1000, and the same length with p left alone wins.
// The pins are read from the base; the candidates carry none here.
TEST_F(Search, ACandidateThatTurnsAPinnedRoomIsNotChosen) {
  const job::Layout settings = lays({{"a", job::Axis::x}});
  const std::vector<std::string> ids = {"a"};
  DraftResult base = result_of({room_with("a", 0), room_with("p", 0)}, 1000);
  base.pinned_lays = {{"p", lay_along_x}};
  const std::vector<DraftResult> turned = {result_of({room_with("a", 0), room_with("p", 1)}, 900)};
  EXPECT_EQ(best_candidate(base, turned, ids, settings, false), std::nullopt);
  const std::vector<DraftResult> kept = {result_of({room_with("a", 0), room_with("p", 0)}, 900)};
  EXPECT_EQ(best_candidate(base, kept, ids, settings, false), 0u);
}

// The pick for each room comes from the result in which that room's lay was cleared: a from the
// first, b from the second.
TEST_F(Search, EveryCandidateRoomIsToldTheFreePick) {
  const std::vector<std::string> ids = {"a", "b"};
  LaidRoom a_free = room_with("a", 1);
  a_free.free_lay = 1;
  a_free.lay_reason = reason_pick;
  LaidRoom b_free = room_with("b", 0);
  // Set apart from the room's lay of 0 on purpose. The pick shown must be this 1, while the reason
  // depends on whether the candidate's lay and the final lay agree.
  b_free.free_lay = 1;
  b_free.lay_reason = reason_marked;
  const std::vector<DraftResult> results = {result_of({a_free, room_with("b", 0)}, 900),
                                            result_of({room_with("a", 0), b_free}, 900)};
  CarpetLayout layout = result_of({room_with("a", 0), room_with("b", 0)}, 1000).layout;
  for (LaidRoom& room : layout.rooms) room.lay_reason = reason_user;
  write_free_picks(layout, results, ids);
  // a: the free pick differs from the lay used, so the user's lay stands.
  EXPECT_EQ(layout.rooms[0].free_lay, 1);
  EXPECT_EQ(layout.rooms[0].lay_reason, reason_user);
  // b: the lays agree, so the program's own reason shows.
  EXPECT_EQ(layout.rooms[1].free_lay, 1);
  EXPECT_EQ(layout.rooms[1].lay_reason, reason_marked);
}

// Without set lays the base is the only job, so even the automatic thread setting 0 starts no
// search thread. The layout must equal that of drafting and finishing the job directly.
TEST_F(Search, NoSetLayIsOneFinishingOnTheCallingThread) {
  const LayoutJob job = j5();
  const std::uint64_t before = threads_started(FanOut::search);
  const SearchOutcome out =
      search_layout(job.plan, job.flights, job.layout, job.settings, 0, false);
  EXPECT_EQ(threads_started(FanOut::search), before);
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  const DraftResult alone =
      finish_draft(job.plan, pair.draft, pair.alternative, job.layout, 0, false);
  EXPECT_EQ(out.layout, alone.layout);
  // This call passes false as its last argument and gets no known record; the tests below that
  // read one pass true.
  EXPECT_FALSE(out.known);
  const SearchOutcome none =
      search_layout(job.plan, job.flights, std::nullopt, job.settings, 0, true);
  EXPECT_EQ(threads_started(FanOut::search), before);
  // A missing layout is accepted too and still lays out all five rooms.
  EXPECT_EQ(none.layout.rooms.size(), 5u);
}

TEST_F(Search, AUserLayAgainstTheProgramsPickStaysAndShowsThePick) {
  LayoutJob job = j5();
  // bed2 is 10'0 × 11'3: one strip either way; the program lays it along
  // its length and the user turned it.
  const std::uint8_t pick = drafted_lay(job, "bed2");
  // An unset lay would slip through the choice below as if it were along y.
  ASSERT_NE(pick, lay_unset);
  const job::Axis turned = axis_of(pick == lay_along_x ? lay_along_y : lay_along_x);
  set_lay(job, "bed2", turned);
  const SearchOutcome out = search_layout(job.plan, job.flights, job.layout, job.settings, 1, true);
  for (const LaidRoom& room : out.layout.rooms) {
    if (room.id != "bed2") continue;
    EXPECT_EQ(room.lay, lay_byte(turned));
    EXPECT_EQ(room.free_lay, pick);
    EXPECT_EQ(room.lay_reason, reason_user);
  }
  ASSERT_TRUE(out.known);
  // The candidate for bed2 lays it the program's way, against the user, and is ruled out. The base
  // wins, so no room is named as cleared.
  EXPECT_FALSE(out.known->cleared_room);
  // One lay byte is recorded per laid room.
  ASSERT_EQ(out.known->lay_bytes.size(), out.layout.rooms.size());
}

// The counterpart of the test above: the user's lay and the program's pick agree, so the candidate
// with bed2 cleared is allowed, and a tie with the base is enough for it to win. The room then
// carries the program's reason, and the known record names bed2.
TEST_F(Search, AUserLayTheProgramAlsoPicksWinsAsItsCandidate) {
  LayoutJob job = j5();
  const std::uint8_t pick = drafted_lay(job, "bed2");
  set_lay(job, "bed2", axis_of(pick));
  const SearchOutcome out = search_layout(job.plan, job.flights, job.layout, job.settings, 1, true);
  for (const LaidRoom& room : out.layout.rooms) {
    if (room.id != "bed2") continue;
    EXPECT_EQ(room.lay, pick);
    EXPECT_EQ(room.free_lay, pick);
    EXPECT_EQ(room.lay_reason, reason_pick);
  }
  ASSERT_TRUE(out.known);
  EXPECT_EQ(out.known->cleared_room, "bed2");
}

// Compares whole outcomes, known record included. The first job has two set lays and so three
// search jobs; setting 1 gives the reference for 0 and 4.
TEST_F(Search, TheOutcomeIsTheSameAtThreadSettings0And1And4) {
  std::vector<LayoutJob> jobs = {j5(), seeded_job(5, 11, true), seeded_job(5, 12, true)};
  set_lay(jobs[0], "living", job::Axis::y);
  set_lay(jobs[0], "hall", job::Axis::y);
  for (const LayoutJob& job : jobs) {
    SCOPED_TRACE(job.name);
    const SearchOutcome one =
        search_layout(job.plan, job.flights, job.layout, job.settings, 1, true);
    for (const std::uint64_t threads : {std::uint64_t{0}, std::uint64_t{4}}) {
      SCOPED_TRACE(threads);
      EXPECT_EQ(search_layout(job.plan, job.flights, job.layout, job.settings, threads, true), one);
    }
  }
}

// Small rooms in a row, each with a set lay.
LayoutJob rooms_with_lays(std::size_t count) {
  // Widths cycle through 4 to 6 feet and lengths through 5 to 8, so sizes repeat only after twelve
  // rooms: r1 is 4 by 5, r4 is 4 by 8. The set lays alternate between x and y.
  LayoutJob job;
  job.name = std::to_string(count) + " set lays";
  job.layout = plain_carpet_layout();
  RoomRow row;
  row.row_width = 200 * foot;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string id = "r" + std::to_string(i + 1);
    add_room(job, row_rect(row, id, (4 + i % 3) * foot, (5 + i % 4) * foot));
    set_lay(job, id, i % 2 ? job::Axis::y : job::Axis::x);
  }
  return job;
}

TEST_F(Search, CandidatesStartSearchThreadsUpToTheCores) {
  const LayoutJob job = rooms_with_lays(12);
  const SearchOutcome one =
      search_layout(job.plan, job.flights, job.layout, job.settings, 1, false);
  EXPECT_EQ(one.layout.rooms.size(), 12u);
  struct Case {
    std::uint64_t processors;
    std::uint64_t started;  // the calling thread is one worker of the thirteen items
  };
  // Twelve candidates and the base make thirteen items. One processor leaves all of them to the
  // calling thread, four give three started threads, and 64 are cut down to thirteen workers,
  // twelve of them started.
  for (const Case c : {Case{1, 0}, Case{4, 3}, Case{64, 12}}) {
    SCOPED_TRACE(c.processors);
    replace_processor_count(c.processors);
    const std::uint64_t before = threads_started(FanOut::search);
    const SearchOutcome out =
        search_layout(job.plan, job.flights, job.layout, job.settings, 0, false);
    const std::uint64_t started = threads_started(FanOut::search) - before;
    // Restored as soon as the count has been read, so the run after the loop and later tests see
    // the real processors.
    replace_processor_count(std::nullopt);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(out, one);
  }
  const std::uint64_t before = threads_started(FanOut::search);
  EXPECT_EQ(search_layout(job.plan, job.flights, job.layout, job.settings, 1, false), one);
  EXPECT_EQ(threads_started(FanOut::search), before) << "thread setting 1 starts none";
}

TEST_F(Search, SixtyCandidatesRunOnTheCoresWithTheLayoutOfOneThread) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "two minutes under ThreadSanitizer; the twelve-candidate test covers the run";
#endif
  const LayoutJob job = rooms_with_lays(60);
  // Sixty candidates and the base make 61 items for six workers, so five threads are started and
  // the workers must take several items in turn. The run at thread setting 1 is the reference.
  replace_processor_count(6);
  const std::uint64_t before = threads_started(FanOut::search);
  const SearchOutcome out =
      search_layout(job.plan, job.flights, job.layout, job.settings, 0, false);
  const std::uint64_t started = threads_started(FanOut::search) - before;
  replace_processor_count(std::nullopt);
  EXPECT_EQ(started, 5u);
  EXPECT_EQ(search_layout(job.plan, job.flights, job.layout, job.settings, 1, false), out);
}

}  // namespace
}  // namespace plyfold::layout
