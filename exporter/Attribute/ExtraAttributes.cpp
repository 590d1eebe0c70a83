#include "exporter/Attribute/ExtraAttributes.h"

#include <maya/MFnMatrixData.h>

#include <variant>

#include "exporter/Check.h"
#include "exporter/Plugs.h"
#include "exporter/SceneNodeTable.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

/// The numbers or the text on one line of an entry.
using AttrValue = std::vector<std::variant<int, float, MString>>;

/// A scalar attribute, with index 0, or an element of a vector.
struct AttrElement {
    unsigned index = 0;
    MPlug plug;
    AttrValue value;
};

struct AttrConnectionTarget {
    int id = 0;
    MString plug;
};

struct AttrConnection {
    void Write(XFStream& stream) const {
        stream << "\t\tATTR " << attrName << ' ' << index << "\n\t\t{\n"
               << "\t\t\tinput " << source.id << ' ' << source.plug << '\n'
               << "\t\t\toutput " << targets.size() << '\n';
        for (const AttrConnectionTarget& target : targets)
            stream << "\t\t\t\t" << target.id << ' ' << target.plug << '\n';
        stream << "\t\t}\n";
    }

    std::string_view attrName;
    unsigned index = 0;
    AttrConnectionTarget source;
    std::vector<AttrConnectionTarget> targets;
};

AttrValue MatrixValue(const MMatrix& matrix) {
    AttrValue value;
    for (const auto& row : matrix.matrix) {
        for (const double entry : row) value.emplace_back(static_cast<float>(entry));
    }
    return value;
}

/// What stands for an element that does not exist.
AttrValue GapValue(const AttrValueType& type) {
    if (type.kind == AttrValueType::kMatrix) return MatrixValue(MMatrix());
    if (type.kind == AttrValueType::kString) return {MString()};
    return AttrValue(std::max(type.children, 1u), 0);
}

template <class T>
bool AppendPlugValue(const MPlug& plug, AttrValue& value) {
    T read{};
    YRT_TRY(plug.getValue(read));
    value.emplace_back(read);
    return true;
}

template <class T>
bool ReadNumbers(const MPlug& plug, unsigned children, AttrValue& value) {
    if (children == 0) return AppendPlugValue<T>(plug, value);
    for (unsigned i = 0; i < children; ++i) {
        MStatus status;
        const MPlug child = plug.child(i, &status);
        YRT_TRY(status);
        YRT_TRY(AppendPlugValue<T>(child, value));
    }
    return true;
}

/// A scalar that holds no matrix passes for the identity; an element does not.
bool ReadMatrixValue(const MPlug& plug, bool isElement, AttrValue& value) {
    MMatrix matrix;
    if (isElement) {
        YRT_TRY(GetValue(plug, matrix));
    } else {
        MObject data;
        YRT_TRY(plug.getValue(data));
        MStatus status;
        const MFnMatrixData fn(data, &status);
        if (status) {
            matrix = fn.matrix(&status);
            if (!status) ShowWarning("Unable to extract matrix - may be networked");
        }
    }
    value = MatrixValue(matrix);
    return true;
}

bool ReadElement(const MayaAttr& attribute, AttrElement& element) {
    const AttrValueType& type = attribute.GetValueType();
    switch (type.kind) {
        case AttrValueType::kBool: return AppendPlugValue<bool>(element.plug, element.value);
        case AttrValueType::kInt: return ReadNumbers<int>(element.plug, type.children, element.value);
        case AttrValueType::kFloat: return ReadNumbers<float>(element.plug, type.children, element.value);
        case AttrValueType::kString: return AppendPlugValue<MString>(element.plug, element.value);
        case AttrValueType::kMatrix:
            return ReadMatrixValue(element.plug, attribute.IsVector(), element.value);
        case AttrValueType::kMessage: break;
    }
    return true;
}

