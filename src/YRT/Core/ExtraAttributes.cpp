#include <YRT/Core/ExtraAttributes.h>

#include <YRT/Core/Model.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

#include <unordered_map>
#include <utility>

namespace YRT {
namespace {

/// A name that began with "}" would end its block.
std::string NameForText(const XExtraAttribute& attribute) {
    const std::string& name = attribute.GetName();
    return name.starts_with('}') ? '_' + name : name;
}

void WriteElementConnections(TextWriter& out, const XModel& model, const XExtraAttribute& attribute,
                             std::uint32_t element) {
    (out << "\t\tATTR ").Pad(Word{NameForText(attribute)});
    out << ' ' << element << "\n\t\t{\n\t\t\tinput ";
    if (const XBase* source = attribute.GetInputNode(&model, element)) {
        out << source->GetID() << ' ' << Word{attribute.GetInputAttr(&model, element)};
    } else {
        out << 0;
    }
    const std::uint32_t outputs = attribute.GetNumOutputs(element);
    out << "\n\t\t\toutput " << outputs << '\n';
    for (std::uint32_t n = 0; n < outputs; ++n) {
        out << "\t\t\t\t" << IdOf(attribute.GetOutputNode(&model, element, n)) << ' '
            << Word{attribute.GetOutputAttr(&model, element, n)} << '\n';
    }
    out << "\t\t}\n";
}

bool ReadElementConnections(TextReader& in, XExtraAttribute& attribute) {
    std::uint32_t element = 0, outputs = 0;
    XNodeId node = 0;
    std::string name;
    if (!in.Read(element) || !in.Expect("{") || !in.ReadField("input", node)) return false;
    if (node != 0 && in.Read(name)) attribute.SetInput(node, element, name);

    if (!in.Expect("output") || !in.ReadCount(outputs, 2)) return false;
    for (; outputs != 0 && in.Read(node, name); --outputs) attribute.AddOutput(node, true, element, name);
    return in.Expect("}");
}

}  // namespace

XExtraAttributes::XExtraAttributes(const XExtraAttributes& other) {
    for (const auto& attribute : other) attributes_.push_back(std::make_unique<XExtraAttribute>(*attribute));
}

void XExtraAttributes::GetNames(XNameArray& names) const {
    names.clear();
    for (const auto& attribute : attributes_) Append(names, attribute->GetName());
}

XExtraAttribute* XExtraAttributes::Find(std::string_view name) const {
    for (const auto& attribute : attributes_) {
        if (attribute->GetName() == name) return attribute.get();
    }
    return nullptr;
}

XExtraAttribute& XExtraAttributes::Add(std::string name, std::int32_t type) {
    XExtraAttribute& attribute = *attributes_.emplace_back(std::make_unique<XExtraAttribute>());
    attribute.SetName(std::move(name));
    attribute.SetType(type);
    return attribute;
}

void XExtraAttributes::NodeDeath(XModel* model, XNodeId id) {
    for (const auto& attribute : attributes_) attribute->NodeDeath(model, id);
}

bool XExtraAttributes::Write(TextWriter& out) const {
    bool opened = false;
    for (const auto& attribute : attributes_) {
        if (!attribute->HasKnownType()) continue;
        if (!std::exchange(opened, true)) out << "\tEXTRA_ATTRIBUTES\n\t{\n";
        attribute->WriteValue(out << "\t\t" << Word{NameForText(*attribute)} << ' ');
        out << '\n';
    }
    if (opened) out << "\t}\n";
    return out.Good();
}

bool XExtraAttributes::Read(TextReader& in) {
    if (!in.Expect("{")) return false;
    for (std::string name; in.Read(name);) {
        if (name.starts_with('}')) return true;
        if (!Add(name, XExtraAttribute::kUnknown).ReadValue(in)) break;
    }
    return false;
}

bool XExtraAttributes::WriteConnections(TextWriter& out, const XModel& model) const {
    bool opened = false;
    for (const auto& attribute : attributes_) {
        if (!attribute->HasKnownType()) continue;
        for (const std::uint32_t element : attribute->GetConnectedElements()) {
            if (!std::exchange(opened, true)) out << "\tCONNECTIONS\n\t{\n";
            WriteElementConnections(out, model, *attribute, element);
            if (!out.Good()) return false;
        }
    }
    if (opened) out << "\t}\n";
    return out.Good();
}

bool XExtraAttributes::ReadConnections(TextReader& in) {
    if (!in.Expect("{")) return false;
    std::unordered_map<std::string_view, XExtraAttribute*> byName;
    for (const auto& attribute : attributes_) byName.try_emplace(attribute->GetName(), attribute.get());

    std::string_view token = in.Token();
    for (; token == "ATTR"; token = in.Token()) {
        const std::string_view name = in.Token();
        const auto found = byName.find(name);
        if (found == byName.end() && !in.Failed())
            in.Warn("expected the name of an extra attribute of the node, found " + Quote(name) +
                    ": its connections are dropped");
        XExtraAttribute dropped;
        if (!ReadElementConnections(in, found == byName.end() ? dropped : *found->second)) return false;
    }
    return token == "}";
}

bool XExtraAttributes::DoData(XFileIO& io, const XModel* model) {
    constexpr std::size_t kLeastRecordSize = 6;
    const bool moved =
        io.DoList(attributes_, kLeastRecordSize, [&](std::unique_ptr<XExtraAttribute>& attribute) {
            if (!attribute) attribute = std::make_unique<XExtraAttribute>();
            return attribute->DoData(io, model);
        });
    if (!moved) std::erase(attributes_, nullptr);
    return moved;
}

std::uint32_t XExtraAttributes::GetDataSize() const { return MeasureRecord(*this, nullptr); }

}  // namespace YRT
