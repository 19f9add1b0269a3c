#pragma once
// The job file's JSON writer: it writes one value at a time in the pretty
// form, keeps the path of what is being written so that a failure names its
// field, and refuses what the readers would. The job file's entry point is
// write_job_text in job/file/write.hpp; the shop's files print the records
// they share with the job file through it too (job/file/values/to_value.hpp).
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_value.hpp"
#include "base/json_write.hpp"
#include "job/file/write.hpp"

namespace plyfold::job {

// The pretty JSON writer of the job file with the checks above. It keeps
// the path of what is being written, so a failure names its field; after
// the first failure every call does nothing and the text is to be dropped.
class JobWriter {
 public:
  explicit JobWriter(std::string& out) : json_(out, base::JsonLayout::pretty) {}

  bool ok() const { return !failure_.has_value(); }
  const std::optional<WriteFailure>& failure() const { return failure_; }

  void begin_object() { open(false); }
  void end_object() { close(false); }
  void begin_array() { open(true); }
  void end_array() { close(true); }
  void key(std::string_view k);

  void text(std::string_view s);  // refused unless valid UTF-8
  void flag(bool b);
  void null();
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) void number(T n) {
    if (!ok()) return;
    element();
    json_.value(n);
  }
  // A JSON value carried unread, members in their order; refused when a
  // text or key isn't UTF-8 or an object holds a key twice.
  void json(const base::JsonValue& v);

  // Stops the writing: `why` is what is wrong with the value being written.
  void fail(std::string_view why);

 private:
  struct Level {
    bool array = false;
    std::size_t items = 0;  // elements begun, for an array
    bool keyed = false;     // an object's member has begun
    std::string_view key;   // the member being written, for an object
  };
  void open(bool array);
  void close(bool array);
  void element();  // counts the element an array is given
  std::string path_text() const;

  base::JsonWriter json_;
  std::vector<Level> levels_;
  std::optional<WriteFailure> failure_;
};

}  // namespace plyfold::job
