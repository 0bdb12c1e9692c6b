/*
 * Adds the effect classes to the type registry it is given, in one function that keeps no state of
 * its own. The classes are passed as template arguments, which is why the headers that define them
 * are included here. Components make up the bulk of the lists.
 */
#include "game/driving/effects/Register.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/effects/CarLightRay.h"
#include "game/driving/effects/Motion.h"
#include "game/driving/effects/QORShadowBehaviour.h"
#include "game/driving/effects/QOR_TransformTweener.h"
#include "game/driving/effects/QorSceneFX_Tween.h"
#include "game/driving/effects/QorUIFX_Tween.h"
#include "game/driving/effects/RewardFX.h"
#include "game/driving/effects/SunMarkers.h"
#include "game/driving/zones/CarLoader.h"
#include "game/progression/cars/CarStatus.h"

namespace QOR::ZEPHON {

void RegisterEffectClasses(Engine::TypeRegistry& types) {
    // The bases Qor_Tween, QorUIFX_Tween and QorUIFX_ImageTween leave Apply without a body, and
    // are not listed.
    types.Add<QorUIFX_ComplexTween, QorUIFX_TweenScale, QorUIFX_TweenScaleWH, QorUIFX_TweenPosition_Simple,
              QorUIFX_TweenRotation_Simple, QorUIFX_TweenColor, QorUIFX_TweenAlpha>();
    // QorSceneFX_TweenScaleConfig is an asset, not a component: scale tweens point to it for
    // shared settings.
    types.Add<QorSceneFX_TweenScale, QorSceneFX_TweenScaleConfig, QorSceneFX_TweenPosition_BeetweenTransforms,
              QorSceneFX_MoveParticles_BeetweenTransforms, QOR_TransformTweener>();
    types.Add<Qor_LookAtBasic, Qor_LookAt, RotatingObjectBasic, RotatingObject, RewardRotation, QORRotate,
              QORObjectShake, Text_ChangeAlpha, ChestBoxMovements, CanvasPointAnchor>();
    types.Add<QORLightSourceFinder, QORLightFlareFinder, QORShadowBehaviour, CarLightRay>();
    // ChallengeFeedback and PickUpFeedback are abstract, so an object is always of one of the
    // classes derived from them.
    types.Add<ChallengeFeedback, QOR_CarRewardFX, QorUIFX_ChallengeCheckpointFeedbackFX, PickUpFeedback,
              QOR_CarRewardFX_UI, QorUIFX_MoveParticleSystemFX>();
}

}  // namespace QOR::ZEPHON
