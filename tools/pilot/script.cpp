/*
 * Runs a script against the game, one step a line, until a step fails or the input ends. RunScript
 * reads and numbers the lines, PlayStep turns each into a call on the Driver, and problems collect
 * in the driver's faults, which stop the loop and decide the exit code. Points are flipped on the
 * way in and on the way out, so the rectangles that "ui" prints can be used in later steps.
 */
#include "pilot/script.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "pilot/report.h"

namespace gridhold {
namespace {

// Between a picture's pixels and the screen's; it is its own inverse.
Vec2 Flipped(float x, float y) { return {x, Application::ScreenSize().y - y}; }

// None unless every word is one.
std::vector<float> NumbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ' ')) {
        const std::optional<float> number = ParseFloat(word);
        if (number) numbers.push_back(*number);
        // Empty words come from doubled spaces and are skipped. Any other word that is no number
        // makes the whole list empty, so "shop 2" is treated as a name.
        if (!number && !word.empty()) return {};
    }
    return numbers;
}

void PrintInterface() {
    auto elements = nlohmann::ordered_json::array();
    for (const ui::ElementInfo& element : ui::VisibleElements()) {
        const Vec2 low = ui::CanvasToScreen(element.box.min);
        const Vec2 high = ui::CanvasToScreen(element.box.max);
        // The screen's y grows upwards, so the picture's top left comes from the low x and the
        // high y. On a screen 1920 high, a box from (100, 1500) to (300, 1600) prints as [100,
        // 320, 200, 100].
        const glm::ivec4 rect = glm::round(Vec4{Flipped(low.x, high.y), high - low});
        elements.push_back({{"name", element.object->name},
                            {"kind", ui::KindName(element.kind)},
                            {"text", element.text},
                            {"rect", {rect.x, rect.y, rect.z, rect.w}},
                            {"tappable", element.usable && element.touchPoint}});
    }
    fmt::print("{}\n", nlohmann::ordered_json{{"scene", Scenes::ActiveName()}, {"ui", elements}}.dump());
}

void PlayStep(Driver& driver, std::string_view step) {
    const std::string_view verb = step.substr(0, step.find(' '));
    const std::string_view rest = Trim(step.substr(verb.size()));
    const std::vector<float> n = NumbersIn(rest);

    // Two numbers are taken as a point before a name is considered, while "tap 5" looks for a
    // control named 5. A known verb with unfit arguments, such as "wait -1", falls through to the
    // fault at the end.
    if (verb == "tap" && n.size() == 2) {
        driver.TapAt(Flipped(n[0], n[1]));
    } else if (verb == "tap" && !rest.empty()) {
        driver.Tap(rest);
    } else if (verb == "drag" && n.size() == 4) {
        driver.Drag(Flipped(n[0], n[1]), Flipped(n[2], n[3]));
    } else if (verb == "scroll" && !rest.empty()) {
        driver.ScrollTo(rest);
    } else if (verb == "wait" && n.size() == 1 && n[0] >= 0) {
        driver.Wait(n[0]);
    } else if (verb == "sleep" && n.size() == 1 && n[0] >= 0) {
        driver.Sleep(n[0]);
    } else if (verb == "until" && !rest.empty()) {
        driver.Until(rest);
    } else if (verb == "shot" && !rest.empty()) {
        driver.Shot(rest);
    } else if (step == "back") {
        // Compares the whole step, so "back 2" is refused.
        driver.Back();
    } else if (step == "ui") {
        PrintInterface();
    } else {
        driver.Fault("not a step (see --help)");
    }
}

}  // namespace

int RunScript(std::istream& steps, const PlayOptions& options) {
    Driver driver(options);
    driver.Frame();
    int lineNumber = 0;
    std::string line;
    // Faults are tested before the next line is read. The other way round, the report would name
    // the line after the one that failed.
    while (driver.Faults().empty() && std::getline(steps, line)) {
        ++lineNumber;
        // Blank lines and those starting with # are skipped but counted, so the reported number is
        // the line's place in the input.
        if (const std::string_view step = Trim(line); !step.empty() && !step.starts_with('#')) PlayStep(driver, step);
    }
    driver.Quit();
    for (const std::string& fault : driver.Faults()) Print({{"line", lineNumber}, {"step", line}, {"fault", fault}});
    return Summarize({{"lines", lineNumber}}, static_cast<int>(driver.Faults().size()));
}

}  // namespace gridhold
