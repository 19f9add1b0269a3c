#pragma once
// A theme space between a room's note rows, less the step ImGui adds after
// each item on its own.
//
// Pure; interface thread (where the rows are drawn).
#include "app/props/rows/note_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::props {
inline namespace sections {

inline float space(const NoteLook& nl, ui::LengthName n) {
  return ui::take_back_step(nl.theme.length(n));
}

}  // namespace sections
}  // namespace plyfold::app::props
