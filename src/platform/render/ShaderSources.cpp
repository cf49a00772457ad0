// ShaderSources.cpp: GLSL bodies; the shared lighting text goes in front of the lit fragment shaders.
#include "platform/render/ShaderSources.h"

namespace sinkhole::render {

// Builds complete GLSL texts from fragments and holds the bodies, paired into programs by the
// table at the end. Text is joined in order of dependence: version line, defines that later
// #ifdefs test, helper functions, then the body that calls them. The lighting text suits fragment
// stages only, because it declares vShadowPos as an input, and the paired vertex stage must write
// that output. The depth programs use the same light matrix that Shadow later looks up through
// vShadowPos. Colours are encoded for display as they are drawn, so the present pass only copies.
std::string ComposeShader(ShaderDialect dialect, ShaderStage stage, std::string_view body, bool withLighting,
                          std::string_view defines) {
    std::string text;
    if (dialect == ShaderDialect::Desktop330) {
        text = "#version 330 core\n";
    } else {
        // Vertex stages need highp or depth fights on phones; fragments use it too for the shadow lookups.
        text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
        // ES 3.00 gives shadow samplers no default precision, so the lighting text's uShadowMap
        // would not compile without this line.
        if (stage == ShaderStage::Fragment) text += "precision highp sampler2DShadow;\n";
    }
    text += defines;
    // Needs the defines ahead of it: without PULLED the preprocessor drops it all. Texel addresses
    // wrap singly, so a vertex may straddle two rows: vertex 341 starts at texel 1023 (column
    // 1023, row 0) and its normal is at column 0, row 1.
    if (stage == ShaderStage::Vertex) text += shaders::kPulledVertex;
    // Must precede the lighting text, whose Display calls Encode.
    if (stage == ShaderStage::Fragment) text += shaders::kEncode;
    if (withLighting) text += shaders::kLighting;
    text += body;
    return text;
}

namespace shaders {

// The clamp keeps negative input away from sqrt, where the result is undefined. For 0.0625 the
// roots are 0.25, 0.5 and 0.7071, giving 0.2842 against an exact 0.2836. An input of 1 gives
// 1.0006, which an 8-bit target clamps.
const std::string_view kEncode = R"(
// Linear to display: c^(1/2.2) within two 8-bit levels, from square roots, which are far cheaper than pow
// on phones and in software rasterisers.
vec3 Encode(vec3 linear) {
    vec3 c = clamp(linear, 0.0, 1.0);
    vec3 s = sqrt(c);
    vec3 q = sqrt(s);
    return 0.7767376 * s + 0.3295571 * q - 0.1057215 * sqrt(q);
}
)";

// uLightDir points from the surface towards the light. Points outside the shadow box count as lit.
// The depth bias grows from 0.0008 facing the light to 0.0033 edge-on, against self-shadowing;
// soft mode averages four lookups 0.9 texel off on each axis. Light wraps past the horizon,
// reaching zero at a dot product of -0.3, and full shadow still leaves 1 - uShadowStrength of the
// sun. Display's curve maps 1 to 0.893 and reaches white near 1.136, so slightly overbright
// colours keep their detail.
const std::string_view kLighting = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uSky;
uniform vec3 uGroundAmbient;
uniform float uShadowStrength;
uniform float uShadowOn;
uniform float uShadowSoft;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
in vec4 vShadowPos;
float Shadow(vec3 n) {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, uLightDir), 0.0, 1.0);
    float z = p.z - (0.0008 + 0.0025 * slope);
    if (uShadowSoft < 0.5) return texture(uShadowMap, vec3(p.xy, z));
    vec2 t = uShadowTexel * 0.9;
    float s = texture(uShadowMap, vec3(p.xy + vec2(-t.x, -t.y), z));
    s += texture(uShadowMap, vec3(p.xy + vec2(t.x, -t.y), z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-t.x, t.y), z));
    s += texture(uShadowMap, vec3(p.xy + vec2(t.x, t.y), z));
    return s * 0.25;
}
vec3 Light(vec3 albedo, vec3 n, float shadow) {
    float wrap = max((dot(n, uLightDir) + 0.3) / 1.3, 0.0);
    vec3 ambient = mix(uGroundAmbient, uSky, n.y * 0.5 + 0.5);
    float sun = wrap * mix(1.0 - uShadowStrength, 1.0, shadow);
    return albedo * (ambient + uLightColour * sun);
}
vec4 Display(vec3 linear, float alpha) {
    vec3 c = max(linear, vec3(0.0));
    c = c / (1.0 + 0.12 * c);
    return vec4(Encode(c), alpha);
}
)";

