#include <YRT/Core/Instance.h>

#include <YRT/Core/Model.h>
#include <YRT/Geometry/Geometry.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Rigging/Bone.h>
#include <YRT/Shading/Material.h>

#include <optional>
#include <unordered_map>

namespace YRT {
namespace {

/// How often each face has been given to a later group.
using FaceClaims = std::unordered_map<std::uint32_t, std::uint32_t>;

void RemoveClaimed(XIndexArray& faces, const FaceClaims& claims) {
    FaceClaims removed;
    std::uint32_t* kept = faces.begin();
    for (const std::uint32_t face : faces) {
        const auto claim = claims.find(face);
        if (claim == claims.end() || ++removed[face] > claim->second) *kept++ = face;
    }
    faces.erase(kept, faces.end());
}

/// Takes an instance's uses of materials out of its model's index while they change, and puts the new
/// ones in after.
class MaterialChange {
public:
    explicit MaterialChange(const XInstance& instance, MaterialUses& uses)
        : instance_(instance), uses_(uses) {
        uses_.Remove(instance_);
    }
    MaterialChange(const MaterialChange&) = delete;
    MaterialChange& operator=(const MaterialChange&) = delete;
    ~MaterialChange() { uses_.Add(instance_); }

private:
    const XInstance& instance_;
    MaterialUses& uses_;
};

}  // namespace

XInstance::XInstance(XModel* model, std::uint32_t id, const XShape* shape, const XBone* bone)
    : id_(id), shape_(IdOf(shape)), parent_(IdOf(bone)), model_(model) {}

XShape* XInstance::GetShape() const { return NodeCast<XShape>(model_->FindNode(shape_)); }

XGeometry* XInstance::GetGeometry() const { return NodeCast<XGeometry>(GetShape()); }

XBone* XInstance::GetParent() const { return NodeCast<XBone>(model_->FindNode(parent_)); }

XMaterial* XInstance::GetMaterial(std::size_t index) const {
    return NodeCast<XMaterial>(model_->FindNode(GetMaterialId(index)));
}

bool XInstance::SetMaterial(const XBase* material) {
    const MaterialChange change(*this, model_->materialUses_);
    (material && HasMaterialGroups() ? groups_.front().material : material_) = IdOf(material);
    return true;
}

bool XInstance::SetMaterial(const XBase* material, std::size_t index) {
    const MaterialChange change(*this, model_->materialUses_);
    if (index >= groups_.size()) groups_.resize(index + 1);
    groups_[index].material = IdOf(material);
    return true;
}

bool XInstance::GetFaces(std::size_t index, XIndexArray& faces) const {
    if (index >= groups_.size()) return false;
    faces.reserve_ahead(groups_[index].faces.size());
    for (const std::uint32_t face : groups_[index].faces) faces.push_back(face);
    return true;
}

bool XInstance::SetFaces(std::size_t index, const XIndexArray& faces) {
    if (index >= groups_.size()) return false;
    FaceClaims claims;
    for (const std::uint32_t face : faces) ++claims[face];
    for (XMaterialGroup& group : groups_) RemoveClaimed(group.faces, claims);
    groups_[index].faces = faces;
    std::sort(groups_[index].faces.begin(), groups_[index].faces.end());
    return true;
}

void XInstance::AddMaterialGroups(std::vector<XMaterialGroup> groups) {
    if (groups.empty()) return;
    const MaterialChange change(*this, model_->materialUses_);
    FaceClaims claims;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const XIndexArray given = group->faces;
        std::sort(group->faces.begin(), group->faces.end());
        RemoveClaimed(group->faces, claims);
        for (const std::uint32_t face : given) ++claims[face];
    }
    for (XMaterialGroup& group : groups_) RemoveClaimed(group.faces, claims);
    groups_.insert(groups_.end(), std::make_move_iterator(groups.begin()),
                   std::make_move_iterator(groups.end()));
}

bool XInstance::SetUvSet(const XBase* node, const std::string& uvSet) {
    const XGeometry* const geometry = GetGeometry();
    if (!geometry || !geometry->HasUvSet(uvSet) || !model_->IsValidNode(node)) return false;
    const auto [place, isNew] = uvSetOfNode_.try_emplace(node->GetID(), uvSets_.size());
    if (isNew) uvSets_.emplace_back();
    uvSets_[place->second] = {node->GetID(), uvSet};
    return true;
}

bool XInstance::WriteChunk(TextWriter& out) const {
    out << "\t\tINSTANCE " << Word{name_} << " {\n\t\t\tobject_id " << shape_ << "\n\t\t\tnum_uv_sets "
        << uvSets_.size() << '\n';
    for (const XInstanceUvSet& binding : uvSets_)
        out << "\t\t\t\t" << binding.node << ' ' << Word{binding.uvSet} << '\n';

    if (model_->GetSaveFlags().IsSet(kSaveMaterials)) {
        // The text reader refuses a node of another class, which a binary record or a caller can have given.
        const bool readable = GetMaterial() || !model_->IsValidNodeId(material_);
        if (groups_.empty() && material_ != 0 && readable) out << "\t\t\tmaterial " << material_ << '\n';
        for (const XMaterialGroup& group : groups_) {
            out << "\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id " << group.material
                << "\n\t\t\t\tnum_face_indices " << group.faces.size() << "\n\t\t\t\t\t";
            for (const std::uint32_t face : group.faces) out << face << ' ';
            out << "\n\t\t\t}\n";
        }
    }
    out << "\t\t}\n";
    return out.Good();
}

bool XInstance::DoData(XFileIO& io) {
    std::optional<MaterialChange> change;
    if (io.IsReading()) change.emplace(*this, model_->materialUses_);
    const bool withMaterials = io.IsReading() || model_->GetSaveFlags().IsSet(kSaveMaterials);
    bool hasGroups = withMaterials && HasMaterialGroups();
    if (!io.DoEach(name_, shape_, hasGroups)) return false;
    if (hasGroups) {
        constexpr std::size_t kLeastGroupSize = 8;
        return io.DoList(groups_, kLeastGroupSize,
                         [&io](XMaterialGroup& group) { return io.DoEach(group.material, group.faces); });
    }
    XNodeId none = 0;
    return io.DoEach(withMaterials ? material_ : none);
}

std::uint32_t XInstance::GetDataSize() const { return MeasureRecord(*this); }

}  // namespace YRT
