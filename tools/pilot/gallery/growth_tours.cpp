/*
 * Drives the screens where a collection grows, from summoning and hatching to levelling, grading
 * and destroying, and takes named pictures on the way. A tour launches its own game on a prepared
 * account through OpenTab, then taps controls by name in a fixed order, so a popup is closed
 * before the controls behind it are used. The waits between taps give shows and advertisements
 * time to run. GrowthTours hands the tours out by name.
 */
#include <fmt/format.h>

#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

Driver& OpenTab(Gallery& gallery, const PreparedAccount& account, std::string_view tab) {
    Driver& game = gallery.Launch(account);
    game.UntilScene("Lobby");
    game.Wait(0.5);
    game.Tap(tab);
    return game;
}

// A picture at each of these times into a show that has just begun.
void Film(Gallery& gallery, Driver& game, std::string_view show, std::initializer_list<double> times) {
    // Times count from here and not from the last picture, so time spent on shooting does not pile
    // up. If 0.1 s has gone by since the picture at 0.5, the wait for 1.4 is 0.8 s. The times must
    // rise, or a wait would be negative.
    const double start = Time::Now();
    int frame = 0;
    for (const double time : times) {
        game.Wait(start + time - Time::Now());
        gallery.Shoot(fmt::format("{}_{}", show, ++frame));
    }
}

void Summon(Gallery& gallery) {
    Driver& game = OpenTab(gallery, RichAccount(), "tab_block");
    gallery.TapAndShoot("tab_summon", "summon_normal");
    gallery.TapAndShoot("SummonPage/Odds", "summon_odds");
    game.Tap("Pop_BlockProbabilityInfo/Close");
    game.Tap("summon_free");
    game.Wait(5.5);
    game.Tap("AdClose");
    game.Wait(5);
    gallery.Shoot("summon_result_one");
    gallery.TapAndShoot("SummonResult/ok", "summon_cooldown");

    gallery.TapAndShoot("SummonKind1", "summon_high");
    game.Tap("summon_five");
    // Film takes its start when it is called, so nothing may come between the tap and this line.
    // The result is shot 1.5 s after the last frame, about 5.6 s into the show.
    Film(gallery, game, "summon_show", {0.5, 1.4, 2.1, 2.7, 3.3, 4.1});
    game.Wait(1.5);
    gallery.Shoot("summon_result_five");
}

void Hatch(Gallery& gallery) {
    Driver& game = OpenTab(gallery, RichAccount(), "tab_monster");
    game.Tap("tab_hatch");
    gallery.TapAndShoot("Nest0/Bed", "hatch_picking");
    game.Tap("Egg5001");
    gallery.TapAndShoot("Egg5003", "hatch_egg");
    gallery.TapAndShoot("EggInfo/Odds", "hatch_odds");
    game.Tap("Pop_MonsterProbabilityInfo/Close");
    game.Tap("hatch_start");
    game.Tap("Nest1/Ad");
    game.Wait(5.5);
    game.Tap("AdClose");
    // Passes a whole hour, where Wait passes seconds, so that the nests are shot well into their
    // hatching.
    game.Sleep(3600);
    game.Wait(2);
    gallery.Shoot("hatch_nests");

    game.Tap("Nest1/hatch_now");
    Film(gallery, game, "hatch_show", {0.6, 3.2, 4.2, 5.5, 6.2, 6.6});
    game.Wait(1.5);
    gallery.Shoot("hatch_result");
}

void EmptyHands(Gallery& gallery) {
    PreparedAccount account;
    account.play.maxClearStage = 1;
    Driver& game = OpenTab(gallery, account, "tab_monster");
    gallery.TapAndShoot("tab_hatch", "hatch_empty");
    game.Tap("tab_deck");
    game.Tap("12_0");
    gallery.TapAndShoot("level_up", "level_up_empty");
    game.Tap("LevelUpPop/Close");
    gallery.TapAndShoot("grade_up", "grade_up_unready");
}

void Improve(Gallery& gallery) {
    PreparedAccount account = RichAccount();
    // The ids that come back name the tiles to scroll to and tap, and the pieces must be in the
    // account before it is launched.
    const std::string block = account.AddBlock(403, Attribute::Fire, 42, Grade::A);
    const std::string monster = account.AddMonster(10, 100, Grade::S);
    const std::string top = account.AddBlock(406, Attribute::Ground, 160, Grade::SSS);
    Driver& game = OpenTab(gallery, account, "tab_block");
    game.ScrollTo(top);
    game.Tap(top);
    gallery.TapAndShoot("level_up", "level_up_top_grade");
    game.Tap("LevelUpPop/Close");
    game.Tap("Information/Close");
    game.ScrollTo(block);
    game.Tap(block);
    game.Tap("level_up");
    for (const char* control : {"Have2001", "Have2002", "Have2002", "Have2003"}) game.Tap(control);
    gallery.TapAndShoot("level_auto", "level_up");
    game.Tap("AutoMax");
    game.Tap("level_confirm");
    gallery.Shoot("level_up_done");
    game.Tap("LevelUpPop/Close");
    gallery.TapAndShoot("grade_up", "grade_up_block");
    game.Tap("NeedResources");
    // The chooser's tiles are named by id, so the block is looked up by its place in the account,
    // which must hold at least eleven.
    gallery.TapAndShoot("Pop_BlockDestroy/" + account.blocks.userBlock[10].blockID, "grade_up_materials");

    // A second launch from the same account, which the first game received as const, so the levels
    // gained there are not in it. From here on only `again` is driven.
    Driver& again = OpenTab(gallery, account, "tab_monster");
    again.ScrollTo(monster);
    again.Tap(monster);
    gallery.TapAndShoot("level_up", "level_up_monster");
    again.Tap("LevelUpPop/Close");
    gallery.TapAndShoot("grade_up", "grade_up_monster");
    again.Tap("GradeUpPop/Close");
    gallery.TapAndShoot("evolve", "evolve");
    gallery.TapAndShoot("evolve_confirm", "evolve_done");
}

void Destroy(Gallery& gallery) {
    Driver& game = OpenTab(gallery, RichAccount(), "tab_monster");
    game.Tap("Destroy");
    game.Tap("Select");
    gallery.TapAndShoot("Option2", "destroy");
    game.Tap("destroy_confirm");
    game.Wait(1.5);
    gallery.Shoot("destroy_rewards");
}

}  // namespace

// The functions have internal linkage and are reached only through this list, so a new tour needs
// a line here.
Tours GrowthTours() {
    return {{"growth_summon", Summon},
            {"growth_hatch", Hatch},
            {"growth_beginner", EmptyHands},
            {"growth_improve", Improve},
            {"growth_destroy", Destroy}};
}

}  // namespace gridhold
