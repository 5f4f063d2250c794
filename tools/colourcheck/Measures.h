#pragma once
// What the check measures on a picture at play size, seen with one kind of colour vision.
//
// Fill: the mean colour of the measured part, averaged in linear light (what the eye takes as
// the brick's colour from a distance), compared between two pictures by CIEDE2000.
//
// Pattern: the lightness texture of the measured part outside the number: L* minus its local
// mean, so the shading every brick shares drops out and the pattern's strokes remain.
// Hue is what the simulations take away; what is left to tell two patterns apart is where the
// light and dark strokes run. Two textures are compared by the root-mean-square difference of
// their L*, taken at the shift of one against the other (up to a pattern period, 8 pixels each
// way) that makes them most alike: a viewer knows a pattern by its strokes' shape and direction,
// not by where its stripes happen to start. Equal patterns shifted score near zero; stripes at
// another angle, dots against lines, rings against a hatch cannot be shifted onto each other and
// score about the size of their own contrast.
#include "ColourScience.h"
#include "PlaySize.h"

namespace colourcheck {

struct Seen {
    Lab fill;
    std::vector<double> texture;  // L* minus the mean, per pixel; unused outside `inside`
    double contrast = 0;          // RMS of the texture
};

Seen Look(const PlayPicture& picture, Vision vision);
double FillDifference(const Seen& a, const Seen& b);
double PatternDifference(const Seen& a, const Seen& b, const PlayPicture& shape);

}  // namespace colourcheck
