#pragma once

#include <maya/MStatus.h>

#include <memory>

class MDoubleArray;
class MIntArray;
class MStringArray;

namespace host::mel {
class Value;
}

/// What a MEL command gave. Reading it as another type than it has fails.
class MCommandResult {
public:
    enum Type { kInvalid, kInt, kIntArray, kDouble, kDoubleArray, kString, kStringArray };

    MCommandResult(MStatus* status = nullptr);

    Type resultType(MStatus* status = nullptr) const;
    MStatus getResult(int& result) const;
    MStatus getResult(MString& result) const;
    MStatus getResult(MStringArray& result) const;

private:
    friend class MGlobal;

    std::shared_ptr<const host::mel::Value> value_;
};
