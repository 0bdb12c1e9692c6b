/*
 * Builds small scenes from snippets of text, draws them and compares single pixels with the
 * colours that the geometry predicts. Shot gives the screen, mostly 64 by 32 pixels, with rows
 * counted from the top, so a positive height in the world means a small row number. Other tests
 * read the counters of draw calls and drawn frames, or run many frames, to check what is kept,
 * shared, let go of and made again. Much depends on whether the world changed between two frames,
 * which is why some loops move a square by a millimetre.
 */
#include "tests/engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/StripRenderer.h"
#include "engine/render/passes/Compositor.h"
#include "engine/runtime/BackgroundJob.h"
#include "tools/bake/pipeline/Job.h"

#include <GLES3/gl3.h>

#include <fstream>

using namespace Engine;

namespace {

constexpr Color Red{1.f, 0.f, 0.f}, Green{0.f, 1.f, 0.f}, Blue{0.f, 0.f, 1.f};

// The limit of 0.03 is the distance between the two colours over red, green and blue together,
// just under 8 steps of 255. Alpha is not compared.
MATCHER_P(Is, expected, fmt::format("is about ({}, {}, {})", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(arg.Rgb(), expected.Rgb()) < 0.03f;
}

class Pixels : public RenderWorld {
protected:
    /// At 10 m it sees 20 m either side and 10 m up and down, so a metre there is 1.6 pixels.
    Camera& AddCamera(std::string_view fields = "") {
        // The extra fields come after the defaults. With none given a comma is left before the
        // closing brace, which YAML allows.
        return Make<Camera>(
            fmt::format("components: {{Camera: {{fieldOfView: 90, backgroundColor: '#000000', {}}}}}", fields));
    }

    // The quad is one metre wide before scaling, so the square measures 8 m: about 13 pixels at a
    // distance of 10 m. At 4 m a metre is 4 pixels, so it spans columns 16 to 48 and the full
    // height.
    MeshRenderer& AddSquare(Vec3 position, Color color, std::string_view material = "materials/unlit") {
        auto& square = Make<MeshRenderer>(
            fmt::format("{{scale: 8, components: {{MeshRenderer: {{mesh: meshes/quad, material: {}}}}}}}", material));
        square.GetTransform().SetPosition(position);
        square.tint = color;
        return square;
    }

    static Bitmap Shot() { return GetGraphics().Screenshot(); }
    static Color Middle() { return Shot().At(32, 16); }

    // GL holds on to an error until it is asked for, so a bad call anywhere in a test fails that
    // test here.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }
};

TEST_F(Pixels, XIsRightYIsUpAndOnlyFrontsShow) {
    AddCamera();
    AddSquare({10, 5, 10}, Red);
    AddSquare({-10, 5, 10}, Green).GetTransform().SetEulerAngles({0, 180, 0});
    // A negative scale turns the winding of the triangles round. Drawing must allow for that, or
    // this square would vanish like the one seen from behind.
    AddSquare({-10, -5, 10}, Blue).GetTransform().SetLocalScale({-8, 8, 8});

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(48, 8), Is(Red));
    EXPECT_THAT(shot.At(48, 24), Is(Colors::Black));
    EXPECT_THAT(shot.At(16, 8), Is(Colors::Black)) << "seen from behind";
    EXPECT_THAT(shot.At(16, 24), Is(Blue)) << "mirrored, it still faces the camera";
}

TEST_F(Pixels, CamerasDrawTheirLayersInDepthOrderIntoTheirViewports) {
    // The later camera is made first, so the order must come from depth. Viewports count from the
    // lower left, so this one covers columns 32 to 63 and rows 0 to 15, with its middle at (48,
    // 8).
    AddCamera("depth: 2, clear: Depth, cullingMask: [Preview], viewport: [0.5, 0.5, 0.5, 0.5]");
    AddCamera("depth: 1, cullingMask: [Default]");
    // At 1 m this square fills the view. The green one behind it shows only because the second
    // camera clears the depth and keeps the colour.
    AddSquare({0, 0, 1}, Red);
    AddSquare({0, 0, 10}, Green).GetSceneObject().SetLayer(LayerNamed("Preview"));

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(48, 8), Is(Green)) << "further away, but drawn by the later camera";
    EXPECT_THAT(shot.At(60, 2), Is(Red));
    EXPECT_THAT(shot.At(32, 20), Is(Red));
}

TEST_F(Pixels, ARenderTextureShowsUprightOnAMaterialAndReadsBack) {
    Camera& preview = AddCamera("cullingMask: [Preview], targetTexture: {width: 16, height: 16, samples: 4}");
    preview.backgroundColor = Colors::Clear;
    // The texture's camera sees 4 m up and down at this distance. The square reaches from the
    // middle upwards, so it fills the upper half and leaves the lower half transparent. A picture
    // shown upside down would swap the two.
    AddSquare({0, 4, 4}, Green).GetSceneObject().SetLayer(LayerNamed("Preview"));
    AddCamera("cullingMask: [Default]").backgroundColor = Blue;
    AddSquare({0, 0, 4}, Colors::White, "materials/sprite").OwnMaterial().SetTexture("_MainTex", preview.targetTexture);

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(32, 6), Is(Green));
    // The lower half of the texture is transparent, so the main camera's background shows through.
    EXPECT_THAT(shot.At(32, 26), Is(Blue));
    EXPECT_EQ(preview.targetTexture->ReadBack().At(8, 2), Green);
    EXPECT_EQ(preview.targetTexture->ReadBack().At(8, 12).a, 0.f);
}

