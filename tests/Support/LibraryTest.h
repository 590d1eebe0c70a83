#pragma once

#include <YRT/YRT.h>
#include <gmock/gmock.h>

#include <cstring>
#include <sstream>
#include <string>

#include "Support/ScratchFolder.h"

namespace YRT {

inline void PrintTo(const XVec3& v, std::ostream* out) {
    *out << '(' << v.x << ' ' << v.y << ' ' << v.z << ')';
}

/// Spells out the bytes of a binary fixture, field by field.
class Bytes {
public:
    template <class... Numbers>
    Bytes& U8(Numbers... values) {
        return Put<std::uint8_t>(values...);
    }
    template <class... Numbers>
    Bytes& U16(Numbers... values) {
        return Put<std::uint16_t>(values...);
    }
    template <class... Numbers>
    Bytes& U32(Numbers... values) {
        return Put<std::uint32_t>(values...);
    }
    template <class... Numbers>
    Bytes& F32(Numbers... values) {
        return Put<float>(values...);
    }
    Bytes& Str(std::string_view text) { return U16(text.size()).Raw(text); }
    Bytes& Raw(std::string_view raw) {
        bytes_ += raw;
        return *this;
    }
    /// A chunk with an exact size and no extra attributes.
    Bytes& Chunk(unsigned type, const Bytes& record) {
        return U16(type).U8(0, 0).U32(8 + record.bytes_.size()).Raw(record.bytes_);
    }

    /// What every node's record begins with.
    static Bytes Node(std::string_view name, XNodeId id) { return Bytes().Str(name).U32(id); }
    /// The header and an empty image list.
    static Bytes File(int version = 4) {
        return Bytes().Raw("|YRT_00" + std::to_string(version) + "B#0000#00000000|").U16(0);
    }

    const std::string& Get() const { return bytes_; }

private:
    template <class Field, class... Numbers>
    Bytes& Put(Numbers... values) {
        for (const Field value : {static_cast<Field>(values)...})
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }

    std::string bytes_;
};

/// A test with the types registered, an empty model, and the warnings and errors gathered in `log`.
class LibraryTest : public testing::Test, private XBasicLogger {
protected:
    LibraryTest() { RegisterTypes(this); }
    ~LibraryTest() override {
        UnregisterTypes();
        SetLogger(nullptr);
    }

    static std::string Header(int version = 4) {
        return "|YRT_00" + std::to_string(version) + "A#0000#00000000|\n";
    }

    /// The lines of a bone with default values, which the chunks of all its subclasses begin with.
    static std::string BoneLines(int version = 4) {
        std::string lines =
            "\tvisible\t1\n\tscale_pivot\t0 0 0\n\trotate_pivot\t0 0 0\n\tmin_bound\t0 0 0\n\tmax_bound\t0 0 "
            "0\n"
            "\tscale\t1 1 1\n\ttranslate\t0 0 0\n\trotation_orient\t0 0 0 1\n\trotation\t0 0 0 "
            "1\n\tjoint_orient\t0 0 0 1\n"
            "\tbind_pose_matrix\n\t\t1 0 0 0\n\t\t0 1 0 0\n\t\t0 0 1 0\n\t\t0 0 0 1\n";
        if (version >= 4) {
            lines +=
                "\trotation_order xyz\n\tinherits_transform 1\n\tshearing 0 0 0\n"
                "\trotate_pivot_translate\t0 0 0\n\tscale_pivot_translate\t0 0 0\n";
            for (const std::string kind : {"translate", "rotate", "scale"}) {
                for (const char axis : {'x', 'y', 'z'})
                    lines += '\t' + kind + "_limit_" + axis + " -INF +INF\n";
            }
        }
        return lines + "\tparent 0\n\tchild_joints 0\n\tINSTANCE_LIST\n\t{\n\t}\n";
    }

    /// The same as a binary record, from the name on.
    static Bytes BoneRecord(std::string_view name, XNodeId id, int version = 4) {
        Bytes record = Bytes::Node(name, id).F32(0, 0, 0, 1, 0, 0, 0, 1, 1, 1).U8(1);
        record.F32(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
            .F32(0, 0, 0, 1, 0, 0, 0, 1)
            .F32(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        if (version >= 4) {
            record.U32(0).U8(1).F32(0, 0, 0, 0, 0, 0, 0, 0, 0);
            for (int pair = 0; pair < 9; ++pair) record.U32(0xFFFFFFFF, 0x7FFFFFFF);
        }
        return record.U32(0, 0, 0);
    }

    /// `text` with the first `from` in it replaced.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    }

    /// Loads the content of a whole file, of either form.
    int LoadFile(XModel& into, const std::string& content) const {
        folder.Write("in.yrt", content);
        return into.Load(folder.Path("in.yrt"), true);
    }
    /// Empties `model` and loads chunks of text, or a whole binary file, into it.
    int LoadText(const std::string& chunks, int version = 4) {
        model.Clear();
        return LoadFile(model, Header(version) + chunks);
    }
    int LoadBytes(const Bytes& file) {
        model.Clear();
        return LoadFile(model, file.Get());
    }

    /// Empties `model` and loads one of the files in tests/YRT/Samples into it.
    int LoadSample(const std::string& name) {
        model.Clear();
        return model.Load(YRT_SOURCE_DIR "/tests/YRT/Samples/" + name + ".yrt");
    }

    /// The chunks that a save writes, without the header line, with "\n" for the system's line ends.
    std::string SaveText(XModel& from) const {
        from.GetSaveFlags().Set(kSaveAscii);
        return FromTextMode(Saved(from)).substr(Header().size());
    }
    /// The whole binary file.
    std::string SaveBytes(XModel& from) const {
        from.GetSaveFlags().Unset(kSaveAscii);
        return Saved(from);
    }

    /// The node of `model` with that name, which must be a `Node`.
    template <class Node = XBase>
    Node& Get(std::string_view name) const {
        Node* const node = NodeCast<Node>(model.FindNode(name));
        if (!node) throw std::runtime_error("no such node: " + std::string(name) + "\n" + log);
        return *node;
    }
    template <class Node>
    Node& Make(const std::string& name) {
        Node* const node = model.CreateNode<Node>();
        model.SetNodeName(node, name);
        return *node;
    }

    ScratchFolder folder;
    XModel model;
    std::string log;

private:
    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override {
        if (level != kLogInfo) log += GetLogPrefix(level) + message + '\n';
    }

    std::string Saved(XModel& from) const {
        EXPECT_EQ(from.Save(folder.Path("out.yrt")), kSuccess) << log;
        return folder.Read("out.yrt");
    }
};

}  // namespace YRT
