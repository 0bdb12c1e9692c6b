#include "engine/render/Bitmap.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/Generators.h"

namespace {

using namespace Engine;

class Atlas : public testing::Test {
protected:
    Bitmap BakePage() const {
        folder.Write("icons.yaml", "generator: atlas");
        Bake::Job job{folder.Path(), "icons.yaml"};
        Bake::BakeAtlas(job);
        return Bitmap::Decode(job.Outputs().FindFile("icons-atlas.png")->bytes);
    }

    Testing::TemporaryFolder folder;
};

TEST_F(Atlas, ADrawingKeepsItsColourWhereItIsTranslucentAndBeyondItsEdge) {
    folder.Write("icons/veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect width="16" height="16" fill="#ff0000" opacity=".5"/></svg>)");
    const Bitmap page = BakePage();
    EXPECT_EQ(page.At(16, 16).WithAlpha(1.f), (Color{1.f, 0.f, 0.f}));
    EXPECT_NEAR(page.At(16, 16).a, 0.5f, 0.01f);
    EXPECT_EQ(page.At(2, 2), (Color{1.f, 0.f, 0.f, 0.f}));
}

TEST_F(Atlas, ADamagedDrawingIsNamed) {
    folder.Write("icons/torn.svg", "<svg><path");
    EXPECT_THAT([&] { BakePage(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("icons/torn.svg")));
}

}  // namespace
