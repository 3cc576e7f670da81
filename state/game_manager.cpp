/*
 * Keeps one game manager per engine in the slot of its GameContext, made by Instance when the slot
 * is empty and cleared on destruction. SetGameState stores the state before raising the event, so
 * listeners read the new one.
 */
#include "state/game_manager.h"

#include <algorithm>
#include <string>

#include "state/game_context.h"

namespace kidsums {

const char* to_string(GameState s) {
  switch (s) {
    case GameState::NullState:
      return "NullState";
    case GameState::Intro:
      return "Intro";
    case GameState::MainMenu:
      return "MainMenu";
    case GameState::Game:
      return "Game";
  }
  return "?";
}

int OnStateChangeHandler::subscribe(Listener fn) {
  // Ids start at 1, so an id of 0 matches no listener.
  listeners_.emplace_back(next_, std::move(fn));
  return next_++;
}

void OnStateChangeHandler::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void OnStateChangeHandler::raise() const {
  // Running over the copy, a listener removed meanwhile is still called this once, and one added
  // waits for the next event.
  auto now = listeners_;  // a listener may unsubscribe while the event runs
  for (const auto& l : now) l.second();
}

// The slot is the engine's: each engine has its own manager.
GameManager& GameManager::Instance() {
  eng::Engine& engine = eng::Engine::current();
  GameContext& context = GameContext::of(engine);
  if (context.manager) return *context.manager;
  eng::GameObject& object = engine.create_object("[GameManager]");
  object.dont_destroy_on_load();
  context.manager = &object.add<GameManager>();
  return *context.manager;
}

GameManager* GameManager::existing() {
  return GameContext::current().manager;
}

void GameManager::on_destroy() {
  GameContext& context = GameContext::of(engine());
  if (context.manager == this) context.manager = nullptr;
}

std::int32_t GameManager::GetFirst() {
  std::int32_t was = first;
  // Later calls give 1, so a fresh manager answers 0 once.
  first = 1;
  return was;
}

void GameManager::SetGameState(GameState state) {
  gameState = state;
  if (!OnStateChange.empty()) OnStateChange.raise();
}

// For example, 7 right of 9 gives 70 / 9 = 7.
std::int32_t GameManager::GetBa() {
  // In 64 bits: a long run must not overflow Ba × 10.
  auto mark = static_cast<std::int32_t>(B1 == 0 ? 0 : (std::int64_t{Ba} * 10) / B1);
  engine().log(std::to_string(mark));
  return mark;
}

void GameManager::note_answer(bool right) {
  std::uint64_t frame = engine().time().frame_count;
  // The first answer noted in a frame stands; noted_frame_ starts empty, so frame 0 counts too.
  if (noted_frame_ == frame) return;
  noted_frame_ = frame;
  recent.push_back(right);
  if (recent.size() > kRecentAnswers) recent.pop_front();
}

void GameManagerTest::awake() {
  GM = &GameManager::Instance();
  // Subscribed before the two state changes below, so both are logged.
  subscription_ = GM->OnStateChange.subscribe(guard([this] { HandleOnStateChange(); }));
  engine().log(std::string("Current game state when Awakes: ") + to_string(GM->gameState));
  GM->SetGameState(GameState::Intro);
  GM->SetGameState(GameState::Game);
}

void GameManagerTest::start() {
  engine().log(std::string("Current game state when Starts: ") + to_string(GM->gameState));
}

void GameManagerTest::on_destroy() {
  // Asks for the live manager instead of using GM, which would dangle if the manager went first;
  // Instance could make a new one here.
  if (GameManager* gm = GameManager::existing()) gm->OnStateChange.unsubscribe(subscription_);
}

void GameManagerTest::HandleOnStateChange() {
  engine().log(std::string("Handling state change to: ") + to_string(GM->gameState));
}

}  // namespace kidsums
