/*
 * Follows bosses through their attacks and photographs them at chosen moments. Most of the tours
 * are rows in a table: BossTour turns a list of pictures into a tour that waits for a boss's
 * signs, waits some seconds more and shoots. The hand-written ones need a special board, a forced
 * mission or several bosses in turn. StartFirstMission does the shared work for the two that begin
 * with a boss's first mission.
 */
#include "battle/bosses/boss_mission_manager.h"
#include "pilot/battle_setups.h"
#include "pilot/boss_fight.h"
#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

constexpr int kFramesPerRefill = 120;

// One picture, so many seconds after the one before it or, if it names any, after its signs next appear.
struct Picture {
    const char* name;
    double after;
    Signs signs{};
};

void LayBoard() {
    BossFight::Lay({"00.33.11", "0.2333.1", ".222..11", "...44...", "22..44..", ".2..44.3", "11..4.03", "112.0003"});
}

Tour BossTour(const std::string& name, int monIndex, std::vector<Picture> pictures) {
    // The tour runs long after BossTour has returned, so the name and the pictures are captured by
    // value.
    return {"boss_" + name, [=](Gallery& gallery) {
                Driver& game = gallery.Launch(RichAccount());
                BossFight fight(game, monIndex);
                game.afterFrame.Connect(*fight.boss, [boss = fight.boss] {
                    // The board is laid again on frames that divide by 120, but not during a
                    // pattern, so that it does not change under an attack. If frame 240 falls
                    // within a pattern, the next chance is frame 360.
                    if (!boss->isPattern && Time::Frame() % kFramesPerRefill == 0) LayBoard();
                });
                for (const Picture& picture : pictures) {
                    // Summons left over from the last attack are cleared before the wait for a new
                    // one. A picture without signs belongs to the attack before it, so its summons
                    // are left standing.
                    if (!picture.signs.empty()) BossFight::KillSummons();
                    // Later pictures are timed from earlier ones, so once a sign fails to come the
                    // rest of the tour is given up.
                    if (!picture.signs.empty() && !fight.Until(picture.signs)) return;
                    // In the dragon's tour breath_warning waits 0.17 after its signs and breath
                    // 0.53 more, which puts the second picture 0.7 seconds after the signs.
                    game.Wait(picture.after);
                    gallery.Shoot("boss_" + name + "_" + picture.name);
                }
            }};
}

BossFight StartFirstMission(Driver& game, int monIndex) {
    BossFight fight(game, monIndex);
    LayBoard();
    // The missions are cut down to those of entry 0 before the boss is worn down, so that its
    // lower health finds no others to start.
    fight.boss->baseBossMissionPatternData = MissionEntriesOf(fight.boss->baseBossPatternData, 0);
    WearDown(*fight.boss, 0.4f);
    fight.Until({"Casting"});
    return fight;
}

void Spider(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    StartFirstMission(game, 28);
    game.Wait(4);
    gallery.Shoot("boss_spider_brood");
}

void Punishment(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    BossFight fight = StartFirstMission(game, 9);
    fight.Until({"fireball"});
    game.Wait(0.45);
    gallery.Shoot("boss_punishment");
    // Waiting for the blast's own sign, not for a set time, keeps the picture right however long
    // the fireball flies.
    fight.Until({"fireball_blast"});
    game.Wait(0.1);
    gallery.Shoot("boss_punishment_hit");
}

void WolfOnTheBoard(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    BossFight fight(game, 21);
    // The blocks lie in the lower five rows and the top three are empty. Unlike in BossTour,
    // nothing lays the board again, so what the wolf does to it stays visible.
    BossFight::Lay({"........", "........", "........", "1......0", "1.....00", "22...440", "12..4403", "112.0003"});
    fight.Until({"wolf_bite"});
    gallery.Shoot("boss_wolf_hunt");
}

