/*
 * Runs `UI::MakeRowsInTurn` as a routine on a `RowMaker` loaded from QML and counts the rows it
 * has made as frames pass. The row callback returns each row's height, and the routine uses the
 * heights to tell how many rows fill the view. Frames advance only through `Step`, so every count
 * belongs to a known frame.
 */
#include "ui/kit/lists/RowsInTurn.h"
#include "tests/ui/kit/KitDriver.h"

#include <QQmlEngine>

namespace Testing {

/// Owns the routine that makes the rows.
class RowMaker : public Engine::Component {
    Q_OBJECT

public:
    using Component::Component;
};

namespace {

class RowsInTurnTest : public KitDriver {
protected:
    RowsInTurnTest() {
        qmlRegisterType<RowMaker>("RowMakers", 1, 0, "RowMaker");
        maker = Engine::Find<RowMaker>(Load("import RowMakers\nItem { RowMaker {} }"));
    }

    RowMaker* maker = nullptr;
};

TEST_F(RowsInTurnTest, MakesTheRowsInViewAndThoseAskedForAtOnceAndTheRestInTurn) {
    const struct {
        const char* name;
        UI::RowsInTurn rows;
        double height;
        // The first number is what exists before any step. With rows of 40 and spacing of 10, four
        // rows reach 200 exactly, while a view of 201 needs a fifth that starts at 200.
        std::vector<int> madeByFrame;
    } cases[] = {
        {"rows in view", {.count = 10, .view = 200, .spacing = 10, .perFrame = 3}, 40, {4, 7, 10}},
        {"a view that cuts a row", {.count = 10, .view = 201, .spacing = 10, .perFrame = 4}, 40, {5, 9, 10}},
        {"rows without height", {.count = 100, .view = 5, .perFrame = 50}, 0, {5, 55, 100}},
        {"rows before the last to be seen", {.count = 10, .view = 60, .spacing = 10, .atOnce = 6}, 40, {6, 7, 8}},
        {"no view", {.count = 3, .perFrame = 0}, 40, {0, 1, 2}},
    };
    for (const auto& [name, rows, rowHeight, madeByFrame] : cases) {
        std::vector<int> made;
        const double height = rowHeight;
        const Engine::RoutineHandle making = maker->StartRoutine(UI::MakeRowsInTurn(rows, [&made, height](int index) {
            made.push_back(index);
            return height;
        }));
        std::vector<int> counts;
        for (std::size_t frame = 0; frame < madeByFrame.size(); ++frame, Step())
            counts.push_back(static_cast<int>(made.size()));
        EXPECT_EQ(counts, madeByFrame) << name;
        // The callback holds a reference to `made`, which ends with this pass, and the `atOnce`
        // case still has rows left to make.
        making.Stop();
    }
}

TEST_F(RowsInTurnTest, StopsWhenTheListNoLongerWantsTheRows) {
    int made = 0;
    bool wanted = true;
    // Two rows of 50 fill the view of 100 at once, and the first step adds the third.
    const Engine::RoutineHandle making = maker->StartRoutine(UI::MakeRowsInTurn(
        {.count = 10, .view = 100}, [&](int) { return ++made, 50.0; }, [&] { return wanted; }));
    Step();
    wanted = false;
    Step(3);
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(making.IsRunning());
}

} // namespace
} // namespace Testing

#include "RowsInTurnTest.moc"
