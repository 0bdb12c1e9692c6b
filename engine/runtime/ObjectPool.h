#pragma once

#include "engine/runtime/SceneObject.h"

#include <deque>
#include <optional>

namespace Engine {

class Template;

/// How a pool looks after the instances of one template.
struct PoolSettings {
    int preloadAmount = 1;
    int preloadFrames = 0;     ///< Spreads the preloading over this many frames; 0 does it at once.
    float preloadDelay = 0.f;  ///< Game seconds before spread preloading starts.

    std::optional<int> limit;  ///< The most instances that may be out at once.
    bool reuseOldest = false;  ///< At the limit, take back the oldest instance rather than refuse.

    std::optional<int> cullAbove;  ///< Idle instances are destroyed while there are more than this many in all.
    float cullDelay = 60.f;        ///< Game seconds between two passes of that.
    int cullPerPass = 5;
};

/// Hands out instances of templates and takes them back, so that they need not be made again. Idle instances wait,
/// inactive, under the pool's own object, whose name is the pool's.
class ObjectPool : public Component {
public:
    /// A pool on `owner`, which it renames.
    static ObjectPool& Create(std::string name, SceneObject& owner);
    static Ref<ObjectPool> Find(std::string_view name);

    /// Destroys the pool's object and every instance, out or idle. The name is free again at once.
    void Dissolve();

    void AddTemplate(std::shared_ptr<Template> source, const PoolSettings& settings = {});

    /// An active instance at `parent`'s origin; absent at the limit. A new template is added with default settings.
    Ref<SceneObject> Spawn(const std::shared_ptr<Template>& source, Transform* parent);
    /// Ignores an object that is not out of this pool.
    void Despawn(SceneObject& instance);

    void HandleDestroyed() override;

private:
    struct Stock {
        std::shared_ptr<Template> source;
        PoolSettings settings;
        std::vector<Ref<SceneObject>> idle;
        std::deque<Ref<SceneObject>> out;  ///< The oldest first.
        TaskHandle culling;

        /// Instances that are still there: a scene takes those that were spawned into it along when it goes.
        int Count();
    };

    Stock* StockOf(const std::shared_ptr<Template>& source);
    void Fill(Stock& stock, int count);
    Task Preload(Stock* stock);
    Task Cull(Stock* stock);

    std::deque<Stock> m_stocks;  ///< A deque, since tasks point into it.
    bool m_dissolved = false;
};

}  // namespace Engine