// Every boss that sets lines, with the banner that announces them and then the card that lists them.
void LineMissions(Gallery& gallery) {
    // The size is written out because nested braces give the compiler nothing to deduce it from. A
    // new boss needs it raised; a size too large would add an entry with a null name.
    constexpr std::array<std::pair<const char*, int>, 7> kBosses{{{"dragon", 11},
                                                                  {"snake", 19},
                                                                  {"phantom", 25},
                                                                  {"spider", 27},
                                                                  {"bat", 42},
                                                                  {"sun_flora", 69},
                                                                  {"sting", 72}}};
    constexpr double kArrivalSeconds = 4;
    constexpr double kBannerSeconds = 3.6;
    for (const auto& [name, monIndex] : kBosses) {
        // Each boss gets a new game, which ends the last one, so the fight from the previous round
        // must not be used again.
        Driver& game = gallery.Launch(RichAccount());
        BossFight fight(game, monIndex);
        LayBoard();
        game.Wait(kArrivalSeconds);
        // Replaces the whole list, so the mission waited for below is the one left to start.
        fight.boss->baseBossMissionPatternData = {
            {.type = static_cast<int>(BossMissionType::Match), .startHp = 100, .id = "lines"}};
        WearDown(*fight.boss, 0.9f);
        // Leaves the whole tour, not just this boss, when the mission does not come in time.
        if (!game.Until("the lines",
                        [&] { return fight.boss->bossMissionMgr->bossMissionType == BossMissionType::Match; }))
            return;
        game.Wait(1);
        gallery.Shoot(fmt::format("boss_{}_lines_announced", name));
        // Counted on top of the second above, so the card is shot 4.6 seconds after the mission is
        // seen to begin.
        game.Wait(kBannerSeconds);
        gallery.Shoot(fmt::format("boss_{}_lines", name));
    }
}

}  // namespace

// Pictures are waited for in the order listed, so one without signs has to stay right behind the
// picture it is timed from. BossTour puts "boss_" before its name, while the hand-written tours at
// the end spell it out.
Tours BossTours() {
    // clang-format off
    return {
        BossTour("bat", 42, {
            {"aimed", 0.35, {"water_drop"}}, {"scatter", 0.4, {"sonar"}},
            {"storm", 0.45, {"storm_orb"}}, {"storm_burst", 0.15, {"storm_orb_blast"}},
            {"sweep_warning", 0.25, {"bat_whirl"}}, {"sweep", 1.15}}),
        BossTour("dragon", 11, {
            {"arrival", 4}, {"aimed", 0.35, {"fireball"}},
            {"lob", 0.35, {"magma_bomb"}}, {"lob_burst", 0.15, {"magma_bomb_blast"}},
            {"breath_warning", 0.17, {"Skill1", "straight"}}, {"breath", 0.53}, {"burn", 1},
            {"random_breath", 0.5, {"fire_breath", "turned"}}}),
        BossTour("snake", 19, {
            {"fangs", 0.4, {"fire_fang"}},
            {"triple_breath_warning", 0.4, {"Skill1"}}, {"triple_breath", 0.6},
            {"swing_warning", 0.17, {"Skill2"}}, {"swing", 0.33}}),
        BossTour("hermit_king", 45, {
            {"aimed", 0.35, {"pearl"}}, {"scatter", 0.4, {"bubble_shot"}},
            {"wind_up", 0.3, {"boss_charge_water", "Idle"}}, {"spin", 1.4, {"hermit_whirl"}},
            {"tornado_rising", 0.15, {"Skill1"}}, {"tornado", 0.55},
            {"shield", 4, {"Hide"}}}),
        BossTour("phantom", 25, {
            {"aimed", 0.35, {"wisp"}}, {"take", 0.5, {"Casting"}}, {"hold", 1.9, {"Casting"}},
            {"throw", 0.42, {"thrown_block"}}, {"throw_burst", 0.2},
            {"souls", 1.4, {"soul_meteor"}}, {"souls_burst", 0.35}}),
        BossTour("sting", 72, {
            {"swarm", 1.6, {"Summon"}}, {"stinger", 0.3, {"great_stinger", "aside"}},
            {"random_stinger", 0.3, {"great_stinger", "turned"}},
            {"slash_warning", 0.45, {"Skill1"}}, {"slash", 0.42}, {"double_slash", 0.85, {"Skill2"}}}),
        BossTour("sun_flora", 69, {
            {"aimed", 0.35, {"petal_dart"}}, {"scatter", 0.4, {"razor_leaf"}},
            {"seedlings", 0.9, {"Summon", "summons"}},
            {"seeds_falling", 1.35, {"Summon", "seed_bomb"}}, {"seeds_landing", 0.3},
            {"rain", 2.3, {"Casting"}},
            {"wind_warning", 0.1, {"gust"}}, {"wind", 0.7}}),
        BossTour("wolf", 22, {
            {"bite", 0.1, {"wolf_bite"}}, {"thunder_warning", 0.35, {"Skill1"}}, {"thunder", 0.27},
            {"smash_warning", 0.5, {"Skill2"}}, {"smash", 0.6}, {"pack", 1.2, {"Summon"}}}),
        {"boss_wolf_hunt", WolfOnTheBoard},
        {"boss_spider", Spider},
        {"boss_punishment", Punishment},
        {"boss_line_missions", LineMissions},
    };
    // clang-format on
}

}  // namespace gridhold
