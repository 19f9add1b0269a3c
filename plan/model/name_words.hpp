#pragma once
// The words of a name: runs of letters and digits, compared in lower case,
// so that a customer's last name is not shown twice in a job's title.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::plan {
inline namespace model {

// The words of the text (runs of Unicode letters and digits; every other
// character, and every byte that is not UTF-8, separates), each lower-cased
// with the full mapping, in text order. "Lee-Kitchen" gives lee, kitchen.
std::vector<std::string> name_words(std::string_view text);

// The words of the text, spelled as in the text, whose lower-cased form is
// not one of `words`; the entries are compared byte for byte as given, so
// pass lower-case words such as those of name_words.
std::vector<std::string_view> words_not_among(std::string_view text,
                                              std::span<const std::string> words);

}  // namespace model
}  // namespace plyfold::plan
