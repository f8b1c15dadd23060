// Draws a coloured picture from its index image. Each index texel holds the
// region (bytes 0 and 1), the gradient position (byte 2) and how much of the
// pixel the region covers (byte 3, 0 on lines). The lookup texture gives the
// region's two colours and brush; the brush atlas adds texture; hollow and
// uncoloured regions show the background photo.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;  // index image, nearest filtering
uniform sampler2D CC_Texture1;  // 256 x 256 colour lookup
uniform sampler2D CC_Texture2;  // brush atlas
uniform sampler2D CC_Texture3;  // background photo
uniform vec4 CC_Custom01;       // photo offset x, offset y, scale, rotation (radians)
uniform vec4 u_indexSize;       // x, y: size of the index image in pixels (0 when unknown)

const float kSecondColour = 16384.0;
const float kBrush = 32768.0;
const float kLineLayer = 2048.0;
const float kBrushColumns = 4.0;
const float kBrushRepeat = 6.0;
const float kBrushStrength = 0.7;
// The hollow marker is nearly transparent: alpha 8 of 255.
const float kHollowAlpha = 0.05;
const vec3 kDefaultLine = vec3(0.15, 0.15, 0.15);

vec4 lookupTexel(float number) {
    float column = mod(number, 256.0);
    float row = floor(number / 256.0);
    return texture2D(CC_Texture1, (vec2(column, row) + 0.5) / 256.0);
}

vec4 photoAt(vec2 uv) {
    // Picture position with the origin at the bottom-left, in picture widths.
    vec2 point = vec2(uv.x, 1.0 - uv.y);
    float scale = max(CC_Custom01.z, 0.0001);
    vec2 centre = CC_Custom01.xy + vec2(scale * 0.5);
    float c = cos(-CC_Custom01.w);
    float s = sin(-CC_Custom01.w);
    vec2 local = point - centre;
    local = vec2(c * local.x - s * local.y, s * local.x + c * local.y) / scale + 0.5;
    if (local.x < 0.0 || local.y < 0.0 || local.x > 1.0 || local.y > 1.0) return vec4(0.0);
    return texture2D(CC_Texture3, vec2(local.x, 1.0 - local.y));
}

vec3 brushed(vec3 colour, float brush, vec2 uv) {
    if (brush < 0.5) return colour;
    float tile = brush - 1.0;
    vec2 origin = vec2(mod(tile, kBrushColumns), floor(tile / kBrushColumns));
    vec2 inside = fract(uv * kBrushRepeat);
    vec4 grain = texture2D(CC_Texture2, (origin + inside) / kBrushColumns);
    // Grey 0.5 leaves the colour as it is; lighter and darker grains shift it.
    return clamp(colour + (grain.r - 0.5) * kBrushStrength * grain.a, 0.0, 1.0);
}

// The colour of one index texel, alpha included.
vec4 shade(vec4 index, vec2 uv) {
    float region = floor(index.r * 255.0 + 0.5) + 256.0 * floor(index.g * 255.0 + 0.5);
    float coverage = index.a;

    vec4 line = lookupTexel(kLineLayer);
    vec3 lineColour = line.a > kHollowAlpha ? line.rgb : kDefaultLine;
    float lineAlpha = 1.0 - coverage;
    // Coloured line art keeps its own colour (green raised to 22 and more marks it).
    if (coverage < 0.004 && index.g * 255.0 > 21.5) lineColour = index.rgb;

    vec4 first = lookupTexel(region);
    vec4 second = lookupTexel(kSecondColour + region);
    float brush = floor(lookupTexel(kBrush + region).r * 255.0 + 0.5);
    vec4 fill = mix(second, first, index.b);
    if (fill.a <= kHollowAlpha) {
        fill = photoAt(uv);
    } else {
        fill.rgb = brushed(fill.rgb, brush, uv);
        fill.a = 1.0;
    }
    float alpha = lineAlpha + fill.a * (1.0 - lineAlpha);
    if (alpha <= 0.0) return vec4(0.0);
    vec3 rgb = (lineColour * lineAlpha + fill.rgb * fill.a * (1.0 - lineAlpha)) / alpha;
    return vec4(rgb, alpha);
}

void main() {
    vec2 size = u_indexSize.xy;
    if (size.x < 1.0) {
        gl_FragColor = shade(texture2D(CC_Texture0, v_texCoord), v_texCoord) * v_color;
        return;
    }
    // Blend the four nearest index texels after shading them, so that edges
    // stay smooth however far the picture is zoomed.
    vec2 position = v_texCoord * size - 0.5;
    vec2 base = floor(position);
    vec2 f = position - base;
    vec2 step = 1.0 / size;
    vec2 at = (base + 0.5) * step;
    vec4 a = shade(texture2D(CC_Texture0, at), v_texCoord);
    vec4 b = shade(texture2D(CC_Texture0, at + vec2(step.x, 0.0)), v_texCoord);
    vec4 c = shade(texture2D(CC_Texture0, at + vec2(0.0, step.y)), v_texCoord);
    vec4 d = shade(texture2D(CC_Texture0, at + step), v_texCoord);
    // Premultiply before mixing so transparent neighbours do not darken edges.
    vec4 top = mix(vec4(a.rgb * a.a, a.a), vec4(b.rgb * b.a, b.a), f.x);
    vec4 bottom = mix(vec4(c.rgb * c.a, c.a), vec4(d.rgb * d.a, d.a), f.x);
    vec4 mixed = mix(top, bottom, f.y);
    vec3 rgb = mixed.a > 0.0 ? mixed.rgb / mixed.a : vec3(0.0);
    gl_FragColor = vec4(rgb, mixed.a) * v_color;
}