TEST_F(Pixels, ACaptureIsBlurredAndOnlyMadeWhenPicturesAreWanted) {
    Camera& camera = AddCamera();
    // At 2 m a metre is 8 pixels, so the square covers the right half of the picture, from column
    // 32 on.
    AddSquare({4, 0, 2}, Colors::White);
    // Column 48 lies within the square, so black here means that nothing was drawn.
    EXPECT_THAT(GetGraphics().Capture(camera, {64, 32})->Pixels().At(48, 16), Is(Colors::Black));
    EXPECT_FALSE(Service<Window>().IsOpen());

    GetGraphics().SetDrawing(Graphics::Drawing::OnRequest);
    EXPECT_THAT(GetGraphics().Capture(camera, {64, 32})->Pixels().At(30, 16), Is(Colors::Black));
    camera.GetSceneObject().AddComponent<BlurEffect>().radius = 0.25f;
    const Bitmap blurred = GetGraphics().Capture(camera, {64, 32})->Pixels();
    EXPECT_EQ(blurred.Format(), PixelFormat::Rgb8);
    // Column 30 is two pixels outside the square and was black without the blur. Now some of the
    // white has spread there, while column 60, well inside, stays white.
    EXPECT_NEAR(blurred.At(30, 16).r, 0.35f, 0.15f);
    EXPECT_THAT(blurred.At(60, 16), Is(Colors::White));
    // The capture must not leave its own target on the camera, which would then no longer draw to
    // the screen.
    EXPECT_FALSE(camera.targetTexture);
}

TEST_F(Pixels, APropertyComesFromTheMaterialThenTheGlobalsThenTheShader) {
    AddCamera();
    Material& material = AddSquare({0, 0, 10}, Colors::White).OwnMaterial();
    EXPECT_THAT(Middle(), Is(Colors::White));
    // The material sets no colour of its own yet, so the global one replaces the shader's white.
    // Once the material has one, the global value no longer matters to it.
    Service<ShaderGlobals>().SetColor("_Color", Red);
    EXPECT_THAT(Middle(), Is(Red));
    material.SetColor("_Color", Green);
    EXPECT_THAT(Middle(), Is(Green));
    // OwnMaterial gave the square a copy, so the shared asset must still have its colour.
    EXPECT_EQ(LoadAsset<Material>("materials/unlit")->GetColor("_Color"), Colors::White);
}

TEST_F(Pixels, FogCoversWhatIsBeyondItsEndAndSparesWhatIsBeforeItsStart) {
    AddCamera();
    // This square is 5 m deep into the view but about 7 m from the camera in a straight line. It
    // has to stay clear of a fog that starts at 6, so the fog must go by depth.
    AddSquare({-5, 0, 5}, Red);
    AddSquare({0, 0, 12}, Red);
    auto& globals = Service<ShaderGlobals>();
    globals.floats = {{ShaderGlobals::FogStart, 6.f}, {ShaderGlobals::FogEnd, 11.f}, {ShaderGlobals::FogOpacity, 1.f}};
    globals.SetColor(ShaderGlobals::FogColor, Blue);

    EXPECT_THAT(Shot().At(16, 16), Is(Red));
    EXPECT_THAT(Middle(), Is(Blue));
}

TEST_F(Pixels, BlendedThingsAreDrawnFromTheBack) {
    AddCamera();
    // The nearer square is made first, so drawing in the order of creation would cover it with
    // opaque blue. From the back, half red over blue gives (0.5, 0, 0.5).
    AddSquare({0, 0, 5}, Red.WithAlpha(0.5f), "materials/translucent");
    AddSquare({0, 0, 10}, Blue, "materials/translucent");
    EXPECT_THAT(Middle(), Is(Color{0.5f, 0.f, 0.5f}));
}

TEST_F(Pixels, EqualThingsShareADrawAndFarOnesGetSimplerOrVanish) {
    Camera& camera = AddCamera();
    Shot();
    // What an empty frame costs is taken off below, so that only the cubes are counted.
    const Gl::Counters empty = GetGraphics().LastFrameCounters();
    const auto drawn = [&] {
        Shot();
        const Gl::Counters now = GetGraphics().LastFrameCounters();
        return std::pair{now.drawCalls - empty.drawCalls, now.triangles - empty.triangles};
    };
    // The level's detail scale brings the limits nearer or takes them further, and the cubes with them.
    const float detailScale = LoadAsset<RenderSettings>(RenderSettings::AssetPath)->levels[0].detailScale;
    // Half a metre is left out of the scaling: with a scale of 2, the cube for 10 stands at 9.5 *
    // 2 + 0.5 = 19.5. One cube is behind the camera, three are near, two are past the limit of 20
    // and one is past 50.
    for (const float z : {-10.f, 10.f, 11.f, 12.f, 30.f, 31.f, 70.f})
        Instantiate(fmt::format(R"({{position: [0, 0, {}], components: {{MeshRenderer:
            {{mesh: meshes/cube, lods: [{{distance: 20, mesh: meshes/quad}}], cullDistance: 50}}}}}})",
                                (z - 0.5f) * detailScale + 0.5f));

    // Three cubes of 12 triangles share one draw and two quads of 2 triangles share another. The
    // cubes behind the camera and past the cull distance add nothing.
    EXPECT_EQ(drawn(), std::pair(2, 3 * 12 + 2 * 2));
    // Fifteen metres lie between the near cubes and the two simpler ones, so the draw of the quads
    // goes.
    camera.layerCullDistances[0] = 15.f;
    EXPECT_EQ(drawn(), std::pair(1, 3 * 12));
}

