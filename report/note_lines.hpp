#pragma once
// Notes gathered for the installer: the laid rooms' own notes with their
// room, and the job's notes that are printed, and the job's notes as a notes field
// types them. Pure; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/nesting/records.hpp"

namespace plyfold::report {

// "<room>: <note>" for each note of each laid room, in order.
std::vector<std::string> labelled_lines(const layout::CarpetLayout& layout);

// Copies of the notes that note_is_printable keeps, in order.
std::vector<std::string> printable_note_lines(const std::vector<std::string>& notes);
// An absent list has no printable lines.
std::vector<std::string> printable_note_lines(const std::optional<std::vector<std::string>>& notes);

// A notes field's text as note lines: split at each line feed, each piece
// trimmed of Unicode white space (a carriage return before the line feed
// goes too), blank pieces dropped.
std::vector<std::string> typed_note_lines(std::string_view text);

// What a notes commit stores: the notes that never print (the typing
// notes), in their order, then the typed lines. The field shows only the
// printable notes, so the others stay, in front.
std::vector<std::string> notes_after_typing(const std::optional<std::vector<std::string>>& notes,
                                            std::string_view text);

}  // namespace plyfold::report
