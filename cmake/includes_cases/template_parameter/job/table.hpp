#pragma once
namespace plyfold::job {
// Key is the template's own parameter here and hides a namespace type of that name.
template <typename Key>
int table_size(const Key& key) {
  // sizeof on a reference measures the type referred to, not a pointer.
  return static_cast<int>(sizeof(key));
}
}  // namespace plyfold::job
