#pragma once

#include <YRT/Core/NodeCollection.h>

namespace YRT {

/// A set of nodes with a note on what it is for.
class XObjectSet final : public NodeClass<XObjectSet, XNodeCollection, XFn::kObjectSet> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const char* GetAnnotation() const { return annotation_.c_str(); }
    void SetAnnotation(std::string text) { annotation_ = std::move(text); }

    /// Takes the items of any collection, and the annotation of a set.
    void Copy(const XBase* source) override {
        if (const auto* set = NodeCast<XObjectSet>(source)) annotation_ = set->annotation_;
        XNodeCollection::Copy(source);
    }

private:
    friend NodeClass;
    static FieldList Fields();

    std::string annotation_;
};

using XObjectSetProperties = ClassProperties<XObjectSet>;

}  // namespace YRT
