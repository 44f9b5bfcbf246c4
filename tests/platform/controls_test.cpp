/*
 * Drives buttons, lists, a text field, alerts and the share sheet with simulated touches, keys and
 * wheel turns. Handlers write entries in the fixture's log, and the tests compare that log, or the
 * offset at which a list rests, with what the input should have caused.
 */
#include "platform/controls.hpp"

#include "platform/platform_fixture.hpp"
#include "platform/table_view.hpp"
#include "platform/text_field.hpp"

namespace platform {
namespace {

using Controls = PlatformTest;

// Areas are given by centre and size, so this one covers 0 to 400 both ways.
constexpr Area listArea{200, 200, 400, 400};

TEST_F(Controls, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt) {
    Button(root, {100, 100, 100, 40}, "Go", {}, note("go"));
    // The button spans 50 to 150 across, so these touches leave it, enter it or are cancelled on
    // it.
    headless.drag({100, 100}, {400, 100});
    headless.drag({400, 100}, {100, 100});
    headless.press({100, 100});
    headless.cancelTouch({100, 100});
    EXPECT_THAT(log, IsEmpty());
    headless.drag({60, 100}, {140, 100});
    EXPECT_THAT(log, ElementsAre("go"));
}

TEST_F(Controls, InAListADragScrollsAndATapReachesWhatIsUnderIt) {
    const auto fillRow = [this](const Handle& row, int index) {
        Switch(row, {50, 0}, false,
               [this, index](bool on) { note(std::to_string(index) + (on ? " on" : " off"))(); });
        row.rect({300, 0, 40, 40}).onTap(note("tapped"));
    };
    const auto onSelect = [this](int index) { note("row " + std::to_string(index))(); };
    const TableView list(runtime, root, listArea,
                         {.rowCount = 50, .rowHeight = 40, .fillRow = fillRow, .onSelect = onSelect});

    // The drags start on a switch, on the bare row and on a tappable square. Each moves the list
    // by 80, so three give -240, and none may count as a tap.
    for (const int x : {50, 200, 300}) headless.drag({x, 300}, {x + 30, 220});
    EXPECT_EQ(list.offset(), -240);
    EXPECT_THAT(log, IsEmpty());

    // With the list at -240 and rows of 40, a tap at 20 falls at 260, in row 6, and one at 60
    // falls at 300, in row 7. The last, at 450, is below the list.
    for (const Point at : {Point{50, 20}, Point{50, 20}, Point{200, 60}, Point{200, 450}}) headless.tap(at);
    EXPECT_THAT(log, ElementsAre("6 on", "6 off", "row 7"));
}

TEST_F(Controls, AListComesToRestWithinItsLimits) {
    // The offset may rest between 40, the start margin, and 400 - 1000 - 20 = -620, where the end
    // margin shows.
    const ScrollView list(runtime, root, listArea, {.length = 1000, .startMargin = 40, .endMargin = 20});
    list.content().rect({200, 500, 400, 1000}).onPress([] {});
    const auto restingOffset = [&] {
        headless.advance(2s);
        return list.offset();
    };

    headless.drag({200, 100}, {200, 300});
    EXPECT_EQ(restingOffset(), 40);
    // Moving 100 in 200ms leaves enough speed to carry the list about 150 further.
    headless.drag({200, 300}, {200, 200}, 200ms);
    EXPECT_NEAR(restingOffset(), 40 - 100 - 150, 5) << "a fling carries on";
    headless.drag({200, 390}, {200, 90}, 40ms);
    EXPECT_EQ(restingOffset(), -620);
    // The lower limit becomes 400 - 700 - 20 = -320, so a list resting at -620 has to come back.
    list.setLength(700);
    EXPECT_EQ(restingOffset(), -320);
    // This one is outside the list and must not move it; the next moves it by 60.
    headless.wheel({800, 200}, -1);
    headless.wheel({200, 200}, -1);
    EXPECT_EQ(restingOffset(), -260);
    headless.wheel({200, 200}, -99);
    EXPECT_EQ(restingOffset(), 40);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndLeavesEscapeToTheGame) {
    runtime.key.listen(runtime.scope, [this](const KeyEvent& event) {
        if (event.down) note("game key")();
    });
    const TextField field(runtime, root, {500, 300, 240, 40}, "Code", [this](TextField::Phase phase) {
        if (phase == TextField::Phase::submitted) note("submitted")();
    });
    // Backspace must take off the whole last character, which is three bytes in UTF-8. Enter is
    // used up by the field, while escape goes on to the game's listener.
    headless.type("né語");
    for (const Key key : {Key::backspace, Key::enter, Key::escape}) headless.key(key);
    EXPECT_EQ(field.text(), "né");
    EXPECT_THAT(takeLog(), ElementsAre("submitted", "game key"));

    field.remove();
    headless.key(Key::enter);
    EXPECT_THAT(log, ElementsAre("game key"));
}

TEST_F(Controls, AlertsTakeAllInputUntilTheLastIsClosed) {
    root.rect(runtime.display.canvas()).onPress(note("game touch"));
    // A key pressed while an alert is open must not get here; only a release may.
    runtime.key.listen(runtime.scope, [](const KeyEvent& event) { EXPECT_FALSE(event.down); });
    for (const std::string title : {"first", "second"})
        runtime.dialogs.showAlert({title, "", {"Yes", "No"}, [this, title](int button) {
                                       note(title + std::to_string(button))();
                                   }});

    headless.tap({20, 20});
    headless.key(Key::escape);
    ASSERT_NE(headless.alert(), nullptr);
    headless.pressAlertButton(1);
    headless.tap({20, 20});
    EXPECT_THAT(log, ElementsAre("first1", "game touch"));
}

TEST_F(Controls, TheShareSheetOpensItsFileAndResumesTheGame) {
    // Other events would write an empty entry, so the final check also shows that resume came
    // alone.
    runtime.lifecycle.listen(runtime.scope,
                             [this](Lifecycle event) { note(event == Lifecycle::resume ? "resume" : "")(); });
    runtime.dialogs.showShareSheet("/cards/card.png");
    EXPECT_EQ(headless.sharedFile(), "/cards/card.png");
    headless.pressAlertButton(0);
    EXPECT_THAT(headless.system().openedFiles, ElementsAre("/cards/card.png"));
    EXPECT_THAT(log, ElementsAre("resume"));
}

}  // namespace
}  // namespace platform