// In front of every vertex stage; only pulled programs (PULLED defined) read their vertices from the
// vertex store instead of attributes.
const std::string_view kPulledVertex = R"(
#ifdef PULLED
layout(location = 9) in ivec2 aSlot; // the instance's mesh: its first vertex in the store, its vertex count
uniform highp sampler2D uVertices;   // three texels a vertex, 1024 a row: position and rim, normal, colour
struct PulledVertex {
    vec3 position;
    vec3 normal;
    vec4 colour;
    float rim;
};
vec4 VertexTexel(int t) {
    return texelFetch(uVertices, ivec2(t & 1023, t >> 10), 0);
}
// False for the vertices a call draws past the instance's own mesh.
bool Pull(out PulledVertex v) {
    if (gl_VertexID >= aSlot.y) return false;
    int t = (aSlot.x + gl_VertexID) * 3;
    vec4 first = VertexTexel(t);
    v.position = first.xyz;
    v.rim = first.w;
    v.normal = VertexTexel(t + 1).xyz;
    v.colour = VertexTexel(t + 2);
    return true;
}
// Where those vertices go: all of a triangle's at one point outside the view, so it covers nothing.
const vec4 kCollapsed = vec4(2.0, 2.0, 2.0, 1.0);
#endif
)";

// The pulled variant declares locals with the attributes' names, so the rest of main serves both.
// Its early return may leave the outputs unset because the collapsed triangle yields no fragments.
// With scale (2, 1, 1) the cofactors turn normal (1, 1, 0) into (1, 2, 0), as a stretched slope
// needs; the length changes, so the fragment stage normalizes.
const std::string_view kLitVertex = R"(
#ifndef PULLED
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 7) in vec4 aVertexColour;
layout(location = 8) in float aRim;
#endif
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColour;
out float vRim;
out vec4 vShadowPos;
void main() {
#ifdef PULLED
    PulledVertex pulled;
    if (!Pull(pulled)) {
        gl_Position = kCollapsed;
        return;
    }
    vec3 aPosition = pulled.position;
    vec3 aNormal = pulled.normal;
    vec4 aVertexColour = pulled.colour;
    float aRim = pulled.rim;
#endif
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // Cofactor columns: the normal matrix up to scale, right for any scaled or sheared prop.
    vNormal = cross(m[1], m[2]) * aNormal.x + cross(m[2], m[0]) * aNormal.y + cross(m[0], m[1]) * aNormal.z;
    vWorld = world.xyz;
    vColour = aColour * aVertexColour;
    vRim = aRim;
    vShadowPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// The hole cut comes before the unlit branch, so it applies to unlit props too, while the sink
// fade does not. Rim light is cubed to stay near the silhouette: an edge of 0.5 gives 0.125.
// Emission is added before the fade so that it darkens as well. With uSinkFade 0.5, a point 1
// below ground keeps half its light, and from 1.8 down it keeps a tenth.
const std::string_view kLitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColour;
in float vRim;
uniform vec4 uBase;
uniform vec3 uEmissive;
uniform float uUnlit;
uniform float uRim;
uniform vec3 uRimColour;
uniform vec3 uCameraPos;
uniform float uSinkFade;
uniform vec4 uHoleCut; // centre x, centre z, outer radius of the rim, height below which it cuts (0: off)
out vec4 fragColour;
void main() {
    if (vWorld.y < uHoleCut.w && length(vWorld.xz - uHoleCut.xy) < uHoleCut.z) discard;
    vec4 albedo = uBase * vColour;
    if (uUnlit > 0.5) {
        // Exactly the colour asked for, only encoded for the display.
        fragColour = vec4(Encode(albedo.rgb + uEmissive), albedo.a);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 c = Light(albedo.rgb, n, Shadow(n));
    vec3 v = normalize(uCameraPos - vWorld);
    float edge = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    float rim = edge * edge * edge * uRim * vRim;
    c += uRimColour * rim * albedo.rgb * 1.5 + uRimColour * rim * 0.25;
    c += uEmissive;
    // Whatever has sunk below the ground fades into the darkness of the pit.
    c *= 1.0 - clamp(-vWorld.y * uSinkFade, 0.0, 0.9);
    fragColour = Display(c, albedo.a);
}
)";

// Positions must go through the same model and light matrices as in the lit vertex stage, or
// stored depths would not match the ones Shadow compares.
const std::string_view kDepthVertex = R"(
#ifndef PULLED
layout(location = 0) in vec3 aPosition;
#endif
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() {
#ifdef PULLED
    PulledVertex pulled;
    if (!Pull(pulled)) {
        gl_Position = kCollapsed;
        return;
    }
    vec3 aPosition = pulled.position;
#endif
    gl_Position = uLightViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Depth is written without any fragment code, so no colour output is declared.
const std::string_view kDepthFragment = R"(
void main() {}
)";

// The mesh's y is only a flag; every vertex lands at height 0. Offsets of 0.5 reach the patch's
// edge. With the patch ending at x = 10 and a cut square centred on 9 with half width 2, the
// corner at 11 is clamped to 10, so the ground never spills past its patch.
const std::string_view kGroundVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uPlace; // centre x, centre z, half size x, half size z
uniform vec4 uCut;   // centre x, centre z and half width of the square around the hole's opening
out vec3 vWorld;
out vec4 vShadowPos;
void main() {
    // Vertices with y = 1 belong to the square around the opening, kept inside the patch.
    vec2 lo = uPlace.xy - uPlace.zw;
    vec2 hi = uPlace.xy + uPlace.zw;
    vec2 p = aPosition.y > 0.5 ? clamp(uCut.xy + aPosition.xz * 2.0 * uCut.z, lo, hi)
                               : uPlace.xy + aPosition.xz * 2.0 * uPlace.zw;
    vec4 world = vec4(p.x, 0.0, p.y, 1.0);
    vWorld = world.xyz;
    vShadowPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const std::string_view kGroundFragment = R"(
in vec3 vWorld;
uniform vec3 uColourA;
uniform vec3 uColourB;
uniform float uTile;
uniform vec4 uHole; // centre x, centre z, radius, open
uniform float uRimOuter;
out vec4 fragColour;
void main() {
    float dist = length(vWorld.xz - uHole.xy);
#ifdef CUT_HOLE
    // Only the small square around the opening runs this variant; the rest of the ground keeps early depth.
    if (uHole.w > 0.5 && dist < uHole.z) discard;
#endif
    vec2 cell = floor(vWorld.xz / uTile);
    vec3 albedo = mix(uColourA, uColourB, mod(cell.x + cell.y, 2.0));
    vec3 up = vec3(0.0, 1.0, 0.0);
    vec3 c = Light(albedo, up, Shadow(up));
    if (uHole.w > 0.5) {
        // A soft darkening just outside the rim sets the opening into the ground.
        float t = clamp((dist - uRimOuter) / max(uHole.z * 0.45, 0.01), 0.0, 1.0);
        c *= mix(0.72, 1.0, t * t * (3.0 - 2.0 * t));
    }
    fragColour = Display(c, 1.0);
}
)";

// Scaling y by 0.6 of the radius calls for normals scaled by the inverse, (1, 1/0.6, 1), which is
// (0.6, 1, 0.6) up to length. vDepth is taken before scaling, so the pit's fade follows the mesh
// and not its depth in world units.
const std::string_view kPitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 7) in vec4 aVertexColour; // red 1 on the rim's vertices, 0 on the pit's
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uPlace; // centre x, centre z, radius, depth in world units
out vec3 vNormal;
out vec3 vWorld;
out float vDepth;
out float vRim;
out vec4 vShadowPos;
void main() {
    // The pit goes `depth` down; the rim, a torus round the edge, is flattened to 0.6 of the radius (and
    // its normals with it, as a lit instance of that scale would have them).
    float rim = aVertexColour.r;
    float up = mix(uPlace.w, uPlace.z * 0.6, rim);
    vec3 world = vec3(uPlace.x + aPosition.x * uPlace.z, aPosition.y * up, uPlace.y + aPosition.z * uPlace.z);
    vNormal = mix(aNormal, vec3(0.6 * aNormal.x, aNormal.y, 0.6 * aNormal.z), rim);
    vWorld = world;
    vDepth = -aPosition.y;
    vRim = rim;
    vShadowPos = uLightViewProj * vec4(world, 1.0);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Pit walls skip the shadow lookup and the tone curve. Their colour falls with the square of the
// fade: a quarter is left at vDepth 0.3125, and black starts at 0.625.
const std::string_view kPitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in float vDepth;
in float vRim;
uniform vec3 uPitColour;
uniform vec3 uRimAlbedo;
uniform float uSinkFade;
out vec4 fragColour;
void main() {
    if (vRim > 0.5) {
        // Lit as a prop is, and fading as it sinks into the pit.
        vec3 n = normalize(vNormal);
        vec3 c = Light(uRimAlbedo, n, Shadow(n));
        c *= 1.0 - clamp(-vWorld.y * uSinkFade, 0.0, 0.9);
        fragColour = Display(c, 1.0);
        return;
    }
    float fade = 1.0 - clamp(vDepth * 1.6, 0.0, 1.0);
    float facing = 0.6 + 0.4 * max(dot(normalize(vNormal), uLightDir), 0.0);
    vec3 c = uPitColour * facing * fade * fade;
    fragColour = vec4(Encode(c), 1.0);
}
)";

