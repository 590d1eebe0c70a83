#include <YRT/Animation/BoneAnimKeys.h>

#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {
namespace {

constexpr XBoneTransform kIdentityKey;
constexpr std::string_view kIdentityKeyLine = "\t\t0 0 0 1\t0 0 0\t1 1 1\n";

}  // namespace

void XBoneAnimKeys::Resize(std::size_t numFrames) {
    scale_.resize(numFrames, kIdentityKey.scale);
    translate_.resize(numFrames, kIdentityKey.translate);
    rotation_.resize(numFrames, kIdentityKey.rotation);
}

XBoneTransform XBoneAnimKeys::GetKey(std::size_t frame) const {
    return {ElementOr(rotation_, frame, kIdentityKey.rotation),
            ElementOr(translate_, frame, kIdentityKey.translate),
            ElementOr(scale_, frame, kIdentityKey.scale)};
}

bool XBoneAnimKeys::SetKey(std::size_t frame, const XBoneTransform& pose) {
    if (frame >= std::min({scale_.size(), translate_.size(), rotation_.size()})) return false;
    rotation_[frame] = pose.rotation;
    translate_[frame] = pose.translate;
    scale_[frame] = pose.scale;
    return true;
}

bool XBoneAnimKeys::ReadKeys(TextReader& in, std::uint32_t numFrames) {
    if (!in.CanHold(numFrames, kTokensOf<XQuat> + 2 * kTokensOf<XVec3>)) return false;
    Resize(numFrames);
    for (std::uint32_t frame = 0; frame < numFrames; ++frame) {
        if (!in.Read(rotation_[frame], translate_[frame], scale_[frame])) return false;
    }
    return true;
}

bool XBoneAnimKeys::WriteKeys(TextWriter& out, std::uint32_t numFrames) const {
    const std::size_t held = std::min<std::size_t>(GetNumKeys(), numFrames);
    for (std::size_t frame = 0; frame < held; ++frame) {
        const XBoneTransform key = GetKey(frame);
        out << "\t\t" << key.rotation << '\t' << key.translate << '\t' << key.scale << '\n';
    }
    return out.Pad(kIdentityKeyLine, numFrames - held);
}

bool XBoneAnimKeys::DoData(XFileIO& io) { return io.DoEach(scale_, translate_, rotation_); }

}  // namespace YRT
