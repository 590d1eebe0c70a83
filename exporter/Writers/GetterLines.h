#pragma once

#include <maya/MObject.h>

#include <optional>
#include <utility>

#include "exporter/Check.h"
#include "exporter/XFStream.h"

// Lines whose value a function set gives.
namespace YRTExport {

/// What a getter such as `&MFnAirField::speed` gives for the node. Empty after an error, which is shown.
template <class FunctionSet, class Getter>
auto CallGetter(Getter FunctionSet::*getter, MObject node)
    -> std::optional<decltype((std::declval<FunctionSet&>().*getter)(nullptr))> {
    MStatus status;
    FunctionSet fn(node, &status);
    YRT_TRY(status);
    const auto value = (fn.*getter)(&status);
    YRT_TRY(status);
    return value;
}

/// The keyword, and what the getter gives. Unlike an `AttrLine`, one that cannot be read is a failure.
template <class Getter>
bool WriteGetterLine(XFStream& stream, const char* keyword, const MObject& node, Getter getter) {
    const auto value = CallGetter(getter, node);
    return value && stream.WriteLine(keyword, ' ', *value);
}

}  // namespace YRTExport
