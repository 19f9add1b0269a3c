/*
 * Turns a load error into the sentence shown to the user, and a JSON reader's error into a load
 * error. load_error_from_json takes off the position the reader may have added, then separates a
 * repeated key from other damage. load_error_text picks the wording by the kind held in the
 * variant.
 */
#include "job/file/values/file_error.hpp"

#include <string_view>
#include <type_traits>

#include "base/sentence.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// Must match the start of the JSON reader's message for a repeated key, since the key is cut out
// of the message right after it.
constexpr std::string_view written_twice_prefix = "written twice: ";

// A sentence ends with the full stop of what it quotes when that has one,
// so none ends in "..".
void append_ending(std::string& out, std::string_view detail) {
  out += detail;
  if (!detail.ends_with('.')) out += '.';
}

// The place the JSON reader may append to a message; the wording below
// works on the message without it.
std::string_view without_place(std::string_view message, const base::JsonError& error) {
  const std::string suffix =
      " at line " + std::to_string(error.line) + " column " + std::to_string(error.column);
  if (message.ends_with(suffix)) message.remove_suffix(suffix.size());
  return message;
}

}  // namespace

std::string newer_format_text(std::uint32_t format) {
  return "This job was saved by a newer Plyfold Pro (format " + std::to_string(format) +
         "). Update Plyfold Pro to open it.";
}

std::string load_error_text(const JobLoadError& error) {
  // The kinds are told apart at compile time, and the last branch takes what is left, which is
  // Unreadable. A new kind without a branch of its own would land there and compile only if it had
  // field and detail.
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, JobLoadError::Damaged>) {
          return "The file is damaged near line " + std::to_string(e.line) + ".";
        } else if constexpr (std::is_same_v<E, JobLoadError::NewerFormat>) {
          return newer_format_text(e.format);
        } else if constexpr (std::is_same_v<E, JobLoadError::Unknown>) {
          std::string out = "This job has something Plyfold Pro doesn't know: ";
          append_ending(out, e.what);
          return out + " Nothing was changed.";
        } else if constexpr (std::is_same_v<E, JobLoadError::WrittenTwice>) {
          return "This job has " + base::sentence_name(e.key) + " written twice (line " +
                 std::to_string(e.line) + "). Nothing was changed.";
        } else {
          std::string out;
          // An empty field means no place could be named, so the sentence goes straight to the
          // detail.
          if (e.field.empty()) {
            out = "It isn't a Plyfold Pro job: ";
          } else {
            out = "It isn't a Plyfold Pro job, or part of it doesn't read: " + e.field + ", ";
          }
          append_ending(out, e.detail);
          return out;
        }
      },
      error.kind);
}

JobLoadError load_error_from_json(const base::JsonError& error) {
  const std::string_view message = without_place(error.message, error);
  if (error.repeated_key && message.starts_with(written_twice_prefix)) {
    return {JobLoadError::WrittenTwice{std::string(message.substr(written_twice_prefix.size())),
                                       error.line}};
  }
  return {JobLoadError::Damaged{error.line}};
}

}  // namespace values
}  // namespace plyfold::job
