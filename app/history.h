// The answer record of the window game: history.sqlite3 in the data folder beside the store,
// and its export as CSV (kidsums --export-history FILE.csv).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "state/game_context.h"

namespace app {

// Opens the record in that folder for the game of the context; a folder that cannot hold it
// leaves the record in memory, with a line to log.
void open_history(kidsums::GameContext& context, const std::filesystem::path& data_folder,
                  const std::function<void(const std::string&)>& log);

// Writes every answer of the record in that folder to csv; the exit status, what went wrong
// written to err.
int export_history(const std::filesystem::path& data_folder, const std::filesystem::path& csv,
                   std::ostream& out, std::ostream& err);

}  // namespace app
