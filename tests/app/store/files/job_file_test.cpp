/*
 * Checks reading a job file, writing one in each WriteJobMode, and the sentences shown for
 * failures. The writing tests share a fixture with a temporary folder, one job path and a
 * FaultyFileOps that can fail a chosen call or run code at a chosen point. Most of them put a file
 * in place, save over it, and then look at the result, the bytes and often the full list of names,
 * so that a stray spare or temporary file shows up too. The last tests cover the naming of
 * older-format copies and the choice of the jobs folder.
 */
#include "app/store/files/job_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/in_child.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/format_copy.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::Point;
using os::testing::put_file;
using os::testing::TempFolder;
using E = WriteJobError;

// Jobs made here differ in their note alone, so two of them give different texts under the same
// case.
job::Job job_with_notes(std::string note) {
  job::Job job;
  job.case_text = "2026-10-02_main-floor";
  job.notes = std::vector<std::string>{std::move(note)};
  return job;
}

// For jobs that can be written: value() throws when there is an error instead of a text.
std::string text_of(const job::Job& job) { return job::write_job_text(job).value(); }

// The same job as an older Plyfold Pro wrote it.
std::string format_text(const job::Job& job, int format) {
  // The number in `now` has to match what write_job_text writes. If it doesn't, find gives npos
  // and replace throws, so a change of format stops these tests instead of leaving them with an
  // unaltered text. A number above 6 gives a file from a newer program.
  std::string text = text_of(job);
  const std::string now = "\"format\": 6";
  text.replace(text.find(now), now.size(), "\"format\": " + std::to_string(format));
  return text;
}

std::string open_words(const std::filesystem::path& path) {
  const auto read = read_job_file(path);
  return read ? "read" : fmt_job_open_error(read.error());
}

TEST(ReadJobFile, GoodFileGivesTheJobAndItsExactBytes) {
  TempFolder dir;
  const job::Job job = job_with_notes("ring the bell");
  put_file(dir / "a.json", text_of(job));
  const auto read = read_job_file(dir / "a.json");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->job, job);
  EXPECT_EQ(read->text, text_of(job));
  EXPECT_EQ(read_job(dir / "a.json"), job);
}

TEST(ReadJobFile, OneSentenceForEveryFailure) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "x.json");
  // A plain blocking open of a FIFO with no writer waits for one, so the reader has to turn it
  // down without waiting.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  // The length is given because the bytes include zeros, and the string would otherwise end at the
  // first of them, after 8 bytes.
  put_file(dir / "picture.json", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
  put_file(dir / "damaged.json", "{\n  \"format\": 6,\n  \"case\": \n");
  const struct {
    std::string_view name;
    std::string_view words;
  } cases[] = {
      {"missing.json", "The file isn't there any more."},
      {"x.json", "The file can't be read."},
      {"fifo.json", "The file can't be read."},
      {"picture.json", "The file isn't a text file."},
      {"damaged.json", "The file is damaged near line 4."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(open_words(dir / c.name), c.words);
  }
  EXPECT_EQ(open_words(dir / "damaged.json"),
            job::load_error_text(
                std::get<job::JobLoadError>(read_job_file(dir / "damaged.json").error().error)));
}

TEST(ReadJobFile, OverTheCapIsNotRead) {
  TempFolder dir;
  const auto path = dir / "big.json";
  put_file(path, "{}");
  // Lengthens the file to one byte over the cap without writing that many bytes.
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(job_file_limit) + 1), 0);
  EXPECT_EQ(open_words(path), "The file can't be read.");
}

TEST(ReadJobFile, NotAllowed) {
  FaultyFileOps ops;
  ops.fail(Op::read_all, 1, EACCES);
  TempFolder dir;
  // The file doesn't exist, so these words can only come from the injected EACCES; a real read
  // would say that the file isn't there.
  EXPECT_EQ(fmt_job_open_error(read_job_file(ops, dir / "a.json").error()),
            "Plyfold Pro isn't allowed to read the file.");
}

