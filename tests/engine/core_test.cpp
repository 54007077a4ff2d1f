/*
 * Checks the text forms of numbers and times, the seeded random numbers, and preferences that must
 * outlive restarts, damaged files and a full disk. The static Prefs calls work on the instance
 * that is alive at the time, made directly or by a HeadlessHost, so the braces in these tests
 * matter: closing one ends a session and triggers its last save.
 */
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace gridhold {
namespace {

TEST(Format, NumbersHaveSevenDigitsAtMostAndNoExponent) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {100, "100"},
        {-2.5f, "-2.5"},
        {1.0f / 3, "0.3333333"},
        {1e-6f, "0.000001"},
        {1234567890.0f, "1234568000"},
        {0.99999997f, "0.9999999"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
    EXPECT_EQ(GroupedText(-123456), "-123,456");
    EXPECT_EQ(GroupedText(1234567), "1,234,567");
    // 129665 seconds; hours run on past 24 instead of turning into days.
    EXPECT_EQ(DurationText(36 * 3600 + 65), "36:01:05");
}

TEST(Format, ParsingTakesAllOfATextOrNothing) {
    const char* stored = "2031-02-28T23:59:58.250Z";
    ASSERT_TRUE(ParseUtc(stored));
    EXPECT_EQ(UtcText(*ParseUtc(stored)), stored);
    // February 30 has the right shape but does not exist, and the last text has one character too
    // many.
    for (const char* bad : {"0", "", "2031-02-30T00:00:00.000Z", "2031-02-28T23:59:58.250Zx"}) {
        EXPECT_FALSE(ParseUtc(bad)) << bad;
    }
    // Blanks around a number are accepted, including the carriage return left by Windows line
    // ends.
    EXPECT_EQ(ParseInt(" -12\r"), -12);
    for (const char* bad : {"", "1.5", "12a", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Random, PlayDependsOnTheSeedAloneAndWholeRangesExcludeTheirEnd) {
    const auto draws = [](int looksBetween) {
        Random::Seed(7);
        std::vector<int> values;
        for (int i = 0; i < 200; ++i) {
            // Draws from the second stream between the others. If both shared one state, draws(3)
            // would give a different row from draws(0).
            for (int look = 0; look < looksBetween; ++look) Random::Looks().Next();
            values.push_back(Random::Range(-1, 2));
        }
        return values;
    };
    const std::vector<int> values = draws(0);
    EXPECT_EQ(values, draws(3));
    EXPECT_THAT(std::set<int>(values.begin(), values.end()), testing::ElementsAre(-1, 0, 1));
}

TEST(Prefs, SurviveARestartWithTheirTypes) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    {
        const Prefs prefs(file);
        Prefs::SetFloat("volume", 1);
        Prefs::Save();
        // Set after the explicit Save(), so these two reach the disk when `prefs` goes out of
        // scope.
        Prefs::SetInt("step", 3);
        Prefs::SetString("language", "한국어");
    }
    const Prefs prefs(file);
    EXPECT_EQ(Prefs::GetFloat("volume", 0.5f), 1);
    EXPECT_EQ(Prefs::GetInt("step"), 3);
    EXPECT_EQ(Prefs::GetString("language"), "한국어");
    // The key holds a string, so asking for an integer gives the default.
    EXPECT_EQ(Prefs::GetInt("language", -1), -1);
}

TEST(Prefs, AnUnreadableFileIsSetAsideAndReported) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    std::string log;
    Log::SetListener([&](Log::Level, std::string_view line) { log += line; });
    // The first text breaks off in the middle; the second is valid JSON but holds a list where a
    // plain value belongs. Both count as unreadable, and the second gets a numbered name so that
    // the first is kept.
    for (const char* damaged : {R"({"step": 3, "vol)", R"({"step": [3]})"}) {
        ASSERT_TRUE(ReplaceFile(file, damaged));
        const Prefs prefs(file);
        EXPECT_FALSE(Prefs::HasKey("step"));
        Prefs::SetInt("step", 1);
    }
    // The listener refers to the local `log`, so it must be removed before the test returns.
    Log::SetListener(nullptr);

    EXPECT_THAT(log, testing::HasSubstr(file.string()));
    EXPECT_EQ(*ReadFile(file.string() + ".unreadable"), R"({"step": 3, "vol)");
    EXPECT_EQ(*ReadFile(file.string() + ".unreadable2"), R"({"step": [3]})");
}

TEST(Prefs, AWriteThatFailsIsTriedAgainUntilTheValuesAreOnDiskAndOnceMoreAtTheEnd) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    // A file that cannot be read counts as not holding the key.
    const auto stored = [&file](const char* key) {
        const Result<std::string> text = ReadFile(file);
        return text && text->find(key) != std::string::npos;
    };
    std::vector<std::string> errors;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    {
        HeadlessHost host(Device{.dataFolder = folder.Path()});
        {
            // Writes fail for as long as this object lives. Two seconds of frames and a Flush()
            // still leave just one error in the log, so repeated failures are not reported anew.
            const FullDisk full;
            Prefs::SetInt("Daily", 1);
            host.RunFor(2);
            EXPECT_FALSE(Prefs::Flush());
        }
        EXPECT_THAT(Prefs::Fault(), testing::HasSubstr(file.string()));
        EXPECT_THAT(errors, testing::SizeIs(1));
        EXPECT_FALSE(stored("Daily"));

        // Nobody asks again: a later frame writes it by itself.
        for (int frame = 0; frame < 1000 && !Prefs::IsStored(); ++frame) {
            host.RunFor(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(stored("Daily"));
        EXPECT_EQ(Prefs::Fault(), "");

        Prefs::SetInt("userTutoStep", 3);
        // Declared after the host and so destroyed before it: the disk has room again when the
        // host shuts down, and its last save succeeds.
        const FullDisk full;
        EXPECT_FALSE(Prefs::Flush());
    }
    EXPECT_TRUE(stored("userTutoStep"));

    // Lives outside the host's scope, the reverse of the case above: the disk is still full at
    // shutdown, so the value is lost and the loss must be reported.
    std::optional<FullDisk> full;
    {
        HeadlessHost host(Device{.dataFolder = folder.Path()});
        Prefs::SetInt("playCount", 2);
        full.emplace();
    }
    full.reset();
    EXPECT_FALSE(stored("playCount"));
    EXPECT_THAT(errors.back(), testing::HasSubstr("could not be saved"));
    Log::SetListener(nullptr);
}

}  // namespace
}  // namespace gridhold
