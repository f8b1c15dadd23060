// Draws the current-colour swatch: the texture's shape filled with the colour
// of region 0 of the lookup texture, its gradient running down the swatch and
// its brush laid over it.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;
uniform sampler2D CC_Texture2;
uniform vec4 CC_Custom01;

const float kSecondColour = 16384.0;
const float kBrush = 32768.0;
const float kBrushColumns = 4.0;
const float kBrushStrength = 0.7;

vec4 lookupTexel(float number) {
    float column = mod(number, 256.0);
    float row = floor(number / 256.0);
    return texture2D(CC_Texture1, (vec2(column, row) + 0.5) / 256.0);
}

void main() {
    vec4 shape = texture2D(CC_Texture0, v_texCoord);
    vec4 first = lookupTexel(0.0);
    vec4 second = lookupTexel(kSecondColour);
    vec4 fill = mix(first, second, v_texCoord.y);
    float brush = floor(lookupTexel(kBrush).r * 255.0 + 0.5);
    if (brush > 0.5) {
        float tile = brush - 1.0;
        vec2 origin = vec2(mod(tile, kBrushColumns), floor(tile / kBrushColumns));
        vec4 grain = texture2D(CC_Texture2, (origin + fract(v_texCoord)) / kBrushColumns);
        fill.rgb = clamp(fill.rgb + (grain.r - 0.5) * kBrushStrength * grain.a, 0.0, 1.0);
    }
    gl_FragColor = vec4(fill.rgb, fill.a * shape.a) * v_color;
}
