// The job summary of a 20-room job whose carpet is cut from two rolls: the
// Quote step builds it on the interface thread, so it must stay quick.
#include "report/job_summary.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/report/fixtures.hpp"

namespace {

using namespace plyfold;
using namespace plyfold::report::fixtures;

// Builds a 20-room job, its plan and a finished two-roll carpet layout by hand, then times the
// summary made from them. The three parts refer to each other by room id and by index, so a change
// to the room ranges in one must be carried into the others.
struct Fixture {
  job::Job job;
  plan::Plan plan;
  layout::JobCarpetLayout layout;
};

Fixture twenty_rooms() {
  Fixture f;
  job::Product oak = planks("5", "48");
  oak.box_sf = "20";
  f.job = job_with({carpet("Berber"), carpet("Sisal"), oak});
  job::Customer customer;
  customer.last_name = "Vantorp";
  customer.address = "1 Main St";
  customer.city = "Eden";
  f.job.customer = customer;
  f.job.notes = std::vector<std::string>{"Move the piano first.", "Gate code at the side door."};
  std::vector<plan::PlanRoom> rooms;
  for (int i = 0; i < 20; ++i) {
    const std::string id = "r" + std::to_string(i);
    plan::PlanRoom room = rect_room(id, "Room " + std::to_string(i), (i % 5) * 12 * ft,
                                    (i / 5) * 12 * ft, 12 * ft, 11 * ft);
    if (i > 0) room.doors.push_back(doorway_to("r" + std::to_string(i - 1), 3 * ft));
    rooms.push_back(std::move(room));
    job::RoomLayout entry;
    entry.room = id;
    if (i >= 8 && i < 12) entry.product = "Sisal";
    if (i >= 16) entry.product = "Oak";
    // Rooms 0 to 7 and 12 to 15 name no product and get no entry. The layout is dereferenced
    // unchecked, so job_with has to have set it.
    if (entry.product) f.job.layout->rooms.push_back(entry);
  }
  f.plan = plan_of(std::move(rooms));
  // Indexing groups by room number relies on plan_of keeping one group per room, in order.
  for (int i = 16; i < 20; ++i)
    f.plan.hard_surface.push_back(hard_entry(f.plan.groups[i].rooms[0], 2, 1));

  layout::CarpetLayout whole;
  whole.rules.roll = 2304;
  for (int g = 0; g < 2; ++g) {
    layout::CarpetLayout roll;
    roll.rules.roll = 2304;
    const int from = g == 0 ? 0 : 8;
    const int to = g == 0 ? 8 : 12;
    for (int i = from; i < to; ++i) {
      const std::string n = std::to_string(i + 1);
      roll.rooms.push_back(laid_room("r" + std::to_string(i), "Room " + std::to_string(i),
                                     {piece(n + ".1", 2112, 2304)}));
      // The cut starts at the length so far and points at the room just pushed, so it must come
      // after that push and before the length grows: the third cut starts at 4608.
      roll.cuts.push_back(roll_cut(roll.length, 2304, {{roll.rooms.size() - 1, 0}}));
      roll.length += 2304;
    }
    f.layout.rolls.push_back(
        layout::RollLayout{.product = static_cast<std::uint64_t>(g), .layout = roll});
    // Room indexes shift by the rooms already in the whole, so this runs before the insert below:
    // the second roll's room 0 becomes 8.
    for (layout::RollCut cut : roll.cuts) {
      for (auto& member : cut.pieces) member.first += whole.rooms.size();
      whole.cuts.push_back(std::move(cut));
    }
    whole.rooms.insert(whole.rooms.end(), roll.rooms.begin(), roll.rooms.end());
    whole.length += roll.length;
  }
  f.layout.whole = whole;
  return f;
}

void BM_JobSummaryTwentyRoomsTwoRolls(benchmark::State& state) {
  const Fixture f = twenty_rooms();
  for (auto _ : state) {
    report::JobSummary summary = report::job_summary(f.job, f.plan, f.layout, "");
    benchmark::DoNotOptimize(summary);
  }
}
BENCHMARK(BM_JobSummaryTwentyRoomsTwoRolls)->Unit(benchmark::kMicrosecond);

}  // namespace
