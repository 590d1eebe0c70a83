#pragma once

// Between the API's value types and GLM's. GLM multiplies column vectors and stores columns, so the
// sixteen numbers lie in the same order and only the order of a product is reversed.

#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace host {

inline glm::dvec3 ToGlm(const MVector& v) { return {v.x, v.y, v.z}; }
inline glm::dquat ToGlm(const MQuaternion& q) { return {q.w, q.x, q.y, q.z}; }

inline glm::dmat4 ToGlm(const MMatrix& matrix) {
    glm::dmat4 result;
    for (int i = 0; i < 4; ++i) result[i] = {matrix(i, 0), matrix(i, 1), matrix(i, 2), matrix(i, 3)};
    return result;
}

inline MVector FromGlm(const glm::dvec3& v) { return {v.x, v.y, v.z}; }
inline MQuaternion FromGlm(const glm::dquat& q) { return {q.x, q.y, q.z, q.w}; }

inline MMatrix FromGlm(const glm::dmat4& matrix) {
    MMatrix result;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) result(i, j) = matrix[i][j];
    }
    return result;
}

}  // namespace host
