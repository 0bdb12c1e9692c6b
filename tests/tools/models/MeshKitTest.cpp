/*
 * Checks the mesh builders and the projection tools by measuring what they return, mostly as
 * volumes and areas that can be worked out by hand. Both measures go through one sum over the
 * triangles, which hands each triangle's first corner and the cross product of two of its edges to
 * a small function.
 */
#include "tools/bake/mesh/Glb.h"
#include "tools/bake/mesh/Projection.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace Bake {
namespace {

// Its default material is the one that the solids test looks up as "matte".
const Surface Plain;
// A 2 by 1 foot and a 1 by 1 upright, so the area is 3. Its inner corner shows whether a builder
// copes with concave outlines.
const Outline LShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

template <class Measure>
float Sum(const Mesh& mesh, Measure measure) {
    float sum = 0.f;
    for (const auto& [material, triangles] : mesh.parts)
        for (const auto& [a, b, c] : triangles)
            sum += measure(a.position, glm::cross(b.position - a.position, c.position - a.position));
    return sum;
}

/// Right only for a closed solid whose faces all point outwards. It is measured from a point away from the origin, so
/// that no face can go missing unnoticed.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the fixed point, and a sixth of the triple product is
    // its signed volume. Faces turned away from the point add and faces turned towards it
    // subtract, which leaves the solid.
    return Sum(mesh, [](glm::vec3 at, glm::vec3 cross) { return glm::dot(at - glm::vec3{3, 5, 7}, cross) / 6.f; });
}

float Area(const Mesh& mesh) {
    return Sum(mesh, [](glm::vec3, glm::vec3 cross) { return glm::length(cross) * 0.5f; });
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    constexpr float Pi = glm::pi<float>();
    const Mesh cube = Box({1, 1, 1}, Plain);
    // The bevelled box is a core of 0.8^3 = 0.512, six slabs of 0.064, twelve edge prisms of 0.004
    // and eight corners of 0.001 / 6, in all 0.9453. The L has area 3 and is drawn out over a
    // length of 2, hence 6. Mirror keeps the original beside its reflection, so one cube becomes a
    // volume of 2.
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", Box({1, 2, 3}, Plain), 6.f},
        {"box from swapped corners", BoxBetween({1, 2, 0}, {0, 0, 3}, Plain), 6.f},
        {"bevelled box", Box({1, 1, 1}, Plain, 0.1f), 0.9453f},
        {"cylinder", Cylinder(1, 1, 2, 96, Plain), 2.f * Pi},
        {"cone", Cylinder(1, 0, 3, 96, Plain), Pi},
        {"sphere", Sphere(1, 96, Plain), 4.f * Pi / 3.f},
        {"concave plan", Extrude(LShape, 1, 3, Plain), 6.f},
        {"clockwise plan", Extrude({LShape.rbegin(), LShape.rend()}, 1, 3, Plain), 6.f},
        {"side view", ExtrudeAcross(LShape, -1, 1, Plain), 6.f},
        {"tube", Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 96, Plain), 2.f * Pi},
        {"mirrored", Mesh{cube}.Move({2, 0, 0}).Mirror(), 2.f},
        {"reflected and turned", Mesh{cube}.Scale({-2, 1, 1}).Rotate({10, 20, 30}), 2.f},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // The tolerance of half a per cent leaves room for round shapes made of flat sides: a
        // polygon of 96 sides has about 0.07 per cent less area than its circle.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.005f) << name;
        for (const Triangle& triangle : mesh.parts.at("matte"))
            ASSERT_GT(glm::dot(FaceNormal(triangle), triangle[0].normal), 0.9f) << name;
    }
}

TEST(MeshKit, RotatesAsTheEngineDoes) {
    const Mesh ahead = Box(glm::vec3{0.1f}, Plain).Move({0, 0, 1});
    // Pitch looks down before yaw turns right.
    const glm::vec3 turned = Mesh{ahead}.Rotate({30, 90, 0}).GetBounds().Center();
    // Pitch takes (0, 0, 1) to (0, -0.5, 0.866) and yaw takes that to (0.866, -0.5, 0). In the
    // other order the pitch would leave (1, 0, 0) where it is.
    EXPECT_LT(glm::distance(turned, {0.866f, -0.5f, 0.f}), 0.001f);
}

TEST(MeshKit, SmoothingBlendsShallowEdgesAndKeepsCreases) {
    // Neighbouring sides of the twelve-sided prism meet at 30 degrees, below the limit of 40, so
    // their normals blend into the radius. The sides meet the caps at 90 degrees, so cap normals
    // stay vertical.
    Extrude(Ellipse({0, 0}, {1, 1}, 12), 0, 1, Plain).Smooth(40.f).Edit([](const Vertex& vertex) {
        const glm::vec3 outwards{vertex.position.x, 0.f, vertex.position.z};
        EXPECT_TRUE(std::abs(vertex.normal.y) > 0.999f || glm::dot(vertex.normal, outwards) > 0.999f);
    });
}

TEST(MeshKit, ALoftRefusesSectionsThatDoNotMatch) {
    // The first section has two points and the second only one, so they cannot be joined pairwise.
    EXPECT_THROW(Loft({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}}}, Plain), std::invalid_argument);
}

TEST(Projection, CutsThroughTheSolidButMarksAndProbesOnlyTheNearSide) {
    const Mesh box = Box({4, 4, 2}, Plain);
    const Outline diamond{{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

    const auto [inside, outside] = Cut(box, FromFront, diamond);
    // The diamond has an area of 2 and is cut from both the front and the rear face, which makes
    // 4. The next check shows that the rest loses just that and gains no walls around the hole.
    EXPECT_NEAR(Area(inside), 4.f, 1e-4f);
    EXPECT_NEAR(Area(outside), Area(box) - 4.f, 1e-4f);

    const Mesh decal = Decal(box, FromRear, diamond, 0.f);
    EXPECT_NEAR(Area(decal), 2.f, 1e-4f);
    // Seen from the rear, the near face of a box two deep lies at z = -1.
    EXPECT_FLOAT_EQ(decal.GetBounds().max.z, -1.f);
    EXPECT_TRUE(Decal(box, FromRear, diamond, 1.5f).Empty());

    EXPECT_EQ(Probe(box, FromAbove, {1, 0.5f}), glm::vec3(1, 2, 0.5f));
    // The box ends at z = 1, so a probe at 1.5 passes beside it and finds nothing.
    EXPECT_EQ(Probe(box, FromAbove, {1, 1.5f}), std::nullopt);
}

}  // namespace
}  // namespace Bake
