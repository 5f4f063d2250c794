/*
 * Turns sRGB colours into linear light, imitates a type of colour vision with a 3 x 3 matrix, and
 * measures how far apart two colours are. A colour goes from sRGB through ToLinear to
 * SimulateLinear, then either back through ToSrgb for a picture or through LinearToLab to
 * DeltaE2000 for a number. The matrices and the XYZ sums apply to linear light, so sRGB values
 * must be decoded first. The functions share no state.
 */
#include "ColourScience.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colourcheck {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, for linear RGB.
constexpr Matrix kProtan = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row of the three matrices sums to 1 within rounding, which keeps greys grey: 0.367322 +
// 0.860646 - 0.227968 = 1.
constexpr Matrix kDeutan = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// The clamp is needed because the matrices have negative entries: pure red under kProtan gives
// -0.003882 in blue, which becomes 0.
Rgb Apply(const Matrix& m, const Rgb& c) {
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// The cube root is too steep near black, so a straight line replaces it below (6/29)^3, about
// 0.008856; both branches give 6/29 there.
double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double Deg(double rad) {
    return rad * 180.0 / std::numbers::pi;
}
double Rad(double deg) {
    return deg * std::numbers::pi / 180.0;
}

}  // namespace

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

std::string_view Name(Vision v) {
    switch (v) {
        case Vision::Normal:
            return "normal";
        case Vision::Protan:
            return "protan";
        case Vision::Deutan:
            return "deutan";
        case Vision::Tritan:
            return "tritan";
    }
    return "?";
}

Rgb SimulateLinear(const Rgb& c, Vision v) {
    switch (v) {
        case Vision::Normal:
            return c;
        case Vision::Protan:
            return Apply(kProtan, c);
        case Vision::Deutan:
            return Apply(kDeutan, c);
        case Vision::Tritan:
            return Apply(kTritan, c);
    }
    return c;
}

Rgb Simulate(const Rgb& s, Vision v) {
    Rgb lin = SimulateLinear({ToLinear(s.r), ToLinear(s.g), ToLinear(s.b)}, v);
    return {ToSrgb(lin.r), ToSrgb(lin.g), ToSrgb(lin.b)};
}

Lab LinearToLab(const Rgb& c) {
    // sRGB primaries, D65 white.
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    // Dividing by the white point makes (1, 1, 1) come out as L = 100, a = b = 0; y needs no
    // division because its weights sum to 1.
    const double fx = LabF(x / 0.95047), fy = LabF(y), fz = LabF(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab ToLab(const Rgb& s) {
    return LinearToLab({ToLinear(s.r), ToLinear(s.g), ToLinear(s.b)});
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula", with kL = kC = kH = 1.
double DeltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cm = (c1 + c2) / 2, cm7 = std::pow(cm, 7);
    // g stretches the a axis by up to 1.5 near grey and fades towards 0 at high chroma.
    const double g = 0.5 * (1 - std::sqrt(cm7 / (cm7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        double h = Deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so dh stays 0. Otherwise the shorter way round counts: hues 350 and 10
    // give -340, then 20.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Rad(dh / 2));
    const double lm = (p.L + q.L) / 2, cmp = (c1p + c2p) / 2;
    // With one grey its hue is 0, so the sum is already the other's hue. Otherwise this becomes
    // the middle of the shorter arc: 10 and 200 give (210 + 360) / 2 = 285.
    double hm = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Rad(hm - 30)) + 0.24 * std::cos(Rad(2 * hm)) +
                     0.32 * std::cos(Rad(3 * hm + 6)) - 0.20 * std::cos(Rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double cmp7 = std::pow(cmp, 7);
    const double rc = 2 * std::sqrt(cmp7 / (cmp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
    const double sc = 1 + 0.045 * cmp, sh = 1 + 0.015 * cmp * t;
    // Zero or negative, and strongest for saturated colours near hue 275, where dTheta peaks at
    // 30.
    const double rt = -std::sin(Rad(2 * dTheta)) * rc;
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

}  // namespace colourcheck
