/*
 * Names the animator state of an animation entry, and passes the translation manager to a view's
 * parameters.
 */
#include "ui/windows/WindowConfiguration.h"

#include "engine/runtime/EnumNames.h"

#include <fmt/format.h>

namespace RozuVeviviv {

std::string GUIAnimation::GetGUIAnimationName() const {
    const std::string_view context = Engine::EnumName(AnimationContext);
    return WindowCfg ? fmt::format("{0}_{1}", context, WindowCfg->AssetName()) : std::string{context};
}

void WindowViewConfiguration::DoTranslate(Engine::Ref<TranslationManager> translationMgr) {
    // Stored even when null, but then nothing is translated.
    m_translationMgr = std::move(translationMgr);
    if (m_translationMgr)
        DoTranslateImpl();
}

}  // namespace RozuVeviviv
