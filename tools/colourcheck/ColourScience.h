#pragma once
// Colour arithmetic for the check: sRGB and linear light, the colour-vision simulations of
// Machado, Oliveira and Fernandes (2009) at full severity, CIE L*a*b* (D65) and the CIEDE2000
// difference.
#include <array>
#include <string_view>

namespace colourcheck {

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1
};
struct Lab {
    double L = 0, a = 0, b = 0;
};

double ToLinear(double srgb);
double ToSrgb(double linear);

enum class Vision { Normal, Protan, Deutan, Tritan };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protan, Vision::Deutan,
                                                   Vision::Tritan};
std::string_view Name(Vision v);

// The simulated colour of an sRGB colour; the matrices act on linear RGB and the result is
// clamped to the gamut.
Rgb Simulate(const Rgb& srgb, Vision v);
// Linear RGB in, linear RGB out (for averaging in light).
Rgb SimulateLinear(const Rgb& linear, Vision v);

Lab ToLab(const Rgb& srgb);
Lab LinearToLab(const Rgb& linear);
double DeltaE2000(const Lab& a, const Lab& b);

}  // namespace colourcheck
