// A gust that runs along a row or a column. Every block that it passes hops one cell onward, or off the board at the
// edge; one that lands in a full line breaks it. A block stays where it is if the next cell will not be free.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace gridhold {

class Block;
class BoardCell;
class Body;

class WindAttack : public Component {
public:
    // As the player sees it.
    enum Direction : int { Down, Left, Up, Right };
    using ReturnCallBack = std::function<void(const std::string& id, Object& gust)>;

    static constexpr float kLockTime = 1;  // of the line that it runs along

    // Once, when it is made.
    void SetWindAttack(std::string returnIndex, ReturnCallBack giveBack);
    void MoveWindAttack(float velocity, int direction, Vec3 iPos);
    // Along a random line, which it locks.
    void MoveRandomWindAttack(float velocity);

private:
    void OnAttach() override;
    void OnContactEnter(Collider& other) override;
    BoardCell* NextCell(const BoardCell& cell) const;
    bool CanLeave(const BoardCell& cell) const;
    void WindMoveBlock(Block& block, BoardCell* next) const;

    Body* rigid = nullptr;
    int dirType = -1;
    ReturnCallBack returnCallBack;
    std::string returnID;
};

}  // namespace gridhold
