/*
 * Paints the round buttons, the slider's slot, the radio buttons and a soft shadow for texts. Each
 * sign is a function that draws in gold about (0, 0) and knows nothing of its button; writeButton
 * lays the enamel roundel first and then calls the sign on top. Simple signs are a single outline
 * wrapped by gilded. paintButtons is the entry point handed to the Place at the end, and it runs
 * the two smaller groups before its own buttons.
 */
#include "interface/fittings.hpp"

namespace art::model {
namespace {

std::string buttonPicture(const std::string& name) {
    return "images/buttons/" + name + ".png";
}

// The smaller person is drawn first, so that the one in front overlaps it.
void friends(const Figurine& figure) {
    for (const Figurine& person : {figure.at({12, -3}, 0.85), figure.at({-8, 2})}) {
        person.solid("M -18 20 C -18 -6 18 -6 18 20 Z", finish::gold, 4);
        person.ball({0, -12}, 10, finish::gold);
    }
}

// The frame is two rectangles in one shape, the inner one being its opening, which leaves a rim 5
// units wide. The hills stay within 19 units of the middle and so clear the opening's edge at 22.
void framedPicture(const Figurine& figure) {
    figure.solid("M -19 14 L -7 -5 2 7 9 0 19 14 Z", finish::gold, 2);
    figure.ball({10, -8}, 4, finish::gold);
    figure.solid(rounded({0, 0}, 54, 44, 2) + rounded({0, 0}, 44, 34, 1), finish::gold, 2.4);
}

// The holes lie 72 degrees apart and reach from 9 to 21 units out, which keeps them clear of the
// hub's hole at 2.6 and the edge at 26.
void filmReel(const Figurine& figure) {
    Shape reel = disc({0, 0}, 26) + disc({0, 0}, 2.6);
    for (int hole = 0; hole < 5; ++hole) reel = reel + disc(around(hole * 72, 15), 6);
    figure.solid(reel, finish::gold, 2.4);
}

void envelope(const Figurine& figure) {
    figure.solid(rounded({0, 0}, 54, 38, 2), finish::gold, 2);
    figure.engrave("M -25 -17 L 0 5 25 -17 M -25 17 L -8 -1 M 25 17 L 8 -1", 1.8);
    figure.ball({0, 4}, 5, finish::ruby);
}

// The bin starts at y -11 and the lid ends at -14, so a strip of enamel shows between them.
void bin(const Figurine& figure) {
    figure.solid("M -17 -11 L 17 -11 14 25 -14 25 Z", finish::gold, 3);
    figure.solid("M -21 -14 L -21 -20 -7 -20 -6 -26 6 -26 7 -20 21 -20 21 -14 Z", finish::gold, 2);
    figure.engrave("M -8 -4 L -7 19 M 0 -4 L 0 19 M 8 -4 L 7 19", 2.4);
}

void loudspeaker(const Figurine& figure) {
    figure.solid("M -26 -9 L -15 -9 1 -23 1 23 -15 9 -26 9 Z", finish::gold, 3);
    figure.rod("M 9 -10 Q 16 0 9 10 M 17 -18 Q 31 0 17 18", 4.6, 4.6, finish::gold);
}

// Stems and beam are one shape. The heads follow, each centred two units below the foot of its
// stem: 16 under 14, and 10 under 8.
void notes(const Figurine& figure) {
    figure.solid("M -11 14 L -11 -19 20 -26 20 8 15 8 15 -15 -6 -10 -6 14 Z", finish::gold, 2);
    for (const Point head : {Point{-15, 16}, Point{11, 10}})
        figure.at(head, 1, -20).solid(ellipse({0, 0}, 9.4, 7), finish::gold, 5);
}

/// Our own signs for friends, news, pictures and films: the networks' marks are not ours to use.
void paintSocialBadges(Output& out) {
    writeButton(out, buttonPicture("btn_facebook"), 120, tealEnamel, friends);
    // The three dots belong to the same shape as the bubble, so they are openings through which
    // the enamel shows.
    writeButton(out, buttonPicture("btn_twitter"), 120, tealEnamel,
                gilded(Shape("M -12 14 C -38 6 -30 -23 0 -23 C 36 -23 36 16 0 16 L -18 27 Z") +
                       disc({-12, -4}, 3.6) + disc({0, -4}, 3.6) + disc({12, -4}, 3.6)));
    writeButton(out, buttonPicture("btn_instagram"), 120, tealEnamel, framedPicture);
    writeButton(out, buttonPicture("btn_youtube"), 120, tealEnamel, filmReel);
    writeButton(out, buttonPicture("btn_newsletter"), 120, tealEnamel, envelope);
}

void paintSettingsControls(Output& out) {
    writeButton(out, buttonPicture("btn_slider_music"), 76, crimsonEnamel, notes);
    writeButton(out, buttonPicture("btn_slider_sound"), 76, crimsonEnamel, loudspeaker);
    // Scale 1 keeps the slot in picture units. writeModel would enlarge it by 490 / 110, about 4.5
    // times, and push it off the canvas.
    out.picture(buttonPicture("slider_slot"), cutOutModel({490, 32}, 1, [](const Figurine& slot) {
                    slot.solid(rounded({0, 0}, 480, 22, 11), finish::brass, 4);
                    slot.hollow(rounded({0, 0}, 466, 9, 4.5), finish::darkWood, 4);
                    // Eleven pairs of marks run from x -222 to 219, inside the groove's ends at
                    // 233 either way. They lie on the brass above and below the groove, which is
                    // only 4.5 units deep on each side of the middle.
                    for (int notch = -5; notch <= 5; ++notch)
                        slot.at({notch * 44.1 - 1.5, 0}).engrave("M 0 -9 L 0 -6 M 0 6 L 0 9", 1);
                }));
    // Both states share one drawing and differ only in the amber ball, so swapping the pictures
    // moves nothing else.
    for (const bool active : {false, true}) {
        writeModel(out, buttonPicture(active ? "radio_button_active" : "radio_button"), {24, 24},
                   [active](const Figurine& figure) {
                       figure.solid(disc({0, 0}, 48), finish::brass, 10);
                       figure.hollow(disc({0, 0}, 36), finish::darkWood, 10);
                       if (active) figure.ball({0, 0}, 33, finish::amber);
                   });
    }
}

void paintButtons(Output& out) {
    constexpr Finish greenEnamel = finish::glazed(0x246c34);
    const Modeller plus = gilded("M -6 -25 L 6 -25 6 -6 25 -6 25 6 6 6 6 25 -6 25 -6 6 -25 6 -25 -6 -6 -6 Z");
    paintSocialBadges(out);
    paintSettingsControls(out);
    writeButton(out, buttonPicture("btn_add"), 90, greenEnamel, plus);
    writeButton(out, buttonPicture("btn_okay"), 84, greenEnamel,
                gilded("M -26 2 L -17 -7 -7 5 18 -23 27 -15 -7 23 Z"));
    writeButton(out, buttonPicture("btn_share"), 140, tealEnamel,
                gilded("M 28 -5 L 5 -26 5 -14 C -18 -12 -26 4 -25 23 C -18 8 -8 4 5 4 L 5 16 Z"));
    writeButton(out, buttonPicture("btn_trash"), 140, crimsonEnamel, bin);
    writeButton(out, "images/map/btn_zoom_in.png", 114, tealEnamel, plus);
    // The bar has the length and thickness of the plus sign's arms, 50 by 12, so the two zoom
    // buttons match.
    writeButton(out, "images/map/btn_zoom_out.png", 114, tealEnamel, gilded(rounded({0, 0}, 50, 12, 1)));

    Canvas textShadow = Canvas::centred(340, 100, 1);
    // The box is 40 units narrower and 44 lower than its canvas, which leaves about 20 on each
    // side for the soft edge.
    wash(textShadow, roundedBox({0, 0, 300, 56}, 22), 18, black, 0.9);
    out.picture(buttonPicture("text_drop_shadow"), textShadow);
}

const Place buttons{"buttons", paintButtons};

}  // namespace
}  // namespace art::model
