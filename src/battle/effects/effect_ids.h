// The ids under which resources/Config names the effects, and the names of those that come in five attributes.
#pragma once

#include <string>
#include <string_view>

namespace gridhold {

namespace EffectId {
// In the defence configuration.
constexpr int LineShot(int att) { return 10 * att + 10; }
constexpr int Hit(int att) { return 10 * att + 11; }
inline constexpr int kBurn = 100;

// In the monster configuration.
constexpr int MonsterShot(int att) { return att + 100; }
constexpr int MonsterHit(int att) { return att + 200; }
// A boss's shot with an id above this has a look of its own: the effect named, and "<that name>_blast" for its burst.
inline constexpr int kLastPlainBossShot = 1000;
inline constexpr int kWaterTornado = 3001;
inline constexpr int kFireBreath = 3002;
inline constexpr int kGust = 3003;
inline constexpr int kPhantomGrip = 3004;
}  // namespace EffectId

// "missile" and Water give "missile_water", an effect of resources/Effects.
std::string AttributeEffect(std::string_view family, int att);

}  // namespace gridhold
