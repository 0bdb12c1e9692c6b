#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Component.h"
#include "game/driving/traffic/RoadNetwork.h"

namespace QOR::ZEPHON {

/// A scene's road network. Its shape never changes once it is prepared; only who holds what does.
class KVMainManager : public Engine::Component {
public:
    std::shared_ptr<Engine::DataFile> network;  ///< As `EncodeLanes` wrote it. Without one, `lanes` stays as set.
    std::vector<KVLaneInfo> lanes;
    Engine::Event<> OnClosing;  ///< The last moment at which the lanes may be read.

    /// `manager`, or else the scene's, prepared; absent when there is none.
    static Engine::Ref<KVMainManager> Resolve(const Engine::Ref<KVMainManager>& manager);

    /// An identifier under which a car, a light or a road block holds points.
    int NewReservationID() { return ++m_lastID; }

    /// These throw for a reference to something that is not there.
    KVLaneInfo& Lane(int lane) { return lanes.at(static_cast<std::size_t>(lane)); }
    KVLaneConnector& Connector(const KVPointReference& at) {
        return Lane(at.lane).connectors.at(static_cast<std::size_t>(at.connector));
    }
    /// All the points of the lane or connector.
    std::vector<KVPoints>& Track(const KVPointReference& at) {
        return at.OnConnector() ? Connector(at).points : Lane(at.lane).points;
    }
    KVPoints& Point(const KVPointReference& at) { return Track(at).at(static_cast<std::size_t>(at.point)); }
    /// Whether the reference names a point that is there, so that the three above would not throw.
    bool Has(const KVPointReference& at) const;

    /// Without `onConnectors`, only the points of the lanes count.
    KVPointReference NearestPoint(const Engine::Vec3& position, bool onConnectors = true);

    void HandleDestroyed() override { OnClosing.Raise(); }

    ENGINE_CLASS(KVMainManager, Engine::Component, network)

private:
    void Prepare();

    bool junctionsProcessed = false;
    int m_lastID = 0;
};

/// Follows the road point that is nearest to its object. No scene has one: nothing listens to `onPointChanged`, and the
/// search goes over the whole network in every frame, which the slowest phones would pay for nothing.
class KVPlayerFinder : public Engine::Component {
public:
    Engine::Ref<KVMainManager> manager;
    Engine::Event<int, int, int> onPointChanged;  ///< Lane, connector or -1, and point.

    void HandleStarted() override { manager = KVMainManager::Resolve(manager); }
    void HandleUpdate() override;

    ENGINE_CLASS(KVPlayerFinder, Engine::Component, manager, onPointChanged)

private:
    KVPointReference m_nearest;
};

}  // namespace QOR::ZEPHON
