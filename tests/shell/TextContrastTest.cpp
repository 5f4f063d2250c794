// Every text style of the interface reads against both ends of the face behind it at the
// contrast ratio of 4.5:1 that small text needs (button labels shrink to fit, so none is counted
// as large text).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/UIStyle.h"

namespace {

// Relative luminance of an sRGB colour, channels 0..1.
double Luminance(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Luminance(uint32_t rgb) {
    return Luminance(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(TextContrast, RatioMatchesKnownPairs) {
    EXPECT_NEAR(Ratio(Luminance(0xffffff), Luminance(0x000000)), 21.0, 1e-9);
    EXPECT_NEAR(Ratio(Luminance(0xffffff), Luminance(0x777777)), 4.48, 0.01);
    // The old green button face under white: the failure the faces were changed for.
    EXPECT_LT(Ratio(Luminance(0xffffff), Luminance(0x2fd36a)), 2.0);
}

TEST(TextContrast, EveryStyleReadsOnBothEndsOfItsFace) {
    ASSERT_FALSE(UIStyle::TextStyles().empty());
    for (const UIStyle::TextOnFace& style : UIStyle::TextStyles()) {
        const double text = Luminance(style.text.r, style.text.g, style.text.b);
        for (uint32_t face : {style.faceTop, style.faceBottom})
            EXPECT_GE(Ratio(text, Luminance(face)), 4.5) << style.name << " on 0x" << std::hex << face;
    }
}

}  // namespace
