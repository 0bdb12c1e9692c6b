#include "engine/render/Bitmap.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/Generators.h"

namespace {

using namespace Engine;

class Atlas : public testing::Test {
protected:
    Atlas() { folder.Write("icons.yaml", "generator: atlas"); }

    Testing::TemporaryFolder folder;
    Bake::Job job{folder.Path(), "icons.yaml"};
};

TEST_F(Atlas, ADrawingKeepsItsColourWhereItIsTranslucentAndBeyondItsEdge) {
    folder.Write("icons/veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect width="16" height="16" fill="#ff0000" opacity=".5"/></svg>)");
    Bake::BakeAtlas(job);
    const Bitmap page = Bitmap::Decode(job.Outputs().FindFile("icons-atlas.png")->bytes);
    EXPECT_EQ(page.At(16, 16).WithAlpha(1.f), (Color{1.f, 0.f, 0.f}));
    EXPECT_NEAR(page.At(16, 16).a, 0.5f, 0.01f);
    EXPECT_EQ(page.At(2, 2), (Color{1.f, 0.f, 0.f, 0.f}));
}

TEST_F(Atlas, ADamagedDrawingIsNamed) {
    folder.Write("icons/torn.svg", "<svg><path");
    EXPECT_THAT([&] { Bake::BakeAtlas(job); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("icons/torn.svg")));
}

}  // namespace
