// Length texts are written and read for every mark, wall and cut on screen
// and in files; these keep an eye on their cost.
#include <benchmark/benchmark.h>

#include <string>

#include "units/length.hpp"
#include "units/thick.hpp"

namespace {

void BM_LengthText(benchmark::State& state) {
  plyfold::units::Length n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plyfold::units::length_text(n));
    n = (n + 2'406) % 1'000'000;
  }
}
BENCHMARK(BM_LengthText);

void BM_ParseLength(benchmark::State& state) {
  const std::string text = "12'6 3/8";
  for (auto _ : state) benchmark::DoNotOptimize(plyfold::units::parse_length(text));
}
BENCHMARK(BM_ParseLength);

void BM_ParseLengthInput(benchmark::State& state) {
  const std::string text = "12 feet 6-3/8 inches";
  for (auto _ : state) benchmark::DoNotOptimize(plyfold::units::parse_length_input(text, false));
}
BENCHMARK(BM_ParseLengthInput);

void BM_ParseThickness(benchmark::State& state) {
  const std::string text = "1-1/16 in";
  for (auto _ : state) benchmark::DoNotOptimize(plyfold::units::parse_thickness(text));
}
BENCHMARK(BM_ParseThickness);

}  // namespace
