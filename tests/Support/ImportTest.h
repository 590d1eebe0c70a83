#pragma once

#include <YRT/YRT.h>
#include <maya/MFileObject.h>

#include <cstdlib>

#include "Support/HostTest.h"
#include "Support/LibraryTest.h"
#include "host/Graph/Connections.h"

namespace YRT::Importer {

/// The pieces from which the library's tests write files by hand.
struct FileText : LibraryTest {
    using LibraryTest::BoneLines;
    using LibraryTest::Header;
    using LibraryTest::Replaced;

    /// The lines of a bone with an instance of each shape, which has the given material, if any.
    static std::string HolderLines(std::initializer_list<int> shapes, const std::string& materialLine = "") {
        const std::string head = "INSTANCE_LIST\n\t{\n";
        std::string list = head;
        for (const int shape : shapes) {
            list += "INSTANCE shape {\nobject_id " + std::to_string(shape) + "\nnum_uv_sets 0\n" +
                    materialLine + "\n}\n";
        }
        return Replaced(BoneLines(), head, list);
    }
};

/// A test that imports a file through the real plug-in and then asks the host what has arrived. The file is
/// text written by hand, or `model` as the test has built it.
class ImportTest : public HostTest {
protected:
    explicit ImportTest(const std::string& plugin = "scenein",
                        ImportLogLock::Use log = ImportLogLock::kWrite) {
        HoldImportLog(log);
        SetVariable("XDG_STATE_HOME", folder.Path("state"));
        RegisterTypes();
        LoadPlugin(plugin);
    }
    ~ImportTest() override { UnregisterTypes(); }

    static MStatus ImportPath(const std::string& path) {
        MFileObject file;
        file.setFullName(path.c_str());
        return host::TranslatorNamed("YRT Import").reader(file, "", MPxFileTranslator::kImportAccessMode);
    }
    /// Imports chunks of text. Throws when the file does not load.
    MStatus ImportText(const std::string& chunks, int version = kFileVersion) {
        folder.Write("in.yrt", FileText::Header(version) + chunks);
        return ImportWrittenFile();
    }
    /// Saves `model`, in the binary form unless `ascii`, and imports that. Throws when it does not save or
    /// load.
    MStatus ImportModel(bool ascii = false) {
        SaveModel(ascii);
        return ImportWrittenFile();
    }
    /// The same with the text of `model` as `edit` gives it back, for what a model cannot be made to hold.
    template <class Edit>
    MStatus ImportEditedModel(Edit edit) {
        SaveModel(true);
        folder.Write("in.yrt", edit(folder.Read("in.yrt")));
        return ImportWrittenFile();
    }
    /// What the plug-in's library has logged.
    /// Windows has one place for the log, where the importer has always kept it.
    std::string ImportLog() const {
        return kOnWindows ? FromTextMode(ScratchFolder::ReadFile("C:/YRTImportLog.log"))
                          : folder.Read("state/YRTImportLog.log");
    }
    std::string ImportLogPath() const {
        return kOnWindows ? "C:/YRTImportLog.log" : folder.Path("state/YRTImportLog.log");
    }

    /// The warnings shown, then the errors: empty after a clean import.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> all = shown.warnings;
        all.insert(all.end(), shown.errors.begin(), shown.errors.end());
        return all;
    }

    /// Each is a source and its destination, by any of their names, with a blank between.
    static void ExpectConnections(std::initializer_list<std::string> connections) {
        for (const std::string& ends : connections) {
            const std::size_t blank = ends.find(' ');
            EXPECT_EQ(SourceName(ends.substr(blank + 1)), host::PlugNamed(ends.substr(0, blank)).Name())
                << ends;
        }
    }

    template <class Node>
    Node& Make(const std::string& name) {
        Node* const node = model.CreateNode<Node>();
        model.SetNodeName(node, name);
        return *node;
    }
    /// A node of any class of bone. Its place in the file is what `SetBindPose` gives it.
    template <class Node = XBone>
    Node& MakeBone(const std::string& name, XBone* parent = nullptr) {
        Node& bone = Make<Node>(name);
        if (parent) parent->AddChild(&bone);
        return bone;
    }
    /// A shape with one instance, under `parent`.
    template <class Node>
    Node& MakeShape(const std::string& name, XBone& parent) {
        Node& shape = Make<Node>(name);
        model.CreateInstance(&parent, &shape);
        return shape;
    }
    /// A row of unit squares along x. Points 2i and 2i + 1 are (i, 0, 0) and (i, 1, 0).
    XMesh& MakeMesh(const std::string& name, XBone& parent, std::uint32_t numFaces = 1) {
        XMesh& mesh = MakeShape<XMesh>(name, parent);
        XVec3Array points;
        for (std::uint32_t i = 0; i < 2 * numFaces + 2; ++i)
            Append(points, {static_cast<float>(i / 2), static_cast<float>(i % 2), 0});
        mesh.SetPoints(std::move(points));
        for (std::uint32_t i = 0; i < 2 * numFaces; i += 2) mesh.AddFace({{i}, {i + 2}, {i + 3}, {i + 1}});
        return mesh;
    }
    /// A straight span from the origin to (3, 0, 0).
    XBezierCurve& MakeCurve(const std::string& name, XBone& parent) {
        auto& curve = MakeShape<XBezierCurve>(name, parent);
        curve.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        return curve;
    }
    /// One square, named `name` + "Shape", under a new bone of that name.
    XMesh& MakeSquare(const std::string& name) { return MakeMesh(name + "Shape", MakeBone(name)); }

    /// Puts the deformer last in the geometry's queue.
    template <class Node>
    static Node& Deform(XGeometry& geometry, Node& deformer) {
        XNodeList queue;
        geometry.GetDeformerQueue(queue);
        Append(queue, &deformer);
        geometry.SetDeformerQueue(queue);
        deformer.AddAffected(&geometry);
        return deformer;
    }
    /// Gives the FFD a lattice of 2 by 3 by 2 points, named as by MakeSquare, and a base with "Base" added.
    XLattice& MakeLattice(const std::string& name, XFFD& ffd) {
        XLattice& lattice = MakeShape<XLattice>(name + "Shape", MakeBone(name));
        lattice.SetDivisions(2, 3, 2);
        ffd.SetDeformLattice(&lattice);
        ffd.SetBaseLattice(&MakeShape<XBaseLattice>(name + "BaseShape", MakeBone(name + "Base")));
        return lattice;
    }

    XAnimationTake& MakeTake(float start, float end, float rate = 24, const std::string& name = "take") {
        auto& take = Make<XAnimationTake>(name);
        take.SetStartTime(start);
        take.SetEndTime(end);
        take.SetFramesPerSecond(rate);
        return take;
    }

    XModel model;

private:
    void SaveModel(bool ascii) {
        ascii ? model.GetSaveFlags().Set(kSaveAscii) : model.GetSaveFlags().Unset(kSaveAscii);
        if (model.Save(folder.Path("in.yrt")) != kSuccess)
            throw std::runtime_error("the model does not save");
    }
    MStatus ImportWrittenFile() {
        const MStatus status = ImportPath(folder.Path("in.yrt"));
        if (!status && !shown.errors.empty() && shown.errors.back() == "Could not load file")
            throw std::runtime_error("the file does not load:\n" + ImportLog());
        return status;
    }
};

}  // namespace YRT::Importer
