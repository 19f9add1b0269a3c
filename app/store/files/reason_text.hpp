#pragma once
// A reason put inside one of the store's sentences: its final stops taken
// off, so the sentence around it ends it. Pure; any thread.
#include <string>
#include <string_view>

#include "base/sentence.hpp"

namespace plyfold::app::store {
inline namespace files {

inline std::string in_sentence(std::string_view reason) {
  return std::string(base::without_final_stops(reason));
}

}  // namespace files
}  // namespace plyfold::app::store
