/*
 * Builds the paper look of one document from the design tokens, the job and its plan. The work
 * meets in `read_paper_tokens_from`: it parses the token text, finds which carpets the rooms use,
 * gives each product a fill, words the legend and reads the nine type styles. Whether the plan
 * shows several products decides if the legend uses product names or general words. Style failures
 * are gathered in one list and turned into a single error at the end, so a theme is returned only
 * when all nine styles were read.
 */
#include "report/pdf/doc/paper_theme.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "assets/embedded.hpp"
#include "base/join.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/room_lookups.hpp"
#include "report/order_words.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

constexpr job::Rgb grey(std::uint8_t v) { return job::Rgb{v, v, v}; }

constexpr std::array<job::Rgb, 27> inks = {
    grey(0x00), grey(0x55), grey(0x8C), grey(0x00), grey(0xFF), grey(0xEB), grey(0xF1),
    grey(0xD8), grey(0xFF), grey(0x4A), grey(0x8C), grey(0x8C), grey(0x4A), grey(0xDE),
    grey(0xD4), grey(0x00), grey(0x33), grey(0x55), grey(0x00), grey(0x00), grey(0x00),
    grey(0x00), grey(0x55), grey(0x00), grey(0xFF), grey(0xEB), grey(0x00)};

// The candidates, filtered once: a plain fill whose red is 192 to 240, or
// one within 24 of a kept fill with the same hatch, is dropped.
constexpr std::array<ProductFill, 9> kept_fills = {{
    {1, no_hatch, grey(0xF1), grey(0x80)},
    {1, 0, grey(0xE6), grey(0x80)},
    {1, 1, grey(0xE6), grey(0x80)},
    {1, 2, grey(0xE6), grey(0x80)},
    {1, 3, grey(0xE6), grey(0x80)},
    {1, 0, grey(0xCC), grey(0x70)},
    {1, 1, grey(0xCC), grey(0x70)},
    {1, 2, grey(0xCC), grey(0x70)},
    {1, 3, grey(0xCC), grey(0x70)},
}};

constexpr ProductFill boxed_fill{0, no_hatch, grey(0xFF), grey(0x80)};
// The same look as the first of the kept fills, so a carpet laid in no room can't be told from the
// first used one by its fill.
constexpr ProductFill unused_carpet_fill{1, no_hatch, grey(0xF1), grey(0x80)};

bool is_roll(const job::Product& p) { return !job::is_hard_surface(p); }

// The first product of the layout that is not a hard surface; nothing when there is none. Rooms
// without a listed carpet fall back on it, and the legend's first entry stands for it.
std::optional<std::size_t> default_carpet(const job::Layout& layout) {
  for (std::size_t i = 0; i < layout.products.size(); ++i) {
    if (is_roll(layout.products[i])) return i;
  }
  return std::nullopt;
}

// A decimal number as the tokens write it: an optional sign, digits with
// an optional fraction, an optional exponent. No blanks, "inf" or "nan".
std::optional<float> token_number(std::string_view text) {
  // The whole text is scanned by hand first because `std::from_chars` alone would accept "inf" and
  // "nan" and would stop quietly at trailing characters.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-" do
  // not.
  if (digits == 0) return std::nullopt;
  bool tiny = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    // Remembers a negative exponent, because the out-of-range error further down does not tell too
    // large from too small.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) tiny = text[i++] == '-';
    std::size_t exponent = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  // `std::from_chars` takes a leading minus but no plus. The text can't be empty here, since a
  // digit was found.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // No range check: beyond a float's range is its limit.
    const bool negative = text.front() == '-';
    // "1e60" gives infinity, "-1e60" minus infinity and "1e-60" zero.
    const float far = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    return negative ? -far : far;
  }
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number before a unit, as "13px" or "0.02em".
std::optional<float> with_unit(std::string_view text, std::string_view unit) {
  // The unit must follow the number directly: "13 px" leaves "13 " and fails, and a bare "px"
  // leaves an empty number and fails too.
  if (text.size() < unit.size() || !text.ends_with(unit)) return std::nullopt;
  return token_number(text.substr(0, text.size() - unit.size()));
}

// The result points into `tokens`, so it is valid only as long as they are. Groups are searched in
// order and the first match wins, even when a later style has the same name.
const assets::TypeToken* first_style(const assets::TokenFile& tokens, std::string_view name) {
  for (const assets::TypeGroup& g : tokens.type.groups) {
    for (const assets::TypeToken& s : g.styles) {
      if (s.name == name) return &s;
    }
  }
  return nullptr;
}

