#pragma once

#include "tools/bake/cars/CarDesign.h"

namespace Bake {

/// Smooths the right half of a symmetrical skin so that no crease shows along the centre line once it is mirrored.
Mesh SmoothHalf(Mesh half, float creaseDegrees);

/// The right half of a car below its windows: one skin lofted through the design's stations, curled shut at both ends,
/// with the wheel arches cut out. The cabin, the wheels and the cockpit take their measure from it.
class CarBody {
public:
    explicit CarBody(const CarDesign& design);

    /// What markings are laid on.
    const Mesh& Skin() const { return m_skin; }
    /// The arches' lips and wells, and the floor.
    const Mesh& Underside() const { return m_underside; }

    /// Height of the top of the body above a point of the ground.
    float HeightAt(float x, float z) const;
    /// Where the rounded shoulder ends and the top begins.
    float ShoulderX(float z) const;
    /// The centre of the axle's right wheel.
    glm::vec3 Hub(const Axle& axle) const;

    /// Opens the top from the centre line out to `halfWidth` and returns the hollow beneath it, down to `floor`.
    Mesh SinkWell(float halfWidth, float rear, float front, float floor, const Surface& lining);

private:
    Station StationAt(float z) const;
    float NearnessToWheel(float z) const;
    Path Section(float z) const;
    std::vector<Path> Sections() const;
    glm::vec3 ShapeEnds(glm::vec3 point) const;
    Outline ArchLine(const Axle& axle, float margin) const;
    void AddArch(const Axle& axle);
    void AddFloor();

    const BodyDesign& m_body;
    const WheelDesign& m_wheels;
    Mesh m_skin;
    Mesh m_underside;
    Mesh m_whole;  ///< The skin before anything was cut from it.
};

}  // namespace Bake
