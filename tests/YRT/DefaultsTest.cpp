// What a new node holds. Files of older versions and of the other form leave some of these as they are.

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

/// The tokens of a node's body, with a blank after each.
std::string TokensOf(const XBase& node) {
    std::stringstream text;
    TextWriter out(text);
    EXPECT_TRUE(node.WriteChunk(out) && out.Flush());
    std::string tokens;
    for (std::string token; text >> token;) tokens += token + ' ';
    return tokens;
}

using Defaults = LibraryTest;

TEST_F(Defaults, EndTheTextOfANewNode) {
    const std::string light =
        "colour 0.9 0.9 0.9 intensity 1 shadow_colour 0 0 0 emit_ambient 0 emit_diffuse 0 emit_specular 0 ";
    const std::string specular = "specular_colour 0 0 0 1 input 0 ";
    const std::string targets = "affected 0 num_targets 0 ";
    const std::string aim = "aim_vector 1 0 0 up_vector 0 1 0";
    const std::string bounds = "affected 0 envelope_weight 1 handle 0 low_bound -1 high_bound 1 ";
    const std::string unitBox = "x_size 1 y_size 1 z_size 1";
    const std::string deformer = "affected 0 envelope_weight 1 ";
    const std::string field =
        "magnitude 1 attenuation 0 max_distance 10 use_max_distance 0 per_vertex 0 volume_shape NONE "
        "volume_exclusion 0 volume_offset 0 0 0 volume_sweep 6.28319 inner_radius 0.5 ";
    const std::pair<const char*, std::string> cases[] = {
        {"CAMERA", "aspect 1.5 near 0.1 far 1000 horiz_aspect 0.950022 vert_aspect 0.660595"},
        {"NURBS_CURVE", "curve_type 0 degree 0 knots 0"},
        {"NURBS_SURFACE",
         "is_trimmed 0 degree_u 0 degree_v 0 num_cvs_u 0 num_cvs_v 0 type_u 0 type_v 0 knots_u 0 knots_v 0"},

        {"AMBIENT_LIGHT", light + "ambient_shade 0 cast_soft_shadows 0 shadow_radius 100"},
        {"DIRECTIONAL_LIGHT",
         light + "use_depth_map_shadows 0 cast_soft_shadows 0 shadow_radius 0 decay_rate 0 "
                 "depth_map_filter_size 1 depth_map_resolution 512 depth_map_bias 0.01 shadow_angle 0"},
        {"SPOT_LIGHT",
         "cone_angle 0.698132 penumbra_angle 0 drop_off 0 barn_doors 0 left_barn_door_angle 0.349066 "
         "right_barn_door_angle 0.349066 top_barn_door_angle 0.349066 bottom_barn_door_angle 0.349066 "
         "use_decay_regions 0 decay_1 1 2 decay_2 3 6 decay_3 8 10"},
        {"VOLUME_LIGHT",
         "arc 360 cone_end_radius 0 color_ramp { type colour count 2 0 0 0 0 0 1 none 1 1 1 1 1 1 none } "
         "penumbra_ramp { type curve count 2 0 0 0 none 1 1 1 none }"},

        {"LAMBERT",
         "hw_shader 0 colour 0.65 0.65 0.65 1 input 0 ambient_colour 0.2 0.2 0.2 1 input 0 "
         "incandescence 0 0 0 1 input 0 transparency 0 0 0 1 input 0 bump_map 0 env_map 0"},
        {"BLINN", specular + "eccentricity 0 specular_roll_off 0"},
        {"PHONGE", specular + "highlight_size 0 roughness 0"},
        {"ANISOTROPIC", specular +
                            "tangentu 0 0 0 0 tangentv 0 0 0 0 correlation_x 0 correlation_y 0 "
                            "roughness 0 rotate_angle 0 refractive_index 0 anisotropic_reflectivity 0"},
        {"LAYERED_SHADER", "transparency 0 0 0 1 input 0 compositing_flag 0 inputs 0"},
        {"CUBE_MAP", "dynamic 0 placement 0 left 0 right 0 top 0 bottom 0 front 0 back 0"},
        {"TEXTURE_2D",
         "image 0 translate_frame 0 0 rotate_frame 0 mirror_u 0 mirror_v 0 stagger 0 wrap_u 0 wrap_v 0 "
         "repeat_uv 1 1 offset_uv 0 0 rotate_uv 0 noise_uv 0 0 file_texture_name \"\" filter_type 0 "
         "filter_amount 1 pre_filter 0 pre_filter_radius 2"},

        {"LOOK_AT_CONSTRAINT", targets + aim + " offset 0 0 0 distance_between 0 twist 0"},
        {"NORMAL_CONSTRAINT", targets + aim},
        {"TANGENT_CONSTRAINT", targets + aim},
        {"ORIENT_CONSTRAINT", targets + "offset 0 0 0"},
        {"SCALE_CONSTRAINT", targets + "offset 0 0 0"},
        {"POLE_VECTOR_CONSTRAINT", targets + "offset 0 0 0 pivot_space 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"},

        {"AIM_CONSTRAINT", targets + aim + " offset 0 0 0"},
        {"GEOMETRY_CONSTRAINT", "INSTANCE_LIST { } affected 0 num_targets 0"},
        {"POINT_CONSTRAINT", targets + "offset 0 0 0"},

        {"LATTICE", "divisions_s 0 divisions_t 0 divisions_u 0"},
        {"BASE_LATTICE", unitBox},
        {"FFD", deformer + "base 0 deformed 0"},
        {"BLEND_SHAPE", deformer + "num_shapes 0"},
        {"SKIN", deformer + "num_influences 0 num_points 0 weights"},
        {"CLUSTER", deformer + "joint_id 0 num_weights 0"},
        {"JOINT_CLUSTER", deformer + "joint_id 0 num_weights 0"},
        {"JIGGLE_DEFORMER",
         "force_along_normal 1 force_on_tangent 1 motion_multiplier 1 stiffness 0.5 damping 0.5 "
         "jiggle_weight 1 direction_bias 0 point_indices 0"},
        {"SCULPT_DEFORMER", "start_position 0 0 0 sculpt_object 0 start_object 0"},
        {"NONLINEAR_BEND", bounds + "curvature 0"},
        {"NONLINEAR_FLARE", bounds + "start_flare_x 1 start_flare_z 1 end_flare_x 1 end_flare_z 1 curve 0"},
        {"NONLINEAR_SINE", bounds + "amplitude 0 wavelength 2 dropoff 0 offset 0"},
        {"NONLINEAR_SQUASH",
         bounds + "start_smoothness 0 end_smoothness 0 max_expand_pos 0.5 expand 1 factor 0"},
        {"NONLINEAR_TWIST", bounds + "start_angle 0 end_angle 0"},
        {"NONLINEAR_WAVE",
         "max_radius 1 min_radius 0 amplitude 0 wavelength 1 dropoff 0 dropoff_position 0 offset 0"},
        {"WIRE_DEFORMER", "crossing_effect 0 local_intensity 0 rotation 0 num_wires 0"},
        {"WRAP_DEFORMER",
         "dropoff 4 smoothness 0 weight_threshold 0 max_distance 0 influence_type 2 nurbs_samples 10 "
         "driver_geometry 0"},

        {"AIR_FIELD",
         field + "direction 0 1 0 speed 1 inherit_velocity 0 inherit_rotation 0 component_only 0 spread 0 "
                 "enable_spread 0"},
        {"DRAG_FIELD", field + "direction 0 1 0 use_direction 0"},
        {"GRAVITY_FIELD", field + "direction 0 -1 0"},
        {"NEWTON_FIELD", field + "min_distance 0"},
        {"TURBULENCE_FIELD", field + "frequency 1 phase 0 0 0"},
        {"UNIFORM_FIELD", field + "direction 0 0 0"},
        {"VOLUME_AXIS_FIELD",
         "invert_attenuation 0 speed_along_axis 0 speed_around_axis 0 speed_away_from_axis 0 "
         "speed_away_from_center 0 turbulence 0 turbulence_speed 0 turbulence_frequency 0 0 0 "
         "turbulence_offset 0 0 0 detail_turbulence 0"},
        {"VORTEX_FIELD", field + "axis 0 0 0"},
        {"EMITTER",
         "shape 0 rate 100 max_distance 0 min_distance 0 direction 0 1 0 spread 0 particle_colour 0.3 0.3 "
         "0.6 "
         "emitter_type OMNI emitter_object 0 emitter_transform 0 volume_shape CUBE volume_offset 0 0 0 "
         "volume_sweep 6.28319 inner_radius 0.5 speed 1 speed_random 0 size 1 size_random 0 mass 1 "
         "mass_random 0 alpha 1 alpha_random 0 hue_offset 0 saturation_offset 0 luminance_offset 0"},
        {"PARTICLE",
         "fields 0 depth_sort 0 lifespan_type LIVE_FOREVER lifespan 1 lifespan_random 0 particle_type POINT "
         "material 0"},

        {"ANIM_CYCLE", "num_bones 0 start 0 end 0 num_frames 1 fps 24 }"},
        {"ANIMATION_TAKE",
         "start_time 0 end_time 0 fps 0 current_time 0 num_animated_nodes 0 num_event_tracks 0"},

        {"COLLISION_BOX", unitBox},
        {"COLLISION_CAPSULE", "radius 1 length 1"},
        {"COLLISION_CONE", "angle 0.785398 cap 1"},
        {"COLLISION_CYLINDER", "radius 1 length 1"},
        {"COLLISION_SPHERE", "radius 1"},
        {"VOLUME_BOX", unitBox},
        {"VOLUME_CONE", "angle 0.785398 cap 1"},
        {"VOLUME_CYLINDER", "radius 1 height 1"},
        {"VOLUME_SPHERE", "radius 1"},
    };
    for (const auto& [chunk, tokens] : cases) {
        const XBase* const node = model.CreateNode(GetTypeFromChunkName(chunk));
        ASSERT_NE(node, nullptr) << chunk;
        EXPECT_THAT(TokensOf(*node), testing::EndsWith(tokens + ' ')) << chunk;
    }
}

}  // namespace
}  // namespace YRT
