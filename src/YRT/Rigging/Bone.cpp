#include <YRT/Rigging/Bone.h>

#include <YRT/Core/Instance.h>
#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// Only the first two letters are looked at, in either case.
struct RotationOrderWord : Plain {
    static constexpr std::string_view kWords[] = {"xyz", "xzy", "yxz", "yzx", "zxy", "zyx"};

    static bool Read(TextReader& in, XBone::RotationOrder& order) {
        const std::string_view word = in.Token();
        const char second = ToLower(ElementOr(word, 1));
        switch (ToLower(ElementOr(word, 0))) {
            case 'x': order = second == 'y' ? XBone::kXYZ : XBone::kXZY; break;
            case 'y': order = second == 'x' ? XBone::kYXZ : XBone::kYZX; break;
            case 'z': order = second == 'y' ? XBone::kZYX : XBone::kZXY; break;
            default:
                if (!in.Failed()) WarnOfWord(in, kWords, word, WordFor(kWords, order));
                break;
        }
        return !in.Failed();
    }
    static void Write(TextWriter& out, XBone::RotationOrder order) { out << WordFor(kWords, order); }
};

/// Nine lines of a minimum and a maximum. What is no number, as "-INF" and "+INF", is not set.
struct LimitLines : Plain {
    using Limits = std::array<std::uint32_t, XBone::kNumLimits>;
    static constexpr const char* kKeywords[] = {
        "translate_limit_x", "translate_limit_y", "translate_limit_z", "rotate_limit_x", "rotate_limit_y",
        "rotate_limit_z",    "scale_limit_x",     "scale_limit_y",     "scale_limit_z",
    };

    static bool Read(TextReader& in, Limits& limits) {
        std::uint32_t* limit = limits.data();
        for (const char* keyword : kKeywords) {
            if (!in.Expect(keyword)) return false;
            for (const std::uint32_t unset : {XBone::kNoMinimum, XBone::kNoMaximum}) {
                float value = 0;
                *limit++ = ParseFloat(in.Token(), value) != 0 ? std::bit_cast<std::uint32_t>(value) : unset;
            }
        }
        return !in.Failed();
    }

    static void Write(TextWriter& out, const Limits& limits) {
        for (std::size_t i = 0; i < limits.size(); ++i) {
            if (i % 2 == 0) out << (i == 0 ? "\t" : "\n\t") << kKeywords[i / 2];
            switch (limits[i]) {
                case XBone::kNoMinimum: out << " -INF"; break;
                case XBone::kNoMaximum: out << " +INF"; break;
                default: out << ' ' << std::bit_cast<float>(limits[i]);
            }
        }
    }
};

struct ChildList : InlineList {
    static void Write(TextWriter& out, const XIndexArray& ids) {
        out << ids.size();
        if (!ids.empty()) out << "\n\t\t";
        for (const XNodeId id : ids) out << id << ' ';
    }
};

/// LimitType counts the three kinds, and the two ends of each range, the other way round from a file.
constexpr std::size_t LimitSlot(std::uint32_t type) { return (2 - type / 6) * 6 + (type % 6 ^ 1); }

template <XBone::LimitType Limit>
constexpr PropertyDescriptor LimitFlag(int id, std::string_view name) {
    return Property<bool>(id, name, kPropReadOnly).Get([](const XBone& bone) {
        return bone.HasLimit(Limit);
    });
}

template <XBone::LimitType Limit>
constexpr PropertyDescriptor LimitValue(int id, std::string_view name) {
    return Property<float>(id, name)
        .Get([](const XBone& bone) { return bone.GetLimit(Limit); })
        .Set([](XBone& bone, float value) { bone.SetLimit(Limit, value); });
}

}  // namespace

