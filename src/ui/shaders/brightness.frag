#version 440
// Lifts or lowers every colour channel by the same amount, on straight (not
// premultiplied) colours; alpha stays and results stay within the channel.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec3 lifted = clamp(straight + vec3(brightness), 0.0, 1.0);
    fragColor = vec4(lifted * c.a, c.a) * qt_Opacity;
}
