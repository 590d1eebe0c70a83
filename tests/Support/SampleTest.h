#pragma once

#include <fstream>

#include "Support/LibraryTest.h"

namespace YRT {

/// A test whose model starts with one of the files in tests/YRT/Samples.
class SampleTest : public LibraryTest {
protected:
    explicit SampleTest(const std::string& name) {
        std::ifstream file(YRT_SOURCE_DIR "/tests/YRT/Samples/" + name, std::ios::binary);
        sample.assign(std::istreambuf_iterator<char>(file), {});
        EXPECT_EQ(LoadFile(model, sample), kSuccess) << log;
        // A few samples refer to nodes that they do not hold, which the load warns of.
        log.clear();
    }

    /// What the node's DoData writes.
    std::string RecordOf(std::string_view name) const {
        XFileIO io(folder.Path("record").c_str(), false);
        EXPECT_TRUE(Get(name).DoData(io) && io.Close());
        return folder.Read("record");
    }

    /// The properties from id `first` on, as "name/flags=value" for the kinds that are one number or vector,
    /// "name/flags>node" for a node and "name/flags" for the rest.
    std::string ListProperties(std::string_view name, int first) const {
        const XBase* const node = &Get(name);
        const XBaseProperties& properties = *node->GetProperties();
        std::ostringstream list;
        for (int id = first; id <= properties.GetNumProperties(); ++id) {
            list << (id == first ? "" : " ") << node->GetPropertyName(id) << '/'
                 << properties.GetPropertyFlags(id);
            if (float value = 0; properties.GetFloat(node, id, value)) list << '=' << value;
            if (std::int32_t value = 0; properties.GetInt(node, id, value)) list << '=' << value << 'i';
            if (std::uint32_t value = 0; properties.GetUnsigned(node, id, value)) list << '=' << value << 'u';
            if (bool value = false; properties.GetBool(node, id, value))
                list << '=' << std::boolalpha << value;
            if (XVec3 value; properties.GetVector3(node, id, value)) PrintTo(value, &(list << '='));
            if (XBase* value = nullptr; properties.GetNode(node, id, value) && value)
                list << '>' << value->GetName();
        }
        return list.str();
    }

    std::string sample;
};

}  // namespace YRT
