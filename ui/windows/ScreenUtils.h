#pragma once

#include "engine/runtime/Ref.h"

namespace Engine {
class Camera;
class Canvas;
class RawImage;
class Texture;
}  // namespace Engine

/// Copies of the screen, for showing behind a window.
namespace RozuVeviviv::ScreenUtils {

/// What the camera sees, at the screen's size divided by `effectDownsampleFactor`.
std::shared_ptr<Engine::Texture> ScreenToTexture(Engine::Camera& camera, int effectDownsampleFactor);

/// The same with the interface of `canvas` on top. The canvas is left as it was, whatever happens.
std::shared_ptr<Engine::Texture> ScreenToTexture(Engine::Camera& camera, Engine::Canvas& canvas,
                                                 int effectDownsampleFactor);

/// Shows the texture on the image, if there is an image. Without a texture the image becomes invisible.
void SetBackground(const Engine::Ref<Engine::RawImage>& image, std::shared_ptr<Engine::Texture> texture);

}  // namespace RozuVeviviv::ScreenUtils
