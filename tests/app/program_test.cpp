// The shipped program itself, started as a player starts it.
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/files.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode = 0;
    std::string output;
};

class ProgramTest : public GameTest {
protected:
    // The script finds the program in $GAME and a folder of its own in $DATA.
    Outcome Shell(const std::string& script, const std::string& wrapper = "") const {
        const std::filesystem::path file = scratch.Path() / "script";
        EXPECT_TRUE(ReplaceFile(file, script));
        const std::string command = fmt::format("GAME='{}' DATA='{}' {} bash '{}' 2>&1", program.string(),
                                                data.Path().string(), wrapper, file.string());
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) {
            outcome.output += static_cast<char>(letter);
        }
        const int status = pclose(pipe);
        outcome.exitCode = WEXITSTATUS(status);
        return outcome;
    }

    // From then on $GAME is a copy installed as a player installs it, in a folder that every user may enter: a
    // checkout may be private to its owner, and then another user could not reach the program or its resources.
    void Install() {
        ASSERT_EQ(chmod(installed.Path().c_str(), 0755), 0);
        const std::string command = fmt::format("'{}' --install '{}' --prefix '{}' > /dev/null", GRIDHOLD_CMAKE,
                                                GRIDHOLD_BUILD_FOLDER, installed.Path().string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        program = installed.Path() / "bin" / "gridhold";
    }

    TemporaryFolder scratch;
    TemporaryFolder data;
    TemporaryFolder installed;
    std::filesystem::path program = GRIDHOLD_PROGRAM;
};

TEST_F(ProgramTest, WhatStopsTheStartIsSaidInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("$GAME" --size 12)", "--size"},
        {R"("$GAME" --speed 2)", "--speed"},
        {R"(touch "$DATA/file"; "$GAME" --data-dir "$DATA/file/saves")", "file/saves"},
        {R"(env -u DISPLAY -u XDG_RUNTIME_DIR "$GAME" --data-dir "$DATA")", "no display"},
        {R"(SDL_VIDEODRIVER=dummy "$GAME" --data-dir "$DATA")", "OpenGL ES"},
    };
    for (const auto& [script, cause] : cases) {
        const Outcome outcome = Shell(script);
        EXPECT_NE(outcome.exitCode, 0) << script;
        EXPECT_THAT(outcome.output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(ProgramTest, AFolderThatCannotBeWrittenIsNamedByTheTitleAndLeftAsItIs) {
    // Root may write anywhere, so the game runs as nobody then. At the end the folder may be written again, for a user
    // could not remove it otherwise.
    ASSERT_NO_FATAL_FAILURE(Install());
    const Outcome outcome = Shell(R"(
        chmod 755 "$DATA"; mkdir "$DATA/saves"; echo '{"app_language": "eng"}' > "$DATA/saves/preferences.json"
        chmod 555 "$DATA/saves"; before=$(ls -l --full-time "$DATA/saves" | md5sum)
        as=(); if [[ $(id -u) == 0 ]]; then as=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
        SDL_VIDEODRIVER=offscreen "${as[@]}" "$GAME" --data-dir "$DATA/saves" > "$DATA/said" 2>&1 &
        for ((tenth = 0; tenth < 300; ++tenth)); do grep -q "its folder" "$DATA/said" && break; sleep 0.1; done
        kill %1; wait; cat "$DATA/said"
        [[ $(ls -l --full-time "$DATA/saves" | md5sum) == "$before" ]] && echo "left as it was"
        chmod 755 "$DATA/saves")");
    EXPECT_THAT(outcome.output, HasSubstr("saves: Permission denied. The log goes to the terminal."));
    EXPECT_THAT(outcome.output, HasSubstr("Scene Title_New"));
    EXPECT_THAT(outcome.output, HasSubstr("saves/save.db: its folder"));
    EXPECT_THAT(outcome.output, HasSubstr("left as it was"));
}

TEST_F(ProgramTest, ARealMouseInARealWindowMakesAGuestAccountThatOutlivesTheWindow) {
    // The pilot finds out where to click.
    const Vec2 size{360, 640};
    Launch(PlayOptions{.screenSize = size});
    std::string clicks;
    for (const char* button : {"GuestLogin", "PopupYes"}) {
        ASSERT_TRUE(game->Until(button));
        game->Wait(2);
        const Vec2 point = game->CenterOf(*game->Find(button));
        clicks += fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1 sleep 0.5", point.x, size.y - point.y);
        game->Tap(button);
    }

    // A click before its button is there does nothing, so the script goes on until the log tells of the next scene.
    constexpr const char* kScript = R"(
        SDL_AUDIODRIVER=none "$GAME" --data-dir "$DATA" --size {}x{} & game=$!
        for try in $(seq 90); do
            grep -qs 'Scene Loading' "$DATA/gridhold.log" && break
            xdotool search --onlyvisible --name Gridhold {} || sleep 1
        done
        kill -TERM $game
        wait $game)";
    const Outcome outcome = Shell(fmt::format(kScript, size.x, size.y, clicks), "xvfb-run --auto-servernum");

    TearDown();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const Result<PreparedAccount> stored = ReadStoredAccount(data.Path());
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_EQ(stored->blocks, StarterBlocks());
}

}  // namespace
}  // namespace gridhold
