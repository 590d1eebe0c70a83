// Text spells out what a record only claims, and a small file must not fill a disk that way.

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using testing::HasSubstr;

class Padding : public LibraryTest {
protected:
    static Bytes& Repeat(Bytes& bytes, const Bytes& part, int times) {
        for (; times != 0; --times) bytes.Raw(part.Get());
        return bytes;
    }
    static Bytes Geometry() { return Bytes::Node("m", 1).U32(0, 0).U8(0); }

    /// Cycles of one bone, which has no keys.
    static Bytes KeylessCycles(int count, std::uint32_t frames) {
        const Bytes record = Bytes::Node("m", 1).F32(0, 0).U32(frames).F32(24).U32(0, 1).U32(7, 0, 0, 0);
        Bytes file = Bytes::File();
        return Repeat(file, Bytes().Chunk(XFn::kAnimCycle, record), count);
    }
    static Bytes EmptyIndexSets(int count, int polygons, int corners) {
        Bytes record = Geometry().Str("").U32(polygons);
        Repeat(record, Bytes().U32(corners), polygons).U32(count);
        return Bytes::File().Chunk(XFn::kPolygonMesh, Repeat(record, Bytes().Str("").U32(0), count).U32(0));
    }
    static Bytes VertexSetsOfEmptyElements(int count, int elements) {
        Bytes record = Geometry().Str("").U32(0, 0, count);
        Repeat(record, Bytes().Str("").U32(elements, 0, 0).Str("").U32(0), count);
        return Bytes::File().Chunk(XFn::kPolygonMesh, record);
    }
    static Bytes EmptyUvSets(int count, int faces) {
        Bytes record = Geometry().U32(0).U16(count).U32(0);
        Repeat(record, Bytes().U32(0), count).U16(faces);
        return Bytes::File().Chunk(XFn::kMesh, Repeat(record, Bytes().U16(0), faces));
    }
    static Bytes InheritedLocators(int count, const std::string& header) {
        Bytes file = Bytes::File();
        file.Chunk(XChunkHeader::kInheritedDefinition, Bytes().U32(XFn::kLocator).Str(header));
        return Repeat(file, Bytes().Chunk(XChunkHeader::kFirstInheritedNode, Bytes::Node("m", 1)), count);
    }

    void ExpectTextRefused() {
        log.clear();
        EXPECT_EQ(model.Save(folder.Path("padded.yrt")), kReadWriteError);
        EXPECT_THAT(log, HasSubstr("bytes of defaults and repeated names"));
        EXPECT_THAT(log, HasSubstr("Could not write the chunk of m"));
    }
};

TEST_F(Padding, OutOfProportionFailsATextSaveButNoBinaryOne) {
    const std::pair<const char*, Bytes> cases[] = {
        {"one long cycle", KeylessCycles(1, 4'000'000'000)},
        {"many cycles", KeylessCycles(100, 100'000)},
        {"index sets by corners", EmptyIndexSets(4000, 1, 20'000)},
        {"index sets by polygons", EmptyIndexSets(4000, 4000, 0)},
        {"vertex sets by elements", VertexSetsOfEmptyElements(1000, 20'000)},
        {"uv sets by faces", EmptyUvSets(4000, 4000)},
        {"header by nodes", InheritedLocators(1000, std::string(60'000, 'H'))},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        ASSERT_EQ(LoadBytes(file), kSuccess) << log;
        model.GetSaveFlags().Set(kSaveAscii);
        ExpectTextRefused();
        EXPECT_LT(SaveBytes(model).size(), 2 * file.Get().size());
    }
}

TEST_F(Padding, CountsTheNameThatEachConnectedElementRepeats) {
    constexpr std::uint32_t kElements = 1000;
    XExtraAttribute& attribute =
        Make<XLocator>("m").AddExtraAttribute(std::string(60'000, 'a'), XExtraAttribute::kMessageArray);
    attribute.As<XExtraAttribute::MessageArray>()->count = kElements;
    for (std::uint32_t element = 0; element < kElements; ++element) attribute.SetInput(1, element, "b");
    ExpectTextRefused();
}

TEST_F(Padding, IsAllowedInProportionToTheContent) {
    // 11 MB of identity keys, which is too much for a scene that holds nothing else.
    ASSERT_EQ(LoadBytes(KeylessCycles(1, 500'000)), kSuccess) << log;
    ExpectTextRefused();

    Make<XMesh>("ground").SetPoints(XVec3Array(200'000));
    EXPECT_THAT(SaveText(model), testing::EndsWith("\t\t0 0 0 1\t0 0 0\t1 1 1\n\t}\n}\n"));
}

}  // namespace
}  // namespace YRT
