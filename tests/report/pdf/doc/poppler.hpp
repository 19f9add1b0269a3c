#pragma once
// Runs poppler's command-line tools on a PDF written by a test, and keeps
// the files under the test output folder for a person to look at. Programs
// start with an argument list, never through a shell.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace plyfold::report::pdf::test {

// The program's standard output, or nothing when it could not start or
// did not exit with 0.
inline std::optional<std::string> run_tool(const std::vector<std::string>& argv) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  if (started != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return text;
}

// Whether the poppler tools are there. Without them a test skips, except
// under CI=true, where it fails.
inline bool poppler_present() { return run_tool({"pdfinfo", "-v"}).has_value(); }

#define PLYFOLD_NEED_POPPLER()                                            \
  do {                                                                    \
    if (!::plyfold::report::pdf::test::poppler_present()) {               \
      const char* ci = std::getenv("CI");                                 \
      if (ci != nullptr && std::string(ci) == "true") {                   \
        FAIL() << "poppler-utils is missing (scripts/setup.sh installs)"; \
      }                                                                   \
      GTEST_SKIP() << "poppler-utils is missing";                         \
    }                                                                     \
  } while (false)

inline std::filesystem::path output_folder() {
  const std::filesystem::path dir = PLYFOLD_TEST_OUTPUT;
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::filesystem::path write_file(const std::string& name,
                                        const std::vector<std::byte>& bytes) {
  const std::filesystem::path path = output_folder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A page rendered as RGB pixels (through a PPM file), with a PNG of it kept
// beside the PDF.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint8_t at(int x, int y, int channel) const {
    return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + channel];
  }
  bool blank() const {
    for (const std::uint8_t v : rgb) {
      if (v != 255) return false;
    }
    return true;
  }
};

inline std::optional<Raster> render_page(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string stem = (pdf.parent_path() / pdf.stem()).string() + "-page" + n;
  if (!run_tool(
          {"pdftoppm", "-r", "60", "-png", "-f", n, "-l", n, "-singlefile", pdf.string(), stem})) {
    return std::nullopt;
  }
  if (!run_tool({"pdftoppm", "-r", "60", "-f", n, "-l", n, "-singlefile", pdf.string(), stem})) {
    return std::nullopt;
  }
  std::ifstream in(stem + ".ppm", std::ios::binary);
  std::string magic;
  int max = 0;
  Raster r;
  in >> magic >> r.width >> r.height >> max;
  in.get();
  if (magic != "P6" || max != 255 || r.width <= 0 || r.height <= 0) return std::nullopt;
  r.rgb.resize(static_cast<std::size_t>(r.width) * r.height * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
  if (!in) return std::nullopt;
  return r;
}

}  // namespace plyfold::report::pdf::test
