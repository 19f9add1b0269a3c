/*
 * Checks how a job and its plan become a paper theme: text styles, inks, one fill for each product
 * and the legend lines. Styles and inks are read from the design tokens, products come from the
 * job's layout, and the plan says which rooms use which product. The tests build a small job and
 * plan with the helpers below and compare the theme or the lists of products in use. A product is
 * known by its index in the job's list, so the order in which a test adds products matters. Styles
 * that cannot be read are gathered by name into one error.
 */
#include "report/pdf/doc/paper_theme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/embedded.hpp"
#include "pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using test::grey;

// A roll counts as carpet and a boxed product as hard surface. Left without a name, it gets a
// numbered one in the legend, such as "Carpet 2".
job::Product roll(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::roll;
  return p;
}
job::Product boxed(std::optional<std::string> name = std::nullopt) {
  job::Product p;
  p.name = std::move(name);
  p.kind = job::ProductKind::boxed;
  return p;
}

job::Job job_with(std::vector<job::Product> products) {
  job::Job j;
  // A default job has no layout, so one must be made before products can be set. Tests that need a
  // job without a layout use job::Job{} directly.
  j.layout.emplace();
  j.layout->products = std::move(products);
  return j;
}

// A plan of one group a room, with the rooms' ids.
plan::Plan plan_of(const std::vector<std::string>& rooms) {
  plan::Plan p;
  for (const std::string& id : rooms) {
    plan::PlanGroup g;
    plan::PlanRoom r;
    r.id = id;
    g.rooms.push_back(r);
    p.groups.push_back(g);
  }
  return p;
}

// The room is not checked against the plan, which lets a test lay a floor in a room the plan does
// not have.
void lay_hard(plan::Plan& p, const std::string& room, std::size_t product) {
  plan::HardSurfaceEntry e;
  e.room_id = room;
  e.product = product;
  p.hard_surface.push_back(e);
}

