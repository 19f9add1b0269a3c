#include "job/file/values/read_pair.hpp"

#include "job/file/values/names_value.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace values {

ValueRead<TextPoint> spot_from_array(const base::JsonArray& items) {
  // Items are taken in order, as the reader over the text takes them, so a
  // short array of a wrong item fails on the item in both.
  std::array<std::string, 2> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i >= items.size())
      return read_failure(invalid_length_message(items.size(), expect_array_of_2));
    auto text = text_from_value(items[i]);
    if (!text) return std::unexpected(std::move(text.error()));
    texts[i] = std::move(*text);
  }
  if (items.size() > texts.size())
    return read_failure(invalid_length_message(items.size(), expect_fewer_elements));
  return TextPoint{std::move(texts[0]), std::move(texts[1])};
}

ValueRead<TextPoint> text_pair_from_value(const base::JsonValue& value) {
  if (const base::JsonArray* items = value.if_array()) return spot_from_array(*items);
  return read_failure(invalid_type_message(found_of_value(value), expect_array_of_2));
}

TextRead<TextPoint> text_pair_from_text(JobTextReader& reader) {
  auto texts = fixed_array_from_text<2>(reader, expect_array_of_2, string_from_text);
  if (!texts) return std::unexpected(std::move(texts.error()));
  return TextPoint{std::move((*texts)[0]), std::move((*texts)[1])};
}

}  // namespace values
}  // namespace plyfold::job