TEST(ReadJobFile, ModeZeroForAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempFolder dir;
  ::chmod(dir.path().c_str(), 0755);
  const auto path = dir / "a.json";
  put_file(path, text_of(job_with_notes("x")));
  ::chmod(path.c_str(), 0);
  // Only the returned string is judged by the parent, so both the skip and the sentence travel as
  // text.
  const std::string answer = os::testing::in_child([&]() -> std::string {
    if (!os::testing::become_nobody()) return "skip: can't become uid 65534";
    return open_words(path);
  });
  if (answer.starts_with("skip: ")) GTEST_SKIP() << answer.substr(6);
  EXPECT_EQ(answer, "Plyfold Pro isn't allowed to read the file.");
}

// `dir` must stay declared before `path`, which is built from it, since members are initialised in
// the order of declaration.
class WriteJobFile : public ::testing::Test {
 protected:
  TempFolder dir;
  std::filesystem::path path = dir / "2026-10-02_main-floor.json";
  FaultyFileOps ops;
  const job::Job v1 = job_with_notes("one");
  const job::Job v2 = job_with_notes("two");
};

TEST_F(WriteJobFile, SavesOverWhatWasRead) {
  put_file(path, text_of(v1));
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{text_of(v1)}});
  ASSERT_TRUE(w);
  // The new text, no older-format copy, a file that wasn't missing, and a spare that was kept.
  EXPECT_EQ(*w, (JobWritten{text_of(v2), std::nullopt, false, true}));
  EXPECT_EQ(file_bytes(path), text_of(v2));
  EXPECT_EQ(file_bytes(spare_name(path)), text_of(v1));
}

TEST_F(WriteJobFile, NewerFormatIsNeverTouched) {
  const std::string newer = format_text(v1, 7);
  put_file(path, newer);
  // No mode gets past a newer format. SameAsRead is given the very bytes on disk, so its own
  // comparison would pass and the refusal comes from the format alone.
  for (const WriteJobMode& mode :
       {WriteJobMode{WriteJobMode::Unchecked{}}, WriteJobMode{WriteJobMode::SameAsRead{newer}},
        WriteJobMode{WriteJobMode::KeepSpare{}}}) {
    const auto w = write_job_file(ops, path, v2, mode);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error(), (E{E::NewerFormat{7}}));
    EXPECT_EQ(write_job_error_text(w.error()),
              "a newer Plyfold Pro saved this job since you opened it (format 7)");
  }
  EXPECT_EQ(file_bytes(path), newer);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"2026-10-02_main-floor.json"});
}

TEST_F(WriteJobFile, OlderFormatIsKeptOnceBesideTheJob) {
  const std::string older = format_text(v1, 5);
  put_file(path, older);
  const auto first = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{older}});
  ASSERT_TRUE(first);
  const auto copy = dir / "2026-10-02_main-floor.format5.json";
  EXPECT_EQ(first->older_copy, copy);
  EXPECT_EQ(file_bytes(copy), older);
  EXPECT_EQ(older_copy_saved_text(*first->older_copy),
            "Saved. The file as the older Plyfold Pro saved it is kept beside it: "
            "2026-10-02_main-floor.format5.json.");
  // The text returned by the first save serves as what was read for the second. The file on disk
  // now has the current format, so no further copy is made and the format 5 copy keeps its bytes.
  const auto second = write_job_file(ops, path, v1, {WriteJobMode::SameAsRead{first->text}});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->older_copy, std::nullopt);
  EXPECT_EQ(file_bytes(copy), older);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"2026-10-02_main-floor.format5.json",
                                                   "2026-10-02_main-floor.json",
                                                   "2026-10-02_main-floor.json.bak"}));
}

TEST_F(WriteJobFile, AMoveThatFailsAfterTheCopyLeavesItForTheNextSave) {
  const std::string older = format_text(v1, 5);
  put_file(path, older);
  // Every rename_over fails from the first on, yet the copy exists afterwards, so the copy is put
  // in place without that call and before the job is moved.
  ops.fail_from(Op::rename_over, 1, EIO);
  const auto first = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{older}});
  ASSERT_FALSE(first);
  EXPECT_EQ(first.error(),
            (E{E::SafeWrite{WriteOutcome::failed(WriteStep::Rename, WriteReason::NotWritten)}}));
  EXPECT_EQ(file_bytes(path), older);
  const auto copy = dir / "2026-10-02_main-floor.format5.json";
  EXPECT_EQ(file_bytes(copy), older);
  // The second save meets a copy that already holds the same bytes. It goes ahead and reports no
  // new copy.
  ops.clear();
  const auto later = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{older}});
  ASSERT_TRUE(later);
  EXPECT_EQ(later->older_copy, std::nullopt);  // found there: kept already
  EXPECT_EQ(file_bytes(path), text_of(v2));
  EXPECT_EQ(file_bytes(copy), older);
}

