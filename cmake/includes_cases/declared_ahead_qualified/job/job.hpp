#pragma once
namespace plyfold::job {
struct Job {
  int rooms = 0;
};
}  // namespace plyfold::job
