// Sheets of the art that no one screen shows all of: creatures, poses, effects and maps.
#include <fmt/format.h>

#include <span>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/render/world_label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/data/table_rows.h"
#include "foundation/flow/camera_resolution.h"
#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

using Names = std::span<const std::string>;

constexpr int kColumns = 5;
constexpr int kRows = 7;

// Adds the scene, loads it and runs the game until it is the current one, so a caller can shoot as
// soon as this returns.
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
    // The row is flipped because reading order starts at the top while the share is measured from
    // the bottom. Index 7 in a grid of 5 by 7 is column 2 of the second row, so the share is (2.5
    // / 5, 5.35 / 7), or about (0.5, 0.76).
    const Vec2 share = (Vec2(index % columns, rows - 1 - index / columns) + Vec2(0.5f, 0.35f)) / Vec2(columns, rows);
    // A spot whose ray finds no ground falls back to the origin.
    return camera.ScreenPointToGround(share * camera.PixelViewport().Size()).value_or(Vec3(0));
}

void AddCaption(Object& root, Vec3 position, const std::string& text) {
    auto& label = root.AddChild("Caption").SetPosition(position).Add<WorldText>();
    label.text = text;
    label.size = 24;
    label.offset = {0, -64};
}

// A plain function pointer is taken, so the lambdas passed in can capture nothing. The scene's
// builder keeps a view of the names, not a copy, so whatever owns them has to outlive the building
// of the page.
void ShootPages(Gallery& gallery, std::string_view title, Names names, double wait, void (*build)(Object&, Names)) {
    constexpr std::size_t kPerPage = kColumns * kRows;
    Driver& game = gallery.Launch();
    // Eighty names make three pages of 35, 35 and 10, numbered from 1. The min keeps the last page
    // from reaching past the end, and an empty list takes no picture.
    for (std::size_t first = 0; first < names.size(); first += kPerPage) {
        const std::string page = fmt::format("art_{}_{}", title, first / kPerPage + 1);
        const Names some = names.subspan(first, std::min(kPerPage, names.size() - first));
        Show(game, page, [=](Object& root) { build(root, some); });
        game.Wait(wait);
        gallery.Shoot(page);
    }
}

void CreatureSheets(Gallery& gallery) {
    // The book serves here as a list of names; the tile itself draws the picture called
    // "portrait:" plus the name.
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
    // The time between building a page and shooting it, so that the effects are caught after they
    // have begun to play.
    constexpr double kInFullSwing = 0.15;
    ShootPages(gallery, "effects", render::Effects().Names(), kInFullSwing, [](Object& root, Names names) {
        Camera& camera = AddStageCamera(root);
        camera.background = Color::Hex(0x6a5aa0);
        for (int i = 0; i < std::ssize(names); ++i) {
            const Vec3 spot = Spot(camera, i, kColumns, kRows);
            root.AddChild("Effect").SetPosition(spot).Add<ParticleEffect>(names[i]);
            AddCaption(root, spot, names[i]);
        }
    });
}

// Each shared clip across a row, caught at five moments.
void PoseSheet(Gallery& gallery) {
    static constexpr std::array kClips{"Idle",   "Walk",    "NormalAttack", "Projectile",
                                       "Summon", "Casting", "Skill",        "Die"};
    // One game and one scene hold the whole sheet, 8 clips by 5 columns, so it does not go through
    // ShootPages.
    Driver& game = gallery.Launch();
    Show(game, "art_poses", [](Object& root) {
        Camera& camera = AddStageCamera(root);
        camera.background = Color::Hex(0xe4b87c);
        for (int i = 0; i < std::ssize(kClips) * kColumns; ++i) {
            const char* clip = kClips[i / kColumns];
            // The grid has as many rows as there are clips, so a clip added to the list gets its
            // row without another change.
            const Vec3 spot = Spot(camera, i, kColumns, kClips.size());
            Object& creature = root.AddChild("Creature").SetPosition(spot).SetRotation(Euler(0, 200, 0));
            auto rules = std::make_shared<AnimatorController>();
            rules->AddClip(clip, 1);
            // The clips start together but run at different speeds, so the one second waited below
            // leaves column 0 at 0.15 seconds into its clip and column 4 at 0.75. Changing that
            // wait moves all five moments.
            creature.Add<Animator>(rules).speed = 0.15f * static_cast<float>(i % kColumns + 1);
            creature.Add<ModelView>("dragon2").AsCreature();
            if (i % kColumns == 0) AddCaption(root, spot, clip);
        }
    });
    game.Wait(1);
    gallery.Shoot("art_poses");
}

