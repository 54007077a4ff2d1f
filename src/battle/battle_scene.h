// The battle's share of the stage scene: its three managers, the spawn points, the allies' places, the end line, and
// the walls and the ground at which shots end.
#pragma once

namespace gridhold {

class Object;

void AddBattle(Object& root);

}  // namespace gridhold
