#pragma once

#include <gmock/gmock.h>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

namespace host {

/// A new scene, and no call set up to fail.
class GraphFixture : public testing::Test {
protected:
    GraphFixture() { NewScene(); }
    ~GraphFixture() override { ClearFailures(); }

    static Node& Group(std::string_view name, Node* parent = nullptr) {
        return CreateNode("transform", name, parent);
    }
    static std::string Text(const MString& text) { return text.asChar(); }
};

}  // namespace host
