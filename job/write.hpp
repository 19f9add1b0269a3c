#pragma once
// The job file writer: a job as the whole text of its job file, in the one
// fixed pretty form (two-space indent, one member or element a line, line
// feeds only, a final line feed), "format" first.
//
// A job the program writes must open again, so the writer refuses what the
// job file's readers would refuse (text that isn't UTF-8, a count of 0, a
// turn that is no quarter turn, a thickness that doesn't read, nesting past
// the readers' limit...) and names the field; it then writes nothing.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_value.hpp"
#include "base/json_write.hpp"

namespace plyfold::job {

struct Job;

// The format number this writer writes.
inline constexpr std::uint32_t job_format = 6;

// Lists and records nest at most this deep, the top object counting as
// one: the readers refuse a deeper level.
inline constexpr std::size_t job_nesting_max = 127;

// Why a job could not be written: the field's path in the file
// (drawn[0].doors[1].width) and what is wrong with its value.
struct WriteFailure {
  std::string message;

  friend bool operator==(const WriteFailure&, const WriteFailure&) = default;
};

// The job file's whole text, or the first value that would not read back.
std::expected<std::string, WriteFailure> write_job_text(const Job& job);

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