FieldList XBone::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XBone::bindPose_>(),
        Member<&XBone::visible_>("\tvisible\t"),
        Member<&XBone::scalePivot_>("\tscale_pivot\t"),
        Member<&XBone::rotatePivot_>("\trotate_pivot\t"),
        Member<&XBone::minBound_>("\tmin_bound\t"),
        Member<&XBone::maxBound_>("\tmax_bound\t"),
        Member<&XBone::bindPose_, &XBoneTransform::scale>("\tscale\t").TextOnly(),
        Member<&XBone::bindPose_, &XBoneTransform::translate>("\ttranslate\t").TextOnly(),
        Member<&XBone::rotationOrient_>("\trotation_orient\t"),
        Member<&XBone::bindPose_, &XBoneTransform::rotation>("\trotation\t").TextOnly(),
        Member<&XBone::jointOrient_>("\tjoint_orient\t"),
        Member<&XBone::bindMatrices_, &Matrices::local>("\tbind_pose_matrix\n", MatrixRows{}),
        Member<&XBone::rotationOrder_>("rotation_order", RotationOrderWord{}).Since(4),
        Member<&XBone::inheritsTransform_>("inherits_transform").Since(4),
        Member<&XBone::shear_>("shearing").Since(4),
        // The two forms hold the pivot translations in opposite orders.
        BinaryMember<&XBone::scalePivotTranslate_>().Since(4),
        Member<&XBone::rotatePivotTranslate_>("\trotate_pivot_translate\t").Since(4),
        Member<&XBone::scalePivotTranslate_>("\tscale_pivot_translate\t").Since(4).TextOnly(),
        Member<&XBone::limits_>("", LimitLines{}).Since(4),
        Member<&XBone::parent_>("parent"),
        Member<&XBone::children_>("child_joints", ChildList{}),
        CopiedMember<&XBone::pose_>(),
        CopiedMember<&XBone::matrices_>(),
        CopiedMember<&XBone::bindMatrices_>(),
    };
    return kFields;
}

