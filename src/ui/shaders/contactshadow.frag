#version 440
// A soft elliptical shadow filling its rectangle: darkest at the centre,
// fading to nothing at the edge, as if blurred.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float strength;
};

void main()
{
    float d = length((qt_TexCoord0 - vec2(0.5)) * 2.0);
    float fall = 1.0 - smoothstep(0.0, 1.0, d);
    float a = strength * fall * fall;
    fragColor = vec4(0.0, 0.0, 0.0, a) * qt_Opacity;
}
