#pragma once
namespace plyfold::job {
struct Job;
int write_job(const Job& job);
}  // namespace plyfold::job