// The legend wording for boxed products. With several products shown it lists those in use, and
// one unnamed product among them is enough to add the note, as in "Oak, Hard surface (planks
// shown)".
std::string hard_surface_line(const job::Job& job, const plan::Plan& plan, bool several) {
  const std::vector<std::size_t> boxed = hard_surface_products_in_use(plan.groups, plan);
  if (!several || boxed.empty()) return "Hard surface (planks shown)";
  const std::vector<std::string> words = hard_surface_names(job, boxed);
  const bool all_named = std::all_of(boxed.begin(), boxed.end(), [&](std::size_t i) {
    // The indices come from the plan and may lie outside the layout; such a product counts as
    // unnamed.
    return job.layout && i < job.layout->products.size() &&
           job::nonblank_text(job.layout->products[i].name).has_value();
  });
  return all_named ? base::joined(words, ", ") : base::joined(words, ", ") + " (planks shown)";
}

}  // namespace

const std::array<job::Rgb, 27>& paper_inks() { return inks; }

const std::array<ProductFill, 9>& carpet_fills() { return kept_fills; }

PaperStyle paper_style(const assets::TokenFile& tokens, std::string_view name,
                       std::vector<std::string>& problems) {
  const assets::TypeToken* token = first_style(tokens, name);
  std::optional<float> size;
  // Letter spacing is optional and starts at 0, so a token without it still reads; one that is
  // present but unreadable clears the value and fails the style.
  std::optional<float> em = 0.0f;
  if (token != nullptr) {
    size = with_unit(token->fontSize, "px");
    if (token->letterSpacing) em = with_unit(*token->letterSpacing, "em");
  }
  if (!size || !em) {
    problems.push_back("type " + std::string(name));
    return PaperStyle{};
  }
  const std::uint16_t weight = token->fontWeight;
  // Weights 500, 600 and 700 give classes 0, 1 and 2.
  const std::uint32_t weight_class = weight <= 500 ? 0 : weight <= 650 ? 1 : 2;
  // Spacing is given in em and turned into page units here: "13px" with "0.02em" gives 0.26.
  return PaperStyle{weight_class, *size, *em * *size};
}

std::vector<std::size_t> carpet_products_used(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::size_t> used;
  if (!job.layout) return used;
  const auto& products = job.layout->products;
  const std::optional<std::size_t> fallback = default_carpet(*job.layout);
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      std::optional<std::size_t> index;
      // A carpet listed for the room comes first. Only without one does the default carpet apply,
      // and then only if the room has no hard surface and its carpet is not turned off.
      if (const auto listed = plan::room_carpet_index(plan, room.id)) {
        index = static_cast<std::size_t>(*listed);
      } else if (!plan::room_hard_surface(plan, room.id) &&
                 plan::room_carpet_not_off(plan, room.id)) {
        index = fallback;
      }
      // Drops an index outside the layout, which also covers a missing default, and an index that
      // names a hard surface.
      if (index && *index < products.size() && is_roll(products[*index])) used.push_back(*index);
    }
  }
  // `std::unique` removes only neighbouring duplicates, so the sort has to come first. The sorted
  // order also decides which fill each carpet takes.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

// Starts from the rooms' carpets and adds those found only on flights: with carpet 0 in the rooms
// and carpet 2 on a carpeted flight, two products are shown. The list is no longer sorted after
// that, but only its size is used.
bool more_than_one_product(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::size_t> shown = carpet_products_used(job, plan);
  if (job.layout) {
    const auto& products = job.layout->products;
    for (const auto& flight : plan.flight_areas) {
      const auto index = job::room_product_index(*job.layout, flight.first);
      if (!index || *index >= products.size() || !is_roll(products[*index])) continue;
      if (std::find(shown.begin(), shown.end(), *index) != shown.end()) continue;
      if (!job::room_carpeted(job.layout, flight.first)) continue;
      shown.push_back(*index);
    }
  }
  return shown.size() + hard_surface_products_in_use(plan.groups, plan).size() > 1;
}

// For an unnamed product, a name and then an unnamed one in that order, all hard surfaces, the
// results are "Hard surface", the name and "Hard surface 2". Carpets in between don't count.
std::string hard_surface_name(const job::Job& job, std::size_t product) {
  if (!job.layout) return "Hard surface";
  const auto& products = job.layout->products;
  if (product < products.size()) {
    if (const auto own = job::nonblank_text(products[product].name)) return std::string(*own);
  }
  // Keeps the loop inside the layout for an index past its end, which is numbered after all the
  // unnamed hard surfaces.
  const std::size_t before = std::min(product, products.size());
  std::size_t unnamed = 0;
  for (std::size_t i = 0; i < before; ++i) {
    if (job::is_hard_surface(products[i]) && !job::nonblank_text(products[i].name)) ++unnamed;
  }
  return unnamed > 0 ? "Hard surface " + std::to_string(unnamed + 1) : "Hard surface";
}

