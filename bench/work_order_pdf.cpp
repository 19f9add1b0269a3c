// The work order of a 20-room hard-surface job without carpet, built whole:
// the order summary planned and drawn, the room plan pages searched for
// their scale on real drawings, the file finished. The plan and the layout
// are made once outside the loop. Counters: pages and the plan drawings one
// document took.
// Then the work order of a 20-room carpet job, both from its layout
// (`job_pdf_with_carpet`) and through the print step's door
// (`make_job_pdf`, which lays the carpet out again from the known-layout
// table, warmed before timing: `layout_searches` counts the layouts the
// table had to learn inside the loop, and stays 0). The figure to reach is
// under 300 ms each in Release. `bytes_hash` shows whether a change left
// the document's bytes alone; the benchmarks report their times whatever the
// bytes are (the report tests hold the bytes).
// Last, the same carpet job through the work-order thread's maker, once
// with the background layout handed over and once without, the known-layout
// table cleared before each document: `layout_calls` counts the layouts
// the maker ran (0 with the prepared layout).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/views/work_order_document.hpp"
#include "layout/trials/known.hpp"
#include "layout/trials/rolls.hpp"
#include "report/pdf/pages/carpet_pdf.hpp"
#include "report/pdf/pages/job_pdf.hpp"
#include "report/pdf/pages/make_job_pdf.hpp"
#include "tests/report/fixtures.hpp"
#include "tests/report/pdf/pages/mixed_house.hpp"