// uLiftFade.y must be above zero, as it divides the height: with 2, a prop at 0.5 keeps 0.75 of
// its alpha. The step tolerates origins down to 0.05 below ground, so small dips do not make the
// shadow blink.
const std::string_view kContactVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec2 uLiftFade; // height above the ground it is drawn at, height over which it fades
out vec2 vLocal;
out float vAlpha;
void main() {
    // Flat on the ground under the prop whatever its tilt: the instance's x and z axes, flattened, span it.
    vec3 centre = aModel3.xyz;
    vec2 ax = aModel0.xz;
    vec2 az = aModel2.xz;
    vec2 p = centre.xz + ax * aPosition.x + az * aPosition.z;
    vLocal = aPosition.xz * 2.0;
    // Lighter as the prop rises, and none once it is below the ground (falling into the hole).
    float height = centre.y;
    vAlpha = aColour.a * clamp(1.0 - height / uLiftFade.y, 0.0, 1.0) * step(-0.05, height);
    gl_Position = uViewProj * vec4(p.x, uLiftFade.x, p.y, 1.0);
}
)";

// The blot is full out to a quarter of the half width and gone at 1, before the quad's corners at
// 1.41, so no square outline shows. Alphas under about one 8-bit level are dropped.
const std::string_view kContactFragment = R"(
in vec2 vLocal;
in float vAlpha;
out vec4 fragColour;
void main() {
    float a = vAlpha * (1.0 - smoothstep(0.25, 1.0, length(vLocal)));
    if (a < 0.004) discard;
    fragColour = vec4(0.0, 0.0, 0.0, a);
}
)";

