#pragma once

#include <maya/MObject.h>

/// Opens the body of a function set: its constructors, and the kind of object that it accepts.
#define M_FUNCTION_SET(Class, Kind)                           \
public:                                                       \
    Class() = default;                                        \
    Class(const MObject& object, MStatus* status = nullptr) { \
        Report(Attach(object, Kind, #Class), status);         \
    }                                                         \
    MFn::Type type() const override { return Kind; }          \
    const char* className() const override { return #Class; } \
    static_assert((Kind) != MFn::kInvalid)

/// A function set: a view on one object of a certain kind. Without an object, its calls fail.
class MFnBase {
public:
    MFnBase(const MFnBase&) = delete;
    MFnBase& operator=(const MFnBase&) = delete;
    virtual ~MFnBase() = default;

    virtual MFn::Type type() const { return MFn::kBase; }
    virtual const char* className() const { return "MFnBase"; }

    MObject object(MStatus* status = nullptr) const;
    /// An object of another kind fails and leaves the function set without one.
    MStatus setObject(const MObject& object) { return Attach(object, type(), className()); }

protected:
    static constexpr unsigned int kNoPath = ~0u;

    MFnBase() = default;

    MStatus Attach(const MObject& object, MFn::Type kind, const char* name, unsigned int instance = kNoPath);
    static void Report(const MStatus& outcome, MStatus* status) {
        if (status) *status = outcome;
    }

private:
    friend struct host::Access;

    MObject object_;
    unsigned int instance_ = kNoPath;
};
