#pragma once
// The two texts that name the product and its maker: the notices text the
// about window shows (the licence notices of what the program is built
// from, every older name of the product read as "Plyfold Pro") and the
// copyright line the printed pages carry.
//
// Pure functions; any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace plyfold::report {

inline constexpr std::string_view edition_name = "Plyfold Pro";
inline constexpr std::string_view edition_version = "1.0.0";
inline constexpr std::string_view maker_name = "Plyfold, LLC";

// "© <year> Plyfold, LLC": the year is the date's first four bytes when
// they are ASCII digits, else 2026.
std::string copyright_line(std::string_view date);

// The heading "Plyfold Pro 1.0.0", the maker's line, then the notices of
// the components and the fonts' licences; a new text on every call.
std::string notices_text();

// The text with every form of the product's name ("LATHWORK Pro",
// "Plyfold Shop", "Plyfold Pro", "LATHWORK", "Plyfold", and the pairs of
// editions joined by "and") written "Plyfold Pro", where the form stands
// as a word of its own and is not the maker's name (followed by ", LLC").
std::string rewrite_product_names(std::string_view text);

// Whether the bytes from `start` on, `length` of them, stand as a word of
// their own: no letter, digit or "_" just before or just after, and not
// followed by ", LLC".
bool at_word_edges(std::string_view text, std::size_t start, std::size_t length);

}  // namespace plyfold::report
