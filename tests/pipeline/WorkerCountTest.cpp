/*
 * Checks that scanWorkers gives one worker per processor and one fewer while a song plays, never
 * going below one, even for zero processors, and that onlineProcessors reports at least one.
 */
#include "pipeline/WorkerCount.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(WorkerCount, OneScannerPerProcessorAndOneFewerWhileASongPlays) {
    struct Case {
        unsigned processors;
        bool playing;
        unsigned workers;
    };
    for (const auto& c : {Case{1, false, 1}, Case{1, true, 1}, Case{2, false, 2}, Case{2, true, 1}, Case{8, false, 8},
                          Case{8, true, 7}, Case{0, false, 1}, Case{0, true, 1}}) {
        EXPECT_EQ(scanWorkers(c.processors, c.playing), c.workers) << c.processors << " playing " << c.playing;
    }
    EXPECT_GE(onlineProcessors(), 1u);
}

} // namespace
} // namespace merovin
