// Fits the two collection screens with the ways in which a collection grows: the summon and hatch pages, and the
// level-up, grade-up, evolution and destroy popups.
#pragma once

namespace gridhold {

class BlockUIHandler;
class LobbyUIManager;
class MonsterUIHandler;

void AddGrowthScreens(LobbyUIManager& lobby, BlockUIHandler& blocks, MonsterUIHandler& monsters);

}  // namespace gridhold
