#pragma once

#include <maya/MObject.h>

/// An `MObject` that can be asked whether it still exists, and that can key a hash table.
class MObjectHandle {
public:
    MObjectHandle() = default;
    MObjectHandle(const MObject& object) : object_(object) {}

    bool operator==(const MObjectHandle& other) const { return object_ == other.object_; }

    MObject object() const { return object_; }
    bool isValid() const { return !object_.isNull(); }
    /// Different objects may share a code.
    unsigned int hashCode() const {
        return static_cast<unsigned int>(std::hash<std::shared_ptr<host::Object>>()(object_.object_));
    }

private:
    MObject object_;
};
