#include <maya/MImage.h>

#include "Support/HostTest.h"
#include "Support/Png.h"

namespace {

using testing::ElementsAre;

struct ImageTest : HostTest {
    MObject TextureOf(const std::string& path) {
        const std::string name = MelString("createNode file");
        Mel("setAttr -type \"string\" " + name + ".ftn " + Quoted(path));
        return GetNode(name);
    }
};

std::vector<unsigned> SidesOf(const MImage& image) {
    std::vector<unsigned> sides(2);
    EXPECT_TRUE(image.getSize(sides[0], sides[1]));
    return sides;
}

TEST_F(ImageTest, ReadsAFileTextureBottomRowFirstWithAlpha) {
    const std::string path = WritePng(folder.Path("a.png"), 1, 2, {1, 2, 3, 4, 5, 6});
    MImage image;
    ASSERT_TRUE(image.readFromTextureNode(TextureOf(path)));
    EXPECT_THAT(SidesOf(image), ElementsAre(1, 2));
    EXPECT_THAT(std::vector(image.pixels(), image.pixels() + 8), ElementsAre(4, 5, 6, 255, 1, 2, 3, 255));
}

TEST_F(ImageTest, ResizesWithOrWithoutKeepingTheShape) {
    MImage image;
    const std::string path = WritePng(folder.Path("a.png"), 6, 3, std::vector<unsigned char>(54, 90));
    ASSERT_TRUE(image.readFromTextureNode(TextureOf(path)));
    ASSERT_TRUE(image.resize(4, 4));
    EXPECT_THAT(SidesOf(image), ElementsAre(4, 2));
    ASSERT_TRUE(image.resize(1, 2, false));
    EXPECT_THAT(std::vector(image.pixels(), image.pixels() + 8),
                ElementsAre(90, 90, 90, 255, 90, 90, 90, 255));
    EXPECT_FALSE(image.resize(0, 2));
}

TEST_F(ImageTest, RefusesWhatIsNoImage) {
    Mel("createNode checker -n squares; createNode file -n unnamed");
    MImage image;
    EXPECT_FALSE(image.readFromTextureNode(GetNode("squares")));
    EXPECT_FALSE(image.readFromTextureNode(GetNode("unnamed")));
    EXPECT_FALSE(image.readFromTextureNode(TextureOf(folder.Write("a.png", "no picture"))));
    EXPECT_FALSE(image.resize(2, 2));
}

}  // namespace
