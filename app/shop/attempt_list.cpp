/*
 * Reads and writes the list of renderers that failed to start, as JSON. Reading runs from
 * tried_from_env through read_attempts to attempts_from_text and attempt_from_text, which move one
 * shared JobTextReader forward through the text. Each step hands a failure straight up, so the
 * first fault ends the reading and no partial list gets out. Writing is done by attempts_json,
 * which has written_error repair and shorten each error first.
 */
#include "app/shop/attempt_list.hpp"

#include <utility>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "base/text.hpp"
#include "job/file/values/read_enum_text.hpp"
#include "job/file/values/read_text.hpp"
#include "job/names_message.hpp"
#include "job/names_words.hpp"

namespace plyfold::app::shop {

namespace {

using job::JobTextReader;
using job::TextRead;
using os::Attempt;
using os::Renderer;

// The name that the messages for a wrong kind and a wrong length give to the value.
constexpr std::string_view kAttempt = "Attempt";

// Shared by both forms of the renderer. The number matched is cast straight to Renderer, so the
// words in kRendererWords have to stand in the order of the enumerators.
job::VariantMatch renderer_matcher(std::string_view word) {
  return job::match_variant(word, os::kRendererWords);
}

// The word as a string, or as an object whose one key is the word with null
// under it.
TextRead<Renderer> renderer_from_text(JobTextReader& reader) {
  // Only looks at the next character: the quote or brace is still unread when a branch takes over.
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c == '"') {
    auto n = job::word_from_text(reader, renderer_matcher);
    if (!n) return std::unexpected(std::move(n.error()));
    return static_cast<Renderer>(*n);
  }
  if (*c != '{') return std::unexpected(job::wrong_kind(reader, job::expect_string_or_map));
  // The level is taken before the brace is read, so an object nested too deeply is refused first.
  // It is given back below once null has been read; the failing paths keep it, since reading stops
  // there anyway.
  if (auto level = reader.take_level(); !level) return std::unexpected(std::move(level.error()));
  reader.bump();
  auto n = job::keyed_word_from_text(reader, renderer_matcher);
  if (!n) return std::unexpected(std::move(n.error()));
  // Another kind of value, such as a number, gets the wrong-kind message here. Something that
  // merely starts like null goes on to read_word, which reports the misspelling.
  if (reader.skip_blanks() != 'n')
    return std::unexpected(job::wrong_kind(reader, job::expect_unit));
  if (auto null = reader.cursor().read_word("null"); !null) {
    return std::unexpected(job::from_json_error(std::move(null.error())));
  }
  reader.give_level();
  const std::optional<char> close = reader.skip_blanks();
  if (!close) return reader.fail_here("EOF while parsing an object");
  // A second member is refused here too: after {"dx12":null the comma is not the closing brace.
  if (*close != '}') return reader.fail_here("expected value");
  reader.bump();
  return static_cast<Renderer>(*n);
}

// The renderer (first) or the error text (second) into the attempt, alike
// in both forms.
TextRead<void> attempt_field(JobTextReader& reader, Attempt& out, bool renderer_field) {
  if (renderer_field) {
    auto renderer = renderer_from_text(reader);
    if (!renderer) return std::unexpected(std::move(renderer.error()));
    out.renderer = *renderer;
  } else {
    auto error = job::string_from_text(reader);
    if (!error) return std::unexpected(std::move(error.error()));
    out.error = std::move(*error);
  }
  return {};
}

// Fills `out` from the members in whatever order they come. The two flags, not the values, tell
// whether a member was given, so an empty error text still counts as present.
TextRead<void> attempt_members(JobTextReader& reader, Attempt& out) {
  bool seen_renderer = false, seen_error = false;
  for (bool first = true;; first = false) {
    auto more = job::next_member(reader, first);
    if (!more) return std::unexpected(std::move(more.error()));
    if (!*more) break;
    auto key = reader.cursor().read_string();
    if (!key) return std::unexpected(job::from_json_error(std::move(key.error())));
    // Points at the flag of a known member and is null for an unknown one; the later steps use it
    // to tell the three cases apart.
    bool* seen = *key == "renderer" ? &seen_renderer : *key == "error" ? &seen_error : nullptr;
    // Checked before the colon, so a repeated name is reported whatever follows it, and the first
    // value is never overwritten.
    if (seen != nullptr && *seen) return job::unplaced_failure(job::duplicate_field_message(*key));
    if (auto colon = job::read_colon(reader); !colon) return colon;
    // The skipped value may nest only as deep as the levels still left, so unknown members count
    // towards the same depth limit as known ones.
    if (seen == nullptr) {
      // Skipped whole, whatever it holds; keys written twice inside it are
      // nobody's concern.
      auto skipped =
          base::read_json_value(reader.cursor(), reader.depth_left(), base::JsonRepeats::last_wins);
      if (!skipped) return std::unexpected(job::from_json_error(std::move(skipped.error())));
      continue;
    }
    *seen = true;
    if (auto field = attempt_field(reader, out, seen == &seen_renderer); !field) return field;
  }
  // When both are missing, as in {}, only the renderer is named.
  if (!seen_renderer) return job::unplaced_failure(job::missing_field_message("renderer"));
  if (!seen_error) return job::unplaced_failure(job::missing_field_message("error"));
  return {};
}

TextRead<void> attempt_elements(JobTextReader& reader, Attempt& out) {
  for (std::size_t i = 0; i < 2; ++i) {
    auto more = job::next_element(reader, i == 0);
    if (!more) return std::unexpected(std::move(more.error()));
    // The list closed too early: [] is reported with length 0 and ["dx12"] with length 1, against
    // the two expected.
    if (!*more) {
      return job::unplaced_failure(
          job::invalid_length_message(i, job::struct_elements_expected(kAttempt, 2)));
    }
    if (auto field = attempt_field(reader, out, i == 0); !field) return field;
  }
  // A third element is left for the closing step, which refuses it.
  return {};
}

TextRead<Attempt> attempt_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '{' && *c != '[') {
    return std::unexpected(job::wrong_kind(reader, job::struct_expected(kAttempt)));
  }
  // Filled through a reference by the reader of either form, and returned only if the closing
  // bracket was accepted too.
  Attempt out;
  const bool object = *c == '{';
  auto done = job::in_brackets(reader, object ? job::Closing::object : job::Closing::array, [&] {
    return object ? attempt_members(reader, out) : attempt_elements(reader, out);
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return out;
}

TextRead<std::vector<Attempt>> attempts_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '[') return std::unexpected(job::wrong_kind(reader, job::expect_sequence));
  std::vector<Attempt> out;
  auto done = job::in_brackets(reader, job::Closing::array, [&]() -> TextRead<void> {
    for (bool first = true;; first = false) {
      auto more = job::next_element(reader, first);
      if (!more) return std::unexpected(std::move(more.error()));
      // The end of the list is the one successful way out of the loop; [] arrives here at once and
      // gives an empty vector.
      if (!*more) return {};
      auto attempt = attempt_from_text(reader);
      if (!attempt) return std::unexpected(std::move(attempt.error()));
      out.push_back(std::move(*attempt));
    }
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return out;
}

// The error as written: valid UTF-8, at most kAttemptErrorLimit characters.
std::string written_error(std::string_view error) {
  // Repaired before it is cut, because the loop below steps from character to character and relies
  // on valid UTF-8.
  std::string text = base::is_valid_utf8(error) ? std::string(error) : job::lossy_utf8(error);
  std::size_t at = 0;
  // `count` counts characters and `at` bytes, so the cut never falls inside a character. With the
  // limit of 2000, a text of 2500 two-byte characters is cut to 4000 bytes; a shorter text ends
  // the loop at its own size and stays whole.
  for (std::size_t count = 0; at < text.size() && count < kAttemptErrorLimit; ++count) {
    at += base::decode_utf8_at(text, at).size;
  }
  text.resize(at);
  return text;
}

}  // namespace

