#pragma once

#include <YRT/Core/Base.h>
#include <YRT/IO/FieldList.h>

namespace YRT {

/// Makes `Self` a node class under `Parent`: it supplies the type tests, and reading, writing and copying
/// as the parent's followed by the class's own fields.
///
/// `Self` may declare `static FieldList Fields()` (and `friend NodeClass`) and
/// `static const XBaseProperties& Properties()`. A body that is no list of fields overrides the
/// operations and calls `NodeClass::`'s first.
template <class Self, class Parent, XFn::Type TypeNumber>
class NodeClass : public Parent {
public:
    static constexpr XFn::Type kType = TypeNumber;

    using Parent::Parent;

    XFn::Type GetApiType() const override { return kType; }
    const XBaseProperties* GetProperties() const override { return &Self::Properties(); }

    bool ReadChunk(TextReader& in) override {
        return Parent::ReadChunk(in) && ReadFields(Self::Fields(), *this, in);
    }
    bool WriteChunk(TextWriter& out) const override {
        return Parent::WriteChunk(out) && WriteFields(Self::Fields(), *this, out);
    }
    bool DoData(XFileIO& io) override {
        return Parent::DoData(io) && TransferFields(Self::Fields(), *this, io);
    }
    void Copy(const XBase* source) override {
        if (!source || !source->HasFn(kType)) return;
        Parent::Copy(source);
        CopyFields(Self::Fields(), *this, *source);
    }

protected:
    bool IsKindOf(XFn::Type type) const override { return type == kType || Parent::IsKindOf(type); }

    static FieldList Fields() { return {}; }
};

}  // namespace YRT
