#include <QProcess>

#include <gmock/gmock.h>

namespace Testing {
namespace {

// A loaded module's thread-local block 16 bytes past a page once led the leak checker to take bounds from a header
// that the C library no longer writes, and its tracer crashed at exit, hiding every report. What such a block holds
// must count as reachable, and a block that nothing holds must still be reported.
TEST(LeakCheckTest, SeesThroughTheThreadLocalBlocksOfLoadedModules) {
    constexpr int kPatienceMilliseconds = 60'000;
    for (const auto& [way, leaks] : {std::pair{"keep", false}, std::pair{"drop", true}}) {
        QProcess holder;
        holder.start(HOLDER, {way});
        ASSERT_TRUE(holder.waitForFinished(kPatienceMilliseconds)) << way;
        const std::string log = holder.readAllStandardError().toStdString();
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("fatal error"))) << way;
        EXPECT_EQ(holder.exitStatus() == QProcess::NormalExit && holder.exitCode() == 0, !leaks) << way << log;
        EXPECT_EQ(log.find("detected memory leaks") != std::string::npos, leaks) << way << log;
    }
}

} // namespace
} // namespace Testing
