#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// The one error of every reader over the value tree: a single-line message.
// It carries no place; the readers over the text find the line by reading
// the same value again (read_text.hpp), and they stop with the same words.
#include <expected>
#include <string>
#include <utility>

namespace plyfold::job {
inline namespace values {

struct ReadError {
  std::string message;
  friend bool operator==(const ReadError&, const ReadError&) = default;
};

template <typename T>
using ValueRead = std::expected<T, ReadError>;

inline std::unexpected<ReadError> read_failure(std::string message) {
  return std::unexpected(ReadError{std::move(message)});
}

}  // namespace values
}  // namespace plyfold::job
