// Writes the many-rooms job of the tests to a job file, for the frame-cost
// run to open in the real window:
//   many_rooms_file <rooms> <out.json>
// The file goes through the safe writer, like every save of the program.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/write_words.hpp"
#include "data/solve_fixtures.hpp"
#include "job/file/write.hpp"

int main(int argc, char** argv) {
  int rooms = 0;
  const std::string_view count = argc == 3 ? std::string_view(argv[1]) : std::string_view();
  const auto parsed = std::from_chars(count.data(), count.data() + count.size(), rooms);
  if (argc != 3 || parsed.ec != std::errc() || parsed.ptr != count.data() + count.size() ||
      rooms < 1 || rooms > 10000) {
    std::fputs("usage: many_rooms_file <rooms, 1 to 10000> <out.json>\n", stderr);
    return 2;
  }
  const auto text = plyfold::job::write_job_text(plyfold::test_data::many_rooms_job(rooms));
  if (!text) {
    std::fputs("the job did not write\n", stderr);
    return 1;
  }
  namespace store = plyfold::app::store;
  const store::WriteOutcome wrote =
      store::safe_write_file(plyfold::app::os::real_file_ops(), std::filesystem::path(argv[2]),
                             *text, std::nullopt, false, false);
  if (!wrote.is_done()) {
    std::fprintf(stderr, "%s: can't be written: %s\n", argv[2],
                 std::string(store::write_outcome_text(wrote)).c_str());
    return 1;
  }
  return 0;
}
