/*
 * Checks the rendering classes by the values they compute, while no window is open. The fixture's
 * tests put files or YAML objects into a test world, let simulated time pass where it matters, and
 * read the results back from assets and components. Googletest builds a new fixture for each test,
 * so cameras and objects do not carry over from one to the next. The camera tests rest on the 64
 * by 32 screen that the base class sets, and the bitmap test needs no engine at all.
 */
#include "tests/engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMaterial.h"
#include "engine/render/StripRenderer.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class WithoutPixels : public RenderWorld {
protected:
    // Runs after each test of the fixture, so a change that makes any of them open a window fails
    // right there.
    void TearDown() override { EXPECT_FALSE(Service<Window>().IsOpen()); }

    // Doubled braces are fmt's escape for single ones: "rate: 20" becomes "components:
    // {ParticleSystem: {rate: 20}}".
    ParticleSystem& AddParticles(std::string_view fields) {
        return Make<ParticleSystem>(fmt::format("components: {{ParticleSystem: {{{}}}}}", fields));
    }
};

/// One triangle in the file's own right-handed space, facing +z, under a node that stands 5 m along its x.
Bytes TriangleModel(std::string_view from = "", std::string_view to = "") {
    // Nine floats take 36 bytes, which is the byteOffset of the index accessor, and three indices
    // take 12 more, which gives the 48 of the buffer. The JSON repeats these sizes, so they must
    // change together.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::uint32_t indices[] = {0, 1, 2};
    std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 48}],
        "bufferViews": [{"buffer": 0, "byteLength": 48}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "count": 3, "type": "SCALAR"}],
        "materials": [{"name": "nobody knows"}, {"name": "paint"}],
        "meshes": [{"name": "Body", "primitives": [
            {"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
            {"attributes": {"POSITION": 0, "COLOR_0": 0}, "material": 1}]}],
        "nodes": [{"translation": [5, 0, 0], "children": [1]}, {"mesh": 0}]})";
    // Swaps the first occurrence of `from`, which lets a test damage one spot of a valid file.
    // Empty arguments change nothing, and a `from` that is not in the text makes replace throw
    // std::out_of_range.
    json.replace(json.find(from), from.size(), to);
    // GLB chunks must end on a multiple of four bytes, and the JSON chunk is padded with spaces,
    // so 401 characters would become 404.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto raw = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto length = std::uint32_t(json.size());
    // The total length counts 12 bytes of file header, 8 of header for each of the two chunks and
    // 48 of data, thus 76 beside the JSON. "BIN\0" needs its explicit length, or the string would
    // end before the zero byte.
    const std::string file = "glTF" + raw(2u) + raw(length + 76u) + raw(length) + "JSON" + json + raw(48u) +
                             std::string{"BIN\0", 4} + raw(numbers) + raw(indices);
    return {file.begin(), file.end()};
}

TEST_F(WithoutPixels, AModelIsMirroredIntoOurSpaceAndFindsItsMaterialsByName) {
    AddFile("model.glb", TriangleModel());
    auto& renderer = Make<MeshRenderer>("components: {MeshRenderer: {model: model}}");
    const auto mesh = LoadAsset<Mesh>("model#Body");

    // Mirroring negates x, so the file's (1, 0, 0) arrives as (-1, 0, 0).
    EXPECT_EQ(mesh->Vertices()[1].position, Vec3(-1, 0, 0));
    EXPECT_EQ(mesh->Vertices()[1].normal, Axis::Forward) << "worked out from the winding";
    // Each primitive brings its own three vertices, so index 4 is the second vertex of the second
    // one. Its colour accessor is the position accessor, and (1, 0, 0) reads as opaque red.
    EXPECT_EQ(mesh->Vertices()[4].color, glm::u8vec4(255, 0, 0, 255));
    // The node's 5 m are mirrored as well: -5 from the node and -1 from the vertex make -6.
    EXPECT_EQ(renderer.WorldBounds().min, Vec3(-6, 0, 0));
    // No material is called "nobody knows", so that section falls back to matte.
    EXPECT_EQ(mesh->Sections()[0].material, LoadAsset<Material>("materials/matte"));
    EXPECT_EQ(renderer.GetMaterial(), LoadAsset<Material>("materials/paint"));
}