TEST(PaperTheme, BuiltInStyles) {
  const auto theme = read_paper_tokens(job::Job{}, plan::Plan{});
  ASSERT_TRUE(theme.has_value()) << theme.error();
  struct Row {
    const char* name;
    PaperStyle got;
    // The numbers in a style are weight class, size and letter spacing, in that order.
    PaperStyle want;
  };
  const Row rows[] = {
      {"paper_title", theme->paper_title, {2, 22, 0}},
      {"paper_small", theme->paper_small, {0, 13, 0}},
      {"paper_label", theme->paper_label, {0, 14, 0}},
      {"mark", theme->mark, {1, 13, 0}},
      {"room_name", theme->room_name, {2, 16, 0}},
      {"room_sf", theme->room_sf, {0, 13, 0}},
      {"paper_body", theme->paper_body, {0, 14.5f, 0}},
      {"dimension", theme->dimension, {1, 15, 0}},
      {"start", theme->start, {1, 13, 0}},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
  EXPECT_EQ(theme->ink(1), grey(0));
  EXPECT_EQ(theme->ink(6), grey(0xEB));
  EXPECT_EQ(theme->ink(17), grey(0x33));
  EXPECT_EQ(theme->ink(27), grey(0));
  EXPECT_TRUE(theme->product_fills.empty()) << "no layout, no fills";
  ASSERT_EQ(theme->legend.size(), 2u);
  EXPECT_EQ(theme->legend[0], (LegendEntry{0, 0, "Carpet"}));
  EXPECT_EQ(theme->legend[1], (LegendEntry{3, 0, "Hard surface (planks shown)"}));
}

TEST(PaperTheme, OneCarpet) {
  const auto theme = read_paper_tokens(job_with({roll("Berber")}), plan_of({"Hall"}));
  ASSERT_TRUE(theme.has_value());
  ASSERT_EQ(theme->product_fills.size(), 1u);
  EXPECT_EQ(theme->product_fills[0], (ProductFill{1, no_hatch, grey(0xF1), grey(0x80)}));
  ASSERT_EQ(theme->legend.size(), 2u);
  // With a single product the legend says plain "Carpet" and leaves the name "Berber" out.
  EXPECT_EQ(theme->legend[0], (LegendEntry{0, 0, "Carpet"}));
  EXPECT_EQ(theme->legend[1], (LegendEntry{3, 0, "Hard surface (planks shown)"}));
}

TEST(PaperTheme, TheNineFillsAreTheFilteredCandidates) {
  struct Candidate {
    std::uint8_t hatch;
    std::uint8_t fill;
    std::uint8_t line;
  };
  const Candidate candidates[] = {{no_hatch, 0xF1, 0x80}, {no_hatch, 0xE6, 0x80}, {0, 0xE6, 0x80},
                                  {1, 0xE6, 0x80},        {2, 0xE6, 0x80},        {3, 0xE6, 0x80},
                                  {no_hatch, 0xCC, 0x70}, {0, 0xCC, 0x70},        {1, 0xCC, 0x70},
                                  {2, 0xCC, 0x70},        {3, 0xCC, 0x70}};
  std::vector<ProductFill> kept;
  for (const Candidate& c : candidates) {
    // Plain greys from 192 to 240 are left out, which removes E6 (230) and CC (204) without a
    // hatch. F1 is 241 and just stays, so eleven candidates give nine fills.
    if (c.hatch == no_hatch && c.fill >= 192 && c.fill <= 240) continue;
    const bool near = std::any_of(kept.begin(), kept.end(), [&](const ProductFill& k) {
      // The same hatch may come twice if its greys are more than 24 apart. E6 and CC differ by 26,
      // so both sets of hatches stay.
      return k.hatch == c.hatch && std::abs(int(k.fill.red) - int(c.fill)) <= 24;
    });
    if (near) continue;
    kept.push_back({1, c.hatch, grey(c.fill), grey(c.line)});
  }
  EXPECT_EQ(kept, std::vector<ProductFill>(carpet_fills().begin(), carpet_fills().end()));
}

TEST(PaperTheme, TenCarpetsInUseAndTheOthers) {
  std::vector<job::Product> products(10, roll());
  products.push_back(roll());   // 10: no room uses it
  products.push_back(boxed());  // 11
  std::vector<std::string> rooms;
  plan::Plan p;
  for (std::size_t i = 0; i < 10; ++i) rooms.push_back("R" + std::to_string(i));
  p = plan_of(rooms);
  // Starts at 1, so R0 has no entry and takes the default carpet, product 0. That puts ten carpets
  // in use.
  for (std::size_t i = 1; i < 10; ++i) p.numbered.push_back({rooms[i], i});
  const auto theme = read_paper_tokens(job_with(products), p);
  ASSERT_TRUE(theme.has_value());
  const auto& f = theme->product_fills;
  ASSERT_EQ(f.size(), 12u);
  // There are nine fills, so the tenth carpet in use starts again at the first.
  EXPECT_EQ(f[9], f[0]);
  EXPECT_EQ(f[1], (ProductFill{1, 0, grey(0xE6), grey(0x80)}));
  EXPECT_EQ(f[5], (ProductFill{1, 0, grey(0xCC), grey(0x70)}));
  // A carpet that no room uses gets the plain first fill, and a boxed product gets white with its
  // first field at 0.
  EXPECT_EQ(f[10], (ProductFill{1, no_hatch, grey(0xF1), grey(0x80)}));
  EXPECT_EQ(f[11], (ProductFill{0, no_hatch, grey(0xFF), grey(0x80)}));
  // Several products: the carpets are named, the default first.
  ASSERT_EQ(theme->legend.size(), 11u);
  EXPECT_EQ(theme->legend[0], (LegendEntry{0, 0, "Carpet"}));
  EXPECT_EQ(theme->legend[1], (LegendEntry{1, 1, "Carpet 2"}));
  EXPECT_EQ(theme->legend[9], (LegendEntry{1, 9, "Carpet 10"}));
}

TEST(PaperTheme, FarCarpetCarries255) {
  std::vector<job::Product> products(301, roll());
  products[300].name = "  Saxony  ";
  plan::Plan p = plan_of({"A", "B"});
  p.numbered.push_back({"B", 300});
  const auto theme = read_paper_tokens(job_with(products), p);
  ASSERT_TRUE(theme.has_value());
  ASSERT_EQ(theme->legend.size(), 3u);
  // The key has one byte for the product, so 300 is held at 255 and does not wrap round to 44. The
  // label still comes from product 300, with the spaces around its name removed.
  EXPECT_EQ(theme->legend[1], (LegendEntry{1, 255, "Saxony"}));
  // Fills are dealt out by place among the carpets in use, not by index: 300 modulo 9 is 3, which
  // would have given hatch 2.
  EXPECT_EQ(theme->product_fills[300].hatch, 0) << "the second carpet in use";
}

TEST(PaperTheme, HardSurfaceLine) {
  struct Case {
    std::vector<job::Product> products;
    std::string line;
  };
  // "(planks shown)" is added as soon as one of the products has no name, and a blank name counts
  // as none. Products without a name are numbered among themselves, so the blank one after "Oak"
  // is still the first.
  const Case cases[] = {
      {{roll(), boxed("Oak"), boxed("Tile")}, "Oak, Tile"},
      {{roll(), boxed("Oak"), boxed(" ")}, "Oak, Hard surface (planks shown)"},
      {{roll(), boxed(), boxed()}, "Hard surface, Hard surface 2 (planks shown)"},
  };
  for (const Case& c : cases) {
    plan::Plan p = plan_of({"Kitchen", "Bath", "Hall"});
    lay_hard(p, "Kitchen", 1);
    lay_hard(p, "Bath", 2);
    const auto theme = read_paper_tokens(job_with(c.products), p);
    ASSERT_TRUE(theme.has_value());
    EXPECT_EQ(theme->legend.back(), (LegendEntry{3, 0, c.line}));
  }
  // One product shown: the plain line, whatever the names.
  plan::Plan alone = plan_of({"Kitchen"});
  lay_hard(alone, "Kitchen", 1);
  const job::Job j = job_with({roll(), boxed("Oak")});
  // The kitchen is the only room and it is hard surface, so the default carpet is not in use and
  // one product is left.
  EXPECT_FALSE(more_than_one_product(j, alone));
  EXPECT_EQ(read_paper_tokens(j, alone)->legend.back().label, "Hard surface (planks shown)");
}

TEST(PaperTheme, FlightsCountAsShownProducts) {
  job::Job j = job_with({roll(), roll("Stair runner")});
  job::RoomLayout stairs;
  stairs.room = "Front stairs";
  // The flight's product is given by name, not by index. It counts only once the plan lists a
  // flight area for that room, so the answer changes when the area is added below.
  stairs.product = "Stair runner";
  j.layout->rooms.push_back(stairs);
  plan::Plan p = plan_of({"Hall"});
  EXPECT_FALSE(more_than_one_product(j, p));
  p.flight_areas.push_back({"Front stairs", "13 steps"});
  EXPECT_TRUE(more_than_one_product(j, p));
}

TEST(PaperTheme, HardSurfaceNames) {
  const job::Job j = job_with({boxed(), roll(), boxed("Oak"), roll(), boxed(), boxed(" ")});
  // The number is one more than the count of unnamed boxed products before the index, and 1 is not
  // written. Index 4 has one before it (0), so it is 2. A roll or an index past the end is counted
  // the same way: 40 has three before it and gives 4.
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {0, "Hard surface"},   {2, "Oak"},
      {4, "Hard surface 2"}, {5, "Hard surface 3"},
      {1, "Hard surface 2"}, {40, "Hard surface 4"}};
  for (const auto& [i, want] : cases) EXPECT_EQ(hard_surface_name(j, i), want) << i;
  EXPECT_EQ(hard_surface_name(job::Job{}, 2), "Hard surface");
  EXPECT_EQ(hard_surface_names(j, {2, 0}), (std::vector<std::string>{"Oak", "Hard surface"}));
}

