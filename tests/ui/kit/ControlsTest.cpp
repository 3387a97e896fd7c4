/*
 * Plays taps, presses, drags and keys against the kit's controls and checks which events they
 * raise, and in which order. Handlers note a word for each event in one list, and Heard() hands
 * out that list and empties it, so an expectation covers just what happened since the previous
 * one. An empty result is a check too: nothing was raised in between. The numbers expected of
 * lists, fields and sliders follow from the sizes and limits in the QML of the same test.
 */
#include "engine/geometry/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "tests/ui/kit/KitDriver.h"

namespace Testing {
namespace {

using namespace Engine;

class Controls : public KitDriver {
protected:
    template <class... Args>
    void Note(Event<Args...>& event, const QString& name) {
        event.Subscribe(&_owner, [this, name] { _heard.append(name); });
    }

    Button* Watch(const char* path) {
        auto* button = Get<Button>(path);
        Note(button->OnPointerDown, "down");
        Note(button->OnPointerUp, "up");
        Note(button->OnPointerExit, "exit");
        Note(button->OnLongPress, "long");
        Note(button->OnClick, "click");
        return button;
    }

    /// What was noted since the last call.
    QString Heard() { return std::exchange(_heard, {}).join(u' '); }

private:
    QStringList _heard;
    QObject _owner;
};

TEST_F(Controls, AButtonTellsTapsHoldsAndAbandonedPressesApart) {
    Show("GameButton { objectName: 'Go'; text: 'Go' }");
    Button* button = Watch("Go");
    // A hundredth of the height from the top edge still counts as on the button.
    Tap(button, {0.5, 0.01});
    Tap(button);
    EXPECT_EQ(Heard(), "down up click down up click");

    Press(button);
    // After 0.4 seconds the press is not yet a long one; after 1.9 in all it is, and letting go
    // still clicks.
    Wait(0.4);
    EXPECT_EQ(Heard(), "down");
    Wait(1.5);
    Release();
    EXPECT_EQ(Heard(), "long up click");

    Press(button);
    // Leaving the button cancels both the long press, though another second passes, and the click.
    MoveTo({400, 400});
    Wait(1);
    Release();
    EXPECT_EQ(Heard(), "down exit up");

    Press(button);
    // Hiding a pressed button ends the press with an "up" and no click.
    button->setVisible(false);
    Wait(1);
    Release();
    EXPECT_EQ(Heard(), "down up");

    button->setVisible(true);
    button->SetInteractable(false);
    Tap(button);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, AThrowingHandlerIsLoggedAndTheControlGoesOn) {
    Show("GameToggle { objectName: 'Switch' }");
    auto* toggle = Get<Toggle>("Switch");
    toggle->OnValueChanged.Subscribe(toggle, [] { throw std::runtime_error("faulty handler"); });
    Tap(toggle);
    EXPECT_TRUE(toggle->IsOn());
    // The second tap shows that the exception from the first did not leave the toggle stuck.
    Tap(toggle);
    EXPECT_FALSE(toggle->IsOn());
    log.Expect("faulty handler");
}

TEST_F(Controls, ComponentsBelongToThePartThatTheyAreGivenTo) {
    QQuickItem* root = Show("GameButton { objectName: 'Go'; labelName: 'Caption'; labelData: CanvasGroup {} }");
    EXPECT_EQ(Find<CanvasGroup>(root, "Go/Caption")->Name(), "Caption");
    EXPECT_EQ(TryFind<CanvasGroup>(root, "Go"), nullptr);
}

TEST_F(Controls, ADragIsInCanvasUnitsUpwardsAndNeverAClick) {
    Show("PointerArea { objectName: 'Strip'; anchors.fill: parent; draggable: true\n"
         "GameButton { objectName: 'Day'; y: 800 } }");
    // The button sits inside the strip, so the drag starts on it and must pass over to the strip:
    // the button gets its "up" before the strip begins, and no click.
    Watch("Day");
    auto* strip = Get<PointerArea>("Strip");
    QPointF moved;
    strip->OnDrag.Subscribe(strip, [&](const PointerEvent& event) { moved += event.delta; });
    Note(strip->OnBeginDrag, "begin");
    Note(strip->OnEndDrag, "end");

    Drag("Day", {90, -36});
    EXPECT_EQ(Heard(), "down up begin end");
    // The driver's y points down and the event's points up, so -36 comes back as 36.
    EXPECT_LT((moved - QPointF(90, 36)).manhattanLength(), 2);
    Tap("Day");
    EXPECT_EQ(Heard(), "down up click");
}

TEST_F(Controls, AListScrollsFromItsButtonsAndSaysWhenItIsEmpty) {
    Show(
        "ScrollList { objectName: 'List'; width: 1000; height: 600; spacing: 0; bottomPadding: 0; emptyText: 'None' }");
    EXPECT_EQ(Text("List"), "None");
    auto* list = Get<ScrollView>("List");
    for (int row = 0; row < 20; ++row) {
        Instantiate(QUrl("qrc:/qml/Pitchhaven/Kit/lists/ListRow.qml"), Find(list, "Viewport/Content"),
                    {{"objectName", QString("Row%1").arg(row)}, {"height", 100}});
    }
    // Twenty rows of 100 make 2000, less the 600 in view: the furthest offset is 1400. Row10 has
    // its middle at 1050, and less half the view, 300, that gives 750.
    list->ScrollToBottom();
    EXPECT_EQ(list->Offset(), QPointF(0, 1400));
    EXPECT_TRUE(Texts("List").isEmpty());
    list->CenterOn(Get("Row10"));
    EXPECT_EQ(list->Offset(), QPointF(0, 750));

    Watch("Row10");
    Tap("Row10");
    EXPECT_EQ(Heard(), "down up click");
    Drag("Row10", {0, -200});
    EXPECT_THAT(Heard().toStdString(), testing::Not(testing::HasSubstr("click")));
    EXPECT_GT(list->Offset().y(), 800);
    list->ScrollToTop();
    Wait(1);
    // The normalized position runs the other way from the offset: 1 is the top.
    EXPECT_EQ(list->NormalizedPosition().y(), 1);
}

TEST_F(Controls, AFieldReportsEditsAndHowEditingEnded) {
    Show("GameField { objectName: 'Name'; characterLimit: 5 } GameField { objectName: 'Number'; y: 200; digitsOnly: "
         "true }");
    auto* field = Get<InputField>("Name");
    Note(field->OnSelect, "select");
    Note(field->OnSubmit, "submit");
    Note(field->OnEndEdit, "end");
    // The six characters are cut to the limit of five, and the tag counts as plain text.
    Type(field, "<b>abc");
    EXPECT_EQ(field->Text(), "<b>ab");
    Key(Qt::Key_Return);
    EXPECT_EQ(Heard(), "select submit end");

    Tap(field);
    // A press elsewhere ends the editing without a submit.
    PressAt({400, 800});
    Release();
    EXPECT_EQ(Heard(), "select end");

    Note(field->OnValueChanged, "changed");
    // The emoji takes two UTF-16 units, so four letters and it make six. It is dropped whole, not
    // cut in half to fill the fifth place.
    field->SetTextWithoutNotify("abcd😀");
    EXPECT_THAT(Texts(field), testing::Contains("abcd"));
    EXPECT_EQ(field->Text(), "abcd");
    field->SetText("x");
    EXPECT_EQ(Heard(), "changed");

    Type("Number", "4a2");
    EXPECT_EQ(Get<InputField>("Number")->Text(), "42");
}

TEST_F(Controls, ADropdownOpensAtItsChoiceAboveAClippingParent) {
    Show("Item { objectName: 'Form'; y: 1700; width: 600; height: 120; clip: true; GameDropdown { objectName: 'Pick' } "
         "}");
    auto* dropdown = Get<Dropdown>("Pick");
    QStringList options;
    // The options begin with a tag so that the check for "<b>61" shows them displayed as plain
    // text.
    for (int index = 0; index < 100; ++index)
        options.append(QString("<b>%1").arg(index));
    dropdown->SetOptions(options);
    dropdown->SetValueWithoutNotify(60);
    Note(dropdown->OnValueChanged, "changed");

    Tap(dropdown);
    Tap("DropdownList/Option61");
    EXPECT_EQ(Heard(), "changed");
    EXPECT_EQ(Text(dropdown), "<b>61");
    EXPECT_FALSE(Shown("DropdownList"));

    Tap(dropdown);
    // This point in the list's upper right picks no option: the list closes, and the empty Heard()
    // below shows that the value stayed.
    Tap("DropdownList", {0.9, 0.1});
    EXPECT_FALSE(Shown("DropdownList"));
    Tap(dropdown);
    Get("Form")->setEnabled(false);
    EXPECT_FALSE(Shown("DropdownList"));
    EXPECT_EQ(Heard(), "");

    Get("Form")->setEnabled(true);
    Tap(dropdown);
    // The list is open when its dropdown is destroyed, and must go with it.
    Destroy(Get("Form"));
    Step(2);
    EXPECT_FALSE(Shown("DropdownList"));
}

TEST_F(Controls, ASliderSnapsAndFollowsCodeAfterATap) {
    Show("GameSlider { objectName: 'Slider'; value: 1; to: 2; wholeNumbers: true }");
    auto* slider = Get<Slider>("Slider");
    Note(slider->OnValueChanged, "changed");
    // At 0.85 of a range from 0 to 2 the tap means about 1.7, which rounds to 2.
    Tap(slider, {0.85, 0.5});
    EXPECT_EQ(slider->Value(), 2);
    // Clamped to 0 without an event. The same tap then has to report a change again, which it
    // would not if the slider still held 2.
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->Value(), 0);
    Tap(slider, {0.85, 0.5});
    EXPECT_EQ(Heard(), "changed changed");
}

} // namespace
} // namespace Testing
