#pragma once
namespace plyfold::plan {
bool flipped(int wall, bool drawn);
}  // namespace plyfold::plan
