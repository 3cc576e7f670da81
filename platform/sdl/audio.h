// Voice clips through SDL_mixer: OGG files decoded once and kept, played on a free channel.
// The audio device is opened at the first clip; without one the game goes on silently.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace eng::sdl {

class Audio {
 public:
  using LogFn = std::function<void(const std::string&)>;
  explicit Audio(LogFn log) : log_(std::move(log)) {}
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play(const std::filesystem::path& file);

 private:
  bool open();

  LogFn log_;
  enum class Device { Unopened, Open, Failed } device_ = Device::Unopened;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
};

}  // namespace eng::sdl
