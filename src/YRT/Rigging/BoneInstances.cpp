// The shapes under a bone, and their part of its chunk.

#include <YRT/Core/Instance.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Geometry/Geometry.h>
#include <YRT/Geometry/Shape.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/Rigging/Bone.h>
#include <YRT/Shading/Material.h>

namespace YRT {
namespace {

/// The material groups read so far. Several blocks may name one instance, and it takes all theirs in one
/// pass.
using PendingGroups = std::map<XInstance*, std::vector<XMaterialGroup>>;

bool FailInstanceList() {
    LogError("Unexpected error when reading instance list");
    return false;
}

bool ReadUvBindings(TextReader& in, std::vector<XInstanceUvSet>& bindings) {
    std::uint32_t count = 0;
    if (!in.Expect("num_uv_sets") || !in.ReadCount(count, 2)) return false;
    bindings.resize(count);
    return std::all_of(bindings.begin(), bindings.end(),
                       [&in](XInstanceUvSet& binding) { return in.Read(binding.node, binding.uvSet); });
}

/// Warns of a link to a material that the file does not hold, unless it is one of the links for none.
void WarnOfMissingMaterial(TextReader& in, const XInstance& instance, XNodeId id) {
    if (id == 0 || id == kNoNodeLink) return;
    in.Warn("instance " + Quote(instance.GetName()) + " refers to material " + std::to_string(id) +
            ", which is no material of the file: it has none there");
}

bool ReadMaterialGroup(TextReader& in, const XModel& model, const XInstance& instance,
                       XMaterialGroup& group) {
    const bool read = in.Expect("{") && in.ReadField("material_id", group.material) &&
                      in.Expect("num_face_indices") && in.ReadList(group.faces) && in.Expect("}");
    const XNodeId written = group.material;
    group.material = IdOf(NodeCast<XMaterial>(model.FindNode(written)));
    if (read && group.material == 0) WarnOfMissingMaterial(in, instance, written);
    return read;
}

/// Reads the material lines of an INSTANCE block and its closing brace.
bool ReadInstanceMaterials(TextReader& in, const XModel& model, XInstance& instance,
                           std::vector<XMaterialGroup>& groups) {
    for (std::string_view token = in.Token(); token != "}"; token = in.Token()) {
        if (token == "MATERIAL_GROUP") {
            if (!ReadMaterialGroup(in, model, instance, groups.emplace_back())) return false;
            continue;
        }
        XNodeId id = 0;
        if (token != "material" || !in.Read(id)) return FailInstanceList();
        const XBase* const material = model.FindNode(id);
        if (!material) {
            WarnOfMissingMaterial(in, instance, id);
            continue;
        }
        if (!material->HasFn(XFn::kMaterial))
            return in.Fail(std::string("expected a material, found ") + material->GetName());
        if (groups.empty()) {
            instance.SetMaterial(material);
        } else {
            groups.front().material = id;
        }
    }
    return true;
}

/// Reads what follows the word INSTANCE. The nodes that it names come earlier in the file.
bool ReadInstanceBlock(TextReader& in, XBone& bone, bool hasUvBindings, PendingGroups& pending) {
    XModel& model = *bone.GetModel();
    std::string name, brace;
    XNodeId shapeId = 0;
    std::vector<XInstanceUvSet> bindings;
    if (!in.Read(name, brace) || !in.ReadField("object_id", shapeId)) return false;
    if (hasUvBindings && !ReadUvBindings(in, bindings)) return false;

    XBase* const node = model.FindNode(shapeId);
    XInstance* const instance = model.CreateInstance(&bone, NodeCast<XShape>(node));
    if (!instance) {
        LogWarning(node ? "Shape ID %d : name %s is not a shape." : "Shape ID %d : name %s not found.",
                   static_cast<int>(shapeId), name.c_str());
        return in.SkipBlock();
    }
    instance->SetName(std::move(name));
    for (const XInstanceUvSet& binding : bindings) {
        const XBase* const user = model.FindNode(binding.node);
        const bool takesUvs = user && (user->HasFn(XFn::kTexture) || user->HasFn(XFn::kTexPlacement2D));
        if (takesUvs && instance->SetUvSet(user, binding.uvSet)) continue;
        // The exporter binds textures also where it writes no uv sets.
        const XGeometry* const geometry = instance->GetGeometry();
        if (takesUvs && !(geometry && geometry->HasUvSets())) continue;
        in.Warn("instance " + Quote(instance->GetName()) + " binds uv set " + Quote(binding.uvSet) +
                " to node " + std::to_string(binding.node) + ", but " +
                (takesUvs ? "its shape has no uv set of that name" : "the file holds no texture of that id") +
                ": the binding is dropped");
    }
    return ReadInstanceMaterials(in, model, *instance, pending[instance]);
}

}  // namespace

bool XBone::GetInstances(XInstanceList& instances) const {
    instances = {};
    for (const std::uint32_t id : instances_) {
        if (XInstance* instance = GetModel()->FindInstance(id)) Append(instances, instance);
    }
    return !instances.empty();
}

bool XBone::RemoveInstance(std::uint32_t id) {
    if (!EraseFirst(instances_, id)) return false;
    for (auto& entry : firstInstanceOfShape_) {
        if (entry.second == id) entry.second = 0;
    }
    return true;
}

void XBone::AddInstance(const XInstance& instance) {
    instances_.push_back(instance.GetID());
    firstInstanceOfShape_.try_emplace(instance.GetShapeId(), instance.GetID());
}

XInstance* XBone::FindInstance(const XShape& shape) const {
    const auto first = firstInstanceOfShape_.find(shape.GetID());
    if (first == firstInstanceOfShape_.end()) return nullptr;
    if (XInstance* instance = GetModel()->FindInstance(first->second)) return instance;

    // The first one is gone, but there may be a later one.
    for (const std::uint32_t id : instances_) {
        XInstance* const instance = GetModel()->FindInstance(id);
        if (instance && instance->GetShapeId() == shape.GetID()) return instance;
    }
    return nullptr;
}

bool XBone::ReadInstanceList(TextReader& in) {
    if (!in.Expect("instance_list") || !in.Expect("{")) return false;
    PendingGroups pending;
    for (std::uint64_t depth = 1; depth != 0;) {
        const std::string_view token = in.Token();
        if (token == "}") {
            --depth;
        } else if (token == "{") {
            ++depth;
        } else if (token != "INSTANCE") {
            return FailInstanceList();
        } else if (!ReadInstanceBlock(in, *this, !ReadsOldLayout(), pending)) {
            return false;
        }
    }
    for (auto& [instance, groups] : pending) instance->AddMaterialGroups(std::move(groups));
    return in.Good();
}

bool XBone::DoInstances(XFileIO& io) {
    constexpr std::size_t kLeastRecordSize = 11;
    XInstanceList instances;
    if (io.IsWriting() && Saves(kSaveShapes)) GetInstances(instances);
    return io.DoList(instances, kLeastRecordSize, [&](XInstance* instance) {
        if (io.IsWriting()) return instance->DoData(io);
        XInstance& added = GetModel()->AddInstance(nullptr, this);
        if (!added.DoData(io)) return false;
        AddInstance(added);
        return true;
    });
}

}  // namespace YRT
