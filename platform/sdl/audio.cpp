/*
 * Plays voice files through SDL_mixer, opening the device at the first clip and remembering a
 * failure so that it is not tried again. A single clip is decoded into chunks_ once and played
 * from there, with started_ dropping repeats within a frame. A sequence is joined in
 * sequence_samples_, and sequence_ only points into that buffer, so the sound must be stopped and
 * its chunk freed before the buffer changes.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/assets.h"

namespace eng::sdl {

Audio::~Audio() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  if (sequence_) Mix_FreeChunk(sequence_);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::open() {
  if (device_ != Device::Unopened) return device_ == Device::Open;
  // Set before the attempt, so that both failing returns leave it and later calls give false at
  // once, with no second log line.
  device_ = Device::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_(std::string("no audio (") + SDL_GetError() + "); going on without sound");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // A buffer of 1024 samples at 22050 Hz mono lasts about 46 ms.
  if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
    log_(std::string("no audio device (") + Mix_GetError() + "); going on without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(8);
  device_ = Device::Open;
  return true;
}

int Audio::playing() const {
  return device_ == Device::Open ? Mix_Playing(-1) : 0;
}

void Audio::pause() {
  paused_ = true;
  if (device_ == Device::Open) Mix_Pause(-1);
}

void Audio::resume() {
  paused_ = false;
  if (device_ == Device::Open) Mix_Resume(-1);
}

void Audio::release_idle() {
  if (device_ != Device::Open) return;
  std::vector<Mix_Chunk*> busy;
  // Asking for -1 channels changes nothing and returns their number. A paused channel counts as
  // playing, so its chunk is kept.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) busy.push_back(Mix_GetChunk(c));
  // A null chunk stays too: it marks a file that could not be read, which play then does not try
  // again.
  std::erase_if(chunks_, [&](const auto& kv) {
    if (!kv.second || std::find(busy.begin(), busy.end(), kv.second) != busy.end()) return false;
    Mix_FreeChunk(kv.second);
    return true;
  });
}

void Audio::play(const std::filesystem::path& file, Vec3 at) {
  if (file.empty() || paused_ || !open()) return;
  for (const auto& [f, p] : started_)
    if (f == file && p == at) return;
  started_.emplace_back(file, at);
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    // The 1 has the mixer close the stream once it is done with it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(asset_reader().open(file), 1);
    if (!chunk) log_("cannot read voice " + file.filename().string() + ": " + Mix_GetError());
    it = chunks_.emplace(file, chunk).first;
  }
  if (it->second && Mix_PlayChannel(-1, it->second, 0) < 0) {
    // Every channel busy: the oldest voice gives way.
    Mix_HaltChannel(Mix_GroupOldest(-1));
    Mix_PlayChannel(-1, it->second, 0);
  }
}

void Audio::play_sequence(const std::vector<std::filesystem::path>& files) {
  if (!open()) return;
  stop_sequence();
  if (sequence_) Mix_FreeChunk(sequence_);
  sequence_ = nullptr;
  // Every chunk is decoded into the device's format, so joining them is copying their samples
  // end to end. The parts are not kept: a session would otherwise end up holding every word
  // problem it ever read, decoded.
  sequence_samples_.clear();
  for (const auto& file : files) {
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) {
      log_("cannot read voice " + file.filename().string() + ": " + Mix_GetError());
      continue;
    }
    sequence_samples_.insert(sequence_samples_.end(), c->abuf, c->abuf + c->alen);
    Mix_FreeChunk(c);
  }
  // With nothing readable sequence_ stays null, and sequence_seconds gives 0.
  if (sequence_samples_.empty()) return;
  sequence_ =
      Mix_QuickLoad_RAW(sequence_samples_.data(), static_cast<Uint32>(sequence_samples_.size()));
  if (!sequence_) return;
  sequence_channel_ = Mix_PlayChannel(-1, sequence_, 0);
  if (sequence_channel_ < 0) {
    Mix_HaltChannel(Mix_GroupOldest(-1));
    sequence_channel_ = Mix_PlayChannel(-1, sequence_, 0);
  }
}

// Keeps the chunk and its samples, so sequence_seconds still gives the length afterwards.
void Audio::stop_sequence() {
  if (device_ != Device::Open || sequence_channel_ < 0) return;
  // The channel may have finished and been given to another voice since.
  if (Mix_Playing(sequence_channel_) && Mix_GetChunk(sequence_channel_) == sequence_)
    Mix_HaltChannel(sequence_channel_);
  sequence_channel_ = -1;
}

// Bytes over bytes per frame over frames per second: 88200 bytes of 16-bit mono at 22050 Hz are
// 88200 / 2 / 22050 = 2 seconds.
double Audio::sequence_seconds() const {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!sequence_ || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
  int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<double>(sequence_->alen) / frame_bytes / rate;
}

}  // namespace eng::sdl