TEST_F(Pixels, ADentShowsOnItsOwnCarOnly) {
    AddCamera();
    MeshRenderer& dented = AddSquare({-10, 0, 10}, Red);
    AddSquare({10, 0, 10}, Red);
    // The first round gives the square its own mesh with the shape unchanged, and the second
    // changes a mesh that has already been drawn. A lift of 0.75 is 6 m at a scale of 8, so the
    // lower edge rises to 2 m above the middle row.
    for (const float lift : {0.f, 0.75f}) {
        std::vector<Vec3> positions = dented.OwnMesh().Positions();
        for (Vec3& position : positions)
            position.y += lift;
        dented.OwnMesh().SetPositions(positions);
        EXPECT_THAT(Shot().At(16, 16), Is(lift > 0.f ? Colors::Black : Red));
        EXPECT_THAT(Shot().At(48, 16), Is(Red));
    }
}

TEST_F(Pixels, APictureShowsWhatIsWrittenIntoItAfterItWasDrawn) {
    AddCamera();
    const auto texture = std::make_shared<Texture>(Bitmap{{8, 8}, PixelFormat::Rgba8, Red});
    AddSquare({0, 0, 4}, Colors::White, "materials/picture").OwnMaterial().SetTexture("_MainTex", texture);
    // This puts the texture on the GPU, so the write that follows has to reach a copy already
    // there.
    Shot();
    // The block covers the lower right quarter of the picture, since its rows count from the top.
    // On the screen that is columns 32 to 48 and rows 16 to 32.
    texture->Write(4, 4, Bitmap{{4, 4}, PixelFormat::Rgba8, Green});

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(40, 24), Is(Green));
    EXPECT_THAT(shot.At(24, 24), Is(Red));
    EXPECT_THAT(shot.At(40, 8), Is(Red));
}

