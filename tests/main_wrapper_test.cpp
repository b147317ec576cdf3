// Each test runs the wrapper in a child process, and looks at its status and its standard error.

#include "sets/mengen.hpp"
#include "support/ausgabe.hpp"
#include "support/hauptprogramm.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Leaves without flushing anything: only what the wrapper has sent out is seen.
void run(void (*main_procedure)()) {
    std::_Exit(sorvalin::fuehreaus(*main_procedure));
}

TEST(MainWrapperDeathTest, ReportsAnErrorAfterWhatWasPrinted) {
    const auto fail_in_mid_line = [] {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sorvalin::schreibe("printed");
        mengen::liegtin(0, mengen::leermengeauf(1, 3));
    };
    EXPECT_EXIT(run(fail_in_mid_line), testing::ExitedWithCode(1),
                "^printed\nraised MENGEN\\.ELEMENTNICHTINGRUNDMENGE : mengen:66\n$");
}

TEST(MainWrapperDeathTest, KeepsTheOutputAndPassesOnAForeignException) {
    const auto throw_a_number = [] {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sorvalin::schreibe("printed");
        throw 7;
    };
    EXPECT_EXIT(
        try { run(throw_a_number); } catch (int status) { std::_Exit(status); },
        testing::ExitedWithCode(7), "^printed$");
}

TEST(MainWrapperDeathTest, LeavesOutAnEmptyMessage) {
    EXPECT_EXIT(run([] { throw mengen::grundmengenverschieden(""); }), testing::ExitedWithCode(1),
                "^\nraised MENGEN\\.GRUNDMENGENVERSCHIEDEN\n$");
}

TEST(MainWrapperDeathTest, NoticesLostOutputThatWasLineBuffered) {
    const auto print_to_full_device = [] {
        ASSERT_NE(std::freopen("/dev/full", "w", stdout), nullptr);
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        sorvalin::schreibezeile("lost");
    };
    EXPECT_EXIT(run(print_to_full_device), testing::ExitedWithCode(1), "raised OUTPUT_ERROR");
}

} // namespace
