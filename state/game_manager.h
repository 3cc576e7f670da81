// The one object that outlives scene changes: the class level, the running score, the
// firework switch, a first-run flag and a game state with a change notification.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine.h"

namespace kidsums {

enum class GameState : std::int32_t { NullState = 0, Intro = 1, MainMenu = 2, Game = 3 };
const char* to_string(GameState s);

// A parameterless event: listeners read the new state from the manager.
class OnStateChangeHandler {
 public:
  using Listener = std::function<void()>;
  // The id to unsubscribe with.
  int subscribe(Listener fn);
  void unsubscribe(int id);
  bool empty() const { return listeners_.empty(); }
  void raise() const;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

class GameManager : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(GameManager)

  // The live manager, made on first use on an object "[GameManager]" kept across scene loads.
  static GameManager& Instance();

  GameManager() { F = 1; }
  void on_destroy() override;

  std::int32_t GetFirst();
  void SetGameState(GameState state);
  std::int32_t GetType() const { return gametype; }
  void SetType(std::int32_t type) { gametype = type; }
  // The mark of the running score, (Ba × 10) / B1 truncated, 0 without answers; logged.
  std::int32_t GetBa();
  void SetB() {
    Ba = B1 = 0;
    recent.clear();
  }
  // Records one answer: b is 1 for a right answer, 0 for a wrong one.
  void SetBa(std::int32_t b) {
    Ba += b;
    B1 += 1;
  }
  // Notes the answer of a tap for the row of recent answers. Every card of a lesson handles
  // the same tap (and records it with SetBa), but the child answered once: the answer is
  // noted once per frame, a frame holding one tap at most.
  void note_answer(bool right);
  std::int32_t GetF() const { return F; }
  void SetF(std::int32_t f1) { F = f1; }

  OnStateChangeHandler OnStateChange;
  GameState gameState = GameState::NullState;
  std::int32_t gametype = 0;
  std::int32_t first = 0;
  std::int32_t Ba = 0;
  std::int32_t B1 = 0;
  std::int32_t F = 0;
  // The last answers of the running score, one per tap, oldest first; cleared with it.
  static constexpr std::size_t kRecentAnswers = 10;
  std::deque<bool> recent;

  // The live manager if there is one, without making one.
  static GameManager* existing();

 private:
  std::optional<std::uint64_t> noted_frame_;  // the frame of the last noted answer
};

// Drives the game state and logs its changes (a diagnostic element).
class GameManagerTest : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(GameManagerTest)
  void awake() override;
  void start() override;
  void on_destroy() override;
  void HandleOnStateChange();

  GameManager* GM = nullptr;
  eng::GameObject* gameo = nullptr;
  eng::Behaviour* z = nullptr;
  eng::Behaviour* zz = nullptr;

 private:
  int subscription_ = 0;
};

}  // namespace kidsums
