/*
 * Finds which field stands on a given line of laid-out JSON and writes such a path as text.
 * field_path_at_line goes down the lines with a stack of the objects and lists still open, and the
 * steps on that stack plus the line's own step make the path. It relies on one member or element a
 * line and does not parse the text as a whole.
 */
#include "job/file/values/file_path.hpp"

#include <utility>

#include "base/json_parse.hpp"
#include "base/text.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// One open object or list on the way down to a line.
struct OpenContainer {
  std::optional<PathStep> step;  // none for the job's own object
  bool is_list = false;
  // Used by lists alone: the index that the next element will get.
  std::uint64_t next_position = 0;
};

FieldPath steps_of(const std::vector<OpenContainer>& stack) {
  FieldPath path;
  for (const OpenContainer& c : stack) {
    if (c.step) path.push_back(*c.step);
  }
  return path;
}

// The index just past the closing quote of the string that opens `line`,
// a backslash escaping the byte after it; nothing when it is not closed.
std::optional<std::size_t> past_closing_quote(std::string_view line) {
  // Starts at 1 to pass the opening quote, which the caller has already checked for.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      return i + 1;
    }
  }
  return std::nullopt;
}

// The key is an own copy with its escapes resolved, while the value is a view into the line.
struct KeyLine {
  std::string key;
  std::string_view value;
};

// `"key": value`, with the key read as JSON text.
std::optional<KeyLine> key_line(std::string_view line) {
  const std::optional<std::size_t> end = past_closing_quote(line);
  if (!end) return std::nullopt;
  // The slice keeps both quotes, so it is a complete JSON string for the parser.
  auto key = base::parse_json(line.substr(0, *end));
  if (!key || !key->is_string()) return std::nullopt;
  const std::string_view rest = base::trim_start(line.substr(*end));
  if (!rest.starts_with(':')) return std::nullopt;
  return KeyLine{std::move(*key->if_string()), base::trim(rest.substr(1))};
}

}  // namespace

std::string field_path_text(const FieldPath& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (const std::string* key = std::get_if<std::string>(&path[i])) {
      // The dot goes before a key unless it comes first, and an index gets none: rooms[0].name.
      if (i > 0) out += '.';
      out += *key;
    } else {
      out += '[';
      out += std::to_string(std::get<std::uint64_t>(path[i]));
      out += ']';
    }
  }
  return out;
}

FieldPath field_path_at_line(std::string_view text, std::optional<std::uint64_t> target) {
  std::vector<OpenContainer> stack;
  std::uint64_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t feed = text.find('\n', start);
    const std::size_t stop = feed == std::string_view::npos ? text.size() : feed;
    std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    ++number;
    const bool is_target = target && *target == number;

    // The order matters: the carriage return and blanks must go first, or the comma would not be
    // the last byte.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = base::trim(line);
    if (line.ends_with(',')) line.remove_suffix(1);

    if (line.starts_with('}') || line.starts_with(']')) {
      // A closing bracket stands for its container, so the path is taken before the pop.
      if (is_target) return steps_of(stack);
      if (!stack.empty()) stack.pop_back();
      continue;
    }

    std::optional<PathStep> step;
    std::string_view value = line;
    // Lists are tested first, so that a string element is counted and not taken for a key. Each
    // element moves the position on, containers included.
    if (!stack.empty() && stack.back().is_list) {
      step = stack.back().next_position++;
    } else if (line.starts_with('"')) {
      if (std::optional<KeyLine> k = key_line(line)) {
        step = std::move(k->key);
        value = k->value;
      }
    }

    // With the lines `{`, `"rooms": [`, `{` and `"name": 5`, target 4 finds the steps rooms and 0
    // on the stack and adds name, giving rooms[0].name.
    if (is_target) {
      FieldPath path = steps_of(stack);
      if (step) path.push_back(std::move(*step));
      return path;
    }
    // Just a bare bracket opens a level: "{}" and "[]" have no closing line that would pop them.
    if (value == "{" || value == "[") {
      stack.push_back(OpenContainer{std::move(step), value == "[", 0});
    }
  }
  // Reached with no target or one past the last line: gives the path of what is still open, which
  // is empty once all is closed.
  return steps_of(stack);
}

}  // namespace values
}  // namespace plyfold::job
