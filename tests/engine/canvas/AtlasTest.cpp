/*
 * Bakes small SVG drawings into atlas pages in a temporary folder and checks the pixels and the
 * sprite document that come out. Each test writes its drawings and a recipe, runs the bake as a
 * job, and reads the results from the job's outputs. Broken drawings and contradictory page lists
 * have to end in an exception.
 */
#include "engine/render/Bitmap.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/Generators.h"

namespace {

using namespace Engine;

class Atlas : public testing::Test {
protected:
    // Writes the plainest recipe, with no pages or borders. Tests that need those write their own
    // and run the job themselves.
    Bitmap BakePage() const {
        folder.Write("icons.yaml", "generator: atlas");
        Bake::Job job{folder.Path(), "icons.yaml"};
        Bake::BakeAtlas(job);
        return Bitmap::Decode(job.Outputs().FindFile("icons-atlas.png")->bytes);
    }

    void Draw(const std::string& name, const char* colour) const {
        folder.Write("icons/" + name + ".svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16"
            height="16"><rect width="16" height="16" fill="{}"/></svg>)",
                                                           colour));
    }

    Testing::TemporaryFolder folder;
};

TEST_F(Atlas, ADrawingKeepsItsColourWhereItIsTranslucentAndBeyondItsEdge) {
    folder.Write("icons/veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect width="16" height="16" fill="#ff0000" opacity=".5"/></svg>)");
    const Bitmap page = BakePage();
    // The colour has to be stored unmultiplied: red at half opacity is still full red with an
    // alpha of 0.5.
    EXPECT_EQ(page.At(16, 16).WithAlpha(1.f), (Color{1.f, 0.f, 0.f}));
    EXPECT_NEAR(page.At(16, 16).a, 0.5f, 0.01f);
    // This point lies outside the drawing. It is fully transparent but still red, so that blending
    // neighbouring pixels at the edge does not bring in another colour.
    EXPECT_EQ(page.At(2, 2), (Color{1.f, 0.f, 0.f, 0.f}));
}

TEST_F(Atlas, ADamagedDrawingIsNamed) {
    folder.Write("icons/torn.svg", "<svg><path");
    EXPECT_THAT([&] { BakePage(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("icons/torn.svg")));
}

}  // namespace

namespace {

TEST_F(Atlas, DrawingsGivenAPageGoOnItAloneAndTheirSpritesReadIt) {
    Draw("pedal", "#ff0000");
    Draw("blip", "#0000ff");
    Draw("store", "#00ff00");
    // The store drawing is on no list, so it goes to the main page.
    folder.Write("icons.yaml", "{generator: atlas, pages: {drive: [pedal, blip]}, borders: {blip: 2}}");
    Bake::Job job{folder.Path(), "icons.yaml"};
    Bake::BakeAtlas(job);

    const Node sprites = *job.Outputs().FindDocument("icons");
    const std::string main = sprites.At("each").At("texture").Text();
    EXPECT_EQ(main, "icons-atlas.png");
    const std::tuple<const char*, std::string, Color> expected[] = {{"pedal", "icons-drive-atlas.png", {1, 0, 0}},
                                                                    {"blip", "icons-drive-atlas.png", {0, 0, 1}},
                                                                    {"store", main, {0, 1, 0}}};
    for (const auto& [name, texture, drawn] : expected) {
        SCOPED_TRACE(name);
        const Node& sprite = sprites.At("assets").At(name);
        // A sprite names a texture only where it differs from the one under "each".
        EXPECT_EQ(sprite.Get<std::string>("texture", main), texture);
        const Bitmap page = Bitmap::Decode(job.Outputs().FindFile(texture)->bytes);
        // The drawings are flat squares, so the middle of the sprite's area shows its colour
        // whatever the margin around it.
        const Vec2 middle = (sprite.At("uvMin").As<Vec2>() + sprite.At("uvMax").As<Vec2>()) / 2.f * Vec2{page.Size()};
        EXPECT_EQ(page.At(int(middle.x), int(middle.y)), drawn);
    }
    EXPECT_EQ(sprites.At("assets").At("blip").At("border").As<float>(), 2.f);
    // The small page is no wider than it needs to be.
    EXPECT_LT(Bitmap::Decode(job.Outputs().FindFile("icons-drive-atlas.png")->bytes).Width(), 2048);
}

TEST_F(Atlas, APageThatNamesAMissingDrawingOrADrawingOnTwoPagesIsAnError) {
    Draw("pedal", "#ff0000");
    // The first names a wheel that was never drawn, the second puts the pedal on two pages.
    for (const char* pages : {"{drive: [pedal, wheel]}", "{drive: [pedal], menus: [pedal]}"}) {
        SCOPED_TRACE(pages);
        // Doubled braces come out of fmt as single ones.
        folder.Write("icons.yaml", fmt::format("{{generator: atlas, pages: {}}}", pages));
        Bake::Job job{folder.Path(), "icons.yaml"};
        EXPECT_THROW(Bake::BakeAtlas(job), std::invalid_argument);
    }
}

}  // namespace
