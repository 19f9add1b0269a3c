#pragma once
// Field names and record names of the job file: key matchers, word
// matchers and the reader's message frames.
#include "job/names_fields.hpp"   // IWYU pragma: export
#include "job/names_message.hpp"  // IWYU pragma: export
#include "job/names_words.hpp"    // IWYU pragma: export
