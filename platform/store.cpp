#include "platform/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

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
    if (!value.is_number_integer())
      throw std::runtime_error("key \"" + key + "\" is not an integer");
    auto v = value.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX)
      throw std::runtime_error("key \"" + key + "\" out of range");
    values[key] = static_cast<std::int32_t>(v);
  }
  return values;
}

std::string format_store(const StoreMap& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) doc[key] = value;
  return doc.dump(1) + "\n";
}

FileStorage::FileStorage(fs::path file, LogFn log) : file_(std::move(file)), log_(std::move(log)) {}

StoreMap FileStorage::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return {};
  std::string problem;
  StoreMap values;
  auto size = fs::file_size(file_, ec);
  if (ec) {
    problem = "cannot read its size: " + ec.message();
  } else if (size > kMaxFileSize) {
    problem = "it is larger than " + std::to_string(kMaxFileSize) + " bytes";
  } else {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      problem = "cannot read it";
    } else {
      try {
        values = parse_store(text.str());
      } catch (const std::exception& e) {
        problem = e.what();
      }
    }
  }
  if (problem.empty()) return values;
  fs::path aside = file_;
  aside += ".broken";
  fs::rename(file_, aside, ec);
  log_("store file " + file_.filename().string() + " is broken (" + problem +
       "); starting from an empty store, the broken file is kept as " + aside.filename().string());
  return {};
}

namespace {

// Writes all of text to a new file and flushes it to the disk; false with errno set on failure.
bool write_durably(const fs::path& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  int saved = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) errno = saved;
  return ok;
}

void sync_directory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void FileStorage::write(const StoreMap& values) {
  fs::path temp = file_;
  temp += ".tmp";
  std::error_code ec;
  if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
  bool ok = write_durably(temp, format_store(values));
  std::string why = ok ? "" : std::strerror(errno);
  if (ok && std::rename(temp.c_str(), file_.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok) {
    sync_directory(file_.parent_path());
    write_failed_logged_ = false;
    return;
  }
  fs::remove(temp, ec);
  if (!write_failed_logged_) {
    log_("cannot save the store to " + file_.filename().string() + " (" + why +
         "); keeping it in memory");
    write_failed_logged_ = true;
  }
}

Prefs::Prefs(std::unique_ptr<StoreStorage> storage, Observer* observer)
    : storage_(std::move(storage)), observer_(observer) {}

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  if (observer_) observer_->pref(key, value);
}

void Prefs::Save() {
  storage_->write(values_);
  if (observer_) observer_->saved();
}

}  // namespace eng
