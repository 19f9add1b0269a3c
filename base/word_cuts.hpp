#pragma once
// Where a word wider than a whole line is cut, for every wrap of text on
// screen and on paper: each piece takes as much of the word as fits the
// line, and where a "/" falls inside that much, the piece ends just after
// the last such "/" (a path parts at its folders); else it ends between
// two characters, though never between two digits when the piece can end
// before their run instead (a year in a folder's name stays whole). A piece always holds one
// character at least, so a character wider than the line stands alone on its own. Only a word is
// cut: a number with its unit is a run of two words, kept whole.
//
// Pure; any thread.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace plyfold::base {

// The width a piece of the word takes when set on a line of its own.
using PieceWidth = std::function<float(std::string_view)>;

// The byte offsets into `word` (UTF-8) at which a new piece begins, in
// order; empty when the whole word fits `width`.
std::vector<std::size_t> wide_word_cuts(std::string_view word, float width,
                                        const PieceWidth& width_of);

}  // namespace plyfold::base