namespace {

using namespace plyfold;
using namespace plyfold::report::fixtures;

void BM_WorkOrderPdfTwentyHardRooms(benchmark::State& state) {
  job::Product oak = planks("5", "48");
  oak.box_sf = "20";
  job::Product tile = hard("Tile");
  tile.box_sf = "10";
  job::Job job = job_with({oak, tile});
  job.case_text = "2025-06-01_main-floor";
  job.customer = customer_named("Vantorp");
  job.notes = std::vector<std::string>{"Move the piano first.", "Gate code at the side door."};
  std::vector<plan::PlanRoom> rooms;
  for (int i = 0; i < 20; ++i) {
    const std::string id = "r" + std::to_string(i);
    plan::PlanRoom room = rect_room(id, "Room " + std::to_string(i), (i % 5) * 12 * ft,
                                    (i / 5) * 12 * ft, 12 * ft, 11 * ft);
    if (i > 0) room.doors.push_back(doorway_to("r" + std::to_string(i - 1), 3 * ft));
    rooms.push_back(std::move(room));
  }
  plan::Plan plan = plan_of(std::move(rooms));
  plan.carpet_on = false;
  for (int i = 0; i < 20; ++i) {
    plan.hard_surface.push_back(hard_entry(plan.groups[i].rooms[0], i % 2, 1));
  }
  const layout::CarpetLayout layout;
  const report::pdf::WithoutCarpetInput input{job,          plan,    layout,       1,
                                              "2025-06-03", nullptr, std::nullopt, std::nullopt};
  std::size_t pages = 0;
  std::uint64_t drawings = 0;
  for (auto _ : state) {
    auto pdf = report::pdf::job_pdf_without_carpet(input);
    if (!pdf) {
      state.SkipWithError(pdf.error().c_str());
      return;
    }
    pages = pdf->pages.size();
    drawings = pdf->plan_drawings;
    benchmark::DoNotOptimize(pdf->bytes.data());
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["plan_drawings"] = static_cast<double>(drawings);
}
BENCHMARK(BM_WorkOrderPdfTwentyHardRooms)->Unit(benchmark::kMillisecond);

// Twenty carpeted rooms in a row of doorways on a 12' roll.
struct CarpetJob {
  job::Job job;
  plan::Plan plan;
  CarpetJob() {
    job::Product plush = carpet("Plush");
    plush.roll = "12'";
    job = job_with({plush});
    job.case_text = "2025-06-01_main-floor";
    job.customer = customer_named("Vantorp");
    std::vector<plan::PlanRoom> rooms;
    for (int i = 0; i < 20; ++i) {
      const std::string id = "r" + std::to_string(i);
      plan::PlanRoom room = rect_room(id, "Room " + std::to_string(i), (i % 5) * 14 * ft,
                                      (i / 5) * 12 * ft, 14 * ft, 11 * ft);
      if (i > 0) room.doors.push_back(doorway_to("r" + std::to_string(i - 1), 3 * ft));
      rooms.push_back(std::move(room));
    }
    plan = plan_of(std::move(rooms));
  }
};

// Pages, the room plan and seam plan drawings one document took, and the
// hash of its bytes.
void count_carpet_pdf(benchmark::State& state, const report::pdf::JobPdf& pdf) {
  state.counters["pages"] = static_cast<double>(pdf.pages.size());
  state.counters["plan_drawings"] = static_cast<double>(pdf.plan_drawings);
  state.counters["seam_drawings"] = static_cast<double>(pdf.seam_drawings);
  state.counters["bytes_hash"] = static_cast<double>(report::pdf::test::pdf_bytes_hash(pdf.bytes));
}

void BM_WorkOrderPdfTwentyCarpetRooms(benchmark::State& state) {
  const CarpetJob f;
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(f.plan, {}, f.job.layout, job::ResolvedSettings{});
  const report::pdf::WithCarpetInput input{f.job,        f.plan,  laid,         {},          1,
                                           "2025-06-03", nullptr, std::nullopt, std::nullopt};
  std::optional<report::pdf::JobPdf> last;
  for (auto _ : state) {
    auto pdf = report::pdf::job_pdf_with_carpet(input);
    if (!pdf) {
      state.SkipWithError(pdf.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(pdf->bytes.data());
    last = std::move(*pdf);
  }
  if (last) count_carpet_pdf(state, *last);
}
BENCHMARK(BM_WorkOrderPdfTwentyCarpetRooms)->Unit(benchmark::kMillisecond);

void BM_MakeJobPdfTwentyCarpetRooms(benchmark::State& state) {
  const CarpetJob f;
  // Warm the known-layout table: the print step's layout is then a look-up.
  benchmark::DoNotOptimize(layout::lay_out_carpets(f.plan, {}, f.job.layout, {}));
  const std::size_t known = layout::known_layout_count();
  std::optional<report::pdf::JobPdf> last;
  for (auto _ : state) {
    auto pdf = report::pdf::make_job_pdf(f.job, f.plan, {}, 1, "2025-06-03", 0,
                                         job::ResolvedSettings{}, nullptr, std::nullopt);
    if (!pdf) {
      state.SkipWithError(pdf.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(pdf->bytes.data());
    last = std::move(*pdf);
  }
  if (last) count_carpet_pdf(state, *last);
  state.counters["layout_searches"] = static_cast<double>(layout::known_layout_count() - known);
}
BENCHMARK(BM_MakeJobPdfTwentyCarpetRooms)->Unit(benchmark::kMillisecond);

void work_order_document_of(benchmark::State& state, bool prepared) {
  const CarpetJob f;
  app::views::WorkOrderInputs in;
  in.opened = true;
  in.job = f.job;
  in.plan = f.plan;
  in.plan_labels = 1;
  in.printed_date = "2025-06-03";
  std::uint64_t calls = 0;
  in.lay_out = [&calls](const app::screen::LayoutInputs& what) {
    ++calls;
    return layout::lay_out_carpets(what.plan, what.flights, what.layout, what.settings);
  };
  if (prepared) in.prepared_layout = layout::lay_out_carpets(f.plan, {}, f.job.layout, {});
  calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    layout::clear_known_layouts();
    state.ResumeTiming();
    app::views::WorkOrderDocument made = app::views::build_work_order_document(in);
    if (!made.document) {
      state.SkipWithError(made.document.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(made.document->bytes.data());
  }
  state.counters["layout_calls"] = static_cast<double>(calls);
}

void BM_WorkOrderTwentyCarpetRoomsPreparedLayout(benchmark::State& state) {
  work_order_document_of(state, true);
}
BENCHMARK(BM_WorkOrderTwentyCarpetRoomsPreparedLayout)->Unit(benchmark::kMillisecond);

void BM_WorkOrderTwentyCarpetRoomsOwnLayout(benchmark::State& state) {
  work_order_document_of(state, false);
}
BENCHMARK(BM_WorkOrderTwentyCarpetRoomsOwnLayout)->Unit(benchmark::kMillisecond);

// The house of twenty mixed rooms (see mixed_house.hpp): its work order
// should stay under 300 ms. A speed-up may leave no byte of it changed:
// `bytes_hash` shows it, and the report tests hold the document's hash.
void BM_WorkOrderPdfTwentyMixedCarpetRooms(benchmark::State& state) {
  const report::pdf::test::MixedHouse f;
  if (!f.read) {
    state.SkipWithError("the house job does not read");
    return;
  }
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(f.plan, f.flights, f.job.layout, f.settings);
  const report::pdf::WithCarpetInput input{f.job,        f.plan,  laid,         f.flights,   1,
                                           "2025-06-03", nullptr, std::nullopt, std::nullopt};
  std::optional<report::pdf::JobPdf> last;
  for (auto _ : state) {
    auto pdf = report::pdf::job_pdf_with_carpet(input);
    if (!pdf) {
      state.SkipWithError(pdf.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(pdf->bytes.data());
    last = std::move(*pdf);
  }
  if (last) count_carpet_pdf(state, *last);
}
BENCHMARK(BM_WorkOrderPdfTwentyMixedCarpetRooms)->Unit(benchmark::kMillisecond);

// The same through the print step's door, its layout a known one.
void BM_MakeJobPdfTwentyMixedCarpetRooms(benchmark::State& state) {
  const report::pdf::test::MixedHouse f;
  if (!f.read) {
    state.SkipWithError("the house job does not read");
    return;
  }
  benchmark::DoNotOptimize(layout::lay_out_carpets(f.plan, f.flights, f.job.layout, f.settings));
  const std::size_t known = layout::known_layout_count();
  std::optional<report::pdf::JobPdf> last;
  for (auto _ : state) {
    auto pdf = report::pdf::make_job_pdf(f.job, f.plan, f.flights, 1, "2025-06-03", 0, f.settings,
                                         nullptr, std::nullopt);
    if (!pdf) {
      state.SkipWithError(pdf.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(pdf->bytes.data());
    last = std::move(*pdf);
  }
  if (last) count_carpet_pdf(state, *last);
  state.counters["layout_searches"] = static_cast<double>(layout::known_layout_count() - known);
}
BENCHMARK(BM_MakeJobPdfTwentyMixedCarpetRooms)->Unit(benchmark::kMillisecond);

}  // namespace
