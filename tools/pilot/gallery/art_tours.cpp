// Sheets of the art that no one screen shows all of: creatures, poses, effects and maps.
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/map/map.h"
#include "engine/render/model_view.h"
#include "engine/render/scenery.h"
#include "engine/render/world_label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

using Names = std::span<const std::string>;

constexpr int kColumns = 5;
constexpr int kRows = 7;

void Show(Driver& game, const std::string& name, Template build) {
    Scenes::Add({name, std::move(build)});
    Scenes::Load(name);
    game.UntilScene(name);
}

Camera& AddStageCamera(Object& root) {
    return root.AddChild("Camera").SetPosition({0, 22.3f, -12.1f}).SetRotation(Euler(63.5f, 0, 0)).Add<Camera>();
}

// A place on the ground of a grid that fills the stage camera's view, in reading order.
Vec3 Spot(const Camera& camera, int index, int columns, int rows) {
    const Vec2 share = (Vec2(index % columns, rows - 1 - index / columns) + Vec2(0.5f, 0.35f)) / Vec2(columns, rows);
    return camera.ScreenPointToGround(share * camera.PixelViewport().size).value_or(Vec3(0));
}

void Caption(Object& root, Vec3 position, const std::string& text) {
    auto& label = root.AddChild("Caption").SetPosition(position).Add<WorldText>();
    label.text = text;
    label.size = 24;
    label.offset = {0, -64};
}

void ShootPages(Gallery& gallery, std::string_view title, Names names, double wait, void (*build)(Object&, Names)) {
    constexpr std::size_t kPerPage = kColumns * kRows;
    Driver& game = gallery.Launch();
    for (std::size_t first = 0; first < names.size(); first += kPerPage) {
        const std::string page = fmt::format("art_{}_{}", title, first / kPerPage + 1);
        const Names some = names.subspan(first, std::min(kPerPage, names.size() - first));
        Show(game, page, [=](Object& root) { build(root, some); });
        game.Wait(wait);
        gallery.Shoot(page);
    }
}

void CreatureSheets(Gallery& gallery) {
    render::Book creatures("model");
    render::Problems problems;
    creatures.AddFolder("Models/Creatures", ".model", problems);
    ShootPages(gallery, "creatures", creatures.Names(), 0, [](Object& root, Names names) {
        ui::Node grid = ui::Grid(kColumns, {206, 262}, {8, 8});
        for (const std::string& name : names) {
            grid.Add(ui::Picture("tile").Stretch().Add(ui::Picture("portrait:" + name).Size(190).At(0, 20),
                                                       ui::Label(name, 26).Anchor(ui::kBottom).At(0, 26)));
        }
        ui::Build(root, ui::Screen(0, ui::Picture("page").Stretch(), grid));
    });
}

void EffectSheets(Gallery& gallery) {
    constexpr double kInFullSwing = 0.15;
    ShootPages(gallery, "effects", render::Effects().Names(), kInFullSwing, [](Object& root, Names names) {
        Camera& camera = AddStageCamera(root);
        camera.background = Color::Hex(0x6a5aa0);
        for (int i = 0; i < std::ssize(names); ++i) {
            const Vec3 spot = Spot(camera, i, kColumns, kRows);
            root.AddChild("Effect").SetPosition(spot).Add<ParticleEffect>(names[i]);
            Caption(root, spot, names[i]);
        }
    });
}

// Each shared clip across a row, caught at five moments.
void PoseSheet(Gallery& gallery) {
    static constexpr std::array kClips{"Idle",   "Walk",    "NormalAttack", "Projectile",
                                       "Summon", "Casting", "Skill",        "Die"};
    Driver& game = gallery.Launch();
    Show(game, "art_poses", [](Object& root) {
        Camera& camera = AddStageCamera(root);
        camera.background = Color::Hex(0xe4b87c);
        for (int i = 0; i < std::ssize(kClips) * kColumns; ++i) {
            const char* clip = kClips[i / kColumns];
            const Vec3 spot = Spot(camera, i, kColumns, kClips.size());
            Object& creature = root.AddChild("Creature").SetPosition(spot).SetRotation(Euler(0, 200, 0));
            auto rules = std::make_shared<AnimatorController>();
            rules->AddClip(clip, 1);
            creature.Add<Animator>(rules).speed = 0.15f * static_cast<float>(i % kColumns + 1);
            creature.Add<ModelView>("dragon2").AsCreature();
            if (i % kColumns == 0) Caption(root, spot, clip);
        }
    });
    game.Wait(1);
    gallery.Shoot("art_poses");
}

// Maps with a sky are seen in the lobby's tours, and one without ground is only a part for others to use.
void StageMaps(Gallery& gallery) {
    Driver& game = gallery.Launch();
    for (const std::string& name : render::Maps().Names()) {
        const render::Map& map = render::Maps().Get(name);
        if (map.ground.empty() || !map.clouds.empty()) continue;
        Show(game, "art_map_" + name, [name](Object& root) {
            AddStageCamera(root);
            root.AddChild("Map").Add<Scenery>(name);
        });
        gallery.Shoot("art_map_" + name);
    }
}

}  // namespace

Tours ArtTours() {
    return {{"art_creatures", CreatureSheets},
            {"art_effects", EffectSheets},
            {"art_poses", PoseSheet},
            {"art_maps", StageMaps}};
}

}  // namespace gridhold
