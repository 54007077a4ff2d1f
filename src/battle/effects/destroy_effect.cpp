/*
 * Breaks random pieces off a tray's rim, some at a time or all at once. BuildBreakableTray hides
 * the pieces in the rim and lists their indices as attached. ExplodeObject moves indices out of
 * that list and bodies into destroyPieceList, changes the tray's model, and starts the routine
 * that shrinks the fallen pieces and then hides them.
 */
#include "battle/effects/destroy_effect.h"

#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/render/model_view.h"
#include "engine/tween/tween.h"

namespace gridhold {
namespace {

constexpr int kPieceCount = 50;
const Vec3 kRimHalfSize{1, 0, 0.86f};
constexpr float kRimHeight = 0.2f;
// The tray after one partial break, after more, and after the complete one.
constexpr std::array kWornTrays{"tray_cracked", "tray_crumbling"};
constexpr const char* kRuinedTray = "tray_ruined";

// Dividing by the larger side pushes the circle out to a square, which kRimHalfSize then narrows.
// At 45 degrees, (0.71, 0, 0.71) becomes (1, 0, 1) and then (1, 0.2, 0.86).
Vec3 PointOnRim(int piece) {
    const float angle = 2 * kPi * static_cast<float>(piece) / kPieceCount;
    const Vec3 outward(std::cos(angle), 0, std::sin(angle));
    return outward / std::max(std::abs(outward.x), std::abs(outward.z)) * kRimHalfSize + kUp * kRimHeight;
}

Body& AddPiece(Object& parent, int index) {
    Object& piece = parent.AddChild("Piece").SetLocalPosition(PointOnRim(index));
    piece.SetActive(false);
    piece.Add<ModelView>("tray_piece");
    return piece.Add<Body>();
}

}  // namespace

DestroyEffect& BuildBreakableTray(Object& parent) {
    Object& object = parent.AddChild("Tray");
    DestroyEffect& effect = object.Add<DestroyEffect>();
    effect.tray = &object.Add<ModelView>("tray");
    effect.dust = &object.Add<ParticleEffect>("tray_dust", ParticleEffect::Start::WhenPlayed);
    for (int index = 0; index < kPieceCount; ++index) {
        effect.pieceRigidBody.push_back(&AddPiece(object, index));
        effect.pieceIndexList.push_back(index);
    }
    return effect;
}

void DestroyEffect::ExplodeObject(float removeTime, bool isComplete) {
    const int attached = static_cast<int>(pieceIndexList.size());
    // Partial breaks take 20, 20 and then the last 10 of the 50 pieces; a further one finds none
    // left.
    for (int left = isComplete ? attached : std::min(destroyPieceCount, attached); left > 0; --left) {
        // Swapping the pick to the end makes its removal cheap and keeps any piece from breaking
        // off twice.
        std::swap(Random::Looks().Pick(pieceIndexList), pieceIndexList.back());
        BreakOff(*pieceRigidBody[pieceIndexList.back()]);
        pieceIndexList.pop_back();
    }
    tray->model = isComplete ? kRuinedTray : kWornTrays[std::min(partialBreaks_++, 1)];
    dust->Play();
    StartRoutine("RemovePieces", RemovePiecesCoro(removeTime));
}

void DestroyEffect::BreakOff(Body& piece) {
    Random& random = Random::Looks();
    Object& object = piece.Owner();
    object.SetLocalScale(random.Float(0.7f, 1.4f)).SetActive(true);
    piece.useGravity = true;
    // The local position doubles as the direction away from the tray's centre. A piece at (1, 0.2,
    // 0) flies out at 0.6 to 1.8.
    piece.velocity = object.LocalPosition() * random.Float(0.6f, 1.8f) + kUp * random.Float(2.5f, 4.5f);
    destroyPieceList.push_back(&piece);
}

Routine DestroyEffect::RemovePiecesCoro(float removeTime) {
    for (const Body* piece : destroyPieceList) {
        const Vec3 tumble(Random::Looks().Float(-540, 540), 0, Random::Looks().Float(-540, 540));
        // Pieces of an earlier break may still be in the list, and their old tweens would compete
        // with the new ones.
        tween::Kill(piece->Owner());
        tween::LocalSpin(piece->Owner(), tumble, removeTime);
        // InQuart holds the size at first: at half time only a sixteenth of the shrinking is done.
        tween::Scale(piece->Owner(), 0.1f, removeTime).SetEase(Ease::InQuart);
    }
    co_await WaitForSeconds(removeTime);
    for (const Body* piece : destroyPieceList) piece->Owner().SetActive(false);
    destroyPieceList.clear();
}

}  // namespace gridhold
