// The command line's usage, run as a real process: a command named first is parsed with its
// own options only, so each name the usage lists must still reach its command.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

// The command names of the usage's "Subcommands:" section.
std::set<std::string> commandsOfUsage(const std::string& usage) {
    std::set<std::string> names;
    const auto section = usage.find("Subcommands:");
    if (section == std::string::npos)
        return names;
    static const std::regex line(R"(\n  ([a-z][a-z-]*)\s)");
    for (std::sregex_iterator it(usage.begin() + static_cast<long>(section), usage.end(), line),
         end;
         it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(VendrelUsage, EveryCommandTheUsageListsAnswersByItsName) {
    test::TempVolume vol;
    const auto usage = test::runVendrel({"--help"});
    ASSERT_EQ(usage.exitCode, 0) << usage.out;
    const auto names = commandsOfUsage(usage.out);
    EXPECT_GE(names.size(), 17u) << usage.out;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto help = test::runVendrel({name, "--help"});
        EXPECT_EQ(help.exitCode, 0) << help.out;
        EXPECT_NE(help.out.find(name), std::string::npos) << help.out;
    }

    // An unknown command still gets the whole usage, not one command's.
    const auto unknown = test::runVendrel({"no-such-command"}, /*withErrors=*/true);
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_EQ(commandsOfUsage(unknown.out), names) << unknown.out;
}

}  // namespace
}  // namespace vendrel
