/*
 * Keeps one frame for each row and column and shows those that the dragged shape would complete.
 * The frames are built once, hidden, with the same position and rotation helpers that place the
 * beam of a breaking line. After that, Show only switches them on and off, and each update pulses
 * their opacity.
 */
#include "puzzle/board/line_preview.h"

#include "engine/core/time.h"
#include "engine/render/world_sprite.h"
#include "foundation/services/utils.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"

namespace gridhold {

namespace {
constexpr float kBlockTop = 0.67f;
constexpr float kPulseSpeed = 9;
const Vec2 kFrameSize{8.6f, 1.6f};
}  // namespace

Vec3 MiddleOfLine(LineDirection direction, int index) {
    // Puts a row's middle at x = 0, which holds only while the board is centred there. A column's
    // middle is worked out from its two end rows.
    if (direction == LineDirection::Row) return {0, kBlockTop, Utils::GetMoveZPos(index)};
    return {Utils::GetMoveXPos(index), kBlockTop, (Utils::GetMoveZPos(0) + Utils::GetMoveZPos(kBoardSide - 1)) / 2};
}

Quat RotationOfLine(LineDirection direction) { return Euler(0, direction == LineDirection::Row ? 0 : 90, 0); }

void LinePreview::OnCreate() {
    for (const LineDirection direction : {LineDirection::Row, LineDirection::Column}) {
        for (int index = 0; index < kBoardSide; ++index) {
            Object& frame = Owner().AddChild("Frame");
            frame.SetPosition(MiddleOfLine(direction, index)).SetRotation(RotationOfLine(direction)).SetActive(false);
            frames_.push_back(
                {direction, index, &frame.Add<WorldSprite>("line_frame", kFrameSize, WorldSprite::Lie::Flat)});
        }
    }
}

void LinePreview::Show(const std::vector<BoardCell*>& covered) {
    const auto isCovered = [&](const BoardCell* cell) { return std::ranges::find(covered, cell) != covered.end(); };
    const auto isFilled = [&](const BoardCell* cell) { return cell->IsTaken() || isCovered(cell); };
    for (const Frame& frame : frames_) {
        const BoardLine line = GamePlay::Instance()->CellsOf(frame.direction, frame.index);
        // Both tests are needed: without the first, a line already full of taken cells would light
        // up wherever the shape is. With no covered cells the first test fails for every line,
        // which hides all frames.
        frame.sprite->Owner().SetActive(std::ranges::any_of(line, isCovered) && std::ranges::all_of(line, isFilled));
    }
}

void LinePreview::OnUpdate() {
    const float pulse = std::sin(static_cast<float>(Time::Now()) * kPulseSpeed);
    // Swings the opacity between 0.84 and 1.
    for (const Frame& frame : frames_) frame.sprite->color.a = 0.92f + 0.08f * pulse;
}

}  // namespace gridhold
