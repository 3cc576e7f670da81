// The answer record of the window game: history.sqlite3 in the data folder beside the store,
// and its export as CSV (kidsums --export-history FILE.csv).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/engine.h"
#include "state/game_context.h"

namespace app {

// Opens the record in that folder for the game of the context, logging to the engine; a folder
// that cannot hold it leaves the record in memory, with a line to log. Going to the background
// or told memory is low, the game waits until the answers handed to the record's writer are
// on the disk (a phone may end it there without a word).
void open_history(eng::Engine& engine, kidsums::GameContext& context,
                  const std::filesystem::path& data_folder);
// At the game's end, while the engine can still log: every answer handed over is written and
// the writer thread ends.
void close_history(eng::Engine& engine);

// Writes every answer of the record in that folder to csv; the exit status, what went wrong
// written to err.
int export_history(const std::filesystem::path& data_folder, const std::filesystem::path& csv,
                   std::ostream& out, std::ostream& err);

}  // namespace app
