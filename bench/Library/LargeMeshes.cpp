// Large meshes against loops that move the same numbers and know nothing of the format.

#include <YRT/IO/TextReader.h>
#include <YRT/Platform/Platform.h>
#include <YRT/YRT.h>
#include <tiny_obj_loader.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "bench/Ratio.h"

namespace bench {
namespace {

using YRT::XModel;

constexpr std::uint32_t kSide = 1000;
constexpr std::uint32_t kVertices = kSide * kSide;
constexpr std::uint32_t kQuads = (kSide - 1) * (kSide - 1);
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::ptrdiff_t kLongestToken = 64;
constexpr double kMemorySlack = 16e6;

struct MeshScene {
    void Load(const std::string& path) { Require(model.Load(path) == YRT::kSuccess, "the mesh loads"); }
    void Save(const std::string& path, bool asText) {
        asText ? model.GetSaveFlags().Set(YRT::kSaveAscii) : model.GetSaveFlags().Unset(YRT::kSaveAscii);
        Require(model.Save(path) == YRT::kSuccess, "the mesh saves");
    }

    XModel model;
};

YRT::XVec3 TerrainPoint(std::uint32_t vertex) {
    const float x = static_cast<float>(vertex % kSide) / 7, z = static_cast<float>(vertex / kSide) / 7;
    return {x, std::sin(x) * std::cos(z), z};
}

YRT::XIndexArray QuadCorners(std::uint32_t quad) {
    const std::uint32_t first = quad + quad / (kSide - 1);
    return {first, first + 1, first + kSide + 1, first + kSide};
}

/// A grid whose points, normals and uvs have an index set each, as the exporter writes them.
const YRT::XPolygonMesh& AddTerrain(XModel& model) {
    auto& mesh = *model.CreateNode<YRT::XPolygonMesh>();
    mesh.SetPolyCounts(YRT::XIndexArray(kQuads, 4));
    YRT::XIndexArray corners;
    for (std::uint32_t quad = 0; quad < kQuads; ++quad) {
        for (const std::uint32_t vertex : QuadCorners(quad)) YRT::Append(corners, vertex);
    }
    for (const char* name : {"points", "normals", "uvs"}) mesh.CreateIndexSet(name)->SetIndices(corners);
    mesh.SetPointIndexSet(mesh.GetIndexSet("points"));

    YRT::XVertexSet& normals = *mesh.CreateVertexSet("normals", kVertices, 3, YRT::XVertexSetUsage::kNormal);
    YRT::XVertexSet& uvs = *mesh.CreateVertexSet("uvs", kVertices, 2, YRT::XVertexSetUsage::kTexCoord);
    normals.SetIndexSetName("normals");
    uvs.SetIndexSetName("uvs");
    YRT::XVec3Array points(kVertices);
    for (std::uint32_t vertex = 0; vertex < kVertices; ++vertex) {
        const YRT::XVec3 point = points[vertex] = TerrainPoint(vertex);
        YRT::XVec3 normal;
        normal.Normalise({-std::cos(point.x), 1, point.y});
        std::memcpy(&normals.GetFloats()[3 * vertex], &normal, 3 * sizeof(float));
        uvs.GetFloats()[2 * vertex] = point.x / kSide;
        uvs.GetFloats()[2 * vertex + 1] = point.z / kSide;
    }
    mesh.SetPoints(std::move(points));
    return mesh;
}

/// The terrain as a file, written on first use.
std::string TerrainFile(bool asText) {
    return ScratchFile(asText ? "terrain-text.yrt" : "terrain-binary.yrt", [&](const std::string& path) {
        MeshScene scene;
        AddTerrain(scene.model);
        scene.Save(path, asText);
    });
}

YRT::FilePtr OpenBare(const std::string& path, const char* mode) {
    YRT::FilePtr file(std::fopen(path.c_str(), mode));
    Require(file != nullptr, path + " opens");
    return file;
}

class BareReader {
public:
    explicit BareReader(const std::string& path) : file_(OpenBare(path, "rb")) {}

