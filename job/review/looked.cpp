/*
 * Reads the count out of a count note and takes entries out of the looked-at list. Both removals
 * go through drop_if, so both leave an absent list, not an empty one, when nothing remains.
 */
#include "job/review/looked.hpp"

#include <charconv>

#include "base/text.hpp"

namespace plyfold::job::review {
namespace {

void drop_if(std::optional<std::vector<std::string>>& looked, auto&& drop) {
  if (!looked) return;
  std::erase_if(*looked, drop);
  if (looked->empty()) looked.reset();
}

}  // namespace

std::optional<std::uint64_t> reader_found_count(std::string_view text) {
  constexpr std::string_view prefix = "The reader found ";
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  std::size_t digits = 0;
  while (digits < text.size() && base::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  const std::string_view rest = text.substr(digits);
  if (!rest.starts_with(" numbers on the photo") && !rest.starts_with(" number on the photo")) {
    return std::nullopt;
  }
  std::uint64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + digits, count);
  // from_chars reports an error for digits past 64 bits, so drop_other_reader_counts keeps such an
  // entry.
  if (error != std::errc{} || end != text.data() + digits) return std::nullopt;
  return count;
}

void drop_other_reader_counts(std::optional<std::vector<std::string>>& looked, std::string_view key,
                              bool drop) {
  if (!drop) return;
  // The key must not view text held in the list, as erasing moves the strings while it is still
  // compared.
  drop_if(looked, [key](const std::string& entry) {
    return entry != key && reader_found_count(entry).has_value();
  });
}

void drop_looked_key(std::optional<std::vector<std::string>>& looked, std::string_view key) {
  drop_if(looked, [key](const std::string& entry) { return entry == key; });
}

}  // namespace plyfold::job::review
