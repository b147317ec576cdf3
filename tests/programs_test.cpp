// Runs the real executables.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that can't be opened reads as an empty string, so a missing expected file shows up as a
// difference in the comparison.
std::string contents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::string expected_output(const std::string& program) {
    return contents(EXPECTED_DIR "/" + program + ".txt");
}

// The status is the exit status, or -1 if the shell didn't end normally.
struct outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a shell command in the folder of the programs.
outcome run(const std::string& command) {
    // The process number keeps apart the files of tests that run at the same time.
    const std::string stem = testing::TempDir() + "sorvalin-" + std::to_string(getpid());
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    // The braces let a redirection inside the command win over the outer one. With >/dev/full the
    // program writes to the device, while its standard error still lands in the file.
    const std::string line =
        "cd '" PROGRAM_DIR "' && { " + command + "; } >'" + out + "' 2>'" + err + "'";
    const int status = std::system(line.c_str());
    outcome result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(out), contents(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

using Program = testing::TestWithParam<std::string>;

TEST_P(Program, PrintsItsOutputWhateverTheArguments) {
    // The programs take no notice of arguments, so both calls must print the same.
    for (const char* arguments : {"", " --help more"}) {
        const auto [status, out, err] = run("./" + GetParam() + arguments);
        EXPECT_EQ(out, expected_output(GetParam()));
        EXPECT_EQ(err, "");
        EXPECT_EQ(status, 0);
    }
}

TEST_P(Program, FailsWhenItsOutputIsLost) {
    // A full device opens normally and refuses the writes; with >&- the program starts with no
    // standard output at all.
    for (const char* redirection : {" >/dev/full", " >&-"}) {
        SCOPED_TRACE(redirection);
        const outcome result = run("./" + GetParam() + redirection);
        EXPECT_EQ(result.err, "\nraised OUTPUT_ERROR : standard output could not be written\n");
        EXPECT_EQ(result.status, 1);
    }
}

// Each name serves both as the executable and as the name of its expected text.
INSTANTIATE_TEST_SUITE_P(Each, Program, testing::Values("quendrix", "sorvalin", "sorvalin2"));

TEST(BeforeMain, PrintingWorks) {
    const auto [status, out, err] = run("tests/print_before_main");
    EXPECT_EQ(out, "{ }");
    EXPECT_EQ(err, "");
    EXPECT_EQ(status, 0);
}

// The error is thrown and reported while a static is initialised; main merely returns the status
// obtained there.
TEST(BeforeMain, AnErrorIsReported) {
    const outcome result = run("tests/fail_before_main");
    EXPECT_EQ(result.err, "\nraised STORAGE_ERROR : heap exhausted\n");
    EXPECT_EQ(result.status, 1);
}

TEST(GrammarTester, ReportsWhereverTheHeapGivesOut) {
    const std::string full = expected_output("sorvalin");
    // Allows one more allocation each time until the program gets through, so each allocation it
    // makes is the failing one once.
    for (int allocations = 0;; ++allocations) {
        SCOPED_TRACE(testing::Message() << "after " << allocations << " allocations");
        const auto [status, out, err] =
            run("ALLOCATIONS=" + std::to_string(allocations) + " tests/starved_sorvalin");
        if (status == 0) {
            // If the limit weren't applied, the first run would succeed and the loop would prove
            // nothing.
            EXPECT_GT(allocations, 100) << "the heap is not being starved";
            EXPECT_EQ(out, full);
            break;
        }
        ASSERT_EQ(status, 1);
        ASSERT_EQ(err, "\nraised STORAGE_ERROR : heap exhausted\n");
        // What came out before the failure must be a beginning of the full output, with nothing
        // garbled or out of order.
        ASSERT_EQ(out, full.substr(0, out.size()));
    }
}

} // namespace
