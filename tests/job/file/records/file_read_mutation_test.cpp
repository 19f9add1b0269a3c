// Seeded changes to the fixture job's tree, one value at a time: the two
// readers agree on every changed job — the same job when it reads, the same
// words when it does not — and the field the user is told of is the changed
// value or one of the records around it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/records/file.hpp"
#include "job/file/records/read_job.hpp"
#include "job/file/values/file_lines.hpp"

namespace plyfold::job {
namespace {

base::JsonValue golden_tree() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/job_all.json", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  base::JsonValue tree = base::parse_json(text).value();
  (void)base::json_take(*tree.if_object(), "format");
  return tree;
}

void collect_paths(const base::JsonValue& v, FieldPath& at, std::vector<FieldPath>& out) {
  if (!at.empty()) out.push_back(at);
  if (const auto* a = v.if_array()) {
    for (std::size_t i = 0; i < a->size(); ++i) {
      at.emplace_back(std::uint64_t{i});
      collect_paths((*a)[i], at, out);
      at.pop_back();
    }
  } else if (const auto* o = v.if_object()) {
    for (const base::JsonMember& m : *o) {
      at.emplace_back(m.key);
      collect_paths(m.value, at, out);
      at.pop_back();
    }
  }
}

base::JsonValue& node_at(base::JsonValue& root, const FieldPath& path, std::size_t steps) {
  base::JsonValue* v = &root;
  for (std::size_t i = 0; i < steps; ++i) {
    if (const auto* key = std::get_if<std::string>(&path[i])) {
      v = base::json_find(*v->if_object(), *key);
    } else {
      v = &(*v->if_array())[std::get<std::uint64_t>(path[i])];
    }
  }
  return *v;
}

enum class Change {
  null,
  text,
  negative,
  fraction,
  flag,
  empty_object,
  empty_list,
  huge,
  remove,
  add_key,
  count
};

// Changes the value at `path`; gives the path of what was changed.
std::string change(base::JsonValue& root, const FieldPath& path, Change c) {
  base::JsonValue& v = node_at(root, path, path.size());
  switch (c) {
    case Change::null:
      v = nullptr;
      break;
    case Change::text:
      v = "x";
      break;
    case Change::negative:
      v = -1;
      break;
    case Change::fraction:
      v = 1.5;
      break;
    case Change::flag:
      v = true;
      break;
    case Change::empty_object:
      v = base::JsonObject{};
      break;
    case Change::empty_list:
      v = base::JsonArray{};
      break;
    case Change::huge:
      v = std::uint64_t{4294967296};
      break;
    case Change::add_key:
      if (auto* o = v.if_object()) {
        o->push_back({"zz", 1});
        return field_path_text(path) + ".zz";
      }
      v = "x";
      break;
    case Change::remove: {
      base::JsonValue& parent = node_at(root, path, path.size() - 1);
      if (auto* o = parent.if_object()) {
        (void)base::json_take(*o, std::get<std::string>(path.back()));
      } else {
        auto* a = parent.if_array();
        a->erase(a->begin() + std::ptrdiff_t(std::get<std::uint64_t>(path.back())));
      }
      break;
    }
    case Change::count:
      break;
  }
  return field_path_text(path);
}

std::string named_field(const JobLoadError& e) {
  if (const auto* u = std::get_if<JobLoadError::Unknown>(&e.kind)) return u->what;
  if (const auto* u = std::get_if<JobLoadError::Unreadable>(&e.kind)) return u->field;
  return "<" + load_error_text(e) + ">";
}

// `outer` names `inner` or a record or list around it.
bool names_within(std::string_view outer, std::string_view inner) {
  if (!inner.starts_with(outer)) return false;
  return outer.empty() || inner.size() == outer.size() || inner[outer.size()] == '.' ||
         inner[outer.size()] == '[';
}

// An enumeration word given as neither a text nor a one-key object: over the
// text it is a failure of form, which only the line is taken from.
bool words_its_own_way(std::string_view tree, std::string_view text) {
  return text == "expected value" &&
         (tree.ends_with("expected string or map") || tree.ends_with("map with a single key"));
}

TEST(FileReadMutationTest, BothReadersAgreeOnEveryChangedJob) {
  const base::JsonValue golden = golden_tree();
  std::vector<FieldPath> paths;
  FieldPath at;
  collect_paths(golden, at, paths);
  ASSERT_GT(paths.size(), 300u);

  std::mt19937_64 rng(20261217);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    const FieldPath& path = paths[rng() % paths.size()];
    const auto c = static_cast<Change>(rng() % static_cast<unsigned>(Change::count));
    base::JsonValue tree = golden;
    const std::string changed = change(tree, path, c);
    SCOPED_TRACE(changed + " change " + std::to_string(int(c)));

    const auto by_tree = job_from_value(tree);
    const auto by_text = job_from_text(job_lines_text(tree));
    if (by_tree) {
      ASSERT_TRUE(by_text.has_value()) << text_read_error_text(by_text.error());
      EXPECT_EQ(*by_text, *by_tree);
      continue;
    }
    ++refused;
    ASSERT_FALSE(by_text.has_value());
    if (!words_its_own_way(by_tree.error().message, by_text.error().message)) {
      EXPECT_EQ(by_text.error().message, by_tree.error().message);
    }

    base::JsonObject file{{"format", 6}};
    for (base::JsonMember& m : *tree.if_object()) file.push_back(std::move(m));
    const auto parsed = parse_job_text(base::json_to_pretty(base::JsonValue(std::move(file))));
    ASSERT_FALSE(parsed.has_value());
    const std::string named = named_field(parsed.error());
    EXPECT_TRUE(names_within(named, changed)) << named;
  }
  // Most changes make a job that does not read; the rest check agreement.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace plyfold::job
