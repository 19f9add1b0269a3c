/*
 * Supplies the fitting loop with its words, comparisons and arithmetic. Notes and key are built
 * once from the job's own layout, and the page is then laid out around them both ways up. Layout
 * equality decides which variants may share a drawing, and the chosen scale is turned into a
 * variant number and an exact ratio. That ratio and the drawing's bounds finally give the offset
 * that centres the plan. No function here keeps state between calls.
 */
#include "report/pdf/pages/seam_plan_prep.hpp"

#include <algorithm>
#include <optional>

#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "report/order_words.hpp"
#include "report/pdf/doc/legend_words.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// Texts grouped by carpet (none: the group without one), groups in order
// of first appearance.
struct CarpetGroups {
  std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> groups;
  void add(const std::optional<std::string>& carpet, std::string text) {
    auto it = std::ranges::find_if(groups, [&](const auto& g) { return g.first == carpet; });
    if (it == groups.end()) {
      groups.emplace_back(carpet, std::vector<std::string>{});
      // Appending may move the vector's storage, so the iterator is taken again.
      it = groups.end() - 1;
    }
    it->second.push_back(std::move(text));
  }
};

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += " \u00b7 ";
    out += t;
  }
  return out;
}

// Gives no name when naming is off, the job has no layout, the room has no valid product, or the
// product is not roll goods. Such rooms share the group without a carpet.
std::optional<std::string> room_carpet(const job::Job& job, const layout::LaidRoom& room,
                                       bool name_carpets) {
  if (!name_carpets || !job.layout) return std::nullopt;
  const std::optional<std::size_t> index = job::room_product_index(*job.layout, room.id);
  const auto& products = job.layout->products;
  // The index is checked before it is used. A product without a kind counts as roll goods.
  if (!index || *index >= products.size() ||
      products[*index].kind.value_or(job::ProductKind::roll) != job::ProductKind::roll) {
    return std::nullopt;
  }
  return carpet_name(job, index);
}

}  // namespace

PageLayoutsBothWays page_layouts_both_ways(const PageContext& context,
                                           const std::vector<std::string>& notes,
                                           const std::vector<LegendEntry>& key) {
  return PageLayoutsBothWays{
      lay_out_page_blocks(context, false, notes, {}, key, std::nullopt, true),
      lay_out_page_blocks(context, true, notes, {}, key, std::nullopt, true)};
}

// Compares element by element with the rooms' own equality; lists of different length are unequal.
bool laid_rooms_equal(std::span<const layout::LaidRoom> a, std::span<const layout::LaidRoom> b) {
  return std::ranges::equal(a, b);
}

bool roll_cuts_equal(std::span<const layout::RollCut> a, std::span<const layout::RollCut> b) {
  return std::ranges::equal(a, b);
}

// The fitting loop reuses a drawing when this returns true, so a layout field that comes to affect
// the drawing must be compared here too. Otherwise one layout could be shown with another's
// drawing. The remaining rules, such as the settings, are left out of the comparison.
bool seam_layouts_equal(const layout::CarpetLayout& a, const layout::CarpetLayout& b) {
  return laid_rooms_equal(a.rooms, b.rooms) && roll_cuts_equal(a.cuts, b.cuts) &&
         a.length == b.length && a.rules.roll == b.rules.roll && a.only_stairs == b.only_stairs;
}

bool layout_has_seam(const layout::CarpetLayout& layout) { return layout::seam_count(layout) != 0; }

bool plan_has_furniture(const plan::Plan& plan) {
  return std::ranges::any_of(plan.groups, [](const plan::PlanGroup& g) {
    return std::ranges::any_of(g.rooms,
                               [](const plan::PlanRoom& r) { return !r.furniture.empty(); });
  });
}

std::vector<LegendKey> seam_plan_legend_kinds(const std::vector<LegendEntry>& page_entries,
                                              bool has_seams, bool has_furniture) {
  std::vector<LegendKey> keys;
  const auto add = [&](LegendKind kind) { keys.push_back({static_cast<std::uint8_t>(kind), 0}); };
  if (has_seams) add(LegendKind::Seam);
  add(LegendKind::LayDirection);
  if (has_furniture) add(LegendKind::Furniture);
  // The order in this list is the order in the key.
  for (const LegendKind kind :
       {LegendKind::HardSurface, LegendKind::Wall, LegendKind::Window, LegendKind::Doorwall,
        LegendKind::ExteriorDoor, LegendKind::Joists}) {
    // Looks at the kind alone, so two hard surface entries on the page still give one key.
    if (std::ranges::any_of(page_entries, [&](const LegendEntry& e) {
          return e.kind == static_cast<std::uint8_t>(kind);
        })) {
      add(kind);
    }
  }
  return keys;
}

std::vector<LegendEntry> seam_plan_key(const layout::CarpetLayout& layout, const plan::Plan& plan,
                                       const std::vector<LegendEntry>& given) {
  // Used twice: its kinds decide which entries the key gets, and its wording then replaces the
  // general texts.
  const std::vector<LegendEntry> plan_entries = plan_page_legend(plan.groups, given, plan);
  std::vector<LegendEntry> entries = legend_texts(
      seam_plan_legend_kinds(plan_entries, layout_has_seam(layout), plan_has_furniture(plan)));
  legend_labels_from_plan(entries, plan_entries);
  return entries;
}

