#pragma once

#include <YRT/YRT.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Support/HostTest.h"
#include "Support/TakeQueries.h"

/// A test with the exporter plug-in loaded, and a model into which the library loads what it writes.
///
/// Options are added to the reset values, with `-selective` off as in the export dialog.
class ExportTest : public HostTest, private YRT::XBasicLogger {
protected:
    ExportTest() {
        YRT::RegisterTypes(this);
        LoadPlugin("sceneout");
    }
    ~ExportTest() override {
        model.Clear();
        YRT::UnregisterTypes();
        YRT::SetLogger(nullptr);
    }

    std::string ScenePath() const { return folder.Path("scene.yrt"); }
    /// A text file with plain line ends, and a binary one as it is.
    std::string SceneText() const {
        const std::string bytes = folder.Read("scene.yrt");
        const bool text = bytes.starts_with("|YRT_") && bytes.size() > 8 && bytes[8] == 'A';
        return text ? FromTextMode(bytes) : bytes;
    }

    /// Exports the whole scene through the translator, and gives whether it reports success.
    bool TryExport(const std::string& options = "") { return Translate("-exportAll", options); }
    bool TryExportSelection(const std::string& options = "") { return Translate("-exportSelected", options); }

    /// Exports, which must succeed, and gives the content of the file.
    std::string Export(const std::string& options = "") {
        if (!TryExport(options))
            throw std::runtime_error("The export failed: " + testing::PrintToString(shown.errors));
        return SceneText();
    }

    /// Replaces `model` by the file, which must load.
    void LoadScene() {
        model.Clear();
        log.clear();
        if (const int result = model.Load(ScenePath(), true); result != YRT::kSuccess)
            throw std::runtime_error("Loading gave " + std::to_string(result) + '\n' + log + SceneText());
    }

    std::string ExportAndLoad(const std::string& options = "") {
        std::string content = Export(options);
        LoadScene();
        return content;
    }

    /// Replaces the scene by what the importer makes of the exported file.
    void ImportIntoNewScene() {
        SetVariable("XDG_STATE_HOME", folder.Path("state"));
        LoadPlugin("scenein");
        Mel("file -force -new; file -import -type \"YRT Import\" " + Quoted(ScenePath()));
    }

    /// Keys a straight line from frame 1 to frame 3.
    void Key(const std::string& plug, double from = 0, double to = 1) {
        const std::string command = "setKeyframe -itt linear -ott linear -t ";
        Mel(command + "1 -v " + std::to_string(from) + ' ' + Quoted(plug) + ';' + command + "3 -v " +
            std::to_string(to) + ' ' + Quoted(plug));
    }

    /// Makes the text the options file of the preferences folder.
    void SetOptionsFile(const std::string& text) const { folder.Write("yrtOptions.lua", text); }
    /// Runs `yrtInit` with the options.
    void Init(const std::string& options = "") {
        Mel("optionVar -sv \"YRT ExportOptions\" " + Quoted(options) + "; yrtInit;");
    }
    /// Runs `yrtExport -save` and gives its result.
    bool Save() { return MelInt("yrtExport -save " + Quoted(ScenePath())) != 0; }

    /// The node of `model` with that name, which must be a `Node`.
    template <class Node = YRT::XBase>
    Node& Get(std::string_view name) const {
        Node* const node = YRT::NodeCast<Node>(model.FindNode(name));
        if (!node) throw std::runtime_error("no such node: " + std::string(name) + '\n' + log);
        return *node;
    }
    /// That node's id, as a file spells it.
    std::string IdOf(std::string_view name) const { return std::to_string(Get(name).GetID()); }

    static std::vector<std::string> NamesOf(const YRT::XNodeList& nodes) {
        std::vector<std::string> names;
        for (const YRT::XBase* node : nodes) names.emplace_back(node->GetName());
        return names;
    }
    /// The deformers of a shape of `model`, the first applied first.
    std::vector<std::string> QueueOf(std::string_view shape) const {
        YRT::XNodeList queue;
        Get<YRT::XGeometry>(shape).GetDeformerQueue(queue);
        return NamesOf(queue);
    }

    /// What the default take holds for a property of a node; null when it holds nothing.
    const YRT::XTakeAttribute* InTake(std::string_view node, const std::string& property) const {
        return FindTakeAttribute(Get<YRT::XAnimationTake>("untitled"), Get(node), property);
    }

    /// The chunk whose first line is `head`, such as "BONE root", with its last line end; empty if there is
    /// none.
    static std::string Chunk(const std::string& text, const std::string& head) {
        const std::size_t start = text.find('\n' + head + '\n');
        if (start == text.npos) return {};
        return text.substr(start + 1, text.find("\n}\n", start) + 2 - start);
    }

    YRT::XModel model;
    std::string log;  ///< The library's warnings and errors during the last load.

private:
    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override {
        if (level != YRT::kLogInfo) log += YRT::GetLogPrefix(level) + message + '\n';
    }

    bool Translate(const std::string& what, const std::string& options) {
        return MelError("file -force -type \"YRT Export\" -options " + Quoted("-selective=0;" + options) +
                        ' ' + what + ' ' + Quoted(ScenePath()))
            .empty();
    }
};
