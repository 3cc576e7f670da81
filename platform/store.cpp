/*
 * Keeps named integers in memory and writes them to a JSON file when asked. Prefs holds the values
 * and hands the entire map to its storage on save(); FileStorage turns it into text with
 * format_store() and reads it back with parse_store(). Trouble with the file goes to the log and
 * the program carries on: a broken file gives an empty store, a failed write leaves the values in
 * memory.
 */
#include "platform/store.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/observer.h"

namespace eng {

namespace fs = std::filesystem;

StoreMap parse_store(const std::string& text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // also numbers too large to read
    throw std::runtime_error(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error("not a JSON object");
  StoreMap values;
  for (const auto& [key, value] : doc.items()) {
    // One unfit value rejects the whole text, so a store is read complete or not at all. A number
    // written 1.0 counts as a float and is refused.
    if (!value.is_number_integer())
      throw std::runtime_error("key \"" + key + "\" is not an integer");
    // Above the signed range, get<std::int64_t> would wrap round to a negative number.
    bool in_range =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
            : value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX;
    if (!in_range) throw std::runtime_error("key \"" + key + "\" out of range");
    values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
  }
  return values;
}

// Compact, so that every store small enough to read back is small enough once written.
std::string format_store(const StoreMap& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) doc[key] = value;
  return doc.dump() + "\n";
}

FileStorage::FileStorage(fs::path file, LogFn log) : file_(std::move(file)), log_(std::move(log)) {}

StoreMap FileStorage::load() {
  std::error_code ec;
  // symlink_status() looks at the link itself, so a link that points nowhere counts as present and
  // is not taken for a first start.
  if (!fs::exists(fs::symlink_status(file_, ec))) return {};  // a first start
  std::string problem;
  try {
    return parse_store(read_regular_file(file_, kMaxFileSize));
  } catch (const std::exception& e) {
    problem = e.what();
  }
  std::string why;
  std::string start = "store file " + file_.filename().string() + " is broken (" + problem +
                      "); starting from an empty store, ";
  if (auto aside = keep_aside(file_, why))
    log_(start + "the broken file is kept as " + aside->filename().string());
  else
    log_(start + "the broken file stays where it is: it cannot be moved aside (" + why + ")");
  return {};
}

void FileStorage::write(const StoreMap& values) {
  std::string text = format_store(values);
  std::string why;
  // load() reads with the same limit.
  if (text.size() > kMaxFileSize) {
    why = "it would be larger than " + std::to_string(kMaxFileSize) + " bytes";
  } else {
    std::error_code ec;
    // The error is ignored here: if the folder is missing, replace_file() fails and gives the
    // reason.
    if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
    try {
      replace_file(file_, text);
      // A success arms the message again, so a run of failed saves logs one line, and a later run
      // another.
      write_failed_logged_ = false;
      return;
    } catch (const FileError& e) {
      why = e.what();
    }
  }
  if (!write_failed_logged_) {
    log_("cannot save the store to " + file_.filename().string() + " (" + why +
         "); keeping it in memory");
    write_failed_logged_ = true;
  }
}

// The values start empty until reload() is called. The observer is not owned and may be null.
Prefs::Prefs(std::unique_ptr<StoreStorage> storage, Observer* observer)
    : storage_(std::move(storage)), observer_(observer) {}

std::int32_t Prefs::get_int(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::set_int(const std::string& key, std::int32_t value) {
  values_[key] = value;
  if (observer_) observer_->pref(key, value);
}

void Prefs::save() {
  storage_->write(values_);
  if (observer_) observer_->saved();
}

}  // namespace eng