TEST_F(WriteJobFile, ACopyWrittenHalfWayLeavesNoCopy) {
  const std::string older = format_text(v1, 5);
  put_file(path, older);
  // The first bytes written are the copy's, so this failure comes before the job is written at
  // all. Without the copy the save is given up, since going on would replace the older file.
  ops.fail(Op::write_all_bytes, 1, ENOSPC);  // the copy's bytes
  const auto first = write_job_file(ops, path, v2, {WriteJobMode::Unchecked{}});
  ASSERT_FALSE(first);
  EXPECT_EQ(write_job_error_text(first.error()),
            "the file as the older Plyfold Pro saved it couldn't be kept (the disk is full)");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"2026-10-02_main-floor.json"});
  EXPECT_EQ(file_bytes(path), older);
  ops.clear();
  const auto next = write_job_file(ops, path, v2, {WriteJobMode::Unchecked{}});
  ASSERT_TRUE(next);
  EXPECT_EQ(file_bytes(dir / "2026-10-02_main-floor.format5.json"), older);
}

// A missing file doesn't count as a change by another desk: the save goes through, and with
// nothing to set aside there is no spare.
TEST_F(WriteJobFile, SameAsReadAfterTheFileWasDeleted) {
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{text_of(v1)}});
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->was_missing);
  EXPECT_FALSE(w->spare_kept);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"2026-10-02_main-floor.json"});
}

TEST_F(WriteJobFile, SameAsReadAfterAnotherDeskSaved) {
  put_file(path, text_of(v2));
  const auto w = write_job_file(ops, path, v1, {WriteJobMode::SameAsRead{text_of(v1)}});
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error(), (E{E::ChangedSinceRead{}}));
  EXPECT_EQ(file_bytes(path), text_of(v2));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"2026-10-02_main-floor.json"});
}

TEST_F(WriteJobFile, AnotherDeskSavesDuringTheWrite) {
  put_file(path, text_of(v1));
  // The other save lands after exactly one read. That first read still finds the expected text, so
  // the change has to be caught by the later check, just before the file is replaced. Without the
  // condition the hook would write at other passes through this point as well.
  ops.at(Point::before_check, [&](const std::filesystem::path&) {
    if (ops.calls(Op::read_all) == 1) put_file(path, "their save");
  });
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{text_of(v1)}});
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error(), (E{E::ChangedSinceRead{}}));
  EXPECT_EQ(file_bytes(path), "their save");
}

// KeepSpare promises to set the present file aside, so a file that can't be read stops the save.
// The outcome names the KeepSpare step with NotWritten, whatever the read's own error was.
TEST_F(WriteJobFile, KeepSpareOverAFileThatDoesntRead) {
  put_file(path, text_of(v1));
  ops.fail(Op::read_all, 1, EACCES);
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::KeepSpare{}});
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error(),
            (E{E::SafeWrite{WriteOutcome::failed(WriteStep::KeepSpare, WriteReason::NotWritten)}}));
  EXPECT_EQ(write_job_error_text(w.error()),
            "the file that's there now couldn't be kept as a spare");
  EXPECT_EQ(file_bytes(path), text_of(v1));
}

// With nothing to compare, the result is CantReadNow and not ChangedSinceRead, because nobody is
// known to have saved.
TEST_F(WriteJobFile, SameAsReadOverAFileThatDoesntRead) {
  put_file(path, text_of(v1));
  ops.fail(Op::read_all, 1, EIO);
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::SameAsRead{text_of(v1)}});
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error(), (E{E::CantReadNow{}}));
  EXPECT_EQ(write_job_error_text(w.error()), "the file can't be read just now");
}