std::vector<std::string> hard_surface_names(const job::Job& job,
                                            const std::vector<std::size_t>& products) {
  std::vector<std::string> names;
  names.reserve(products.size());
  for (const std::size_t i : products) names.push_back(hard_surface_name(job, i));
  return names;
}

std::vector<std::size_t> hard_surface_products_in_use(const std::vector<plan::PlanGroup>& groups,
                                                      const plan::Plan& plan) {
  std::vector<std::size_t> used;
  for (const plan::PlanGroup& group : groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      // The product index is taken from the plan unchecked against the layout, so users of the
      // result have to check it before indexing.
      if (const auto entry = plan::room_hard_surface(plan, room.id)) used.push_back(entry->product);
    }
  }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

std::expected<PaperTheme, std::string> read_paper_tokens(const job::Job& job,
                                                         const plan::Plan& plan) {
  return read_paper_tokens_from(assets::design_tokens(), job, plan);
}

std::expected<PaperTheme, std::string> read_paper_tokens_from(std::string_view text,
                                                              const job::Job& job,
                                                              const plan::Plan& plan) {
  const auto tokens = assets::parse_paper_tokens(text);
  if (!tokens) return std::unexpected("tokens.json: " + base::json_error_text(tokens.error()));
  PaperTheme theme;
  theme.inks = inks;

  const std::vector<std::size_t> used = carpet_products_used(job, plan);
  if (job.layout) {
    // One fill is pushed for each product, used or not, so that a product's index in the layout is
    // also its index in `product_fills`.
    for (std::size_t i = 0; i < job.layout->products.size(); ++i) {
      if (job::is_hard_surface(job.layout->products[i])) {
        theme.product_fills.push_back(boxed_fill);
        continue;
      }
      // The fill goes by the carpet's place among the used ones, not by its product index. With
      // products 0 and 3 in use, product 3 takes the second fill; a tenth used carpet takes the
      // first again.
      const auto at = std::find(used.begin(), used.end(), i);
      theme.product_fills.push_back(
          at == used.end()
              ? unused_carpet_fill
              : kept_fills[static_cast<std::size_t>(at - used.begin()) % kept_fills.size()]);
    }
  }

  const bool several = more_than_one_product(job, plan);
  const std::optional<std::size_t> fallback =
      job.layout ? default_carpet(*job.layout) : std::nullopt;
  // This entry is added even when the job has no layout or no carpet, which keeps the legend from
  // ever being empty.
  theme.legend.push_back({static_cast<std::uint8_t>(LegendKind::Carpet), 0,
                          several ? report::carpet_name(job, fallback) : "Carpet"});
  for (const std::size_t i : used) {
    // The default carpet already has the entry above.
    if (fallback && i == *fallback) continue;
    // The entry holds the product in one byte, so indices from 255 up all become 255; the wording
    // still uses the full index.
    theme.legend.push_back({static_cast<std::uint8_t>(LegendKind::CarpetN),
                            static_cast<std::uint8_t>(std::min<std::size_t>(i, 255)),
                            several ? report::carpet_name(job, i) : "Carpet"});
  }
  theme.legend.push_back({static_cast<std::uint8_t>(LegendKind::HardSurface), 0,
                          hard_surface_line(job, plan, several)});

  std::vector<std::string> problems;
  theme.paper_title = paper_style(*tokens, "paper-title", problems);
  theme.paper_small = paper_style(*tokens, "paper-small", problems);
  theme.paper_label = paper_style(*tokens, "paper-label", problems);
  theme.mark = paper_style(*tokens, "mark", problems);
  theme.room_name = paper_style(*tokens, "room-name", problems);
  theme.room_sf = paper_style(*tokens, "room-sf", problems);
  theme.paper_body = paper_style(*tokens, "paper-body", problems);
  // Dimensions always print at 15, whatever the token's size; the spacing
  // still follows the token's own size.
  theme.dimension = paper_style(*tokens, "dimension", problems);
  // Overwriting the size does not hide an unreadable token, whose problem is already in the list.
  theme.dimension.size = 15;
  theme.start = paper_style(*tokens, "start", problems);
  if (!problems.empty()) {
    return std::unexpected("tokens.json: missing or unreadable: " + base::joined(problems, ", "));
  }
  return theme;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
