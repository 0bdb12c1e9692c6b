#pragma once

#include "engine/content/Node.h"
#include "engine/platform/Bytes.h"

#include <memory>

namespace QOR::ZEPHON {
class ZEPHONTweaksData;
}

namespace Bake {

class Baker;

/// Builds the balance data from its readable tables (content/balance), and refuses, with file and line, whatever
/// would leave the game stuck or wrong: a car without a class, a price, a place in the garage, a blueprint or steps
/// for each stat; a step without exactly one currency price; a distance price beside others; a world box without a
/// look or an opening time; skip prices out of order; a shortfall that no recommended pack covers.
///
/// Weights of boxes and rewards become the ascending cumulative thresholds that the game draws against, so that
/// each entry's chance is its weight over the sum. The data classes must be registered.
std::shared_ptr<QOR::ZEPHON::ZEPHONTweaksData> ReadBalanceTables(const Engine::Node& tables);

/// The data in the keyed binary form that the balance add-on reads.
Engine::Bytes WriteBalanceData(QOR::ZEPHON::ZEPHONTweaksData& data);

/// Adds the generator "balance", whose document lists the table files and names the file to write, and the check of
/// the reward and store configurations.
void AddBalance(Baker& baker);

}  // namespace Bake