std::vector<std::string> seam_plan_notes(const job::Job& job, const plan::Plan& plan,
                                         const layout::CarpetLayout& whole, bool name_carpets) {
  CarpetGroups drawn;
  CarpetGroups not_drawn;
  for (const layout::LaidRoom& room : whole.rooms) {
    const std::optional<std::string> carpet = room_carpet(job, room, name_carpets);
    // A room with a reference is drawn on the plan and takes one text. One without is listed piece
    // by piece, since the reader has no drawing to find its pieces on.
    if (room.room_ref) {
      // Avoids saying it twice: a flight named "Main" becomes "Stairs Main", while a name that
      // already mentions a stair stays as it is.
      const std::string name =
          room.stairs && !mentions_stair(room.name) ? "Stairs " + room.name : room.name;
      drawn.add(carpet, std::to_string(room.number) + " " + name);
      continue;
    }
    for (const layout::LaidPiece& piece : room.pieces) {
      const std::optional<std::string> steps = layout::cut_steps_text(piece);
      not_drawn.add(carpet, piece.name + " " + room.name + (steps ? " (" + *steps + ")" : "") +
                                " " + layout::cut_size_text(piece));
    }
  }
  std::vector<std::string> out;
  // Rooms 3 "Den" and 4 "Hall" without a carpet name read "Rooms: 3 Den · 4 Hall."; under a carpet
  // named "Oak" the line begins "Oak rooms:". A group exists only once it has a text, so no line
  // comes out empty.
  for (const auto& [carpet, labels] : drawn.groups) {
    out.push_back((carpet ? *carpet + " rooms" : "Rooms") + ": " + joined(labels) + ".");
  }
  for (const auto& [carpet, texts] : not_drawn.groups) {
    out.push_back((carpet ? *carpet + " stairs" : "Stairs") +
                  ", cut on the roll but not drawn here: " + joined(texts) + ".");
  }
  // Covers drawn and undrawn rooms alike, one line for each check.
  for (const layout::LaidRoom& room : whole.rooms) {
    for (const layout::RoomNote& note : room.notes) {
      out.push_back("Check (!): " + room.name + ": " + note.text + ".");
    }
  }
  out.push_back(
      "Pieces are room.piece, width x length. Big figure: the cut across the roll it comes from "
      "(page 1).");
  if (layout_has_seam(whole)) {
    out.push_back(
        "Thin lines with a tick at each end: how far each seam is from the wall beside it; a butt "
        "seam, from its fill's end. Whole inches.");
  }
  if (plan_has_furniture(plan)) {
    out.push_back(
        "Furniture is drawn only. A seam under a piece is in the work order's Needs a look box.");
  }
  if (std::optional<std::string> note = plan_notes(plan)) out.push_back(std::move(*note));
  return out;
}

SeamScaleChoice seam_scale_choice(const SeamPlanScale& scale) {
  SeamScaleChoice out;
  out.turned = scale.first_flag;
  // The second flag matters only when the page is turned: set gives variant 1, clear gives variant
  // 2. Upright is variant 0 whatever it holds.
  out.variant = !scale.first_flag ? 0 : scale.second_flag ? 1 : 2;
  switch (scale.form) {
    case SeamPlanScale::Form::standard:
      out.num = 96;
      // A `k` of 4 gives 96 / 64, or 1.5 page units per plan sixteenth. The lower limit of 1 keeps
      // a zero or negative `k` from making the denominator zero or negative.
      out.den = 16 * std::max<std::int64_t>(scale.k, 1);
      break;
    case SeamPlanScale::Form::fraction:
      out.num = scale.a;
      // With `a` 1 and `b` 4 the ratio is 1 / 8, or 0.125 page units per plan sixteenth.
      out.den = 2 * scale.b;
      break;
    case SeamPlanScale::Form::custom:
      // `n` counts 65536ths, so 32768 means half a page unit per plan sixteenth.
      out.num = scale.n;
      out.den = 65536;
      break;
  }
  return out;
}

PageOffset seam_plan_offset(const std::optional<geom::PlanBox>& bounds, std::int64_t num,
                            std::int64_t den, const PageLayout& page) {
  PageOffset out{page.drawing_x + page.drawing_width / 2, page.drawing_y + page.drawing_height / 2};
  if (!bounds) return out;
  const float s = static_cast<float>(num) / static_cast<float>(den);
  // Takes the scaled middle of the box from the middle of the area. For an area starting at 40 and
  // 500 wide the middle is 290; a box from 0 to 800 at scale 0.5 has its middle at 200, so the
  // offset is 90 and the drawing spans 90 to 490.
  out.x -= s / 2 * (static_cast<float>(bounds->min_x) + static_cast<float>(bounds->max_x));
  out.y -= s / 2 * (static_cast<float>(bounds->min_y) + static_cast<float>(bounds->max_y));
  return out;
}

std::string pieces_count_text(const layout::CarpetLayout& whole) {
  std::size_t n = 0;
  // Counts pieces, not cuts: two cuts holding 3 and 2 pieces give "5 pieces". A layout without
  // cuts gives "0 pieces".
  for (const layout::RollCut& cut : whole.cuts) n += cut.pieces.size();
  return n == 1 ? "1 piece" : std::to_string(n) + " pieces";
}

std::array<std::uint8_t, 3> seam_variants_same_as(std::span<const SeamVariantSource, 3> variants) {
  std::array<std::uint8_t, 3> out{0, 1, 2};
  for (std::uint8_t j = 0; j < 3; ++j) {
    // Searches upward and stops at the first match, so equal variants all name the lowest one:
    // three alike give 0, 0, 0, and only the last two alike give 0, 1, 1.
    for (std::uint8_t i = 0; i < j; ++i) {
      if (variants[i].plan == variants[j].plan &&
          seam_layouts_equal(variants[i].layout, variants[j].layout)) {
        out[j] = i;
        break;
      }
    }
  }
  return out;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
