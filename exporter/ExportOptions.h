#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MStringArray;

// Every option: its type, field, flag and reset value; its value in the translator's default string, which
// names the options in this order ("": not named); and its place in `ToStringArray` (0: none).
// clang-format off
#define YRT_EXPORT_OPTIONS(X) \
    X(bool,        anim,              "-anim",              true,  "1",    1) \
    X(bool,        ascii,             "-ascii",             true,  "1",    2) \
    X(bool,        blendshape,        "-blendshape",        true,  "1",    3) \
    X(bool,        camera,            "-camera",            true,  "1",    4) \
    X(bool,        clusters,          "-clusters",          true,  "1",   30) \
    X(bool,        constraints,       "-constraints",       true,  "1",   31) \
    X(bool,        compact,           "-compact",           false, "0",   28) \
    X(bool,        field,             "-field",             true,  "1",    5) \
    X(bool,        ik,                "-ik",                true,  "1",    6) \
    X(bool,        jiggle,            "-jiggle",            true,  "1",   32) \
    X(bool,        jointcluster,      "-jointcluster",      true,  "1",    7) \
    X(bool,        lattice,           "-lattice",           true,  "1",    8) \
    X(bool,        layers,            "-layers",            true,  "1",    9) \
    X(bool,        light,             "-light",             true,  "1",   10) \
    X(bool,        locator,           "-locator",           true,  "1",   11) \
    X(bool,        material,          "-material",          true,  "1",   12) \
    X(bool,        mesh,              "-mesh",              true,  "1",   13) \
    X(bool,        vtxcolours,        "-vtxcolours",        true,  "0",   24) \
    X(bool,        vtxnormals,        "-vtxnormals",        true,  "0",   25) \
    X(bool,        vtxuvs,            "-vtxuvs",            true,  "0",   26) \
    X(bool,        nonlinear,         "-nonlinear",         true,  "1",   29) \
    X(bool,        nurbscurve,        "-nurbscurve",        true,  "1",   14) \
    X(bool,        nurbssurface,      "-nurbssurface",      true,  "1",   15) \
    X(bool,        particles,         "-particles",         true,  "1",   16) \
    X(bool,        rlayers,           "-rlayers",           true,  "1",   19) \
    X(bool,        sculpt,            "-sculpt",            true,  "1",   35) \
    X(bool,        selective,         "-selective",         true,  "0",   18) \
    X(bool,        sets,              "-sets",              true,  "1",   17) \
    X(bool,        shaders,           "-shaders",           true,  "1",   20) \
    X(bool,        skinning,          "-skinning",          true,  "1",   21) \
    X(bool,        textures,          "-textures",          true,  "1",   23) \
    X(bool,        volumes,           "-volumes",           true,  "1",   27) \
    X(bool,        wire,              "-wire",              true,  "1",   33) \
    X(bool,        wrap,              "-wrap",              true,  "1",   34) \
    X(bool,        timeline,          "-timeline",          true,  "1",   38) \
    X(float,       start,             "-start",             1,     "1",   39) \
    X(float,       end,               "-end",               25,    "25",  40) \
    X(bool,        remove_scale,      "-remove_scale",      true,  "1",   46) \
    X(float,       scaling_factor,    "-scaling_factor",    1,     "1.0", 47) \
    X(bool,        texture_filtering, "-texture_filtering", true,  "1",   41) \
    X(int,         version,           "-yrt_version",       4,     "4",   42) \
    X(bool,        yrt_new_anims,     "-yrt_new_anims",     false, "0",    0) \
    X(bool,        yrt_new_mesh,      "-yrt_new_mesh",      true,  "1",    0) \
    X(bool,        fbxskinfix,        "-fbxskinfix",        false, "0",   36) \
    X(int,         animTakeOptions,   "-animTakeOptions",   1,     "1",   37) \
    X(bool,        tangents,          "-tangents",          true,  "",     0) \
    X(bool,        sounds,            "-sounds",            true,  "",    22) \
    X(std::string, flagfile,          "-flagfile",          "",    "",    43) \
    X(std::string, luaext,            "-luaext",            "",    "",    44) \
    X(std::string, animlist,          "-animlist",          "",    "",    45)
// clang-format on

namespace YRTExport {

/// A flag, with its dash, and its value.
using OptionPair = std::pair<std::string, std::string>;

/// The settings of an export, from a string such as "-anim=0;-scaling_factor=2.5;".
struct ExportOptions {
    enum Status { kUnknownFlag = 0, kMalformed = 1, kOk = 3 };

    /// From the option variable "YRT ExportOptions".
    ExportOptions();
    /// An unknown flag resets every option but the strings, with a warning.
    explicit ExportOptions(std::string_view text);

    /// What the translator is registered with. Some of its values differ from the reset values.
    static std::string DefaultString();

    void SetDefaults();
    /// Appends to `pairs`. False, after an error is shown, for a quote that is not closed.
    bool Tokenize(std::string_view text);
    /// Sets the fields from `pairs`. False at the first unknown flag.
    bool Apply();
    /// Appends flags and values in turn.
    void ToStringArray(MStringArray& strings) const;

    /// Whether meshes become POLYGON_MESH chunks, not MESH chunks.
    bool WritesPolygonMeshes() const { return version >= 4 && yrt_new_mesh; }
    /// Whether takes are written at all: version 3 has no ANIMATION_TAKE.
    bool WritesTakes() const { return anim && (!yrt_new_anims || version >= 4); }

    Status status = kOk;
#define YRT_OPTION_FIELD(Type, name, flag, reset, initial, place) Type name = reset;
    YRT_EXPORT_OPTIONS(YRT_OPTION_FIELD)
#undef YRT_OPTION_FIELD
    std::vector<OptionPair> pairs;
};

/// The options of the innermost `ExporterCore`; null while there is none.
extern const ExportOptions* gExportOptions;

/// Only "true", "on", "yes" and "1" are true.
bool ParseBoolText(std::string_view text);
bool ParseOptionBool(const OptionPair& pair);
/// Digits only; anything else gives 0.
int ParseOptionInt(const OptionPair& pair);
/// Digits with at most one point; 0 for anything else, so a value can be neither negative nor given with an
/// exponent, and for a number too large for a float.
float ParseOptionFloat(const OptionPair& pair);

}  // namespace YRTExport
