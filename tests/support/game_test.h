#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pilot/driver.h"

namespace gridhold {

// A test that plays the real game. It fails on any fault that the driver has recorded.
class GameTest : public testing::Test {
protected:
    // Takes what a Driver takes, and ends the game that was launched before.
    template <class... Args>
    Driver& Launch(const Args&... args) {
        TearDown();
        game = std::make_unique<Driver>(args...);
        return *game;
    }

    // Launches the game and waits until the lobby has settled.
    Driver& OpenLobby(const PreparedAccount& account = RichAccount(), const PlayOptions& options = {}) {
        Launch(account, options).UntilScene("Lobby");
        game->Wait(0.5);
        return *game;
    }

    void TearDown() override {
        if (!game) return;
        game->Quit();
        EXPECT_THAT(game->Faults(), testing::IsEmpty());
        game.reset();
    }

    std::unique_ptr<Driver> game;
};

}  // namespace gridhold
