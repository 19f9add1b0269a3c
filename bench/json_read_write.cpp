// Reading and writing JSON should take time in proportion to the text:
// the sizes below grow by 8 and the times should follow.

#include <benchmark/benchmark.h>

#include <string>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace {

using namespace plyfold::base;

// A job-like tree: a list of rooms, each with texts, numbers and lists.
JsonValue rooms(std::int64_t n) {
  JsonArray list;
  for (std::int64_t i = 0; i < n; ++i) {
    list.push_back(JsonObject{
        {"name", "Room " + std::to_string(i)},
        {"width", "12' 6\""},
        {"turn", i % 4 * 90},
        {"scale", 0.125 * static_cast<double>(i)},
        {"at", JsonArray{i, -i, nullptr}},
        {"notes", JsonArray{"tab\there", "\"quoted\""}},
    });
  }
  return JsonValue(JsonObject{{"format", 6}, {"rooms", std::move(list)}});
}

// One object with many members: the repeated-key test must stay linear.
std::string wide_object(std::int64_t n) {
  std::string s = "{";
  for (std::int64_t i = 0; i < n; ++i) {
    if (i) s += ',';
    s += "\"key" + std::to_string(i) + "\":" + std::to_string(i);
  }
  return s + "}";
}

void BM_ParsePretty(benchmark::State& state) {
  const std::string text = json_to_pretty_document(rooms(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePretty)->Range(64, 32768)->RangeMultiplier(8);

void BM_ParseWideObject(benchmark::State& state) {
  const std::string text = wide_object(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseWideObject)->Range(64, 262144)->RangeMultiplier(8);

void BM_WritePretty(benchmark::State& state) {
  const JsonValue tree = rooms(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(json_to_pretty(tree));
}
BENCHMARK(BM_WritePretty)->Range(64, 32768)->RangeMultiplier(8);

void BM_LongString(benchmark::State& state) {
  const std::string text =
      "\"" + std::string(static_cast<std::size_t>(state.range(0)), 'a') + "\\n\"";
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LongString)->Range(1024, 1 << 22)->RangeMultiplier(16);

}  // namespace