/// All is read before anything is written, so that a failure leaves no half entry.
std::optional<std::vector<AttrElement>> ReadAttribute(const MayaAttr& attribute, const MObject& node) {
    MStatus status;
    const MPlug plug = FindPlug(node, attribute.name.c_str(), &status);
    YRT_TRY(status);

    std::vector<AttrElement> elements;
    if (attribute.IsVector()) {
        for (const MPlug& element : Elements(plug, &status))
            elements.push_back({element.logicalIndex(), element});
        YRT_TRY(status);
    } else {
        elements.push_back({0, plug});
    }
    for (AttrElement& element : elements) YRT_TRY(ReadElement(attribute, element));
    return elements;
}

void WriteValueLine(XFStream& stream, const AttrValue& value) {
    const char* separator = "";
    for (const auto& part : value) {
        stream << std::exchange(separator, " ");
        if (const int* integer = std::get_if<int>(&part)) stream << *integer;
        if (const float* number = std::get_if<float>(&part)) stream << *number;
        if (const MString* text = std::get_if<MString>(&part)) WriteQuotedString(stream, *text);
    }
    stream << '\n';
}

void WriteEntry(XFStream& stream, const MayaAttr& attribute, const std::vector<AttrElement>& elements) {
    stream << "\t\t" << attribute.name << ' ' << attribute.GetTypeName() << ' ';
    if (!attribute.IsVector()) return WriteValueLine(stream, elements.front().value);

    stream << (elements.empty() ? 0 : elements.back().index + 1) << '\n';
    if (attribute.GetValueType().kind == AttrValueType::kMessage) return;

    stream << "\t\t{\n";
    const AttrValue gap = GapValue(attribute.GetValueType());
    unsigned next = 0;
    for (const AttrElement& element : elements) {
        while (next++ < element.index) WriteValueLine(stream << "\t\t\t", gap);
        WriteValueLine(stream << "\t\t\t", element.value);
    }
    stream << "\t\t}\n";
}

/// The other ends of a plug's connections that lie on nodes of the export.
std::vector<AttrConnectionTarget> ExportedEnds(const MPlug& plug, Direction direction) {
    std::vector<AttrConnectionTarget> ends;
    for (const MPlug& other : ConnectedPlugs(plug, direction)) {
        // The whole path of long names, with every index and without the node.
        if (const int id = GetSceneNodeTable()->GetId(other.node()))
            ends.push_back({id, other.partialName(false, true, true, false, true, true)});
    }
    return ends;
}

void CollectConnections(const MayaAttr& attribute, const AttrElement& element,
                        std::vector<AttrConnection>& connections) {
    if (attribute.GetValueType().kind == AttrValueType::kString) return;
    const std::vector<AttrConnectionTarget> sources = ExportedEnds(element.plug, kSources);
    // Filled member by member: when a later member of an aggregate initialiser throws, GCC 12 destroys the
    // members built before it twice.
    AttrConnection connection;
    connection.attrName = attribute.name;
    connection.index = element.index;
    connection.targets = ExportedEnds(element.plug, kDestinations);
    if (!sources.empty()) connection.source = sources.front();
    if (!sources.empty() || !connection.targets.empty()) connections.push_back(std::move(connection));
}

}  // namespace

void WriteExtraAttributes(const AttrList& attributes, const MObject& node, XFStream& stream) {
    if (!attributes.empty()) WriteExtraAttributesWith(attributes, node, stream, nullptr);
}

void WriteExtraAttributesWith(const AttrList& attributes, const MObject& node, XFStream& stream,
                              const ExtrasWriter& extras) {
    std::vector<AttrConnection> connections;
    stream << "\tEXTRA_ATTRIBUTES\n\t{\n";
    for (const MayaAttr& attribute : attributes) {
        const auto elements = ReadAttribute(attribute, node);
        if (!elements) continue;
        WriteEntry(stream, attribute, *elements);
        for (const AttrElement& element : *elements) CollectConnections(attribute, element, connections);
    }
    if (extras) extras(stream, node);
    stream << "\t}\n";

    if (connections.empty()) return;
    stream << "\tCONNECTIONS\n\t{\n";
    for (const AttrConnection& connection : connections) connection.Write(stream);
    stream << "\t}\n";
}

}  // namespace YRTExport
