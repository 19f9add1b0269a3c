/*
 * Adds the key's id to a size fixed by its type, so two keys' results differ by their ids alone.
 */
#include "job/table.hpp"
namespace plyfold::job {
int lookup(const Key& key) { return table_size(key) + key.id; }
}  // namespace plyfold::job
