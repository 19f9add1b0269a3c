#pragma once
// Letter case classes beside the case mappings of base/text.hpp.
namespace plyfold::base {

bool is_uppercase(char32_t c);  // the Uppercase property
bool is_lowercase(char32_t c);  // the Lowercase property

}  // namespace plyfold::base
