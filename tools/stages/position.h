// Where a stage stands in its chapter and its round. The tutorial stage shares the place of the first.
#pragma once

#include "stages/parameters.h"

namespace gridhold::stages {

struct Position {
    explicit Position(int number)
        : stage(number),
          chapter(std::max(number - 1, 0) / kStagesPerChapter),
          place(std::max(number - 1, 0) % kStagesPerChapter),
          round(chapter / static_cast<int>(kChapters.size())) {}

    const Chapter& ChapterAhead(int steps) const { return kChapters[(chapter + steps) % kChapters.size()]; }
    const Place& Character() const { return kPlaces[place]; }
    int Attribute() const { return ChapterAhead(0).attribute; }
    // Each round pairs the maps with other guests.
    int GuestAttribute() const { return ChapterAhead(1 + round % (Attribute::kCount - 1)).attribute; }
    bool HasBoss() const { return Character().boss != Boss::None; }
    bool IsFirstStep() const { return stage >= 1 && stage <= kFirstSteps; }

    int stage;
    int chapter;
    int place;
    int round;
};

}  // namespace gridhold::stages
