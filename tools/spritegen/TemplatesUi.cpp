// Template art of the interface: popup pads, buttons, toggles, tabs, stars, gauges, the piggy
// bank, level pads and icons. Pads and buttons keep their corners inside a fixed border so the
// game can stretch them as nine-slice pictures (borders listed in docs/sprites.md).
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Paint.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Symbols.h"
#include "Templates.h"
#include "shell/FaceColors.h"

namespace spritegen {
namespace {
using namespace palette;
constexpr float kPi = std::numbers::pi_v<float>;

// A rounded pad whose edge is straight everywhere except inside the corner radius.
void Pad(Image& img, Color top, Color bottom, Color edge, float radius, float rim, float glow) {
    // The margin leaves room for the glow, whose size is 0.8 of it. A radius of 48 gives a margin
    // of 12 and a glow of 9.6 pixels. Corners end at margin plus radius, here 60 pixels from the
    // picture's edge, and a nine-slice border has to cover that. These are pixels, not fractions
    // of the picture.
    float w = img.Width(), h = img.Height(), m = glow > 0 ? radius * 0.25f : 2;
    Shape pad = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - m, h * 0.5f - m, radius);
    if (glow > 0) Glow(img, pad, edge, m * 0.8f, glow);
    Fill(img, pad, Linear({0, m}, top, {0, h - m}, bottom));
    // A faint sheen under the top rim. The band is centred on the inner top edge, so the
    // intersection keeps only its lower half, a strip half a radius high.
    FillAdd(img, Intersect(Offset(pad, -rim), RoundRect({w * 0.5f, m + rim}, w, radius * 0.5f, 0)), kWhite,
            0.06f);
    // The path moves in by half the rim width, so a stroke centred on it stays within the pad.
    // Without a glow the neon strength is 0 too.
    NeonStroke(img, Offset(pad, -rim * 0.5f), rim, edge, rim, glow > 0 ? 0.5f : 0.0f);
}

enum class State { kNormal, kPressed, kDisabled };

// The face is painted from the shared button faces; the neon colour is the glow and the rim.
void Button(Image& img, Color neon, FaceColors::Face faceColors, State state) {
    // All measures are fractions of the height, so a wider button keeps the same corners. The face
    // and its corners depend on the height alone, and only the straight middle grows.
    float w = img.Width(), h = img.Height(), r = h * 0.4f, m = h * 0.1f;
    const bool disabled = state == State::kDisabled;
    // Disabled replaces both the neon and the face colours, so the disabled pictures of all button
    // colours look the same at the same size.
    Color c = disabled ? Color::Hex(0x4a4660) : neon;
    FaceColors::Face f = disabled ? FaceColors::kButtonDisabled : faceColors;
    // Pressing moves the face but not the shadow. The shadow ends at 0.95 of the height and the
    // face at 0.87, or 0.91 when pressed, so the visible lip halves from 0.08 to 0.04.
    float sink = state == State::kPressed ? h * 0.04f : 0;
    Shape shadow = RoundRect({w * 0.5f, h * 0.5f + h * 0.05f}, w * 0.5f - m, h * 0.5f - m, r);
    Shape face = RoundRect({w * 0.5f, h * 0.5f + sink}, w * 0.5f - m, h * 0.5f - m - h * 0.03f, r);
    // Only the normal state glows; pressed and disabled buttons go without.
    if (state == State::kNormal) Glow(img, face, c, m * 0.7f, 0.6f);
    Fill(img, shadow, c.Scaled(0.25f));
    // A negative amount makes Lighter darken, here for both ends of the face gradient.
    float light = state == State::kPressed ? -0.25f : 0.0f;
    Fill(img, face,
         Linear({0, m}, Color::Hex(f.top).Lighter(light), {0, h - m}, Color::Hex(f.bottom).Lighter(light)));
    // The gloss stays in the top band, above the label's letters.
    FillAdd(img,
            Intersect(Offset(face, -h * 0.06f), RoundRect({w * 0.5f, h * 0.15f + sink}, w, h * 0.05f, 0)),
            kWhite, disabled ? 0.05f : 0.18f);
    Stroke(img, Offset(face, -h * 0.02f), h * 0.035f, c.Lighter(disabled ? 0.1f : 0.55f));
}

void IconDisc(Image& img, Color col) {
    // Only the width is read, for both axes, so the picture has to be square for the disc to sit
    // in its middle. Callers draw their sign after this, since the disc would cover it.
    float w = img.Width(), c = w * 0.5f;
    Shape disc = Circle({c, c}, w * 0.44f);
    // The gradient's centre is raised by 0.15 of the width, which makes the disc look lit from
    // above.
    Fill(img, disc, Radial({c, c - w * 0.15f}, w * 0.6f, col.Scaled(0.4f), Color::Hex(0x0c0820)));
    NeonStroke(img, Circle({c, c}, w * 0.42f), w * 0.04f, col, w * 0.04f, 0.7f);
}

void Word(Image& img, const char* text, Vec centre, float height, Color col) {
    TextStyle style{height, height * 0.18f, 0.18f};
    // The text starts at its left end on the baseline, so the centre is turned into half the width
    // to the left and half the height down. Weight is a fixed share of the height, so words of any
    // size look alike.
    float tw = TextWidth(text, style);
    Shape t = TextShape(text, {centre.x - tw * 0.5f, centre.y + height * 0.5f}, style);
    Glow(img, t, col, height * 0.12f, 0.8f);
    Fill(img, t, col.Lighter(0.5f));
}

void Star5(Image& img, bool filled) {
    float w = img.Width();
    // Both star pictures use the same centre and size, so swapping the empty one for the filled
    // one does not shift the star.
    symbol::StarShape(img, {w * 0.5f, w * 0.53f}, w * 0.95f, kGold, filled);
}

void LevelPad(Image& img, Color col, bool lit) {
    float w = img.Width(), c = w * 0.5f;
    Shape pad = Circle({c, c}, w * 0.4f);
    // An unlit pad has no glow, a darker centre and a dimmed rim; the size is the same in both
    // cases, so a pad does not jump when its state changes.
    if (lit) Glow(img, pad, col, w * 0.06f, 0.7f);
    Fill(img, pad,
         Radial({c, c - w * 0.15f}, w * 0.5f, col.Scaled(lit ? 0.55f : 0.3f), Color::Hex(0x0c0820)));
    Stroke(img, Circle({c, c}, w * 0.38f), w * 0.045f, lit ? col.Lighter(0.3f) : col.Scaled(0.7f));
}

}  // namespace

