// Voice clips through SDL_mixer: OGG files decoded once and kept, played on a free channel.
// The audio device is opened at the first clip; without one the game goes on silently. A clip
// started several times at the same point in one frame (every answer card handles every tap)
// plays once: mixed, the copies would only be louder and clip. A sequence of clips is joined
// sample to sample into one sound on one channel, so that there is no gap and no overlap
// between them.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace eng::sdl {

class Audio {
 public:
  using LogFn = std::function<void(const std::string&)>;
  explicit Audio(LogFn log) : log_(std::move(log)) {}
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // A new frame begins: clips started from now on are new again.
  void begin_frame() { started_.clear(); }
  void play(const std::filesystem::path& file, Vec3 at = {});
  // Plays the clips joined, in place of the sequence playing now; files that cannot be read
  // are left out (with a log line).
  void play_sequence(const std::vector<std::filesystem::path>& files);
  void stop_sequence();
  // Seconds of sound in the sequence last started (0 before the first).
  double sequence_seconds() const;
  // Channels playing now (a paused one counts).
  int playing() const;
  // In the background: every voice stops where it is and no new one starts until resume.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  // Memory is low: the decoded voices that are not playing are let go (decoded again when next
  // played).
  void release_idle();

 private:
  bool open();

  LogFn log_;
  enum class Device { Unopened, Open, Failed } device_ = Device::Unopened;
  bool paused_ = false;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  std::vector<std::pair<std::filesystem::path, Vec3>> started_;  // in this frame
  // The joined sequence: its samples (in the device's format), the chunk over them and the
  // channel it plays on.
  std::vector<Uint8> sequence_samples_;
  Mix_Chunk* sequence_ = nullptr;
  int sequence_channel_ = -1;
};

}  // namespace eng::sdl
