#pragma once

// Fields and an emitter as Maya's attributes and as the lines of their chunks, for tests in both directions.

#include <sstream>
#include <string>
#include <vector>

/// One line of a chunk, and the attribute that it comes from or goes to.
struct DynamicsLine {
    std::string keyword, text, attribute;
    std::vector<double> inMaya{};  ///< in UI units; when empty, the numbers of `text`

    std::vector<double> MayaValues() const {
        std::vector<double> values = inMaya;
        std::istringstream numbers(inMaya.empty() ? text : "");
        for (double value = 0; numbers >> value;) values.push_back(value);
        return values;
    }
};
using DynamicsLines = std::vector<DynamicsLine>;

inline std::string TextOf(const DynamicsLines& lines) {
    std::string text;
    for (const DynamicsLine& line : lines) text += '\t' + line.keyword + ' ' + line.text + '\n';
    return text;
}

struct FieldCase {
    std::string type, chunk;
    DynamicsLines common, volume, own;  ///< Version 3 has no `volume`.
};

/// Every kind of field and of volume, with no two numbers alike and each switch both on and off.
inline std::vector<FieldCase> FieldCases() {
    const DynamicsLine direction{"direction", "1 2 3", "d"};
    const auto air = [&](const char* inherits, const char* componentOnly, const char* spreads) {
        return DynamicsLines{direction,
                             {"speed", "4", "spd"},
                             {"inherit_velocity", "0.75", "iv"},
                             {"inherit_rotation", inherits, "ir"},
                             {"component_only", componentOnly, "co"},
                             {"spread", "0.25", "spr"},
                             {"enable_spread", spreads, "es"}};
    };
    std::vector<FieldCase> cases;
    const auto add = [&](const char* type, const char* chunk, DynamicsLines own) {
        const char* const kVolumes[] = {"NONE", "CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS"};
        const std::size_t row = cases.size(), volume = row % 6;
        const auto bit = [&](int which) { return std::to_string(row >> which & 1); };
        cases.push_back({type,
                         chunk,
                         {{"magnitude", "21", "mag"},
                          {"attenuation", "22", "att"},
                          {"max_distance", "23", "max"},
                          {"use_max_distance", bit(0), "umd"},
                          {"per_vertex", bit(1), "apv"}},
                         {{"volume_shape", kVolumes[volume], "vol", {static_cast<double>(volume)}},
                          {"volume_exclusion", bit(2), "vex"},
                          {"volume_offset", "24 25 26", "vof"},
                          {"volume_sweep", "1.5708", "vsw", {90.0002}},
                          {"inner_radius", "27", "tsr"}},
                         std::move(own)});
    };
    add("airField", "AIR_FIELD", air("0", "1", "0"));
    add("airField", "AIR_FIELD", air("0", "0", "1"));
    add("dragField", "DRAG_FIELD", {direction, {"use_direction", "1", "ud"}});
    add("gravityField", "GRAVITY_FIELD", {direction});
    add("newtonField", "NEWTON_FIELD", {{"min_distance", "4", "min"}});
    add("radialField", "RADIAL_FIELD", {{"radial_type", "0.75", "typ"}});
    add("uniformField", "UNIFORM_FIELD", {direction});
    add("vortexField", "VORTEX_FIELD", {{"axis", "1 2 3", "ax"}});
    add("volumeAxisField", "VOLUME_AXIS_FIELD",
        {direction,
         {"directional_speed", "4", "drs"},
         {"invert_attenuation", "1", "ia"},
         {"speed_along_axis", "5", "alx"},
         {"speed_around_axis", "6", "arx"},
         {"speed_away_from_axis", "7", "afa"},
         {"speed_away_from_center", "8", "afc"},
         {"turbulence", "9", "trb"},
         {"turbulence_speed", "10", "trs"},
         {"turbulence_frequency", "11 12 13", "tf"},
         {"turbulence_offset", "14 15 16", "to"},
         {"detail_turbulence", "17", "dtr"}});
    return cases;
}

/// What an emitter has in every version, after the id of its shape.
inline DynamicsLines EmissionLines() {
    return {{"rate", "31", "rat"},         {"max_distance", "32", "max"},
            {"min_distance", "33", "min"}, {"direction", "34 35 36", "d"},
            {"spread", "0.375", "spr"},    {"particle_colour", "0.125 0.25 0.75", "pc"}};
}

/// What version 4 adds after the ids of the geometry.
inline DynamicsLines EmitterVolumeLines() {
    return {{"volume_shape", "CONE", "vol", {3}},
            {"volume_offset", "41 42 43", "vof"},
            {"volume_sweep", "1.5708", "vsw", {90.0002}},
            {"inner_radius", "44", "vsr"},
            {"speed", "45", "spd"},
            {"speed_random", "46", "srnd"}};
}

inline constexpr char kFixedEmitterText[] =
    "\tsize 1\n\tsize_random 0\n\tmass 1\n\tmass_random 0\n\talpha 1\n\talpha_random 0\n"
    "\thue_offset 0\n\tsaturation_offset 0\n\tluminance_offset 0\n";
