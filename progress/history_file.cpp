#include "progress/history_file.h"

#include <system_error>

#include "platform/files.h"

namespace kidsums::progress {

namespace {
// Enough for an export a minute for a school year of days; then the folder is left alone.
constexpr int kMaxTries = 1000;
}  // namespace

std::filesystem::path export_dated(AnswerRecord& record, const std::filesystem::path& folder,
                                   const std::string& day) {
  // Written whole under a name of its own, then linked to the first free dated name: a link
  // is never made over an existing file, so a file that appears meanwhile is not replaced.
  std::filesystem::path whole = folder / ("kidsums-history-" + day + ".csv.part");
  eng::replace_file(whole, record.export_csv());
  for (int n = 1; n <= kMaxTries; ++n) {
    std::string name = "kidsums-history-" + day + (n > 1 ? "-" + std::to_string(n) : "") + ".csv";
    std::filesystem::path file = folder / name;
    std::error_code ec;
    std::filesystem::create_hard_link(whole, file, ec);
    if (!ec) {
      std::filesystem::remove(whole, ec);
      return file;
    }
    if (ec != std::errc::file_exists) {
      std::filesystem::remove(whole, ec);
      throw eng::FileError(file.string() + ": " + ec.message());
    }
  }
  std::error_code ec;
  std::filesystem::remove(whole, ec);
  throw eng::FileError(folder.string() + ": every dated name for " + day + " is taken");
}

}  // namespace kidsums::progress
