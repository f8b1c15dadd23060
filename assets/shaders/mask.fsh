// Shows an image through a round mask with a soft edge, for avatars and round
// thumbnails. The output is premultiplied, as the masked images blend that way.
precision mediump float;

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;

const float kEdge = 0.01;

void main() {
    vec4 colour = texture2D(CC_Texture0, v_texCoord) * v_color;
    float distance = length(v_texCoord - vec2(0.5));
    float inside = 1.0 - smoothstep(0.5 - kEdge, 0.5, distance);
    float alpha = colour.a * inside;
    gl_FragColor = vec4(colour.rgb * alpha, alpha);
}