    /// The `count` numbers that follow the next `mark`.
    template <class Number>
    std::unique_ptr<Number[]> ReadAfter(std::string_view mark, std::size_t count) {
        for (SkipSpace(); std::memcmp(next_, mark.data(), mark.size()) != 0; SkipSpace()) ++next_;
        next_ += mark.size();
        std::unique_ptr<Number[]> numbers(new Number[count]);
        for (std::size_t i = 0; i < count; ++i) {
            SkipSpace();
            const auto [stop, error] = std::from_chars(next_, end_, numbers[i]);
            if (error != std::errc{}) Require(false, "the bare loop finds a number");
            next_ = stop;
        }
        return numbers;
    }

private:
    void SkipSpace() {
        if (end_ - next_ < kLongestToken) Refill();
        while (next_ < end_ && *next_ <= ' ') ++next_;
    }
    void Refill() {
        const auto kept = static_cast<std::size_t>(end_ - next_);
        std::memmove(block_, next_, kept);
        next_ = block_;
        end_ = block_ + kept + std::fread(block_ + kept, 1, kBlockSize - kept, file_.get());
        Require(next_ < end_, "the bare loop finds all its numbers");
    }

    YRT::FilePtr file_;
    char block_[kBlockSize + kLongestToken] = {};
    const char* next_ = block_;
    const char* end_ = block_;
};

class BareWriter {
public:
    explicit BareWriter(const std::string& path) : file_(OpenBare(path, "wb")) {}
    // A save that lasts reaches the disk before it counts as done, as the library's own saves do.
    ~BareWriter() {
        Flush();
        std::fflush(file_.get());
        fsync(fileno(file_.get()));
    }

    void Write(float number, char after = ' ') {
        Close(std::to_chars(next_, End(), number, std::chars_format::general, 6), after);
    }
    void Write(std::uint32_t number, char after = ' ') { Close(std::to_chars(next_, End(), number), after); }
    void WriteAll(const auto& numbers) {
        for (const auto number : numbers) Write(number);
    }
    void Write(std::string_view text) {
        std::memcpy(next_, text.data(), text.size());
        next_ += text.size();
    }

private:
    char* End() { return block_ + kBlockSize; }
    void Close(std::to_chars_result written, char after) {
        *written.ptr = after;
        next_ = written.ptr + 1;
        if (End() - next_ < kLongestToken) Flush();
    }
    void Flush() {
        std::fwrite(block_, 1, static_cast<std::size_t>(next_ - block_), file_.get());
        next_ = block_;
    }

