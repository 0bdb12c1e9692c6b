/*
 * Checks that the scan's own thread fills every candidate slot from the ring while the test
 * changes reservations on the same lane.
 */
#include "game/driving/traffic/SpawnPointScan.h"

#include <gtest/gtest.h>

namespace {

using namespace QOR::ZEPHON;

TEST(SpawnPointScan, ItsThreadFindsFreePointsInTheRingWhileTheyAreBeingReserved) {
    std::vector<KVLaneInfo> lanes(1);
    for (int i = 0; i < 200; ++i)
        lanes[0].points.push_back({.point = {0.f, 0.f, float(i)}});
    lanes[0].points[130].reservationID = 7;

    SpawnPointScan scan{lanes};
    scan.StartThread();
    const auto allInRing = [&scan] {
        for (std::size_t slot = 0; slot < SpawnPointScan::Candidates; ++slot)
            if (scan.Candidate(slot).point <= 100)
                return false;
        return true;
    };
    for (int turn = 0; !allInRing(); ++turn) {
        scan.SetRing({.inner = 100.f, .outer = 180.f});
        lanes[0].points[150].reservationID = turn % 2;
    }
    // The slots must hold still for the checks below.
    scan.StopThread();

    for (std::size_t slot = 0; slot < SpawnPointScan::Candidates; ++slot) {
        const int point = scan.Candidate(slot).point;
        // The reserved point 130 also rules out the three before it. Point 150 goes unchecked,
        // since its reservation flips on every turn.
        EXPECT_TRUE(point < 180 && (point < 127 || point > 130)) << point;
    }
}

}  // namespace
