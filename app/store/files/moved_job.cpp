#include "app/store/files/moved_job.hpp"

namespace plyfold::app::store {
inline namespace files {

MovedJob moved_job_record(const std::filesystem::path& open_job,
                          const std::filesystem::path& new_folder,
                          const std::filesystem::path& relative) {
  // Normalised, so that "/a/jobs/" and "/a/jobs" give the same text.
  return {open_job, (new_folder / relative).lexically_normal()};
}

}  // namespace files
}  // namespace plyfold::app::store
