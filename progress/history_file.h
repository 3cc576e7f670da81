// The answer record written as a CSV file into a folder, under a dated name that never
// replaces a file already there: kidsums-history-2026-12-20.csv, then ...-2.csv, ...-3.csv.
#pragma once

#include <filesystem>
#include <string>

#include "progress/answer_record.h"

namespace kidsums::progress {

// Writes every answer of the record into folder, named for day (YYYY-MM-DD); returns the file.
// Throws eng::FileError when it cannot be written.
std::filesystem::path export_dated(AnswerRecord& record, const std::filesystem::path& folder,
                                   const std::string& day);

}  // namespace kidsums::progress