const XBaseProperties& XBone::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XQuat>(1, "rotation", kPropAnimatable)
            .Get([](const XBone& bone) { return bone.pose_.rotation; })
            .Set<&XBone::SetRotation>(),
        Property<XVec3>(2, "scale", kPropAnimatable)
            .Get([](const XBone& bone) { return bone.pose_.scale; })
            .Set<&XBone::SetScale>(),
        Property<XVec3>(3, "translate", kPropAnimatable)
            .Get([](const XBone& bone) { return bone.pose_.translate; })
            .Set<&XBone::SetTranslate>(),
        Property<bool>(4, "visible", kPropAnimatable).Member<&XBone::visible_>(),
        Property<XQuat>(5, "joint_orient").Member<&XBone::jointOrient_>(),
        Property<XQuat>(6, "rotation_orient").Member<&XBone::rotationOrient_>(),
        Property<XVec3>(7, "rotate_pivot").Member<&XBone::rotatePivot_>(),
        Property<XVec3>(8, "scale_pivot").Member<&XBone::scalePivot_>(),
        Property<XVec3>(9, "min_bound", kPropReadOnly).Get<&XBone::minBound_>(),
        Property<XVec3>(10, "max_bound", kPropReadOnly).Get<&XBone::maxBound_>(),
        Property<XMat44>(11, "local", kPropReadOnly).Get([](const XBone& bone) {
            return bone.matrices_.local;
        }),
        Property<XMat44>(12, "world", kPropReadOnly).Get([](const XBone& bone) {
            return bone.matrices_.world;
        }),
        Property<XMat44>(13, "inverse", kPropReadOnly).Get([](const XBone& bone) {
            return bone.matrices_.inverse;
        }),
        Property<XMat44>(14, "inverse_transpose", kPropReadOnly).Get([](const XBone& bone) {
            return bone.matrices_.inverseTranspose;
        }),
        Property<XNodeList>(15, "children", kPropArray, kBone)
            .Get<&XBone::GetChildren>()
            .Set([](XBone& bone, const XNodeList& nodes) { bone.SetChildren(NodesOfType(nodes, kBone)); }),
        Property<XBase*>(16, "parent", kPropReadOnly, kBone).Get<&XBone::GetParent>(),
        Property<XVec3>(17, "shearing", kPropAnimatable),
        Property<bool>(18, "inherits_transform").Member<&XBone::inheritsTransform_>(),
        Property<std::int32_t>(19, "rotate_order").Member<&XBone::rotationOrder_>(),
        LimitFlag<kMinTranslateX>(20, "has_min_translateX_limit"),
        LimitFlag<kMinTranslateY>(21, "has_min_translateY_limit"),
        LimitFlag<kMinTranslateZ>(22, "has_min_translateZ_limit"),
        LimitFlag<kMinScaleX>(23, "has_min_scaleX_limit"),
        LimitFlag<kMinScaleY>(24, "has_min_scaleY_limit"),
        LimitFlag<kMinScaleZ>(25, "has_min_scaleZ_limit"),
        LimitFlag<kMinRotateX>(26, "has_min_rotateX_limit"),
        LimitFlag<kMinRotateY>(27, "has_min_rotateY_limit"),
        LimitFlag<kMinRotateZ>(28, "has_min_rotateZ_limit"),
        LimitFlag<kMaxTranslateX>(29, "has_max_translateX_limit"),
        LimitFlag<kMaxTranslateY>(30, "has_max_translateY_limit"),
        LimitFlag<kMaxTranslateZ>(31, "has_max_translateZ_limit"),
        LimitFlag<kMaxScaleX>(32, "has_max_scaleX_limit"),
        LimitFlag<kMaxScaleY>(33, "has_max_scaleY_limit"),
        LimitFlag<kMaxScaleZ>(34, "has_max_scaleZ_limit"),
        LimitFlag<kMaxRotateX>(35, "has_max_rotateX_limit"),
        LimitFlag<kMaxRotateY>(36, "has_max_rotateY_limit"),
        LimitFlag<kMaxRotateZ>(37, "has_max_rotateZ_limit"),
        LimitValue<kMinTranslateX>(38, "min_translateX_limit"),
        LimitValue<kMinTranslateY>(39, "min_translateY_limit"),
        LimitValue<kMinTranslateZ>(40, "min_translateZ_limit"),
        LimitValue<kMinScaleX>(41, "min_scaleX_limit"),
        LimitValue<kMinScaleY>(42, "min_scaleY_limit"),
        LimitValue<kMinScaleZ>(43, "min_scaleZ_limit"),
        LimitValue<kMinRotateX>(44, "min_rotateX_limit"),
        LimitValue<kMinRotateY>(45, "min_rotateY_limit"),
        LimitValue<kMinRotateZ>(46, "min_rotateZ_limit"),
        LimitValue<kMaxTranslateX>(47, "max_translateX_limit"),
        LimitValue<kMaxTranslateY>(48, "max_translateY_limit"),
        LimitValue<kMaxTranslateZ>(49, "max_translateZ_limit"),
        LimitValue<kMaxScaleX>(50, "max_scaleX_limit"),
        LimitValue<kMaxScaleY>(51, "max_scaleY_limit"),
        LimitValue<kMaxScaleZ>(52, "max_scaleZ_limit"),
        LimitValue<kMaxRotateX>(53, "max_rotateX_limit"),
        LimitValue<kMaxRotateY>(54, "max_rotateY_limit"),
        LimitValue<kMaxRotateZ>(55, "max_rotateZ_limit"),
    };
    static const XBoneProperties properties(XBase::Properties(), kRows);
    return properties;
}

bool XBone::HasLimit(std::uint32_t type) const {
    return type >= kNumLimits ||
           (limits_[LimitSlot(type)] != kNoMinimum && limits_[LimitSlot(type)] != kNoMaximum);
}

float XBone::GetLimit(std::uint32_t type) const {
    return type < kNumLimits ? std::bit_cast<float>(limits_[LimitSlot(type)]) : 0;
}

