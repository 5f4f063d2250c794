// Country flags of the ranking list: simple stylised flags from stripes, crosses, discs and stars,
// with rounded corners and a thin frame.
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "Drawers.h"
#include "Paint.h"

namespace spritegen::draw {
namespace {
// Draws a country flag by looking up its code in a table of small drawing functions. Flag is the
// entry point: it finds the function, lets it paint a square-cornered flag through a Canvas on a
// scratch image, then rounds the corners, copies the result over and adds sheen and frame. Canvas
// turns fractions of the flag into pixels, which lets the table work at any image size.
// KnownFlagCodes reads the same table, so every code it returns can be drawn. Inside a flag
// function later shapes cover earlier ones, and the order of calls matters.
constexpr float kPi = std::numbers::pi_v<float>;
using H = uint32_t;

// Positions are fractions, x of the width and y of the height, with (0, 0) at the top left. Radii
// are fractions of the height alone, so discs and stars stay round on a wide flag. The image is
// held by reference and has to outlive the canvas, and w and h have to match it.
struct Canvas {
    Image& img;
    float w, h;
    // Takes the edges and converts them to the centre and half sizes that RoundRect expects. Edges
    // 0.4 to 1 across the full height give centre (0.7 w, 0.5 h) and half sizes 0.3 w and 0.5 h.
    void Rect(float x0, float y0, float x1, float y1, H col) {
        Fill(img,
             RoundRect({(x0 + x1) * 0.5f * w, (y0 + y1) * 0.5f * h}, (x1 - x0) * 0.5f * w,
                       (y1 - y0) * 0.5f * h, 0),
             Color::Hex(col));
    }
    // Stripes are equal in height and run from the top. Naming a colour twice in a row makes a
    // band of double height, and an empty list draws nothing because the loop that divides by n
    // never runs.
    void HStripes(std::initializer_list<H> cols) {
        int n = static_cast<int>(cols.size()), i = 0;
        for (H c : cols) Rect(0, float(i) / n, 1, float(i + 1) / n, c), ++i;
    }
    // The same split from left to right, so the first colour is at the left edge.
    void VStripes(std::initializer_list<H> cols) {
        int n = static_cast<int>(cols.size()), i = 0;
        for (H c : cols) Rect(float(i) / n, 0, float(i + 1) / n, 1, c), ++i;
    }
    void Disc(float x, float y, float r, H col) { Fill(img, Circle({x * w, y * h}, r * h), Color::Hex(col)); }
    void StarAt(float x, float y, float r, H col, float rot = 0) {
        Fill(img, Star({x * w, y * h}, 5, r * h * 0.4f, r * h, rot), Color::Hex(col));
    }
    // A Nordic cross offset to the hoist side.
    void Nordic(H bg, H cross, H inner = 0, bool hasInner = false) {
        Rect(0, 0, 1, 1, bg);
        // The upright runs from 0.28 to 0.44 of the width, with its middle at 0.36. The inner bar,
        // 0.32 to 0.40, shares that middle.
        Rect(0.28f, 0, 0.28f + 0.16f, 1, cross);
        Rect(0, 0.4f, 1, 0.6f, cross);
        // The inner colour defaults to 0, which is also plain black, so a separate flag tells
        // whether there is an inner cross.
        if (hasInner) {
            Rect(0.32f, 0, 0.40f, 1, inner);
            Rect(0, 0.45f, 1, 0.55f, inner);
        }
    }
    // The base is the whole left edge, and the tip reaches depth times the width at half height.
    void Triangle(H col, float depth) {
        Fill(img, Polygon({{0, 0}, {depth * w, h * 0.5f}, {0, h}}), Color::Hex(col));
    }
    // A band from corner to corner, falling from the top left when down is true and rising from
    // the bottom left otherwise. The width is a fraction of the height and is halved because a
    // capsule takes a radius.
    void Diag(float width, H col, bool down) {
        Vec a = down ? Vec{0, 0} : Vec{0, h}, b = down ? Vec{w, h} : Vec{w, 0};
        Fill(img, Capsule(a, b, width * h * 0.5f), Color::Hex(col));
    }
};

using FlagDrawer = std::function<void(Canvas&)>;

const std::map<std::string, FlagDrawer>& Flags() {
    // Built once, on the first call, and then shared by all callers. The map keeps its keys sorted
    // and unique, so a code entered twice would lose one drawing without any error. The functions
    // capture nothing and work only on the canvas they are given.
    static const std::map<std::string, FlagDrawer> flags = {
        {"KR",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xffffff);
             f.Disc(0.5f, 0.5f, 0.25f, 0xcd2e3a);
             // The rectangle covers the lower half of the flag, so the intersection turns the
             // lower half of the red disc blue.
             Fill(f.img,
                  Intersect(Circle({0.5f * f.w, 0.5f * f.h}, 0.25f * f.h),
                            RoundRect({0.5f * f.w, 0.75f * f.h}, f.w, 0.25f * f.h, 0)),
                  Color::Hex(0x0047a0));
             // Two discs of half the radius, red on the left and blue on the right, bend the
             // straight border into an S curve. They have to come after the blue half.
             Fill(f.img, Circle({0.5f * f.w - 0.125f * f.h, 0.5f * f.h}, 0.125f * f.h), Color::Hex(0xcd2e3a));
             Fill(f.img, Circle({0.5f * f.w + 0.125f * f.h, 0.5f * f.h}, 0.125f * f.h), Color::Hex(0x0047a0));
             // Each block turns about its own centre and so stays in its corner. Top left and
             // bottom right get -0.6 radians, the other two +0.6.
             for (Vec p : {Vec{0.18f, 0.22f}, Vec{0.82f, 0.22f}, Vec{0.18f, 0.78f}, Vec{0.82f, 0.78f}})
                 Fill(f.img,
                      Rotated(RoundRect({p.x * f.w, p.y * f.h}, 0.06f * f.w, 0.1f * f.h, 0),
                              {p.x * f.w, p.y * f.h}, (p.x < 0.5f) == (p.y < 0.5f) ? -0.6f : 0.6f),
                      Color::Hex(0x000000));
         }},
        {"US",
         [](Canvas& f) {
             // Even rows are red, so the first and the last of the 13 stripes are both red.
             for (int i = 0; i < 13; ++i)
                 f.Rect(0, i / 13.0f, 1, (i + 1) / 13.0f, i % 2 ? 0xffffff : 0xb22234);
             // The blue field is 7/13 high, so its lower edge falls exactly between two stripes.
             f.Rect(0, 0, 0.42f, 7 / 13.0f, 0x3c3b6e);
             for (int r = 0; r < 4; ++r)
                 for (int k = 0; k < 5; ++k) f.StarAt(0.05f + k * 0.08f, 0.07f + r * 0.12f, 0.035f, 0xffffff);
         }},
        {"JP",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xffffff);
             f.Disc(0.5f, 0.5f, 0.3f, 0xbc002d);
         }},
        {"FR",
         [](Canvas& f) {
             f.VStripes({0x0055a4, 0xffffff, 0xef4135});
         }},
        {"RU",
         [](Canvas& f) {
             f.HStripes({0xffffff, 0x0039a6, 0xd52b1e});
         }},
        {"PT",
         [](Canvas& f) {
             f.Rect(0, 0, 0.4f, 1, 0x046a38);
             f.Rect(0.4f, 0, 1, 1, 0xda291c);
             // Both discs are centred at 0.4, right on the seam between green and red.
             f.Disc(0.4f, 0.5f, 0.2f, 0xffe900);
             f.Disc(0.4f, 0.5f, 0.12f, 0xda291c);
         }},
        {"BR",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0x009c3b);
             Fill(f.img,
                  Polygon({{0.5f * f.w, 0.1f * f.h},
                           {0.92f * f.w, 0.5f * f.h},
                           {0.5f * f.w, 0.9f * f.h},
                           {0.08f * f.w, 0.5f * f.h}}),
                  Color::Hex(0xffdf00));
             f.Disc(0.5f, 0.5f, 0.22f, 0x002776);
         }},
        {"DE",
         [](Canvas& f) {
             f.HStripes({0x000000, 0xdd0000, 0xffce00});
         }},
        {"ES",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xaa151b);
             // Covers the middle half of the red ground, leaving bands in the ratio 1 : 2 : 1.
             f.Rect(0, 0.25f, 1, 0.75f, 0xf1bf00);
         }},
        {"TH",
         [](Canvas& f) {
             // Six equal stripes with the dark one named twice give bands of 1 : 1 : 2 : 1 : 1.
             f.HStripes({0xa51931, 0xf4f5f8, 0x2d2a4a, 0x2d2a4a, 0xf4f5f8, 0xa51931});
         }},
        {"IT",
         [](Canvas& f) {
             f.VStripes({0x009246, 0xffffff, 0xce2b37});
         }},
        {"ID",
         [](Canvas& f) {
             f.HStripes({0xce1126, 0xffffff});
         }},
        {"CN",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xde2910);
             f.StarAt(0.17f, 0.27f, 0.15f, 0xffde00);
             for (Vec p : {Vec{0.33f, 0.1f}, Vec{0.4f, 0.2f}, Vec{0.4f, 0.35f}, Vec{0.33f, 0.45f}})
                 f.StarAt(p.x, p.y, 0.05f, 0xffde00, 0.3f);
         }},
        {"TW",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xfe0000);
             f.Rect(0, 0, 0.5f, 0.5f, 0x000095);
             f.StarAt(0.25f, 0.25f, 0.16f, 0xffffff);
             // The blue disc hides the star's core and the smaller white disc goes on top, leaving
             // a blue ring between the sun and its rays.
             f.Disc(0.25f, 0.25f, 0.08f, 0x000095);
             f.Disc(0.25f, 0.25f, 0.06f, 0xffffff);
         }},
        {"HK",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xde2910);
             for (int k = 0; k < 5; ++k) {
                 // Five petals stand 72 degrees apart. The offsets are 0.11 of the width and 0.16
                 // of the height, so on a 3 : 2 image they are about equal and the petals form a
                 // nearly round ring.
                 float a = k * 2 * kPi / 5;
                 f.Disc(0.5f + std::cos(a) * 0.11f, 0.5f + std::sin(a) * 0.16f, 0.09f, 0xffffff);
             }
         }},
        {"SA",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0x006c35);
             f.Rect(0.2f, 0.32f, 0.8f, 0.42f, 0xffffff);
             f.Rect(0.25f, 0.62f, 0.75f, 0.66f, 0xffffff);
         }},
        {"AE",
         [](Canvas& f) {
             f.HStripes({0x00732f, 0xffffff, 0x000000});
             // Painted after the stripes so that it covers their left quarter.
             f.Rect(0, 0, 0.25f, 1, 0xff0000);
         }},
        {"EG",
         [](Canvas& f) {
             f.HStripes({0xce1126, 0xffffff, 0x000000});
             f.Disc(0.5f, 0.5f, 0.1f, 0xc09300);
         }},
        {"MY",
         [](Canvas& f) {
             for (int i = 0; i < 14; ++i)
                 f.Rect(0, i / 14.0f, 1, (i + 1) / 14.0f, i % 2 ? 0xffffff : 0xcc0001);
             // The field's height of 0.57 is close to 8/14, the lower edge of the eighth stripe.
             // The moon and star sit at 0.285, half of that height.
             f.Rect(0, 0, 0.5f, 0.57f, 0x010066);
             f.Disc(0.2f, 0.285f, 0.2f, 0xffcc00);
             // The crescent is made by painting a smaller disc over the yellow one, so its colour
             // has to equal the field's.
             f.Disc(0.24f, 0.285f, 0.17f, 0x010066);
             f.StarAt(0.36f, 0.285f, 0.12f, 0xffcc00);
         }},
        {"TR",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xe30a17);
             f.Disc(0.38f, 0.5f, 0.25f, 0xffffff);
             // The bite uses the ground colour and sits further right. On a 3 : 2 image it reaches
             // 0.275 of the height past the white disc's centre, beyond that disc's radius of
             // 0.25, so the crescent opens towards the star.
             f.Disc(0.43f, 0.5f, 0.2f, 0xe30a17);
             f.StarAt(0.6f, 0.5f, 0.12f, 0xffffff, -0.3f);
         }},
        {"GB",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0x012169);
             // The order builds the layers: white diagonals, narrower red ones, then the white
             // cross over both and the red cross on top. Red diagonals drawn any later would run
             // across the upright cross.
             f.Diag(0.22f, 0xffffff, true);
             f.Diag(0.22f, 0xffffff, false);
             f.Diag(0.08f, 0xc8102e, true);
             f.Diag(0.08f, 0xc8102e, false);
             f.Rect(0.42f, 0, 0.58f, 1, 0xffffff);
             f.Rect(0, 0.34f, 1, 0.66f, 0xffffff);
             f.Rect(0.45f, 0, 0.55f, 1, 0xc8102e);
             f.Rect(0, 0.4f, 1, 0.6f, 0xc8102e);
         }},
        {"CA",
         [](Canvas& f) {
             // White is named twice, which makes the middle band as wide as both red ones
             // together.
             f.VStripes({0xd80621, 0xffffff, 0xffffff, 0xd80621});
             f.StarAt(0.5f, 0.48f, 0.28f, 0xd80621);
             f.Rect(0.49f, 0.6f, 0.51f, 0.8f, 0xd80621);
         }},
        {"MX",
         [](Canvas& f) {
             f.VStripes({0x006847, 0xffffff, 0xce1126});
             f.Disc(0.5f, 0.5f, 0.12f, 0x8c5a2b);
         }},
        {"AR",
         [](Canvas& f) {
             f.HStripes({0x74acdf, 0xffffff, 0x74acdf});
             f.Disc(0.5f, 0.5f, 0.1f, 0xf6b40e);
         }},
        {"IN",
         [](Canvas& f) {
             f.HStripes({0xff9933, 0xffffff, 0x138808});
             // Only the ring is stroked, so the white stripe shows through its middle.
             Stroke(f.img, Circle({0.5f * f.w, 0.5f * f.h}, 0.12f * f.h), 0.03f * f.h, Color::Hex(0x000080));
         }},
        {"VN",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xda251d);
             f.StarAt(0.5f, 0.52f, 0.3f, 0xffff00);
         }},
        {"PH",
         [](Canvas& f) {
             f.HStripes({0x0038a8, 0xce1126});
             // The triangle goes over both stripes, with its tip at the centre of the flag.
             f.Triangle(0xffffff, 0.5f);
             f.Disc(0.16f, 0.5f, 0.08f, 0xfcd116);
         }},
        {"SG",
         [](Canvas& f) {
             f.HStripes({0xef3340, 0xffffff});
             f.Disc(0.18f, 0.25f, 0.16f, 0xffffff);
             // The cover disc is red like the stripe behind it. It spans 0.10 to 0.40 of the
             // height and has to stay above 0.5, or red would show on the white stripe.
             f.Disc(0.22f, 0.25f, 0.15f, 0xef3340);
         }},
        {"AU",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0x012169);
             f.Rect(0, 0, 0.5f, 0.5f, 0x0a2a7a);
             // Both arms are centred on 0.25, the middle of the top left quarter.
             f.Rect(0.22f, 0, 0.28f, 0.5f, 0xc8102e);
             f.Rect(0, 0.22f, 0.5f, 0.28f, 0xc8102e);
             f.StarAt(0.25f, 0.75f, 0.14f, 0xffffff);
             for (Vec p : {Vec{0.75f, 0.25f}, Vec{0.65f, 0.5f}, Vec{0.85f, 0.45f}, Vec{0.75f, 0.8f}})
                 f.StarAt(p.x, p.y, 0.07f, 0xffffff);
         }},
        {"NZ",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0x012169);
             f.Rect(0.22f, 0, 0.28f, 0.5f, 0xc8102e);
             f.Rect(0, 0.22f, 0.5f, 0.28f, 0xc8102e);
             for (Vec p : {Vec{0.75f, 0.25f}, Vec{0.65f, 0.5f}, Vec{0.85f, 0.45f}, Vec{0.75f, 0.8f}})
                 f.StarAt(p.x, p.y, 0.08f, 0xc8102e);
         }},
        {"NL",
         [](Canvas& f) {
             f.HStripes({0xae1c28, 0xffffff, 0x21468b});
         }},
        {"BE",
         [](Canvas& f) {
             f.VStripes({0x000000, 0xfae042, 0xed2939});
         }},
        {"AT",
         [](Canvas& f) {
             f.HStripes({0xed2939, 0xffffff, 0xed2939});
         }},
        {"IE",
         [](Canvas& f) {
             f.VStripes({0x169b62, 0xffffff, 0xff883e});
         }},
        {"PL",
         [](Canvas& f) {
             f.HStripes({0xffffff, 0xdc143c});
         }},
        {"UA",
         [](Canvas& f) {
             f.HStripes({0x0057b7, 0xffd700});
         }},
        {"CH",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xda291c);
             f.Rect(0.42f, 0.2f, 0.58f, 0.8f, 0xffffff);
             f.Rect(0.3f, 0.41f, 0.7f, 0.59f, 0xffffff);
         }},
        {"SE", [](Canvas& f) { f.Nordic(0x006aa7, 0xfecc00); }},
        {"NO", [](Canvas& f) { f.Nordic(0xba0c2f, 0xffffff, 0x00205b, true); }},
        {"DK", [](Canvas& f) { f.Nordic(0xc8102e, 0xffffff); }},
        {"FI", [](Canvas& f) { f.Nordic(0xffffff, 0x002f6c); }},
        {"GR",
         [](Canvas& f) {
             // Even rows are blue, so the nine stripes begin and end in blue.
             for (int i = 0; i < 9; ++i) f.Rect(0, i / 9.0f, 1, (i + 1) / 9.0f, i % 2 ? 0xffffff : 0x0d5eaf);
             f.Rect(0, 0, 0.37f, 5 / 9.0f, 0x0d5eaf);
             f.Rect(0.15f, 0, 0.22f, 5 / 9.0f, 0xffffff);
             // The crossbar fills the third of the five stripe heights the blue field covers, and
             // the upright is centred at 0.185, half the field's width.
             f.Rect(0, 2 / 9.0f, 0.37f, 3 / 9.0f, 0xffffff);
         }},
        {"CL",
         [](Canvas& f) {
             f.HStripes({0xffffff, 0xd52b1e});
             f.Rect(0, 0, 0.34f, 0.5f, 0x0039a6);
             f.StarAt(0.17f, 0.25f, 0.12f, 0xffffff);
         }},
        {"CO",
         [](Canvas& f) {
             // The bands are given one by one because the top one is twice as high as each of the
             // others.
             f.Rect(0, 0, 1, 0.5f, 0xfcd116);
             f.Rect(0, 0.5f, 1, 0.75f, 0x003893);
             f.Rect(0, 0.75f, 1, 1, 0xce1126);
         }},
        {"PE",
         [](Canvas& f) {
             f.VStripes({0xd91023, 0xffffff, 0xd91023});
         }},
        {"NG",
         [](Canvas& f) {
             f.VStripes({0x008751, 0xffffff, 0x008751});
         }},
        {"ZA",
         [](Canvas& f) {
             f.HStripes({0xe03c31, 0xffffff, 0x001489});
             // The deeper green triangle goes first, and the black one then leaves a green border
             // along its slanted sides.
             f.Triangle(0x007749, 0.45f);
             f.Triangle(0x000000, 0.3f);
         }},
        {"IL",
         [](Canvas& f) {
             f.Rect(0, 0, 1, 1, 0xffffff);
             f.Rect(0, 0.1f, 1, 0.22f, 0x0038b8);
             f.Rect(0, 0.78f, 1, 0.9f, 0x0038b8);
             Stroke(f.img, RegularPolygon({0.5f * f.w, 0.5f * f.h}, 3, 0.2f * f.h), 0.04f * f.h,
                    Color::Hex(0x0038b8));
             // The same triangle turned by kPi, half a turn, completes the six-pointed star.
             Stroke(f.img, RegularPolygon({0.5f * f.w, 0.5f * f.h}, 3, 0.2f * f.h, kPi), 0.04f * f.h,
                    Color::Hex(0x0038b8));
         }},
    };
    return flags;
}

}  // namespace

