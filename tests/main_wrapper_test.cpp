// Each test runs the wrapper in a child process, and looks at its status and its standard error.

#include "sets/mengen.hpp"
#include "support/ausgabe.hpp"
#include "support/hauptprogramm.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Leaves without flushing anything: only what the wrapper has sent out is seen.
void run(void (*main_procedure)()) {
    // The wrapper's return value becomes the exit status of the child process.
    std::_Exit(sorvalin::fuehreaus(*main_procedure));
}

// Prints to a full device, with std::cout set to throw in the given states. A short text stays in
// the buffer, and is lost only at the next flush.
void lose(const std::string& text,
          std::ios::iostate throw_on = std::ios::badbit | std::ios::failbit) {
    ASSERT_NE(std::freopen("/dev/full", "w", stdout), nullptr);
    std::cout.exceptions(throw_on);
    sorvalin::schreibe(text);
}

// Far more than the buffer holds, so the device is written to, and refuses, while the text is
// still being printed.
std::string long_text() {
    return std::string(100'000, 'x');
}

TEST(MainWrapperDeathTest, ReportsAnErrorAfterWhatWasPrinted) {
    const auto fail_in_mid_line = [] {
        // A death test matches standard error alone. With standard output sent to the same place,
        // the pattern also proves that the printed text came out before the report.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sorvalin::schreibe("printed");
        // The element 0 lies outside 1..3, which raises the error in the middle of a line.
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
    // The exception has to leave run for the handler to see it, and its value 7 then becomes the
    // exit status. The pattern ends right after the text, so a report by the wrapper would fail
    // the test.
    EXPECT_EXIT(
        try { run(throw_a_number); } catch (int status) { std::_Exit(status); },
        testing::ExitedWithCode(7), "^printed$");

    const auto fail_on_another_stream = [] {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sorvalin::schreibe("printed");
        // This is the type that std::cout itself throws when a write fails. It must still pass
        // through here, because standard output is in order.
        throw std::ios::failure("foreign");
    };
    EXPECT_EXIT(
        try { run(fail_on_another_stream); } catch (const std::ios::failure&) { std::_Exit(7); },
        testing::ExitedWithCode(7), "^printed$");
}

TEST(MainWrapperDeathTest, LeavesOutAnEmptyMessage) {
    // With nothing to say after the name, the separating colon is left out as well.
    EXPECT_EXIT(run([] { throw mengen::grundmengenverschieden(""); }), testing::ExitedWithCode(1),
                "^\nraised MENGEN\\.GRUNDMENGENVERSCHIEDEN\n$");
}

TEST(MainWrapperDeathTest, NoticesLostOutputThatWasLineBuffered) {
    const auto print_to_full_device = [] {
        ASSERT_NE(std::freopen("/dev/full", "w", stdout), nullptr);
        // The mode has to be set after reopening and before the first output. The newline then
        // triggers the write inside schreibezeile, so the loss comes before the wrapper's last
        // flush.
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        sorvalin::schreibezeile("lost");
    };
    EXPECT_EXIT(run(print_to_full_device), testing::ExitedWithCode(1), "raised OUTPUT_ERROR");
}

TEST(MainWrapperDeathTest, ReportsHoweverTheStreamsAreSetUp) {
    const std::string lost_output = "OUTPUT_ERROR : standard output could not be written";
    // Each report must match to its end. Where output is lost and an error is thrown too, the
    // thrown error is the one reported.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { lose("short"); }, lost_output},
        {[] { lose(long_text()); }, lost_output},
        {[] { std::cout.setstate(std::ios::badbit); }, lost_output},
        {[] {
             lose("short");
             throw sorvalin::speicherfehler();
         },
         "STORAGE_ERROR : heap exhausted"},
        {[] {
             // A width left on the stream would pad the next item written to it; the exact pattern
             // shows that the report isn't padded.
             std::cerr.width(20);
             throw sorvalin::speicherfehler();
         },
         "STORAGE_ERROR : heap exhausted"},
        {[] {
             std::ios::sync_with_stdio(false); // gives both streams buffers of their own
             lose("short");
         },
         lost_output},
    };
    for (int row = 0; const auto& [main_procedure, report] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << ++row);
        EXPECT_EXIT(run(main_procedure), testing::ExitedWithCode(1), "^\nraised " + report + "\n$");
    }
}

TEST(MainWrapperDeathTest, PassesOnAForeignExceptionEvenIfOutputIsLost) {
    void (*const cases[])() = {
        [] {
            lose("short");
            throw std::runtime_error("foreign");
        },
        [] {
            lose("short");
            throw std::ios::failure("foreign");
        },
        [] {
            // With goodbit the stream throws nothing itself, so the lost text shows only in its
            // state by the time the foreign exception is thrown.
            lose(long_text(), std::ios::goodbit);
            throw std::ios::failure("foreign");
        },
    };
    // Exits with 7, which can't be confused with the wrapper's own 1, and prints the text of the
    // exception that came through.
    const auto show_what_passes = [](void (*main_procedure)()) {
        try {
            run(main_procedure);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(7);
        }
    };
    for (int row = 0; const auto main_procedure : cases) {
        SCOPED_TRACE(testing::Message() << "case " << ++row);
        // There is no anchor at the end, since std::ios::failure may add words of its own to the
        // message.
        EXPECT_EXIT(show_what_passes(main_procedure), testing::ExitedWithCode(7), "^foreign");
    }
}

} // namespace
