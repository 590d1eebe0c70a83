#pragma once

#include <maya/MMatrix.h>

#include <string>
#include <vector>

#include "host/Graph/Object.h"

namespace host {

/// A plug value that is more than a number.
class Data : public Object {
public:
    bool HasFn(MFn::Type type) const override { return type == MFn::kData || Object::HasFn(type); }

    /// The API hands out and takes in copies, so that a value in the graph never changes behind its back.
    virtual std::shared_ptr<Data> Clone() const = 0;
};

/// Makes a kind of data from a plain type: `using MeshData = DataOf<Mesh, MFn::kMeshData>;`
template <class T, MFn::Type kType>
class DataOf final : public Data {
public:
    explicit DataOf(T initial = {}) : value(std::move(initial)) {}

    MFn::Type ApiType() const override { return kType; }
    std::shared_ptr<Data> Clone() const override { return std::make_shared<DataOf>(value); }

    T value;
};

using StringData = DataOf<std::string, MFn::kStringData>;
using MatrixData = DataOf<MMatrix, MFn::kMatrixData>;
using NumericData = DataOf<std::vector<double>, MFn::kNumericData>;

/// What a plug holds: a number (in radians, centimetres or seconds), or data.
struct Value {
    Value(double initial = 0) : number(initial) {}
    Value(std::string text) : data(std::make_shared<StringData>(std::move(text))) {}
    Value(const MMatrix& matrix) : data(std::make_shared<MatrixData>(matrix)) {}
    template <class D>
    Value(std::shared_ptr<D> initial) : data(std::move(initial)) {}

    /// The content when the data is a `D`, else null.
    template <class D>
    const decltype(D::value)* As() const {
        const auto* typed = dynamic_cast<const D*>(data.get());
        return typed ? &typed->value : nullptr;
    }

    double number = 0;
    std::shared_ptr<const Data> data;
};

}  // namespace host
