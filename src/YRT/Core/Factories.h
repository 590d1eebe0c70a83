#pragma once

#include <YRT/Core/NodeTypes.h>
#include <YRT/Core/TypeRegistry.h>

namespace YRT {

template <class Node>
struct NodeNames;

/// The factory of a class of the library.
template <class Node>
class NodeFactory final : public IXCreateBase {
public:
    XFn::Type GetApiType() const override { return Node::kType; }
    const char* GetTypeName() const override { return NodeNames<Node>::kTypeName; }
    const char* GetChunkName() const override { return NodeNames<Node>::kChunkName; }
    std::unique_ptr<XBase> Create([[maybe_unused]] XModel* model) const override {
        if constexpr (*NodeNames<Node>::kChunkName == '\0') {
            return nullptr;
        } else {
            return std::make_unique<Node>(model);
        }
    }
};

#define YRT_DECLARE_FACTORY(Class, typeName, chunkName)      \
    template <>                                              \
    struct NodeNames<Class> {                                \
        static constexpr const char* kTypeName = typeName;   \
        static constexpr const char* kChunkName = chunkName; \
    };                                                       \
    using IXCreateBase_##Class = NodeFactory<Class>;
YRT_NODE_CLASSES(YRT_DECLARE_FACTORY)
#undef YRT_DECLARE_FACTORY

}  // namespace YRT
