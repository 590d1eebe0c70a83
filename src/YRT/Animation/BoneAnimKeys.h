#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Math/BoneTransform.h>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// The pose of one bone at each frame of an animation cycle.
///
/// In the binary form each list has its own length, which need not be the cycle's number of frames.
class XBoneAnimKeys {
public:
    const XVec3Array& GetScale() const { return scale_; }
    const XVec3Array& GetTranslate() const { return translate_; }
    const qvtl::vector<XQuat>& GetRotation() const { return rotation_; }

    /// The length of the longest list.
    std::size_t GetNumKeys() const { return std::max({scale_.size(), translate_.size(), rotation_.size()}); }
    /// New keys are the identity.
    void Resize(std::size_t numFrames);
    /// What a list lacks is that of the identity.
    XBoneTransform GetKey(std::size_t frame) const;
    /// Refuses a frame that one of the lists lacks.
    bool SetKey(std::size_t frame, const XBoneTransform& pose);

    // Text has one line per frame.
    bool ReadKeys(TextReader& in, std::uint32_t numFrames);
    bool WriteKeys(TextWriter& out, std::uint32_t numFrames) const;
    bool DoData(XFileIO& io);

private:
    XVec3Array scale_;
    XVec3Array translate_;
    qvtl::vector<XQuat> rotation_;
};

}  // namespace YRT
