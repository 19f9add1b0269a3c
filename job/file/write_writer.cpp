/*
 * Passes the job's values to a JSON writer while keeping a stack of the open lists and records, so
 * that a failure can say where in the job it arose. Lists count their items and records remember
 * their latest key, and path_text turns the two into a path. The first failure is final: later
 * calls see ok() as false and write nothing. Callers must pair each begin with its end and give a
 * key before each value in a record.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/write.hpp"

namespace plyfold::job {

void JobWriter::open(bool array) {
  if (!ok()) return;
  // Checked before anything is written or pushed; a reader takes a file nested 128 deep as
  // damaged.
  if (levels_.size() >= job_nesting_max) {
    fail("lists and records nest more than 127 deep");
    return;
  }
  // Must come before the push: the new list or record is an item of the list around it, not of
  // itself.
  element();
  if (array) {
    json_.begin_array();
  } else {
    json_.begin_object();
  }
  levels_.push_back(Level{array, 0, false, {}});
}

void JobWriter::close(bool array) {
  if (!ok()) return;
  levels_.pop_back();
  if (array) {
    json_.end_array();
  } else {
    json_.end_object();
  }
}

void JobWriter::element() {
  if (!levels_.empty() && levels_.back().array) ++levels_.back().items;
}

void JobWriter::key(std::string_view k) {
  if (!ok()) return;
  if (!base::is_valid_utf8(k)) {
    fail("a key isn't valid UTF-8 text");
    return;
  }
  levels_.back().keyed = true;
  levels_.back().key = k;
  json_.key(k);
}

void JobWriter::text(std::string_view s) {
  if (!ok()) return;
  // Counted before the check, so a failure names this very text: a bad third string makes items 3
  // and is reported at [2].
  element();
  if (!base::is_valid_utf8(s)) {
    fail("the text isn't valid UTF-8");
    return;
  }
  json_.value(s);
}

void JobWriter::flag(bool b) {
  if (!ok()) return;
  element();
  json_.value(b);
}

void JobWriter::null() {
  if (!ok()) return;
  element();
  json_.value(nullptr);
}

void JobWriter::json(const base::JsonValue& v) {
  if (!ok()) return;
  switch (v.kind()) {
    case base::JsonKind::null:
      null();
      return;
    case base::JsonKind::boolean:
      flag(*v.if_bool());
      return;
    case base::JsonKind::unsigned_integer:
      number(*v.if_unsigned());
      return;
    case base::JsonKind::negative_integer:
      number(*v.if_negative());
      return;
    case base::JsonKind::floating:
      // Counted here because this case calls json_ directly; the other plain values are counted by
      // the methods they go through.
      element();
      if (!std::isfinite(*v.if_floating())) {
        fail("the number isn't finite, and JSON has no such number");
        return;
      }
      json_.value(*v.if_floating());
      return;
    case base::JsonKind::string:
      text(*v.if_string());
      return;
    case base::JsonKind::array:
      begin_array();
      for (const base::JsonValue& e : *v.if_array()) {
        if (!ok()) return;
        json(e);
      }
      end_array();
      return;
    case base::JsonKind::object: {
      // The reader refuses a key written twice, so such an object (which
      // no file can give) is refused here rather than written.
      const base::JsonObject& members = *v.if_object();
      // Sorting separate views brings equal keys side by side (b, a, b becomes a, b, b) and leaves
      // the members in their own order for writing.
      std::vector<std::string_view> keys;
      keys.reserve(members.size());
      for (const base::JsonMember& m : members) keys.emplace_back(m.key);
      std::ranges::sort(keys);
      if (std::ranges::adjacent_find(keys) != keys.end()) {
        element();
        fail("an object holds a key twice");
        return;
      }
      begin_object();
      for (const base::JsonMember& m : members) {
        key(m.key);
        json(m.value);
        if (!ok()) return;
      }
      end_object();
      return;
    }
  }
}

std::string JobWriter::path_text() const {
  std::string path;
  for (const Level& level : levels_) {
    if (level.array) {
      // A list with nothing counted yet has no item to name. With items at 3 under the key rooms,
      // the path gains [2].
      if (level.items == 0) continue;
      path += '[';
      path += std::to_string(level.items - 1);
      path += ']';
    } else if (level.keyed) {
      if (!path.empty()) path += '.';
      path += base::sentence_name(level.key);
    }
  }
  return path;
}

void JobWriter::fail(std::string_view why) {
  if (!ok()) return;
  const std::string path = path_text();
  failure_ = WriteFailure{path.empty() ? std::string(why) : path + ": " + std::string(why)};
}

}  // namespace plyfold::job
