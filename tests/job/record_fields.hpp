#pragma once
// What the record tests share to read a record's field list: its keys in
// order, and when a field is written.
#include <string>
#include <string_view>
#include <vector>

#include "job/field_table.hpp"

namespace plyfold::job {

template <typename Record>
std::vector<std::string> keys() {
  std::vector<std::string> out;
  for (const auto& f : RecordSpec<Record>::fields) out.emplace_back(f.key);
  return out;
}

template <typename Record>
Written when(std::string_view key) {
  return RecordSpec<Record>::fields[*field_index<Record>(key)].when;
}

}  // namespace plyfold::job
