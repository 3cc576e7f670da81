/*
 * Opens the answer record for a running game, closes its writer at the end, and exports a stored
 * record without any game. The app listener holds a share of the record, so the record lives at
 * least as long as the listener does.
 */
#include "app/history.h"

#include "platform/files.h"
#include "progress/recorder.h"

using namespace kidsums;

namespace app {

void open_history(eng::Engine& engine, GameContext& context,
                  const std::filesystem::path& data_folder) {
  // An empty folder must stay an empty path: joined with the file name it would mean a file in the
  // working directory.
  std::filesystem::path file =
      data_folder.empty() ? std::filesystem::path() : data_folder / progress::kRecordFileName;
  context.data_folder = data_folder;
  auto log = [&engine](const std::string& line) { engine.log(line); };
  if (file.empty()) log("no data folder: answers are kept only until the game ends");
  auto record = std::make_shared<progress::AnswerRecord>(file, log);
  context.recorder = std::make_shared<progress::Recorder>(record);
  engine.add_app_listener([record](eng::AppEvent event) {
    if (event != eng::AppEvent::Foreground) record->flush();
  });
}

void close_history(eng::Engine& engine) {
  // A context without a recorder has nothing to close.
  if (auto& recorder = GameContext::of(engine).recorder) recorder->record().close_writer();
}

int export_history(const std::filesystem::path& data_folder, const std::filesystem::path& csv,
                   std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::path file = data_folder / progress::kRecordFileName;
  if (data_folder.empty() || !std::filesystem::exists(file, ec)) {
    err << "kidsums: no answers recorded yet (" << file.string() << " does not exist)\n";
    return 1;
  }
  // The record reports trouble through its log callback, so a line logged while it opens counts as
  // failure and the export stops before csv is touched.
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
