/*
 * Words the step count a stair piece carries, for display; a piece without step data gives
 * nothing, so callers must test the result.
 */
#include "layout/cut_steps_text.hpp"

namespace plyfold::layout {

std::optional<std::string> cut_steps_text(const LaidPiece& piece) {
  if (!piece.steps) return std::nullopt;
  std::string text = piece.steps->steps == 1 ? std::string("1 step")
                                             : std::to_string(piece.steps->steps) + " steps";
  if (piece.steps->top_riser) text += " + top riser";
  return text;
}

}  // namespace plyfold::layout
