#pragma once

#include <fstream>

#include "Support/LibraryTest.h"

namespace YRT {

/// Starts with Samples/Animation.yrt loaded: the bone "hip", the blend shape "face", a take and a cycle.
class AnimationSample : public LibraryTest {
protected:
    void SetUp() override {
        std::ifstream file(YRT_SOURCE_DIR "/tests/YRT/Samples/Animation.yrt", std::ios::binary);
        sample = std::string(std::istreambuf_iterator<char>(file), {}).substr(Header().size());
        ASSERT_EQ(LoadText(sample), kSuccess) << log;
    }

    struct Damage {
        const char *from, *to, *message;
    };
    void ExpectRefused(std::initializer_list<Damage> cases) {
        for (const auto& [from, to, message] : cases) {
            log.clear();
            EXPECT_EQ(LoadText(Replaced(sample, from, to)), kReadWriteError) << to;
            EXPECT_THAT(log, testing::HasSubstr(message)) << to;
        }
    }

    /// A record that is cut short anywhere, in a chunk whose size is honest, brings no node.
    void ExpectEveryCutRefused(const Bytes& before, XFn::Type type, const Bytes& record) {
        ASSERT_EQ(LoadBytes(before), kSuccess);
        const std::size_t nodes = model.GetNodes().size();
        for (std::size_t size = 0; size < record.Get().size(); ++size) {
            LoadBytes(Bytes(before).Chunk(type, Bytes().Raw(record.Get().substr(0, size))));
            ASSERT_EQ(model.GetNodes().size() + model.GetNumAnimCycles(), nodes) << size;
        }
    }

    std::string sample;
};

}  // namespace YRT