// Unchecked drops the comparison, not the spare. What is there needn't be a job or even text for
// its bytes to be kept.
TEST_F(WriteJobFile, UncheckedOverAPictureKeepsItsBytes) {
  const std::string picture("\x89PNG\r\n\x1a\n\xff\xd8", 10);
  put_file(path, picture);
  EXPECT_EQ(open_words(path), "The file isn't a text file.");
  const auto w = write_job_file(ops, path, v2, {WriteJobMode::Unchecked{}});
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->spare_kept);
  EXPECT_EQ(file_bytes(spare_name(path)), picture);
  EXPECT_EQ(file_bytes(path), text_of(v2));
}

// The note isn't valid UTF-8. The job is turned into text before the disk is touched, so the
// folder stays empty, and the writer's message is passed on unchanged.
TEST_F(WriteJobFile, AJobThatDoesntTurnIntoTextTouchesNothing) {
  job::Job bad = v1;
  bad.notes = std::vector<std::string>{std::string("\xff")};
  const auto w = write_job_file(ops, path, bad, {WriteJobMode::Unchecked{}});
  ASSERT_FALSE(w);
  ASSERT_TRUE(std::holds_alternative<E::Message>(w.error().error));
  EXPECT_EQ(write_job_error_text(w.error()), job::write_job_text(bad).error().message);
  EXPECT_TRUE(dir.names().empty());
}

TEST(WriteJobErrorText, EveryVariant) {
  EXPECT_EQ(write_job_error_text({E::Message{"as it is"}}), "as it is");
  EXPECT_EQ(write_job_error_text({E::ChangedSinceRead{}}),
            "the job was saved somewhere else since it was read here");
  // For a failed Write step the sentence is the reason alone; a failed KeepSpare step has a
  // sentence of its own.
  EXPECT_EQ(write_job_error_text(
                {E::SafeWrite{WriteOutcome::failed(WriteStep::Write, WriteReason::DiskFull)}}),
            "the disk is full");
}

TEST(OlderFormatCopy, Names) {
  EXPECT_EQ(older_format_copy_name("/j/2026-10-02_main-floor.json", 5),
            "/j/2026-10-02_main-floor.format5.json");
  // A copy's name needs something before ".format", then digits only up to the extension. The
  // extension may be in capitals: "a.format12.JSON" counts, while "a.format5x.json" doesn't.
  const struct {
    std::string_view name;
    bool copy;
  } cases[] = {
      {"a.format5.json", true}, {"a.format12.JSON", true},  {"a.b.format3.json", true},
      {"a.format.json", false}, {"a.format5x.json", false}, {".format5.json", false},
      {"a.format5.txt", false}, {"a.json", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_older_format_copy(std::filesystem::path("/j") / c.name), c.copy);
  }
}

TEST(JobsFolder, FromTheEnvironment) {
  const auto folder = [](std::map<std::string, std::string, std::less<>> values) {
    return jobs_folder_path(os::Env{std::move(values)});
  };
  // PLYFOLD_JOBS goes before LATHWORK_JOBS, and an empty value counts as unset. After those come
  // USERPROFILE and then HOME, and with none of them the path is relative. Bytes that aren't UTF-8
  // pass through unchanged.
  EXPECT_EQ(folder({{"PLYFOLD_JOBS", "/a"}, {"LATHWORK_JOBS", "/b"}}), "/a");
  EXPECT_EQ(folder({{"PLYFOLD_JOBS", ""}, {"LATHWORK_JOBS", "/b"}}), "/b");
  EXPECT_EQ(folder({{"LATHWORK_JOBS", "/b\xff"}}), "/b\xff");
  EXPECT_EQ(folder({{"USERPROFILE", "/p"}, {"HOME", "/h"}}), "/p/Plyfold Pro/jobs");
  EXPECT_EQ(folder({{"HOME", "/h"}}), "/h/Plyfold Pro/jobs");
  EXPECT_EQ(folder({{"LATHWORK_JOBS", ""}}), "Plyfold Pro/jobs");
}

}  // namespace
}  // namespace plyfold::app::store