TEST(PaperTheme, ProductsInUse) {
  plan::Plan p = plan_of({"A", "B", "C", "D"});
  lay_hard(p, "A", 3);
  lay_hard(p, "B", 1);
  lay_hard(p, "C", 3);
  lay_hard(p, "Elsewhere", 0);
  // Sorted and without repeats. Product 0 is missing because "Elsewhere" is in none of the groups
  // passed in.
  EXPECT_EQ(hard_surface_products_in_use(p.groups, p), (std::vector<std::size_t>{1, 3}));
  EXPECT_TRUE(hard_surface_products_in_use({}, p).empty());

  // Carpets: a listed product, else the default carpet unless the room is
  // hard surface or its carpet is off; only roll products count.
  const job::Job j = job_with({boxed(), roll(), roll(), boxed()});
  plan::Plan q = plan_of({"A", "B", "C", "D", "E"});
  // A takes carpet 2. B points at a boxed product and C past the end, so neither counts. D is
  // switched off, and E, which is not listed, takes the default, the first roll, at index 1.
  q.numbered = {{"A", 2}, {"B", 3}, {"C", 9}};
  q.carpet_off = {"D"};
  EXPECT_EQ(carpet_products_used(j, q), (std::vector<std::size_t>{1, 2}));
  q.carpet_off.push_back("E");
  // With E off as well, product 1 disappears, which shows that B and C do not fall back to the
  // default.
  EXPECT_EQ(carpet_products_used(j, q), (std::vector<std::size_t>{2}));
  EXPECT_TRUE(carpet_products_used(job::Job{}, q).empty());
}

