// The persistent key-to-integer store. Writes stay in memory until save(); a storage behind
// it keeps them on disk (the window backend) or nowhere (the headless runner).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Observer;
using StoreMap = std::map<std::string, std::int32_t>;

class StoreStorage {
 public:
  virtual ~StoreStorage() = default;
  virtual StoreMap load() = 0;
  virtual void write(const StoreMap& values) = 0;
};

class MemoryStorage : public StoreStorage {
 public:
  StoreMap load() override { return saved; }
  void write(const StoreMap& values) override { saved = values; }
  StoreMap saved;
};

// A JSON file written so that a crash at any instant leaves the old or the new content: the
// new content goes to a temporary file of its own that is flushed to disk and then renamed over
// the old, so that of two instances saving at once the later save wins whole. A file that cannot
// be read back is moved aside (never over an earlier broken copy) and the store starts empty; a
// store too large to read back is not written.
class FileStorage : public StoreStorage {
 public:
  using LogFn = std::function<void(const std::string&)>;
  FileStorage(std::filesystem::path file, LogFn log);
  StoreMap load() override;
  void write(const StoreMap& values) override;
  const std::filesystem::path& file() const { return file_; }

  static constexpr std::uintmax_t kMaxFileSize = 1 << 20;

 private:
  std::filesystem::path file_;
  LogFn log_;
  bool write_failed_logged_ = false;
};

// Reads a store file's text; throws std::runtime_error saying what is wrong with it.
StoreMap parse_store(const std::string& text);
std::string format_store(const StoreMap& values);

class Prefs {
 public:
  Prefs(std::unique_ptr<StoreStorage> storage, Observer* observer);

  std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const;
  bool has_key(const std::string& key) const { return values_.count(key) != 0; }
  void set_int(const std::string& key, std::int32_t value);
  void save();

  // Reloads from the storage (at start).
  void reload() { values_ = storage_->load(); }
  // Writes a key without reporting it (a script seeding the store).
  void seed(const std::string& key, std::int32_t value) { values_[key] = value; }
  void set_observer(Observer* observer) { observer_ = observer; }
  const StoreMap& values() const { return values_; }
  StoreStorage& storage() { return *storage_; }

 private:
  std::unique_ptr<StoreStorage> storage_;
  Observer* observer_;
  StoreMap values_;
};

}  // namespace eng
