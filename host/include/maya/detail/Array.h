#pragma once

#include <maya/MStatus.h>

#include <algorithm>
#include <vector>

namespace host {

struct ArrayAccess;

/// Ends the process: in Maya an index past the end reads or writes memory that is not the array's.
[[noreturn]] void AbortOnBadIndex(unsigned index, unsigned length);

/// What all the M...Array classes have in common.
template <class T>
class Array {
public:
    Array() = default;
    explicit Array(unsigned count, const T& value = T()) : items_(count, value) {}
    Array(const T source[], unsigned count) : items_(source, source + count) {}

    unsigned length() const { return static_cast<unsigned>(items_.size()); }
    const T& operator[](unsigned index) const { return items_[Checked(index)]; }
    T& operator[](unsigned index) { return items_[Checked(index)]; }

    MStatus setLength(unsigned count) {
        items_.resize(count);
        return MS::kSuccess;
    }
    MStatus clear() {
        items_.clear();
        return MS::kSuccess;
    }
    MStatus append(const T& value) {
        items_.push_back(value);
        return MS::kSuccess;
    }
    MStatus set(const T& value, unsigned index) {
        if (index >= length()) return MS::kInvalidParameter;
        items_[index] = value;
        return MS::kSuccess;
    }
    MStatus insert(const T& value, unsigned index) {
        if (index > length()) return MS::kInvalidParameter;
        items_.insert(items_.begin() + index, value);
        return MS::kSuccess;
    }
    MStatus remove(unsigned index) {
        if (index >= length()) return MS::kInvalidParameter;
        items_.erase(items_.begin() + index);
        return MS::kSuccess;
    }
    MStatus copy(const Array& source) {
        items_ = source.items_;
        return MS::kSuccess;
    }
    MStatus get(T destination[]) const {
        std::copy(items_.begin(), items_.end(), destination);
        return MS::kSuccess;
    }

private:
    friend ArrayAccess;

    unsigned Checked(unsigned index) const {
        if (index >= items_.size()) AbortOnBadIndex(index, length());
        return index;
    }

    std::vector<T> items_;
};

}  // namespace host
