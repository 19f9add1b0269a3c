#pragma once
// The job's "looked at" list: the words of the review items the estimator
// marked looked at, and the measure-sheet reader's count notes among them
// ("The reader found 5 numbers on the photo"). A list left with no entry is
// absent, as the job file leaves it out.
//
// Pure; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::job::review {

// The count a reader's count note gives: an optional "The reader found ",
// ASCII digits, then " numbers on the photo" or " number on the photo" and
// anything after. Nothing for any other text, or a count past 64 bits.
std::optional<std::uint64_t> reader_found_count(std::string_view text);

// With `drop` set, every reader's count note but the key itself taken out;
// the other entries keep their order.
void drop_other_reader_counts(std::optional<std::vector<std::string>>& looked, std::string_view key,
                              bool drop);

// Every entry equal to the key taken out.
void drop_looked_key(std::optional<std::vector<std::string>>& looked, std::string_view key);

}  // namespace plyfold::job::review