TEST(PaperTheme, StylesThatDoNotRead) {
  const std::string built_in(assets::design_tokens());
  // Changes the first place where the text is found. An empty t stands for the built-in tokens;
  // passing the result of another call makes two changes in one text.
  auto with = [&](std::string_view from, std::string_view to, std::string t = "") {
    if (t.empty()) t = built_in;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  struct Case {
    std::string text;
    std::string message;
  };
  // In turn: a wrong unit, a unit without a number, a style that is missing because it was
  // renamed, and a space before the number.
  const Case cases[] = {
      {with(R"("paper-title", "fontSize": "22px")", R"("paper-title", "fontSize": "22pt")"),
       "tokens.json: missing or unreadable: type paper-title"},
      {with(R"("mark", "fontSize": "13px")", R"("mark", "fontSize": "px")"),
       "tokens.json: missing or unreadable: type mark"},
      {with(R"("start", "fontSize": "13px")", R"("stop", "fontSize": "13px")"),
       "tokens.json: missing or unreadable: type start"},
      {with(R"("paper-small", "fontSize": "13px")", R"("paper-small", "fontSize": " 13px")"),
       "tokens.json: missing or unreadable: type paper-small"},
  };
  for (const Case& c : cases) {
    const auto got = read_paper_tokens_from(c.text, job::Job{}, plan::Plan{});
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), c.message);
  }
  // "inf" and "nan" are refused as sizes although number parsers commonly take them. Both styles
  // are named in one message, so reading goes on after the first failure.
  const auto two = read_paper_tokens_from(
      with(R"("paper-title", "fontSize": "22px")", R"("paper-title", "fontSize": "infpx")",
           with(R"("room-name", "fontSize": "16px")", R"("room-name", "fontSize": "nanpx")")),
      job::Job{}, plan::Plan{});
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error(), "tokens.json: missing or unreadable: type paper-title, type room-name");

  // A missing field is a fault of the whole file, so the message names the field and not a style.
  const auto no_size = read_paper_tokens_from(
      with(R"("fontSize": "13px", "fontWeight": 600})", R"("fontWeight": 600})"), job::Job{},
      plan::Plan{});
  ASSERT_FALSE(no_size.has_value());
  EXPECT_TRUE(no_size.error().starts_with("tokens.json: missing field `fontSize`"))
      << no_size.error();
}

TEST(PaperTheme, StyleNumbersAndWeights) {
  auto style = [](std::string size, std::uint16_t weight,
                  std::optional<std::string> spacing = std::nullopt) {
    assets::TokenFile t;
    // Two entries have the same name, and the 99px one must not be picked: the first match wins.
    t.type.groups.push_back(
        {{{"s", std::move(size), weight, std::move(spacing)}, {"s", "99px", 100, std::nullopt}}});
    std::vector<std::string> problems;
    const PaperStyle got = paper_style(t, "s", problems);
    return std::pair{got, problems};
  };
  // Up to 500 is class 0, 501 to 650 is class 1 and anything above is class 2; the weights sit on
  // both sides of each limit.
  const std::vector<std::pair<std::uint16_t, std::uint32_t>> weights = {
      {0, 0}, {400, 0}, {500, 0}, {501, 1}, {600, 1}, {650, 1}, {651, 2}, {65535, 2}};
  for (const auto& [w, cls] : weights) EXPECT_EQ(style("10px", w).first.weight_class, cls) << w;
  EXPECT_EQ(style("+1.5e1px", 400).first.size, 15.0f);
  EXPECT_EQ(style("-2px", 400).first.size, -2.0f);
  EXPECT_EQ(style(".5px", 400).first.size, 0.5f);
  // Spacing is given in em and multiplied by the size, so 0.1em at 10px is 1. The expected value
  // is the same float product, so that an exact comparison holds.
  EXPECT_EQ(style("10px", 400, "0.1em").first.spacing, 0.1f * 10.0f);
  EXPECT_EQ(style("10px", 400, "-0.05em").first.spacing, -0.05f * 10.0f);
  // The whole text before "px" must be one plain decimal number. After a failure the style comes
  // back with its default values and is reported once.
  for (const std::string bad :
       {"px", "13", "13 px", "+-1px", "1e px", "0x10px", "inf px", "1.2.3px"}) {
    const auto [got, problems] = style(bad, 400);
    EXPECT_EQ(problems, std::vector<std::string>{"type s"}) << bad;
    EXPECT_EQ(got, PaperStyle{}) << bad;
  }
  // Spacing in px is refused, and the problem is put down to the style as a whole even though its
  // size was good.
  EXPECT_EQ(style("10px", 400, "0.1px").second, std::vector<std::string>{"type s"});
}

}  // namespace
}  // namespace plyfold::report::pdf