TEST_F(WithoutPixels, ADamagedFileIsAnErrorThatNamesIt) {
    const auto halved = [](Bytes bytes) { return Bytes(bytes.begin(), bytes.begin() + std::ssize(bytes) / 2); };
    const auto text = [](std::string_view characters) { return Bytes(characters.begin(), characters.end()); };
    // Every entry must fail under its own name. Five positions need 60 of the 48 bytes. The huge
    // count times 12 bytes wraps to 8 in 64 bits, so a size check that multiplies first would let
    // it pass. With two positions the index 2 points past the end, and in ring.glb the nodes 0 and
    // 1 are each other's children.
    const std::pair<std::string, Bytes> files[] = {
        {"empty.glb", {}},
        {"cut.glb", halved(TriangleModel())},
        {"overrun.glb", TriangleModel(R"("VEC3", "count": 3)", R"("VEC3", "count": 5)")},
        {"huge.glb", TriangleModel(R"("VEC3", "count": 3)", R"("VEC3", "count": 1537228672809129302)")},
        {"stray-index.glb", TriangleModel(R"("VEC3", "count": 3)", R"("VEC3", "count": 2)")},
        {"stray-accessor.glb", TriangleModel(R"("COLOR_0": 0)", R"("COLOR_0": 7)")},
        {"stray-child.glb", TriangleModel("[1]", "[9]")},
        {"ring.glb", TriangleModel(R"({"mesh": 0})", R"({"children": [0]})")},
        {"outside.glb", TriangleModel(R"({"byteLength": 48})", R"({"byteLength": 48, "uri": "/etc/passwd"})")},
        {"empty.png", {}},
        {"cut.png", halved(Bitmap{{32, 32}, PixelFormat::Rgba8, Colors::White}.EncodePng())},
        {"ring.glsl", text(R"(#include "self.inc")")},
    };
    // Has to exist before the loop loads ring.glsl, whose error must name the file that was asked
    // for and not just this include.
    AddFile("self.inc", text(R"(#include "self.inc")"));
    for (const auto& [name, bytes] : files) {
        AddFile(name, bytes);
        EXPECT_THAT([&] { LoadAsset<Asset>(name); }, ThrowsMessage<ContentError>(HasSubstr(name)));
    }
}

TEST(Bitmaps, AHalfHoldsTheMeanOfEachBlockAndKeepsASideOfOne) {
    const auto grey = [](PixelSize size, std::vector<std::uint8_t> values) {
        Bitmap bitmap{size, PixelFormat::R8};
        std::ranges::copy(values, bitmap.Bytes().begin());
        return bitmap;
    };
    const struct {
        Bitmap bitmap;
        PixelSize half;
        // Means round to the nearest value with halves going up: 0, 255, 255, 0 give 127.5 and so
        // 128. An odd last row or column is dropped, which is why the 200s of the 3 by 3 picture
        // leave no trace in the 6. A side of one stays one, and pairs are averaged along the other
        // side.
        std::vector<std::uint8_t> values;
    } cases[] = {
        {grey({4, 2}, {0, 255, 10, 20, 255, 0, 30, 40}), {2, 1}, {128, 25}},
        {grey({3, 3}, {0, 4, 200, 8, 12, 200, 200, 200, 200}), {1, 1}, {6}},
        {grey({1, 4}, {0, 100, 50, 51}), {1, 2}, {50, 51}},
        {grey({4, 1}, {0, 100, 50, 51}), {2, 1}, {50, 51}},
        {grey({1, 1}, {7}), {1, 1}, {7}},
    };
    for (const auto& [bitmap, half, values] : cases) {
        const Bitmap halved = bitmap.Halved();
        EXPECT_EQ(halved.Size(), half);
        EXPECT_TRUE(std::ranges::equal(halved.Bytes(), values)) << bitmap.Width() << " by " << bitmap.Height();
    }
    const Bitmap colour = Bitmap{{2, 2}, PixelFormat::Rgba8, Color{1.f, 0.f, 0.2f, 1.f}}.Halved();
    EXPECT_EQ(colour.Format(), PixelFormat::Rgba8);
    EXPECT_EQ(colour.At(0, 0), (Bitmap{{1, 1}, PixelFormat::Rgba8, Color{1.f, 0.f, 0.2f, 1.f}}.At(0, 0)));
}