TEST_F(Pixels, APictureSeenSmallShowsTheMeanOfItsPixels) {
    AddCamera();
    Bitmap stripes{{64, 64}, PixelFormat::Rgba8, Colors::Black};
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 0; x < stripes.Width(); x += 2)
            stripes.Set(x, y, Colors::White);
    // 64 pixels over 13 on the screen.
    const auto picture = std::make_shared<Texture>(stripes, Sampling{.mipmaps = true});
    AddSquare({0, 0, 10}, Colors::White, "materials/picture").OwnMaterial().SetTexture("_MainTex", picture);
    // Half of the columns are white and half black, so the mean is 0.5. Without the smaller copies
    // of the picture a screen pixel would meet just a few of the columns and come out too light or
    // too dark.
    EXPECT_THAT(Middle(), Is(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(Pixels, AGreyPictureIsHeldInOneChannelAndShowsGrey) {
    AddCamera();
    // A picture of one channel keeps its grey in red. Shown without spreading it to the other
    // channels it would be dark red.
    AddFile("pictures/grey.png", Bitmap{{8, 8}, PixelFormat::R8, Color{0.5f, 0.f, 0.f}}.EncodePng());
    const auto picture = LoadAsset<Texture>("pictures/grey");
    EXPECT_EQ(picture->Pixels().Format(), PixelFormat::R8);
    Material& material = AddSquare({0, 0, 4}, Colors::White, "materials/picture").OwnMaterial();
    for (const auto& shown : {picture, LoadAsset<Texture>("pictures/grey#tiled")}) {
        material.SetTexture("_MainTex", shown);
        EXPECT_THAT(Middle(), Is(Color{0.5f, 0.5f, 0.5f}));
    }
}

TEST_F(Pixels, APictureWhoseFileIsKeptIsDecodedOnlyWhenItsPixelsAreFirstWanted) {
    AddCamera();
    Bitmap stripes{{64, 32}, PixelFormat::R8};
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 0; x < stripes.Width(); ++x)
            stripes.Set(x, y, Color{x % 2 ? 0.7f : 0.3f, 0.f, 0.f});
    const Bytes file = stripes.EncodePng();
    // Half the file still has a whole header. Twelve bytes hold only the PNG signature and the
    // length of the first chunk, so not even the size can be read.
    const Bytes cut(file.begin(), file.begin() + std::ssize(file) / 2), header(file.begin(), file.begin() + 12);
    // The second member views the bytes and the third owns them, so the bytes live as long as a
    // texture may still need to decode them.
    const auto kept = [](const Bytes& bytes) {
        const auto held = std::make_shared<const Bytes>(bytes);
        return ContentSource::File{"picture.png", *held, held};
    };

    // Its header alone tells its size and that it is grey: that is all it reads until it is drawn.
    const auto picture = std::make_shared<Texture>(kept(file), Sampling{.mipmaps = true});
    EXPECT_EQ(picture->Size(), stripes.Size());
    AddSquare({0, 0, 4}, Colors::White, "materials/picture").OwnMaterial().SetTexture("_MainTex", picture);
    // The picture's 64 columns fall on 32 of the screen, so each screen pixel takes in a light and
    // a dark one: the mean of 0.3 and 0.7.
    EXPECT_THAT(Middle(), Is(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(picture->Pixels().IsEmpty()) << "the driver has them";

    const Texture undrawn{kept(file), {}};
    // This one was not drawn, so asking for its pixels decodes the file on the spot.
    EXPECT_TRUE(std::ranges::equal(undrawn.Pixels().Bytes(), stripes.Bytes()));

    // A file whose body is damaged is found out when it is decoded; one whose header is damaged, or one that is not
    // kept and so is decoded at once, at once.
    const Texture damaged{kept(cut), {}};
    EXPECT_EQ(damaged.Size(), stripes.Size());
    EXPECT_THROW(damaged.Pixels(), std::runtime_error);
    EXPECT_THROW((Texture{kept(header), {}}), std::runtime_error);
    EXPECT_THROW((Texture{ContentSource::File{"picture.png", cut, nullptr}, {}}), std::runtime_error);

    // A job that reads a scene decodes its pictures itself, so that the frame that first draws them need not.
    BackgroundJob reading{[&] { Texture{kept(cut), {}}; }};
    // The same cut file passed the constructor above, where only its header was read. In a job it
    // is decoded at once, so the error is there although no pixels were asked for.
    reading.Finish();
    EXPECT_TRUE(reading.Error());
}

TEST_F(Pixels, APictureFromAFileThatNoFrameDrawsLetsGoOfTheGpuAndShowsAgainWhenDrawn) {
    AddCamera();
    const auto fromFile = [](Color color) {
        const auto held = std::make_shared<const Bytes>(Bitmap{{8, 8}, PixelFormat::Rgb8, color}.EncodePng());
        return std::make_shared<Texture>(ContentSource::File{"picture.png", *held, held}, Sampling{.mipmaps = true});
    };
    const auto idle = fromFile(Green), drawn = fromFile(Blue);
    const auto own = std::make_shared<Texture>(Bitmap{{8, 8}, PixelFormat::Rgba8, Red});
    MeshRenderer& square = AddSquare({0, 0, 4}, Colors::White, "materials/picture");
    Material& material = square.OwnMaterial();
    // Each picture is drawn once and so gets to the GPU. The last one, drawn, stays on the
    // material and is in use during the frames that follow.
    for (const auto& shown : {idle, own, drawn}) {
        material.SetTexture("_MainTex", shown);
        Shot();
    }
    // Frames that show a world which has not changed do not count.
    for (const bool moving : {false, true})
        for (std::uint64_t frame = 0; frame <= Compositor::IdlePictureFrames; ++frame) {
            // While the square stands still its position is set to the same value, so the world
            // counts as unchanged. In the second round each frame moves it by a millimetre, which
            // ages the pictures that are not drawn.
            square.GetTransform().SetPosition({0.f, 0.f, moving ? 4.f + 0.001f * float(frame + 1) : 4.f});
            EXPECT_THAT(Middle(), Is(Blue));
            if (!moving)
                EXPECT_TRUE(idle->IsOnGpu());
        }
    EXPECT_FALSE(idle->IsOnGpu());
    EXPECT_TRUE(drawn->IsOnGpu());
    EXPECT_TRUE(own->IsOnGpu()) << "it has no file to come back from";

    // The idle picture has to be brought back from its file here, while the other two are still on
    // the GPU.
    for (const auto& [shown, color] : {std::pair{idle, Green}, {own, Red}, {drawn, Blue}}) {
        material.SetTexture("_MainTex", shown);
        EXPECT_THAT(Middle(), Is(color));
    }
}

// The garage lights its few things per pixel at every level; a drive at the lowest level has no use for those
// programs, and they come back as they were when a scene asks for that lighting again.
TEST_F(Pixels, ProgramsLitPerPixelGoWhileNoFrameDrawsSoAndComeBackWhenOneDoes) {
    AddCamera();
    MeshRenderer& square = AddSquare({0, 0, 4}, {0.7f, 0.7f, 0.7f}, "materials/matte");
    // At 40 m the square fills the view, so both columns compared below lie on the same surface.
    square.GetTransform().SetLocalScale(Vec3{40.f});
    Instantiate("{position: [6, 0, 2], components: {Light: {type: Spot, color: '#ff0000'}}}");
    auto& environment = Make<Environment>("components: {Environment: {pixelLighting: true}}");
    const Shader& matte = *square.OwnMaterial().shader;
    // The lamp stands at x = 6, which at the square's distance is column 56. Column 8 is its
    // mirror image at x = -6, out of the lamp's light, so the difference in red is what the lamp
    // adds.
    const auto lamp = [] {
        const Bitmap shot = Shot();
        return shot.At(56, 16).r - shot.At(8, 16).r;
    };
    const auto drive = [&](std::uint64_t frames) {
        for (std::uint64_t frame = 0; frame < frames; ++frame) {
            // Two positions a millimetre apart take turns, so each frame shows a changed world and
            // counts towards the idle limit.
            square.GetTransform().SetPosition({0.f, 0.f, 4.f + 0.001f * float(frame % 2)});
            Shot();
        }
    };

    const float lit = lamp();
    EXPECT_GT(lit, 0.15f) << "the lamp shows on a surface lit per pixel";
    drive(Compositor::IdleFrames + 2);
    EXPECT_TRUE(matte.IsCompiled(Lighting::PerPixel)) << "while it is drawn";

    environment.SetEnabled(false);
    EXPECT_LT(lamp(), 0.05f);
    // The shot in lamp() was the first frame without lighting per pixel, so this makes exactly
    // IdleFrames of them and the program must still be there. The two frames after that go past
    // the limit.
    drive(Compositor::IdleFrames - 1);
    EXPECT_TRUE(matte.IsCompiled(Lighting::PerPixel));
    drive(2);
    EXPECT_FALSE(matte.IsCompiled(Lighting::PerPixel));
    EXPECT_TRUE(matte.IsCompiled(Lighting::PerVertex));

    environment.SetEnabled(true);
    // The program has to be compiled anew for this shot, and must give the same light as before.
    EXPECT_NEAR(lamp(), lit, 0.01f);
    EXPECT_TRUE(matte.IsCompiled(Lighting::PerPixel));
}

TEST_F(Pixels, APictureOfFiveSixAndFiveBitsIsHeldInThemAndShowsThemAsTheyAre) {
    AddCamera();
    Material& material = AddSquare({0, 0, 4}, Colors::White, "materials/picture").OwnMaterial();
    int files = 0;
    const auto show = [&](Color color, Bitmap::ColorDepth depth) {
        // Each call uses a name of its own, so LoadAsset cannot return a picture loaded earlier.
        const std::string name = fmt::format("pictures/flat{}", files++);
        const auto file = Bitmap{{8, 8}, PixelFormat::Rgb8, color}.EncodePng(depth);
        EXPECT_EQ(Bitmap::SignificantBits(file), depth);
        AddFile(name + ".png", file);
        const auto picture = LoadAsset<Texture>(name);
        // The pixels come back as Rgb8 at either depth, so only the colour on the screen tells how
        // the driver holds them.
        EXPECT_EQ(picture->Pixels().Format(), PixelFormat::Rgb8);
        material.SetTexture("_MainTex", picture);
        return Middle();
    };
    // The first colour falls on steps that 5, 6 and 5 bits can hold: 16 of 31 is 132, 32 of 63 is
    // 130 and 8 of 31 is 66. The second lies between steps, as 7 would become 8.
    const Color levels{132 / 255.f, 130 / 255.f, 66 / 255.f}, between{7 / 255.f, 2 / 255.f, 7 / 255.f};
    EXPECT_EQ(show(levels, Bitmap::Rgb565), show(levels, Bitmap::ColorDepth{8}));
    // Colours are compared exactly here, since the difference of a few steps is within what Is
    // allows.
    EXPECT_NE(show(between, Bitmap::Rgb565), show(between, Bitmap::ColorDepth{8}));
}

TEST_F(Pixels, AFrameIsDrawnOnlyWhenSomethingInItsPictureChanged) {
    GetGraphics().SetDrawing(Graphics::Drawing::EveryFrame);
    Camera& camera = AddCamera();
    MeshRenderer& square = AddSquare({0, 0, 10}, Red);
    const auto texture = std::make_shared<Texture>(Bitmap{{8, 8}, PixelFormat::Rgba8, Red});
    MeshRenderer& picture = AddSquare({10, 0, 10}, Colors::White, "materials/picture");
    picture.OwnMaterial().SetTexture("_MainTex", texture);
    const auto drawsAfter = [&](const std::function<void()>& change) {
        // These frames use up whatever the last case or the set-up changed, so that the count
        // starts from a world at rest.
        Step(2);
        const std::uint64_t before = GetGraphics().FramesDrawn();
        change();
        // Three frames pass after the change but only the first has something new to show. A count
        // of 3 would mean that drawing goes on for a world at rest.
        Step(3);
        return GetGraphics().FramesDrawn() - before;
    };

    // The cases run in order on one world and keep their effects, so each has to set a value that
    // differs from what the earlier ones left.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing", [] {}},
        {"a move", [&] { square.GetTransform().SetPosition({1, 0, 10}); }},
        {"a tint", [&] { square.tint = Green; }},
        {"a material's colour", [&] { picture.OwnMaterial().SetColor("_Color", Blue); }},
        {"pixels written", [&] { texture->Write(0, 0, Bitmap{{2, 2}, PixelFormat::Rgba8, Green}); }},
        {"a mesh's shape",
         [&] {
             std::vector<Vec3> positions = square.OwnMesh().Positions();
             positions.front().y += 0.5f;
             square.OwnMesh().SetPositions(positions);
         }},
        {"the camera", [&] { camera.fieldOfView = 80.f; }},
        {"a global value", [] { Service<ShaderGlobals>().SetColor("_Color", Blue); }},
        {"a new thing", [&] { AddSquare({-10, 0, 10}, Blue); }},
        {"a thing gone", [&] { square.SetEnabled(false); }},
    };
    for (const auto& [change, make] : cases)
        EXPECT_EQ(drawsAfter(make), std::string_view{change} == "nothing" ? 0u : 1u) << change;
    // The red square was switched off last, so the middle is empty. The new blue one stands to the
    // left of it.
    EXPECT_THAT(Middle(), Is(Colors::Black)) << "a screenshot shows the frame as it is";
}

/// Paints a corner of the screen over the world in a colour that signs the frame, as an interface would.
struct CornerPainter : Painter {
    Color color = Green;
    // Without a camera the signature is that of the screen as a whole. The colour goes into that
    // one alone; in a camera's signature it would have the world drawn again whenever the
    // interface changed.
    void Sign(const Camera* camera, PixelSize, FrameSignature& signature) override {
        if (!camera)
            signature.Add(color);
    }
    void PaintOverScreen(const Gl::Surface& surface) override {
        // GL counts rows from the bottom, so this is the lower left corner, found at (1, 30) in a
        // screenshot. The clear fills only the clipped part.
        surface.Clip({0, 0}, {4, 4});
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(Pixels, UnderAChangingInterfaceTheWorldIsDrawnAgainOnlyWhenItChanges) {
    CornerPainter corner;
    GetGraphics().AddPainter(corner);
    GetGraphics().SetDrawing(Graphics::Drawing::EveryFrame);
    AddCamera();
    MeshRenderer& square = AddSquare({0, 0, 10}, Red);
    Step(2);
    const auto drawCallsAfter = [&](const std::function<void()>& change) {
        const std::uint64_t before = GetGraphics().FramesDrawn();
        change();
        Step(1);
        // One frame is drawn after each change, also when only the corner changed. The draw calls
        // tell whether the world was part of it.
        EXPECT_EQ(GetGraphics().FramesDrawn(), before + 1);
        return GetGraphics().LastFrameCounters().drawCalls;
    };

    EXPECT_EQ(drawCallsAfter([&] { corner.color = Blue; }), 0) << "the world is kept";
    Bitmap shot = Shot();
    EXPECT_THAT(shot.At(32, 16), Is(Red));
    EXPECT_THAT(shot.At(1, 30), Is(Blue));

    EXPECT_GT(drawCallsAfter([&] { square.tint = Green; }), 0);
    EXPECT_THAT(Middle(), Is(Green));
    // A further camera changes the picture of the world even though it finds nothing new to show,
    // so the world is drawn again once and then kept.
    EXPECT_GT(drawCallsAfter([&] { Instantiate("{components: {Camera: {depth: 1, clear: Depth}}}"); }), 0);
    EXPECT_EQ(drawCallsAfter([&] { corner.color = Red; }), 0);
    shot = Shot();
    EXPECT_THAT(shot.At(32, 16), Is(Green));
    EXPECT_THAT(shot.At(1, 30), Is(Red));
}

TEST_F(Pixels, IntoTheWindowAFrameLooksAsItsScreenshotWhetherTheWorldMovesOrStands) {
    CornerPainter corner;
    GetGraphics().AddPainter(corner);
    AddCamera();
    MeshRenderer& square = AddSquare({10, 5, 10}, Red);
    AddSquare({-10, -5, 10}, Blue);
    // The scene at half the screen's size, so that it is stretched and smoothed on the way.
    Screen::SetResolution(Screen::Size() / 2);
    Shot();

    const auto alike = [](const Bitmap& a, const Bitmap& b) {
        // Two steps of 255 are allowed for each byte, because the window and the screenshot may
        // round differently on their way through the buffers.
        return std::ranges::equal(a.Bytes(), b.Bytes(), [](int x, int y) { return std::abs(x - y) <= 2; });
    };
    // The lowest level overlaps frames, the next does not and has several samples for each pixel.
    for (const int level : {0, 1}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        GetGraphics().SetQualityLevel(level);
        // The round before left the square moved and the corner in another colour, so both are put
        // back.
        square.GetTransform().SetPosition({10, 5, 10});
        corner.color = Green;
        // This compositor draws the same world next to the one that Graphics uses for its
        // screenshots. The corner has to be added to both, or their pictures could not match.
        Compositor compositor{LoadAsset<RenderSettings>(RenderSettings::AssetPath)};
        compositor.SetQualityLevel(level);
        compositor.AddPainter(corner);
        int draws = 0, shown = 0;
        const auto intoWindow = [&] {
            compositor.Prepare();
            ++draws;
            const int drawCalls = compositor.DrawPreparedIntoWindow(Screen::Size(), [&] { ++shown; }).drawCalls;
            Bitmap window{Screen::Size(), PixelFormat::Rgba8};
            // Framebuffer 0 is the window itself, so this reads what would be seen and not a
            // buffer on the way there.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, window.Size().x, window.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, window.Bytes().data());
            Bitmap upright{window.Size(), PixelFormat::Rgba8};
            const auto row = std::size_t(window.Size().x * 4);
            // GL returns the bottom row first and a Bitmap starts at the top, so the rows are
            // turned round: row 0 is taken from the last one.
            for (std::size_t y = 0; y < std::size_t(window.Size().y); ++y)
                std::ranges::copy(window.Bytes().subspan((std::size_t(window.Size().y) - 1 - y) * row, row),
                                  upright.Bytes().begin() + std::ptrdiff_t(y * row));
            return std::pair{upright.Converted(PixelFormat::Rgb8), drawCalls};
        };
        const auto expectAsShot = [&](std::string_view frame, int drawCalls) {
            const auto [window, drawn] = intoWindow();
            EXPECT_TRUE(alike(window, Shot())) << frame;
            EXPECT_THAT(window.At(1, 30), Is(corner.color)) << frame << ": the interface goes over the bottom left";
            EXPECT_THAT(window.At(16, 24), Is(Blue)) << frame;
            EXPECT_EQ(drawn, drawCalls) << frame;
            EXPECT_FALSE(compositor.IsWindowBehind()) << frame;
        };

        // The scene drawn and moved onto the window, then kept once the world stood still, then copied from there.
        expectAsShot("a new world", 2);
        corner.color = Blue;
        expectAsShot("the same world", 1);
        corner.color = Red;
        expectAsShot("the same world again", 0);
        // This has to be taken before the move, as it is what an overlapped frame still shows.
        const Bitmap before = Shot();
        square.GetTransform().SetPosition({12, 5, 10});
        EXPECT_EQ(compositor.OverlapsFrames(), level == 0);
        if (compositor.OverlapsFrames()) {
            // The world before goes on the window while the driver draws the new one, which the next frame shows.
            const auto [window, drawn] = intoWindow();
            EXPECT_TRUE(alike(window, before));
            EXPECT_EQ(drawn, 2);
            EXPECT_TRUE(compositor.IsWindowBehind());
        }
        // With overlapping, the frame before has already drawn the moved world, so one call to put
        // it on the window is enough. Without it the scene is drawn and moved onto the window in
        // the same frame, which takes two.
        expectAsShot("a moved world", compositor.OverlapsFrames() ? 1 : 2);

        // A long drive lets go of the buffers that only a still world or a picture wants, which come back as new.
        for (std::uint64_t frame = 0; frame <= Compositor::IdleFrames + 1; ++frame) {
            // The square goes back and forth by a centimetre, so no two frames in a row show the
            // same world.
            square.GetTransform().SetPosition({12.f + 0.01f * float(frame % 2), 5, 10});
            intoWindow();
        }
        expectAsShot("a world that stands after a drive", 1);
        corner.color = Green;
        expectAsShot("and stays", 0);
        // DrawPrepared makes a picture to read from and not the window, so it has to bring back
        // its own buffer after the drive.
        compositor.Prepare();
        compositor.DrawPrepared();
        EXPECT_TRUE(alike(compositor.Picture().Read().Converted(PixelFormat::Rgb8), Shot())) << "the picture";
        // The callback must have run exactly once for each frame drawn into the window.
        EXPECT_EQ(shown, draws) << "what was drawn into the window before is shown ahead of any drawing there";
    }
}

TEST_F(Pixels, OnlyUpperLevelsHaveTheSunsShadowAndLampsOnMatteSurfaces) {
    AddCamera();
    AddSquare({0, 0, 4}, {0.7f, 0.7f, 0.7f}, "materials/matte").GetTransform().SetLocalScale(Vec3{40.f});
    // The light shines towards +x and +z in equal parts. From the cube at (-6, 0, -2) its shadow
    // goes 6 m forward and 6 m to the right, so it falls on the wall at x = 0, which is column 32.
    Instantiate("{rotation: [0, 45, 0], components: {Light: }}");
    Instantiate("{position: [-6, 0, -2], scale: 2, components: {MeshRenderer: {mesh: meshes/cube}}}");
    // The lamp's light falls around x = 6, column 56 on the wall. Column 8 gets neither the shadow
    // nor the lamp and serves as the measure for both.
    Instantiate("{position: [6, 0, 2], components: {Light: {type: Spot, color: '#ff0000'}}}");

    Bitmap shot = Shot();
    // The screenshot is at the lowest level, where the three places must look alike.
    EXPECT_THAT(shot.At(32, 16), Is(shot.At(8, 16)));
    EXPECT_THAT(shot.At(56, 16), Is(shot.At(8, 16)));

    GetGraphics().SetQualityLevel(2);
    shot = Shot();
    // Green is compared for the shadow because the red lamp cannot change it. The last check uses
    // that as well: the lamp may add red but no green.
    EXPECT_LT(shot.At(32, 16).g, shot.At(8, 16).g - 0.2f);
    EXPECT_GT(shot.At(56, 16).r, shot.At(8, 16).r + 0.15f);
    EXPECT_NEAR(shot.At(56, 16).g, shot.At(8, 16).g, 0.01f);
}

TEST_F(Pixels, ParticlesAndSkidMarksAreDrawnWhereTheyAre) {
    AddCamera().backgroundColor = Colors::White;
    Make<ParticleSystem>(R"({position: [10, 5, 10], components: {ParticleSystem:
        {material: materials/effects/smoke, startSize: 20, startColor: '#0000ff'}}})")
        .Emit(3);
    auto& skids = Make<StripRenderer>("components: {StripRenderer: {material: materials/effects/skid}}");
    // Each point is joined to the one whose number AddPoint returned before, and NoPoint starts a
    // new strip.
    for (int point = StripRenderer::NoPoint; const float z : {1.f, 2.f, 6.f})
        point = skids.AddPoint({0, -2, z}, Axis::Up, 2.f, 1.f, point);

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(48, 8), Is(Blue));
    // Row 28 meets the ground 2 m below the camera at about 2.6 m ahead, so it lies on the piece
    // between the second and third points. Column 8 looks well to the left of the strip.
    EXPECT_LT(shot.At(32, 28).r, 0.4f);
    EXPECT_THAT(shot.At(8, 28), Is(Colors::White));
}

TEST_F(Pixels, TheSunsFlareFadesBehindACollider) {
    AddCamera();
    // The sun shines along 225 degrees, so it stands 45 degrees to the right, at column 48. An
    // element at position 2 lies as far on the other side of the middle, at column 16.
    auto& flare = Make<LensFlare>(R"({rotation: [0, 225, 0], components: {LensFlare:
        {material: materials/effects/flare, fadeSpeed: 2, elements: [{position: 2, size: 1, color: '#00ff00'}]}}})");
    // At a fade speed of 2 the flare needs half a second to show fully.
    Run(0.6);
    EXPECT_THAT(Shot().At(16, 16), Is(Green)) << "opposite the sun";

    Instantiate("{position: [10, 0, 10], components: {BoxCollider: }}");
    // The box stands between the camera and the sun. A quarter of a second at speed 2 takes off
    // half of the visibility, and the next 0.4 seconds take off the rest.
    Run(0.25);
    EXPECT_NEAR(flare.Visibility(), 0.5f, 0.1f);
    Run(0.4);
    EXPECT_THAT(Shot().At(16, 16), Is(Colors::Black));
}

