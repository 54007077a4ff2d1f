// A picture of every screen, window and boss. Each tour launches the game, finds its way by touch and takes its
// pictures; the tours run side by side.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pilot/driver.h"
#include "pilot/report.h"

namespace gridhold {

class Gallery {
public:
    Gallery(std::filesystem::path folder, PlayOptions options);

    // Each ends the game that was launched before it.
    Driver& Launch();
    Driver& Launch(const PreparedAccount& account);

    // Checks the screen, and writes it to <name>.png.
    void Shoot(std::string_view name);
    // The same, once what the control opens has settled.
    void TapAndShoot(std::string_view control, std::string_view name);

    ReportLine Finish(const std::string& tour);

private:
    void EndGame();

    std::filesystem::path folder_;
    PlayOptions options_;
    std::unique_ptr<Driver> driver_;
    std::vector<std::string> pictures_;
    std::vector<std::string> faults_;
};

// Runs the tours whose names contain `only`, and gives the exit code.
int RunGallery(const std::filesystem::path& folder, const PlayOptions& options, std::string_view only);

}  // namespace gridhold
