/*
 * Keeps one stock per template, in which an instance is either idle under the pool or out with a
 * user. Spawn takes from the idle ones, making or reclaiming one when there are none, and Despawn
 * puts it back. Two tasks work on a stock over time, one filling it and one thinning it out. Both
 * keep a pointer to their stock, so entries of m_stocks must not be erased or moved while a task
 * runs.
 */
#include "engine/runtime/ObjectPool.h"

#include "engine/content/Template.h"

namespace Engine {

ObjectPool& ObjectPool::Create(std::string name, SceneObject& owner) {
    owner.SetName(std::move(name));
    return owner.AddComponent<ObjectPool>();
}

Ref<ObjectPool> ObjectPool::Find(std::string_view name) {
    for (const Ref<ObjectPool>& pool : FindAll<ObjectPool>(Inactive::Include))
        if (!pool->m_dissolved && pool->GetSceneObject().Name() == name)
            return pool;
    return nullptr;
}

void ObjectPool::Dissolve() {
    // Set first, so that Find passes over this pool even while its object still exists.
    m_dissolved = true;
    Destroy(GetSceneObject());
}

void ObjectPool::HandleDestroyed() {
    // Instances that are out sit under other parents and would not go with the pool's object.
    for (const Stock& stock : m_stocks)
        for (const Ref<SceneObject>& instance : stock.out)
            Destroy(instance);
}

int ObjectPool::Stock::Count() {
    // A Ref whose object was destroyed compares equal to null, so this drops the gone instances as
    // well.
    std::erase(idle, nullptr);
    std::erase(out, nullptr);
    return static_cast<int>(idle.size() + out.size());
}

ObjectPool::Stock* ObjectPool::StockOf(const std::shared_ptr<Template>& source) {
    const auto found = std::ranges::find(m_stocks, source, &Stock::source);
    return found == m_stocks.end() ? nullptr : &*found;
}

void ObjectPool::AddTemplate(std::shared_ptr<Template> source, const PoolSettings& settings) {
    // The first settings win: adding a known template again changes nothing.
    if (!source || StockOf(source))
        return;
    Stock& stock = m_stocks.emplace_back(Stock{std::move(source), settings});
    if (settings.preloadFrames > 0)
        StartTask(Preload(&stock));
    else
        Fill(stock, settings.preloadAmount);
}

void ObjectPool::Fill(Stock& stock, int count) {
    // The count is a total of idle and out, not a number to add. With a limit of 10, a request for
    // 12 becomes 10, and a stock of 7 gets 3 more.
    count = std::min(count, stock.settings.limit.value_or(count));
    for (int have = stock.Count(); have < count; ++have)
        stock.idle.emplace_back(stock.source->InstantiateInactive(&GetTransform()));
}

Task ObjectPool::Preload(Stock* stock) {
    const PoolSettings& settings = stock->settings;
    co_await WaitSeconds{settings.preloadDelay};
    for (int frame = 1; frame <= settings.preloadFrames; ++frame) {
        // Multiplying before dividing spreads the remainder: 10 instances over 4 frames give
        // totals of 2, 5, 7 and 10.
        Fill(*stock, settings.preloadAmount * frame / settings.preloadFrames);
        co_await NextFrame{};
    }
}

Ref<SceneObject> ObjectPool::Spawn(const std::shared_ptr<Template>& source, Transform* parent) {
    AddTemplate(source);
    Stock* stock = StockOf(source);
    if (!stock)
        return nullptr;

    // Count runs even when there are idle instances, because it drops the gone ones before the
    // back of the list is used.
    if (const int count = stock->Count(); stock->idle.empty())
        Fill(*stock, count + 1);
    if (stock->idle.empty() && stock->settings.reuseOldest && !stock->out.empty())
        Despawn(*stock->out.front());
    if (stock->idle.empty())
        return nullptr;

    // New instances join at the back, which keeps the oldest at the front for reuse.
    Ref<SceneObject> instance = stock->out.emplace_back(std::move(stock->idle.back()));
    stock->idle.pop_back();
    Transform& transform = instance->GetTransform();
    transform.SetParent(parent, Keep::LocalPose);
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    // Activated last, once it is already at its place under the new parent.
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Despawn(SceneObject& instance) {
    for (Stock& stock : m_stocks) {
        // Nothing erased means the instance is not out of this stock; a second Despawn of the same
        // instance therefore does nothing.
        if (std::erase(stock.out, &instance) == 0)
            continue;
        instance.SetActive(false);
        instance.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
        stock.idle.emplace_back(instance);
        if (stock.settings.cullAbove && !stock.culling.IsRunning())
            stock.culling = StartTask(Cull(&stock));
        return;
    }
}

Task ObjectPool::Cull(Stock* stock) {
    // Instances that are out count towards the surplus but are not destroyed: with cullAbove 5, 4
    // out and 3 idle, two idle ones go.
    const auto hasSurplus = [stock] { return stock->Count() > *stock->settings.cullAbove && !stock->idle.empty(); };
    while (hasSurplus()) {
        co_await WaitSeconds{stock->settings.cullDelay};
        // The surplus is measured anew at each step, since instances may have been spawned or
        // destroyed during the wait.
        for (int culled = 0; culled < stock->settings.cullPerPass && hasSurplus(); ++culled) {
            Destroy(stock->idle.back());
            stock->idle.pop_back();
        }
    }
}

}  // namespace Engine
