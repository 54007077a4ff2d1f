// The game as a whole: its outside services and its scenes, on an engine that some host is running.
#pragma once

#include <memory>

#include "engine/core/result.h"
#include "platform/backend/backend.h"

namespace gridhold {

struct OutsideServices {
    std::unique_ptr<Backend> backend;
};

// The stand-ins that need no network.
OutsideServices LocalServices();

// Reads and checks what ships with the game. Nothing may be started after a failure.
Status LoadGame();

class Game {
public:
    // Opens the title at the end of the next frame.
    explicit Game(OutsideServices services);
    // Leaves the scene, and waits for the last saves.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    OutsideServices services_;
};

}  // namespace gridhold
