#pragma once

#include <maya/MFnComponent.h>
#include <maya/MIntArray.h>

/// A component whose elements have one index each, such as vertices and faces.
class MFnSingleIndexedComponent : public MFnComponent {
    M_FUNCTION_SET(MFnSingleIndexedComponent, MFn::kSingleIndexedComponent);

    MObject create(MFn::Type kind, MStatus* status = nullptr);
    MStatus addElement(int element);
    MStatus addElements(const MIntArray& elements);
    int element(int index, MStatus* status = nullptr) const;
    MStatus getElements(MIntArray& elements) const;
};
