#include "engine/Runtime.h"
#include "tests/support/driver/Driver.h"

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace Testing {
namespace {

enum class Kept { Little, LargeArray, StringsNearTheirLimit };

/// The script engine collects its garbage in whichever frame finds its heap full; the light frames before take it out
/// first, so that a busy frame does not pay for it, whatever else the heap holds.
class GarbageAhead : public Driver, public testing::WithParamInterface<Kept> {
protected:
    void SetUp() override {
        Driver::SetUp();
        root = Load(QStringLiteral(R"(Item {
            property var kept: []
            // Some 50 kB of garbage, and one object more that stays, so that every collection leaves another count.
            function churn() {
                let made = [];
                for (let i = 0; i < 500; ++i)
                    made.push({ index: i, next: null, shown: true });
                kept.push({ count: made.length });
                return made.length;
            }
            // 4 MB, which the engine keeps apart from its slots.
            function keepLargeArray() { kept.push(new Array(500000).fill(0)); }
            function keepString() { kept.push("x".repeat(1000) + kept.length); } })"));
    }

    QV4::MemoryManager& Heap() const { return *Engine::Runtime::Current().Qml()->handle()->memoryManager; }

    std::size_t LeftByLastCollection() const { return Heap().usedSlotsAfterLastFullSweep; }

    void Keep() {
        if (GetParam() == Kept::LargeArray)
            QMetaObject::invokeMethod(root, "keepLargeArray");
        // Strings that live on fill most of what the engine lets them hold before it collects for them.
        while (GetParam() == Kept::StringsNearTheirLimit &&
               5 * Heap().unmanagedHeapSize < 4 * Heap().unmanagedHeapSizeGCLimit)
            QMetaObject::invokeMethod(root, "keepString");
    }

    /// Whether the engine collected while the busy frame's scripts ran.
    bool CollectsInBusyFrame() {
        const std::size_t before = LeftByLastCollection();
        QVariant made;
        QMetaObject::invokeMethod(root, "churn", Q_RETURN_ARG(QVariant, made));
        EXPECT_EQ(made.toInt(), 500);
        return LeftByLastCollection() != before;
    }

    QQuickItem* root = nullptr;
};

TEST_P(GarbageAhead, LightFramesCollectSoThatBusyOnesDoNot) {
    Keep();
    Step(3);
    int collectedAhead = 0;
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_FALSE(CollectsInBusyFrame()) << "frame " << frame;
        const std::size_t before = LeftByLastCollection();
        Step();
        collectedAhead += LeftByLastCollection() != before;
    }
    // 30 MB of garbage in all, taken out every few frames rather than in every one.
    EXPECT_GE(collectedAhead, 5);
    EXPECT_LE(collectedAhead, 300);
}

std::string NameOf(const testing::TestParamInfo<Kept>& kept) {
    const char* names[] = {"Little", "LargeArray", "StringsNearTheirLimit"};
    return names[int(kept.param)];
}

INSTANTIATE_TEST_SUITE_P(Heaps, GarbageAhead,
                         testing::Values(Kept::Little, Kept::LargeArray, Kept::StringsNearTheirLimit), NameOf);

} // namespace
} // namespace Testing
