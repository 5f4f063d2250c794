/*
 * Turns text into pixel polylines and, when wanted, into one paintable shape. Glyphs are kept in a
 * table measured in cap heights with y up; Find looks a character up, TextStrokes scales, shears
 * and flips its strokes to y-down pixels while a pen moves right, and TextShape thickens and joins
 * the result. TextWidth walks the same characters without building strokes, so its advance,
 * spacing and skip rules must stay in step with TextStrokes or centred text will drift.
 */
#include "StrokeFont.h"

#include <cctype>
#include <map>

namespace spritegen {
namespace {

// One character in units of the cap height, so a single table serves every text size. Each inner
// vector is a separate pen stroke; strokes that should touch must repeat the shared point, as 'B'
// does at (0.45, 0.53).
struct Glyph {
    // Covers the letter only, without the gap to the next one. It may be 0, as for 'I' and '!',
    // which then take up just the spacing and the stroke weight.
    float width;                            // advance in cap heights
    std::vector<std::vector<Vec>> strokes;  // x right, y up, cap height 1
};

// The table is built on the first call and lives until the program ends, so the pointers that Find
// hands out stay valid. The dots of '?' and '!' are strokes 0.01 long: thickening turns them into
// round spots.
const std::map<char, Glyph>& Glyphs() {
    static const std::map<char, Glyph> glyphs = {
        {'A', {0.75f, {{{0, 0}, {0.375f, 1}, {0.75f, 0}}, {{0.14f, 0.36f}, {0.61f, 0.36f}}}}},
        {'B',
         {0.66f,
          {{{0, 0}, {0, 1}, {0.45f, 1}, {0.6f, 0.9f}, {0.6f, 0.62f}, {0.45f, 0.53f}, {0, 0.53f}},
           {{0.45f, 0.53f}, {0.66f, 0.42f}, {0.66f, 0.1f}, {0.5f, 0}, {0, 0}}}}},
        {'C',
         {0.66f,
          {{{0.66f, 0.85f},
            {0.5f, 1},
            {0.18f, 1},
            {0, 0.8f},
            {0, 0.2f},
            {0.18f, 0},
            {0.5f, 0},
            {0.66f, 0.15f}}}}},
        {'D', {0.68f, {{{0, 0}, {0, 1}, {0.4f, 1}, {0.68f, 0.75f}, {0.68f, 0.25f}, {0.4f, 0}, {0, 0}}}}},
        {'E', {0.58f, {{{0.58f, 1}, {0, 1}, {0, 0}, {0.58f, 0}}, {{0, 0.52f}, {0.46f, 0.52f}}}}},
        {'F', {0.56f, {{{0.56f, 1}, {0, 1}, {0, 0}}, {{0, 0.52f}, {0.44f, 0.52f}}}}},
        {'G',
         {0.7f,
          {{{0.68f, 0.85f},
            {0.52f, 1},
            {0.18f, 1},
            {0, 0.8f},
            {0, 0.2f},
            {0.18f, 0},
            {0.52f, 0},
            {0.7f, 0.18f},
            {0.7f, 0.45f},
            {0.4f, 0.45f}}}}},
        {'H', {0.66f, {{{0, 0}, {0, 1}}, {{0.66f, 0}, {0.66f, 1}}, {{0, 0.52f}, {0.66f, 0.52f}}}}},
        {'I', {0.0f, {{{0, 0}, {0, 1}}}}},
        {'J', {0.5f, {{{0.5f, 1}, {0.5f, 0.2f}, {0.34f, 0}, {0.14f, 0}, {0, 0.18f}}}}},
        {'K', {0.64f, {{{0, 0}, {0, 1}}, {{0.64f, 1}, {0, 0.42f}}, {{0.2f, 0.6f}, {0.66f, 0}}}}},
        {'L', {0.55f, {{{0, 1}, {0, 0}, {0.55f, 0}}}}},
        {'M', {0.82f, {{{0, 0}, {0, 1}, {0.41f, 0.4f}, {0.82f, 1}, {0.82f, 0}}}}},
        {'N', {0.68f, {{{0, 0}, {0, 1}, {0.68f, 0}, {0.68f, 1}}}}},
        {'O',
         {0.72f,
          {{{0.2f, 0},
            {0, 0.22f},
            {0, 0.78f},
            {0.2f, 1},
            {0.52f, 1},
            {0.72f, 0.78f},
            {0.72f, 0.22f},
            {0.52f, 0},
            {0.2f, 0}}}}},
        {'P',
         {0.62f, {{{0, 0}, {0, 1}, {0.45f, 1}, {0.62f, 0.86f}, {0.62f, 0.6f}, {0.45f, 0.47f}, {0, 0.47f}}}}},
        {'Q',
         {0.72f,
          {{{0.2f, 0},
            {0, 0.22f},
            {0, 0.78f},
            {0.2f, 1},
            {0.52f, 1},
            {0.72f, 0.78f},
            {0.72f, 0.22f},
            {0.52f, 0},
            {0.2f, 0}},
           {{0.45f, 0.25f}, {0.76f, -0.08f}}}}},
        {'R',
         {0.64f,
          {{{0, 0}, {0, 1}, {0.45f, 1}, {0.62f, 0.86f}, {0.62f, 0.62f}, {0.45f, 0.5f}, {0, 0.5f}},
           {{0.3f, 0.5f}, {0.64f, 0}}}}},
        {'S',
         {0.62f,
          {{{0.62f, 0.85f},
            {0.48f, 1},
            {0.14f, 1},
            {0, 0.86f},
            {0, 0.64f},
            {0.14f, 0.53f},
            {0.48f, 0.47f},
            {0.62f, 0.36f},
            {0.62f, 0.14f},
            {0.48f, 0},
            {0.14f, 0},
            {0, 0.15f}}}}},
        {'T', {0.64f, {{{0, 1}, {0.64f, 1}}, {{0.32f, 1}, {0.32f, 0}}}}},
        {'U', {0.66f, {{{0, 1}, {0, 0.2f}, {0.18f, 0}, {0.48f, 0}, {0.66f, 0.2f}, {0.66f, 1}}}}},
        {'V', {0.72f, {{{0, 1}, {0.36f, 0}, {0.72f, 1}}}}},
        {'W', {0.95f, {{{0, 1}, {0.22f, 0}, {0.475f, 0.62f}, {0.73f, 0}, {0.95f, 1}}}}},
        {'X', {0.66f, {{{0, 1}, {0.66f, 0}}, {{0, 0}, {0.66f, 1}}}}},
        {'Y', {0.66f, {{{0, 1}, {0.33f, 0.5f}, {0.66f, 1}}, {{0.33f, 0.5f}, {0.33f, 0}}}}},
        {'Z', {0.62f, {{{0, 1}, {0.62f, 1}, {0, 0}, {0.62f, 0}}}}},
        {'0',
         {0.6f,
          {{{0.18f, 0},
            {0, 0.2f},
            {0, 0.8f},
            {0.18f, 1},
            {0.42f, 1},
            {0.6f, 0.8f},
            {0.6f, 0.2f},
            {0.42f, 0},
            {0.18f, 0}}}}},
        {'1', {0.36f, {{{0, 0.78f}, {0.28f, 1}, {0.28f, 0}}}}},
        {'2', {0.6f, {{{0, 0.8f}, {0.16f, 1}, {0.44f, 1}, {0.6f, 0.82f}, {0.6f, 0.6f}, {0, 0}, {0.6f, 0}}}}},
        {'3',
         {0.6f,
          {{{0, 0.88f}, {0.14f, 1}, {0.44f, 1}, {0.6f, 0.86f}, {0.6f, 0.64f}, {0.42f, 0.53f}, {0.2f, 0.53f}},
           {{0.42f, 0.53f}, {0.6f, 0.4f}, {0.6f, 0.14f}, {0.44f, 0}, {0.14f, 0}, {0, 0.12f}}}}},
        {'4', {0.62f, {{{0.46f, 0}, {0.46f, 1}, {0, 0.3f}, {0.62f, 0.3f}}}}},
        {'5',
         {0.6f,
          {{{0.58f, 1},
            {0.06f, 1},
            {0.02f, 0.56f},
            {0.4f, 0.6f},
            {0.6f, 0.44f},
            {0.6f, 0.16f},
            {0.44f, 0},
            {0.12f, 0},
            {0, 0.12f}}}}},
        {'6',
         {0.6f,
          {{{0.56f, 0.92f},
            {0.42f, 1},
            {0.18f, 1},
            {0, 0.8f},
            {0, 0.18f},
            {0.18f, 0},
            {0.42f, 0},
            {0.6f, 0.18f},
            {0.6f, 0.4f},
            {0.42f, 0.58f},
            {0.16f, 0.58f},
            {0, 0.42f}}}}},
        {'7', {0.58f, {{{0, 1}, {0.58f, 1}, {0.2f, 0}}}}},
        {'8',
         {0.6f,
          {{{0.3f, 0.54f},
            {0.08f, 0.64f},
            {0.04f, 0.86f},
            {0.18f, 1},
            {0.42f, 1},
            {0.56f, 0.86f},
            {0.52f, 0.64f},
            {0.3f, 0.54f},
            {0.04f, 0.42f},
            {0, 0.16f},
            {0.16f, 0},
            {0.44f, 0},
            {0.6f, 0.16f},
            {0.56f, 0.42f},
            {0.3f, 0.54f}}}}},
        {'9',
         {0.6f,
          {{{0.04f, 0.08f},
            {0.18f, 0},
            {0.42f, 0},
            {0.6f, 0.2f},
            {0.6f, 0.82f},
            {0.42f, 1},
            {0.18f, 1},
            {0, 0.82f},
            {0, 0.6f},
            {0.18f, 0.42f},
            {0.44f, 0.42f},
            {0.6f, 0.58f}}}}},
        {'+', {0.6f, {{{0.3f, 0.2f}, {0.3f, 0.8f}}, {{0, 0.5f}, {0.6f, 0.5f}}}}},
        {'-', {0.45f, {{{0, 0.5f}, {0.45f, 0.5f}}}}},
        {'x', {0.5f, {{{0, 0.65f}, {0.5f, 0}}, {{0, 0}, {0.5f, 0.65f}}}}},
        {'?',
         {0.56f,
          {{{0, 0.8f},
            {0.14f, 1},
            {0.42f, 1},
            {0.56f, 0.84f},
            {0.56f, 0.64f},
            {0.28f, 0.46f},
            {0.28f, 0.28f}},
           {{0.28f, 0.02f}, {0.28f, 0.03f}}}}},
        {'!', {0.0f, {{{0, 1}, {0, 0.3f}}, {{0, 0.02f}, {0, 0.03f}}}}},
        {' ', {0.4f, {}}},
    };
    return glyphs;
}

// Tries the character as given before its capital, so 'x' gets its own low glyph (0.65 high) while
// 'a' falls back to 'A'. Returns null for a character with no glyph, and both callers then skip it
// without moving the pen.
const Glyph* Find(char ch) {
    auto& g = Glyphs();
    auto it = g.find(ch);
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 127, hence the cast to unsigned char.
    if (it == g.end()) it = g.find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    return it == g.end() ? nullptr : &it->second;
}

}  // namespace

float TextWidth(std::string_view text, const TextStyle& style) {
    float w = 0;
    bool first = true;
    for (char ch : text) {
        const Glyph* g = Find(ch);
        if (!g) continue;
        // The gap goes before every known glyph but the first, so skipped characters add none and
        // the text has no trailing gap.
        if (!first) w += style.spacing * style.height;
        w += g->width * style.height;
        first = false;
    }
    return w + style.weight;
}

// Gives one polyline per stroke, in text order, with no link back to the character it came from. A
// space has no strokes and only moves the pen.
std::vector<std::vector<Vec>> TextStrokes(std::string_view text, Vec origin, const TextStyle& style) {
    std::vector<std::vector<Vec>> out;
    // Starting half a weight to the right makes the thickened edge of a stroke at x = 0 begin at
    // origin.x instead of spilling over it.
    float pen = origin.x + style.weight * 0.5f;
    for (char ch : text) {
        const Glyph* g = Find(ch);
        if (!g) continue;
        for (const auto& stroke : g->strokes) {
            std::vector<Vec> pts;
            for (Vec p : stroke) {
                float y = p.y * style.height;
                // Subtracting y flips the glyph upright in y-down pixels. The shear grows with the
                // height above the baseline: at height 40 and slant 0.2 the top of a letter moves
                // 8 pixels right and its foot stays put.
                pts.push_back({pen + p.x * style.height + y * style.slant, origin.y - y});
            }
            out.push_back(std::move(pts));
        }
        // The gap is also added after the last glyph, but the pen is dropped there, so the strokes
        // still agree with TextWidth.
        pen += (g->width + style.spacing) * style.height;
    }
    return out;
}

Shape TextShape(std::string_view text, Vec origin, const TextStyle& style) {
    auto strokes = TextStrokes(text, origin, style);
    std::vector<Shape> parts;
    for (auto& s : strokes) parts.push_back(Polyline(s, style.weight * 0.5f));
    // Empty text, spaces or unknown characters leave no parts. A circle of radius 0 still carries
    // a callable distance function, whereas a default Shape holds an empty std::function that
    // throws when called.
    if (parts.empty()) return Circle(origin, 0);
    Shape all = parts[0];
    // Joining before painting gives crossing strokes a single coverage, so a translucent colour
    // doesn't double where they meet.
    for (size_t i = 1; i < parts.size(); ++i) all = Join(all, parts[i]);
    return all;
}

}  // namespace spritegen