// Stripes of one pixel survive only if nothing filters or scales them.
TEST_F(Pixels, WhatIsPaintedOverTheSceneStaysSharpAtAnyResolution) {
    struct Stripe : Painter {
        bool PaintsOver(const Camera&) override { return true; }
        void PaintOverCamera(Camera&, const Gl::Surface& surface) override {
            // One column wide and eight rows high from the bottom: column 10, rows 24 to 31 of the
            // screenshot.
            surface.Clip({10, 0}, {11, 8});
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    } stripe;
    GetGraphics().AddPainter(stripe);
    AddCamera();
    AddSquare({0, 0, 1}, Red);
    // The scene now has a quarter of the screen's size each way. Painted at that size, the stripe
    // would be stretched over several columns and would not end sharply at column 11.
    Screen::SetResolution({16, 8});

    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(10, 28), Is(Green));
    EXPECT_THAT(shot.At(11, 28), Is(Red));
    EXPECT_THAT(shot.At(10, 4), Is(Red));
}

TEST_F(Pixels, EveryShaderCompilesOnEveryLevelBeforeItIsNeeded) {
    const auto settings = LoadAsset<RenderSettings>(RenderSettings::AssetPath);
    std::set<std::string> warmed{"shadow-caster"};
    for (const auto& material : settings->warmUp)
        warmed.insert(material->shader->AssetName());
    // A shader file added to this folder fails here until some material in the warm-up list uses
    // it. Folders inside it are passed over.
    for (const auto& file : std::filesystem::directory_iterator{Testing::SourceFolder() / "content/shaders"})
        EXPECT_TRUE(file.is_directory() || warmed.contains(file.path().stem())) << file.path();

    // A frame is drawn first so that there is a GL context to compile in.
    Shot();
    Gl::Device device;
    for (const std::string& name : warmed)
        for (const Lighting lighting : {Lighting::PerVertex, Lighting::PerPixel, Lighting::PerPixelWithShadow})
            EXPECT_NO_THROW(LoadAsset<Shader>("shaders/" + name)->Use(device, lighting));
}

