#pragma once
// Texts joined with a separator between each two: the lists of names,
// notes and words that sentences and pages are made of. Nothing is trimmed
// or skipped; no texts give the empty text.
//
// Threads: any; nothing is kept between calls.
#include <span>
#include <string>
#include <string_view>

namespace plyfold::base {

std::string joined(std::span<const std::string> items, std::string_view between);

// "a", "a and b", "a, b and c": a list inside a sentence.
std::string joined_with_and(std::span<const std::string> items);

}  // namespace plyfold::base
