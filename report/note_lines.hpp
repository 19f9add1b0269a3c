#pragma once
// Notes gathered for the installer: the laid rooms' own notes with their
// room, and the job's notes that are printed. Pure; any thread.
#include <string>
#include <vector>

#include "layout/records.hpp"

namespace plyfold::report {

// "<room>: <note>" for each note of each laid room, in order.
std::vector<std::string> labelled_lines(const layout::CarpetLayout& layout);

// Copies of the notes that note_is_printable keeps, in order.
std::vector<std::string> printable_note_lines(const std::vector<std::string>& notes);

}  // namespace plyfold::report