TEST_F(Pixels, TheSampleSceneHasSkyAboveAndGroundBelowOnEveryLevel) {
    // When the variable is set, the pictures are taken at full size and written to that folder,
    // which has to exist already because the stream makes none. Otherwise an eighth of the size is
    // enough: 160 by 90 for the first.
    const char* folder = std::getenv("ZEPHON_SHOTS");
    Instantiate(AsText(Bake::ReadWholeFile(Testing::SourceFolder() / "tests/engine/render/sample-scene.yaml")));
    auto& globals = Service<ShaderGlobals>();
    globals.floats = {
        {ShaderGlobals::FogStart, 60.f}, {ShaderGlobals::FogEnd, 560.f}, {ShaderGlobals::FogOpacity, 1.f}};
    globals.SetColor(ShaderGlobals::FogColor, {0.9f, 0.87f, 0.83f});
    Run(1.5);

    for (const auto& [level, size] : {std::pair{0, PixelSize{1280, 720}}, {2, {2400, 1080}}}) {
        GetGraphics().SetQualityLevel(level);
        Service<Window>().SetSize(folder ? size : size / 8);
        const Bitmap shot = Shot();
        // The sky is sampled just below the top edge and the road just above the bottom one, at
        // shares of the size, so the same places are met at each size.
        const Color sky = shot.At(shot.Width() * 2 / 5, 1);
        const Color road = shot.At(shot.Width() / 3, shot.Height() - 2);
        EXPECT_GT(sky.b, 0.8f);
        EXPECT_THAT(road.b, testing::AllOf(testing::Gt(0.15f), testing::Lt(0.5f)));
        if (folder)
            std::ofstream{fmt::format("{}/sample-{}.png", folder, level), std::ios::binary} << AsText(shot.EncodePng());
    }
}

