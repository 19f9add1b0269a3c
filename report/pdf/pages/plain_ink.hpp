#pragma once
// The black the cut pages draw their outlines and piece labels in, whatever
// the theme's inks. Pure; any thread.
#include "job/derived/palette.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline constexpr job::Rgb black{0, 0, 0};

}  // namespace pages
}  // namespace plyfold::report::pdf