// Enemies at the gate and down the lane, and blocks of every colour, to see that a map lets them be read.
void AddSampleFight(Object& root) {
    static constexpr std::array kEnemies{"fox1", "slime1", "mushroom1", "bee1", "golem1", "spider2"};
    for (int i = 0; i < std::ssize(kEnemies); ++i) {
        // Steps of three columns, wrapped at eight, give columns 0, 3, 6, 1, 4 and 7, so no two
        // enemies share one. The fourth enemy stands at x = 1 - 3.5 = -2.5 and z = 10.5 - 4.5 = 6.
        const Vec3 place(i * 3 % 8 - 3.5f, 0, 10.5f - 1.5f * static_cast<float>(i));
        root.AddChild("Enemy")
            .SetPosition(place)
            .SetRotation(Euler(0, 180, 0))
            .Add<ModelView>(kEnemies[i])
            .AsCreature();
    }
    for (int cell = 0; cell < 64; ++cell) {
        // A fixed scatter, the same on each map, so that the maps can be compared. Cell 10 gives
        // 100 + 1 = 101, which leaves 1 and gets a block; cell 9 gives 81 + 1 = 82, which leaves 2
        // and stays empty.
        if ((cell * cell + cell / 8) % 5 > 1) continue;
        const int row = cell / 8;
        const Vec3 place(cell % 8 - 3.5f, 0.2f, 0.5f - static_cast<float>(row));
        root.AddChild("Block").SetPosition(place).Add<ModelView>(fmt::format("block_{}", cell / 7 % 5));
    }
}

// The last frame drawn, at any size.
Pictures::Painter LastFrame() {
    // The frame is read when the painter is made, not when it paints, so it survives the scenes
    // drawn afterwards. Halving twice leaves a quarter of the width and height to keep in memory.
    return [frame = Renderer::Get().ReadFrame().Halved().Halved()](std::string_view, int width, int height) {
        Bitmap scaled = Bitmap::Blank(width, height);
        for (int i = 0; i < width * height; ++i) {
            std::uint8_t* pixel = scaled.At(i % width, i / width);
            // Takes the nearest source pixel: at a width of 100 from a frame 400 wide, x = 25
            // reads column 100. Three bytes are copied, and the fourth is set to 255 to make the
            // picture opaque.
            std::copy_n(frame.At(i % width * frame.width / width, i / width * frame.height / height), 3, pixel);
            pixel[3] = 255;
        }
        return scaled;
    };
}

// Every stage map by itself, then all on one sheet, each under its island: an attribute to a column.
void StageMaps(Gallery& gallery) {
    Driver& game = gallery.Launch();
    const Vec2 screen = Application::ScreenSize();
    // Keeps the screen's shape up to twice as high as wide. A screen of 1080 by 2340 has a ratio
    // of 2.17, which is cut to 2 and gives 210 by 420; its grid cell is then 630 high, for the
    // square island above the shot.
    const Vec2 shot = Vec2(1, std::min(screen.y / screen.x, 2.0f)) * 210.0f;
    ui::Node grid = ui::Grid(Attribute::kCount, {shot.x, shot.x + shot.y}, {4, 4});
    for (int i = 0; i < Attribute::kCount * kMapVariants; ++i) {
        const std::string map = fmt::format("{}_{}", i % Attribute::kCount, i / Attribute::kCount);
        const std::string name = "art_map_" + map;
        Show(game, name, [map](Object& root) {
            AddStageCamera(root).Owner().Add<CameraResolution>();
            root.AddChild("Map").Add<Scenery>("stage_" + map);
            AddSampleFight(root);
        });
        gallery.Shoot(name);
        // With no renderer there is no frame to read back, so the tour ends after its first map,
        // without the joint sheet.
        if (!Renderer::Exists()) return;
        // Has to run before the next Show replaces this map on the screen. The picture takes the
        // scene's name, by which the grid finds it below.
        Pictures::DefinePainter(name, LastFrame());
        grid.Add(ui::Box(ui::Picture("map_" + map).Size(shot.x).Anchor(ui::kTop),
                         ui::Picture(name).Size(shot.x, shot.y).Anchor(ui::kBottom))
                     .Stretch());
    }
    Show(game, "art_maps",
         [grid](Object& root) { ui::Build(root, ui::Screen(0, ui::Picture("page").Stretch(), grid)); });
    gallery.Shoot("art_maps");
}

}  // namespace

Tours ArtTours() {
    return {{"art_creatures", CreatureSheets},
            {"art_effects", EffectSheets},
            {"art_poses", PoseSheet},
            {"art_maps", StageMaps}};
}

}  // namespace gridhold