    YRT::FilePtr file_;
    char block_[kBlockSize];
    char* next_ = block_;
};

template <bool kAsText>
void LoadTerrain(Stopwatch& watch) {
    const std::string path = TerrainFile(kAsText);
    MeshScene scene;
    watch.Restart();
    scene.Load(path);
    watch.Stop();
}

void ReadTerrainNumbers(Stopwatch& watch) {
    const std::string path = TerrainFile(true);
    watch.Restart();
    BareReader in(path);
    const auto points = in.ReadAfter<float>("points " + std::to_string(kVertices), 3 * kVertices);
    const auto counts = in.ReadAfter<std::uint32_t>("{", kQuads);
    std::unique_ptr<std::uint32_t[]> indexSets[3];
    for (auto& indices : indexSets) indices = in.ReadAfter<std::uint32_t>("{", 4 * kQuads);
    const auto normals = in.ReadAfter<float>("elements\n", 3 * kVertices);
    const auto uvs = in.ReadAfter<float>("elements\n", 2 * kVertices);
    watch.Stop();
    Require(indexSets[2][4 * kQuads - 2] == kVertices - 1, "the bare loop keeps its place");
}

void ReadTerrainBytes(Stopwatch& watch) {
    const std::string path = TerrainFile(false);
    watch.Restart();
    const std::size_t size = std::filesystem::file_size(path);
    const std::unique_ptr<char[]> bytes(new char[size]);
    Require(std::fread(bytes.get(), 1, size, OpenBare(path, "rb").get()) == size, "the file is read whole");
    watch.Stop();
}

/// A path where no file is, so that no save is charged for dropping an earlier one.
std::string FreshMeshPath() {
    const std::string path = ScratchPath("mesh-out.yrt");
    std::filesystem::remove(path);
    return path;
}

void SaveTerrain(Stopwatch& watch) {
    MeshScene scene;
    AddTerrain(scene.model);
    const std::string path = FreshMeshPath();
    watch.Restart();
    scene.Save(path, true);
    watch.Stop();
}

void WriteTerrainNumbers(Stopwatch& watch) {
    MeshScene scene;
    const YRT::XPolygonMesh& mesh = AddTerrain(scene.model);
    const std::string path = FreshMeshPath();
    watch.Restart();
    {
        BareWriter out(path);
        for (const YRT::XVec3& point : mesh.GetPoints()) out.WriteAll(std::array{point.x, point.y, point.z});
        out.WriteAll(mesh.GetPolyCounts());
        for (std::size_t i = 0; i < mesh.GetNumIndexSets(); ++i)
            out.WriteAll(mesh.GetIndexSetAt(i)->GetIndices());
        for (std::size_t i = 0; i < mesh.GetNumVertexSets(); ++i)
            out.WriteAll(mesh.GetVertexSetAt(i)->GetFloats());
    }
    watch.Stop();
}

/// The terrain as a Wavefront file with the same numbers: a corner of a face refers to a point, a uv and a
/// normal, by the terrain's three index sets.
std::string TerrainObjFile() {
    return ScratchFile("terrain.obj", [](const std::string& path) {
        MeshScene scene;
        const YRT::XPolygonMesh& mesh = AddTerrain(scene.model);
        BareWriter out(path);
        for (const YRT::XVec3& point : mesh.GetPoints()) {
            out.Write("v ");
            out.Write(point.x), out.Write(point.y), out.Write(point.z, '\n');
        }
        const auto writeRows = [&](const char* mark, const YRT::XVertexSet& set) {
            const std::span<const float> floats = set.GetFloats();
            for (std::size_t i = 0; i < floats.size(); i += set.GetElementSize()) {
                out.Write(mark);
                for (std::size_t k = 0; k < set.GetElementSize(); ++k)
                    out.Write(floats[i + k], k + 1 == set.GetElementSize() ? '\n' : ' ');
            }
        };
        writeRows("vt ", *mesh.GetVertexSet("uvs"));
        writeRows("vn ", *mesh.GetVertexSet("normals"));
        const auto& points = mesh.GetIndexSet("points")->GetIndices();
        const auto& uvs = mesh.GetIndexSet("uvs")->GetIndices();
        const auto& normals = mesh.GetIndexSet("normals")->GetIndices();
        std::size_t corner = 0;
        for (const std::uint32_t corners : mesh.GetPolyCounts()) {
            out.Write("f ");
            for (std::uint32_t k = 0; k < corners; ++k, ++corner) {
                out.Write(points[corner] + 1, '/');
                out.Write(uvs[corner] + 1, '/');
                out.Write(normals[corner] + 1, k + 1 == corners ? '\n' : ' ');
            }
        }
    });
}

void LoadTerrainObj(Stopwatch& watch) {
    const std::string path = TerrainObjFile();
    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning, error;
    watch.Restart();
    const bool loaded =
        tinyobj::LoadObj(&attributes, &shapes, &materials, &warning, &error, path.c_str(), nullptr, false);
    watch.Stop();
    Require(loaded && error.empty(), "the OBJ file loads: " + error);
    Require(attributes.vertices.size() == 3 * kVertices && attributes.normals.size() == 3 * kVertices &&
                attributes.texcoords.size() == 2 * kVertices && shapes.size() == 1 &&
                shapes[0].mesh.indices.size() == 4 * kQuads,
            "the OBJ loader finds every number");
}

void LoadTerrainOnOneThread(Stopwatch& watch) {
    YRT::TextThreadSettings().threads = 1;
    LoadTerrain<true>(watch);
}

/// Eight threads whatever the machine has, as YRT_THREADS=8 gives them (fewer on fewer cores).
void LoadTerrainOnEightThreads(Stopwatch& watch) {
    YRT::TextThreadSettings().threads = YRT::ThreadsFromSetting("8");
    LoadTerrain<true>(watch);
}

template <bool kAsText>
double PeakOfTerrainLoad() {
    const std::string path = TerrainFile(kAsText);
    MeshScene scene;
    return PeakMemoryOf([&] { scene.Load(path); });
}

double AllowedTerrainBytes() {
    constexpr double kArrays = kVertices * (sizeof(YRT::XVec3) + (3 + 2) * sizeof(float)) +
                               kQuads * (1 + 3 * 4) * sizeof(std::uint32_t);
    return 1.25 * kArrays + kMemorySlack;
}

template <bool kAsText>
void SaveAndLoadFaces(Stopwatch& watch, int numFaces) {
    MeshScene scene;
    auto& mesh = *scene.model.CreateNode<YRT::XMesh>();
    YRT::XVec3Array points;
    YRT::XUvArray uvs;
    for (std::uint32_t face = 0; face < static_cast<std::uint32_t>(numFaces); ++face) {
        YRT::Append(points, TerrainPoint(face));
        YRT::Append(uvs, {points.back().x, points.back().z});
        qvtl::vector<YRT::XMeshFaceVertex> corners;
        for (const std::uint32_t vertex : QuadCorners(face)) YRT::Append(corners, {vertex, vertex, {vertex}});
        mesh.AddFace(corners);
    }
    mesh.SetPoints(points);
    mesh.SetNormals(points);
    mesh.AddUvSet("map1", uvs);
    const std::string path = FreshMeshPath();

    watch.Restart();
    scene.Save(path, kAsText);
    scene.Load(path);
    watch.Stop();
}

const TimeRatio kTextLoad("polygon mesh: text load / from_chars loop", LoadTerrain<true>, ReadTerrainNumbers,
                          1.5);
const TimeRatio kObjLoad("polygon mesh: text load / tinyobjloader on the same OBJ", LoadTerrain<true>,
                         LoadTerrainObj, 0.125);
const TimeRatio kEightThreadObjLoad("polygon mesh: text load on 8 cores / tinyobjloader",
                                    LoadTerrainOnEightThreads, LoadTerrainObj, 0.1);
const TimeRatio kOneThreadObjLoad("polygon mesh: text load on one thread / tinyobjloader",
                                  LoadTerrainOnOneThread, LoadTerrainObj, 0.22);
const TimeRatio kTextSave("polygon mesh: text save / to_chars loop", SaveTerrain, WriteTerrainNumbers, 1.5);
const TimeRatio kBinaryLoad("polygon mesh: binary load / file read", LoadTerrain<false>, ReadTerrainBytes,
                            1.3);
const FigureRatio kTextPeak("polygon mesh: text load peak / (1.25 arrays + 16 MB)", PeakOfTerrainLoad<true>,
                            AllowedTerrainBytes, 1);
const FigureRatio kBinaryPeak("polygon mesh: binary load peak / (1.25 arrays + 16 MB)",
                              PeakOfTerrainLoad<false>, AllowedTerrainBytes, 1);
const GrowthRatio kTextFaces("mesh: text save and load, 60,000 / 6,000 faces", SaveAndLoadFaces<true>, 60'000,
                             13);
const GrowthRatio kBinaryFaces("mesh: binary save and load, 60,000 / 6,000 faces", SaveAndLoadFaces<false>,
                               60'000, 13);

}  // namespace
}  // namespace bench
