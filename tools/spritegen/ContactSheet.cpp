/*
 * Fits each picture into a square cell, keeping its proportions, and fills the sheet row by row in
 * the order of the paths.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace spritegen {

Image ContactSheet(Library& lib, const std::vector<std::string>& paths, int cell, int columns) {
    int n = static_cast<int>(paths.size());
    // With no paths this gives one column and zero rows, and the sheet still gets one empty cell.
    columns = std::max(1, std::min(columns, n));
    int rows = (n + columns - 1) / columns;
    Image sheet(columns * cell, std::max(1, rows) * cell);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            // Squares of two dark tones show where a picture is transparent.
            bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            float v = dark ? 0.06f : 0.10f;
            sheet.At(x, y) = {v, v, v + 0.02f, 1};
        }
    }
    for (int i = 0; i < n; ++i) {
        const Image& img = lib.Get(paths[i]);
        // Leaves 6 pixels at both ends of the longer side, so cell must exceed 12.
        float fit = (cell - 12.0f) / std::max(img.Width(), img.Height());
        float w = img.Width() * fit, h = img.Height() * fit;
        float x = (i % columns) * cell + (cell - w) * 0.5f, y = (i / columns) * cell + (cell - h) * 0.5f;
        sheet.CompositeScaled(img, x, y, w, h);
    }
    return sheet;
}

}  // namespace spritegen
