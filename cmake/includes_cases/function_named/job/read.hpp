#pragma once
namespace plyfold::job {
int read_one(int at);
}  // namespace plyfold::job