void XBone::SetLimit(std::uint32_t type, float value) {
    if (type < kNumLimits) limits_[LimitSlot(type)] = std::bit_cast<std::uint32_t>(value);
}

XMat44 XBone::ComputeLocalMatrix() const {
    const auto move = XMat44::Translation;
    const auto moveBack = [](const XVec3& v) { return XMat44::Translation({-v.x, -v.y, -v.z}); };
    XMat44 shear, rotation, orient;
    shear[1][0] = shear_.x;
    shear[2][0] = shear_.y;
    shear[2][1] = shear_.z;

    // From the step that is applied last to the one that is applied first.
    XMat44 local = move(pose_.translate);
    for (const XMat44& step :
         {move(rotatePivotTranslate_), move(rotatePivot_), pose_.rotation.ToMatrix(rotation),
          rotationOrient_.ToMatrix(orient), moveBack(rotatePivot_), move(scalePivotTranslate_),
          move(scalePivot_), shear, XMat44::Scaling(pose_.scale), moveBack(scalePivot_)}) {
        local = step * local;
    }
    return local;
}

bool XBone::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    ResetToBindPose();
    NoteChildren();
    return ReadInstanceList(in);
}

bool XBone::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tINSTANCE_LIST\n\t{\n";
    XInstanceList instances;
    if (Saves(kSaveShapes)) GetInstances(instances);
    for (const XInstance* instance : instances) instance->WriteChunk(out);
    out << "\t}\n";
    return out.Good();
}

bool XBone::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (io.IsReading()) NoteChildren();
    return DoInstances(io);
}

void XBone::Copy(const XBase* source) {
    const auto* const other = NodeCast<XBone>(source);
    if (!other || other == this) return;
    // The place in the hierarchy is not copied with the other fields but made anew.
    XIndexArray children = std::move(children_);
    NodeClass::Copy(source);
    children_ = std::move(children);
    parent_ = 0;

    const XFlagStack& flags = GetModel()->GetCopyFlags();
    if (XBone* parent = other->GetParent(); parent && flags.IsSet(kCopyParent)) {
        parent->AddChild(this);
        parent_ = parent->GetID();
    }
    if (flags.IsSet(kCopyChildren) && !other->childrenAreClonedByAncestor_) CloneDescendantsOf(*other);
    if (flags.IsSet(kCopyShapes) && flags.IsSet(kCopyAsInstances)) {
        instances_ = other->instances_;
        firstInstanceOfShape_ = other->firstInstanceOfShape_;
    }
}

void XBone::PreDelete(XNodeIdSet& doomed) {
    const XFlagStack& flags = GetModel()->GetDeleteFlags();
    if (flags.IsSet(kDeleteChildren)) doomed.insert(children_.begin(), children_.end());
    XInstanceList instances;
    if (flags.IsSet(kDeleteShapes)) GetInstances(instances);
    for (const XInstance* instance : instances) doomed.insert(instance->GetShapeId());
}

bool XBone::NodeDeath(XNodeId id) {
    XInstanceList instances;
    GetInstances(instances);
    for (XInstance* instance : instances) {
        if (instance->GetShapeId() == id) {
            GetModel()->DeleteInstance(instance->GetID());
            break;
        }
        if (!instance->HasMaterialGroups() && instance->GetMaterialId(0) == id)
            instance->SetMaterial(nullptr);
        for (std::size_t group = 0; group < instance->GetNumMaterialGroups(); ++group) {
            if (instance->GetMaterialId(group) != id) continue;
            instance->SetMaterial(nullptr, group);
            break;
        }
    }
    EraseFirst(children_, id);
    if (parent_ == id) parent_ = 0;
    return XBase::NodeDeath(id);
}

void XBone::AppendLinks(XIndexArray& ids) const {
    XBase::AppendLinks(ids);
    Append(ids, parent_);
    for (const XNodeId child : children_) Append(ids, child);
}

}  // namespace YRT
