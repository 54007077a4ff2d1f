// Names for the numbers that tables and saves carry as plain integers: attributes, grades, classes and items.
#pragma once

namespace gridhold {

namespace Attribute {
enum : int { Fire, Water, Wind, Electric, Ground };
inline constexpr int kCount = 5;
// As the first entry of a stage's attribute list: all five.
inline constexpr int kAny = 5;
}  // namespace Attribute

namespace Grade {
enum : int { C, B, A, S, SS, SSS };
inline constexpr int kCount = 6;
inline constexpr const char* kNames[kCount] = {"C", "B", "A", "S", "SS", "SSS"};
}  // namespace Grade

namespace MonsterClass {
enum : int { Normal, Rare, Epic, Legendary };
inline constexpr int kCount = 4;
}  // namespace MonsterClass

namespace AttackType {
enum : int { Melee, Ranged };
}  // namespace AttackType

namespace ItemId {
inline constexpr int kGold = 1001;
inline constexpr int kGem = 1002;
inline constexpr int kEnergy = 1003;
// Ids below this are currencies and never stand in the bag.
inline constexpr int kBagStart = 2000;
inline constexpr int kExpSmall = 2001;
inline constexpr int kExpMedium = 2002;
inline constexpr int kExpLarge = 2003;
inline constexpr int kExpHuge = 2004;
// Left by destroying something of a very high level; no screen takes it.
inline constexpr int kExpRelic = 2005;
inline constexpr int kBlockGradeUp = 3001;
inline constexpr int kMonsterEvolve = 3002;
// Also what a monster's grade-up costs.
inline constexpr int kNormalTicket = 4001;
inline constexpr int kHighTicket = 4002;
inline constexpr int kNormalEgg = 5001;
inline constexpr int kRareEgg = 5002;
inline constexpr int kFirstAttributeEgg = 5003;

constexpr int AttributeEgg(int att) { return kFirstAttributeEgg + att; }
constexpr bool IsCurrency(int id) { return id < kBagStart; }
constexpr bool IsEgg(int id) { return id >= kNormalEgg && id < AttributeEgg(Attribute::kCount); }
}  // namespace ItemId

}  // namespace gridhold
