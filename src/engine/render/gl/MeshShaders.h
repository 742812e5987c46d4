// The shaders of solids. PATTERNED and DISSOLVING add what few solids need, and SHADOW leaves only the position.
#pragma once

#include <string_view>

namespace engine::gl {

// The inset vector, scaled by `fit.xyz`, moves each vertex before the taper and the instance's
// three matrix rows apply. The taper scales x and z by 1 at y = -1 and by `fit.w` at y = 1: with
// `fit.w` 0.5 the slope is -0.25, and the width at y = 0 is 0.75. Normals are divided by
// `fit.xyz`, so none of these may be 0, and the determinant's sign keeps them pointing outwards on
// mirrored solids. SHADOW shares all the position steps, so a shadow has the shape of its solid.
// The shadow lookup has no division by w and needs a parallel projection.
inline constexpr std::string_view MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 inset;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 fit;
layout(location = 7) in vec4 pattern;
layout(location = 8) in vec4 colour;
layout(location = 9) in vec4 patternColour;
layout(location = 10) in vec4 finish;

uniform mat4 worldToClip;

#ifndef SHADOW
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec3 shadowTexel;  // Its side in the map, the same in the world, and the shadow distance.

out vec3 vNormal;
out vec4 vToEye;  // With the depth.
out vec3 vShadow;
flat out vec4 vColour;
flat out vec3 vFinish;
#ifdef PATTERNED
out vec2 vCell;
flat out vec4 vPattern;  // The second colour and the kind.
#endif
#endif

void main() {
    vec3 point = position + inset * fit.xyz;
    float slope = (fit.w - 1.0) / 2.0;
    float width = 1.0 + slope * (point.y + 1.0);
    vec4 local = vec4(point * vec3(width, 1.0, width), 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = worldToClip * vec4(world, 1.0);

#ifndef SHADOW
    vec3 n = normal / fit.xyz;
    n.y = n.y * width - slope * dot(point.xz, n.xz);
    // The cofactors keep normals true under any stretching.
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    vNormal = normalize(n * cofactors * sign(dot(row0.xyz, cofactors[0])));
    vToEye = vec4(eye - world, gl_Position.w);
    // Looked up from a little above the surface, which then does not shade itself.
    vShadow = (worldToShadow * vec4(world + vNormal * shadowTexel.y * 1.3, 1.0)).xyz * 0.5 + 0.5;
    vColour = colour;
    vFinish = finish.xyz;
#ifdef PATTERNED
    vec3 cell = local.xyz * pattern.xyz;
    vCell = pattern.w == STRIPES ? vec2(cell.x, 0.5) : pattern.w == BANDS ? vec2(cell.y, 0.5) : cell.xz;
    vPattern = vec4(patternColour.rgb, pattern.w);
#endif
#endif
})";

// Empty because the shadow framebuffer has only a depth attachment, and OpenGL writes depth
// without the shader's help. Nothing is discarded here, so a dissolving solid that casts a shadow
// casts it whole, without the holes that `MeshFragmentShader` cuts.
inline constexpr std::string_view ShadowFragmentShader = "void main() {}";

// In `Sunlight` the two weights of an axis add up to 4, such as 2.5 and 1.5 for a part of 0.25, so
// the four products total 16 and the division brings the light back to 0 to 1. Shadows fade out
// over the last 4 units before the shadow distance. Stripes and bands pass a constant 0.5 as their
// second coordinate, which makes its square -1 and leaves the other axis to decide; the 1e-4 keeps
// its zero derivative from dividing by zero. A full glow shows the paint unlit. The result is
// premultiplied by alpha, and an alpha of 0 stays 0 despite highlights.
inline constexpr std::string_view MeshFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 eye;
uniform vec3 shadowTexel;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 fill;
uniform vec3 bounce;
uniform vec3 sky;
uniform vec3 fog;  // The start, one over the length, and the greatest amount.

in vec3 vNormal;
in vec4 vToEye;
in vec3 vShadow;
flat in vec4 vColour;
flat in vec3 vFinish;
out vec4 result;

#ifdef PATTERNED
in vec2 vCell;
flat in vec4 vPattern;

float PatternAmount() {
    vec2 pixel = fwidth(vCell) + 1e-4;
    vec2 square = clamp((abs(fract(vCell * 0.5 + 0.25) - 0.5) - 0.25) * 4.0 / pixel, -1.0, 1.0);
    vec2 fromCentre = abs(fract(vCell) - 0.5);
    float outside = vPattern.w == DOTS ? 0.24 - length(fromCentre)
                                       : length(max(fromCentre - 0.35, 0.0)) - 0.12;
    return vPattern.w == DOTS || vPattern.w == TILES ? clamp(0.5 + outside / max(pixel.x, pixel.y), 0.0, 1.0)
                                                     : 0.5 - 0.5 * square.x * square.y;
}
#endif

// Four filtered taps, placed and weighted so that together they blur smoothly over four texels by four.
float Sunlight() {
    vec2 place = vShadow.xy / shadowTexel.x + 0.5;
    vec2 part = fract(place);
    vec2 lowWeight = 3.0 - 2.0 * part;
    vec2 highWeight = 1.0 + 2.0 * part;
    vec2 low = (place - part - 1.5 + (2.0 - part) / lowWeight) * shadowTexel.x;
    vec2 high = (place - part + 0.5 + part / highWeight) * shadowTexel.x;
    float lit = lowWeight.x * lowWeight.y * texture(shadowMap, vec3(low, vShadow.z)) +
                highWeight.x * lowWeight.y * texture(shadowMap, vec3(high.x, low.y, vShadow.z)) +
                lowWeight.x * highWeight.y * texture(shadowMap, vec3(low.x, high.y, vShadow.z)) +
                highWeight.x * highWeight.y * texture(shadowMap, vec3(high, vShadow.z));
    float fade = clamp((shadowTexel.z - vToEye.w) * 0.25, 0.0, 1.0);
    return mix(1.0, lit / 16.0, fade);
}

void main() {
    vec3 paint = vColour.rgb;
    float gloss = vFinish.x;
    float glow = vFinish.y;
#ifdef PATTERNED
    paint = mix(paint, vPattern.rgb, PatternAmount());
#endif
#ifdef DISSOLVING
    vec3 place = (eye - vToEye.xyz) * 7.0;
    float left = 0.5 + dot(sin(place), cos(place.yzx * 1.3)) / 5.0 - vFinish.z;
    if (left < 0.0) discard;
    float ember = step(left, min(0.04, vFinish.z));
    paint = mix(paint, vec3(1.0), ember);
    glow = max(glow, ember);
#endif

    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(vToEye.xyz);
    // The light wraps a little round curves, as it does round plastic.
    float direct = clamp(dot(n, toSun) * 0.85 + 0.15, 0.0, 1.0) * Sunlight();
    // Light is added in linear space, for which squares stand in well enough.
    vec3 albedo = paint * paint;
    vec3 ambient = mix(bounce * 0.46, fill * 0.66, n.y * 0.5 + 0.5);
    // What light there is in the shade has bounced off the paint itself, so shadows are richer instead of greyer.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    ambient *= mix(hue * 0.5 + 0.58, vec3(1.0), min(direct * 1.25, 1.0));
    vec3 lit = albedo * (ambient + sun * direct * 0.72);

    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    edge *= edge * edge;
    float mirror = max(dot(n, normalize(toSun + toEye)), 0.0);
    // A small bright highlight inside a broad, faint one.
    float spot = smoothstep(0.955 + 0.025 * gloss, 0.997, mirror);
    // On an edge thinner than a pixel it would only sparkle.
    spot *= clamp(1.6 - dot(fwidth(n), vec3(2.0)), 0.0, 1.0);
    float sheen = max(mirror * 4.0 - 3.0, 0.0);
    float shine = (spot * spot + sheen * sheen * 0.14) * gloss * direct;
    vec3 rim = (albedo * 0.9 + 0.3) * fill * edge * gloss * (1.3 + 0.9 * n.y);
    vec3 colour = mix(sqrt(min(lit + rim + sun * shine * 0.9, 1.0)), paint, glow);

    // Glass shows its edges and highlights, until it has all but faded away.
    float alpha = vColour.a;
    alpha += (1.0 - alpha) * min(1.0, edge * gloss * 1.5 + shine) * min(1.0, alpha * 4.0) * (1.0 - glow);
    colour = mix(colour, sky, clamp((vToEye.w - fog.x) * fog.y, 0.0, fog.z));
    result = vec4(colour, 1.0) * alpha;
})";

}  // namespace engine::gl
