/*
 * Runs the chosen tours and adds up what they report. RunGallery gives each tour its own Gallery;
 * the tour has to call Launch before its first Shoot, which works on the running driver. Finish
 * ends the last game and turns the pictures and faults into the line that is summed at the end.
 */
#include "pilot/gallery/gallery.h"

#include <fmt/format.h>

#include "pilot/gallery/tours.h"

namespace gridhold {

Gallery::Gallery(std::filesystem::path folder, PlayOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {}

Driver& Gallery::Launch() {
    EndGame();
    return *(driver_ = std::make_unique<Driver>(options_));
}

Driver& Gallery::Launch(const PreparedAccount& account) {
    EndGame();
    return *(driver_ = std::make_unique<Driver>(account, options_));
}

void Gallery::Shoot(std::string_view name) {
    // A picture counts once it is written, but the screen is checked either way.
    if (driver_->Shot(folder_ / fmt::format("{}.png", name))) pictures_.emplace_back(name);
    driver_->CheckScreen();
}

void Gallery::TapAndShoot(std::string_view control, std::string_view name) {
    driver_->Tap(control);
    driver_->Wait(0.5);
    Shoot(name);
}

void Gallery::EndGame() {
    if (!driver_) return;
    // Quitting comes first so that faults found on the way out are gathered too; they are copied
    // before reset destroys the driver that holds them.
    driver_->Quit();
    faults_.insert(faults_.end(), driver_->Faults().begin(), driver_->Faults().end());
    driver_.reset();
}

ReportLine Gallery::Finish(const std::string& tour) {
    EndGame();
    return {{"tour", tour},
            {"shown", pictures_},
            {"pictures", static_cast<int>(pictures_.size())},
            {"problems", faults_},
            {"faults", static_cast<int>(faults_.size())}};
}

int RunGallery(const std::filesystem::path& folder, const PlayOptions& options, std::string_view only) {
    Tours tours;
    for (const auto area : {BossTours, BattleTours, StageTours, StartTours, LobbyTours, CollectionTours, GrowthTours,
                            ThemeTours, ArtTours}) {
        for (Tour& tour : area()) {
            // An empty filter is found in any name, so it runs all the tours.
            if (tour.name.find(only) != std::string::npos) tours.push_back(std::move(tour));
        }
    }
    if (tours.empty()) return Summarize({{"problem", fmt::format("no tour has \"{}\" in its name", only)}}, 1);

    std::error_code ignored;  // Each picture that cannot be written says so.
    std::filesystem::create_directories(folder, ignored);
    const std::vector<std::string> lines = RunJobs(static_cast<int>(tours.size()), [&](int index) {
        Gallery gallery(folder, options);
        tours[index].run(gallery);
        return gallery.Finish(tours[index].name);
    });
    return Summarize({{"pictures", SumOf(lines, "pictures")}}, SumOf(lines, "faults"));
}

}  // namespace gridhold
