/*
 * Instantiates the list templates for pairs of texts, lists of such pairs, texts and 32-bit
 * numbers. The first element that fails ends the read, and its error is returned in place of a
 * partial list. The text versions consume neither bracket of the outer list, so the caller handles
 * both.
 */
#include "job/file/records/read_lists.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<TextPairList> text_pair_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::TextPair>(items);
}
ValueRead<TextPairList> text_pair_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::TextPair>(value);
}
TextRead<TextPairList> text_pair_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::TextPair>(reader);
}

// Every inner item must itself be an array: [[], null] accepts the empty list and then fails on
// the null.
ValueRead<std::vector<TextPairList>> text_pair_list_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::List<kind::TextPair>>(items);
}
ValueRead<std::vector<TextPairList>> text_pair_list_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::List<kind::TextPair>>(value);
}
// Inner lists go through list_from_text, which takes both of their brackets; only the outer `]` is
// left.
TextRead<std::vector<TextPairList>> text_pair_list_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::List<kind::TextPair>>(reader);
}

ValueRead<std::vector<std::string>> text_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Text>(items);
}
ValueRead<std::vector<std::string>> text_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Text>(value);
}
TextRead<std::vector<std::string>> text_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Text>(reader);
}

// Space reserved up front is capped at 1048576 bytes, or 262144 numbers of 4 bytes. An array of
// 300000 reserves that many and grows for the rest.
ValueRead<std::vector<std::uint32_t>> number_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::U32>(items);
}
ValueRead<std::vector<std::uint32_t>> number_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::U32>(value);
}
TextRead<std::vector<std::uint32_t>> number_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::U32>(reader);
}

}  // namespace records
}  // namespace plyfold::job
