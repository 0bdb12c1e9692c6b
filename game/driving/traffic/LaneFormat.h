#pragma once

#include "game/driving/traffic/RoadNetwork.h"

#include <algorithm>
#include <cstring>

/// The pack's form of a road network: what is authored, and nothing that is derived or that changes in play.
/// It is all in this header so that a change to it rebuilds the bake, which then bakes the roads again.
namespace QOR::ZEPHON {
namespace LaneFormat {

/// The one list of what is stored, for writing and for reading alike.
template <class Stream, class Value>
void Transfer(Stream& stream, Value& value) {
    const auto fields = [&stream](auto&... field) { (Transfer(stream, field), ...); };
    if constexpr (std::same_as<Value, KVLaneInfo>) {
        fields(value.points, value.connectors, value.maxSpeed, value.vehicleType, value.laneLinkLeft,
               value.laneLinkRight, value.trafficDensity, value.maxTotalOcupation);
    } else if constexpr (std::same_as<Value, KVLaneConnector>) {
        fields(value.points, value.nextLane, value.priority, value.direction, value.vehicleType, value.forcedStop,
               value.OtherConnectors);
    } else if constexpr (std::same_as<Value, KVPoints>) {
        fields(value.point.x, value.point.y, value.point.z, value.maxSpeedLimit, value.otherConnectorsPoints);
    } else if constexpr (std::ranges::range<Value>) {
        auto count = static_cast<std::uint16_t>(value.size());
        stream.Bytes(count);
        value.resize(count);
        for (auto& item : value)
            Transfer(stream, item);
    } else {
        stream.Bytes(value);
    }
}

struct Writer {
    void Bytes(const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    std::string bytes;
};

struct Reader {
    void Bytes(auto& value) {
        if (bytes.size() < sizeof value)
            throw std::runtime_error("the road network is cut short");
        std::ranges::copy_n(bytes.begin(), sizeof value, reinterpret_cast<char*>(&value));
        bytes.remove_prefix(sizeof value);
    }

    std::string_view bytes;
};

}  // namespace LaneFormat

inline std::string EncodeLanes(std::vector<KVLaneInfo> lanes) {
    LaneFormat::Writer writer;
    Transfer(writer, lanes);
    return std::move(writer.bytes);
}

/// Throws if the bytes are cut short.
inline std::vector<KVLaneInfo> DecodeLanes(std::string_view bytes) {
    LaneFormat::Reader reader{bytes};
    std::vector<KVLaneInfo> lanes;
    Transfer(reader, lanes);
    return lanes;
}

}  // namespace QOR::ZEPHON
