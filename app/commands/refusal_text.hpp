#pragma once
// The sentence of each refused plan edit. The edits only answer a code;
// every place that shows a refusal words it here, so one reason reads the
// same everywhere. The usual caller makes the result the message strip's
// text, replacing what was there, so a done edit clears a stale refusal.
//
// Pure; any thread.
#include <optional>
#include <string>

#include "plan/model/refusal.hpp"

namespace plyfold::app::commands {

// The most steps a flight may have, as the stairs refusal says it.
inline constexpr int most_flight_steps = 99;

// Nothing for done, for a refusal with nothing to say, and for a byte no
// edit gives (27 to 254).
std::optional<std::string> edit_refusal_text(plan::RefusalCode code);

// A refused furniture edit: placing in a part of a merge, on stairs, and a
// blank name say what to do about it; any other code reads as above.
std::optional<std::string> furniture_refusal_text(plan::RefusalCode code);

}  // namespace plyfold::app::commands