std::expected<std::vector<Attempt>, std::string> read_attempts(std::string_view text) {
  // Tested before any parsing, so an oversized text costs no reading. A text of exactly 65536
  // bytes is still read.
  if (text.size() > kAttemptTextLimit) {
    return std::unexpected("the attempt list is larger than 64 KiB");
  }
  auto attempts = job::read_whole_text(text, attempts_from_text);
  if (!attempts) return std::unexpected(job::text_read_error_text(attempts.error()));
  return std::move(*attempts);
}

std::string attempts_json(std::span<const Attempt> attempts) {
  std::string out = "[";
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"renderer\":";
    base::append_json_string(out, os::renderer_word(attempts[i].renderer));
    out += ",\"error\":";
    base::append_json_string(out, written_error(attempts[i].error));
    out += '}';
  }
  out += ']';
  return out;
}

// Nullopt covers an unset variable and a refused text alike, and the reason for a refusal is
// dropped. A valid [] is different: it gives an empty vector.
std::optional<std::vector<Attempt>> tried_from_env(const os::Env& env) {
  const std::optional<std::string> text = os::env_either(env, os::kTriedVar, os::kTriedVarOld);
  if (!text || !base::is_valid_utf8(*text)) return std::nullopt;
  auto attempts = read_attempts(*text);
  if (!attempts) return std::nullopt;
  return std::move(*attempts);
}

}  // namespace plyfold::app::shop