TEST(PicturesFromThePack, LetGoOfTheirPixelsOnceDrawnAndShowTheSameInTheNextContext) {
    // Declared outside both worlds, so that the same picture is drawn in one GL context and then
    // in another.
    std::shared_ptr<Texture> picture;
    const auto shoot = [&picture](Testing::TestWorld& world) {
        Service<Window>().SetSize({64, 32});
        world.Instantiate("components: {Camera: {fieldOfView: 90, backgroundColor: '#000000'}}");
        world
            .Instantiate("{position: [0, 0, 4], scale: 8, components: {MeshRenderer: {mesh: meshes/quad, material: "
                         "materials/picture}}}")
            .GetComponent<MeshRenderer>()
            ->OwnMaterial()
            .SetTexture("_MainTex", picture);
        return Service<Graphics>().Screenshot();
    };

    Bitmap pixels, first;
    {
        Testing::TestWorld world{{.types = App::AllClasses(), .withPack = true}};
        picture = LoadAsset<Texture>("chests/orange/picture");
        // The copy is taken before the first drawing, after which the picture no longer holds its
        // pixels.
        pixels = picture->Pixels();
        first = shoot(world);
        EXPECT_THAT(first.At(32, 16), testing::Not(Is(Colors::Black)));
        EXPECT_TRUE(picture->Pixels().IsEmpty());
        EXPECT_EQ(picture->Size(), pixels.Size());
        EXPECT_TRUE(
            std::ranges::equal(LoadAsset<Texture>("chests/orange/picture#tiled")->Pixels().Bytes(), pixels.Bytes()));
    }
    // The context of that world has ended with it, and the picture outlives it.
    Testing::TestWorld world{{.types = App::AllClasses(), .withPack = true}};
    // What the first context held is gone, so the picture has to notice the new one and decode its
    // file again.
    EXPECT_TRUE(std::ranges::equal(shoot(world).Bytes(), first.Bytes()));

    // The picture holds no pixels at this point, so the write must bring them back first. The
    // pixel at (100, 100) shows that the rest was not lost.
    picture->Write(0, 0, Bitmap{{2, 2}, PixelFormat::Rgba8, Red});
    EXPECT_EQ(picture->Pixels().At(1, 1), Red);
    EXPECT_EQ(picture->Pixels().At(100, 100), pixels.At(100, 100));
    Service<Graphics>().Screenshot();
    // The file no longer matches what was written, so the pixels have to stay in memory even after
    // drawing.
    EXPECT_FALSE(picture->Pixels().IsEmpty()) << "a picture that was written to is its own";
}

}  // namespace
