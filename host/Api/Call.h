#pragma once

#include <maya/MFnDependencyNode.h>

#include "host/Api/Access.h"
#include "host/Api/Failures.h"
#include "host/Graph/Evaluate.h"

/// Names the API call that is being made, so that a test can make it fail.
#define HOST_CALL __PRETTY_FUNCTION__

// The frame of every API call: its body works on the graph and throws `Error` to refuse.
namespace host {

/// For a call that returns its status.
template <class Body>
MStatus Attempt(const char* call, Body&& body) {
    if (ShouldFail(call)) return MStatus::kFailure;
    try {
        body();
        return MStatus::kSuccess;
    } catch (const Error& error) {
        return error.Code();
    }
}

/// For a call that returns a value, which is the type's default on failure, and has an optional status.
template <class Body>
auto Answer(const char* call, MStatus* status, Body&& body) {
    std::decay_t<decltype(body())> result{};
    const MStatus outcome = Attempt(call, [&] { result = body(); });
    if (status) *status = outcome;
    return result;
}

/// `Read` on behalf of a plug-in, which a test can make fail.
template <class T>
T ReadForApi(const Plug& plug, double time = CurrentTime()) {
    CheckReadable(plug);
    return Read<T>(plug, time);
}

/// The whole body of a getter: `return Get<float>(HOST_CALL, *this, "diffuse", status);`
template <class T>
T Get(const char* call, const MFnBase& functionSet, std::string_view attribute, MStatus* status) {
    return Answer(call, status, [&] { return ReadForApi<T>(NodeOf(functionSet)[attribute]); });
}

/// The whole body of a setter: `return Set(HOST_CALL, *this, "diffuse", value);`
template <class T>
MStatus Set(const char* call, const MFnBase& functionSet, std::string_view attribute, const T& value) {
    return Attempt(call, [&] { Write(NodeOf(functionSet)[attribute], value); });
}

/// Either class adds the attribute to the one node, as a dynamic attribute: those of its type were all there
/// when it was made, and a node cannot give its type more.
inline void CheckAddedAttributeClass(MFnDependencyNode::MAttrClass attributeClass) {
    if (attributeClass != MFnDependencyNode::kLocalDynamicAttr &&
        attributeClass != MFnDependencyNode::kNormalAttr)
        throw Error(
            "Expected the attribute class kLocalDynamicAttr or kNormalAttr for an attribute added to a "
            "node, found " +
            std::to_string(attributeClass));
}

}  // namespace host

/// Defines the getter of one attribute.
#define HOST_GETTER(Class, Type, getter, attribute) \
    Type Class::getter(MStatus* status) const { return host::Get<Type>(HOST_CALL, *this, attribute, status); }

/// Defines the setter of one attribute.
#define HOST_SETTER(Class, Type, setter, attribute) \
    MStatus Class::setter(const Type& value) { return host::Set(HOST_CALL, *this, attribute, value); }

/// Defines the getter and the setter of one attribute.
#define HOST_PROPERTY(Class, Type, getter, setter, attribute) \
    HOST_GETTER(Class, Type, getter, attribute)               \
    HOST_SETTER(Class, Type, setter, attribute)
