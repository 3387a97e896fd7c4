#include "tests/support/driver/Driver.h"

#include <QQuickWindow>

namespace Testing {
namespace {

/// Rounded, smoothed rectangles take many vertices each, and Qt draws those of one colour together from one buffer.
class BatchBuffers : public Driver {
protected:
    void SetUp() override {
        Driver::SetUp();
        root = Load(QStringLiteral(R"(Item { width: 1080; height: 1920
            Column { spacing: 20
                Repeater { model: 24
                    Rectangle { objectName: "Plate" + index; width: 600; height: 56; radius: 28; color: "red" } } } })"));
    }

    QColor DrawnAt(const QString& name) const {
        const QQuickItem* plate = Get(name);
        const QPointF centre = plate->mapToScene({plate->width() / 2, plate->height() / 2});
        return plate->window()->grabWindow().pixelColor(centre.toPoint());
    }

    void ShowAll(bool shown) {
        for (int index = 1; index < 24; ++index)
            Get(QStringLiteral("Plate%1").arg(index))->setVisible(shown);
        Step();
        Render();
    }

    QQuickItem* root = nullptr;
};

TEST_F(BatchBuffers, ABatchThatShrankAndGaveBackItsBufferStillDraws) {
    Render();
    ASSERT_EQ(DrawnAt("Plate23"), Qt::red);

    // The one rectangle left takes the batch that held all of them, whose buffer goes after the frame.
    ShowAll(false);
    EXPECT_EQ(DrawnAt("Plate0"), Qt::red);
    EXPECT_EQ(DrawnAt("Plate1"), Qt::black);
    Step();
    EXPECT_EQ(DrawnAt("Plate0"), Qt::red);

    ShowAll(true);
    EXPECT_EQ(DrawnAt("Plate0"), Qt::red);
    EXPECT_EQ(DrawnAt("Plate23"), Qt::red);
}

} // namespace
} // namespace Testing
