#pragma once
// The paper look of one document: the nine type styles read from the
// built-in design tokens, the 27 fixed paper inks, one fill per product of
// the job and the product legend the plan pages show. Built fresh for each
// document and never changed after; nothing is kept between documents.
//
// Sizes are page units (1/96 inch). A style that does not read fails the
// whole theme with one sentence naming every such style.
//
// Pure functions of the job and its plan; any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "assets/token_file.hpp"
#include "job/derived/palette.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

struct PaperStyle {
  std::uint32_t weight_class = 0;  // 0 regular, 1 semibold, 2 bold: the upright font
  float size = 0;
  float spacing = 0;  // tracking, page units
  bool operator==(const PaperStyle&) const = default;
};

inline constexpr std::uint8_t no_hatch = 255;

struct ProductFill {
  std::uint8_t kind = 1;  // 0 a boxed product, 1 every other fill
  std::uint8_t hatch = no_hatch;
  job::Rgb fill;
  job::Rgb line;
  bool operator==(const ProductFill&) const = default;
};

struct PaperTheme {
  std::vector<ProductFill> product_fills;  // the layout's products, in order
  std::array<job::Rgb, 27> inks{};         // ink n is inks[n - 1]
  std::vector<LegendEntry> legend;         // never empty
  PaperStyle paper_title;
  PaperStyle paper_small;
  PaperStyle paper_label;
  PaperStyle mark;
  PaperStyle room_name;
  PaperStyle room_sf;
  PaperStyle paper_body;
  PaperStyle dimension;
  PaperStyle start;

  // Ink n, counted from 1 as the pages name them.
  job::Rgb ink(std::size_t n) const { return inks[n - 1]; }
};

// The 27 paper inks, always the same.
const std::array<job::Rgb, 27>& paper_inks();

// The nine fills the carpets in use take in turn.
const std::array<ProductFill, 9>& carpet_fills();

// The theme for the job, or "tokens.json: …" when the built-in tokens do
// not give every style.
std::expected<PaperTheme, std::string> read_paper_tokens(const job::Job& job,
                                                         const plan::Plan& plan);
// The same from a token text of the caller's.
std::expected<PaperTheme, std::string> read_paper_tokens_from(std::string_view tokens,
                                                              const job::Job& job,
                                                              const plan::Plan& plan);

// The first style of that name; a missing or unreadable one appends
// "type <name>" to the problems and gives the zero style.
PaperStyle paper_style(const assets::TokenFile& tokens, std::string_view name,
                       std::vector<std::string>& problems);

// The roll products the plan's rooms are laid with, sorted and distinct.
std::vector<std::size_t> carpet_products_used(const job::Job& job, const plan::Plan& plan);

// Whether the plan shows more than one product, carpets and boxed ones.
bool more_than_one_product(const job::Job& job, const plan::Plan& plan);

// A boxed product's wording: its own name, else "Hard surface", numbered
// ("Hard surface 2") after the unnamed boxed products before it.
std::string hard_surface_name(const job::Job& job, std::size_t product);
std::vector<std::string> hard_surface_names(const job::Job& job,
                                            const std::vector<std::size_t>& products);

// The products of the hard-surface entries of the groups' rooms, sorted and
// distinct.
std::vector<std::size_t> hard_surface_products_in_use(const std::vector<plan::PlanGroup>& groups,
                                                      const plan::Plan& plan);

}  // namespace doc
}  // namespace plyfold::report::pdf
