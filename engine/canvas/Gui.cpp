/*
 * Turns requests that are repeated in every frame into lasting canvas objects. A request finds the
 * item of the same rectangle and kind, or creates it, then rewrites its text and position and
 * marks it as wanted. In the Effects phase the marks become the objects' active states and are
 * cleared along with the clicks, so a click is reported only to requests made between its arrival
 * and that phase.
 */
#include "engine/canvas/Gui.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Runtime.h"

#include <deque>

namespace Engine {
namespace {

/// Keeps an ordinary control for each rectangle that is asked for, and hides those that a frame has left out.
class GuiControls : public Tracked {
public:
    struct Item {
        Rect area;
        bool isButton = false;
        Ref<SceneObject> object;
        Ref<Text> label;
        bool wanted = false;
        bool clicked = false;
    };

    GuiControls() : m_root(SceneObject::Create("Gui")) {
        m_root->KeepAcrossScenes();
        m_root->AddComponent<Canvas>().sortingOrder = std::numeric_limits<int>::max();
        Runtime::Current().On(FramePhase::Effects).AddListener(this, &GuiControls::EndFrame);
    }

    const Item& Show(const Rect& area, bool isButton, std::string text) {
        // The text is not part of the match, so a label with a changing number keeps its object.
        // Two requests for the same rectangle and kind in one frame share one object, and the
        // later text wins.
        const auto found = std::ranges::find_if(
            m_items, [&](const Item& item) { return item.area == area && item.isButton == isButton; });
        Item& item = found != m_items.end() ? *found : Create(area, isButton);
        RectTransform& rect = *item.object->GetComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 1.f};
        // Requests count y downwards and the canvas counts it upwards, hence the minus. At a scale
        // factor of 2, a corner at pixel 40, 20 lands at 20, -10.
        rect.anchoredPosition = Vec2{area.x, -area.y} / Canvas::ScaleFactor();
        rect.sizeDelta = area.Size() / Canvas::ScaleFactor();
        item.object->SetName(text);
        item.label->text = std::move(text);
        item.wanted = true;
        return item;
    }

private:
    Item& Create(const Rect& area, bool isButton) {
        SceneObject& object = SceneObject::Create({}, &m_root->GetTransform());
        object.AddComponent<RectTransform>();
        Item& item = m_items.emplace_back(Item{area, isButton, object});
        if (isButton) {
            object.AddComponent<Image>().color = Colors::Black.WithAlpha(0.7f);
            // The listener holds a reference to the item. It stays valid because a deque does not
            // move its elements when it grows at the end, and no item is ever erased.
            object.AddComponent<Button>().onClick.AddListener(this, [&item] { item.clicked = true; });
        }
        item.label = object.AddComponent<Text>();
        item.label->align = isButton ? Text::HorizontalAlign::Center : Text::HorizontalAlign::Left;
        return item;
    }

    void EndFrame() {
        for (Item& item : m_items) {
            // Reads the mark and clears it in one step, so an item that the next frame does not
            // ask for is switched off.
            item.object->SetActive(std::exchange(item.wanted, false));
            item.clicked = false;
        }
    }

    Ref<SceneObject> m_root;
    std::deque<Item> m_items;
};

}  // namespace

void Gui::Label(const Rect& area, std::string text) {
    Service<GuiControls>().Show(area, false, std::move(text));
}

bool Gui::Button(const Rect& area, std::string text) {
    return Service<GuiControls>().Show(area, true, std::move(text)).clicked;
}

}  // namespace Engine