TEST_F(WithoutPixels, AMaterialRefusesAPropertyThatItsShaderLacks) {
    for (const char* values : {"floats: {_Colour: 1}", "floats: {_Color: 1}", "textures: {_AO: render/outdoors}"}) {
        const std::string yaml =
            fmt::format("components: {{MeshRenderer: {{material: {{from: materials/paint, {}}}}}}}", values);
        EXPECT_THAT([&] { Instantiate(yaml); }, ThrowsMessage<ContentError>(HasSubstr("has no property")));
    }
}

TEST_F(WithoutPixels, ARendererIsVisibleWhileAnyCameraHasItInView) {
    auto& cube = Make<MeshRenderer>("{position: [0, 0, 50], components: {MeshRenderer: {mesh: meshes/cube}}}");
    EXPECT_FALSE(cube.IsVisible());
    auto& camera = Make<Camera>("components: {Camera: }");
    EXPECT_TRUE(cube.IsVisible());

    // Behind the camera, too far right, too high, and beyond the far plane. The view is twice as
    // wide as it is high, so at a depth of 50 an x of 50 is still inside while a y of 35 is not.
    for (const Vec3& outside : {Vec3{0, 0, -50}, {70, 0, 50}, {0, 35, 50}, {0, 0, 1002}}) {
        cube.GetTransform().SetPosition(outside);
        EXPECT_FALSE(cube.IsVisible());
    }
    cube.GetTransform().SetPosition({50, 0, 50});
    EXPECT_TRUE(cube.IsVisible());
    // The cube lies 50 deep but about 70.7 from the camera, so a limit of 60 hides it only if the
    // true distance is measured and not the depth.
    camera.layerCullDistances[0] = 60.f;
    EXPECT_FALSE(cube.IsVisible());
    Make<Camera>("components: {Camera: {cullingMask: [Preview]}}");
    EXPECT_FALSE(cube.IsVisible());
    // Leaving layer 0 takes the cube out of reach of the 60 m limit and into the mask of the
    // second camera.
    cube.GetSceneObject().SetLayer(LayerNamed("Preview"));
    EXPECT_TRUE(cube.IsVisible());
}

TEST_F(WithoutPixels, ScreenPointsLeadBackToTheWorld) {
    auto& camera = Make<Camera>("{position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}");
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // Turned by 90 degrees, the camera looks along +x with -z to its right. The offset (5, 5,
        // -10) is thus 5 deep, 5 up and 10 right, exactly the top right corner at a field of view
        // of 90. The z of a screen point is that depth in metres, and the default orthographic
        // size gives the same corner.
        const Vec3 topRight{6, 7, -7};
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(topRight), Vec3(64, 32, 5)), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({64, 32, 5}), topRight), 1e-3f);
    }
}