void Flag(Image& img, const std::string& code) {
    const float w = img.Width(), h = img.Height();
    auto it = Flags().find(code);
    // An unknown code stops here, before img has been touched. The lookup is exact, so lower-case
    // codes are not found.
    if (it == Flags().end()) throw std::runtime_error("no flag drawing for country code " + code);
    // The flag is painted on its own image so that the mask cuts only the flag's corners and not
    // what img already holds.
    Image flag(img.Width(), img.Height());
    Canvas canvas{flag, w, h};
    it->second(canvas);
    // The frame is inset by 2 pixels on each side whatever the image size, while the corner radius
    // grows with the height. Mask, sheen and outline all use this one shape and therefore line up.
    Shape frame = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 2, h * 0.5f - 2, h * 0.12f);
    Mask(flag, frame);
    img.Composite(flag, 0, 0);
    // A soft sheen and a thin frame so flags sit well on the dark lists.
    FillAdd(img, Intersect(frame, Ellipse({w * 0.3f, 0}, w * 0.7f, h * 0.35f)), Color{1, 1, 1, 1}, 0.08f);
    // The outline comes last, over both the flag and the sheen, and covers the edge left by the
    // mask.
    Stroke(img, frame, 2, Color{1, 1, 1, 0.45f});
}

// Codes come out in alphabetical order because the map is sorted, and the returned strings are
// copies the caller may change.
std::vector<std::string> KnownFlagCodes() {
    std::vector<std::string> codes;
    for (auto& [code, fn] : Flags()) codes.push_back(code);
    return codes;
}

}  // namespace spritegen::draw
