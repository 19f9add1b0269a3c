#pragma once
// The words of the page legends and which entries a plan page offers: the
// seventeen legend kinds and their texts (the trim and gap entries of a cut
// plan worded from its roll), the entries of a plan page picked by what
// its rooms hold, and the small look-ups the document builders make while
// laying plan pages out.
//
// Nothing here draws or reads the page state: `shown_legend`
// (page_legend.hpp) later keeps the entries the page really drew.
//
// Pure functions of their arguments; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "job/product.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The words of a legend kind 0 to 16; the roll summary, when given, words
// the trim (kind 14) and the gaps (kind 15). The extra byte is not read.
std::string legend_label(std::uint8_t kind, std::uint8_t extra,
                         const CarpetRollSummary* summary = nullptr);

// One entry per key, in order, worded by `legend_label`.
std::vector<LegendEntry> legend_texts(const std::vector<LegendKey>& keys,
                                      const CarpetRollSummary* summary = nullptr);

// Each entry takes the label of the first given entry of its key (kind 1:
// the same product too); entries without one keep their own.
void legend_labels_from_plan(std::vector<LegendEntry>& entries,
                             const std::vector<LegendEntry>& given);

// The legend of a plan page over the page's groups: "Carpet" when a room
// shows plain carpet, the given kind-1 entries whose product a room of the
// page carries (in the given order), then kinds 2 to 9 as they occur;
// worded by the given entries, else by `legend_label`.
std::vector<LegendEntry> plan_page_legend(const std::vector<plan::PlanGroup>& groups,
                                          const std::vector<LegendEntry>& given,
                                          const plan::Plan& plan);

// Whether a plan page over those groups shows the legend key (kinds 0 to
// 9; kind 1 always counts as shown; any later kind never does).
bool plan_page_shows(const std::vector<plan::PlanGroup>& groups,
                     const std::vector<LegendEntry>& given, const plan::Plan& plan,
                     const LegendKey& key);

// The first roll product a room of the groups shows as carpet: its carpet
// number, or for a plain carpet room the default carpet; a hard-surface
// room gives nothing, and an index that is no roll product is passed over.
std::optional<std::size_t> first_carpet_product(const std::vector<plan::PlanGroup>& groups,
                                                const plan::Plan& plan,
                                                const std::vector<job::Product>& products,
                                                std::optional<std::size_t> default_carpet);

// A wall-length label's box joined with the boxes it covers, each grown by
// the margin: (left, top, the tag, right, bottom). None for any other item,
// an empty text, or when it covers nothing. Sums saturate.
struct LabelExtent {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t tag = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool operator==(const LabelExtent&) const = default;
};
std::optional<LabelExtent> label_item_extent(const plan::draw::PlanDrawItem& item,
                                             std::span<const geom::PlanBox> covered,
                                             std::int64_t margin, std::int64_t tag);

}  // namespace doc
}  // namespace plyfold::report::pdf