TEST_F(WithoutPixels, ABurstFliesFallsAndEndsByItself) {
    auto& system = AddParticles("looping: false, duration: 0.1, rate: 0, burst: 50, maxParticles: 20, coneAngle: 0, "
                                "startSpeed: 4, gravity: 1, startLifetime: 1");
    Run(0.5);
    ASSERT_EQ(system.ParticleCount(), 20);
    // A cone angle of 0 sends every particle straight along +z. Just under 0.5 s at 4 m/s makes
    // nearly 2 m, with a fall of about 1.2 m; the tolerance absorbs the length of a step.
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vec3(0, -1.2f, 1.95f)), 0.06f);
    Run(0.6);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 20);
    system.GetSceneObject().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(WithoutPixels, ParticlesKeepTheirRateAndLiveOnWhenTheEmissionStops) {
    auto& system = AddParticles("rate: 20, startLifetime: 10");
    // 2.025 s at 20 per second make 40.5 particles, so rounding in the summed steps cannot tip the
    // count of 40. A lifetime of 10 s keeps them all alive to the end of the test.
    Run(2.025, 0.025);
    EXPECT_EQ(system.ParticleCount(), 40);
    system.emitting = false;
    Run(1.);
    // The flag is set again so that Stop alone has to hold back new particles in the next second.
    system.emitting = true;
    system.Stop();
    Run(1.);
    EXPECT_EQ(system.ParticleCount(), 40);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(WithoutPixels, PausedParticlesAdvanceOnlyByHandWithThoseBelowThem) {
    auto& parent = Make<ParticleSystem>(R"({components: {ParticleSystem: {rate: 0, burst: 1}},
        children: {Child: {components: {ParticleSystem: {rate: 0, burst: 1, coneAngle: 0}}}}})");
    // The list starts with the parent's own component, so the child's is at 1.
    ParticleSystem& child = *parent.GetComponentsInChildren<ParticleSystem>().at(1);
    Step();
    Time::SetTimeScale(0.f);
    Run(5.);
    ASSERT_EQ(child.ParticleCount(), 1);
    // A known starting place makes the 0.5 m gained by Simulate exact, and shows that the parent's
    // call reaches the child.
    child.Particles()[0].position = {7, 0, 0};
    parent.Simulate(0.5f);
    EXPECT_EQ(child.Particles()[0].position, Vec3(7, 0, 0.5f));
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(WithoutPixels, SkidMarksStayWithinTheirBudgetAndDoNotSpanAJump) {
    auto& strips = Make<StripRenderer>("components: {StripRenderer: {maxSegments: 8}}");
    int point = StripRenderer::NoPoint;
    // Three segments remain: 0 to 1, 1 to 2 and 100 to 101. The point at 0.01 is too close to add
    // one, and the gap from 2 to 100 is too wide to be bridged.
    for (const float z : {0.f, 0.01f, 1.f, 2.f, 100.f, 101.f})
        point = strips.AddPoint({0, 0, z}, Axis::Up, 0.2f, 1.f, point);
    EXPECT_EQ(strips.SegmentCount(), 3);

    const int forgotten = point;
    for (int z = 102; z < 200; ++z)
        point = strips.AddPoint({0, 0, z}, Axis::Up, 0.2f, 1.f, point);
    EXPECT_EQ(strips.SegmentCount(), 8);
    // The point at 101 has long been overwritten, so its number must not be joined to, although
    // 101.5 is near enough. The new point starts a strip without a segment and pushes out an old
    // one, hence 7.
    strips.AddPoint({0, 0, 101.5f}, Axis::Up, 0.2f, 1.f, forgotten);
    EXPECT_EQ(strips.SegmentCount(), 7);
}

TEST_F(WithoutPixels, AProceduralPictureIsPaintedOnceAndThenComesFromTheCache) {
    const Testing::TemporaryFolder cache;
    ProceduralMaterial::SetCacheFolder(cache.Path());
    ProceduralMaterial::SetProcessorCount(3);
    const auto load = [&](const char* name, int seed) {
        AddDocument(name, fmt::format("{{from: materials/grass, pattern: {{size: 32, seed: {}}}}}", seed));
        return LoadAsset<ProceduralMaterial>(name);
    };

    const auto first = load("first", 1);
    EXPECT_FALSE(first->IsCachedDataAvailable());
    first->RebuildTextures();
    // The painting goes on while frames run, and the steps below need its finished cache file.
    ASSERT_TRUE(RunUntil([&] { return !first->IsProcessing(); }));
    EXPECT_TRUE(std::ranges::equal(first->GetTexture("_MainTex")->Pixels().Bytes(), first->pattern.Paint(1).Bytes()));
    EXPECT_FALSE(load("other", 2)->IsCachedDataAvailable());

    // Relies on the folder holding exactly one file: "other" was loaded but never rebuilt.
    const std::filesystem::path file = *std::filesystem::directory_iterator{cache.Path()};
    // Right in size but all white, which the pattern would not paint, so a white pixel proves that
    // "second" was read from the file. It shares only the pattern with "first", so the name plays
    // no part in the lookup.
    cache.Write(file.filename(), std::string(32 * 32 * 4, '\xff'));
    const auto second = load("second", 1);
    EXPECT_TRUE(second->IsCachedDataAvailable());
    EXPECT_EQ(second->GetGeneratedTexture()->Pixels().At(5, 5), Colors::White);

    // A file of the wrong length counts as absent, and the picture is painted anew.
    std::filesystem::resize_file(file, 100);
    const auto third = load("third", 1);
    EXPECT_FALSE(third->IsCachedDataAvailable());
    EXPECT_EQ(third->GetGeneratedTexture()->Pixels().At(5, 5), first->GetGeneratedTexture()->Pixels().At(5, 5));
}

}  // namespace
