// An asset reader that counts the files opened through it, put in place while it lives: a data
// file read any other way is missing from its count.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "platform/sdl/assets.h"

namespace testing_support {

class CountingReader : public eng::sdl::AssetReader {
 public:
  SDL_RWops* open(const std::filesystem::path& file) override {
    {
      std::lock_guard lock(mutex_);  // pictures are decoded on threads of their own
      ++opened_;
      files_.insert(file.generic_string());
    }
    return AssetReader::open(file);
  }
  int opened() {
    std::lock_guard lock(mutex_);
    return opened_;
  }
  // Whether a file whose path ends with that tail was opened.
  bool opened_file(const std::string& tail) {
    std::lock_guard lock(mutex_);
    for (const std::string& f : files_)
      if (f.size() >= tail.size() && f.compare(f.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    return false;
  }

 private:
  std::mutex mutex_;
  int opened_ = 0;
  std::set<std::string> files_;
  eng::sdl::UseAssetReader in_use_{*this};
};

}  // namespace testing_support
