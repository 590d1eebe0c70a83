#pragma once

#include <cstdint>

namespace YRT {

/// What `XModel::Save` writes, and in which form.
enum SaveFlags : std::uint32_t {
    kSaveBones = 1,
    kSaveShapes = 2,     ///< and the instances of each bone
    kSaveMaterials = 4,  ///< and the materials of each instance
    kSaveTextures = 8,
    kSaveDeformers = 32,  ///< and the deformer queue of each geometry
    kSaveExtraAttributes = 64,
    kSaveAnimCycles = 128,
    kSaveAscii = 256,  ///< clear for the binary form
    kSaveDefault = 511,
};

/// What a clone takes along.
enum CopyFlags : std::uint32_t {
    kCopyDeformers = 1,
    kCopyChildren = 2,
    kCopyShapes = 4,  ///< with kCopyAsInstances, a bone's clone lists the source's instances
    kCopyAsInstances = 8,
    kCopyParent = 16,
    kCopyParticles = 32,  ///< an emitter's particle shape, and a particle shape's fields
    kCopyDefault = 127,
};

/// What goes with a node that is deleted.
enum DeleteFlags : std::uint32_t {
    kDeleteShapes = 2,
    kDeleteMaterials = 4,
    kDeleteTextures = 8,
    kDeleteDeformers = 16,
    kDeleteParticles = 32,
    kDeleteDeformerParts = 64,  ///< a deformer's handles, lattices and other auxiliary nodes
    kDeleteChildren = 128,
    kDeleteInputConnections = 256,
    kDeleteOutputConnections = 512,
    kDeleteParentBones = 1024,
    kDeleteDefault = 0xFFFFFFFF,
};

/// The flags that steer one kind of operation on a model.
class XFlagStack {
public:
    explicit XFlagStack(unsigned bits = 0) : bits_(bits) {}

    /// Whether any of the bits is set.
    bool IsSet(unsigned bits) const { return (bits_ & bits) != 0; }
    void Set(unsigned bits) { bits_ |= bits; }
    void Unset(unsigned bits) { bits_ &= ~bits; }

private:
    unsigned bits_;
};

}  // namespace YRT
