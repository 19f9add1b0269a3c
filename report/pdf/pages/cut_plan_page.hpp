#pragma once
// One page of a roll's cut plan: the heading with the roll (or its waste),
// the parts of the roll standing side by side, each the grey waste ground
// hatched, the black trim, the hatched gaps, every piece white with its
// label, the cut ends, and beside each part a bracket for each cut with
// its length (or "continues" for a cut begun in an earlier part).
//
// Draws into the open document and this thread's page state; nothing is
// drawn when the page cannot be started. Threads: the document's.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/pages/cut_plan_plan.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One bracket drawn beside a part.
struct CutMark {
  std::uint64_t number = 0;      // the cut's
  std::uint64_t part_index = 0;  // the part it stands beside
  units::Length span_from = 0;
  units::Length span_to = 0;
  std::int64_t bracket_x = 0;
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  std::size_t text_index = 0;  // its figure in the page's drawn texts
  bool starts_here = false;
  bool operator==(const CutMark&) const = default;
};

struct CutPlanFacts {
  const job::Job& job;
  std::string big_title;
  std::string printed_date;
  std::optional<std::string> waste_text;  // "Waste 12.5%"
};

struct CutPlanPageDrawn {
  PageRecord record;
  std::vector<CutMark> marks;
};

// The heading's figure: "Roll", the roll length and the square yards; or,
// with a waste text, "Waste", its value without a leading "Waste " and
// "of <length> · <sy>".
HeaderFigure cut_plan_figure(const CarpetRollSummary& summary,
                             const std::optional<std::string>& waste_text);

// Where each text goes, its (top, height) in order: each at least 2 below
// the one before, then pulled up so the last ends by `bottom`, each 2 above
// the next.
std::vector<float> kept_apart(std::vector<std::pair<float, float>> texts, float bottom);

std::expected<CutPlanPageDrawn, std::string> cut_plan_page(
    PdfDocument& document, PageContext& context, const CutPlanFacts& facts,
    const CarpetRollSummary& summary, const RollCutPlan& plan, std::span<const CutPlanPart> parts,
    std::uint64_t page_number, std::uint64_t page_total);

}  // namespace pages
}  // namespace plyfold::report::pdf