// The corner is turned first, then spread along the camera's axes so the quad faces the viewer.
// Confetti width swings between 0.3 and 1, never vanishing. vCorner stays unturned for the
// fragment stage's distance test.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aParams; // angle, shape
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColour;
out float vShape;
void main() {
    float c = cos(aParams.x);
    float s = sin(aParams.x);
    vec2 q = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c);
    if (aParams.y > 0.5) q.x *= 0.3 + 0.7 * abs(cos(aParams.x * 1.7)); // confetti flutters
    vec3 world = aPositionSize.xyz + (uCameraRight * q.x + uCameraUp * q.y) * aPositionSize.w;
    vCorner = aCorner;
    vColour = aColour;
    vShape = aParams.y;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Shapes below 0.5 become soft discs, solid to 0.3 and gone at 0.5; others keep the whole quad.
const std::string_view kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColour;
in float vShape;
out vec4 fragColour;
void main() {
    float alpha = vColour.a;
    if (vShape < 0.5) alpha *= 1.0 - smoothstep(0.3, 0.5, length(vCorner));
    if (alpha < 0.01) discard;
    fragColour = vec4(Encode(vColour.rgb), alpha);
}
)";

const std::string_view kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProj;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const std::string_view kLineFragment = R"(
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(Encode(vColour.rgb), vColour.a);
}
)";

// Needs a three-vertex draw and no attributes. The corners (-1, -1), (3, -1) and (-1, 3) give
// texture coordinates from 0 to 2, of which the viewport shows 0 to 1.
const std::string_view kPresentVertex = R"(
out vec2 vUv;
void main() {
    // One triangle over the whole viewport, from the vertex index alone.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// No Encode here: the scene's colours were encoded when drawn, and a second pass would wash them
// out.
const std::string_view kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColour;
void main() {
    fragColour = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// The count must match the header's declaration. Defines need their own newline, since
// ComposeShader adds no separator, and the lighting flag must be set wherever a fragment body
// calls Light, Shadow or Display.
const ProgramSource kAll[11] = {
    {"lit", kLitVertex, kLitFragment, true, {}},
    {"depth", kDepthVertex, kDepthFragment, false, {}},
    {"lit pulled", kLitVertex, kLitFragment, true, "#define PULLED 1\n"},
    {"depth pulled", kDepthVertex, kDepthFragment, false, "#define PULLED 1\n"},
    {"ground", kGroundVertex, kGroundFragment, true, {}},
    {"ground cut", kGroundVertex, kGroundFragment, true, "#define CUT_HOLE 1\n"},
    {"pit", kPitVertex, kPitFragment, true, {}},
    {"particle", kParticleVertex, kParticleFragment, false, {}},
    {"line", kLineVertex, kLineFragment, false, {}},
    {"present", kPresentVertex, kPresentFragment, false, {}},
    {"contact shadow", kContactVertex, kContactFragment, false, {}},
};

}  // namespace shaders
}  // namespace sinkhole::render