// Stores one drawer per resource path. Nothing is painted until a drawer is called, so whatever a
// drawer needs must be captured by value. Pads use fixed pixels, buttons scale with the height,
// and icons with the width.
void AddUiTemplates(TemplateDrawers& out) {
    out["ui/popup_pad"] = [](Image& img, Library&) {
        Pad(img, Color::Hex(FaceColors::kPopupPad.top), Color::Hex(FaceColors::kPopupPad.bottom), kViolet, 48,
            5, 0.8f);
    };
    out["ui/popup_title"] = [](Image& img, Library&) {
        Pad(img, Color::Hex(FaceColors::kPopupTitle.top), Color::Hex(FaceColors::kPopupTitle.bottom),
            kMagenta, 40, 4, 0.8f);
    };
    out["ui/panel_inset"] = [](Image& img, Library&) {
        // A glow of 0 selects the 2 pixel margin, so this pad nearly fills its picture.
        Pad(img, Color::Hex(FaceColors::kPanelInset.top), Color::Hex(FaceColors::kPanelInset.bottom),
            Color::Hex(0x3a2c80), 24, 3, 0);
    };
    out["ui/list_cell"] = [](Image& img, Library&) {
        Pad(img, Color::Hex(FaceColors::kListCell.top), Color::Hex(FaceColors::kListCell.bottom),
            Color::Hex(0x4a3aa0), 28, 3, 0);
    };
    out["ui/focus_ring"] = [](Image& img, Library&) {
        // A bright double rim with a dark gap, so it shows on every face and backdrop.
        float w = img.Width(), h = img.Height();
        // The ring runs 10 pixels inside the picture, which leaves space for the strokes and the
        // glow. The middle is left unpainted, so what lies under it stays visible.
        Shape ring = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 10, h * 0.5f - 10, 20);
        Glow(img, Outline(ring, 8), kGold, 6, 0.9f);
        // The dark stroke must come before the gold one: 14 against 9 pixels leaves 2.5 pixels of
        // dark on each side of the gold.
        Stroke(img, ring, 14, Color::Hex(0x0b0620));
        Stroke(img, ring, 9, kGold.Lighter(0.35f));
    };
    out["ui/list_cell_selected"] = [](Image& img, Library&) {
        // The glow raises the margin to 28 * 0.25 = 7 pixels, against 2 for the plain cell, so the
        // body is 5 pixels smaller on each side in a picture of the same size.
        Pad(img, Color::Hex(FaceColors::kListCellSelected.top),
            Color::Hex(FaceColors::kListCellSelected.bottom), kCyan, 28, 4, 0.6f);
    };
    struct ButtonLook {
        // The middle part of the resource path; together with the state suffix it forms the key,
        // as in ui/button_green_pressed.
        const char* name;
        Color neon;
        FaceColors::Face face;
    };
    for (const ButtonLook& look : {ButtonLook{"green", Color::Hex(0x2fd36a), FaceColors::kButtonGreen},
                                   ButtonLook{"pink", Color::Hex(0xff3fae), FaceColors::kButtonPink},
                                   ButtonLook{"blue", Color::Hex(0x2f8bff), FaceColors::kButtonBlue}}) {
        std::string base = std::string("ui/button_") + look.name;
        // Copies for the drawers to keep. `look` refers to an element of a temporary list that is
        // gone after the loop, long before a drawer may run.
        Color c = look.neon;
        FaceColors::Face f = look.face;
        out[base + "_normal"] = [c, f](Image& img, Library&) { Button(img, c, f, State::kNormal); };
        out[base + "_pressed"] = [c, f](Image& img, Library&) { Button(img, c, f, State::kPressed); };
        out[base + "_disabled"] = [c, f](Image& img, Library&) { Button(img, c, f, State::kDisabled); };
    }
    out["ui/button_round"] = [](Image& img, Library&) { IconDisc(img, kViolet); };
    out["ui/toggle_on"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // The corner radius equals the half-height, which turns both ends into half circles.
        // toggle_off uses the same track.
        Shape track = RoundRect({w * 0.5f, h * 0.5f}, w * 0.46f, h * 0.36f, h * 0.36f);
        Glow(img, track, kLime, h * 0.1f, 0.6f);
        Fill(img, track, kLime.Scaled(0.45f));
        Stroke(img, track, h * 0.05f, kLime);
        // The knob's centre mirrors the one in toggle_off. In a 200 by 100 picture it is at 200 -
        // 50 - 8 = 142 here and at 50 + 8 = 58 there.
        symbol::Ball(img, {w - h * 0.5f - w * 0.04f, h * 0.5f}, h * 0.3f, kWhite);
    };
    out["ui/toggle_off"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        Shape track = RoundRect({w * 0.5f, h * 0.5f}, w * 0.46f, h * 0.36f, h * 0.36f);
        Fill(img, track, Color::Hex(0x1a1530));
        Stroke(img, track, h * 0.05f, Color::Hex(0x4a4660));
        Fill(img, Circle({h * 0.5f + w * 0.04f, h * 0.5f}, h * 0.3f), Color::Hex(0x6a6680));
    };
    out["ui/tab_active"] = [](Image& img, Library&) {
        // As with the selected cell, the glow costs margin: 7.5 pixels here against 2 for the
        // inactive tab.
        Pad(img, Color::Hex(0x3a2a8a), Color::Hex(0x24185a), kCyan, 30, 4, 0.6f);
    };
    out["ui/tab_inactive"] = [](Image& img, Library&) {
        Pad(img, Color::Hex(0x17113a), Color::Hex(0x100b2a), Color::Hex(0x3a2c80), 30, 3, 0);
    };
    out["ui/star_filled"] = [](Image& img, Library&) { Star5(img, true); };
    out["ui/star_empty"] = [](Image& img, Library&) { Star5(img, false); };
    out["ui/gauge_frame"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        Shape bar = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 2, h * 0.5f - 2, h * 0.5f - 2);
        Fill(img, bar, Color::Hex(0x0a0620));
        Stroke(img, Offset(bar, -1.5f), 3, Color::Hex(0x4a3aa0));
    };
    out["ui/gauge_fill"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // Inset by 6 pixels where the frame is inset by 2, so in pictures of equal size the fill
        // sits inside the frame's 3 pixel rim with a pixel of dark ground between.
        Shape bar = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 6, h * 0.5f - 6, h * 0.5f - 6);
        Fill(img, bar, Linear({0, 6}, kCyan.Lighter(0.4f), {0, h - 6}, Color::Hex(0x1a6ad8)));
        // The gloss band covers 0.22 to 0.42 of the height and is cut to the bar, so it does not
        // spill past the round ends.
        FillAdd(img, Intersect(bar, RoundRect({w * 0.5f, h * 0.32f}, w, h * 0.1f, 0)), kWhite, 0.35f);
    };
    out["ui/piggy_bank"] = [](Image& img, Library&) {
        // u is one unit of a layout 256 units wide, measured from the centre c on both axes, so
        // the picture is meant to be square.
        float w = img.Width(), c = w * 0.5f, u = w / 256;
        Color pink = Color::Hex(0xff6ad5);
        Shape body = Join(Ellipse({c, c + 10 * u}, 86 * u, 66 * u), Circle({c + 70 * u, c - 6 * u}, 36 * u));
        Shape legs = Join(RoundRect({c - 44 * u, c + 76 * u}, 14 * u, 16 * u, 5 * u),
                          RoundRect({c + 36 * u, c + 76 * u}, 14 * u, 16 * u, 5 * u));
        Shape ear = Polygon({{c + 40 * u, c - 40 * u}, {c + 56 * u, c - 78 * u}, {c + 72 * u, c - 42 * u}});
        // Body, head, legs and ear become one shape before any painting; drawn one by one, each
        // would get its own glow and rim, with seams where they overlap.
        Shape pig = Join(Join(body, legs), ear);
        Glow(img, pig, pink, 12 * u, 0.8f);
        Fill(img, pig, Linear({0, c - 80 * u}, pink.Lighter(0.3f), {0, c + 90 * u}, pink.Lighter(-0.45f)));
        NeonStroke(img, pig, 4 * u, pink.Lighter(0.4f), 4 * u, 0.4f);
        // The snout, nostrils, eye and slot go on after the body and its rim, because they lie on
        // top of it.
        Fill(img, Ellipse({c + 102 * u, c + 2 * u}, 12 * u, 16 * u), pink.Lighter(-0.25f));
        Fill(img, Circle({c + 100 * u, c - 2 * u}, 2.5f * u), Color::Hex(0x40102e));
        Fill(img, Circle({c + 100 * u, c + 8 * u}, 2.5f * u), Color::Hex(0x40102e));
        Fill(img, Circle({c + 72 * u, c - 18 * u}, 6 * u), Color::Hex(0x20081a));
        Fill(img, RoundRect({c - 6 * u, c - 52 * u}, 28 * u, 5 * u, 3 * u), Color::Hex(0x40102e));
        // The tail starts at the body's left edge, 86u from the centre. It is not part of the
        // joined shape, so it has neither glow nor rim.
        Fill(img,
             Polyline({{c - 86 * u, c},
                       {c - 104 * u, c - 12 * u},
                       {c - 96 * u, c - 26 * u},
                       {c - 108 * u, c - 34 * u}},
                      4 * u),
             pink);
        // Shares its x with the slot and is drawn last, so it appears right above the slot.
        symbol::Gem(img, {c - 6 * u, c - 80 * u}, 46 * u, kGem);
    };
    out["ui/level_pad_lock"] = [](Image& img, Library&) {
        // The pad goes first because the padlock lies on it.
        LevelPad(img, Color::Hex(0x4a4660), false);
        float w = img.Width();
        symbol::Padlock(img, {w * 0.5f, w * 0.5f}, w * 0.42f, false, Color::Hex(0x8a93a8));
    };
    out["ui/level_pad_open"] = [](Image& img, Library&) { LevelPad(img, kCyan, true); };
    out["ui/level_pad_complete"] = [](Image& img, Library&) { LevelPad(img, kMagenta, true); };

    // Icons on a transparent ground, drawn at 96 pixels.
    auto icon = [&](const char* path, std::function<void(Image&, float, float)> fn) {
        // fn is copied into the stored drawer, since the helper's argument is gone by the time the
        // drawer runs. The drawer hands it the centre c and u, a hundredth of the width, so icon
        // art spans about -50u to 50u. Both come from the width alone, which assumes a square
        // picture. At 96 pixels u is 0.96.
        out[path] = [fn](Image& img, Library&) { fn(img, img.Width() * 0.5f, img.Width() / 100.0f); };
    };
    icon("ui/icon_gem", [](Image& img, float c, float u) { symbol::Gem(img, {c, c}, 92 * u, kGem); });
    icon("ui/icon_ad", [](Image& img, float c, float u) {
        Shape screen = RoundRect({c, c}, 42 * u, 32 * u, 8 * u);
        Glow(img, screen, kAmber, 5 * u, 0.7f);
        Fill(img, screen, Color::Hex(0x3a2208));
        Stroke(img, screen, 4 * u, kAmber);
        Word(img, "AD", {c, c}, 30 * u, kAmber);
    });
    icon("ui/icon_no_ad", [](Image& img, float c, float u) {
        Shape screen = RoundRect({c, c}, 42 * u, 32 * u, 8 * u);
        Fill(img, screen, Color::Hex(0x1a1520));
        Stroke(img, screen, 4 * u, Color::Hex(0x6a6680));
        Word(img, "AD", {c, c}, 30 * u, Color::Hex(0x6a6680));
        // Drawn last so that the bar crosses both the screen and its letters. It rises from lower
        // left to upper right, as y grows downwards.
        Fill(img, Capsule({c - 40 * u, c + 34 * u}, {c + 40 * u, c - 34 * u}, 5 * u), kRed);
    });
    icon("ui/icon_lock", [](Image& img, float c, float u) {
        symbol::Padlock(img, {c, c + 4 * u}, 86 * u, false, kSteel);
    });
    icon("ui/icon_close", [](Image& img, float c, float u) {
        IconDisc(img, kRed);
        symbol::Cross(img, {c, c}, 50 * u, 10 * u, kWhite);
    });
    icon("ui/icon_back", [](Image& img, float c, float u) {
        IconDisc(img, kCyan);
        // The point of the chevron is on the left, at -14u, with its arms ending at +6u.
        Shape v = Polyline({{c + 6 * u, c - 20 * u}, {c - 14 * u, c}, {c + 6 * u, c + 20 * u}}, 6 * u);
        Glow(img, v, kCyan, 4 * u, 0.8f);
        Fill(img, v, kWhite);
    });
    icon("ui/icon_settings", [](Image& img, float c, float u) { symbol::Gear(img, {c, c}, 92 * u, kCyan); });
    icon("ui/icon_pause", [](Image& img, float c, float u) {
        IconDisc(img, kViolet);
        Fill(img,
             Join(RoundRect({c - 10 * u, c}, 6 * u, 20 * u, 3 * u),
                  RoundRect({c + 10 * u, c}, 6 * u, 20 * u, 3 * u)),
             kWhite);
    });
    icon("ui/icon_play", [](Image& img, float c, float u) {
        IconDisc(img, kLime);
        // The corners' x values, -10, 20 and -10, add up to 0, so the triangle's centre of mass is
        // on the disc's centre, though its box is not. The offset grows it by 3u and softens the
        // corners.
        Fill(img,
             Offset(Polygon({{c - 10 * u, c - 20 * u}, {c + 20 * u, c}, {c - 10 * u, c + 20 * u}}), 3 * u),
             kWhite);
    });
    icon("ui/icon_help", [](Image& img, float c, float u) {
        IconDisc(img, kAmber);
        Word(img, "?", {c, c}, 44 * u, kWhite);
    });
    icon("ui/icon_shop", [](Image& img, float c, float u) {
        Shape bag = RoundRect({c, c + 10 * u}, 34 * u, 30 * u, 6 * u);
        Glow(img, bag, kMagenta, 6 * u, 0.7f);
        Fill(img, bag,
             Linear({0, c - 20 * u}, kMagenta.Lighter(0.1f), {0, c + 40 * u}, kMagenta.Lighter(-0.5f)));
        // Angles run clockwise from the right because y grows downwards, so pi to 2 pi is the
        // upper half. Its centre is on the bag's top edge (10u - 30u = -20u), which makes the
        // handle stand on the bag.
        Fill(img, Arc({c, c - 20 * u}, 16 * u, 6 * u, kPi, 2 * kPi), kMagenta.Lighter(0.4f));
        symbol::Gem(img, {c, c + 12 * u}, 36 * u, kGem);
    });
    icon("ui/icon_music", [](Image& img, float c, float u) { symbol::Note(img, {c, c}, 90 * u, kCyan); });
    icon("ui/icon_sound", [](Image& img, float c, float u) {
        // icon_sound_off repeats these six points; change both together, or the speaker will shift
        // when the icons are swapped.
        Shape spk = Polygon({{c - 34 * u, c - 12 * u},
                             {c - 18 * u, c - 12 * u},
                             {c, c - 30 * u},
                             {c, c + 30 * u},
                             {c - 18 * u, c + 12 * u},
                             {c - 34 * u, c + 12 * u}});
        Glow(img, spk, kCyan, 6 * u, 0.8f);
        Fill(img, spk, kWhite);
        // Two waves with radii of 24u and 36u around the speaker's front edge, each a quarter turn
        // opening to the right.
        for (int k = 1; k <= 2; ++k)
            Fill(img, Arc({c, c}, (12 + k * 12) * u, 5 * u, -kPi / 4, kPi / 4), kCyan.Lighter(0.3f));
    });
    icon("ui/icon_sound_off", [](Image& img, float c, float u) {
        Shape spk = Polygon({{c - 34 * u, c - 12 * u},
                             {c - 18 * u, c - 12 * u},
                             {c, c - 30 * u},
                             {c, c + 30 * u},
                             {c - 18 * u, c + 12 * u},
                             {c - 34 * u, c + 12 * u}});
        Fill(img, spk, Color::Hex(0x8a8aa0));
        // Takes the place of the sound waves, in the free space to the right of the speaker.
        symbol::Cross(img, {c + 24 * u, c}, 34 * u, 6 * u, kRed);
    });
    icon("ui/icon_check", [](Image& img, float c, float u) {
        Shape v = Polyline({{c - 30 * u, c}, {c - 8 * u, c + 22 * u}, {c + 32 * u, c - 22 * u}}, 8 * u);
        Glow(img, v, kLime, 6 * u, 1.0f);
        Fill(img, v, kLime.Lighter(0.4f));
    });
    icon("ui/icon_alert", [](Image& img, float c, float u) {
        Glow(img, Circle({c, c}, 36 * u), kRed, 8 * u, 0.8f);
        // The highlight lies 10u up and left of the centre, so the flat circle reads as a ball.
        Fill(img, Circle({c, c}, 36 * u),
             Radial({c - 10 * u, c - 10 * u}, 50 * u, kRed.Lighter(0.3f), kRed.Lighter(-0.4f)));
        Fill(img, Capsule({c, c - 20 * u}, {c, c + 6 * u}, 6 * u), kWhite);
        Fill(img, Circle({c, c + 20 * u}, 6 * u), kWhite);
    });
    icon("ui/icon_motion", [](Image& img, float c, float u) {
        // A ball with its speed lines: the motion the setting calms.
        Shape ball = Circle({c + 18 * u, c}, 20 * u);
        Glow(img, ball, kCyan, 6 * u, 0.8f);
        Fill(img, ball, Radial({c + 12 * u, c - 6 * u}, 26 * u, kCyan.Lighter(0.5f), kCyan.Lighter(-0.3f)));
        for (int k = -1; k <= 1; ++k) {
            // The middle line starts at -40u and the outer two at -30u. All end at -8u, short of
            // the ball, whose left edge is at 18u - 20u = -2u.
            float y = c + k * 14 * u, x0 = c - 40 * u + std::abs(k) * 10 * u;
            Fill(img, Capsule({x0, y}, {c - 8 * u, y}, 4 * u), kCyan.Lighter(0.2f));
        }
    });
    icon("ui/icon_replay", [](Image& img, float c, float u) {
        // Runs from -45 to 243 degrees, 288 in all, and so leaves a gap of 72 degrees at the top.
        Shape arc = Arc({c, c}, 28 * u, 8 * u, -kPi * 0.25f, kPi * 1.35f);
        Glow(img, arc, kAmber, 6 * u, 0.8f);
        Fill(img, arc, kAmber.Lighter(0.3f));
        // The arc's starting point, worked out from the same angle and radius as the arc. The
        // arrowhead is built around it, so these values must change along with the arc's.
        Vec tip{c + std::cos(-kPi * 0.25f) * 28 * u, c + std::sin(-kPi * 0.25f) * 28 * u};
        Fill(img,
             Polygon({tip + Vec{-16 * u, -10 * u}, tip + Vec{12 * u, -16 * u}, tip + Vec{6 * u, 14 * u}}),
             kAmber.Lighter(0.3f));
    });
    icon("ui/icon_retrieve", [](Image& img, float c, float u) {
        // The arrow goes from the smaller y to the larger one, so it points down at the bar.
        symbol::Arrow(img, {c, c - 36 * u}, {c, c + 16 * u}, 10 * u, kCyan);
        Fill(img, RoundRect({c, c + 32 * u}, 36 * u, 4 * u, 4 * u), kCyan);
    });
    icon("ui/icon_speed", [](Image& img, float c, float u) {
        for (int k = 0; k < 2; ++k) {
            // The second chevron is the first moved right by 24u: the points are at 0 and 24u and
            // the arms start at -24u and 0, so the pair is centred.
            Shape v = Polyline({{c - 24 * u + k * 24 * u, c - 24 * u},
                                {c + k * 24 * u, c},
                                {c - 24 * u + k * 24 * u, c + 24 * u}},
                               7 * u);
            Glow(img, v, kAmber, 5 * u, 0.8f);
            Fill(img, v, kAmber.Lighter(0.4f));
        }
    });
    icon("ui/icon_share", [](Image& img, float c, float u) {
        Vec a{c + 24 * u, c - 26 * u}, b{c - 24 * u, c}, d{c + 24 * u, c + 26 * u};
        // The links come before the balls, which then cover the line ends.
        Fill(img, Join(Capsule(a, b, 4 * u), Capsule(b, d, 4 * u)), kCyan);
        for (Vec p : {a, b, d}) symbol::Ball(img, p, 12 * u, kCyan);
    });
    icon("ui/icon_cloud", [](Image& img, float c, float u) {
        // One joined shape, so the glow follows the outer outline only. The gradient below runs
        // from its top, -6u - 26u = -32u, to its bottom, 14u + 14u = 28u.
        Shape cloud =
            Join(Join(Circle({c - 16 * u, c + 6 * u}, 20 * u), Circle({c + 8 * u, c - 6 * u}, 26 * u)),
                 RoundRect({c, c + 14 * u}, 38 * u, 14 * u, 14 * u));
        Glow(img, cloud, kCyan, 6 * u, 0.7f);
        Fill(img, cloud, Linear({0, c - 32 * u}, kWhite, {0, c + 28 * u}, kCyan.Lighter(0.2f)));
    });
    icon("ui/icon_leaderboard", [](Image& img, float c, float u) {
        float hs[] = {40, 60, 28};
        for (int k = 0; k < 3; ++k) {
            // The centre is raised by half the bar's height, so all three bars stand on the same
            // line at 36u whatever their height. With steps of 26u and a half-width of 11u, 4u
            // stays free between them.
            Shape bar = RoundRect({c + (k - 1) * 26 * u, c + 36 * u - hs[k] * 0.5f * u}, 11 * u,
                                  hs[k] * 0.5f * u, 3 * u);
            Glow(img, bar, kAmber, 4 * u, 0.6f);
            Fill(img, bar, kAmber.Lighter(0.2f - k * 0.15f));
        }
    });
    icon("ui/icon_achievement", [](Image& img, float c, float u) {
        Shape cup = Join(Polygon({{c - 28 * u, c - 34 * u},
                                  {c + 28 * u, c - 34 * u},
                                  {c + 20 * u, c + 2 * u},
                                  {c, c + 10 * u},
                                  {c - 20 * u, c + 2 * u}}),
                         RoundRect({c, c + 32 * u}, 22 * u, 6 * u, 3 * u));
        // Reaches from 8u to 28u, overlapping the bowl's tip at 10u and the top of the foot at
        // 26u, so the joined cup has no break.
        Shape stem = RoundRect({c, c + 18 * u}, 5 * u, 10 * u, 2 * u);
        Glow(img, Join(cup, stem), kGold, 6 * u, 0.8f);
        Fill(img, Join(cup, stem),
             Linear({c - 28 * u, 0}, kGold.Lighter(0.4f), {c + 28 * u, 0}, kGold.Lighter(-0.4f)));
        Fill(img,
             Join(Ring({c - 30 * u, c - 20 * u}, 10 * u, 4 * u),
                  Ring({c + 30 * u, c - 20 * u}, 10 * u, 4 * u)),
             kGold);
    });
    icon("ui/icon_calendar", [](Image& img, float c, float u) {
        Shape page = RoundRect({c, c + 6 * u}, 36 * u, 34 * u, 6 * u);
        Glow(img, page, kCyan, 5 * u, 0.6f);
        Fill(img, page, Color::Hex(0xeef2fa));
        // Painted over the page; it covers -29u to -11u and so hides the page's top edge at -28u.
        Fill(img, RoundRect({c, c - 20 * u}, 36 * u, 9 * u, 4 * u), kRed);
        // k % 3 picks the column and the integer division k / 3 the row: k = 4 is the middle cell
        // of the second row.
        for (int k = 0; k < 6; ++k)
            Fill(img,
                 RoundRect({c - 20 * u + (k % 3) * 20 * u, c + 4 * u + (k / 3) * 18 * u}, 6 * u, 5 * u,
                           1.5f * u),
                 Color::Hex(0x4a4660));
    });
    icon("ui/icon_gift", [](Image& img, float c, float u) { symbol::Gift(img, {c, c}, 90 * u); });
    icon("ui/icon_clock", [](Image& img, float c, float u) {
        NeonStroke(img, Circle({c, c}, 36 * u), 6 * u, kCyan, 6 * u, 0.8f);
        Fill(img,
             Join(Capsule({c, c}, {c, c - 24 * u}, 4 * u), Capsule({c, c}, {c + 18 * u, c + 6 * u}, 4 * u)),
             kWhite);
    });
    icon("ui/icon_pass", [](Image& img, float c, float u) {
        // The circles are centred on the short edges, so each cuts a half-round notch of 9u. The
        // glow and fill use the cut shape and follow the notches.
        Shape ticket = Cut(RoundRect({c, c}, 42 * u, 26 * u, 6 * u),
                           Join(Circle({c - 42 * u, c}, 9 * u), Circle({c + 42 * u, c}, 9 * u)));
        Glow(img, ticket, kMagenta, 6 * u, 0.7f);
        Fill(img, ticket,
             Linear({0, c - 26 * u}, kMagenta.Lighter(0.2f), {0, c + 26 * u}, kMagenta.Lighter(-0.5f)));
        symbol::StarShape(img, {c, c}, 36 * u, kGold, true);
    });
    icon("ui/icon_crown", [](Image& img, float c, float u) {
        Shape crown = Polygon({{c - 38 * u, c + 24 * u},
                               {c - 42 * u, c - 20 * u},
                               {c - 18 * u, c},
                               {c, c - 32 * u},
                               {c + 18 * u, c},
                               {c + 42 * u, c - 20 * u},
                               {c + 38 * u, c + 24 * u}});
        Glow(img, crown, kGold, 6 * u, 0.8f);
        Fill(img, crown, Linear({0, c - 32 * u}, kGold.Lighter(0.4f), {0, c + 24 * u}, kGold.Lighter(-0.4f)));
        // Puts a dot on each of the three upper points of the crown. The -32 and -20 repeat the
        // heights in the polygon and must change with them. Comparing with 0 is exact here, as x
        // comes straight from the list.
        for (float x : {-42.0f, 0.0f, 42.0f})
            Fill(img, Circle({c + x * u, c + (x == 0 ? -32 : -20) * u}, 5 * u), kMagenta);
    });
    icon("ui/icon_hard", [](Image& img, float c, float u) {
        // A flame: the level is a hard one.
        Shape flame = Join(Circle({c, c + 14 * u}, 24 * u), Polygon({{c - 22 * u, c + 6 * u},
                                                                     {c - 6 * u, c - 40 * u},
                                                                     {c + 4 * u, c - 14 * u},
                                                                     {c + 16 * u, c - 28 * u},
                                                                     {c + 22 * u, c + 6 * u}}));
        Glow(img, flame, kRed, 8 * u, 1.0f);
        // The gradient spans the whole flame, from its highest point at -40u to the bottom of the
        // circle, 14u + 24u = 38u.
        Fill(img, flame, Linear({0, c - 40 * u}, kAmber, {0, c + 38 * u}, kRed));
        // The pale core goes on last; its lowest point is 20u + 11u = 31u, inside the outer flame.
        Fill(img,
             Join(Circle({c, c + 20 * u}, 11 * u),
                  Polygon({{c - 10 * u, c + 16 * u}, {c, c - 6 * u}, {c + 10 * u, c + 16 * u}})),
             kGold.Lighter(0.5f));
    });
    icon("ui/icon_event_level", [](Image& img, float c, float u) {
        // Every fifth level on the path: a pick with a star.
        symbol::Pick(img, {c, c}, 90 * u, kMagenta);
        symbol::StarShape(img, {c, c - 6 * u}, 40 * u, kGold, true);
    });
    icon("ui/icon_level_list", [](Image& img, float c, float u) {
        // A road winding up from a start dot to a star, with level stops on its bends: nothing
        // like the share icon's three joined nodes.
        std::vector<Vec> road;
        constexpr int kSteps = 24;
        // The end is included, so there are 25 points and t runs from exactly 0 to exactly 1. The
        // road climbs from 30u below the centre to 28u above it while the sine swings it through
        // one and a quarter waves.
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            road.push_back(
                {c + 22 * u * std::sin(t * 2.5f * std::numbers::pi_v<float>), c + 30 * u - 58 * u * t});
        }
        Shape path = Polyline(road, 7 * u);
        Glow(img, path, kLime, 5 * u, 0.7f);
        Fill(img, path, kLime.Lighter(0.3f));
        // Points 5 and 14 are the nearest to the first two bends, at t = 0.2 (4.8 steps) and t =
        // 0.6 (14.4 steps). A different kSteps or wave count needs new indices here.
        for (int i : {5, 14}) symbol::Ball(img, road[static_cast<size_t>(i)], 8 * u, kWhite);
        symbol::Ball(img, road.front(), 9 * u, kCyan);
        // The road ends at a peak of the sine, 22u right of the centre, and the star is placed 4u
        // above that end.
        symbol::StarShape(img, {road.back().x, road.back().y - 4 * u}, 30 * u, kGold, true);
    });
    icon("ui/icon_ball", [](Image& img, float c, float u) { symbol::Ball(img, {c, c}, 32 * u, kWhite); });
}

}  // namespace spritegen
