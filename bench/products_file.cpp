// The shop's product library file at 2,000 products: the plain form printed
// straight from the records (should stay under 5 ms), the tolerant reader,
// and a list stored over a file whose entries carry keys of their own.

#include "app/shop/products_file.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/shop/starter_products.hpp"

namespace {

using namespace plyfold;

std::vector<job::Product> library_of(std::size_t n) {
  const std::vector<job::Product> starters = app::shop::starter_products();
  std::vector<job::Product> list;
  list.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    job::Product p = starters[i % starters.size()];
    p.name = "Product " + std::to_string(i);
    p.manufacturer = "Maker";
    p.waste = "10";
    list.push_back(std::move(p));
  }
  return list;
}

void BM_PlainProductsText(benchmark::State& state) {
  const auto list = library_of(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto text = app::shop::plain_products_text(list);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PlainProductsText)->Arg(2'000)->Unit(benchmark::kMillisecond);

void BM_ReadProductsContent(benchmark::State& state) {
  const auto list = library_of(static_cast<std::size_t>(state.range(0)));
  const std::string text = app::shop::plain_products_text(list).value();
  for (auto _ : state) {
    auto content = app::shop::read_products_content(text);
    if (!content) state.SkipWithError("the library did not read");
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_ReadProductsContent)->Arg(2'000)->Unit(benchmark::kMillisecond);

// Every entry carries a key the record doesn't have, so each is read twice
// and the text goes through the value tree.
void BM_ProductsTextCarryingKeys(benchmark::State& state) {
  const auto list = library_of(static_cast<std::size_t>(state.range(0)));
  std::string text = app::shop::plain_products_text(list).value();
  for (std::size_t at = 0; (at = text.find("\"name\": ", at)) != std::string::npos; at += 20) {
    text.insert(at, "\"desk\": 7, ");
  }
  for (auto _ : state) {
    auto stored = app::shop::products_file_text(list, text);
    benchmark::DoNotOptimize(stored);
  }
}
BENCHMARK(BM_ProductsTextCarryingKeys)->Arg(2'000)->Unit(benchmark::kMillisecond);

}  // namespace
