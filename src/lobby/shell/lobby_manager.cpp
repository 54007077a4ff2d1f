/*
 * Builds the lobby's world from LobbyContent and sets it in motion: a camera over the scenery,
 * residents that stroll between stops, and one creature flying in a loop. OnCreate makes the
 * objects and copies the way points, and OnStart then plays the music and starts the flight, which
 * needs both. Each resident is driven by its own coroutine, the flyer by one endless tween.
 */
#include "lobby/shell/lobby_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/render/scenery.h"
#include "engine/tween/tween.h"
#include "foundation/flow/camera_resolution.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/lobby_content.h"
#include "lobby/shell/move_camera.h"

namespace gridhold {
namespace {

// The time for a whole lap whatever its length, so way points set further apart make the creature
// fly faster.
constexpr float kLapSeconds = 20;
constexpr float kFlyerScale = 0.75f;

// Walks from stop to stop, and at each turns to the camera for a while.
class Stroller : public Component {
public:
    // Needs at least one stop, since the walk indexes the list and takes a remainder by its size.
    Stroller(ModelView* view, std::vector<Vec3> stops) : view_(view), stops_(std::move(stops)) {}

private:
    static constexpr float kSpeed = 0.9f;
    static constexpr float kTurnSeconds = 0.35f;
    static constexpr float kFacingCamera = 180;

    // Begins again whenever the object is enabled. next_ is a member, so the resident heads for
    // the stop it had not finished with and does not start over.
    void OnEnable() override { StartRoutine(StrollCoro()); }
    // The turns are tweens, not part of the coroutine, so they are ended separately.
    void OnDisable() override { tween::Kill(Owner()); }

    Routine StrollCoro() {
        // Three stops are visited as 0, 1, 2, 0. With a single stop the resident stays there and
        // just idles and turns.
        for (;; next_ = (next_ + 1) % stops_.size()) {
            co_await WalkCoro(stops_[next_]);
            view_->clip = "Idle";
            // Ends between 155 and 205 degrees, roughly towards the camera but not the same each
            // time.
            tween::Rotate(Owner(), Euler(0, kFacingCamera + Random::Looks().Float(-25, 25), 0), kTurnSeconds);
            co_await WaitForSeconds(Random::Looks().Float(3, 7));
        }
    }

    Routine WalkCoro(Vec3 stop) {
        // True at the start, because a resident is placed on its first stop. Returning here avoids
        // a moment of the walk clip and a look direction of zero length.
        if (Owner().Position() == stop) co_return;
        view_->clip = "Walk";
        tween::Rotate(Owner(), LookRotation(stop - Owner().Position()), kTurnSeconds);
        // The exact comparison relies on MoveTowards giving the stop itself once it is within one
        // step.
        while (Owner().Position() != stop) {
            Owner().SetPosition(MoveTowards(Owner().Position(), stop, kSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }

    ModelView* view_;
    std::vector<Vec3> stops_;
    std::size_t next_ = 0;
};

// The camera is nearly level here, so creatures stand upright.
ModelView& AddCreature(Object& object, const std::string& model) {
    ModelView& view = object.Add<ModelView>(model).AsCreature();
    view.lean = 0;
    return view;
}

void AddResident(Object& map, const Resident& resident) {
    std::vector<Vec3> stops;
    // Stops are given as x and z only; residents walk on the ground at height 0.
    for (const auto& [x, z] : resident.stops) stops.emplace_back(x, 0, z);
    Object& body = map.AddChild(resident.model);
    body.SetPosition(stops.front()).SetRotation(Euler(0, 180, 0)).SetLocalScale(resident.scale);
    ModelView& view = AddCreature(body, resident.model);
    view.fine = resident.fine;
    body.Add<Stroller>(&view, stops);
}

void BuildLobbyMap(Object& map) {
    const LobbyConfig& config = LobbyContent();
    const auto [x, y, z] = config.cameraPosition;
    Object& camera = map.AddChild("Camera");
    camera.SetPosition({x, y, z}).SetRotation(Euler(config.cameraPitch, 0, 0));
    camera.Add<Camera>();
    camera.Add<CameraResolution>();

    MoveCamera& mover = camera.Add<MoveCamera>();
    mover.sky = &map.Add<Scenery>(config.map, Scenery::Form::Live);
    mover.skyboxSpeed = config.skyboxSpeed;
    // The camera may slide equally far to both sides of its start: x = 2 with a reach of 3 allows
    // -1 to 5.
    mover.minPosX = x - config.cameraReach;
    mover.maxPosX = x + config.cameraReach;

    for (const Resident& resident : config.residents) AddResident(map, resident);
}

}  // namespace

void LobbyManager::OnCreate() {
    lobbyMap = &Owner().AddChild("LobbyMap", BuildLobbyMap);
    flyTrf = &lobbyMap->AddChild("Flyer");
    // The outer object is moved along the path and the scaled model hangs below it. MoveFlyPoint
    // takes the model as Child(0), so Body must stay the first child.
    AddCreature(flyTrf->AddChild("Body").SetLocalScale(kFlyerScale), LobbyContent().flyer).blobShadow = false;
    for (const auto& [x, y, z] : LobbyContent().flyWayPoints) flyWayPoints.emplace_back(x, y, z);
}

void LobbyManager::OnStart() {
    SoundManager::Instance()->PlayBgm(BgmType::Bgm_Forest);
    MoveFlyPoint();
}

void LobbyManager::MoveFlyPoint() {
    // Without way points there is no last point to start from, and the creature stays still.
    if (flyWayPoints.empty()) return;
    flyTrf->Child(0).Get<ModelView>()->clip = "Walk";
    // Setting off from the last point closes the loop.
    flyTrf->SetPosition(flyWayPoints.back());
    // The creature faces the way it moved since the previous update. An update without movement
    // gives no direction, so the old rotation is kept.
    tween::CatmullRomPath(*flyTrf, flyWayPoints, kLapSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever)
        .OnUpdate([flyer = flyTrf, last = flyWayPoints.back()]() mutable {
            if (flyer->Position() != last) flyer->SetRotation(LookRotation(flyer->Position() - last));
            last = flyer->Position();
        });
}

void LobbyManager::ResetTutoData() { GameManager::Instance()->ResetTuto(); }

}  // namespace gridhold
