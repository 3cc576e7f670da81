// The bank reader takes only regular files of a bank's size: a FIFO, a device, a folder or a
// huge file in place of a bank is refused at once, naming the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "lesson/word_banks.h"
#include "platform/data_root.h"

using namespace kidsums;

namespace fs = std::filesystem;

namespace {

// The kind and size must be checked before reading: opening a FIFO that has no writer blocks, and
// /dev/zero has no end, so a reader that simply opened the file would hang this test instead of
// failing it.
TEST(BankFiles, WhatIsNotARegularFileOfABanksSizeIsRefusedNamingIt) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> put;
    const char* message;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
       "cannot be read (it is not a regular file)"},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "cannot be read (it is not a regular file)"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); },
       "cannot be read (it is a folder, not a file)"},
      {"a row of 2 MiB",
       [](const fs::path& f) {
         // The row is well-formed JSON, so size is the reason for refusal: 2 << 20 is 2097152
         // letters, twice the limit of 1048576 bytes.
         std::ofstream(f) << "[[\"" << std::string(2 << 20, 'x') << "\", \"1\"]]";
       },
       "cannot be read (it is larger than 1048576 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The process id keeps parallel runs apart, and the folder is cleared first in case an earlier
    // run left it behind.
    fs::path dir =
        fs::path(::testing::TempDir()) / ("kidsums-bank-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The real banks surround the replaced one, so no other file gives the loader a reason to
    // complain.
    for (const auto& f : fs::directory_iterator(eng::data_root() / "lesson" / "banks"))
      fs::copy_file(f.path(), dir / f.path().filename());
    fs::path bank = dir / "class2_de.json";
    // The regular copy has to go first, because mkfifo and create_symlink fail when the name is
    // taken.
    fs::remove(bank);
    c.put(bank);
    try {
      lesson::load_banks(dir);
      ADD_FAILURE() << "accepted";
    } catch (const lesson::BankError& e) {
      // The whole message is compared, path included, so any change of wording in the reader must
      // be repeated here.
      EXPECT_EQ(std::string(e.what()), "problem bank " + bank.generic_string() + ": " + c.message);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
