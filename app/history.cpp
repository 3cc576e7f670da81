#include "app/history.h"

#include "platform/files.h"
#include "progress/recorder.h"

using namespace kidsums;

namespace app {

void open_history(GameContext& context, const std::filesystem::path& data_folder,
                  const std::function<void(const std::string&)>& log) {
  std::filesystem::path file =
      data_folder.empty() ? std::filesystem::path() : data_folder / progress::kRecordFileName;
  context.data_folder = data_folder;
  if (file.empty()) log("no data folder: answers are kept only until the game ends");
  context.recorder =
      std::make_shared<progress::Recorder>(std::make_shared<progress::AnswerRecord>(file, log));
}

int export_history(const std::filesystem::path& data_folder, const std::filesystem::path& csv,
                   std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::path file = data_folder / progress::kRecordFileName;
  if (data_folder.empty() || !std::filesystem::exists(file, ec)) {
    err << "kidsums: no answers recorded yet (" << file.string() << " does not exist)\n";
    return 1;
  }
  bool failed = false;
  progress::AnswerRecord record(file, [&](const std::string& line) {
    err << "kidsums: " << line << '\n';
    failed = true;
  });
  if (failed) return 1;
  try {
    eng::replace_file(csv, record.export_csv());
  } catch (const eng::FileError& e) {
    err << "kidsums: cannot write " << csv.string() << " (" << e.what() << ")\n";
    return 1;
  }
  out << "kidsums: the answers are in " << csv.string() << '\n';
  return 0;
}

}  // namespace app
