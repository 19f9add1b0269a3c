// Forty small pieces side by side in one part of a cut plan, each too small
// for a label inside, labelled outside: the offset search with its box and
// leader tests against a growing list of placed labels. The figure to stay
// under is 1 s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/paper_theme.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/pages/cut_labels.hpp"

namespace {

using namespace plyfold;
using namespace plyfold::report::pdf;

void BM_CutPlanFortyOutsideLabels(benchmark::State& state) {
  auto theme = read_paper_tokens(job::Job{}, plan::Plan{});
  auto fonts = load_pdf_fonts();
  if (!theme || !fonts) {
    state.SkipWithError("the paper tokens or fonts do not read");
    return;
  }
  PaperContext paper{std::move(*theme), std::move(*fonts)};
  std::vector<CutPiece> pieces(40);
  std::vector<DeferredLabel> labels;
  LabelObstacles base;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].id = std::to_string(i / 4 + 1) + "." + std::to_string(i % 4 + 1);
    const float x = 60 + static_cast<float>(i % 8) * 6;
    const float y = 100 + static_cast<float>(i / 8) * 40;
    const PageBox room{x, y, x + 5, y + 5};
    labels.push_back({&pieces[i], room, room, {y - 20, y + 25}});
    base.first.push_back({{x, y}, {x + 5, y}, {x + 5, y + 5}, {x, y + 5}});
  }
  const PageBox strip{40, 80, 200, 320};
  std::size_t placed = 0;
  for (auto _ : state) {
    auto doc = PdfDocument::create();
    if (!doc || !new_pdf_page(*doc, 816, 1056)) {
      state.SkipWithError("no page");
      return;
    }
    LabelObstacles obstacles = base;
    place_deferred_labels(paper, *doc, labels, strip, obstacles);
    placed = obstacles.first.size() - base.first.size();
    doc->finish_page();
    benchmark::DoNotOptimize(finish_page_record(paper.fonts, "Cut plan", 816, 1056));
  }
  state.counters["labels_outside"] = static_cast<double>(placed);
}
BENCHMARK(BM_CutPlanFortyOutsideLabels)->Unit(benchmark::kMillisecond);

}  // namespace
