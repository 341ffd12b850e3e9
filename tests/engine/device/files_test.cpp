/*
 * Checks that Files::Write replaces plain files whole, creates missing folders, and refuses to
 * write where a pipe or a folder stands.
 */
#include "engine/device/files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, AWriteReplacesAPlainFileWholeAndMakesTheFoldersOnTheWay) {
  const TempFolder folder;
  const std::string path = folder / "a/b/notes.txt";
  Files::Write(path, "a long first version");
  // The second text is shorter on purpose: written over the old bytes without cutting them off, it
  // would read "shortg first version".
  Files::Write(path, "short");
  EXPECT_EQ(Files::Read(path), "short");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a/b"), {}), 1) << "no draft is left";
}

// As root, putting a plain file in the place of /dev/null would break every program on the machine.
TEST(FilesTest, AWriteLeavesWhatIsNoPlainFileInItsPlace) {
  const TempFolder folder;
  const std::string pipe = folder / "pipe";
  // Nobody reads from this pipe, so a plain blocking open for writing would hang here instead of
  // failing.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_THAT([&] { Files::Write(pipe, "bytes"); }, ThrowsMessage<std::exception>(HasSubstr(pipe)));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_THAT([&] { Files::Write(folder.path(), "bytes"); },
              ThrowsMessage<std::exception>(HasSubstr("plain")));
}

}  // namespace
