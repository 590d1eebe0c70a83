#pragma once

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <array>

class MPlugArray;

/// One attribute of one node. Numbers are in radians, centimetres and seconds.
class MPlug {
public:
    MPlug() = default;

    bool operator==(const MPlug& other) const = default;
    bool operator==(const MObject& attribute) const { return attribute_ == attribute; }

    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;
    MString name(MStatus* status = nullptr) const;
    MString info(MStatus* status = nullptr) const;
    MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                        bool includeInstancedIndices = false, bool useAlias = false,
                        bool useFullAttributePath = false, bool useLongNames = false,
                        MStatus* status = nullptr) const;
    bool isKeyable(MStatus* status = nullptr) const;

    bool isCompound(MStatus* status = nullptr) const;
    unsigned int numChildren(MStatus* status = nullptr) const;
    MPlug child(unsigned int index, MStatus* status = nullptr) const;
    bool isChild(MStatus* status = nullptr) const;
    MPlug parent(MStatus* status = nullptr) const;

    bool isArray(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    unsigned int logicalIndex(MStatus* status = nullptr) const;
    unsigned int numElements(MStatus* status = nullptr) const;
    /// Creates the elements 0 to `count` - 1.
    MStatus setNumElements(unsigned int count);
    /// Creates the element when it does not exist.
    MPlug elementByLogicalIndex(unsigned int index, MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned int index, MStatus* status = nullptr) const;
    MPlug operator[](unsigned int physicalIndex) const { return elementByPhysicalIndex(physicalIndex); }

    /// These see only the connections of this very plug, not those of its children or elements.
    bool isConnected(MStatus* status = nullptr) const;
    /// A locked plug takes no new value and no new incoming connection, as is true of what it holds.
    bool isLocked(MStatus* status = nullptr) const;
    MStatus setLocked(bool locked);
    bool connectedTo(MPlugArray& plugs, bool asDst, bool asSrc, MStatus* status = nullptr) const;

    MStatus getValue(MObject& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(double& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(float& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(int& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(bool& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(MString& value, MDGContext& context = MDGContext::fsNormal) const;

    MObject asMObject(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    double asDouble(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    float asFloat(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    int asInt(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    bool asBool(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;
    MString asString(MDGContext& context = MDGContext::fsNormal, MStatus* status = nullptr) const;

    /// On a driven plug the value stands until the time or the driver changes.
    MStatus setValue(MObject& value);
    MStatus setValue(double value);
    MStatus setValue(float value);
    MStatus setValue(int value);
    MStatus setValue(bool value);
    MStatus setValue(const MString& value);
    MStatus setValue(const char* value);

private:
    friend struct host::Access;

    MObject node_;
    MObject attribute_;
    std::array<int, 4> indices_{};
};
